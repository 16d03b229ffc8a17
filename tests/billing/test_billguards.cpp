// Bill actions meeting another workstation's action on the same reservations, the list's
// pre-checks, rooms that other reservations still need, the booking rule on transfer and undo,
// and the menu item rules that keep open bills payable.
#include "billfixture.h"

#include "admin/resourceobjs.h"
#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/paybillinfo.h"
#include "reservations/destineinfoobj.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <functional>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Reservations at these hours fall in the current day, or in tomorrow's day part for tomorrow().
QDateTime today(int hour)
{
    return QDateTime(QDate::currentDate(), QTime(hour, 0));
}

QDateTime tomorrow(int hour)
{
    return today(hour).addDays(1);
}

// A and B: open bills with lines; C: reserved for today and held; T: tomorrow's reservation,
// its bill opened and settled; free rooms F and G.
struct Restaurant {
    test::BillFixture fx;
    int charged = 0;
    qint64 fish = 0, wine = 0;
    // Rooms F and G hold no open bill. F is left free for transfers and bookings, while G has only
    // tomorrow's reservation, destG.
    qint64 roomA = 0, roomB = 0, roomC = 0, roomT = 0, roomF = 0, roomG = 0;
    qint64 destA = 0, destB = 0, destC = 0, destT = 0, destG = 0;
    qint64 billA = 0, billB = 0, billT = 0;

    // T's bill is settled here, so each test starts with one PAY_BILL row. build() returns false
    // if that settlement reports no change.
    bool build()
    {
        charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        wine = fx.item(QStringLiteral("黄酒"), 30, false);
        roomA = fx.room(QStringLiteral("牡丹厅"));
        roomB = fx.room(QStringLiteral("芙蓉厅"));
        roomC = fx.room(QStringLiteral("兰花厅"), QStringLiteral("1"));
        roomT = fx.room(QStringLiteral("海棠厅"));
        roomF = fx.room(QStringLiteral("菊花厅"));
        roomG = fx.room(QStringLiteral("桂花厅"));
        destA = fx.destine(roomA, today(11), 101);
        destB = fx.destine(roomB, today(11), 102);
        destC = fx.destine(roomC, today(11), 103);
        destT = fx.destine(roomT, tomorrow(12), 104);
        destG = fx.destine(roomG, tomorrow(12), 105);
        billA = OpenBillForOrdering(destA, 7).billId;
        billB = OpenBillForOrdering(destB, 7).billId;
        billT = OpenBillForOrdering(destT, 7).billId;
        fx.line(billA, fish, 2, charged);
        fx.line(billA, wine, 1, charged);
        fx.line(billB, wine, 1, charged, 10);
        fx.line(billT, wine, 2, charged);
        return billA && billB && billT && SettleAccount(settle(destT)).changed && roomF && destG;
    }

    // Room fee 20 with 500 paid, enough to cover any account here. Cashier and rate are left at
    // their defaults.
    static SettleRequest settle(qint64 destineId)
    {
        SettleRequest r;
        r.destineId = destineId;
        r.fields.roomFee = 20;
        r.fields.paid = 500;
        r.payMethod = 1;
        return r;
    }
};

// What a second workstation does: its action's writes stay uncommitted for a moment after it
// returns, while this workstation's action runs against them.
BillActionResult interleave(const std::function<BillActionResult()>& other, const std::function<BillActionResult()>& action,
                            BillActionResult* otherResult)
{
    // The second thread opens its own connection to the same database location, so its open
    // transaction stays separate from this thread's.
    const DbLocation location = TDataConnPool::instance().main()->location();
    QSemaphore done;
    // The semaphore lets this thread continue only after other() has returned. The 400 ms pause
    // keeps the second thread's writes uncommitted while action() runs. If the connection fails,
    // the semaphore is still released so this thread does not block; otherResult is then left as
    // the default, which the caller treats as a failure.
    QThread* station = QThread::create([&] {
        QString error;
        std::unique_ptr<DbConnection> c = DbConnection::open(location, QStringLiteral("workstation2"), &error);
        if (c) {
            ScopedConnection scope(c.get());
            Transaction held(c.get());
            *otherResult = other();
            done.release();
            QThread::msleep(400);
            held.commit();
        } else {
            qWarning("second workstation: %s", qPrintable(error));
            done.release();
        }
    });
    station->start();
    done.acquire();
    const BillActionResult r = action();
    // Waits for the commit before returning, so the checks after this call see the other
    // workstation's committed rows.
    station->wait();
    delete station;
    return r;
}

