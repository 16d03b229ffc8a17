/*
 * Gives each test a new, empty database on SQLite or PostgreSQL and opens it as the main
 * connection. freshLocation closes the pool first, then picks a new SQLite file or drops and
 * recreates a per-process PostgreSQL database; openFresh then provisions that location or just
 * opens it. ReportedErrors swaps in a recorder of SQL error reports for its lifetime and puts the
 * earlier reporter back when destroyed.
 */
#include "testdb.h"

#include "core/provisioning.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace qavo::test {

QList<QPair<QByteArray, Dialect>> backends()
{
    return {{"sqlite", Dialect::Sqlite}, {"postgresql", Dialect::Postgres}};
}

void addBackendColumn()
{
    QTest::addColumn<int>("backend");
    // Stores the dialect as an int, which QAVO_OPEN_FRESH_DB casts back.
    for (const auto& [name, dialect] : backends())
        QTest::newRow(name.constData()) << int(dialect);
}

bool postgresAvailable()
{
    return !qEnvironmentVariable("QAVO_TEST_PG").isEmpty();
}

bool postgresRequired()
{
    return qEnvironmentVariable("QAVO_TEST_REQUIRE_PG") == QLatin1String("1");
}

namespace {

QTemporaryDir& tempDir()
{
    // One directory serves the whole process; each call to freshLocation gets a new file name from
    // counter.
    static QTemporaryDir dir;
    return dir;
}

int counter = 0;

QString testDatabaseName()
{
    // The process id keeps test processes that run at the same time on separate databases.
    return QStringLiteral("qavo_t_%1").arg(QCoreApplication::applicationPid());
}

} // namespace

DbLocation freshLocation(Dialect dialect)
{
    TDataConnPool::instance().close();
    DbLocation loc;
    if (dialect == Dialect::Sqlite) {
        loc.path = tempDir().filePath(QStringLiteral("db%1.sqlite3").arg(++counter));
        return loc;
    }
    QString error;
    DbLocation::parse(qEnvironmentVariable("QAVO_TEST_PG"), &loc, &error);
    DbLocation server = loc;
    server.databaseName = QStringLiteral("postgres");
    loc.databaseName = testDatabaseName();
    {
        // Connects to the postgres database, because PostgreSQL does not drop a database over a
        // connection to that same database.
        auto maint = DbConnection::open(server, QStringLiteral("qavo_test_maintenance"), &error);
        if (maint) {
            QSqlQuery q(maint->database());
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(loc.databaseName));
            q.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8'").arg(loc.databaseName));
        }
    }
    return loc;
}

bool openFresh(Dialect dialect, QString* error, bool provision)
{
    const DbLocation loc = freshLocation(dialect);
    if (!provision) {
        return TDataConnPool::instance().open(loc, error);
    }
    const ProvisionResult r = provisionDatabase(loc);
    if (r.outcome != ProvisionResult::Provisioned) {
        if (error)
            *error = r.message + QLatin1Char(' ') + r.reason;
        return false;
    }
    return true;
}

ReportedErrors::ReportedErrors()
{
    m_previous = setSqlErrorReporter([this](const SqlErrorReport& r) { reports << r; });
}

ReportedErrors::~ReportedErrors()
{
    setSqlErrorReporter(m_previous);
}

QVariant scalar(const QString& sql, const QVariantList& params)
{
    TPublic q;
    // A failed query yields an invalid QVariant.
    if (!q.OpenQuery(sql, params))
        return {};
    return q.result().scalar();
}

} // namespace qavo::test
