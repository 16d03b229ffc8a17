/*
 * Tests the billing queries: line totals, per-reservation line listings, listings and sums over a
 * period, payment sums, and the month list on an empty database. Each test opens a fresh database
 * and builds rows through test::BillFixture plus a few direct SQL statements. It then opens bills
 * with openBill, and settles them where needed, before checking the results. The data rows come
 * from test::backends(), so each case runs once for every database dialect. SettledDays builds the
 * shared data for the period tests, and build() must succeed before any of them is checked.
 */
#include "billfixture.h"

#include "billing/billaccountinfo.h"
#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/consumeinfo.h"
#include "billing/paybillinfo.h"
#include "core/gridtable.h"
#include "support/testdb.h"

#include <QTest>

using namespace qavo;
using qavo::test::scalar;

namespace {

// The visible columns that ListLinesByDate is expected to return, in order; periodListings
// compares against this list.
const QStringList lineGridColumns = {"编号", "消费项目", "单价", "数量", "类别", "折扣费", "手写金额"};

// Returns only the new bill's id and drops the rest of the result, so a failed open shows up as a
// zero id in the callers.
qint64 openBill(qint64 destineId)
{
    return OpenBillForOrdering(destineId, 7).billId;
}

// Settled bills around one day: inside (the day's last hour), just after it, and one left open.
struct SettledDays {
    test::BillFixture fx;
    QDate day{2026, 3, 10};
    // Ids filled in by build(); a zero left here means that step did not create its row.
    qint64 fish = 0, wine = 0, roomIn = 0, destIn = 0, destNext = 0, destOpen = 0;

    // Returns false as soon as a settlement does not report SettleDone, so the test stops before
    // it checks listings over incomplete data.
    bool build()
    {
        TPublic().ExecSql(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES('热菜', ?, 'G0A')"),
                          {QDateTime::currentDateTime()});
        // The sub-group is attached to group 1, the group inserted just above; ListCostByDate
        // later shows that group's name as the category.
        TPublic().ExecSql(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID, GROUP_NEXT_NAME, CREATE_DATE, STATE) "
                                         "VALUES(1, '河鲜', ?, 'G0A')"),
                          {QDateTime::currentDateTime()});
        const int charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        wine = fx.item(QStringLiteral("黄酒"), 30, false);
        roomIn = fx.room(QStringLiteral("牡丹厅"));
        // 23:30 falls in the day's last hour, so the day-only filter must include this reservation
        // but not destNext at the next midnight.
        destIn = fx.destine(roomIn, QDateTime(day, QTime(23, 30)), 101);
        destNext = fx.destine(fx.room(QStringLiteral("芙蓉厅")), QDateTime(day.addDays(1), QTime(0, 0)), 102);
        // Gets lines like the others but is never settled, so no period listing or sum may count
        // it.
        destOpen = fx.destine(fx.room(QStringLiteral("海棠厅")), QDateTime(day, QTime(12, 0)), 101);
        for (qint64 d : {destIn, destNext, destOpen}) {
            const qint64 bill = openBill(d);
            fx.line(bill, fish, 2, charged);
            // Each bill gets 2 x 40 + 1 x 30 = 110 charged, and the wine line also carries 5 as
            // its hand-written amount.
            fx.line(bill, wine, 1, charged, 5);
        }
        SettleRequest req;
        req.payMethod = 1;
        req.cashier = 3;
        req.fields.rate = 0.5;
        // Only destIn and destNext are settled: the first with cashier 3 and, after the change at
        // the end of the loop, the second with cashier 4.
        for (qint64 d : {destIn, destNext}) {
            req.destineId = d;
            if (SettleAccount(req).message != BillMessage::SettleDone)
                return false;
            req.cashier = 4;
        }
        return true;
    }
};

} // namespace

