// The checkout window and the bill viewer, driven as the cashier uses them.
#include "billfixture.h"

#include "billing/billactions.h"
#include "billing/printlayout.h"
#include "billing/ui/billingwindows.h"
#include "billing/ui/payform.h"
#include "billing/ui/showbillform.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "support/faultsweep.h"
#include "support/testdb.h"
#include "support/translators.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>

using namespace qavo;
using qavo::test::MarkingTranslator;
using qavo::test::scalar;

namespace {

// Builds today's date at a whole hour. The bookings and the entry's start time both use today(11),
// so every window sees a booking that began at 11:00 on the day the test runs.
QDateTime today(int hour)
{
    return QDateTime(QDate::currentDate(), QTime(hour, 0));
}

// Finds a child widget by object name and casts it to T, which is QLineEdit unless given. A
// missing name stops the whole run through qFatal, so a renamed widget fails with its name instead
// of as a null dereference deeper in a test.
template <typename T = QLineEdit>
T* field(QWidget* w, const char* name)
{
    auto* f = w->findChild<T*>(QString::fromLatin1(name));
    if (!f)
        qFatal("no field %s", name);
    return f;
}

// Clicks with the mouse instead of calling click(), so a disabled button gets no click, as a
// cashier's mouse would not.
void press(QWidget* w, const char* name)
{
    QTest::mouseClick(field<QPushButton>(w, name), Qt::LeftButton);
}

// Clears the recorded messages first, so lastText reports only what this press showed. The tests
// compare against an empty text where a press should show nothing, as for a compute that succeeds.
QString pressAndTell(QWidget* w, const char* name)
{
    MessageBox::shown().clear();
    press(w, name);
    return MessageBox::lastText();
}

// The text colour the grid draws a cell in.
QColor textColour(TSumGrid* g, int row, int col)
{
    // The grid's own calls count data rows from 1 (gridColumn loops 1..DataRowCount), while the
    // model counts from 0, hence row - 1. So textColour(g, 4, 2) reads model row 3, the fourth
    // line, which in the merged account is table B's wine.
    return g->model()->data(g->model()->index(row - 1, col), Qt::ForegroundRole).value<QColor>();
}

// Reads one column of every data row by caption, top to bottom, stopping before the totals row
// that follows them.
QStringList gridColumn(TSumGrid* g, const QString& caption)
{
    QStringList out;
    for (int r = 1; r <= g->DataRowCount(); ++r)
        out << g->GetCellText(r, caption);
    return out;
}

// The totals row is the grid's last row, RowCount() - 1, as workedExample confirms by finding 合计
// under 编号 there. Cells takes the column first, then the row.
QString totalsCell(TSumGrid* g, const QString& caption)
{
    return g->Cells(g->ColumnOf(caption), g->RowCount() - 1);
}

// The bills of the worked example: table A (牡丹厅) with 2 x 40 of a discountable dish charged,
// 1 x 30 wine charged and 1 x 30 wine refunded, 10 written by hand on one line; table B
// (芙蓉厅) with 1 x 30 wine, to be merged into A's account when a test wants two bills.
struct Tables {
    // Fixture that inserts items, rooms, bookings and lines. The fields below keep the ids that
    // the tests need after build().
    test::BillFixture fx;
    // Ids of the two rooms, their bookings and the bills opened on them; all zero until build()
    // has run.
    qint64 roomA = 0, roomB = 0, destA = 0, destB = 0, billA = 0, billB = 0;
    // PAY_METHOD ids. Cash is inserted before card, and a freshly entered window shows only cash
    // checked.
    int cash = 0, card = 0;
    // VIP_MANAGER_ID of the cashier 收银甲, whom fillExample selects and whose name the settlement
    // stores as SY_MAN_NAME.
    qint64 cashier = 0;

    // Inserts everything in a fixed order: room type, the charge and refund methods, the two
    // dishes, the pay methods, the cashier, the rooms, the bookings, then the bills. Passing
    // withLines false leaves both bills empty for noConsumption. Returns false if either bill id
    // or the cashier id came back zero.
    bool build(bool withLines = true)
    {
        // The rooms' type (ROOM_TYPE_ID 1), as the receipt reads it.
        TPublic().ExecSql(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                          {QStringLiteral("包厢"), QDateTime::currentDateTime()});
        // The charging and refund methods that each consumption line is booked under; the codes
        // are passed as the fixture takes them.
        const int charged = fx.method(QStringLiteral("收费"), QStringLiteral("0"));
        const int refund = fx.method(QStringLiteral("退费"), QStringLiteral("2"));
        // The true flag marks the fish as the discountable dish, so the rate 0.5 reduces only its
        // 2 × 40 = 80, giving the rateReduction of 40 that the receipt checks.
        const qint64 fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        const qint64 wine = fx.item(QStringLiteral("黄酒"), 30, false);
        cash = payMethod(QStringLiteral("现金"));
        card = payMethod(QStringLiteral("信用卡"));
        cashier = TPublic().InsertReturning(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID, VIP_MANAGER_NAME) VALUES(?, ?)"),
                                            {QStringLiteral("sy1"), QStringLiteral("收银甲")}, QStringLiteral("VIP_MANAGER_ID"));
        // Room A is created with 12 as its last argument, which reappears as the receipt's guests
        // "12".
        roomA = fx.room(QStringLiteral("牡丹厅"), QStringLiteral("0"), 12);
        roomB = fx.room(QStringLiteral("芙蓉厅"));
        destA = fx.destine(roomA, today(11), 101);
        destB = fx.destine(roomB, today(11), 102);
        // Each booking gets its own bill. billA is the master of the account once merge() has run.
        billA = OpenBillForOrdering(destA, 1).billId;
        billB = OpenBillForOrdering(destB, 1).billId;
        if (withLines) {
            // Table A: 2 × 40 fish charged, 1 × 30 wine charged with 10 written by hand, 1 × 30
            // wine refunded. The price total is 80 + 30 - 30 = 80 and the hand-written total is
            // 10. Table B: one 30 wine.
            fx.line(billA, fish, 2, charged);
            fx.line(billA, wine, 1, charged, 10);
            fx.line(billA, wine, 1, refund);
            fx.line(billB, wine, 1, charged);
        }
        return billA && billB && cashier;
    }
    // Merges booking B into bill A's account and reports true only on MergeDone. After that, A's
    // window shows four lines totalling 110, and settling writes one PAY_BILL row per bill.
    bool merge() { return MergeBill(destB, billA).message == BillMessage::MergeDone; }

