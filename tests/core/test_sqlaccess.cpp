/*
 * A Qt Test suite for the SQL layer. It covers the TPublic statement runner, the TDBPool query
 * pool, nested Transaction objects, the per-connection cache of prepared statements, grid listings
 * read directly or through Qt, and the number texts the grid shows. Most tests are data-driven
 * through a backend column, so each one runs once per database dialect that test::backends()
 * lists. Each of those tests starts from a freshly opened database through QAVO_OPEN_FRESH_DB.
 * Where error wording matters, a test::ReportedErrors object is created first, and the test counts
 * and inspects the reports made while that object exists.
 */
#include "core/changenotice.h"
#include "core/dayparts.h"
#include "core/dbpool.h"
#include "core/faultinjection.h"
#include "core/gridtable.h"
#include "core/log.h"
#include "core/provisioning.h"
#include "core/schema.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace qavo;
using qavo::test::scalar;

namespace {
// Shared insert with three placeholders: card name, create date and state. Every test passes "G0A"
// as the state.
const QString insertCard = QStringLiteral("INSERT INTO CARD(CARD_NAME, CREATE_DATE, STATE) VALUES(?, ?, ?)");
}

// Test slots run in declaration order. Each xyz_data slot supplies the rows for the xyz slot that
// follows it.
class TestSqlAccess : public QObject {
    Q_OBJECT
private slots:
    // The backend column makes the following test run once for each available dialect.
    void quotesAreData_data() { test::addBackendColumn(); }
    void quotesAreData()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        // The name holds a quote, a statement terminator and a comment marker. It must come back
        // unchanged, and the CARD table must still exist for the SELECT below.
        const QString name = QStringLiteral("O'Brien'); DROP TABLE CARD; --");
        QVERIFY(q.ExecSql(insertCard, {name, QDateTime::currentDateTime(), QStringLiteral("G0A")}));
        QCOMPARE(scalar(QStringLiteral("SELECT CARD_NAME FROM CARD WHERE CARD_NAME = ?"), {name}).toString(), name);
    }

    void failuresAreReported_data() { test::addBackendColumn(); }
    void failuresAreReported()
    {
        QAVO_OPEN_FRESH_DB();
        test::ReportedErrors errors;
        TPublic q;
        // A failed OpenQuery must leave an empty result (RecordCount 0), not the rows of an
        // earlier query.
        QVERIFY(!q.OpenQuery(QStringLiteral("SELECT NO_SUCH_COLUMN FROM CARD")));
        QCOMPARE(q.RecordCount(), 0);
        QVERIFY(!q.ExecSql(QStringLiteral("UPDATE NO_SUCH_TABLE SET X = 1")));
        QVERIFY(!q.OpenNewQuery(QStringLiteral("SELECT * FROM NOWHERE")));
        // One report for each of the three failures. OpenQuery and OpenNewQuery share the
        // query-error wording, and ExecSql uses its own wording.
        QCOMPARE(errors.reports.size(), 3);
        QCOMPARE(errors.reports[0].message, QStringLiteral("您输入的SQL语句查询出错！"));
        QCOMPARE(errors.reports[0].title, QStringLiteral("错误"));
        QCOMPARE(errors.reports[0].sql, QStringLiteral("SELECT NO_SUCH_COLUMN FROM CARD"));
        QCOMPARE(errors.reports[1].message, QStringLiteral("您输入的SQL语句出错！"));
        QCOMPARE(errors.reports[2].message, QStringLiteral("您输入的SQL语句查询出错！"));

        // Quiet runners leave the wording to their caller.
        q.setQuiet(true);
        // The failing statement must not add a report, so the count stays at 3. The failure is
        // still recorded in lastError for the caller to word.
        QVERIFY(!q.ExecSql(QStringLiteral("UPDATE NO_SUCH_TABLE SET X = 1")));
        QCOMPARE(errors.reports.size(), 3);
        QVERIFY(q.lastError().isValid());
    }

    void emptyResult_data() { test::addBackendColumn(); }
    void emptyResult()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT CARD_ID, CARD_NAME FROM CARD WHERE CARD_ID = ?"), {42}));
        QCOMPARE(q.RecordCount(), 0);
        // The column list is known even when no row matches, so two fields are expected for the
        // two selected columns.
        QCOMPARE(q.result().fields.size(), 2);
        // With no rows, scalar() gives an invalid QVariant rather than a default zero or empty
        // string.
        QVERIFY(!q.result().scalar().isValid());
    }

    // Date-times are stored as sortable text and day filters are half-open ranges.
    void dateTimesAndRanges_data() { test::addBackendColumn(); }
    void dateTimesAndRanges()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        const QDate day(2026, 12, 12);
        // Four rows on the same day. The times sit on the edges of the day and around 16:00, so
        // the part boundaries are exercised. Each row's name is its time text, e.g. "16:00:00".
        for (const QTime t : {QTime(0, 0), QTime(15, 59, 59), QTime(16, 0), QTime(23, 59, 59)})
            QVERIFY(q.ExecSql(insertCard, {t.toString(), QDateTime(day, t), QStringLiteral("G0A")}));
        // The next day's midnight is the exclusive end of the day range. This row must fall
        // outside dayRange(day) but inside the month.
        QVERIFY(q.ExecSql(insertCard, {QStringLiteral("next"), QDateTime(day.addDays(1), QTime(0, 0)), QStringLiteral("G0A")}));
        // Counts rows in a half-open range [start, end). Both bounds are bound as parameters, so
        // they are compared in the stored text form.
        const auto count = [&](const TimeRange& r) {
            return scalar(QStringLiteral("SELECT COUNT(*) FROM CARD WHERE CREATE_DATE >= ? AND CREATE_DATE < ?"), {r.start, r.end}).toInt();
        };
        // 4, not 5: the row at the next midnight equals r.end and is excluded by the strict "<".
        QCOMPARE(count(dayRange(day)), 4);
        QCOMPARE(count(dayPartRange(day, DayPart::Noon)), 2);
        QCOMPARE(count(dayPartRange(day, DayPart::Evening)), 2);
        // All five rows fall in December 2026, including the one on the 13th.
        QCOMPARE(count(monthRange(2026, 12)), 5);
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT CREATE_DATE FROM CARD WHERE CARD_NAME = ?"), {QStringLiteral("16:00:00")}));
        // The stored form is "yyyy-MM-dd hh:mm:ss". Text in this form sorts in time order, which
        // is what makes the range comparisons above work.
        QCOMPARE(q.result().scalar().toString(), QStringLiteral("2026-12-12 16:00:00"));
    }

    // A day bound without a time is stored as its midnight, so a day range finds it, by the runner
    // and by a pooled query alike.
    void datesFoundByDayRange_data()
    {
        // Built by hand instead of with addBackendColumn, so each backend gets two rows: one
        // writing through the runner and one through a pooled query.
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("pooled");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s runner", name.constData()) << int(dialect) << false;
            QTest::addRow("%s pool", name.constData()) << int(dialect) << true;
        }
    }
    void datesFoundByDayRange()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, pooled);
        const QDate day(2026, 2, 28);
        // The date is a plain QDate with no time part. The test expects it to be stored as
        // "2026-02-28 00:00:00".
        const QVariantList row = {QStringLiteral("日"), day, QStringLiteral("G0A")};
        if (pooled) {
            TDBPool pool;
            // The pooled path uses ExecWith directly. Its success shows up only through the counts
            // below.
            pool.GetQuery()->ExecWith(insertCard, row);
        } else {
            QVERIFY(TPublic().ExecSql(insertCard, row));
        }
        const auto count = [](const TimeRange& r) {
            return scalar(QStringLiteral("SELECT COUNT(*) FROM CARD WHERE CREATE_DATE >= ? AND CREATE_DATE < ?"), {r.start, r.end}).toInt();
        };
        // Midnight is the inclusive start of the day, so the day range finds the row. The
        // neighbouring days find nothing.
        QCOMPARE(count(dayRange(day)), 1);
        QCOMPARE(count(daysRange(day, day)), 1);
        // Midnight is expected to fall inside the Noon part of the day.
        QCOMPARE(count(dayPartRange(day, DayPart::Noon)), 1);
        QCOMPARE(count(dayRange(day.addDays(-1))), 0);
        QCOMPARE(count(dayRange(day.addDays(1))), 0);
        QCOMPARE(count(monthRange(2026, 2)), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT CREATE_DATE FROM CARD")).toString(), QStringLiteral("2026-02-28 00:00:00"));
    }

    void caseInsensitiveColumns_data() { test::addBackendColumn(); }
    void caseInsensitiveColumns()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        QVERIFY(q.ExecSql(QStringLiteral("INSERT INTO RESOURCE(RESOURCE_NAME, UNIT, UNIT_CHARGE, RESOURCE_GROUP_ID, CREATE_DATE, STATE_TIME, "
                                         "STATE, FEE_FLAG, CB_CHARGE, QUICK_KEY) VALUES(?,?,?,?,?,?,?,?,?,?)"),
                          {QStringLiteral("鱼"), QStringLiteral("条"), 12.5, 1, QDateTime::currentDateTime(), QDateTime::currentDateTime(),
                           QStringLiteral("G0A"), QStringLiteral("是"), 6.25, QStringLiteral("Yu")}));
        // The row was stored with QUICK_KEY "Yu". Searching for "YU" must still find it, so this
        // column compares without regard to case.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE WHERE QUICK_KEY = ?"), {QStringLiteral("YU")}).toInt(), 1);
        // 12.5 is exact in binary, so the compare with the stored charge can be exact.
        QCOMPARE(scalar(QStringLiteral("SELECT UNIT_CHARGE FROM RESOURCE")).toDouble(), 12.5);
        // Case-sensitive elsewhere.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE WHERE UNIT = ?"), {QStringLiteral("X条")}).toInt(), 0);
    }

    void newKeysComeBack_data() { test::addBackendColumn(); }
    void newKeysComeBack()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        // InsertReturning runs the insert and returns the value of the named key column of the new
        // row.
        const qint64 a = q.InsertReturning(insertCard, {QStringLiteral("a"), QDateTime::currentDateTime(), QStringLiteral("G0A")},
                                           QStringLiteral("CARD_ID"));
        const qint64 b = q.InsertReturning(insertCard, {QStringLiteral("b"), QDateTime::currentDateTime(), QStringLiteral("G0A")},
                                           QStringLiteral("CARD_ID"));
        // A fresh database has an empty CARD table, so the first two keys are 1 and 2.
        QCOMPARE(a, 1);
        QCOMPARE(b, 2);
    }

    void transactions_data() { test::addBackendColumn(); }
    void transactions()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        const auto cards = [] { return scalar(QStringLiteral("SELECT COUNT(*) FROM CARD")).toInt(); };
        {
            // A Transaction that leaves scope without commit() rolls back. The count after the
            // block is therefore 0.
            Transaction tx;
            QVERIFY(tx.started());
            QVERIFY(q.ExecSql(insertCard, {QStringLiteral("x"), QDateTime::currentDateTime(), QStringLiteral("G0A")}));
        } // not committed
        QCOMPARE(cards(), 0);
        {
            Transaction outer;
            QVERIFY(q.ExecSql(insertCard, {QStringLiteral("x"), QDateTime::currentDateTime(), QStringLiteral("G0A")}));
            {
                // Opened while outer is active, so it nests inside outer's transaction.
                Transaction inner;
                QVERIFY(inner.started());
                inner.rollback();
            }
            // An inner roll-back dooms the whole.
            QVERIFY(!outer.commit());
        }
        QCOMPARE(cards(), 0);
        {
            Transaction outer;
            Transaction inner;
            QVERIFY(q.ExecSql(insertCard, {QStringLiteral("x"), QDateTime::currentDateTime(), QStringLiteral("G0A")}));
            // The inner commit succeeds but does not make the row durable on its own. Only outer's
            // commit does, giving a count of 1.
            QVERIFY(inner.commit());
            QVERIFY(outer.commit());
        }
        QCOMPARE(cards(), 1);
    }

    void overlongTextIsRefused_data() { test::addBackendColumn(); }
    void overlongTextIsRefused()
    {
        QAVO_OPEN_FRESH_DB();
        test::ReportedErrors errors;
        TPublic q;
        // A 31-character value for the password column is expected to be refused. It is reported
        // exactly once, not silently truncated.
        QVERIFY(!q.ExecSql(QStringLiteral("UPDATE VIP_MANAGER_TAB SET VIP_MANAGER_PASSWORD_CRYPT = ?"), {QString(31, QLatin1Char('1'))}));
        QCOMPARE(errors.reports.size(), 1);
    }

    void preparedStatementsAreKept_data() { test::addBackendColumn(); }
    void preparedStatementsAreKept()
    {
        QAVO_OPEN_FRESH_DB();
        // The main connection of the pool. Its preparedCount() shows how many statements it keeps
        // prepared.
        DbConnection* c = TDataConnPool::instance().main();
        TPublic q;
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            QVERIFY(q.ExecSql(insertCard, {name, QDateTime::currentDateTime(), QStringLiteral("G0A")}));
        const QString byName = QStringLiteral("SELECT CARD_ID FROM CARD WHERE CARD_NAME = ?");
        // Taken after the three inserts, whose statement text is already kept. Later counts are
        // compared against this baseline.
        const int before = c->preparedCount();
        // One kept query per text, each call with its own values.
        for (const auto& [name, id] : {std::pair{QStringLiteral("c"), 3}, std::pair{QStringLiteral("a"), 1}, std::pair{QStringLiteral("x"), 0}}) {
            QVERIFY(q.OpenQuery(byName, {name}));
            QCOMPARE(q.RecordCount(), id ? 1 : 0);
            if (id)
                QCOMPARE(q.result().scalar().toInt(), id);
        }
        // The three runs add exactly one kept statement, so the cache is keyed by text, not by
        // values.
        QCOMPARE(c->preparedCount(), before + 1);

        // A text on loan gets a query of its own, and both read their own rows.
        {
            // Both loans are held at once. The second must not receive the statement the first is
            // still using.
            DbConnection::PreparedQuery first = c->prepared(byName);
            DbConnection::PreparedQuery second = c->prepared(byName);
            QVERIFY(first.ok() && second.ok());
            QVERIFY(&first.query() != &second.query());
            first.query().addBindValue(QStringLiteral("a"));
            second.query().addBindValue(QStringLiteral("b"));
            QVERIFY(first.query().exec() && first.query().next());
            QVERIFY(second.query().exec() && second.query().next());
            // The second loan bound "b" and must read id 2, whatever the first loan bound and
            // read.
            QCOMPARE(second.query().value(0).toInt(), 2);
        }
        QCOMPARE(c->preparedCount(), before + 1);

        // A statement that does not prepare is reported with its own reason and not kept.
        test::ReportedErrors errors;
        QVERIFY(!q.OpenQuery(QStringLiteral("SELECT NO_SUCH_COLUMN FROM CARD WHERE CARD_ID = ?"), {1}));
        QCOMPARE(errors.reports.size(), 1);
        // The report's reason must carry the driver's own message, checked by the column it names.
        QVERIFY2(errors.reports[0].reason.contains(QLatin1String("NO_SUCH_COLUMN"), Qt::CaseInsensitive), qPrintable(errors.reports[0].reason));
        // The failed statement adds nothing, so the count stays at baseline + 1.
        QCOMPARE(c->preparedCount(), before + 1);

        // Beyond the limit the least recently used make room; every call still reads right.
        for (int i = 0; i < DbConnection::MaxPrepared + 5; ++i) {
            // Each i gives a distinct text, which adds MaxPrepared + 5 new texts. The row "b" has
            // id 2, so text i must read 2 + i; e.g. i = 4 reads 6.
            QVERIFY(q.OpenQuery(QStringLiteral("SELECT CARD_ID + %1 FROM CARD WHERE CARD_NAME = ?").arg(i), {QStringLiteral("b")}));
            QCOMPARE(q.result().scalar().toInt(), 2 + i);
        }
        // The cache is capped: older entries are dropped so that exactly MaxPrepared remain.
        QCOMPARE(c->preparedCount(), DbConnection::MaxPrepared);
        // byName may have been evicted by now. It must still run and read the right row.
        QVERIFY(q.OpenQuery(byName, {QStringLiteral("b")}));
        QCOMPARE(q.result().scalar().toInt(), 2);
    }

    // A kept query follows the schema: a changed table is read with its new columns, whether the
    // change went through the runner or past it.
    void preparedStatementsFollowTheSchema_data() { test::addBackendColumn(); }
    void preparedStatementsFollowTheSchema()
    {
        QAVO_OPEN_FRESH_DB();
        test::ReportedErrors errors;
        TPublic q;
        const QString all = QStringLiteral("SELECT * FROM T_SHAPE WHERE A = ?");
        QVERIFY(q.ExecSql(QStringLiteral("CREATE TABLE T_SHAPE (A INTEGER, B VARCHAR(10))")));
        QVERIFY(q.ExecSql(QStringLiteral("INSERT INTO T_SHAPE (A, B) VALUES (?, ?)"), {1, QStringLiteral("x")}));
        QVERIFY(q.OpenQuery(all, {1}));
        QCOMPARE(q.result().fields.size(), 2);
        {
            // A raw QSqlQuery on the same database bypasses the runner. The runner therefore
            // cannot see the ALTER go by.
            QSqlQuery past(TDataConnPool::instance().main()->database());
            QVERIFY(past.exec(QStringLiteral("ALTER TABLE T_SHAPE ADD COLUMN C INTEGER")));
        }
        QVERIFY(q.OpenQuery(all, {1}));
        // The kept "SELECT *" must now report the added column C, so 3 fields.
        QCOMPARE(q.result().fields.size(), 3);
        QVERIFY(q.ExecSql(QStringLiteral("DROP TABLE T_SHAPE")));
        QVERIFY(q.ExecSql(QStringLiteral("CREATE TABLE T_SHAPE (A INTEGER)")));
        QVERIFY(q.ExecSql(QStringLiteral("INSERT INTO T_SHAPE (A) VALUES (?)"), {1}));
        QVERIFY(q.OpenQuery(all, {1}));
        QCOMPARE(q.result().fields.size(), 1);
        // Another connection (another workstation, a restore) changes it too.
        {
            QString error;
            // A second connection, closed at the end of the scope, makes the change from outside
            // this connection.
            auto other = DbConnection::open(TDataConnPool::instance().main()->location(), QStringLiteral("qavo_schema_other"), &error);
            QVERIFY2(other, qPrintable(error));
            QVERIFY(QSqlQuery(other->database()).exec(QStringLiteral("ALTER TABLE T_SHAPE ADD COLUMN D VARCHAR(5)")));
        }
        QVERIFY(q.OpenQuery(all, {1}));
        // After the drop and recreate the table had only A; the other connection added D, so 2
        // fields are expected.
        QCOMPARE(q.result().fields.size(), 2);
        // None of the schema changes may surface as an error report.
        QCOMPARE(errors.reports.size(), 0);
    }

    // A kept statement whose rows were not read holds no snapshot: rows another connection
    // commits afterwards are seen.
    void keptStatementsHoldNoSnapshot_data() { test::addBackendColumn(); }
    void keptStatementsHoldNoSnapshot()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        for (int i = 0; i < 3; ++i)
            QVERIFY(q.ExecSql(insertCard, {QStringLiteral("n%1").arg(i), QDateTime::currentDateTime(), QStringLiteral("G0A")}));
        // A SELECT run through ExecSql leaves its rows unread while the statement stays kept.
        QVERIFY(q.ExecSql(QStringLiteral("SELECT CARD_NAME FROM CARD WHERE STATE = ?"), {QStringLiteral("G0A")}));
        QString error;
        auto other = DbConnection::open(TDataConnPool::instance().main()->location(), QStringLiteral("qavo_other"), &error);
        QVERIFY2(other, qPrintable(error));
        // A runner bound to the second connection, not to the pool's main connection.
        TPublic w(other.get());
        QVERIFY(w.ExecSql(insertCard, {QStringLiteral("late"), QDateTime::currentDateTime(), QStringLiteral("G0A")}));
        // The three rows from before plus the one committed by the other connection: 4.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM CARD WHERE STATE = ?"), {QStringLiteral("G0A")}).toInt(), 4);
    }

    // Listings are read straight from the driver's result; what they hold is what Qt's values
    // give, cell for cell, type for type, and the grid's text of them.
    void directReadingMatchesQt_data() { test::addBackendColumn(); }
    void directReadingMatchesQt()
    {
        QAVO_OPEN_FRESH_DB();
        // Column types and the extra expressions below differ between the two dialects.
        const bool pg = TDataConnPool::instance().main()->dialect() == Dialect::Postgres;
        TPublic q;
        QVERIFY(q.ExecSql(QStringLiteral("CREATE TABLE T_CELLS (K INTEGER, I INTEGER, B BIGINT, R DOUBLE PRECISION, N NUMERIC(12,2), "
                                         "T TEXT, D %1)").arg(pg ? QStringLiteral("TIMESTAMP(0)") : QStringLiteral("VARCHAR(19)"))));
        // 40000 characters plus one outside the Basic Multilingual Plane (two UTF-16 units). This
        // checks long values and surrogate pairs survive each reader.
        const QString longText = QString(40000, QChar(0x5B57)) + QStringLiteral("\U0001F600");
        const QString insert = QStringLiteral("INSERT INTO T_CELLS VALUES (?, ?, ?, ?, ?, ?, ?)");
        // 9007199254740993 is 2^53 + 1, which a double cannot hold. The BIGINT cell must therefore
        // stay an integer to show it exactly. 0.1 + 0.2 carries binary noise.
        QVERIFY(q.ExecSql(insert, {1, 1, Q_INT64_C(9007199254740993), 0.1 + 0.2, 12.5, QStringLiteral("王小明"),
                                   QDateTime(QDate(2026, 12, 13), QTime(18, 0))}));
        QVERIFY(q.ExecSql(insert, {2, -7, -2, -0.0, 100, longText, QDateTime(QDate(1999, 1, 2), QTime(3, 4, 5))}));
        // Row 3 holds NULLs everywhere except T. T holds an empty string, which must read as not
        // null.
        QVERIFY(q.ExecSql(insert, {3, QVariant(), QVariant(), QVariant(), QVariant(), QString(""), QVariant()}));
        const QString extra = pg ? QStringLiteral(", (I > 0) AS BOOLV, CAST(D AS DATE) AS DAYV, D + INTERVAL '0.75 second' AS FRACV, "
                                                  "CASE WHEN K = 1 THEN CAST('infinity' AS TIMESTAMP) END AS INFV, "
                                                  "CAST('NaN' AS DOUBLE PRECISION) AS NANV, CAST(D AS TIMESTAMPTZ) AS TZV, "
                                                  "decode('00ff', 'hex') AS BYTEV, CAST('18:30' AS TIME) AS TIMEV, "
                                                  "CAST(1e20 AS DOUBLE PRECISION) AS BIGR, CAST(K AS SMALLINT) AS SMALLV, "
                                                  // Floats whose text is taken as it comes, and those that are not.
                                                  "CAST(CASE K WHEN 1 THEN '1234567890123456' WHEN 2 THEN '123456789012345' ELSE '0.000001234' END "
                                                  "AS DOUBLE PRECISION) AS MANYV, CAST(CASE K WHEN 1 THEN '-2.675' WHEN 2 THEN '36' ELSE '1e-7' END "
                                                  "AS DOUBLE PRECISION) AS SMALLR, CAST(CASE K WHEN 1 THEN '0.1' WHEN 2 THEN '-0' ELSE '3.4e38' END "
                                                  "AS REAL) AS FLOAT4V")
                                 : QStringLiteral(", X'00FF' AS BYTEV, 1e20 AS BIGR, 'x' || T AS CATV");
        // Ordered by K so rows 0, 1 and 2 are K = 1, 2 and 3 in every reader.
        const QString sql = QStringLiteral("SELECT K, I, B, R, N, T, D%1 FROM T_CELLS ORDER BY K").arg(extra);

        // The runner reads whole results (on PostgreSQL one result for all rows); a forward-only
        // query of Qt's own is read row by row (PostgreSQL's single-row mode).
        const GridListing direct = q.OpenTableListing(sql);
        QVERIFY(direct.ok);
        const auto rawQuery = [&sql] {
            auto raw = std::make_unique<QSqlQuery>(TDataConnPool::instance().main()->database());
            raw->setForwardOnly(true);
            // Returns nullptr when exec fails, so each QVERIFY(raw) below catches a failed run.
            return raw->exec(sql) ? std::move(raw) : nullptr;
        };
        auto raw = rawQuery();
        QVERIFY(raw);
        const std::shared_ptr<GridTable> viaQt = GridTable::readValues(*raw);
        // A forward-only query can be walked only once, so each reader gets a freshly executed
        // query.
        raw = rawQuery();
        QVERIFY(raw);
        const std::shared_ptr<GridTable> rowByRow = GridTable::read(*raw);
        raw.reset();
        const GridTable& b = *viaQt;
        // Both the runner's direct listing and the row-by-row reader are held to the table built
        // from Qt's values: same fields, numeric flags, nulls and cell views.
        for (const GridTable* read : {direct.table.get(), static_cast<const GridTable*>(rowByRow.get())}) {
            const GridTable& a = *read;
            QCOMPARE(a.fields(), b.fields());
            QCOMPARE(a.rowCount(), 3);
            QCOMPARE(b.rowCount(), 3);
            for (int f = 0; f < a.fieldCount(); ++f) {
                QVERIFY2(a.isNumeric(f) == b.isNumeric(f), qPrintable(a.fields()[f]));
                for (int r = 0; r < a.rowCount(); ++r) {
                    QVERIFY2(a.isNull(r, f) == b.isNull(r, f), qPrintable(a.fields()[f]));
                    QVERIFY2(a.view(r, f) == b.view(r, f), qPrintable(QStringLiteral("%1 row %2: %3 / %4").arg(a.fields()[f]).arg(r).arg(a.text(r, f).left(40), b.text(r, f).left(40))));
                }
            }
        }
        const GridTable& a = *direct.table;
        // What the grid shows.
        const auto cell = [&a](int r, const char* field) { return a.text(r, a.fieldIndex(QLatin1String(field))); };
        // Shown with fifteen significant digits and then shortest: 0.30000000000000004 shows as
        // "0.3".
        QCOMPARE(cell(0, "R"), QStringLiteral("0.3"));
        QCOMPARE(cell(0, "N"), QStringLiteral("12.5"));
        // Exact integer text, because the BIGINT is not passed through a double.
        QCOMPARE(cell(0, "B"), QStringLiteral("9007199254740993"));
        // Negative zero is shown without its sign.
        QCOMPARE(cell(1, "R"), QStringLiteral("0"));
        QCOMPARE(cell(0, "D"), QStringLiteral("2026-12-13 18:00:00"));
        QCOMPARE(cell(1, "T"), longText);
        QVERIFY(a.isNull(2, a.fieldIndex(QStringLiteral("D"))));
        QVERIFY(!a.isNull(2, a.fieldIndex(QStringLiteral("T"))));
        if (pg) {
            // The value is 18:00:00.75, but the cell shows it without the fraction.
            QCOMPARE(cell(0, "FRACV"), QStringLiteral("2026-12-13 18:00:00"));
            QCOMPARE(cell(0, "DAYV"), QStringLiteral("2026-12-13 00:00:00"));
            QCOMPARE(cell(0, "BOOLV"), QStringLiteral("true"));
            // Sixteen significant digits are cut to fifteen: 1234567890123456 becomes
            // "1234567890123460". Fifteen digits (row 1) stay as they are.
            QCOMPARE(cell(0, "MANYV"), QStringLiteral("1234567890123460"));
            QCOMPARE(cell(1, "MANYV"), QStringLiteral("123456789012345"));
            QCOMPARE(cell(2, "SMALLR"), QStringLiteral("0.0000001"));
            // The REAL value 0.1 shows as "0.1", not as the wider float's expansion of it.
            QCOMPARE(cell(0, "FLOAT4V"), QStringLiteral("0.1"));
            QCOMPARE(cell(1, "FLOAT4V"), QStringLiteral("0"));
        }

        // Results read whole: the same values of the same types, from the runner's whole result
        // and, on PostgreSQL, row by row from a forward-only query.
        QVERIFY(q.OpenQuery(sql));
        raw = rawQuery();
        QVERIFY(raw);
        const SqlResult expected = SqlResult::read(*raw);
        raw = rawQuery();
        QVERIFY(raw);
        SqlResult singleRows;
        // readPgRows returns true only on PostgreSQL, where it reads in single-row mode. On SQLite
        // it returns false, and the loop below compares the runner's result with itself in its
        // place.
        QCOMPARE(readPgRows(*raw, &singleRows), pg);
        raw.reset();
        for (const SqlResult* read : {&q.result(), pg ? &singleRows : &q.result()}) {
            const SqlResult& got = *read;
            QCOMPARE(got.fields, expected.fields);
            QCOMPARE(got.RecordCount(), expected.RecordCount());
            for (int r = 0; r < got.RecordCount(); ++r)
                for (int f = 0; f < got.fields.size(); ++f) {
                    const QVariant x = got.value(r, f), y = expected.value(r, f);
                    const QString what = QStringLiteral("%1 row %2: %3 / %4").arg(got.fields[f]).arg(r).arg(x.toString().left(40), y.toString().left(40));
                    // Type and nullness must match exactly. Values may differ only where the
                    // QVariant compare fails yet the texts agree.
                    QVERIFY2(x.metaType() == y.metaType() && x.isNull() == y.isNull(), qPrintable(what + QLatin1String(" (type)")));
                    // The text fallback covers values that never equal themselves, such as NANV's
                    // NaN on PostgreSQL.
                    QVERIFY2(x == y || x.toString() == y.toString(), qPrintable(what));
                }
            QCOMPARE(got.text(0, QStringLiteral("D")), QStringLiteral("2026-12-13 18:00:00"));
        }

        // With direct reading off, Qt reads everything, and the runner's results are the same.
        setDirectReading(false);
        // The scope guard turns direct reading back on even when a QVERIFY below returns from the
        // test early.
        const auto restore = qScopeGuard([] { setDirectReading(true); });
        const GridListing throughQt = q.OpenTableListing(sql);
        QVERIFY(throughQt.ok);
        for (int f = 0; f < b.fieldCount(); ++f)
            for (int r = 0; r < b.rowCount(); ++r)
                QVERIFY(throughQt.table->view(r, f) == b.view(r, f) && throughQt.table->isNull(r, f) == b.isNull(r, f));
        raw = rawQuery();
        QVERIFY(raw);
        // With direct reading off, readPgRows declines on every dialect.
        QVERIFY(!readPgRows(*raw, &singleRows));
    }

    // The grid's numbers: fifteen significant digits, then the shortest plain decimal, as Qt's
    // own formatting gives them.
    void plainNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("whole") << 100.0 << "100";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("cents") << -2.675 << "-2.675";
        // 1/3 keeps exactly fifteen significant digits.
        QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("tiny") << 1e-7 << "0.0000001";
        QTest::newRow("sixteen digits") << 1234567890123456.0 << "1234567890123460";
        // The literal rounds to the double 9007199254740992. Fifteen digits then give
        // 9.00719925474099e15, shown as "9007199254740990".
        QTest::newRow("beyond 2^53") << 9007199254740993.0 << "9007199254740990";
        QTest::newRow("large") << 1e20 << "100000000000000000000";
        // Fifteen digits round 109.99999999999999 to 110.000000000000, shown shortest as "110".
        QTest::newRow("money sum") << 109.99999999999999 << "110";
        QTest::newRow("fifteen nines") << 0.999999999999999 << "0.999999999999999";
    }
    void plainNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(plainNumber(value), shown);
        // What it always was: Qt's fifteen digits, read back and printed shortest.
        const double rounded = QString::number(value, 'g', 15).toDouble();
        // Zero is compared as "0", so a negative zero read back does not print as "-0".
        QCOMPARE(plainNumber(value), rounded == 0 ? QStringLiteral("0") : QString::number(rounded, 'f', QLocale::FloatingPointShortest));
        // fifteenDigits must give the same double as the Qt round-trip above.
        QCOMPARE(fifteenDigits(value), rounded);
    }

    // The grid's cells read as numbers give exactly what a full conversion gives, and the same
    // texts are refused.
    void cellNumbers_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* t : {"0", "-0", "7", "12.5", "-2.675", "0.1", "0.3", "100.10", "007.5", "999999999999999",
                              "-99999999999999.9", "0.000000000000001", "9007199254740993", "1234567890123456.7", "1e5",
                              "5.", ".5", "-.5", "-", "", "1.2.3", "+1", "--1", "1-", " 1", "1,5", "0.1234567890123456789"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void cellNumbers()
    {
        QFETCH(QString, text);
        double ours = 0;
        // numberOf returns whether the text is a number and writes the value through the pointer.
        const bool read = GridTable::numberOf(QStringView(text), &ours);
        bool ok = false;
        const double full = text.toDouble(&ok);
        QCOMPARE(read, ok);
        if (ok) {
            QCOMPARE(std::signbit(ours), std::signbit(full));
            QVERIFY2(ours == full, qPrintable(QString::number(ours, 'g', 17)));
        }
    }
    void cellNumbersAtRandom()
    {
        // A fixed seed, so a failing text recurs on every run.
        QRandomGenerator random(20261213);
        for (int n = 0; n < 200000; ++n) {
            // One to fifteen digits. point ranges over 0..digits, and both 0 and digits mean no
            // point. E.g. digits 3 and point 1 give "d.dd".
            const int digits = 1 + int(random.bounded(15)), point = int(random.bounded(digits + 1));
            QString text = random.bounded(2) ? QStringLiteral("-") : QString();
            for (int i = 0; i < digits; ++i) {
                if (i == point && i > 0)
                    text += QLatin1Char('.');
                text += QLatin1Char(char('0' + random.bounded(10)));
            }
            double ours = 0;
            // Every generated text is a valid decimal, so numberOf must accept it.
            QVERIFY(GridTable::numberOf(QStringView(text), &ours));
            const QByteArray latin = text.toLatin1();
            // strtod is the exact reference. The failing text itself is the failure message.
            if (ours != std::strtod(latin.constData(), nullptr))
                QFAIL(latin.constData());
        }
    }

    // A statement that fails on a later row fails the listing, and says why.
    void failureWhileReading_data() { test::addBackendColumn(); }
    void failureWhileReading()
    {
        QAVO_OPEN_FRESH_DB();
        // Which failing expression is used depends on the dialect.
        const bool pg = TDataConnPool::instance().main()->dialect() == Dialect::Postgres;
        TPublic q;
        QVERIFY(q.ExecSql(QStringLiteral("CREATE TABLE T_ROWS (K INTEGER)")));
        for (int k = 1; k <= 3; ++k)
            QVERIFY(q.ExecSql(QStringLiteral("INSERT INTO T_ROWS VALUES (?)"), {k}));
        // The third row overflows (SQLite) or divides by zero (PostgreSQL), after two were read;
        // no sort, which would meet the failure before the first row.
        const QString sql = pg ? QStringLiteral("SELECT 1 / (K - 3) AS V FROM T_ROWS")
                               : QStringLiteral("SELECT CASE WHEN K = 3 THEN abs(-9223372036854775807 - 1) ELSE K END AS V FROM T_ROWS");
        test::ReportedErrors errors;
        // The same failing statement runs without parameters and with one parameter (K > 0). Both
        // paths through the reader are covered.
        for (const QVariantList& params : {QVariantList{}, QVariantList{0}}) {
            const QString withParams = params.isEmpty() ? sql : QString(sql).replace(QStringLiteral("FROM T_ROWS"), QStringLiteral("FROM T_ROWS WHERE K > ?"));
            const GridListing g = q.OpenTableListing(withParams, params);
            // A failure after two rows were read must fail the whole listing. The listing keeps no
            // partial rows, so rowCount is 0.
            QVERIFY(!g.ok);
            QCOMPARE(g.rowCount(), 0);
            QVERIFY(q.lastError().isValid());
            QVERIFY(!q.OpenQuery(withParams, params));
        }
        // Two runs with two reports each (the listing and the query): 4.
        QCOMPARE(errors.reports.size(), 4);
        // The connection goes on.
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM T_ROWS WHERE K > ?"), {0}));
        QCOMPARE(q.result().scalar().toInt(), 3);
    }

    // A listing and a second read asked for together (on PostgreSQL sent at once) give what
    // the two reads give one after the other; a failure of either is reported once, the other
    // still read; notifications that arrive with the rows still reach the listeners. The listing
    // read whole on its own gives the same.
    void listingAndQueryTogether_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("failStatement");
        QTest::addColumn<bool>("listingOk");
        QTest::addColumn<bool>("queryOk");
        // The alias and the literal contain "?" and "--". Only the single "?" outside quotes takes
        // a parameter, and the literal must read back as "a?b -- c".
        const QString listing = QStringLiteral("SELECT K AS \"编号?\", 'a?b -- c' AS T, K * 1.5 AS R, NULL AS N FROM T_ROWS WHERE K >= ? ORDER BY K");
        // With a null first parameter, COALESCE makes it K > 0; the second excludes K = 2. This
        // leaves 1, 3 and 4: count 3.
        const QString query = QStringLiteral("SELECT COUNT(*), SUM(K) FROM T_ROWS WHERE K > COALESCE(?, 0) AND K <> ?");
        for (const auto& [name, dialect] : test::backends()) {
            const bool pg = dialect == Dialect::Postgres;
            const QString failingRow = pg ? QStringLiteral("SELECT 1 / (K - 3) AS V FROM T_ROWS WHERE K >= ?")
                                          : QStringLiteral("SELECT CASE WHEN K = 3 THEN abs(-9223372036854775807 - 1) ELSE K END AS V FROM T_ROWS WHERE K >= ?");
            QTest::addRow("%s both", name.constData()) << int(dialect) << listing << query << 0 << true << true;
            QTest::addRow("%s listing fails on a row", name.constData()) << int(dialect) << failingRow << query << 0 << false << true;
            QTest::addRow("%s query fails", name.constData())
                << int(dialect) << listing << QStringLiteral("SELECT NO_SUCH FROM T_ROWS WHERE K > ? AND K <> ?") << 0 << true << false;
            // Fault injection fails the second statement run, i.e. the query of the pair. The
            // listing still succeeds.
            QTest::addRow("%s second statement injected", name.constData()) << int(dialect) << listing << query << 2 << true << false;
        }
    }
    void listingAndQueryTogether()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, listing);
        QFETCH(QString, query);
        QFETCH(int, failStatement);
        QFETCH(bool, listingOk);
        QFETCH(bool, queryOk);
        TPublic q;
        QVERIFY(q.ExecSql(QStringLiteral("CREATE TABLE T_ROWS (K INTEGER)")));
        for (int k = 1; k <= 4; ++k)
            QVERIFY(q.ExecSql(QStringLiteral("INSERT INTO T_ROWS VALUES (?)"), {k}));
        // listingParams {1} selects all four rows. queryParams are the null and 2 described above.
        const QVariantList listingParams{1}, queryParams{QVariant(), 2};
        const GridListing alone = q.OpenTableListing(listing, listingParams);
        // These reference reads run before the fault is armed. This is why aloneQuery is expected
        // to succeed whenever a fault, not the SQL, fails the query.
        const bool aloneQuery = q.OpenQuery(query, queryParams);
        const SqlResult aloneRows = q.result();

        test::ReportedErrors errors;
        ChangeListener listener;
        QSignalSpy heard(&listener, &ChangeListener::changed);
        // Lets the listener finish setting up before listening() is checked.
        QCoreApplication::processEvents();
        if (listener.listening()) {
            // Sent before the reads, so that it comes in with their rows (the driver's own check
            // after the reads above has run by then).
            QString error;
            auto other = DbConnection::open(TDataConnPool::instance().main()->location(), QStringLiteral("announcer"), &error);
            QVERIFY2(other, qPrintable(error));
            announceChange(DayChannel, other.get());
            // The announcing connection is closed and removed before the reads. The notice is then
            // waiting on the server when the pair is sent.
            other.reset();
            QSqlDatabase::removeDatabase(QStringLiteral("announcer"));
            // Gives the notice time to arrive before the reads below start.
            QThread::msleep(200);
        }
        faults::failStatement(failStatement);
        // Disarms the fault injection even if the test leaves early.
        const auto disarm = qScopeGuard([] { faults::failStatement(0); });
        GridListing together;
        QCOMPARE(q.OpenTableListingAndQuery(listing, listingParams, {QStringLiteral("T")}, &together, query, queryParams), queryOk);
        // Exactly two statements run for the pair, whether or not either fails.
        QCOMPARE(faults::statementsRun(), 2);
        QCOMPARE(together.ok, listingOk);
        QCOMPARE(alone.ok, listingOk);
        QCOMPARE(aloneQuery, queryOk || failStatement > 0);
        // One report for each failed side, e.g. 1 for the "listing fails on a row" row.
        QCOMPARE(errors.reports.size(), int(!listingOk) + int(!queryOk));
        // The hidden column list is passed through even when the listing fails.
        QCOMPARE(together.hidden, QStringList{QStringLiteral("T")});
        if (listingOk) {
            QCOMPARE(together.fields(), alone.fields());
            QCOMPARE(together.rowCount(), 4);
            for (int r = 0; r < together.rowCount(); ++r)
                for (int f = 0; f < together.fields().size(); ++f)
                    QVERIFY(together.table->view(r, f) == alone.table->view(r, f) && together.table->isNull(r, f) == alone.table->isNull(r, f));
            QCOMPARE(together.table->text(0, 1), QStringLiteral("a?b -- c"));
        }
        if (queryOk) {
            QCOMPARE(q.result().fields.size(), aloneRows.fields.size());
            QCOMPARE(q.result().rows, aloneRows.rows);
            // Rows 1, 3 and 4 pass the query's filter, so the count is 3.
            QCOMPARE(q.result().value(0, 0).toInt(), 3);
        }
        if (listener.listening())
            QTRY_VERIFY_WITH_TIMEOUT(heard.count() > 0, 3000);
        // The connection goes on, inside a transaction too.
        Transaction tx;
        QVERIFY(tx.started());
        GridListing again;
        QVERIFY(q.OpenTableListingAndQuery(QStringLiteral("SELECT K FROM T_ROWS WHERE K > ?"), {2}, {}, &again,
                                           QStringLiteral("SELECT COUNT(*) FROM T_ROWS WHERE K < ?"), {2}));
        // K > 2 leaves rows 3 and 4. K < 2 counts only row 1.
        QCOMPARE(again.rowCount(), 2);
        QCOMPARE(q.result().scalar().toInt(), 1);
        QVERIFY(tx.commit());

        // The listing alone, read whole: the same rows, a failure reported once.
        test::ReportedErrors alsoAlone;
        // OpenBoundedListing reads the listing alone and whole. It must match the separate read
        // above and report a failure just once.
        const GridListing bounded = q.OpenBoundedListing(listing, listingParams, {QStringLiteral("T")});
        QCOMPARE(bounded.ok, listingOk);
        QCOMPARE(alsoAlone.reports.size(), int(!listingOk));
        QCOMPARE(bounded.hidden, QStringList{QStringLiteral("T")});
        if (listingOk) {
            QCOMPARE(bounded.rowCount(), alone.rowCount());
            for (int r = 0; r < bounded.rowCount(); ++r)
                for (int f = 0; f < bounded.fields().size(); ++f)
                    QVERIFY(bounded.table->view(r, f) == alone.table->view(r, f) && bounded.table->isNull(r, f) == alone.table->isNull(r, f));
        }
    }

    // A write the disk or the file refuses is told in plain words, also by a quiet runner (whose
    // caller would otherwise show a bare failure or nothing), and logged.
    void environmentalFailuresAreWorded_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("quiet");
        for (const bool quiet : {false, true}) {
            const char* how = quiet ? "quiet" : "loud";
            // A one-page limit makes the file "full" after little data. query_only makes every
            // write refused, which stands in for a read-only file.
            QTest::addRow("disk full, %s", how) << "PRAGMA max_page_count = 1" << "磁盘已满，数据没有保存" << quiet;
            QTest::addRow("read-only, %s", how) << "PRAGMA query_only = 1" << "数据库文件只读" << quiet;
        }
    }
    void environmentalFailuresAreWorded()
    {
        QFETCH(QString, setup);
        QFETCH(QString, cause);
        QFETCH(bool, quiet);
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        // The log is written next to the database file, so the test can read it afterwards.
        const QString log = TDataConnPool::instance().main()->location().path + QStringLiteral(".log");
        QVERIFY(Log::start(log));
        test::ReportedErrors errors;
        TPublic q;
        QVERIFY(q.ExecSql(QStringLiteral("CREATE TABLE T_FILL (X TEXT)")));
        QVERIFY(q.ExecSql(setup));
        q.setQuiet(quiet);
        const QString big = QString(3000, QLatin1Char('x'));
        bool failed = false;
        // Inserts rows of about 3000 characters until the first failure, for at most 50 tries.
        for (int i = 0; i < 50 && !failed; ++i)
            failed = !q.ExecSql(QStringLiteral("INSERT INTO T_FILL (X) VALUES (?)"), {big + QString::number(i)});
        // Stopped before the file is read, so the log is complete.
        Log::stop();
        QVERIFY(failed);
        // Exactly one report, even with the quiet flag on.
        QCOMPARE(errors.reports.size(), 1);
        // The reason must begin with the plain wording for this cause.
        QVERIFY2(errors.reports.first().reason.startsWith(cause), qPrintable(errors.reports.first().reason));
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains(cause));
    }

    // A real full disk: a small tmpfs (needs root; skipped otherwise).
    void fullDiskIsTold()
    {
        // Skipped unless running as root, since mounting a filesystem needs it.
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        QTemporaryDir dir;
        const QString mountPoint = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mountPoint));
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                        QStringLiteral("size=2m"), QStringLiteral("tmpfs"), mountPoint})
            != 0)
            QSKIP("cannot mount a tmpfs here");
        // Declared after dir, so it is destroyed first. The pool is closed before umount, because
        // a mount with open files is busy and cannot be unmounted; the directory is removed
        // afterwards.
        struct Unmount {
            QString at;
            ~Unmount()
            {
                TDataConnPool::instance().close();
                QProcess::execute(QStringLiteral("umount"), {at});
            }
        } unmount{mountPoint};
        DbLocation loc;
        loc.path = mountPoint + QStringLiteral("/qavodatabase.sqlite3");
        // A database provisioned inside the 2 MB tmpfs, which also becomes the one TPublic uses.
        QCOMPARE(provisionDatabase(loc).outcome, ProvisionResult::Provisioned);
        test::ReportedErrors errors;
        TPublic q;
        QVERIFY(q.ExecSql(QStringLiteral("CREATE TABLE T_FILL (X TEXT)")));
        const QString big = QString(20000, QLatin1Char('x'));
        bool failed = false;
        // Up to 1000 rows of 20000 characters, far more than 2 MB, so a real disk-full error is
        // certain.
        for (int i = 0; i < 1000 && !failed; ++i)
            failed = !q.ExecSql(QStringLiteral("INSERT INTO T_FILL (X) VALUES (?)"), {big + QString::number(i)});
        QVERIFY(failed);
        QVERIFY(!errors.reports.isEmpty());
        // Only the last report is checked, for the disk-full wording.
        QVERIFY2(errors.reports.last().reason.startsWith(QStringLiteral("磁盘已满，数据没有保存")), qPrintable(errors.reports.last().reason));
    }

    // A database that was read-only once leaves its shared-memory file read-only: opened again by
    // its owner, the file is writable again and so is the database.
    void staleSharedMemoryFileIsRepaired()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        const DbLocation loc = TDataConnPool::instance().main()->location();
        // Closed so the side files can be replaced while the database is not in use.
        TDataConnPool::instance().close();
        for (const char* suffix : {"-shm", "-wal"}) {
            QFile side(loc.path + QLatin1String(suffix));
            QVERIFY(side.open(QIODevice::WriteOnly));
            side.close();
            // Empty side files left readable by the owner only. This is the state a read-only open
            // leaves behind.
            QVERIFY(side.setPermissions(QFile::ReadOwner));
        }
        // Reopening is expected to make both files writable again.
        QVERIFY(TDataConnPool::instance().open(loc, &error));
        for (const char* suffix : {"-shm", "-wal"})
            QVERIFY(QFile::permissions(loc.path + QLatin1String(suffix)) & QFile::WriteOwner);
        test::ReportedErrors errors;
        TPublic q;
        // A write must now succeed with no report.
        QVERIFY(q.ExecSql(insertCard, {QStringLiteral("after"), QDateTime::currentDateTime(), QStringLiteral("G0A")}));
        QCOMPARE(errors.reports.size(), 0);
    }

    // The server's session is set up for short statements: a bound on each, and no compiling
    // (which took longer than a year's statistics themselves).
    void postgresSession_data() { test::addBackendColumn(); }
    void postgresSession()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        // Skipped on other dialects, since the settings queried exist only on PostgreSQL.
        if (q.dialect() != Dialect::Postgres)
            QSKIP("a PostgreSQL session");
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT current_setting('statement_timeout'), current_setting('jit')")));
        // A five-minute bound on each statement, and JIT compilation off.
        QCOMPARE(q.result().value(0, 0).toString(), QStringLiteral("5min"));
        QCOMPARE(q.result().value(0, 1).toString(), QStringLiteral("off"));
    }

    void pool_data() { test::addBackendColumn(); }
    void pool()
    {
        QAVO_OPEN_FRESH_DB();
        TDBPool pool;
        std::vector<IDBQueryPtr> held;
        // Twelve queries are taken at once, while the pool is expected to keep ten.
        for (int i = 0; i < 12; ++i)
            held.push_back(pool.GetQuery());
        QCOMPARE(pool.pooledCount(), 10);
        held[0]->Open(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION"));
        // A freshly provisioned database is expected to hold 45 rows in this table.
        QCOMPARE(held[0]->DataSet().scalar().toInt(), 45);
        IDBQuery* first = held[0].get();
        // Dropping the handles returns the queries to the pool.
        held.clear();
        // Released queries are idle again and reused, closed.
        IDBQueryPtr again = pool.GetQuery();
        // The first query handed out earlier is handed out again, and it comes back closed.
        QCOMPARE(again.get(), first);
        QCOMPARE(again->state(), IDBQuery::State::Inactive);
        QCOMPARE(pool.pooledCount(), 10);
        // Named parameters from "name=value" entries.
        again->Open(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = :login"), {QStringLiteral("login=0")});
        QCOMPARE(again->DataSet().scalar().toInt(), 1);
        // Exec reports failure by throwing SqlException, not by returning a flag.
        QVERIFY_THROWS_EXCEPTION(SqlException, again->Exec(QStringLiteral("DELETE FROM NOWHERE")));
    }
};

// A main with a QCoreApplication and no GUI. This gives processEvents and the signal spy an event
// loop.
QTEST_GUILESS_MAIN(TestSqlAccess)
#include "test_sqlaccess.moc"
