/*
 * Drives the bill actions against every backend from test::backends(): opening for ordering,
 * cancelling, merging, transferring, settling and undoing a settlement. Each test opens a fresh
 * database and builds its rows with BillFixture, then checks results, messages and rows by direct
 * SQL. TwoTables gives a shared two-bill setup that merge() turns into one account. Several tests
 * have the database refuse one insert to show that a failed action writes nothing. One test runs
 * two threads on their own connections to show that account numbers stay distinct.
 */
#include "billfixture.h"

#include "billing/billaccountinfo.h"
#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/consumeinfo.h"
#include "billing/paybillinfo.h"
#include "core/changenotice.h"
#include "support/testdb.h"

#include <QMutex>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <latch>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Whole hours of the current date, so reservations fall on the day that the merge chooser and the
// statistics filter by.
QDateTime today(int hour)
{
    return QDateTime(QDate::currentDate(), QTime(hour, 0));
}

// Two tables of today with open bills: A (customer 101) with a discountable 2 x 40 and a
// charged 1 x 30, B (customer 102) with 1 x 30 and a hand-written 10.
struct TwoTables {
    test::BillFixture fx;
    qint64 roomA = 0, roomB = 0, destA = 0, destB = 0, billA = 0, billB = 0, account = 0;
    qint64 fish = 0, wine = 0;

    bool build()
    {
        // PAY_TYPE "0" marks the ordering method all lines here use.
        const int charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        // The fish is discountable and the wine is not, which decides which lines the rate touches
        // at checkout.
        fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        wine = fx.item(QStringLiteral("黄酒"), 30, false);
        fx.customer(101, QStringLiteral("王先生"));
        fx.customer(102, QStringLiteral("李女士"));
        roomA = fx.room(QStringLiteral("牡丹厅"));
        roomB = fx.room(QStringLiteral("芙蓉厅"));
        destA = fx.destine(roomA, today(11), 101);
        destB = fx.destine(roomB, today(11), 102);
        // Manager 7 opens both bills; each gets its own account until merge() joins them.
        const BillActionResult a = OpenBillForOrdering(destA, 7);
        const BillActionResult b = OpenBillForOrdering(destB, 7);
        billA = a.billId;
        billB = b.billId;
        // A's account, which B's bill joins once merged.
        account = a.account;
        fx.line(billA, fish, 2, charged);
        fx.line(billA, wine, 1, charged);
        // B's wine line carries a hand-written 10.
        fx.line(billB, wine, 1, charged, 10);
        // Succeeds only if both openings changed something and returned bills.
        return a.changed && b.changed && billA && billB;
    }
    // Merges table B into A's bill, so B is then paid only through A.
    bool merge() { return MergeBill(destB, billA).message == BillMessage::MergeDone; }
};

// Fixed checkout figures: card 5, room 20, rate 0.5, 10 % service, 200 paid, pay method 1, cashier
// 3; settleTwoBillAccount works out the due amount from them.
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
    r.remark = QStringLiteral("备注");
    return r;
}

} // namespace