    // Inserts a pay method with state G0A and returns its generated PAY_METHOD id, narrowed to int
    // for the key boxes.
    static int payMethod(const QString& name)
    {
        return int(TPublic().InsertReturning(QStringLiteral("INSERT INTO PAY_METHOD(PAY_METHOD_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                                             {name, QDateTime::currentDateTime()}, QStringLiteral("PAY_METHOD")));
    }
    // Builds the entry that the windows receive, as a caller would hand it over. merged true opens
    // a bill as the one merged into another account, as viewer() does for B.
    static BillWindowEntry entry(qint64 destine, bool merged = false)
    {
        BillWindowEntry e;
        e.destineId = destine;
        e.servName = QStringLiteral("王先生");
        e.merged = merged;
        e.cardName = QStringLiteral("金卡");
        // The start time is today at 11:00 in text form, matching the bookings that build()
        // created.
        e.startTime = today(11).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        e.roomName = QStringLiteral("牡丹厅");
        e.roomTypeName = QStringLiteral("包厢");
        return e;
    }
};

// The worked example's settlement fields: card 5, room 98, rate 0.5, service 50 %, paid 300.
void fillExample(TfrmPayBill& w, qint64 cashier)
{
    // Every field is set with setText, not keystrokes, so the fields' input filters are bypassed.
    // moneyInCents relies on this to place values that no typing could.
    field(&w, "edtCustomer")->setText(QStringLiteral("王先生"));
    field(&w, "edtCardFee")->setText(QStringLiteral("5"));
    field(&w, "edtRoomFee")->setText(QStringLiteral("98"));
    field(&w, "edtWholeDiscount")->setText(QStringLiteral("0"));
    field(&w, "edtRate")->setText(QStringLiteral("0.5"));
    auto* service = field<TComboKeyBox>(&w, "cbService");
    // Service is chosen by the key "50", which the due reads as +50 %: 143 × 1.5 = 214.5.
    service->setItemIndex(service->IndexOfKey(QStringLiteral("50")));
    // The cashier is chosen by id. The settlement then stores both SY_MAN and the name 收银甲.
    field<TComboKeyBox>(&w, "cbCashier")->SelectKey(QString::number(cashier));
    field(&w, "edtRemark")->setText(QStringLiteral("生日宴"));
    field(&w, "edtPaid")->setText(QStringLiteral("300"));
}

// Replaces a field's text by typing, as the cashier does; the field's own checks apply.
void type(QWidget* w, const char* name, const QString& text)
{
    // selectAll before keyClicks makes the typed text replace the old one, and every key passes
    // the field's validator. In moneyInCents, typing "1.4999999" into the room fee ends as "1.49".
    // Typing into a disabled field changes nothing, as settledReadOnly shows.
    QLineEdit* e = field(w, name);
    e->selectAll();
    QTest::keyClicks(e, text);
}

// A text the printout places, compared without the leading blanks of the total lines.
bool printed(const PrintLayout& l, const QString& text)
{
    // Searches every placed text on every page. Trimming lets "合计:50(元)" match a total line that
    // the layout pads with leading blanks.
    for (const QVector<PlacedText>& page : l.pages)
        for (const PlacedText& t : page)
            if (t.text.trimmed() == text)
                return true;
    return false;
}

// The tables that a settle or undo writes. A refused action must leave snapshotTables of them
// equal before and after, and the fault sweep gets the same list.
const QStringList billTables = {QStringLiteral("DESTINE"), QStringLiteral("CONSUME"), QStringLiteral("BILL"),
                                QStringLiteral("BILL_ACCOUNT"), QStringLiteral("PAY_BILL"), QStringLiteral("ROOM")};

} // namespace

// Each test opens a fresh database through QAVO_OPEN_FRESH_DB and builds its own bills. Most tests
// run once per backend through the backend column.
class TestPayForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // In test mode, message boxes are recorded for shown() and lastText() instead of blocking,
        // and a question takes the answer preset with setNextAnswer.
        MessageBox::setTestMode(true);
        // Registers the billing dialogs, so viewer() can reach the bill viewer through
        // dialogs::billViewer().
        registerBillingWindows();
    }
    // Receipt sinks capture each test's local list by reference. Clearing the sink after every
    // test keeps a later print from writing into a list that no longer exists.
    void cleanup() { TfrmPayBill::setReceiptSink({}); }

    void workedExample_data() { test::addBackendColumn(); }
    void workedExample()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        // A second window on the same booking is filled with room fee 50 and left unsettled. Later
        // it shows that a window opened before the settlement cannot settle again, and that it
        // then reloads the stored 98.
        TfrmPayBill stale;
        stale.Enter(Tables::entry(t.destA));
        fillExample(stale, t.cashier);
        field(&stale, "edtRoomFee")->setText(QStringLiteral("50"));
        TSumGrid* g = w.Grid();
        // Three data rows: the fish, the charged wine and the refunded wine. The totals row comes
        // after them.
        QCOMPARE(g->DataRowCount(), 3);
        QCOMPARE(g->GetCellText(g->RowCount() - 1, QStringLiteral("编号")), QStringLiteral("合计"));
        QCOMPARE(totalsCell(g, QStringLiteral("单价")), QStringLiteral("80")); // 80 + 30 - 30
        QCOMPARE(totalsCell(g, QStringLiteral("手写金额")), QStringLiteral("10"));
        QCOMPARE(field(&w, "edtBillId")->text(), QString::number(t.billA));
        QCOMPARE(field(&w, "edtCard")->text(), QStringLiteral("金卡"));
        // On entry only cash is checked, before anything is typed.
        QCOMPARE(field<TCheckListKeyBox>(&w, "clbPayMethod")->CheckedKeys(), QStringList{QString::number(t.cash)});

        fillExample(w, t.cashier);
        QCOMPARE(pressAndTell(&w, "btnCompute"), QString());
        QCOMPARE(field(&w, "edtDue")->text(), QStringLiteral("214")); // 214.5 to the even neighbour
        QCOMPARE(field(&w, "edtChange")->text(), QStringLiteral("86"));

        // Enter in the payment computes again with what was typed.
        field(&w, "edtPaid")->setText(QStringLiteral("200"));
        // Return in the paid field recomputes: 200 - 214 = -14. The negative change is shown, not
        // refused.
        QTest::keyClick(field(&w, "edtPaid"), Qt::Key_Return);
        QCOMPARE(field(&w, "edtChange")->text(), QStringLiteral("-14"));
        field(&w, "edtPaid")->setText(QStringLiteral("300"));

