// Every bill action that writes several rows, with each of its statements failing in turn: the
// tables are as before and the user is told of the failure, never of a success.
#include "billfixture.h"

#include "billing/billactions.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QTest>

using namespace qavo;
using test::ActionOutcome;

namespace {

// The tables the fault sweep compares before and after each failing statement; a write outside
// this list would not be checked.
const QStringList BillTables = {QStringLiteral("DESTINE"), QStringLiteral("CONSUME"),  QStringLiteral("BILL"),
                                QStringLiteral("BILL_ACCOUNT"), QStringLiteral("PAY_BILL"), QStringLiteral("ROOM")};

// Every reservation in this file uses today's date at the given hour, so it falls within the
// current day.
QDateTime today(int hour)
{
    return QDateTime(QDate::currentDate(), QTime(hour, 0));
}

// Keeps only the changed flag and the message text. These are what the sweep checks to confirm
// that a failed run reports no success.
ActionOutcome outcome(const BillActionResult& r)
{
    return {r.changed, r.text};
}

// Three tables of today: A and B with open bills and lines, C reserved and held; one free room.
struct Restaurant {
    test::BillFixture fx;
    qint64 roomA = 0, roomB = 0, roomC = 0, roomFree = 0;
    qint64 destA = 0, destB = 0, destC = 0, billA = 0, billB = 0;

    bool build()
    {
        const int charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        const qint64 fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        const qint64 wine = fx.item(QStringLiteral("黄酒"), 30, false);
        roomA = fx.room(QStringLiteral("牡丹厅"));
        roomB = fx.room(QStringLiteral("芙蓉厅"));
        // C's room is created with use state "1", unlike the other rooms, and C's bill is never
        // opened in build().
        roomC = fx.room(QStringLiteral("兰花厅"), QStringLiteral("1"));
        roomFree = fx.room(QStringLiteral("菊花厅"));
        destA = fx.destine(roomA, today(11), 101);
        destB = fx.destine(roomB, today(11), 102);
        destC = fx.destine(roomC, today(11), 103);
        billA = OpenBillForOrdering(destA, 7).billId;
        billB = OpenBillForOrdering(destB, 7).billId;
        fx.line(billA, fish, 2, charged);
        fx.line(billA, wine, 1, charged);
        fx.line(billB, wine, 1, charged, 10);
        // Zero ids mean a fixture step failed, so the sweep does not run on a half-built
        // restaurant.
        return billA && billB && destC && roomFree;
    }
    // B's bill joins A's account.
    bool merge() { return MergeBill(destB, billA).changed; }
};

// Every field the settlement can write is set, including card, room fee, rate, service percent and
// amount paid, so every statement the sweep makes fail is actually run.
SettleRequest settleRequest(qint64 destineId)
{
    SettleRequest r;
    r.destineId = destineId;
    r.fields.card = 5;
    r.fields.roomFee = 20;
    r.fields.rate = 0.5;
    r.fields.servicePercent = 10;
    r.fields.paid = 200;
    r.payMethod = 1;
    r.cashier = 3;
    r.cashierName = QStringLiteral("收银甲");
    return r;
}

} // namespace

class TestBillFaults : public QObject {
    Q_OBJECT
private slots:
    void sweep_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("action");
        const QStringList actions = {QStringLiteral("open"),          QStringLiteral("cancel reserved"),
                                     QStringLiteral("cancel open"),   QStringLiteral("cancel with merged"),
                                     QStringLiteral("merge"),         QStringLiteral("merge carrying merged"),
                                     QStringLiteral("transfer open"), QStringLiteral("transfer reserved"),
                                     QStringLiteral("settle"),        QStringLiteral("settle merged"),
                                     QStringLiteral("undo merged")};
        // Eleven actions for each backend, each named after its data row.
        for (const auto& [name, dialect] : test::backends())
            for (const QString& a : actions)
                QTest::addRow("%s %s", name.constData(), qPrintable(a)) << int(dialect) << a;
    }
    void sweep()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, action);
        Restaurant r;
        QVERIFY(r.build());
        std::function<ActionOutcome()> run;
        // Setup that an action needs, such as a merge, a prior settlement or opening C's bill,
        // runs before run is assigned, so the sweep makes only the action's own statements fail.
        if (action == QLatin1String("open")) {
            run = [&] { return outcome(OpenBillForOrdering(r.destC, 7)); };
        } else if (action == QLatin1String("cancel reserved")) {
            run = [&] { return outcome(CancelReservation(r.destC, false)); };
        } else if (action == QLatin1String("cancel open")) {
            run = [&] { return outcome(CancelReservation(r.destB, true)); };
        } else if (action == QLatin1String("cancel with merged")) {
            QVERIFY(r.merge());
            run = [&] { return outcome(CancelReservation(r.destA, true)); };
        } else if (action == QLatin1String("merge")) {
            run = [&] { return outcome(MergeBill(r.destB, r.billA)); };
        } else if (action == QLatin1String("merge carrying merged")) {
            // C's bill joins B's account first, so merging B into A must also move the bill
            // already merged into B.
            const qint64 billC = OpenBillForOrdering(r.destC, 7).billId;
            QVERIFY(billC);
            QVERIFY(MergeBill(r.destC, r.billB).changed);
            run = [&] { return outcome(MergeBill(r.destB, r.billA)); };
        } else if (action == QLatin1String("transfer open")) {
            run = [&] { return outcome(TransferBill(r.destA, r.roomFree, QStringLiteral("菊花厅"), 1)); };
        } else if (action == QLatin1String("transfer reserved")) {
            run = [&] { return outcome(TransferBill(r.destC, r.roomFree, QStringLiteral("菊花厅"), 1)); };
        } else if (action == QLatin1String("settle")) {
            run = [&] { return outcome(SettleAccount(settleRequest(r.destB))); };
        } else if (action == QLatin1String("settle merged")) {
            QVERIFY(r.merge());
            run = [&] { return outcome(SettleAccount(settleRequest(r.destA))); };
        } else if (action == QLatin1String("undo merged")) {
            QVERIFY(r.merge());
            // The merged account is settled first, so the undo has both bills' payments to remove.
            QVERIFY(SettleAccount(settleRequest(r.destA)).changed);
            run = [&] { return outcome(UndoSettlement(r.destA)); };
        }
        // Fails if the action name matched no branch, so the sweep never runs an empty function.
        QVERIFY(run);
        QAVO_FAULT_SWEEP(BillTables, run);
    }
};

QTEST_GUILESS_MAIN(TestBillFaults)
#include "test_billfaults.moc"