class TestBillActions : public QObject {
    Q_OBJECT
private slots:
    void openBill_data() { test::addBackendColumn(); }
    void openBill()
    {
        QAVO_OPEN_FRESH_DB();
        test::BillFixture fx;
        // Room 1 starts as reserved ("1"), room 2 as free ("0").
        const qint64 room1 = fx.room(QStringLiteral("一号"), QStringLiteral("1"));
        const qint64 room2 = fx.room(QStringLiteral("二号"));
        const qint64 d1 = fx.destine(room1, today(12), 55);
        const qint64 d2 = fx.destine(room2, today(12), 56);

        const BillActionResult first = OpenBillForOrdering(d1, 7);
        QCOMPARE(first.message, BillMessage::None);
        QVERIFY(first.changed && first.openOrdering);
        QCOMPARE(first.account, 1); // empty table starts at 1
        QCOMPARE(TConsumeInfoObj().GetDestineBill(d1).value(), first.billId);
        QCOMPARE(scalar(QStringLiteral("SELECT MANAGER_ID FROM CONSUME WHERE BILL_ID = ?"), {first.billId}).toLongLong(), 7);
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_ID FROM CONSUME WHERE BILL_ID = ?"), {first.billId}).toLongLong(), 55);
        QCOMPARE(scalar(QStringLiteral("SELECT GROUP_FLAG FROM BILL_ACCOUNT WHERE BILL_ID = ?"), {first.billId}).toString(),
                 QStringLiteral("0"));
        // Opening sets the room to "2" and the reservation's pay state to JF1.
        QCOMPARE(fx.roomUse(room1), QStringLiteral("2"));
        QCOMPARE(fx.payState(d1), QStringLiteral("JF1"));

        // Largest plus one, whatever numbers are already there.
        TPublic().ExecSql(QStringLiteral("UPDATE BILL_ACCOUNT SET BILL_ACCOUNT = 41"));
        QCOMPARE(OpenBillForOrdering(d2, 7).account, 42);

        // An open bill only goes on to ordering.
        const BillActionResult again = OpenBillForOrdering(d1, 7);
        QVERIFY(!again.changed && again.openOrdering);
        QCOMPARE(again.billId, first.billId);
        // Reopening wrote nothing: still one CONSUME and one BILL_ACCOUNT row for each of d1 and
        // d2.
        QCOMPARE(fx.count(QStringLiteral("CONSUME")), 2);
        QCOMPARE(fx.count(QStringLiteral("BILL_ACCOUNT")), 2);

        // JF4 is the settled state, which every action refuses with 已经结过账！.
        TPublic().ExecSql(QStringLiteral("UPDATE DESTINE SET PAY_STATE = 'JF4' WHERE DESTINE_ID = ?"), {d1});
        const BillActionResult settled = OpenBillForOrdering(d1, 7);
        QCOMPARE(settled.text, QStringLiteral("已经结过账！"));
        QVERIFY(!settled.openOrdering);
    }

    void openBillFailureLeavesNothing_data() { test::addBackendColumn(); }
    void openBillFailureLeavesNothing()
    {
        QAVO_OPEN_FRESH_DB();
        test::BillFixture fx;
        const qint64 room = fx.room(QStringLiteral("一号"), QStringLiteral("1"));
        const qint64 d = fx.destine(room, today(12));
        // The first bill of a fresh database is expected to get BILL_ID 1, so the account row of
        // this opening is refused.
        fx.refuseInserts(QStringLiteral("BILL_ACCOUNT"), 1);
        // Collects error reports so the expected failure is recorded.
        test::ReportedErrors errors;
        const BillActionResult r = OpenBillForOrdering(d, 7);
        QCOMPARE(r.message, BillMessage::OpenFailed);
        QCOMPARE(r.text, QStringLiteral("点单失败！"));
        QVERIFY(!r.changed && !r.openOrdering);
        // No CONSUME row, the room still "1" and the pay state still JF0: nothing of the opening
        // remains.
        QCOMPARE(fx.count(QStringLiteral("CONSUME")), 0);
        QCOMPARE(fx.roomUse(room), QStringLiteral("1"));
        QCOMPARE(fx.payState(d), QStringLiteral("JF0"));
    }