// The rules every interleaving must leave standing, whoever won.
QString brokenRule()
{
    // Each query counts the rows that break its rule, so any count other than zero means that rule
    // is broken. The 'JF1' and 'JF4' states are the ones the rule texts call open and settled.
    const QList<QPair<const char*, QString>> rules = {
        {"a consumption header without its reservation",
         QStringLiteral("SELECT COUNT(*) FROM CONSUME C LEFT JOIN DESTINE D ON D.DESTINE_ID = C.DESTINE_ID WHERE D.DESTINE_ID IS NULL")},
        {"an account row without its bill",
         QStringLiteral("SELECT COUNT(*) FROM BILL_ACCOUNT A LEFT JOIN CONSUME C ON C.BILL_ID = A.BILL_ID WHERE C.BILL_ID IS NULL")},
        {"an account whose bills are not all settled or all open",
         QStringLiteral("SELECT COUNT(*) FROM (SELECT A.BILL_ACCOUNT FROM BILL_ACCOUNT A JOIN CONSUME C ON C.BILL_ID = A.BILL_ID "
                        "JOIN DESTINE D ON D.DESTINE_ID = C.DESTINE_ID GROUP BY A.BILL_ACCOUNT HAVING COUNT(DISTINCT D.PAY_STATE) > 1) X")},
        {"an account without exactly one own bill",
         QStringLiteral("SELECT COUNT(*) FROM (SELECT BILL_ACCOUNT FROM BILL_ACCOUNT GROUP BY BILL_ACCOUNT "
                        "HAVING SUM(CASE GROUP_FLAG WHEN '0' THEN 1 ELSE 0 END) <> 1) X")},
        {"a settled bill without its one payment on its account",
         QStringLiteral("SELECT COUNT(*) FROM CONSUME C JOIN DESTINE D ON D.DESTINE_ID = C.DESTINE_ID "
                        "JOIN BILL_ACCOUNT A ON A.BILL_ID = C.BILL_ID WHERE D.PAY_STATE = 'JF4' AND 1 <> "
                        "(SELECT COUNT(*) FROM PAY_BILL P WHERE P.BILL_ID = C.BILL_ID AND P.BILL_ACCOUNT = A.BILL_ACCOUNT)")},
        {"a payment for a bill not settled",
         QStringLiteral("SELECT COUNT(*) FROM PAY_BILL P JOIN CONSUME C ON C.BILL_ID = P.BILL_ID "
                        "JOIN DESTINE D ON D.DESTINE_ID = C.DESTINE_ID WHERE D.PAY_STATE <> 'JF4'")},
        {"an open bill whose room is not occupied or not its header's",
         QStringLiteral("SELECT COUNT(*) FROM DESTINE D JOIN CONSUME C ON C.DESTINE_ID = D.DESTINE_ID JOIN ROOM R ON R.ROOM_ID = D.ROOM_ID "
                        "WHERE D.PAY_STATE = 'JF1' AND (R.USE_STATE <> '2' OR C.ROOM_ID <> D.ROOM_ID)")},
        {"an open reservation without its bill",
         QStringLiteral("SELECT COUNT(*) FROM DESTINE D LEFT JOIN CONSUME C ON C.DESTINE_ID = D.DESTINE_ID "
                        "WHERE D.PAY_STATE = 'JF1' AND C.BILL_ID IS NULL")},
    };
    // Returns the first broken rule's text, or an empty string when every count is zero.
    for (const auto& [what, sql] : rules)
        if (scalar(sql).toLongLong() != 0)
            return QString::fromUtf8(what);
    return {};
}