class TestBillData : public QObject {
    Q_OBJECT
private slots:
    void lineTotals_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("secondPayType");
        QTest::addColumn<bool>("deleteMethod");
        QTest::addColumn<double>("charged");
        QTest::addColumn<double>("refund");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s refund", name.constData()) << int(dialect) << QStringLiteral("2") << false << 60.0 << 20.0;
            QTest::addRow("%s free", name.constData()) << int(dialect) << QStringLiteral("1") << false << 60.0 << 0.0;
            QTest::addRow("%s method deleted", name.constData()) << int(dialect) << QStringLiteral("2") << true << 60.0 << 0.0;
        }
    }
    // Item at 20: three units under the pay type "0" method give 60 charged. The single unit under
    // the second method is a refund of 20 only when its pay type is "2" and the method row still
    // exists. Pay type "1", or a deleted method, leaves the refund at 0.
    void lineTotals()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, secondPayType);
        QFETCH(bool, deleteMethod);
        QFETCH(double, charged);
        QFETCH(double, refund);
        test::BillFixture fx;
        const qint64 item = fx.item(QStringLiteral("凉菜"), 20, false);
        const qint64 d = fx.destine(fx.room(QStringLiteral("一号")), QDateTime::currentDateTime());
        const qint64 bill = openBill(d);
        const int second = fx.method(QStringLiteral("第二"), secondPayType);
        fx.line(bill, item, 3, fx.method(QStringLiteral("点菜"), QStringLiteral("0")));
        fx.line(bill, item, 1, second);
        if (deleteMethod)
            TPublic().ExecSql(QStringLiteral("DELETE FROM DO_METHOD WHERE DO_METHOD = ?"), {second});
        TBillAccountInfoObj accounts;
        // The per-bill sum and the sum over the bill's account must agree, because this account
        // holds only this one bill.
        const LineTotals byBill = accounts.SumBill(bill).value();
        QCOMPARE(byBill.charged, charged);
        QCOMPARE(byBill.refund, refund);
        const LineTotals byAccount = accounts.SumAccount(TBillInfoObj().GetBillAccount(bill).value()).value();
        QCOMPARE(byAccount.charged, charged);
        QCOMPARE(byAccount.refund, refund);
    }

    // Lines carry no price: the listings show the item's present one, and the discount column
    // follows the rate written to discountable lines only.
    void destineLines_data() { test::addBackendColumn(); }
    void destineLines()
    {
        QAVO_OPEN_FRESH_DB();
        test::BillFixture fx;
        const int charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        const qint64 fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        const qint64 wine = fx.item(QStringLiteral("黄酒"), 30, false);
        const qint64 d = fx.destine(fx.room(QStringLiteral("一号")), QDateTime::currentDateTime());
        TBillInfoObj bills;
        // Before any bill is opened, both lookups from reservation to bill return 0, and the line
        // listing succeeds with no rows.
        QCOMPARE(bills.GetBillOfDestine(d).value(), 0);
        QCOMPARE(TConsumeInfoObj().GetDestineBill(d).value(), 0);
        const GridListing none = bills.ListDestineLines(d);
        QVERIFY(none.ok);
        QCOMPARE(none.data.RecordCount(), 0);

        const qint64 bill = openBill(d);
        QCOMPARE(TConsumeInfoObj().GetBillDestine(bill).value(), d);
        fx.line(bill, fish, 2, charged);
        fx.line(bill, wine, 1, charged, 8);
        // A rate typed on a non-discountable line stays through a reset.
        TPublic().ExecSql(QStringLiteral("UPDATE BILL SET FEE_CHARGE = 0.9 WHERE RESOURCE_ID = ?"), {wine});
        QVERIFY(bills.IsDiscountable(fish));
        QVERIFY(!bills.IsDiscountable(wine));
        QVERIFY(!bills.IsDiscountable(999));
        // Text that is not a number is refused; "0.8" is accepted and written only to discountable
        // lines.
        QVERIFY(!bills.ApplyDiscountRate(bill, QStringLiteral("八折")));
        QVERIFY(bills.ApplyDiscountRate(bill, QStringLiteral("0.8")));

        GridListing g = bills.ListDestineLines(d);
        QCOMPARE(g.visibleColumns(), QStringList({"编号", "消费项目", "单价", "数量", "类别", "服务员", "手写名称", "折扣费", "手写金额"}));
        QCOMPARE(g.keyFields(), QSet<int>({1, 2}));
        QCOMPARE(g.data.RecordCount(), 2);
        QCOMPARE(g.data.number(0, QStringLiteral("单价")), 40.0);
        // Fish: 40 x 2 x (1 - 0.8) = 16. Wine keeps the 0.9 typed directly, so 30 x 1 x (1 - 0.9)
        // = 3.
        QCOMPARE(g.data.number(0, QStringLiteral("折扣费")), 40 * 2 * (1 - 0.8));
        QCOMPARE(g.data.number(1, QStringLiteral("折扣费")), 30 * 1 * (1 - 0.9));
        QCOMPARE(g.data.number(1, QStringLiteral("手写金额")), 8.0);

        TPublic().ExecSql(QStringLiteral("UPDATE RESOURCE SET UNIT_CHARGE = 50 WHERE RESOURCE_ID = ?"), {fish});
        // A rate of 0 brings the discountable line's discount fee to 0, not to the full price. The
        // unit price shown follows the item's new 50, because lines store no price of their own.
        QVERIFY(bills.ApplyDiscountRate(bill, 0.0));
        g = bills.ListDestineLines(d);
        QCOMPARE(g.data.number(0, QStringLiteral("单价")), 50.0);
        QCOMPARE(g.data.number(0, QStringLiteral("折扣费")), 0.0);
        QCOMPARE(g.data.number(1, QStringLiteral("折扣费")), 30 * 1 * (1 - 0.9));

        // An item gone from the menu: no price, no amount.
        TPublic().ExecSql(QStringLiteral("DELETE FROM RESOURCE WHERE RESOURCE_ID = ?"), {fish});
        g = bills.ListDestineLines(d);
        QVERIFY(g.data.value(0, QStringLiteral("单价")).isNull());
        // With the fish row gone from the menu, only the wine's 30 is still counted as charged.
        QCOMPARE(TBillAccountInfoObj().SumBill(bill)->charged, 30.0);

        // Rows are deleted by the listing's 记录号 field, so the row's own key is read from the grid
        // and not guessed.
        QVERIFY(bills.DeleteBillLine(g.data.integer(0, QStringLiteral("记录号"))));
        QCOMPARE(bills.ListDestineLines(d).data.RecordCount(), 1);
        // The fixture's room reports a capacity of 8, and a reservation id that was never created
        // gives 0.
        QCOMPARE(TBillAccountInfoObj().GetRoomCapacity(d), 8);
        QCOMPARE(TBillAccountInfoObj().GetRoomCapacity(12345), 0);
    }

    void periodListings_data() { test::addBackendColumn(); }
    void periodListings()
    {
        QAVO_OPEN_FRESH_DB();
        SettledDays s;
        QVERIFY(s.build());
        TBillInfoObj bills;
        // f covers s.day alone; the last three fields are empty, so they do not filter.
        BillFilter f{s.day, s.day, {}, {}, {}};

        GridListing g = bills.ListLinesByDate(f);
        QVERIFY(g.ok);
        QCOMPARE(g.visibleColumns(), lineGridColumns);
        // Only destIn's two lines: destNext falls on the next day and destOpen is not settled.
        QCOMPARE(g.rowCount(), 2);
        QVERIFY(g.table);
        const int item = g.table->fieldIndex(QStringLiteral("消费项目"));
        QCOMPARE(g.table->text(0, g.table->fieldIndex(QStringLiteral("预定编号"))).toLongLong(), s.destIn);
        // Ordered by item name.
        QVERIFY(g.table->text(0, item) <= g.table->text(1, item));

        BillFilter two{s.day, s.day.addDays(1), {}, {}, {}};
        // Two days cover both settled bills, giving 4 lines. A range whose start is after its end
        // gives no rows, not an error.
        QCOMPARE(bills.ListLinesByDate(two).rowCount(), 4);
        QCOMPARE(bills.ListLinesByDate({s.day.addDays(1), s.day, {}, {}, {}}).rowCount(), 0);
        // The fifth field matches destNext's third fixture value, 102, and the fourth matches
        // destIn's room. Each keeps one bill's two lines, and a "2" in the third field matches
        // nothing.
        QCOMPARE(bills.ListLinesByDate({s.day, s.day.addDays(1), {}, {}, QStringLiteral("102")}).rowCount(), 2);
        QCOMPARE(bills.ListLinesByDate({s.day, s.day.addDays(1), {}, QString::number(s.roomIn), {}}).rowCount(), 2);
        QCOMPARE(bills.ListLinesByDate({s.day, s.day.addDays(1), QStringLiteral("2"), {}, {}}).rowCount(), 0);
        QCOMPARE(bills.ListLinesByMonth(QStringLiteral("2026-03")).rowCount(), 4);
        QCOMPARE(bills.ListLinesByMonth(QStringLiteral("2026-04")).rowCount(), 0);
        QCOMPARE(bills.ListLinesByItem(QString::number(s.fish), two).rowCount(), 2);
        // Cashier 4 settled only destNext, so its two lines come back.
        QCOMPARE(bills.ListLinesByCashier(two, QStringLiteral("4")).rowCount(), 2);
        QCOMPARE(bills.ListLinesByPayMethod(two, QStringLiteral("1")).rowCount(), 4);
        QCOMPARE(bills.ListLinesByEarnManager(two, QStringLiteral("0")).rowCount(), 4);
        // An empty key still counts as a successful listing, but it yields no rows.
        const GridListing noKey = bills.ListLinesByEarnManager(two, QString());
        QVERIFY(noKey.ok);
        QCOMPARE(noKey.rowCount(), 0);

        const GridListing cost = bills.ListCostByDate(f);
        QCOMPARE(cost.visibleColumns(),
                 QStringList({"消费类别", "消费项目", "单位", "成本单价", "销售单价", "数量", "成本金额", "销售金额", "折扣费", "手写金额"}));
        QVERIFY(cost.table);
        QCOMPARE(cost.table->text(0, cost.table->fieldIndex(QStringLiteral("消费类别"))), QStringLiteral("热菜"));
        // Grouped by category over two days with group "1", this still returns 4 rows.
        const GridListing byGroup = bills.ListCostByGroup(two, QStringLiteral("1"));
        QCOMPARE(byGroup.visibleColumns(), QStringList({"消费类别", "数量", "成本金额", "销售金额", "折扣费", "手写金额"}));
        QCOMPARE(byGroup.rowCount(), 4);

        const QDate today = QDate::currentDate();
        // Uses the real current date, not s.day, and one record comes back for each settled room.
        const GridListing methods = bills.ListPayMethodSummary(today, today);
        QCOMPARE(methods.visibleColumns(), QStringList({"名称", "使用单位", "金额", "数量"}));
        QCOMPARE(methods.data.RecordCount(), 2); // one per room
        // The one month listed is the current month, even though the reservations are in March
        // 2026.
        QCOMPARE(bills.ListMonths().value(), QStringList({today.toString(QStringLiteral("yyyy-MM"))}));

        TBillAccountInfoObj accounts;
        // One settled bill gives 110 and two give 220. Cashier 3 gets only destIn's 110, and with
        // no cashier given, all 220 are summed.
        QCOMPARE(accounts.SumByDate(f)->charged, 110.0);
        QCOMPARE(accounts.SumByDate(two)->charged, 220.0);
        QCOMPARE(accounts.SumByMonth(QStringLiteral("2026-03"))->charged, 220.0);
        QCOMPARE(accounts.SumByItem(QString::number(s.wine), two)->charged, 60.0);
        QCOMPARE(accounts.SumByCashier(two, QStringLiteral("3"))->charged, 110.0);
        QCOMPARE(accounts.SumByCashier(two)->charged, 220.0);
        QCOMPARE(accounts.SumByPayMethod(two, QStringLiteral("2"))->charged, 0.0);

        TPayBillInfoObj pays;
        const PaymentSums day = pays.SumPayments(QStringLiteral("D"), s.day, s.day, {}).value();
        // 110 + 5 hand-written - 40 for the rate on the discountable 2 x 40
        QCOMPARE(day.due, 75.0);
        // For the month, the two settled bills give 2 x 75 = 150. Filtered to cashier 4, only
        // destNext's 75 remains.
        QCOMPARE(pays.SumPayments(QStringLiteral("M"), {}, {}, QStringLiteral("2026-03"))->due, 150.0);
        QCOMPARE(pays.SumPayments({}, s.day, s.day.addDays(1), {}, {}, QStringLiteral("4"))->due, 75.0);
    }

    void listMonthsEmpty_data() { test::addBackendColumn(); }
    void listMonthsEmpty()
    {
        QAVO_OPEN_FRESH_DB();
        // An empty database lists no months, and account numbering starts at 1.
        QVERIFY(TBillInfoObj().ListMonths().value().isEmpty());
        QCOMPARE(TBillAccountInfoObj().NextAccountNumber().value(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBillData)
#include "test_billdata.moc"
