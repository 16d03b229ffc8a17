// "qavoctl demo" run as the administrator would run it.
#include "core/tpublic.h"
#include "support/testdb.h"

#include <QProcess>
#include <QTest>

using namespace qavo;
using qavo::test::scalar;

class TestCtlDemo : public QObject {
    Q_OBJECT
private:
    // code is the exit code of a normal exit, or -1 when the process crashed or did not finish in
    // time.
    struct Run {
        int code;
        QString out;
        QString err;
    };
    static Run demo(const DbLocation& loc)
    {
        QProcess p;
        // The database is passed as a URL, so the command works on any location the test names,
        // not on the pool's open connection.
        p.start(QStringLiteral(QAVOCTL_PATH), {QStringLiteral("--database"), loc.toUrl(), QStringLiteral("demo")});
        // Waits at most 120000 ms, two minutes; a run still going after that reports -1 through
        // exitStatus.
        p.waitForFinished(120000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void emptyThenFilled_data() { test::addBackendColumn(); }
    void emptyThenFilled()
    {
        QAVO_OPEN_FRESH_DB();
        // A location nobody has created yet: the command provisions it first.
        QFETCH(int, backend);
        // A second, empty location that is distinct from the one QAVO_OPEN_FRESH_DB opened; the
        // first run has to create it.
        const DbLocation loc = test::freshLocation(Dialect(backend));
        Run first = demo(loc);
        // On failure the command's stderr is printed as the reason.
        QVERIFY2(first.code == 0, qPrintable(first.err));
        QVERIFY(first.out.contains(QStringLiteral("演示数据")));

        QString error;
        // Connects the pool to the demo location before counting, so the queries below read what
        // the command wrote.
        QVERIFY(TDataConnPool::instance().open(loc, &error));
        const int rooms = scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM")).toInt();
        const int items = scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE")).toInt();
        // Exactly 20 rooms and at least 55 items; reservations and payments must be present but
        // their counts are not fixed.
        QCOMPARE(rooms, 20);
        QVERIFY(items >= 55);
        // The restaurant at work: reservations and paid bills too.
        const int reservations = scalar(QStringLiteral("SELECT COUNT(*) FROM DESTINE")).toInt();
        const int payments = scalar(QStringLiteral("SELECT COUNT(*) FROM PAY_BILL")).toInt();
        QVERIFY(reservations > 0);
        QVERIFY(payments > 0);

        // A second run on the now filled location must exit 1 and add nothing: all four counts
        // stay the same.
        Run second = demo(loc);
        QCOMPARE(second.code, 1);
        QVERIFY(second.err.contains(QStringLiteral("已有营业数据")));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM")).toInt(), rooms);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE")).toInt(), items);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM DESTINE")).toInt(), reservations);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PAY_BILL")).toInt(), payments);
    }

    // One card type typed in by hand is business data enough.
    void refusesNonEmpty_data() { test::addBackendColumn(); }
    void refusesNonEmpty()
    {
        QAVO_OPEN_FRESH_DB();
        // A single card type is enough business data to make the command refuse.
        QVERIFY(TPublic().ExecSql(QStringLiteral("INSERT INTO CARD(CARD_NAME,CREATE_DATE,STATE) VALUES('金卡','2026-01-01 00:00:00','G0A')")));
        // The command runs against the database the test itself has open.
        const DbLocation loc = TDataConnPool::instance().main()->location();
        Run r = demo(loc);
        QCOMPARE(r.code, 1);
        // The refusal names the table that holds data.
        QVERIFY(r.err.contains(QStringLiteral("CARD")));
        // No room was added, so the refusal wrote nothing before exiting.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM")).toInt(), 0);
    }
};

// No widget is created; QProcess and the queries only need a core application.
QTEST_GUILESS_MAIN(TestCtlDemo)
#include "test_ctldemo.moc"
