// The consistency check on the demo restaurant (settled, merged, open and booked tables): clean as
// written by the actions, and each kind of damage found with its rule and keys; the room repair.
#include "support/faultsweep.h"
#include "support/testdb.h"

#include "maintenance/consistency.h"
#include "maintenance/demobusiness.h"

#include <QSet>
#include <QTest>

using namespace qavo;

namespace {

// Runs each ';'-separated piece as its own statement on one TPublic, trimmed and with empty pieces
// skipped, so a damage script may chain several statements; the split does not look inside quotes,
// so no statement may hold a ';' of its own. A failed QVERIFY2 here returns only from exec, and
// the calling test then runs on to its own checks.
void exec(const QString& statements)
{
    TPublic q;
    for (const QString& s : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        QVERIFY2(q.ExecSql(s.trimmed()), qPrintable(s + QLatin1Char('\n') + q.lastError().text()));
}

// Only which rules fired counts here: a rule reported for two rows appears once in the set, so
// damageFound compares rule names and not finding counts.
QSet<QString> rules(const ConsistencyReport& r)
{
    QSet<QString> out;
    for (const ConsistencyFinding& f : r.findings)
        out << f.rule;
    return out;
}

// The report's error text comes first, then one "rule: text" line per finding; it is the failure
// message, so a failing check prints everything the check found.
QString describe(const ConsistencyReport& r)
{
    QStringList lines{r.error};
    for (const ConsistencyFinding& f : r.findings)
        lines << f.rule + QStringLiteral(": ") + f.text;
    return lines.join(QLatin1Char('\n'));
}

// A macro, so that a skip or failure ends the test itself, not a helper it called.
#define OPEN_DEMO()                                                      \
    do {                                                                 \
        QAVO_OPEN_FRESH_DB();                                            \
        QCOMPARE(fillDemoRestaurant().outcome, DemoResult::Filled);      \
    } while (0)

// A parenthesised subquery, pasted after "= " or "IN" in the damage scripts: the highest BILL_ID
// among consumptions whose reservation has PAY_STATE 'JF1'.
const QString openBill = QStringLiteral("(SELECT MAX(c.BILL_ID) FROM CONSUME c JOIN DESTINE d ON d.DESTINE_ID = c.DESTINE_ID WHERE d.PAY_STATE = 'JF1')");
// The lowest such bill; the rows that use both this and openBill need the demo to hold at least
// two such bills, since with one bill the damage would point a row at itself and the expected rule
// would not fire.
const QString otherOpenBill = QStringLiteral("(SELECT MIN(c.BILL_ID) FROM CONSUME c JOIN DESTINE d ON d.DESTINE_ID = c.DESTINE_ID WHERE d.PAY_STATE = 'JF1')");
// The lowest bill whose BILL_ACCOUNT has exactly one PAY_BILL row, so damaging it touches a single
// payment and no merged account.
const QString settledSingle = QStringLiteral("(SELECT MIN(p.BILL_ID) FROM PAY_BILL p WHERE p.BILL_ACCOUNT IN "
                                             "(SELECT BILL_ACCOUNT FROM PAY_BILL GROUP BY BILL_ACCOUNT HAVING COUNT(*) = 1))");
// The lowest PAY_BILL row of an account with more than one payment row; raising its DUE_CHARGE by
// one makes that account's payments disagree.
const QString mergedPayment = QStringLiteral("(SELECT MIN(ROW_ID) FROM PAY_BILL WHERE BILL_ACCOUNT IN "
                                             "(SELECT BILL_ACCOUNT FROM PAY_BILL GROUP BY BILL_ACCOUNT HAVING COUNT(*) > 1))");
// The lowest room with USE_STATE '0' that no reservation outside PAY_STATE 'JF4' names, so marking
// it, or moving a bill into it, clashes with no booking.
const QString unusedRoom = QStringLiteral("(SELECT MIN(ROOM_ID) FROM ROOM WHERE USE_STATE = '0' AND ROOM_ID NOT IN "
                                          "(SELECT ROOM_ID FROM DESTINE WHERE PAY_STATE <> 'JF4'))");

} // namespace

// Each test builds the demo restaurant afresh, writes any damage with raw SQL, and reads what
// TConsistencyObj reports.
class TestConsistency : public QObject {
    Q_OBJECT

private slots:
    void cleanAfterActions_data() { test::addBackendColumn(); }
    // The demo data written by the application's own actions must pass the check with no findings;
    // a finding here would also appear in every damageFound row, whose expected rule sets are
    // exact.
    void cleanAfterActions()
    {
        OPEN_DEMO();
        const ConsistencyReport r = TConsistencyObj().Check();
        // ok alone is not enough: a check that runs but reports findings fails too, and describe
        // lists them.
        QVERIFY2(r.ok && r.findings.isEmpty(), qPrintable(describe(r)));
    }