enum class Step { OpenC, CancelC, CancelA, TransferA, TransferC, SettleA, SettleB, MergeBA, MergeAB, MergeCB, TransferTF, UndoT, BookF, BookT };

} // namespace

// Declared at global scope, outside the anonymous namespace, so that Step can be used as a QTest
// data column.
Q_DECLARE_METATYPE(Step)

namespace {

BillActionResult run(Step step, const Restaurant& r)
{
    // Books the room for tomorrow at 12, the same slot as destT and destG. The booking's outcome
    // becomes a BillActionResult, so it can run in interleave like the bill actions.
    const auto book = [](qint64 room) {
        TDestine d;
        d.PrepareTime = tomorrow(12);
        d.RoomId = room;
        d.RoomName = scalar(QStringLiteral("SELECT ROOM_NAME FROM ROOM WHERE ROOM_ID = ?"), {room}).toString();
        d.RoomTypeId = 1;
        d.DestineNbr = QStringLiteral("88005678");
        d.PhoneTime = d.CreateDate = QDateTime::currentDateTime();
        d.ServName = QStringLiteral("新客");
        d.Sex = QStringLiteral("0");
        d.ManagerId = 1;
        d.State = QStringLiteral("G0A");
        d.DestineFlag = QStringLiteral("0");
        d.PayState = QStringLiteral("JF0");
        const DestineRecordOutcome o = TDestineInfoObj().RecordDestine(d);
        BillActionResult out;
        out.changed = o.ok();
        out.text = o.text;
        return out;
    };
    switch (step) {
    case Step::OpenC: return OpenBillForOrdering(r.destC, 7);
    case Step::CancelC: return CancelReservation(r.destC, false);
    case Step::CancelA: return CancelReservation(r.destA, true);
    case Step::TransferA: return TransferBill(r.destA, r.roomF, QStringLiteral("菊花厅"), 1);
    case Step::TransferC: return TransferBill(r.destC, r.roomF, QStringLiteral("菊花厅"), 1);
    case Step::SettleA: return SettleAccount(Restaurant::settle(r.destA));
    case Step::SettleB: return SettleAccount(Restaurant::settle(r.destB));
    case Step::MergeBA: return MergeBill(r.destB, r.billA);
    case Step::MergeAB: return MergeBill(r.destA, r.billB);
    case Step::MergeCB: return MergeBill(r.destC, r.billB);
    // Moves destG, tomorrow at 12, into F; with BookF as the other step, F's slot for that day
    // part is already being taken.
    case Step::TransferTF: return TransferBill(r.destG, r.roomF, QStringLiteral("菊花厅"), 1);
    case Step::UndoT: return UndoSettlement(r.destT);
    case Step::BookF: return book(r.roomF);
    // Books T's room for the slot that the settled reservation destT would get back if its
    // settlement were undone.
    case Step::BookT: return book(r.roomT);
    }
    return {};
}

} // namespace