        // Checking the card payment leaves it the only one checked.
        auto* methods = field<TCheckListKeyBox>(&w, "clbPayMethod");
        // Checking card unchecks cash, so one payment method at most is stored in PAY_METHOD.
        methods->setChecked(methods->IndexOfKey(QString::number(t.card)), true);
        QCOMPARE(methods->CheckedKeys(), QStringList{QString::number(t.card)});

        QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
        // After settling, the booking's pay state moves from JF1, the state seen in refusals, to
        // JF4, and room A's use state becomes 0.
        QCOMPARE(t.fx.payState(t.destA), QStringLiteral("JF4"));
        QCOMPARE(t.fx.roomUse(t.roomA), QStringLiteral("0"));
        QCOMPARE(scalar(QStringLiteral("SELECT DUE_CHARGE FROM PAY_BILL WHERE BILL_ID = ?"), {t.billA}).toDouble(), 214.0);
        // PEC_CHARGE stores the service part of the due, 214 / 1.5 × 0.5 ≈ 71.33: the share that
        // the 50 % added on top of 142.67.
        QCOMPARE(scalar(QStringLiteral("SELECT PEC_CHARGE FROM PAY_BILL WHERE BILL_ID = ?"), {t.billA}).toDouble(), 214 / 1.5 * 0.5);
        QCOMPARE(scalar(QStringLiteral("SELECT PAY_METHOD FROM PAY_BILL WHERE BILL_ID = ?"), {t.billA}).toInt(), t.card);
        QCOMPARE(scalar(QStringLiteral("SELECT SY_MAN_NAME FROM PAY_BILL WHERE BILL_ID = ?"), {t.billA}).toString(), QStringLiteral("收银甲"));

        // Settled, the window only prints, undoes or closes.
        QVERIFY(w.ShowsSettled());
        // A settled window leaves only print, undo and exit, as settledReadOnly lists in full.
        QVERIFY(!field<QPushButton>(&w, "btnSettle")->isEnabled());
        QVERIFY(!field<QPushButton>(&w, "btnCompute")->isEnabled());
        // A window opened before the settlement: the settled lines carry the rate now, yet the
        // amounts shown stay those paid, and settling again is refused.
        QCOMPARE(pressAndTell(&stale, "btnSettle"), QStringLiteral("已经结过账！"));
        QCOMPARE(field(&stale, "edtDue")->text(), QStringLiteral("214"));
        QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL")), 1);
        QVERIFY(stale.ShowsSettled());
        QCOMPARE(field(&stale, "edtRoomFee")->text(), QStringLiteral("98"));
        QVERIFY(!field<QPushButton>(&stale, "btnCompute")->isEnabled());

