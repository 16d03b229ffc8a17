/*
 * Checks schema provisioning on each backend that addBackendColumn supplies. A fresh database gets
 * the full set of schema tables, one seeded manager, one grant row per listed function and one
 * department. A second provisioning reports AlreadyProvisioned and adds nothing, and a
 * provisioning that fails part way is undone and later succeeds. Further cases check that an
 * unreachable server or an unopenable file yields Failed with a message, and that DbLocation texts
 * parse and round-trip through toUrl. QAVO_OPEN_FRESH_DB gives each data-driven case a newly
 * provisioned database, and the queries read that state.
 */
#include "core/cipher.h"
#include "core/codes.h"
#include "core/provisioning.h"
#include "core/schema.h"
#include "support/testdb.h"

#include <QTest>

using namespace qavo;
using qavo::test::scalar;

class TestProvisioning : public QObject {
    Q_OBJECT
private slots:
    void firstStartSeeds_data() { test::addBackendColumn(); }
    void firstStartSeeds()
    {
        QAVO_OPEN_FRESH_DB();
        TDataBaseObj db;
        // CountSchemaTables counts the schema's own tables that are present; 29 is the whole set
        // that provisioning creates.
        QCOMPARE(db.CountSchemaTables(), 29);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB")).toInt(), 1);
        TPublic q;
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT VIP_MANAGER_ID, VIP_MANAGER_USERID, VIP_MANAGER_NAME, VIP_MANAGER_TYPE, "
                                           "VIP_MANAGER_PASSWORD_CRYPT, LEVE_ID, LEVE_LEARD, PERCODE FROM VIP_MANAGER_TAB")));
        const SqlResult& r = q.result();
        QCOMPARE(r.integer(0, QStringLiteral("VIP_MANAGER_ID")), 1);
        // The seeded login is the text "0", which is also the login the qavoctl passwd test
        // changes.
        QCOMPARE(r.text(0, QStringLiteral("VIP_MANAGER_USERID")), QStringLiteral("0"));
        QCOMPARE(r.text(0, QStringLiteral("VIP_MANAGER_TYPE")), QStringLiteral("A"));
        // The stored value must equal the one-argument Encipher of SeedPassword, so changing
        // either the seed or the cipher breaks this check.
        QCOMPARE(r.text(0, QStringLiteral("VIP_MANAGER_PASSWORD_CRYPT")), Encipher(SeedPassword));
        QCOMPARE(r.text(0, QStringLiteral("PERCODE")), QStringLiteral("000001"));

        // One grant per function, in list order, all "1" and "G0A".
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT VIP_MANAGER_ID, FUNCTION_NAME, READ_FLAG, STATE FROM VIP_MANAGER_FUNCTION ORDER BY ROW_ID")));
        QCOMPARE(q.RecordCount(), 45); // 43, and the kitchen's reprint and redirect
        // Rows are read in ROW_ID order, so row i must carry entry i of functionNames; the same
        // set in another order fails.
        const QStringList names = functionNames();
        for (int i = 0; i < 45; ++i) {
            QCOMPARE(q.result().text(i, QStringLiteral("FUNCTION_NAME")), names[i]);
            QCOMPARE(q.result().text(i, QStringLiteral("READ_FLAG")), QStringLiteral("1"));
            QCOMPARE(q.result().text(i, QStringLiteral("STATE")), QStringLiteral("G0A"));
            QCOMPARE(q.result().integer(i, QStringLiteral("VIP_MANAGER_ID")), 1);
        }
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT CODE, DEPNAME, PERCODE FROM VIP_DEPARTMENT")));
        // Exactly one department is seeded; its PERCODE has four digits, while the manager's has
        // six.
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.result().text(0, QStringLiteral("DEPNAME")), QStringLiteral("公司组织结构"));
        QCOMPARE(q.result().text(0, QStringLiteral("PERCODE")), QStringLiteral("0000"));
    }

    void laterStartChangesNothing_data() { test::addBackendColumn(); }
    void laterStartChangesNothing()
    {
        QAVO_OPEN_FRESH_DB();
        // The fixture has already provisioned this connection, so this second call must detect
        // that and insert no seed rows twice; the counts below confirm there are no duplicates.
        const ProvisionResult again = provisionSchema(TDataConnPool::instance().main());
        QCOMPARE(again.outcome, ProvisionResult::AlreadyProvisioned);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION")).toInt(), 45);
    }

    // A provisioning that fails part way leaves no table behind, and the next start completes it.
    void failureLeavesNothing_data() { test::addBackendColumn(); }
    void failureLeavesNothing()
    {
        QFETCH(int, backend);
        // Without a configured server the PostgreSQL row is skipped, unless the environment
        // demands PostgreSQL, in which case it fails so that a missing server cannot pass
        // unnoticed.
        if (Dialect(backend) == Dialect::Postgres && !test::postgresAvailable()) {
            if (test::postgresRequired())
                QFAIL("PostgreSQL was to be provided");
            QSKIP("no PostgreSQL server");
        }
        QString error;
        // Passing false opens a new database without provisioning it, so provisionSchema below is
        // the first call to create tables.
        QVERIFY2(test::openFresh(Dialect(backend), &error, false), qPrintable(error));
        DbConnection* c = TDataConnPool::instance().main();
        // A foreign table takes the name of one of our indexes, so creation fails after the tables.
        TPublic q;
        QVERIFY(q.ExecSql(QStringLiteral("CREATE TABLE IX_SERVICE_SERV_NBR (X INTEGER)")));
        const ProvisionResult r = provisionSchema(c);
        QCOMPARE(r.outcome, ProvisionResult::Failed);
        QCOMPARE(r.message, QStringLiteral("创建数据库表结构失败！"));
        QCOMPARE(r.title, QStringLiteral("提醒"));
        // The failure came only after the tables had been created, so a count of 0 shows that the
        // whole run was undone, not only the failing step.
        QCOMPARE(TDataBaseObj().CountSchemaTables(), 0);

        QVERIFY(q.ExecSql(QStringLiteral("DROP TABLE IX_SERVICE_SERV_NBR")));
        // On the same connection the retry must give Provisioned rather than AlreadyProvisioned,
        // so the failed run left nothing that could be taken for a finished schema.
        QCOMPARE(provisionSchema(c).outcome, ProvisionResult::Provisioned);
        QCOMPARE(TDataBaseObj().CountSchemaTables(), 29);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION")).toInt(), 45);
    }

    // Port 1 on localhost is expected to refuse connections, so loading fails; this case has no
    // backend column and runs once.
    void unreachableServerIsReported()
    {
        DbLocation loc;
        QString error;
        QVERIFY(DbLocation::parse(QStringLiteral("postgresql://nobody:x@127.0.0.1:1/qavodatabase"), &loc, &error));
        const ProvisionResult r = provisionDatabase(loc);
        QCOMPARE(r.outcome, ProvisionResult::Failed);
        QCOMPARE(r.message, QStringLiteral("数据库加载失败！"));
        QCOMPARE(r.title, QStringLiteral("警告"));
        QVERIFY(!r.reason.isEmpty());
    }

    void unopenableFileIsReported()
    {
        DbLocation loc;
        // A file cannot be created under /proc, so opening the SQLite database fails and gives the
        // same load-failure message.
        loc.path = QStringLiteral("/proc/qavo/cannot/be/here.sqlite3");
        const ProvisionResult r = provisionDatabase(loc);
        QCOMPARE(r.outcome, ProvisionResult::Failed);
        QCOMPARE(r.message, QStringLiteral("数据库加载失败！"));
    }

    void locations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dialect");
        QTest::addColumn<QString>("pathOrDb");
        QTest::newRow("file") << "/tmp/a.sqlite3" << int(Dialect::Sqlite) << "/tmp/a.sqlite3";
        QTest::newRow("sqlite:") << "sqlite:/tmp/b.db" << int(Dialect::Sqlite) << "/tmp/b.db";
        QTest::newRow("sqlite URL") << "sqlite:///tmp/c.db" << int(Dialect::Sqlite) << "/tmp/c.db";
        QTest::newRow("path starting with two slashes") << "sqlite:////srv/d.db" << int(Dialect::Sqlite) << "//srv/d.db";
        QTest::newRow("postgresql") << "postgresql://u:p@db.local:6543/qavodatabase" << int(Dialect::Postgres) << "qavodatabase";
        // With no database name in the URL, parse falls back to qavodatabase.
        QTest::newRow("postgresql, no name") << "postgresql://u@h" << int(Dialect::Postgres) << "qavodatabase";
    }
    void locations()
    {
        QFETCH(QString, text);
        QFETCH(int, dialect);
        QFETCH(QString, pathOrDb);
        DbLocation loc;
        QString error;
        QVERIFY(DbLocation::parse(text, &loc, &error));
        QCOMPARE(int(loc.dialect), dialect);
        // Only the field that names the place for the dialect is compared: path for SQLite,
        // databaseName for PostgreSQL.
        QCOMPARE(loc.dialect == Dialect::Sqlite ? loc.path : loc.databaseName, pathOrDb);
        // On the row with credentials u:p, ":p@" would appear if describe printed the password.
        QVERIFY(!loc.describe().contains(QLatin1String(":p@")));
        // Handed on to another program, the location names the same place.
        DbLocation again;
        QVERIFY(DbLocation::parse(loc.toUrl(), &again, &error));
        QCOMPARE(again.dialect == Dialect::Sqlite ? again.path : again.databaseName, pathOrDb);
    }
};

QTEST_GUILESS_MAIN(TestProvisioning)
#include "test_provisioning.moc"