class TestBillGuards : public QObject {
    Q_OBJECT
private slots:
    // The other workstation's action is under way (its writes not yet committed) when this one's
    // starts; this one must see its outcome, not what the list showed.
    void interleaved_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("prepare");  // B merged into A and C's bill opened first
        QTest::addColumn<Step>("other");
        QTest::addColumn<Step>("action");
        QTest::addColumn<QString>("text");
        // The PAY_BILL rows expected at the end: T's one from build(), plus one for each bill that
        // was settled.
        QTest::addColumn<int>("payments");
        QTest::addColumn<double>("due"); // a settlement's amount, with every bill of the account
        for (const auto& [name, dialect] : test::backends()) {
            const auto row = [&](const char* what) { return &(QTest::addRow("%s %s", name.constData(), what) << int(dialect)); };
            *row("cancel while the bill is opened") << false << Step::OpenC << Step::CancelC << "已经开始消费,确定撤消吗!" << 1 << 0.0;
            *row("open while cancelled") << false << Step::CancelC << Step::OpenC << "点单失败！" << 1 << 0.0;
            *row("transfer while the bill is opened") << false << Step::OpenC << Step::TransferC << "转换成功！" << 1 << 0.0;
            *row("transfer while settled") << false << Step::SettleA << Step::TransferA << "已经结过账！" << 2 << 0.0;
            *row("cancel an open bill while settled") << false << Step::SettleA << Step::CancelA << "已经结过账！" << 2 << 0.0;
            *row("merge into an account being settled") << false << Step::SettleA << Step::MergeBA << "合并失败！" << 2 << 0.0;
            *row("merge a bill being settled") << false << Step::SettleB << Step::MergeBA << "已经结过账！" << 2 << 0.0;
            *row("settle while merged away") << false << Step::MergeAB << Step::SettleA << "该客户已被合并买单，不必单独买单！" << 1
                                              << 0.0;
            // A: 2 x 40 + 30, B: 30 + 10 hand-written, C: 40; room fee 20.
            *row("settle while a bill is merged in") << false << Step::MergeBA << Step::SettleA << "结账成功！" << 3 << 170.0;
            *row("merge into a partner of an account being settled") << true << Step::SettleA << Step::MergeCB << "合并失败！" << 3
                                                                      << 0.0;
            *row("settle while a bill joins a partner") << true << Step::MergeCB << Step::SettleA << "结账成功！" << 4 << 210.0;
            *row("transfer into a slot being booked") << false << Step::BookF << Step::TransferTF
                                                       << "菊花厅客房这天上午已经预定,当日上午不能再预定！" << 1 << 0.0;
            *row("undo while the slot is booked") << false << Step::BookT << Step::UndoT
                                                   << "海棠厅客房这天上午已经预定,当日上午不能再预定！" << 1 << 0.0;
        }
    }
    void interleaved()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, prepare);
        QFETCH(Step, other);
        QFETCH(Step, action);
        QFETCH(QString, text);
        QFETCH(int, payments);
        QFETCH(double, due);
        Restaurant r;
        QVERIFY(r.build());
        // B is merged into A, and C's bill is opened with one fish line. Only then is C merged
        // into B by the MergeCB step.
        if (prepare) {
            QVERIFY(MergeBill(r.destB, r.billA).changed);
            const qint64 billC = OpenBillForOrdering(r.destC, 7).billId;
            r.fx.line(billC, r.fish, 1, r.charged);
        }
        test::ReportedErrors errors;
        BillActionResult first;
        const BillActionResult second = interleave([&] { return run(other, r); }, [&] { return run(action, r); }, &first);
        // The other workstation's action must succeed; otherwise the row would not be testing a
        // conflict.
        QVERIFY2(first.changed, qPrintable(first.text));
        QCOMPARE(second.text, text);
        // A result counts as a change exactly when its message ends with 成功！, so no refusal may
        // write rows.
        QCOMPARE(second.changed, text.endsWith(QStringLiteral("成功！")));
        QCOMPARE(r.fx.count(QStringLiteral("PAY_BILL")), payments);
        // A due of 0 in the data means the row does not check the amount.
        if (due > 0)
            QCOMPARE(second.amounts.due, due);
        // Both actions must finish without any reported database error, even when one of them is
        // refused.
        QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.reports.value(0).reason));
        const QString broken = brokenRule();
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    void preChecks_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("proceed");
        // The order must match the checks below: 0 is CheckoutAllowed, 1 is MergeAllowed and 2 is
        // TransferAllowed.
        enum { Checkout, Merge, Transfer };
        const QString merged = QStringLiteral("merged");
        for (const auto& [name, dialect] : test::backends()) {
            const auto row = [&](const char* what) { return &(QTest::addRow("%s %s", name.constData(), what) << int(dialect)); };
            *row("checkout reserved") << "JF0" << int(Checkout) << "" << false;
            *row("checkout open") << "JF1" << int(Checkout) << "" << true;
            *row("checkout merged") << merged << int(Checkout) << "该客户已被合并买单，不必单独买单！" << false;
            *row("checkout settled") << "JF4" << int(Checkout) << "" << true;
            *row("merge reserved") << "JF0" << int(Merge) << "" << false;
            *row("merge open") << "JF1" << int(Merge) << "" << true;
            *row("merge merged") << merged << int(Merge) << "已经被合并!" << false;
            *row("merge settled") << "JF4" << int(Merge) << "已经结过账！" << false;
            *row("transfer reserved") << "JF0" << int(Transfer) << "" << true;
            *row("transfer merged") << merged << int(Transfer) << "" << true;
            *row("transfer settled") << "JF4" << int(Transfer) << "已经结过账！" << false;
        }
    }
    void preChecks()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, state);
        QFETCH(int, check);
        QFETCH(QString, text);
        QFETCH(bool, proceed);
        Restaurant r;
        QVERIFY(r.build());
        // After this merge, B is the reservation in the merged state.
        QVERIFY(MergeBill(r.destB, r.billA).changed);
        // Picks the reservation that is in the row's state: C reserved (JF0), A open (JF1), T
        // settled (JF4), and B otherwise, for merged.
        const qint64 d = state == QStringLiteral("JF0") ? r.destC
                         : state == QStringLiteral("JF1") ? r.destA
                         : state == QStringLiteral("JF4") ? r.destT
                                                          : r.destB;
        // The pre-checks may refuse or allow, but they must leave the reservation and room tables
        // exactly as they were.
        const QStringList before = test::snapshotTables({QStringLiteral("DESTINE"), QStringLiteral("ROOM")});
        const BillActionResult res = check == 0 ? CheckoutAllowed(d) : check == 1 ? MergeAllowed(d) : TransferAllowed(d);
        QCOMPARE(res.text, text);
        QCOMPARE(res.proceed, proceed);
        QVERIFY(!res.changed);
        if (text == QStringLiteral("已经被合并!"))
            QCOMPARE(res.title, QStringLiteral("提醒"));
        QCOMPARE(test::snapshotTables({QStringLiteral("DESTINE"), QStringLiteral("ROOM")}), before);
    }

    // A party from last night still sits in the room: nothing done to today's reservation of it frees it.
    void roomStaysWhileStillNeeded_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("action");
        for (const auto& [name, dialect] : test::backends())
            for (const char* a : {"cancel", "transfer", "settle"})
                QTest::addRow("%s %s", name.constData(), a) << int(dialect) << QString::fromLatin1(a);
    }
    void roomStaysWhileStillNeeded()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, action);
        test::BillFixture fx;
        const qint64 room = fx.room(QStringLiteral("牡丹厅"));
        // Yesterday at 20:00 on the same room, with its bill opened; that party still holds the
        // room when today's reservation is changed.
        const qint64 lastNight = fx.destine(room, today(20).addDays(-1), 1);
        QVERIFY(OpenBillForOrdering(lastNight, 7).changed);
        const qint64 d = fx.destine(room, today(12), 2);
        BillActionResult r;
        if (action == QStringLiteral("cancel")) {
            r = CancelReservation(d, false);
        } else if (action == QStringLiteral("transfer")) {
            r = TransferBill(d, fx.room(QStringLiteral("芙蓉厅")), QStringLiteral("芙蓉厅"), 1);
        } else {
            const qint64 bill = OpenBillForOrdering(d, 7).billId;
            fx.line(bill, fx.item(QStringLiteral("茶"), 5, false), 1, fx.method(QStringLiteral("点菜"), QStringLiteral("0")));
            r = SettleAccount(Restaurant::settle(d));
        }
        QVERIFY2(r.changed, qPrintable(r.text));
        // Use state "2", the occupied state in the rules above, must survive every action on
        // today's reservation.
        QCOMPARE(fx.roomUse(room), QStringLiteral("2"));
    }

    // The new room is held only when the reservation's day part is running, and only when its slot is free.
    void transferTestsTheNewRoom_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<bool>("slotTaken");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("newUse");
        for (const auto& [name, dialect] : test::backends()) {
            const auto row = [&](const char* what) { return &(QTest::addRow("%s %s", name.constData(), what) << int(dialect)); };
            *row("today, slot free") << today(12) << false << "转换成功！" << "1";
            *row("tomorrow, slot free") << tomorrow(12) << false << "转换成功！" << "0";
            *row("today, slot taken") << today(12) << true << "芙蓉厅客房上午已经预定,当日上午不能再预定！" << "0";
            *row("tomorrow evening, slot taken") << tomorrow(19) << true << "芙蓉厅客房这天晚上已经预定,当日晚上不能再预定！" << "0";
        }
    }
    void transferTestsTheNewRoom()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QDateTime, start);
        QFETCH(bool, slotTaken);
        QFETCH(QString, text);
        QFETCH(QString, newUse);
        test::BillFixture fx;
        const qint64 oldRoom = fx.room(QStringLiteral("牡丹厅"), QStringLiteral("1"));
        const qint64 newRoom = fx.room(QStringLiteral("芙蓉厅"));
        // The old room is held ("1"). The new room's slot is taken by a reservation 30 minutes
        // later, in the same day part.
        const qint64 d = fx.destine(oldRoom, start);
        if (slotTaken)
            fx.destine(newRoom, start.addSecs(1800));
        test::ReportedErrors errors;
        const BillActionResult r = TransferBill(d, newRoom, QStringLiteral("芙蓉厅"), 1);
        QCOMPARE(r.text, text);
        QVERIFY(errors.reports.isEmpty());
        // The new room is held only for a transfer today into a free slot. Tomorrow's transfer
        // leaves it at "0", and so does a refused one.
        QCOMPARE(fx.roomUse(newRoom), newUse);
        QCOMPARE(scalar(QStringLiteral("SELECT ROOM_ID FROM DESTINE WHERE DESTINE_ID = ?"), {d}).toLongLong(), r.changed ? newRoom : oldRoom);
        // A refused transfer reports SlotTaken, leaves the reservation in its old room and keeps
        // that room held.
        if (!r.changed) {
            QCOMPARE(r.message, BillMessage::SlotTaken);
            QCOMPARE(fx.roomUse(oldRoom), QStringLiteral("1"));
        }
    }

    // Undoing a settlement whose slot was booked again meanwhile: the booking message, nothing restored.
    void undoMeetsBookedSlot_data() { test::addBackendColumn(); }
    void undoMeetsBookedSlot()
    {
        QAVO_OPEN_FRESH_DB();
        Restaurant r;
        QVERIFY(r.build());
        QVERIFY(MergeBill(r.destB, r.billA).changed);
        QVERIFY(SettleAccount(Restaurant::settle(r.destA)).changed);
        // B's room, free again, is booked for the same day part.
        r.fx.destine(r.roomB, today(10), 9);
        const QStringList tables = {QStringLiteral("DESTINE"), QStringLiteral("BILL"), QStringLiteral("PAY_BILL"), QStringLiteral("ROOM")};
        const QStringList before = test::snapshotTables(tables);
        test::ReportedErrors errors;
        const BillActionResult u = UndoSettlement(r.destA);
        QCOMPARE(u.text, QStringLiteral("芙蓉厅客房上午已经预定,当日上午不能再预定！"));
        // The refusal names B's room, not A's, since B's reservation is the one whose slot is
        // taken.
        QCOMPARE(u.roomId, r.roomB);
        QVERIFY(errors.reports.isEmpty());
        QCOMPARE(test::snapshotTables(tables), before);
    }

    void itemOnOpenBillIsKept_data() { test::addBackendColumn(); }
    void itemOnOpenBillIsKept()
    {
        QAVO_OPEN_FRESH_DB();
        Restaurant r;
        QVERIFY(r.build());
        const qint64 unused = r.fx.item(QStringLiteral("果盘"), 12, false);
        TResourceInfoObj items;
        // The whole request is refused: 3 items remain, so even the unused one is not deleted.
        // referencedIndex 1 is fish's position in the list.
        const ResourceDeleteResult refused = items.Delete({unused, r.fish});
        QCOMPARE(refused.outcome, DeleteResult::Referenced);
        QCOMPARE(refused.referencedIndex, 1);
        QCOMPARE(refused.refusal, QStringLiteral("消费项目[清蒸鱼]仍在未结账的帐单中（帐单号：%1），不能删除！").arg(r.billA));
        QCOMPARE(r.fx.count(QStringLiteral("RESOURCE")), 3);

        // Once settled, the bill keeps its own copy of the name and the item may go.
        QVERIFY(SettleAccount(Restaurant::settle(r.destA)).changed);
        // A's bill was the only open one with fish, so both items now go and only wine is left.
        QCOMPARE(items.Delete({unused, r.fish}).outcome, DeleteResult::Deleted);
        QCOMPARE(r.fx.count(QStringLiteral("RESOURCE")), 1);
        // Wine is on settled bills too, but B's is still open.
        QCOMPARE(items.Delete({r.wine}).refusal, QStringLiteral("消费项目[黄酒]仍在未结账的帐单中（帐单号：%1），不能删除！").arg(r.billB));
    }

    // Both databases store the same two-place price, an exact half rounded away from zero.
    void pricesKeptToCents_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("stored");
        for (const auto& [name, dialect] : test::backends()) {
            // 2.675 has no exact binary form and is stored slightly below half, yet the expected
            // value is still 2.68. The rounding must act on the decimal value typed.
            QTest::addRow("%s 12.345", name.constData()) << int(dialect) << 12.345 << 12.35;
            QTest::addRow("%s 2.675", name.constData()) << int(dialect) << 2.675 << 2.68;
            QTest::addRow("%s 0.125", name.constData()) << int(dialect) << 0.125 << 0.13;
            QTest::addRow("%s 8.994", name.constData()) << int(dialect) << 8.994 << 8.99;
            QTest::addRow("%s -1.005", name.constData()) << int(dialect) << -1.005 << -1.01;
        }
    }
    void pricesKeptToCents()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(double, typed);
        QFETCH(double, stored);
        TResourceInfoObj items;
        TResource item;
        item.groupNextId = 1;
        item.name = QStringLiteral("清蒸鱼");
        item.unit = QStringLiteral("条");
        item.unitCharge = typed;
        item.state = QStringLiteral("G0A");
        item.feeFlag = QStringLiteral("是");
        item.cbCharge = typed;
        QVERIFY(items.Add(item).ok);
        // Takes the newest item by its largest id; the database holds no other items.
        const qint64 key = scalar(QStringLiteral("SELECT MAX(RESOURCE_ID) FROM RESOURCE")).toLongLong();
        const auto storedAs = [key](double price) {
            // Both the sale and cost price columns must hold the rounded value. qFuzzyCompare is a
            // relative check, which is enough here because no expected value is zero.
            for (const char* column : {"UNIT_CHARGE", "CB_CHARGE"})
                if (!qFuzzyCompare(scalar(QStringLiteral("SELECT %1 FROM RESOURCE WHERE RESOURCE_ID = ?").arg(QLatin1String(column)), {key})
                                       .toDouble(),
                                   price))
                    return false;
            return true;
        };
        QVERIFY(storedAs(stored));
        // Modify must round in the same way, for example 13.345 becomes 13.35.
        item.unitCharge = item.cbCharge = typed + 1;
        QVERIFY(items.Modify(key, item).ok);
        QVERIFY(storedAs(stored + 1));
    }
};

QTEST_GUILESS_MAIN(TestBillGuards)
#include "test_billguards.moc"