        // What the printer gets.
        QList<ReceiptInput> printed;
        // Every print in the rest of this test appends to the local list instead of reaching a
        // printer.
        TfrmPayBill::setReceiptSink([&](const ReceiptInput& r) { printed << r; });
        press(&w, "btnPrint");
        QCOMPARE(printed.size(), 1);
        const ReceiptInput& r = printed.first();
        QCOMPARE(r.customer, QStringLiteral("王先生"));
        QCOMPARE(r.roomType, QStringLiteral("包厢"));
        QCOMPARE(r.roomName, QStringLiteral("牡丹厅"));
        QCOMPARE(r.billNumber, QString::number(t.billA));
        QCOMPARE(r.cashierName, QStringLiteral("收银甲"));
        QCOMPARE(r.guests, QStringLiteral("12"));
        // The receipt carries only four columns of the grid: number, item, price and quantity.
        QCOMPARE(r.titles, (QStringList{QStringLiteral("编号"), QStringLiteral("消费项目"), QStringLiteral("单价"), QStringLiteral("数量")}));
        QCOMPARE(r.rows.size(), 3);
        // cells.mid(1, 3) skips the number column and compares item, price and quantity of the
        // first line.
        QCOMPARE(r.rows[0].cells.mid(1, 3), (QStringList{QStringLiteral("清蒸鱼"), QStringLiteral("40"), QStringLiteral("2")}));
        QCOMPARE(r.rateText, QStringLiteral("0.5"));
        QCOMPARE(r.rateReduction, 40.0);
        QCOMPARE(r.cardFeeText, QStringLiteral("5"));
        QCOMPARE(r.roomFeeText, QStringLiteral("98"));
        QCOMPARE(r.wholeDiscountText, QStringLiteral("0"));
        QVERIFY(r.settled);
        // value_or(-1) turns a missing service fee into a value that can never equal the stored
        // part.
        QCOMPARE(r.serviceFee.value_or(-1), 214 / 1.5 * 0.5); // the stored service part
        QCOMPARE(r.due, 214.0);
        QCOMPARE(r.handWrittenTotal, QStringLiteral("10"));
    }

    // Reopened after settling, the window shows what was paid, not blank fields, and a reprint
    // prints the same amounts.
    void reopenedSettledBill_data() { test::addBackendColumn(); }
    // The first window settles and is destroyed inside the block. The second window must rebuild
    // every field from the stored settlement alone.
    void reopenedSettledBill()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build());
        {
            TfrmPayBill w;
            w.Enter(Tables::entry(t.destA));
            fillExample(w, t.cashier);
            QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
        }
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        QCOMPARE(field(&w, "edtCardFee")->text(), QStringLiteral("5"));
        QCOMPARE(field(&w, "edtRoomFee")->text(), QStringLiteral("98"));
        QCOMPARE(field(&w, "edtWholeDiscount")->text(), QStringLiteral("0"));
        QCOMPARE(field(&w, "edtRate")->text(), QStringLiteral("0.5"));
        QCOMPARE(field<TComboKeyBox>(&w, "cbService")->currentText(), QStringLiteral("50"));
        QCOMPARE(field<TComboKeyBox>(&w, "cbCashier")->CurrentKey(), QString::number(t.cashier));
        // No earning staff was chosen in fillExample, so the reloaded key stays empty.
        QCOMPARE(field<TComboKeyBox>(&w, "cbEarnManager")->CurrentKey(), QString());
        // fillExample never touches the pay methods, so the stored method is cash and cash is what
        // reloads checked.
        QCOMPARE(field<TCheckListKeyBox>(&w, "clbPayMethod")->CheckedKeys(), QStringList{QString::number(t.cash)});
        QCOMPARE(field(&w, "edtRemark")->text(), QStringLiteral("生日宴"));
        QCOMPARE(field(&w, "edtDue")->text(), QStringLiteral("214"));

        QList<ReceiptInput> printed;
        TfrmPayBill::setReceiptSink([&](const ReceiptInput& r) { printed << r; });
        press(&w, "btnPrint");
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed.first().due, 214.0);
        QCOMPARE(printed.first().rateReduction, 40.0);
        // The service part as stored, whatever the list shows.
        QVERIFY(printed.first().serviceFee);
        // Printed from the stored 71.33, whatever the service list happens to show.
        QCOMPARE(*printed.first().serviceFee, 214 / 1.5 * 0.5);
    }

    // Amounts that cannot be right are refused before anything is computed or settled.
    void refusals_data()
    {
        // Every row runs on SQLite only. Each row puts one bad value into one field over the
        // otherwise valid example.
        QTest::addColumn<int>("backend");
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const int sqlite = int(Dialect::Sqlite);
        // Rates above 1 or below 0 are refused with the same message; 8.5, 1.01 and -0.2 are each
        // tried.
        QTest::newRow("rate 8.5") << sqlite << QByteArray("edtRate") << QStringLiteral("8.5") << QStringLiteral("折扣率必须在0到1之间！");
        QTest::newRow("rate 1.01") << sqlite << QByteArray("edtRate") << QStringLiteral("1.01") << QStringLiteral("折扣率必须在0到1之间！");
        QTest::newRow("negative rate") << sqlite << QByteArray("edtRate") << QStringLiteral("-0.2") << QStringLiteral("折扣率必须在0到1之间！");
        QTest::newRow("card") << sqlite << QByteArray("edtCardFee") << QStringLiteral("-5") << QStringLiteral("持卡折扣不能为负数！");
        QTest::newRow("room") << sqlite << QByteArray("edtRoomFee") << QStringLiteral("-98") << QStringLiteral("房间费不能为负数！");
        QTest::newRow("whole") << sqlite << QByteArray("edtWholeDiscount") << QStringLiteral("-1") << QStringLiteral("全单折扣不能为负数！");
        QTest::newRow("paid") << sqlite << QByteArray("edtPaid") << QStringLiteral("-300") << QStringLiteral("付款金额不能为负数！");
    }
    void refusals()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QByteArray, edit);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Tables t;
        QVERIFY(t.build());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        fillExample(w, t.cashier);
        // setText bypasses the field's filter, so the negative or out-of-range value reaches the
        // window's own checks.
        field(&w, edit.constData())->setText(text);
        QCOMPARE(pressAndTell(&w, "btnCompute"), message);
        // The due stays empty, showing that the check runs before anything is computed.
        QCOMPARE(field(&w, "edtDue")->text(), QString());
        QCOMPARE(pressAndTell(&w, "btnSettle"), message);
        // The refused settle leaves the booking at JF1 with no PAY_BILL row.
        QCOMPARE(t.fx.payState(t.destA), QStringLiteral("JF1"));
        QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL")), 0);
    }

    void noConsumption_data() { test::addBackendColumn(); }
    // A bill without lines: both compute and settle stop with a warning titled 注意, yet printing
    // still works.
    void noConsumption()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build(false));
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        QCOMPARE(pressAndTell(&w, "btnCompute"), QStringLiteral("注意客户没有消费！"));
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("注意"));
        QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("注意客户没有消费！"));
        QCOMPARE(t.fx.payState(t.destA), QStringLiteral("JF1"));
        // The receipt still prints, without rows.
        QList<ReceiptInput> printed;
        TfrmPayBill::setReceiptSink([&](const ReceiptInput& r) { printed << r; });
        // The receipt is still handed to the sink, with an empty row list.
        press(&w, "btnPrint");
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().rows.isEmpty());
    }

    // One payment for two tables: the window shows both bills' lines, the merged ones red, and
    // writes the same amounts for each bill.
    void twoBillAccount_data() { test::addBackendColumn(); }
    // Two bills merged into A's account and paid once: the grid lists B's line as merged, in red,
    // and both bills get the same settlement row.
    void twoBillAccount()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build());
        QVERIFY(t.merge());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        TSumGrid* g = w.Grid();
        // Three lines from table A marked 本台, then B's wine marked 合并.
        QCOMPARE(gridColumn(g, QStringLiteral("来源")),
                 (QStringList{QStringLiteral("本台"), QStringLiteral("本台"), QStringLiteral("本台"), QStringLiteral("合并")}));
        // Only the merged line's text in column 2 is drawn red; A's own first line is not.
        QCOMPARE(textColour(g, 4, 2), QColor(0xFF, 0, 0));
        QVERIFY(textColour(g, 1, 2) != QColor(0xFF, 0, 0));
        // The price total 110 is A's 80 plus B's 30.
        QCOMPARE(totalsCell(g, QStringLiteral("单价")), QStringLiteral("110"));
        QCOMPARE(w.MergedGrid()->DataRowCount(), 1);
        // The merged-bills grid lists bill B by its id and room.
        QCOMPARE(w.MergedGrid()->GetCellText(1, QStringLiteral("帐单流水号")), QString::number(t.billB));
        QCOMPARE(w.MergedGrid()->GetCellText(1, QStringLiteral("房间名称")), QStringLiteral("芙蓉厅"));

        fillExample(w, t.cashier);
        QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
        TPublic q;
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT BILL_ID, BILL_ACCOUNT, PAY_METHOD, CARD_FEE_CHARGE, ROOM_CHARGE, PEC_CHARGE, "
                                           "PEC_FEE_CHARGE, DUE_CHARGE, SY_MAN, SY_MAN_NAME, DEPICTION FROM PAY_BILL ORDER BY BILL_ID")));
        QCOMPARE(q.RecordCount(), 2);
        QCOMPARE(q.result().integer(0, QStringLiteral("BILL_ID")), t.billA);
        QCOMPARE(q.result().integer(1, QStringLiteral("BILL_ID")), t.billB);
        // Apart from BILL_ID, both rows hold identical values: account, method, fees, service
        // part, due, cashier and remark.
        QCOMPARE(q.result().rows[0].mid(1), q.result().rows[1].mid(1));
        QCOMPARE(q.result().number(0, QStringLiteral("DUE_CHARGE")), 260.0); // (110 + 10 - 5 + 98 - 40) x 1.5 = 259.5
        QCOMPARE(t.fx.payState(t.destB), QStringLiteral("JF4"));
        QCOMPARE(t.fx.roomUse(t.roomA), QStringLiteral("0"));
        QCOMPARE(t.fx.roomUse(t.roomB), QStringLiteral("0"));
    }

    // In another language the lines' source reads translated, the merged lines stay red, and the
    // amount refused names its field in that language too.
    void translatedAccount_data() { test::addBackendColumn(); }
    // A translator that marks texts shows which texts of the window go through translation: the
    // line source and a refusal message built from a template.
    void translatedAccount()
    {
        QAVO_OPEN_FRESH_DB();
        MarkingTranslator marks;
        QCoreApplication::installTranslator(&marks);
        // The guard removes the translator even when a check returns early, so later tests see
        // untranslated texts.
        const auto uninstall = qScopeGuard([&marks] { QCoreApplication::removeTranslator(&marks); });
        Tables t;
        QVERIFY(t.build());
        QVERIFY(t.merge());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        TSumGrid* g = w.Grid();
        // MarkingTranslator wraps each translated text in «», so both source words arrive
        // translated.
        QCOMPARE(gridColumn(g, QStringLiteral("来源")),
                 (QStringList{QStringLiteral("«本台»"), QStringLiteral("«本台»"), QStringLiteral("«本台»"), QStringLiteral("«合并»")}));
        QCOMPARE(textColour(g, 4, 2), QColor(0xFF, 0, 0));
        QVERIFY(textColour(g, 1, 2) != QColor(0xFF, 0, 0));
        fillExample(w, t.cashier);
        field(&w, "edtCardFee")->setText(QStringLiteral("-5"));
        // The template and the field name are translated separately: the field name «持卡折扣» sits
        // inside the translated «%1不能为负数！».
        QCOMPARE(pressAndTell(&w, "btnCompute"), QStringLiteral("«%1不能为负数！»").arg(QStringLiteral("«持卡折扣»")));
    }

    // Undo meets a room taken again: the message names it and the account stays settled.
    void undoRoomTaken_data() { test::addBackendColumn(); }
    // Undo of a merged account is refused while any of its rooms is in use again, and nothing is
    // written. Once the room is free, undo restores both bookings.
    void undoRoomTaken()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build());
        QVERIFY(t.merge());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        fillExample(w, t.cashier);
        // Before settling, undo has nothing to restore and says so.
        QCOMPARE(pressAndTell(&w, "btnUndo"), QStringLiteral("已经还原或未结账！"));
        QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
        // Reopened, the settled lines show the rate they were settled at.
        TfrmPayBill settled;
        settled.Enter(Tables::entry(t.destA));
        // Reopened after settling, the lines carry the rate reduction 40 in the 折扣费 total.
        QCOMPARE(totalsCell(settled.Grid(), QStringLiteral("折扣费")), QStringLiteral("40"));

        // Room B is marked in use, which the undo must find before writing anything.
        TPublic().ExecSql(QStringLiteral("UPDATE ROOM SET USE_STATE = '1' WHERE ROOM_ID = ?"), {t.roomB});
        const QStringList before = test::snapshotTables(billTables);
        QCOMPARE(pressAndTell(&settled, "btnUndo"), QStringLiteral("还原失败！请检查客房编号:%1是否已被占用!").arg(t.roomB));
        // The snapshot is unchanged: the refused undo wrote nothing to any bill table.
        QCOMPARE(test::snapshotTables(billTables), before);

        TPublic().ExecSql(QStringLiteral("UPDATE ROOM SET USE_STATE = '0' WHERE ROOM_ID = ?"), {t.roomB});
        QCOMPARE(pressAndTell(&settled, "btnUndo"), QStringLiteral("还原成功！"));
        QCOMPARE(t.fx.payState(t.destA), QStringLiteral("JF1"));
        QCOMPARE(t.fx.payState(t.destB), QStringLiteral("JF1"));
        QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL")), 0);
        // After undo, room A's use state is 2, no longer the 0 that settling set.
        QCOMPARE(t.fx.roomUse(t.roomA), QStringLiteral("2"));
        // QTRY waits for the grid to reload once the undo has taken the rate back off the lines.
        QTRY_COMPARE(totalsCell(settled.Grid(), QStringLiteral("折扣费")), QStringLiteral("0")); // the rate is off the lines again
        QCOMPARE(totalsCell(settled.Grid(), QStringLiteral("单价")), QStringLiteral("110"));
        // Open again: computed from the lines, the same as before settling.
        QCOMPARE(pressAndTell(&settled, "btnCompute"), QString());
        // Computed from the lines again, the due is 260, the same as twoBillAccount settled at.
        QCOMPARE(field(&settled, "edtDue")->text(), QStringLiteral("260"));
    }

    // A settled account opens read-only and prints what was stored: typing a room fee into it, or
    // a service choice moved behind its back, never reaches the receipt.
    void settledReadOnly_data() { test::addBackendColumn(); }
    // A settled account opens read-only and prints only what was stored.
    void settledReadOnly()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build());
        {
            TfrmPayBill w;
            w.Enter(Tables::entry(t.destA));
            fillExample(w, t.cashier);
            // Room fee 0 and service 10 give (80 + 10 - 5 + 0 - 40) × 1.1 = 49.5, rounded to the
            // even 50.
            field(&w, "edtRoomFee")->setText(QStringLiteral("0"));
            auto* service = field<TComboKeyBox>(&w, "cbService");
            service->setItemIndex(service->IndexOfKey(QStringLiteral("10")));
            QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
            // (80 + 10 - 5 + 0 - 40) x 1.1 = 49.5, to the even 50
            QCOMPARE(field(&w, "edtDue")->text(), QStringLiteral("50"));
        }
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.ShowsSettled());
        // Every input that feeds the settlement is disabled.
        for (const char* name : {"edtCardFee", "edtRoomFee", "edtWholeDiscount", "edtRate", "edtPaid", "edtRemark", "cbService",
                                 "cbEarnManager", "cbCashier", "clbPayMethod"})
            QVERIFY2(!field<QWidget>(&w, name)->isEnabled(), name);
        QStringList acting;
        for (const QPushButton* b : w.findChildren<QPushButton*>())
            if (b->isEnabled())
                acting << b->objectName();
        acting.sort();
        QCOMPARE(acting, (QStringList{QStringLiteral("btnExit"), QStringLiteral("btnPrint"), QStringLiteral("btnUndo")}));
        // The customer name stays editable because it only goes onto the printout.
        QVERIFY(field(&w, "edtCustomer")->isEnabled()); // printed only, never stored

        field(&w, "edtRoomFee")->setFocus();
        // Typing into the disabled room fee changes nothing; it still reads 0.
        type(&w, "edtRoomFee", QStringLiteral("50"));
        QCOMPARE(field(&w, "edtRoomFee")->text(), QStringLiteral("0"));
        auto* service = field<TComboKeyBox>(&w, "cbService");
        // The service choice and the room fee are changed by code, as if behind the window's back.
        // Neither may reach the receipt.
        service->setItemIndex(service->IndexOfKey(QStringLiteral("50")));
        field(&w, "edtRoomFee")->setText(QStringLiteral("50"));

        QList<ReceiptInput> receipts;
        TfrmPayBill::setReceiptSink([&](const ReceiptInput& r) { receipts << r; });
        QCOMPARE(pressAndTell(&w, "btnPrint"), QString());
        QCOMPARE(receipts.size(), 1);
        const PrintLayout l = receiptLayout(receipts.first());
        // The layout comes from the stored settlement: room 0, service 5, total 50 and the stored
        // cashier.
        for (const QString& text : {QStringLiteral("房间费:0"), QStringLiteral("服务费:5"), QStringLiteral("合计:50(元)"),
                                    QStringLiteral("收银员:收银甲")})
            QVERIFY2(printed(l, text), qPrintable(text));
        QCOMPARE(field(&w, "edtDue")->text(), QStringLiteral("50"));
    }

    // The service, staff and cashier choices can be left open and taken back by keyboard: an
    // empty first entry that Up reaches and Delete or Backspace returns to.
    void choicesBackToNone_data()
    {
        // test::backends() yields a name and a dialect. Each backend gets one row for Delete and
        // one for Backspace.
        QTest::addColumn<int>("backend");
        QTest::addColumn<int>("key");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s Delete", name.constData()) << int(dialect) << int(Qt::Key_Delete);
            QTest::addRow("%s Backspace", name.constData()) << int(dialect) << int(Qt::Key_Backspace);
        }
    }
    void choicesBackToNone()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(int, key);
        Tables t;
        QVERIFY(t.build());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fillExample(w, t.cashier);
        auto* service = field<TComboKeyBox>(&w, "cbService");
        auto* staff = field<TComboKeyBox>(&w, "cbEarnManager");
        auto* cashier = field<TComboKeyBox>(&w, "cbCashier");
        for (TComboKeyBox* c : {service, staff, cashier}) {
            // All three choice boxes start with an entry whose text and key are both empty.
            QCOMPARE(c->itemText(0), QString());
            QCOMPARE(c->KeyAt(0), QString());
        }
        TfrmPayBill fresh;
        fresh.Enter(Tables::entry(t.destA));
        // A freshly entered window has no service and no cashier chosen.
        QCOMPARE(field<TComboKeyBox>(&fresh, "cbService")->CurrentKey(), QString()); // none chosen on entry
        QCOMPARE(field<TComboKeyBox>(&fresh, "cbCashier")->CurrentKey(), QString());

        service->setFocus();
        // From the empty entry at index 0, two Downs land on "10", as the next check confirms.
        service->setItemIndex(0);
        QTest::keyClick(service, Qt::Key_Down);
        QTest::keyClick(service, Qt::Key_Down);
        QCOMPARE(service->currentText(), QStringLiteral("10"));
        QCOMPARE(pressAndTell(&w, "btnCompute"), QString());
        // 143 × 1.1 = 157.3 is shown as 157.
        QCOMPARE(field(&w, "edtDue")->text(), QStringLiteral("157")); // 143 x 1.1 = 157.3
        // Delete or Backspace returns the box to the empty entry, so the service is dropped.
        QTest::keyClick(service, Qt::Key(key));
        QCOMPARE(service->CurrentKey(), QString());
        QCOMPARE(pressAndTell(&w, "btnCompute"), QString());
        // Without service the due is the plain 143.
        QCOMPARE(field(&w, "edtDue")->text(), QStringLiteral("143"));
        QTest::keyClick(service, Qt::Key_Down);
        // Down then Up comes back to index 0, so Up reaches the empty entry too.
        QTest::keyClick(service, Qt::Key_Up);
        QCOMPARE(service->currentIndex(), 0);

        // Earning staff is set to its first real entry, then cleared by the key along with the
        // cashier.
        staff->setItemIndex(1);
        QTest::keyClick(staff, Qt::Key(key));
        QTest::keyClick(cashier, Qt::Key(key));
        QCOMPARE(staff->CurrentKey(), QString());
        QCOMPARE(cashier->CurrentKey(), QString());
        QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
        TPublic q;
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT PEC_CHARGE, DUE_CHARGE, SY_MAN, SY_MAN_NAME, EARN_MANAGER FROM PAY_BILL")));
        QCOMPARE(q.RecordCount(), 1);
        // With nothing chosen, the stored service part is 0, the due 143, and the cashier, cashier
        // name and earning staff are zero or blank.
        QCOMPARE(q.result().number(0, QStringLiteral("PEC_CHARGE")), 0.0);
        QCOMPARE(q.result().number(0, QStringLiteral("DUE_CHARGE")), 143.0);
        QCOMPARE(q.result().integer(0, QStringLiteral("SY_MAN")), 0);
        QCOMPARE(q.result().text(0, QStringLiteral("SY_MAN_NAME")).trimmed(), QString());
        QCOMPARE(q.result().integer(0, QStringLiteral("EARN_MANAGER")), 0);
    }

    // Discounts beyond the bill give a due below zero: shown, but never settled.
    void negativeDue_data() { test::addBackendColumn(); }
    void negativeDue()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fillExample(w, t.cashier);
        // Typed, not set, so the discount passes the field's filter like a cashier's entry.
        type(&w, "edtWholeDiscount", QStringLiteral("2000"));
        QCOMPARE(pressAndTell(&w, "btnCompute"), QString());
        // (143 - 2000) × 1.5 = -2785.5, rounded to the even -2786 and shown.
        QCOMPARE(field(&w, "edtDue")->text(), QStringLiteral("-2786")); // (143 - 2000) x 1.5 = -2785.5
        const QStringList before = test::snapshotTables(billTables);
        // The negative due is refused at settling, and every bill table is left as it was.
        QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("应收金额不能为负数！"));
        QCOMPARE(test::snapshotTables(billTables), before);
        QVERIFY(!w.ShowsSettled());
        // Brought back within the bill, it settles.
        type(&w, "edtWholeDiscount", QStringLiteral("143"));
        QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
        QCOMPARE(scalar(QStringLiteral("SELECT DUE_CHARGE FROM PAY_BILL WHERE BILL_ID = ?"), {t.billA}).toDouble(), 0.0);
    }

    // Money is typed in cents: the fields take no third decimal, and one put there otherwise is
    // refused rather than cut somewhere on the way.
    void moneyInCents_data()
    {
        // typed selects keystrokes or setText. shown is the text expected in the field, message is
        // the refusal expected (empty when none), and due is the expected result.
        QTest::addColumn<int>("backend");
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("due");
        // card 4, rate 0.5, no service: the due is 46 + the room fee, halves to even.
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s %s", name.constData(), what); };
            // Typing stops at two decimals, so "1.4999999" becomes 1.49 and the due is 46 + 1.49 =
            // 47.49, shown as 47.
            row("typed past cents") << b << QByteArray("edtRoomFee") << true << QStringLiteral("1.4999999") << QStringLiteral("1.49")
                                    << QString() << QStringLiteral("47");
            // 46 + 1.5 = 47.5 rounds to the even 48.
            row("typed half") << b << QByteArray("edtRoomFee") << true << QStringLiteral("1.5") << QStringLiteral("1.5") << QString()
                              << QStringLiteral("48");
            // setText puts the extra decimals in the field anyway, and compute refuses them
            // instead of cutting them.
            row("room fee set past cents") << b << QByteArray("edtRoomFee") << false << QStringLiteral("1.4999999")
                                           << QStringLiteral("1.4999999") << QStringLiteral("房间费最多两位小数！") << QString();
            // Typing "4.005" leaves "4.00". With the room fee then set to 1.49, the due is 80 + 10
            // - 4 + 1.49 - 40 = 47.49, shown as 47.
            row("card typed past cents") << b << QByteArray("edtCardFee") << true << QStringLiteral("4.005") << QStringLiteral("4.00")
                                         << QString() << QStringLiteral("47");
            row("paid set past cents") << b << QByteArray("edtPaid") << false << QStringLiteral("300.001") << QStringLiteral("300.001")
                                       << QStringLiteral("付款金额最多两位小数！") << QString();
        }
    }
    void moneyInCents()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QByteArray, edit);
        QFETCH(bool, typed);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QString, due);
        Tables t;
        QVERIFY(t.build());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fillExample(w, t.cashier);
        // Index 0 is the empty service entry, so no service is added.
        field<TComboKeyBox>(&w, "cbService")->setItemIndex(0);
        // Card 4 and room 0 set the base: 80 + 10 - 4 - 40 = 46 plus whatever room fee follows.
        field(&w, "edtCardFee")->setText(QStringLiteral("4"));
        field(&w, "edtRoomFee")->setText(QStringLiteral("0"));
        if (typed)
            type(&w, edit.constData(), text);
        else
            field(&w, edit.constData())->setText(text);
        QCOMPARE(field(&w, edit.constData())->text(), shown);
        // When the field under test is not the room fee, the room fee becomes 1.49, so a valid row
        // expects 47.
        if (edit != "edtRoomFee")
            field(&w, "edtRoomFee")->setText(QStringLiteral("1.49"));
        QCOMPARE(pressAndTell(&w, "btnCompute"), message);
        QCOMPARE(field(&w, "edtDue")->text(), due);
        // A refused value also stops settling, so no PAY_BILL row appears.
        if (!message.isEmpty()) {
            QCOMPARE(pressAndTell(&w, "btnSettle"), message);
            QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL")), 0);
        }
    }

    // Dish names get the width they need; the name column takes the room the others leave.
    void dishNamesReadable_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("viewer");
        // Runs once for the checkout window and once for the viewer, both on SQLite.
        QTest::newRow("checkout") << int(Dialect::Sqlite) << false;
        QTest::newRow("viewer") << int(Dialect::Sqlite) << true;
    }
    void dishNamesReadable()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, viewer);
        Tables t;
        QVERIFY(t.build());
        const QString longName = QStringLiteral("松鼠桂鱼配时令鲜蔬");
        // The lowest DO_METHOD id is used as the method for the added long-named line.
        const int charged = int(scalar(QStringLiteral("SELECT MIN(DO_METHOD) FROM DO_METHOD")).toLongLong());
        t.fx.line(t.billA, t.fx.item(longName, 88, false), 1, charged);
        // Holds either window through its QDialog base, so one code path shows and resizes both.
        std::unique_ptr<QDialog> w;
        TSumGrid* g = nullptr;
        if (viewer) {
            auto* v = new TfrmShowBill;
            v->Enter(Tables::entry(t.destA));
            g = v->Grid();
            w.reset(v);
        } else {
            auto* c = new TfrmPayBill;
            c->Enter(Tables::entry(t.destA));
            g = c->Grid();
            w.reset(c);
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const int name = g->ColumnOf(QStringLiteral("消费项目"));
        const int price = g->ColumnOf(QStringLiteral("单价"));
        // The name column is wider than the long name drawn in the grid's own font.
        QVERIFY(g->columnWidth(name) > g->fontMetrics().horizontalAdvance(longName));
        const auto visibleWidth = [g] {
            int sum = 0;
            for (int c = 0; c < g->model()->columnCount(); ++c)
                if (!g->isColumnHidden(c))
                    sum += g->columnWidth(c);
            return sum;
        };
        // The visible columns at least fill the viewport.
        QVERIFY(visibleWidth() >= g->viewport()->width());
        // Wider: the names take all of it.
        const int nameBefore = g->columnWidth(name);
        const int priceBefore = g->columnWidth(price);
        // 200 more pixels go to the window. QTRY waits for the layout to pass the new width to the
        // grid.
        w->resize(w->width() + 200, w->height());
        QTRY_VERIFY(g->columnWidth(name) > nameBefore);
        QCOMPARE(g->columnWidth(price), priceBefore);
        // After widening, only the name column grows, and the visible columns exactly fill the
        // viewport.
        QCOMPARE(visibleWidth(), g->viewport()->width());
    }

    // Undoing a settlement asks first, No being the default; No keeps everything as settled.
    void undoAsksFirst_data() { test::addBackendColumn(); }
    void undoAsksFirst()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        fillExample(w, t.cashier);
        QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
        const QStringList before = test::snapshotTables(billTables);
        // The next confirmation is answered No.
        MessageBox::setNextAnswer(false);
        // With No, lastText is the question itself, one box was shown, and its default is No.
        QCOMPARE(pressAndTell(&w, "btnUndo"), QStringLiteral("还原有可能丢失数据！确定还原帐单吗？"));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().defaultButton, QMessageBox::No);
        QCOMPARE(test::snapshotTables(billTables), before);
        QVERIFY(w.ShowsSettled());

        // Pressed again with no preset answer, the undo completes, and the window returns to
        // editable.
        QCOMPARE(pressAndTell(&w, "btnUndo"), QStringLiteral("还原成功！"));
        QCOMPARE(t.fx.payState(t.destA), QStringLiteral("JF1"));
        QVERIFY(!w.ShowsSettled());
        QVERIFY(field<QPushButton>(&w, "btnSettle")->isEnabled());
        QVERIFY(field(&w, "edtRoomFee")->isEnabled());
    }

    void faultSweep_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("undo");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s settle", name.constData()) << int(dialect) << false;
            QTest::addRow("%s undo", name.constData()) << int(dialect) << true;
        }
    }
    void faultSweep()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, undo);
        Tables t;
        QVERIFY(t.build());
        QVERIFY(t.merge());
        TfrmPayBill w;
        w.Enter(Tables::entry(t.destA));
        fillExample(w, t.cashier);
        // For the undo row the account is settled first, so the sweep drives undo on a settled
        // merged account.
        if (undo)
            QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
        const char* button = undo ? "btnUndo" : "btnSettle";
        const QString done = undo ? QStringLiteral("还原成功！") : QStringLiteral("结账成功！");
        // Reports success when the press shows the done message, and passes the message along
        // either way.
        const auto action = [&] {
            const QString told = pressAndTell(&w, button);
            return test::ActionOutcome{told == done, told};
        };
        // The sweep receives the bill tables to compare and the action to repeat.
        QAVO_FAULT_SWEEP(billTables, action);
    }

    // The viewer on an open bill, on the master bill of a settled account and on the bill merged into it.
    void viewer_data() { test::addBackendColumn(); }
    void viewer()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build());
        {
            TfrmShowBill v;
            v.Enter(Tables::entry(t.destA));
            QCOMPARE(v.Grid()->DataRowCount(), 3);
            QCOMPARE(totalsCell(v.Grid(), QStringLiteral("单价")), QStringLiteral("80"));
            // An open bill shows total and service 0 and no pay methods.
            QCOMPARE(field(&v, "edtTotal")->text(), QStringLiteral("0"));
            QCOMPARE(field(&v, "edtServiceFee")->text(), QStringLiteral("0"));
            QCOMPARE(field<QListWidget>(&v, "lbPayMethod")->count(), 0);
            // The header is the window's fixed text, a tab, then the server name from the entry.
            QCOMPARE(field<QLabel>(&v, "lblHeader")->text(), TfrmShowBill::HeaderText + QStringLiteral("\t王先生"));
            QCOMPARE(field(&v, "edtBillId")->text(), QString::number(t.billA));
        }
        QVERIFY(t.merge());
        {
            TfrmPayBill w;
            w.Enter(Tables::entry(t.destA));
            fillExample(w, t.cashier);
            QCOMPARE(pressAndTell(&w, "btnSettle"), QStringLiteral("结账成功！"));
        }
        // The due as stored, formatted by QString::number: 260 here, matching twoBillAccount's
        // merged settlement.
        const QString due = QString::number(scalar(QStringLiteral("SELECT DUE_CHARGE FROM PAY_BILL WHERE BILL_ID = ?"), {t.billA}).toDouble());

        // Through the registry, as the reservation list opens it.
        BillWindowEntry in;
        in.destineId = t.destA;
        in.servName = QStringLiteral("王先生");
        in.merged = false;
        in.roomName = QStringLiteral("牡丹厅");
        // Queued because run() stays in the dialog's modal loop until reject(). The check runs
        // once the viewer is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<TfrmShowBill*>(QApplication::activeModalWidget());
            QVERIFY(v);
            QVERIFY(!field<QLabel>(v, "lblMerged")->isHidden());
            QCOMPARE(v->Grid()->DataRowCount(), 4);
            QCOMPARE(textColour(v->Grid(), 4, 2), QColor(0xFF, 0, 0));
            QCOMPARE(totalsCell(v->Grid(), QStringLiteral("单价")), QStringLiteral("110"));
            QCOMPARE(v->MergedGrid()->GetCellText(1, QStringLiteral("帐单流水号")), QString::number(t.billB));
            QCOMPARE(field(v, "edtTotal")->text(), due);
            QCOMPARE(field(v, "edtCardFee")->text(), QStringLiteral("5"));
            QCOMPARE(field(v, "edtRoomFee")->text(), QStringLiteral("98"));
            QCOMPARE(field(v, "edtRemark")->text(), QStringLiteral("生日宴"));
            QCOMPARE(field<QListWidget>(v, "lbPayMethod")->count(), 1);
            QCOMPARE(field<QListWidget>(v, "lbPayMethod")->item(0)->text(), QStringLiteral("现金"));
            QCOMPARE(field(v, "edtRoomName")->text(), QStringLiteral("牡丹厅"));
            v->reject();
        });
        dialogs::billViewer().run(nullptr, in);

        // Bill B opened as merged: the merged label and grid stay hidden and only its wine shows,
        // yet the totals are the account's.
        TfrmShowBill merged;
        merged.Enter(Tables::entry(t.destB, true));
        QVERIFY(field<QLabel>(&merged, "lblMerged")->isHidden());
        QVERIFY(merged.MergedGrid()->isHidden());
        QCOMPARE(gridColumn(merged.Grid(), QStringLiteral("消费项目")), QStringList{QStringLiteral("黄酒")});
        QCOMPARE(totalsCell(merged.Grid(), QStringLiteral("单价")), QStringLiteral("30"));
        QCOMPARE(field(&merged, "edtTotal")->text(), due); // the account's amounts, written for this bill too
        QCOMPARE(field(&merged, "edtBillId")->text(), QString::number(t.billB));
    }
};

// Runs all the slots above in order, each data row of a slot separately, with cleanup after every
// test.
QTEST_MAIN(TestPayForm)
#include "test_payform.moc"
