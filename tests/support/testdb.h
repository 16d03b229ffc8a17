#pragma once
// Fresh databases for tests, on SQLite and on PostgreSQL.
//
// PostgreSQL comes from QAVO_TEST_PG (a server URL such as postgresql://postgres@127.0.0.1:5433/postgres).
// When QAVO_TEST_REQUIRE_PG=1 (the test command sets it) a missing server fails the test instead of
// skipping it.
#include "core/connection.h"
#include "core/sqlerror.h"
#include "core/tpublic.h"

#include <QTest>
#include <QStringList>

namespace qavo::test {

// Adds the column "backend" and one row per database; call from a _data() function, after which
// more columns may not be added. Use backendRows() to combine with other columns.
void addBackendColumn();
// Row names "sqlite" and "postgresql" with their dialects.
QList<QPair<QByteArray, Dialect>> backends();

bool postgresAvailable();
bool postgresRequired();

// Closes the main connection and opens a fresh, empty location for the dialect.
DbLocation freshLocation(Dialect dialect);
// Fresh location, provisioned, opened as the main connection. On failure *error says why.
bool openFresh(Dialect dialect, QString* error, bool provision = true);

// Records every reported SQL error while alive.
class ReportedErrors {
public:
    ReportedErrors();
    ~ReportedErrors();
    QList<SqlErrorReport> reports;

private:
    SqlErrorReporter m_previous;
};

// One value of a single-value query on the main connection.
QVariant scalar(const QString& sql, const QVariantList& params = {});

} // namespace qavo::test

// Skips, or fails when PostgreSQL was promised, unless a PostgreSQL server is given.
#define QAVO_REQUIRE_POSTGRES()                                                                                          \
    do {                                                                                                                \
        if (!qavo::test::postgresAvailable()) {                                                                         \
            if (qavo::test::postgresRequired())                                                                         \
                QFAIL("PostgreSQL was to be provided (QAVO_TEST_REQUIRE_PG=1) but QAVO_TEST_PG is not set");            \
            QSKIP("no PostgreSQL server: set QAVO_TEST_PG");                                                            \
        }                                                                                                               \
    } while (0)

// Opens a fresh provisioned database for the row's "backend"; skips or fails when PostgreSQL is missing.
#define QAVO_OPEN_FRESH_DB()                                                                                             \
    do {                                                                                                                \
        QFETCH(int, backend);                                                                                           \
        const auto dialect_ = static_cast<qavo::Dialect>(backend);                                                      \
        if (dialect_ == qavo::Dialect::Postgres)                                                                        \
            QAVO_REQUIRE_POSTGRES();                                                                                    \
        QString openError_;                                                                                             \
        QVERIFY2(qavo::test::openFresh(dialect_, &openError_), qPrintable(openError_));                                 \
    } while (0)

// A fresh provisioned PostgreSQL database, for tests of what only PostgreSQL does.
#define QAVO_OPEN_FRESH_POSTGRES()                                                                                       \
    do {                                                                                                                \
        QAVO_REQUIRE_POSTGRES();                                                                                        \
        QString openError_;                                                                                             \
        QVERIFY2(qavo::test::openFresh(qavo::Dialect::Postgres, &openError_), qPrintable(openError_));                  \
    } while (0)