    // Each row pairs one damage script with the exact set of rules it must raise and a text the
    // first expected rule's finding must contain; some damage raises two rules, e.g. turning a
    // 'JF0' reservation into 'JF1' without a bill gives reservation-bills and
    // open-bill-in-free-room.
    void damageFound_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("key"); // appears in a finding's text
        // Mirrors the data columns; name becomes the row's tag after the backend name.
        struct Row {
            const char* name;
            QString damage;
            QStringList expected;
            QString key;
        };
        // Today at 11:00 when the current hour is above 15, otherwise today at 18:00: at 16:30 it
        // gives 11:00:00, at 09:00 it gives 18:00:00, so the moved table lies on the other side of
        // hour 15 from now.
        const QString otherPartToday = QDateTime(QDate::currentDate(), QTime(QTime::currentTime().hour() > 15 ? 11 : 18, 0))
                                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The "slot booked twice" and "archive number twice" scripts drop a unique index first,
        // since the database would refuse the duplicate row while the index stands; the literal
        // keys 99999 and 88888 reappear in the expected key texts so the finding must name the
        // damaged row.
        const QList<Row> rows = {
            {"bill without account row", "DELETE FROM BILL_ACCOUNT WHERE BILL_ID = " + openBill, {"bill-without-account"}, "BILL_ID="},
            {"account row twice",
             "INSERT INTO BILL_ACCOUNT (BILL_ID, BILL_ACCOUNT, CREATE_DATE, STATE, GROUP_FLAG) SELECT BILL_ID, BILL_ACCOUNT, CREATE_DATE, "
             "STATE, '1' FROM BILL_ACCOUNT WHERE BILL_ID = " + openBill,
             {"bill-accounts"}, "BILL_ID="},
            {"account row without bill",
             "INSERT INTO BILL_ACCOUNT (BILL_ID, BILL_ACCOUNT, CREATE_DATE, STATE, GROUP_FLAG) VALUES (99999, 99999, '2026-01-01 00:00:00', "
             "'G0A', '0')",
             {"account-without-bill"}, "BILL_ACCOUNT=99999"},
            {"line without bill", "UPDATE BILL SET BILL_ID = 99999 WHERE ROW_ID = (SELECT MIN(ROW_ID) FROM BILL)", {"line-without-bill"},
             "BILL_ID=99999"},
            {"bill without reservation", "DELETE FROM DESTINE WHERE DESTINE_ID = (SELECT DESTINE_ID FROM CONSUME WHERE BILL_ID = " + settledSingle + ")",
             {"bill-without-reservation"}, "DESTINE_ID="},
            {"open reservation without bill",
             "UPDATE DESTINE SET PAY_STATE = 'JF1' WHERE DESTINE_ID = (SELECT MAX(DESTINE_ID) FROM DESTINE WHERE PAY_STATE = 'JF0')",
             {"reservation-bills", "open-bill-in-free-room"}, "DESTINE_ID="},
            {"half a transfer", "UPDATE CONSUME SET ROOM_ID = " + unusedRoom + " WHERE BILL_ID = " + openBill, {"bill-room"}, "CONSUME.ROOM_ID="},
            {"settled without payment", "DELETE FROM PAY_BILL WHERE BILL_ID = " + settledSingle, {"settled-without-payment"}, "BILL_ID="},
            {"payment on an unsettled bill",
             "UPDATE DESTINE SET PAY_STATE = 'JF0' WHERE DESTINE_ID = (SELECT DESTINE_ID FROM CONSUME WHERE BILL_ID = " + settledSingle + ")",
             {"payment-on-unsettled", "reservation-bills"}, "PAY_BILL.ROW_ID="},
            {"paid twice",
             "INSERT INTO PAY_BILL (BILL_ID, BILL_ACCOUNT, PAY_METHOD, DUE_CHARGE, CREATE_DATE, STATE) SELECT BILL_ID, BILL_ACCOUNT, "
             "PAY_METHOD, DUE_CHARGE, CREATE_DATE, STATE FROM PAY_BILL WHERE BILL_ID = " + settledSingle,
             {"payment-twice"}, "BILL_ID="},
            {"settled in another account", "UPDATE PAY_BILL SET BILL_ACCOUNT = 88888 WHERE BILL_ID = " + settledSingle, {"payment-account"},
             "PAY_BILL.BILL_ACCOUNT=88888"},
            {"payments of one account differ", "UPDATE PAY_BILL SET DUE_CHARGE = DUE_CHARGE + 1 WHERE ROW_ID = " + mergedPayment,
             {"payment-amounts"}, "BILL_ACCOUNT="},
            {"open bill in a settled account",
             "UPDATE BILL_ACCOUNT SET GROUP_FLAG = '1', BILL_ACCOUNT = (SELECT BILL_ACCOUNT FROM PAY_BILL WHERE BILL_ID = " + settledSingle
                 + ") WHERE BILL_ID = " + openBill,
             {"account-mixed"}, "BILL_ACCOUNT="},
            {"merged bill without its account's own bill", "UPDATE BILL_ACCOUNT SET GROUP_FLAG = '1' WHERE BILL_ID = " + openBill,
             {"account-own-bill"}, "BILL_ACCOUNT="},
            {"account number given twice",
             "UPDATE BILL_ACCOUNT SET BILL_ACCOUNT = (SELECT BILL_ACCOUNT FROM BILL_ACCOUNT WHERE BILL_ID = " + otherOpenBill
                 + ") WHERE BILL_ID = " + openBill,
             {"account-own-bill"}, "BILL_ACCOUNT="},
            {"slot booked twice",
             "DROP INDEX UX_DESTINE_SLOT; INSERT INTO DESTINE (DESTINE_NBR, PREPARE_TIME, SERV_NAME, SEX, MANAGER_ID, ROOM_ID, ROOM_NAME, "
             "ROOM_TYPE_ID, CREATE_DATE, STATE, DESTINE_FLAG, PAY_STATE) SELECT DESTINE_NBR, PREPARE_TIME, SERV_NAME, SEX, MANAGER_ID, "
             "ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, CREATE_DATE, STATE, DESTINE_FLAG, PAY_STATE FROM DESTINE WHERE DESTINE_ID = "
             "(SELECT MAX(DESTINE_ID) FROM DESTINE WHERE PAY_STATE = 'JF0')",
             {"slot-twice"}, "ROOM_ID="},
            {"archive number twice",
             "DROP INDEX UX_SERVICE_SERV_ID; INSERT INTO SERVICE (SERV_ID, SERV_NAME, SEX, MANAGER_ID, CREATE_DATE, STATE_TIME, STATE) "
             "SELECT SERV_ID, SERV_NAME, SEX, "
             "MANAGER_ID, CREATE_DATE, STATE_TIME, STATE FROM SERVICE WHERE ROW_ID = (SELECT MIN(ROW_ID) FROM SERVICE)",
             {"archive-number-twice"}, "SERV_ID="},
            {"room occupied by nothing", "UPDATE ROOM SET USE_STATE = '2' WHERE ROOM_ID = " + unusedRoom, {"room-not-held"}, "ROOM_ID="},
            {"room held by a later booking only",
             "UPDATE ROOM SET USE_STATE = '1' WHERE ROOM_ID = (SELECT MIN(ROOM_ID) FROM DESTINE WHERE PAY_STATE = 'JF0' AND ROOM_ID NOT IN "
             "(SELECT ROOM_ID FROM DESTINE WHERE PAY_STATE = 'JF1' OR (PAY_STATE = 'JF0' AND PREPARE_TIME < '"
                 + QDate::currentDate().addDays(1).toString(Qt::ISODate) + " 00:00:00')))",
             {"room-not-held"}, "ROOM_ID="},
            {"open bill in a free room", "UPDATE ROOM SET USE_STATE = '0' WHERE ROOM_ID = (SELECT ROOM_ID FROM CONSUME WHERE BILL_ID = " + openBill + ")",
             {"open-bill-in-free-room"}, "ROOM_ID="},
            // As two workstations once left it: another of today's tables, from the other day
            // part, moved into an occupied room, its own room freed.
            {"two of today's open tables in one room",
             "UPDATE ROOM SET USE_STATE = '0' WHERE ROOM_ID = (SELECT ROOM_ID FROM CONSUME WHERE BILL_ID = " + otherOpenBill + ");"
             "UPDATE DESTINE SET PREPARE_TIME = '" + otherPartToday + "', ROOM_ID = (SELECT ROOM_ID FROM CONSUME WHERE BILL_ID = " + openBill
                 + ") WHERE DESTINE_ID = (SELECT DESTINE_ID FROM CONSUME WHERE BILL_ID = " + otherOpenBill + ");"
             "UPDATE CONSUME SET ROOM_ID = (SELECT ROOM_ID FROM DESTINE WHERE DESTINE_ID = CONSUME.DESTINE_ID) WHERE BILL_ID = " + otherOpenBill,
             {"room-open-twice"}, "ROOM_ID="},
        };
        // Every damage row runs once per backend that test::backends() lists, tagged "backend:
        // damage".
        for (const auto& [name, dialect] : test::backends())
            for (const Row& r : rows)
                QTest::addRow("%s: %s", name.constData(), r.name) << int(dialect) << r.damage << r.expected << r.key;
    }
    void damageFound()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, expected);
        QFETCH(QString, key);
        // A fresh demo before each damage, so every row starts from the state cleanAfterActions
        // proves clean and raises only its own rules.
        OPEN_DEMO();
        exec(damage);
        const ConsistencyReport r = TConsistencyObj().Check();
        // The damage must come back as findings; a check that fails outright is a different
        // outcome and fails here with its error.
        QVERIFY2(r.ok, qPrintable(r.error));
        // Exact set equality: a damage that also trips a rule not listed fails the row just as a
        // missing rule does.
        QCOMPARE(rules(r), QSet<QString>(expected.begin(), expected.end()));
        // Only the findings of the first expected rule are checked for the key, so in each row the
        // rule whose text names the damaged key is listed first.
        for (const ConsistencyFinding& f : r.findings)
            if (f.rule == expected.first())
                QVERIFY2(f.text.contains(key), qPrintable(f.text));
    }

    // Wrong room states are set right, and nothing else is touched; a failed statement leaves
    // every room as it was.
    void repairRooms_data() { test::addBackendColumn(); }
    // Three kinds of damage: a free room marked '2' with nothing on it, the room of an open bill
    // marked '0', and a settled bill's payment deleted; the repair must set the two rooms right
    // and leave the payment loss alone.
    void repairRooms()
    {
        OPEN_DEMO();
        exec("UPDATE ROOM SET USE_STATE = '2' WHERE ROOM_ID = " + unusedRoom);
        exec("UPDATE ROOM SET USE_STATE = '0' WHERE ROOM_ID = (SELECT ROOM_ID FROM CONSUME WHERE BILL_ID = " + openBill + ")");
        exec("DELETE FROM PAY_BILL WHERE BILL_ID = " + settledSingle);
        // Every table but ROOM is captured after the damage, so the repair is shown to touch rooms
        // only.
        const QStringList untouched = test::snapshotTables({"DESTINE", "CONSUME", "BILL", "BILL_ACCOUNT", "PAY_BILL"});
        // Turns a RoomRepair into the test::ActionOutcome the sweep takes: an empty text on
        // success, a failure message otherwise.
        const auto repair = [] {
            const RoomRepair r = TConsistencyObj().RepairRoomStates();
            return test::ActionOutcome{r.ok, r.ok ? QString() : QStringLiteral("修复房台状态失败！")};
        };
        // Runs the repair with statements on ROOM made to fail in turn, then once through.
        QAVO_FAULT_SWEEP(QStringList{QStringLiteral("ROOM")}, repair);
        const ConsistencyReport after = TConsistencyObj().Check();
        // After the sweep both room findings are gone and only the deleted payment is still
        // reported.
        QCOMPARE(rules(after), QSet<QString>{QStringLiteral("settled-without-payment")});
        QCOMPARE(test::snapshotTables({"DESTINE", "CONSUME", "BILL", "BILL_ACCOUNT", "PAY_BILL"}), untouched);
        // A second repair finds nothing left to fix.
        QCOMPARE(TConsistencyObj().RepairRoomStates().fixed.size(), 0);
    }
};

// No widgets are built here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestConsistency)
#include "test_consistency.moc"
