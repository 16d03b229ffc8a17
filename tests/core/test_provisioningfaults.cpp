// Provisioning with each of its statements failing in turn leaves no table behind and says why;
// the start after it provisions the database whole.
#include "core/provisioning.h"
#include "core/schema.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QTest>

using namespace qavo;

class TestProvisioningFaults : public QObject {
    Q_OBJECT
private slots:
    void sweep_data() { test::addBackendColumn(); }
    void sweep()
    {
        QFETCH(int, backend);
        if (Dialect(backend) == Dialect::Postgres && !test::postgresAvailable()) {
            if (test::postgresRequired())
                QFAIL("PostgreSQL was to be provided (QAVO_TEST_REQUIRE_PG=1) but QAVO_TEST_PG is not set");
            QSKIP("no PostgreSQL server: set QAVO_TEST_PG");
        }
        QString error;
        QVERIFY2(test::openFresh(Dialect(backend), &error, false), qPrintable(error));
        DbConnection* c = TDataConnPool::instance().main();
        test::ReportedErrors quiet; // the snapshots read tables that do not exist yet
        const QString finding = test::runFaultSweep(tableNames(), [c] {
            const ProvisionResult r = provisionSchema(c);
            const bool ok = r.outcome == ProvisionResult::Provisioned;
            return test::ActionOutcome{ok, ok ? QString() : r.message};
        });
        QVERIFY2(finding.isEmpty(), qPrintable(finding));
        QCOMPARE(TDataBaseObj(c).CountSchemaTables(), int(TDataBaseObj::schemaTableCount()));
        QCOMPARE(test::scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestProvisioningFaults)
#include "test_provisioningfaults.moc"