    void cancel_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("text");
        for (const auto& [name, dialect] : test::backends()) {
            // Only an open bill needs the confirmation; a plain reservation is cancelled at once.
            QTest::addRow("%s reserved", name.constData()) << int(dialect) << false << false << QStringLiteral("撤消成功!");
            QTest::addRow("%s open, confirmed", name.constData()) << int(dialect) << true << true << QStringLiteral("撤消成功!");
            QTest::addRow("%s open, not confirmed", name.constData())
                << int(dialect) << true << false << QStringLiteral("已经开始消费,确定撤消吗!");
        }
    }
    void cancel()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, open);
        QFETCH(bool, confirmed);
        QFETCH(QString, text);
        test::BillFixture fx;
        const qint64 room = fx.room(QStringLiteral("一号"), QStringLiteral("1"));
        const qint64 d = fx.destine(room, today(12));
        qint64 bill = 0;
        if (open) {
            bill = OpenBillForOrdering(d, 7).billId;
            fx.line(bill, fx.item(QStringLiteral("茶"), 5, false), 1, fx.method(QStringLiteral("点菜"), QStringLiteral("0")));
        }
        // The confirmed flag decides the case only when a bill is open.
        const BillActionResult r = CancelReservation(d, confirmed);
        QCOMPARE(r.text, text);
        QCOMPARE(r.title, QStringLiteral("提示"));
        const bool done = r.message == BillMessage::CancelDone;
        QCOMPARE(r.changed, done);
        QCOMPARE(fx.count(QStringLiteral("DESTINE")), done ? 0 : 1);
        // Done frees the room ("0"); a refused open bill keeps "2"; the reserved case is always
        // done here, so "1" is never expected.
        QCOMPARE(fx.roomUse(room), done ? QStringLiteral("0") : open ? QStringLiteral("2") : QStringLiteral("1"));
        if (open) {
            // After cancelling, the bill's rows are gone from CONSUME, BILL and BILL_ACCOUNT; a
            // refusal leaves one of each.
            const qint64 left = done ? 0 : 1;
            QCOMPARE(fx.count(QStringLiteral("CONSUME"), QStringLiteral("BILL_ID = ?"), {bill}), left);
            QCOMPARE(fx.count(QStringLiteral("BILL"), QStringLiteral("BILL_ID = ?"), {bill}), left);
            QCOMPARE(fx.count(QStringLiteral("BILL_ACCOUNT"), QStringLiteral("BILL_ID = ?"), {bill}), left);
        }
    }

    void cancelSettledIsRefused_data() { test::addBackendColumn(); }
    void cancelSettledIsRefused()
    {
        QAVO_OPEN_FRESH_DB();
        test::BillFixture fx;
        const qint64 d = fx.destine(fx.room(QStringLiteral("一号")), today(12), 0, QStringLiteral("JF4"));
        QCOMPARE(CancelReservation(d, true).text, QStringLiteral("已经结过账！"));
        QCOMPARE(fx.count(QStringLiteral("DESTINE")), 1);
    }

    void merge_data() { test::addBackendColumn(); }
    void merge()
    {
        QAVO_OPEN_FRESH_DB();
        TwoTables t;
        QVERIFY(t.build());
        // Before merging, B may check out on its own.
        QVERIFY(!CheckoutAllowed(t.destB).changed);
        QCOMPARE(CheckoutAllowed(t.destB).message, BillMessage::None);

        // The merge chooser offers the other occupied table of today.
        const SqlResult targets = TBillInfoObj().ListMergeTargets(t.roomB, QDate::currentDate());
        QCOMPARE(targets.RecordCount(), 1);
        QCOMPARE(targets.value(0, QStringLiteral("DESTINE_ID")).toLongLong(), t.destA);

        const BillActionResult r = MergeBill(t.destB, t.billA);
        QCOMPARE(r.text, QStringLiteral("合并成功！"));
        QCOMPARE(TBillAccountInfoObj().MergeOfDestine(t.destB).value(), BillMerge::Merged);
        // B's bill now carries A's account number.
        QCOMPARE(TBillInfoObj().GetBillAccount(t.billB).value(), t.account);

        const BillActionResult twice = MergeBill(t.destB, t.billA);
        QCOMPARE(twice.text, QStringLiteral("已经被合并!"));
        QCOMPARE(twice.title, QStringLiteral("提醒"));
        QCOMPARE(CheckoutAllowed(t.destB).text, QStringLiteral("该客户已被合并买单，不必单独买单！"));
        // Settling B alone is refused because A pays for it.
        QCOMPARE(SettleAccount(settleRequest(t.destB)).message, BillMessage::MergedCheckout);

        // The account's lines, own ones first, merged ones marked.
        const GridListing lines = TBillInfoObj().ListAccountLines(t.account);
        QCOMPARE(lines.visibleColumns(),
                 QStringList({"编号", "消费项目", "单价", "数量", "类别", "服务员", "手写名称", "折扣费", "手写金额", "来源"}));
        // Three lines: A's two first, then B's one.
        QCOMPARE(lines.data.RecordCount(), 3);
        QCOMPARE(lines.data.text(0, QStringLiteral("来源")), QStringLiteral("本台"));
        QCOMPARE(lines.data.text(2, QStringLiteral("来源")), QStringLiteral("合并"));
        const GridListing merged = TBillAccountInfoObj().ListMergedBills(t.account);
        QCOMPARE(merged.visibleColumns(), QStringList({"帐单流水号", "客户", "房间名称"}));
        QCOMPARE(merged.data.value(0, QStringLiteral("帐单流水号")).toLongLong(), t.billB);

        // A settled table is no merge target and cannot be merged.
        TPublic().ExecSql(QStringLiteral("UPDATE DESTINE SET PAY_STATE = 'JF4' WHERE DESTINE_ID = ?"), {t.destA});
        QCOMPARE(MergeBill(t.destA, t.billB).text, QStringLiteral("已经结过账！"));
        const qint64 destC = t.fx.destine(t.fx.room(QStringLiteral("海棠厅")), today(11), 103);
        QVERIFY(OpenBillForOrdering(destC, 7).billId);
        // Merging a new table C into settled A's bill fails, and C keeps its own account.
        QCOMPARE(MergeBill(destC, t.billA).text, QStringLiteral("合并失败！"));
        QCOMPARE(TBillAccountInfoObj().MergeOfDestine(destC).value(), BillMerge::Own);
    }

    // The other workstations hear of a bill action once it has committed, never of one refused.
    void noticeOnlyAfterCommit_data() { test::addBackendColumn(); }
    void noticeOnlyAfterCommit()
    {
        QAVO_OPEN_FRESH_DB();
        TwoTables t;
        QVERIFY(t.build());
        ChangeListener listener;
        // Without a listener, as on SQLite, there is nothing to check.
        if (!listener.listening())
            QSKIP("SQLite serves one workstation: nothing is sent");
        QSignalSpy heard(&listener, &ChangeListener::changed);
        // Waits two coalescing periods, so a pending notice has surely arrived, then returns how
        // many were heard.
        const auto quietFor = [&] {
            QTest::qWait(2 * ChangeListener::CoalesceMs);
            return heard.count();
        };
        // Merging B into its own bill fails, and nobody hears of it.
        QCOMPARE(MergeBill(t.destB, t.billB).message, BillMessage::MergeFailed);
        QCOMPARE(quietFor(), 0);
        QVERIFY(MergeBill(t.destB, t.billA).changed);
        QTRY_VERIFY(heard.count() > 0);
        // Waits out trailing notices of the merge and clears them, so the next check starts from
        // zero.
        quietFor();
        heard.clear();
        // A refused second merge must stay silent too.
        QCOMPARE(MergeBill(t.destB, t.billA).message, BillMessage::AlreadyMerged);
        QCOMPARE(quietFor(), 0);
    }

    // Cancelling or moving tomorrow's booking must not free a room another party sits in today.
    void futureBookingLeavesOccupiedRoom_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("transfer");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s cancel", name.constData()) << int(dialect) << false;
            QTest::addRow("%s transfer", name.constData()) << int(dialect) << true;
        }
    }
    void futureBookingLeavesOccupiedRoom()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, transfer);
        test::BillFixture fx;
        const qint64 room = fx.room(QStringLiteral("一号"));
        // Tonight's party is seated: the room is "2" before tomorrow's booking of the same room.
        const qint64 tonight = fx.destine(room, today(12));
        QVERIFY(OpenBillForOrdering(tonight, 7).changed);
        const qint64 tomorrow = fx.destine(room, today(12).addDays(1));
        // Either action on tomorrow's booking must succeed and still leave tonight's "2".
        const BillActionResult r = transfer ? TransferBill(tomorrow, fx.room(QStringLiteral("二号")), QStringLiteral("二号"), 1)
                                            : CancelReservation(tomorrow, false);
        QVERIFY(r.changed);
        QCOMPARE(fx.roomUse(room), QStringLiteral("2"));
    }

    // A table that others were merged into moves on with them, and cancelling it hands the
    // account to the oldest of them: no bill is left on an account nobody can check out.
    void mergedPartnersStayPayable_data() { test::addBackendColumn(); }
    void mergedPartnersStayPayable()
    {
        QAVO_OPEN_FRESH_DB();
        TwoTables t;
        QVERIFY(t.build());
        // B is merged into A, then A into C's bill, so A takes B with it onto C's account.
        QVERIFY(t.merge());
        const qint64 roomC = t.fx.room(QStringLiteral("海棠厅"));
        const qint64 destC = t.fx.destine(roomC, today(11), 103);
        const BillActionResult c = OpenBillForOrdering(destC, 7);
        QCOMPARE(MergeBill(t.destA, c.billId).message, BillMessage::MergeDone);
        QCOMPARE(TBillInfoObj().GetBillAccount(t.billB).value(), c.account);
        // C's account now holds three bills: C's, A's and B's.
        QCOMPARE(TBillInfoObj().AccountBills(c.account).size(), 3);

        // Cancelling C leaves exactly one bill of the account with GROUP_FLAG '0', as a freshly
        // opened bill has, so that bill pays for the rest.
        QCOMPARE(CancelReservation(destC, true).message, BillMessage::CancelDone);
        QCOMPARE(t.fx.count(QStringLiteral("BILL_ACCOUNT"), QStringLiteral("BILL_ACCOUNT = ? AND GROUP_FLAG = '0'"), {c.account}), 1);
        QCOMPARE(CheckoutAllowed(t.destA).message, BillMessage::None);
        // A can now check out, and settling it also settles B.
        QCOMPARE(SettleAccount(settleRequest(t.destA)).message, BillMessage::SettleDone);
        QCOMPARE(t.fx.payState(t.destB), QStringLiteral("JF4"));
    }

    // The worked example of the checkout, through the database.
    void settleWorkedExample_data() { test::addBackendColumn(); }
    void settleWorkedExample()
    {
        QAVO_OPEN_FRESH_DB();
        test::BillFixture fx;
        const int charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        const int refund = fx.method(QStringLiteral("退菜"), QStringLiteral("2"));
        const qint64 fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        const qint64 wine = fx.item(QStringLiteral("黄酒"), 30, false);
        const qint64 room = fx.room(QStringLiteral("牡丹厅"));
        const qint64 d = fx.destine(room, today(12));
        const qint64 bill = OpenBillForOrdering(d, 7).billId;

        SettleRequest req;
        req.destineId = d;
        req.fields.card = 5;
        req.fields.roomFee = 98;
        req.fields.rate = 0.5;
        req.fields.servicePercent = 50;
        req.fields.paid = 300;
        // With no lines yet, the checkout warns that nothing was consumed and settling is refused.
        QCOMPARE(ComputeCheckout(d, req.fields).text, QStringLiteral("注意客户没有消费！"));
        QCOMPARE(ComputeCheckout(d, req.fields).title, QStringLiteral("注意"));
        QCOMPARE(SettleAccount(req).message, BillMessage::NoConsumption);

        fx.line(bill, fish, 2, charged);
        fx.line(bill, wine, 1, charged, 10);
        // The third line uses the refund method (PAY_TYPE "2").
        fx.line(bill, wine, 1, refund);
        const BillActionResult computed = ComputeCheckout(d, req.fields);
        QCOMPARE(computed.amounts.due, 214.0);
        // The change is 300 paid minus 214 due.
        QCOMPARE(computed.amounts.change, 86.0);

        // A whole-bill discount above the bill is refused and writes nothing.
        SettleRequest tooMuch = req;
        // A discount of 2000 would make the amount due negative.
        tooMuch.fields.wholeDiscount = 2000;
        QCOMPARE(SettleAccount(tooMuch).text, QStringLiteral("应收金额不能为负数！"));
        QCOMPARE(fx.count(QStringLiteral("PAY_BILL")), 0);
        // The refusal leaves no PAY_BILL row and the bill still open (JF1).
        QCOMPARE(fx.payState(d), QStringLiteral("JF1"));

        const BillActionResult r = SettleAccount(req);
        QCOMPARE(r.text, QStringLiteral("结账成功！"));
        QCOMPARE(r.amounts.due, 214.0);
        const Result<std::optional<TPayBill>> stored = TPayBillInfoObj().GetPayBill(bill);
        QVERIFY(stored.ok() && stored->has_value());
        const TPayBill& p = **stored;
        QCOMPARE(p.DUE_CHARGE, 214.0);
        // The stored service charge is the due amount without its 50 % and then taken at half: 214
        // / 1.5 * 0.5.
        QCOMPARE(p.PEC_CHARGE, 214 / 1.5 * 0.5);
        QCOMPARE(p.CARD_FEE_CHARGE, 5.0);
        QCOMPARE(p.ROOM_CHARGE, 98.0);
        // The rate 0.5 is written onto the discountable fish line only; both wine lines keep 0.
        QCOMPARE(scalar(QStringLiteral("SELECT FEE_CHARGE FROM BILL WHERE RESOURCE_ID = ?"), {fish}).toDouble(), 0.5);
        QCOMPARE(fx.count(QStringLiteral("BILL"), QStringLiteral("RESOURCE_ID = ? AND FEE_CHARGE = 0"), {wine}), 2);
        QCOMPARE(fx.roomUse(room), QStringLiteral("0"));
        QCOMPARE(fx.payState(d), QStringLiteral("JF4"));
        // A second settlement is refused and leaves the single PAY_BILL row.
        QCOMPARE(SettleAccount(req).text, QStringLiteral("已经结过账！"));
        QCOMPARE(fx.count(QStringLiteral("PAY_BILL")), 1);
    }

    void settleTwoBillAccount_data() { test::addBackendColumn(); }
    void settleTwoBillAccount()
    {
        QAVO_OPEN_FRESH_DB();
        TwoTables t;
        QVERIFY(t.build());
        QVERIFY(t.merge());
        const BillActionResult r = SettleAccount(settleRequest(t.destA));
        QCOMPARE(r.message, BillMessage::SettleDone);
        // goods 80 + 30 + 30, hand-written 10, card 5, room 20, rate 0.5 on 2 x 40: 125 + 10 % = 137.5 → 138
        QCOMPARE(r.amounts.due, 138.0);

        TPublic q;
        // One PAY_BILL row per bill of the account, in bill order, A first.
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT BILL_ID, BILL_ACCOUNT, PAY_METHOD, CARD_FEE_CHARGE, ROOM_CHARGE, PEC_CHARGE, "
                                           "PEC_FEE_CHARGE, DUE_CHARGE, SY_MAN_NAME FROM PAY_BILL ORDER BY BILL_ID")));
        QCOMPARE(q.RecordCount(), 2);
        const SqlResult& pay = q.result();
        QCOMPARE(pay.value(0, 0).toLongLong(), t.billA);
        QCOMPARE(pay.value(1, 0).toLongLong(), t.billB);
        // Every column after BILL_ID matches across the two rows: both bills carry the account's
        // figures.
        for (int c = 1; c < pay.fields.size(); ++c)
            QCOMPARE(pay.value(1, c).toString(), pay.value(0, c).toString());
        QCOMPARE(pay.number(0, QStringLiteral("DUE_CHARGE")), 138.0);
        QCOMPARE(t.fx.payState(t.destA), QStringLiteral("JF4"));
        QCOMPARE(t.fx.payState(t.destB), QStringLiteral("JF4"));
        QCOMPARE(t.fx.roomUse(t.roomA), QStringLiteral("0"));
        QCOMPARE(t.fx.roomUse(t.roomB), QStringLiteral("0"));

        // Statistics and the customer summary count the account once.
        TPayBillInfoObj pays;
        const QDate day = QDate::currentDate();
        // The day, the month ("yyyy-MM") and the cashier filter each find the 138 once, not once
        // per bill.
        QCOMPARE(pays.SumPayments(QStringLiteral("D"), day, day, {})->due, 138.0);
        QCOMPARE(pays.SumPayments(QStringLiteral("M"), {}, {}, day.toString(QStringLiteral("yyyy-MM")))->due, 138.0);
        QCOMPARE(pays.SumPayments({}, day, day, {}, {}, QStringLiteral("3"))->due, 138.0);
        const GridListing methods = TBillInfoObj().ListPayMethodSummary(day, day);
        QCOMPARE(methods.data.RecordCount(), 1);
        QCOMPARE(methods.data.number(0, QStringLiteral("金额")), 138.0);
        // The pay method summary counts one settlement for the account.
        QCOMPARE(methods.data.integer(0, QStringLiteral("数量")), 1);
        // With 4, a cashier who settled nothing, the sum is 0.
        QCOMPARE(pays.SumPayments({}, day, day, {}, {}, QStringLiteral("4"))->due, 0.0);
        QCOMPARE(pays.CountVisits(101), 1);
        // Only A's customer 101 has a visit; B's customer 102 counts none because B was paid
        // through A.
        QCOMPARE(pays.CountVisits(102), 0);
        QCOMPARE(pays.SumCharges(101), 138.0);
        QCOMPARE(pays.SumCharges(102), 0.0);
        QCOMPARE(pays.GetLastCharge(101), 138.0);
        QCOMPARE(pays.GetLastCharge(102), 0.0);
        QCOMPARE(pays.ShowCustomerFigures(102).entries(),
                 QStringList({"最后消费额:0", "平均消费额:0", "最大消费额:0", "消费数:0"}));
        QCOMPARE(pays.ShowCustomerFigures(101).entries(),
                 QStringList({"最后消费额:138", "平均消费额:138", "最大消费额:138", "消费数:1"}));
        const GridListing history = pays.ListConsumeHistory(QStringLiteral("1"), 0, {}, {});
        QCOMPARE(history.data.RecordCount(), 1);
        QCOMPARE(history.visibleColumns(), QStringList({"档案编号", "姓名", "来电号码", "消费时间", "消费金额", "付款方式", "消费情况"}));
        QCOMPARE(pays.ListConsumeHistory(QStringLiteral("0"), 102, day, day).data.RecordCount(), 0);

        // Undo brings the whole account back.
        const BillActionResult undo = UndoSettlement(t.destA);
        QCOMPARE(undo.text, QStringLiteral("还原成功！"));
        QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL")), 0);
        QCOMPARE(t.fx.payState(t.destB), QStringLiteral("JF1"));
        QCOMPARE(t.fx.roomUse(t.roomB), QStringLiteral("2"));
        QCOMPARE(t.fx.count(QStringLiteral("BILL"), QStringLiteral("FEE_CHARGE <> 0")), 0);
        // A second undo finds nothing settled.
        QCOMPARE(UndoSettlement(t.destA).text, QStringLiteral("已经还原或未结账！"));
    }

    void undoWithRoomTakenChangesNothing_data() { test::addBackendColumn(); }
    void undoWithRoomTakenChangesNothing()
    {
        QAVO_OPEN_FRESH_DB();
        TwoTables t;
        QVERIFY(t.build());
        QVERIFY(t.merge());
        QCOMPARE(SettleAccount(settleRequest(t.destA)).message, BillMessage::SettleDone);
        // The merged table's room was booked again meanwhile.
        TPublic().ExecSql(QStringLiteral("UPDATE ROOM SET USE_STATE = '1' WHERE ROOM_ID = ?"), {t.roomB});

        // One room of the account is taken, so the whole undo is refused before anything changes.
        const BillActionResult r = UndoSettlement(t.destA);
        QCOMPARE(r.message, BillMessage::UndoRoomTaken);
        // The message names the id of the taken room.
        QCOMPARE(r.text, QStringLiteral("还原失败！请检查客房编号:%1是否已被占用!").arg(t.roomB));
        QVERIFY(!r.changed);
        QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL")), 2);
        QCOMPARE(t.fx.payState(t.destA), QStringLiteral("JF4"));
        QCOMPARE(t.fx.payState(t.destB), QStringLiteral("JF4"));
        QCOMPARE(t.fx.roomUse(t.roomA), QStringLiteral("0"));
        // The fish line keeps its discount of 0.5 because nothing was undone.
        QCOMPARE(scalar(QStringLiteral("SELECT FEE_CHARGE FROM BILL WHERE RESOURCE_ID = ?"), {t.fish}).toDouble(), 0.5);
    }

    // A write refused half-way through a two-bill settlement leaves the account as it was.
    void settleFailureLeavesNothing_data() { test::addBackendColumn(); }
    void settleFailureLeavesNothing()
    {
        QAVO_OPEN_FRESH_DB();
        TwoTables t;
        QVERIFY(t.build());
        QVERIFY(t.merge());
        // Only the PAY_BILL insert for B is refused, so the settlement fails part-way, after other
        // writes of the same action may have been made.
        t.fx.refuseInserts(QStringLiteral("PAY_BILL"), t.billB);
        test::ReportedErrors errors;
        const BillActionResult r = SettleAccount(settleRequest(t.destA));
        QCOMPARE(r.text, QStringLiteral("结账失败！"));
        QVERIFY(!r.changed);
        // Exactly one error is reported for the failed settlement.
        QCOMPARE(errors.reports.size(), 1);
        QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL")), 0);
        QCOMPARE(t.fx.payState(t.destA), QStringLiteral("JF1"));
        QCOMPARE(t.fx.roomUse(t.roomA), QStringLiteral("2"));
        QCOMPARE(t.fx.count(QStringLiteral("BILL"), QStringLiteral("FEE_CHARGE <> 0")), 0);
    }

    void transfer_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("open");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s reserved", name.constData()) << int(dialect) << false;
            QTest::addRow("%s open bill", name.constData()) << int(dialect) << true;
        }
    }
    void transfer()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, open);
        test::BillFixture fx;
        // The old room is reserved ("1"), and the third room is already in use ("2").
        const qint64 oldRoom = fx.room(QStringLiteral("一号"), QStringLiteral("1"));
        const qint64 newRoom = fx.room(QStringLiteral("二号"));
        const qint64 takenRoom = fx.room(QStringLiteral("三号"), QStringLiteral("2"));
        const qint64 d = fx.destine(oldRoom, today(12));
        qint64 bill = 0;
        if (open) {
            bill = OpenBillForOrdering(d, 7).billId;
            fx.line(bill, fx.item(QStringLiteral("茶"), 5, false), 1, fx.method(QStringLiteral("点菜"), QStringLiteral("0")));
        }
        const QString oldUse = fx.roomUse(oldRoom);

        // Moving onto the room in use is refused, and the old room keeps its state.
        const BillActionResult refused = TransferBill(d, takenRoom, QStringLiteral("三号"), 1);
        QCOMPARE(refused.text, QStringLiteral("转换失败！"));
        QCOMPARE(fx.roomUse(oldRoom), oldUse);

        const BillActionResult r = TransferBill(d, newRoom, QStringLiteral("二号"), 1);
        QCOMPARE(r.text, QStringLiteral("转换成功！"));
        // The new room takes the old one's use, "2" with an open bill and "1" when only reserved,
        // and the old room is freed.
        QCOMPARE(fx.roomUse(newRoom), open ? QStringLiteral("2") : QStringLiteral("1"));
        QCOMPARE(fx.roomUse(oldRoom), QStringLiteral("0"));
        QCOMPARE(scalar(QStringLiteral("SELECT ROOM_NAME FROM DESTINE WHERE DESTINE_ID = ?"), {d}).toString(), QStringLiteral("二号"));
        QCOMPARE(fx.count(QStringLiteral("CONSUME"), QStringLiteral("ROOM_ID = ?"), {newRoom}), open ? 1 : 0);
        if (open) {
            QCOMPARE(fx.count(QStringLiteral("BILL"), QStringLiteral("BILL_ID = ?"), {bill}), 1);
            // The bill keeps account 1 after the move.
            QCOMPARE(TBillInfoObj().GetBillAccount(bill).value(), 1);
        }
        TPublic().ExecSql(QStringLiteral("UPDATE DESTINE SET PAY_STATE = 'JF4' WHERE DESTINE_ID = ?"), {d});
        QCOMPARE(TransferBill(d, oldRoom, QStringLiteral("一号"), 1).text, QStringLiteral("已经结过账！"));
    }

    // Workstations opening bills at the same moment never share an account number.
    void concurrentOpeningsGetDistinctAccounts_data() { test::addBackendColumn(); }
    void concurrentOpeningsGetDistinctAccounts()
    {
        QAVO_OPEN_FRESH_DB();
        test::BillFixture fx;
        // 30 reservations, each on its own room, alternated between the two threads' lists.
        constexpr int perThread = 15;
        QList<qint64> reservations[2];
        for (int i = 0; i < 2 * perThread; ++i)
            reservations[i % 2] << fx.destine(fx.room(QStringLiteral("房%1").arg(i)), today(12));
        // The same database location gives each thread its own connection.
        const DbLocation location = TDataConnPool::instance().main()->location();

        QMutex openLock; // Qt SQL connections are opened one at a time
        // Both threads wait here until both have tried to connect, so their openings start
        // together.
        std::latch start(2);
        QList<qint64> accounts[2];
        int failures[2] = {0, 0};
        QList<QThread*> threads;
        for (int t = 0; t < 2; ++t) {
            // t is captured by value and the rest by reference; each thread writes only its own
            // slots of accounts and failures.
            threads << QThread::create([&, t] {
                std::unique_ptr<DbConnection> c;
                {
                    QMutexLocker locker(&openLock);
                    QString error;
                    c = DbConnection::open(location, QStringLiteral("race%1").arg(t), &error);
                }
                start.arrive_and_wait();
                // A thread without a connection returns only after arriving at the latch, so the
                // other thread is not left waiting; all of its openings count as failed.
                if (!c) {
                    failures[t] = perThread;
                    return;
                }
                ScopedConnection scoped(c.get());
                for (qint64 d : reservations[t]) {
                    const BillActionResult r = OpenBillForOrdering(d, 7);
                    // An opening that changed nothing counts as a failure, so any lost race makes
                    // the test fail.
                    if (r.changed)
                        accounts[t] << r.account;
                    else
                        ++failures[t];
                }
            });
        }
        for (QThread* th : threads)
            th->start();
        for (QThread* th : threads) {
            // Each thread gets up to 120 seconds before the test fails.
            QVERIFY(th->wait(120000));
            delete th;
        }
        QCOMPARE(failures[0] + failures[1], 0);
        QSet<qint64> distinct;
        for (const auto& list : accounts)
            for (qint64 a : list)
                distinct.insert(a);
        // 30 distinct accounts, 30 rows and a largest number of 30 mean the accounts are 1 to 30
        // with none shared or skipped.
        QCOMPARE(distinct.size(), 2 * perThread);
        QCOMPARE(fx.count(QStringLiteral("BILL_ACCOUNT")), 2 * perThread);
        QCOMPARE(scalar(QStringLiteral("SELECT MAX(BILL_ACCOUNT) FROM BILL_ACCOUNT")).toLongLong(), 2 * perThread);
    }
};

QTEST_GUILESS_MAIN(TestBillActions)
#include "test_billactions.moc"
