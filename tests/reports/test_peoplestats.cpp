// The staff, cashier and payment-method statistics windows on one small day of business, and
// the workbook their "导出" writes, read back cell by cell.
#include "billing/billfixture.h"

#include "billing/billaccountinfo.h"
#include "billing/consumeinfo.h"
#include "billing/paybillinfo.h"
#include "billing/printlayout.h"
#include "core/faultinjection.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/windowregistry.h"
#include "reports/ui/exportbutton.h"
#include "reports/ui/peoplestatforms.h"
#include "reports/ui/reportswindows.h"
#include "reports/ui/statchart.h"
#include "support/testdb.h"
#include "support/xlsxsheet.h"

#include <QDateEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>


using namespace qavo;

namespace {

using test::Cell;
using test::Sheet;

// Every scenario date and period is derived from this day: the day before holds the 梅厅 start, and
// the day after has no payments at all.
const QDate Day(2024, 3, 10);

// Builds a timestamp on day d at h:m, so at(Day, 0, 30) is half past midnight, still on Day.
QDateTime at(const QDate& d, int h, int m = 0)
{
    return QDateTime(d, QTime(h, m));
}

// One day of business:
//  牡丹厅 settled: 3 x 鸡 charged (5 by hand), 1 x 鸡 refunded, 1 x 1982 free; cash 200.5 by
//         张三, cashier 李四 (card fee 1.5, room 100, service 2.5, special 0.5);
//  兰花厅 still open: 10 x 鸡;
//  菊花厅 + 竹厅 one account, 竹厅 merged in: 2 x 1982 and 1 x 鸡 charged; by card 300 (room 30)
//         by 张三, cashier 王五, a payment record on each bill;
//  梅厅 started the evening before and settled after midnight: 1 x 鸡; cash 50, 张三 / 李四.
struct Business {
    // Fixture used to create the rooms, bookings, pay methods, dishes and consumption lines that
    // the scenario needs.
    test::BillFixture fx;
    // Staff ids returned by the inserts in build(); they stay zero until build() runs.
    qint64 zhang = 0, li = 0, wang = 0;
    // Payment method ids for 现金 and 刷卡, filled by build() and used as PAY_METHOD on each payment.
    int cash = 0, card = 0;

    // Inserts a staff row with login user and display name and returns the generated
    // VIP_MANAGER_ID, which is later stored as EARN_MANAGER or SY_MAN on payments.
    static qint64 staff(const QString& user, const QString& name)
    {
        return TPublic().InsertReturning(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID, VIP_MANAGER_NAME) VALUES(?, ?)"),
                                         {user, name}, QStringLiteral("VIP_MANAGER_ID"));
    }
    // Inserts a payment method with the current time as its creation date; its name is what the
    // method selector and chart labels show.
    static int payMethod(const QString& name)
    {
        return int(TPublic().InsertReturning(QStringLiteral("INSERT INTO PAY_METHOD(PAY_METHOD_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                                             {name, QDateTime::currentDateTime()}, QStringLiteral("PAY_METHOD")));
    }
    // Creates one bill: a booking for the room starting at start, a consumption record with fixed
    // guest, type and manager, and a bill-account row that ties the bill to account number account
    // with the given flag. Two bills sharing one account number form the merged account.
    qint64 bill(const QString& room, const QDateTime& start, qint64 account, const QString& flag,
                const QString& payState = QStringLiteral("JF4"))
    {
        const qint64 roomId = fx.room(room);
        TPConsume c;
        c.DESTINE_ID = fx.destine(roomId, start, 0, payState);
        c.SERV_NAME = QStringLiteral("客户0");
        c.ROOM_ID = roomId;
        c.ROOM_NAME = room;
        c.ROOM_TYPE_ID = 1;
        c.MANAGER_ID = 1;
        c.CREATE_DATE = start;
        c.STATE = QStringLiteral("G0A");
        const qint64 id = TConsumeInfoObj().AddConsume(c);
        TBillAccountInfoObj().AddBillAccount({0, id, account, start, QStringLiteral("G0A"), flag});
        return id;
    }
    // Records one payment with its four fee amounts, the due total, the earning staff, the cashier
    // and the settle time. The fee amounts and due appear in the window fields in this order: card
    // fee, room, service, special, then due.
    void pay(qint64 billId, qint64 account, int method, double card, double room, double service, double special, double due,
             qint64 earn, qint64 cashier, const QDateTime& when)
    {
        TPayBill p;
        p.BILL_ID = billId;
        p.BILL_ACCOUNT = account;
        p.PAY_METHOD = method;
        p.CARD_FEE_CHARGE = card;
        p.ROOM_CHARGE = room;
        p.PEC_CHARGE = service;
        p.PEC_FEE_CHARGE = special;
        p.DUE_CHARGE = due;
        p.EARN_MANAGER = earn;
        p.CREATE_DATE = when;
        p.STATE = QStringLiteral("G0A");
        p.SY_MAN = cashier;
        TPayBillInfoObj().AddPayBill(p);
    }

    // Must run once on a fresh database, because it inserts the staff, methods and dishes whose
    // names the windows' selectors look up.
    void build()
    {
        zhang = staff(QStringLiteral("zs"), QStringLiteral("张三"));
        li = staff(QStringLiteral("ls"), QStringLiteral("李四"));
        wang = staff(QStringLiteral("ww"), QStringLiteral("王五"));
        cash = payMethod(QStringLiteral("现金"));
        card = payMethod(QStringLiteral("刷卡"));
        // The flag strings 0, 1 and 2 distinguish charged, free and refunded lines. The expected
        // goods amounts show charged lines adding, refunded lines subtracting and free lines
        // adding nothing.
        const int charged = fx.method(QStringLiteral("收费"), QStringLiteral("0"));
        const int free = fx.method(QStringLiteral("不收费"), QStringLiteral("1"));
        const int refunded = fx.method(QStringLiteral("退费"), QStringLiteral("2"));
        const qint64 chicken = fx.item(QStringLiteral("鸡"), 20, true);
        const qint64 wine = fx.item(QStringLiteral("1982"), 35.5, false); // a name that reads as a number

        const qint64 b1 = bill(QStringLiteral("牡丹厅"), at(Day, 12), 1, QStringLiteral("0"));
        // Three charged 鸡 at 20 with a hand amount of 5, then one refunded 鸡, so this bill's goods
        // amount is 3×20 − 20 = 40.
        fx.line(b1, chicken, 3, charged, 5);
        fx.line(b1, chicken, 1, refunded);
        fx.line(b1, wine, 1, free);
        // The due total 200.5 and the card and service fees 1.5 and 2.5 are halves, so the
        // windows' round-half-to-even shows them as 200, 2 and 2.
        pay(b1, 1, cash, 1.5, 100, 2.5, 0.5, 200.5, zhang, li, at(Day, 14));

        // Booked with a different pay state and never paid, so its ten 鸡 must not appear in any
        // statistic.
        const qint64 b2 = bill(QStringLiteral("兰花厅"), at(Day, 18), 2, QStringLiteral("0"), QStringLiteral("JF1"));
        fx.line(b2, chicken, 10, charged);

        const qint64 b3 = bill(QStringLiteral("菊花厅"), at(Day, 18, 30), 3, QStringLiteral("0"));
        // Same account 3 as 菊花厅 but with flag 1. Its goods are 1×20, and 菊花厅's are 2×35.5 = 71,
        // which gives the card total of 91.
        const qint64 b4 = bill(QStringLiteral("竹厅"), at(Day, 18, 30), 3, QStringLiteral("1"));
        fx.line(b3, wine, 2, charged);
        fx.line(b4, chicken, 1, charged);
        // Both bills of the account get a 300 payment, yet every expectation counts the account's
        // 300 and room 30 only once.
        pay(b3, 3, card, 0, 30, 0, 0, 300, zhang, wang, at(Day, 21));
        pay(b4, 3, card, 0, 30, 0, 0, 300, zhang, wang, at(Day, 21));

        // Started the day before and paid at 00:30 on Day. The staff window counts it under its
        // start day, while the method grid lists it under its pay day.
        const qint64 b5 = bill(QStringLiteral("梅厅"), at(Day.addDays(-1), 20), 4, QStringLiteral("0"));
        fx.line(b5, chicken, 1, charged);
        pay(b5, 4, cash, 0, 0, 0, 0, 50, zhang, li, at(Day, 0, 30));
    }
};

// The values index both newForm and the class-name table in nothingChosen, so their order must
// stay Staff, Cashier, Method.
enum Kind { Staff, Cashier, Method };

TPeopleStatForm* newForm(int kind)
{
    // Any value other than Staff or Cashier yields the payment-method window.
    switch (kind) {
    case Staff: return new TfrmEmpSta;
    case Cashier: return new TfrmSySta;
    default: return new TfrmCardSta;
    }
}

void setPeriod(TPeopleStatForm* w, const QDate& from, const QDate& to)
{
    w->FromDate()->setDate(from);
    w->ToDate()->setDate(to);
}

void choose(TPeopleStatForm* w, const QString& name)
{
    // QVERIFY2 inside this void helper returns only from the helper. The calling test is still
    // marked failed but runs on, so a name missing from the selector surfaces here first.
    w->Selector()->setCurrentIndex(w->Selector()->findText(name));
    QVERIFY2(w->Selector()->currentIndex() >= 0, qPrintable(name));
}

QString totalsCell(TSumGrid* g, const QString& caption)
{
    // Column 0 is skipped, which makes the result empty when the caption is absent. For example,
    // the method grid has no 单价, so the "all methods" row expects an empty goods cell.
    return g->ColumnOf(caption) > 0 ? g->Cells(g->ColumnOf(caption), g->RowCount() - 1) : QString();
}

QStringList fieldTexts(TPeopleStatForm* w)
{
    QStringList out;
    // Reads every numeric field in order; the expectations show five of them, with the total in
    // the last.
    for (int i = 0; i < FieldCount; ++i)
        out << w->Field(i)->text();
    return out;
}


} // namespace

class TestPeopleStats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        registerPeopleStatistics();
    }
    void cleanup()
    {
        faults::failStatement(0);
        setExportFileChooser({});
    }

    void filters_data();
    void filters();
    void nothingChosen_data();
    void nothingChosen();
    void allMethodsByTwoClocks_data() { test::addBackendColumn(); }
    void allMethodsByTwoClocks();
    void exportReadBack_data() { test::addBackendColumn(); }
    void exportReadBack();
    void failedRunShowsNothing_data();
    void failedRunShowsNothing();
    void printedReports_data() { test::addBackendColumn(); }
    void printedReports();
};

void TestPeopleStats::filters_data()
{
    QTest::addColumn<int>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("fromOffset");
    QTest::addColumn<int>("toOffset");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("goods");    // total row's 单价 cell
    QTest::addColumn<QString>("quantity"); // total row's 数量 cell
    QTest::addColumn<QStringList>("fields");
    const QStringList zeros(5, QStringLiteral("0"));
    for (const auto& [name, dialect] : test::backends()) {
        // Each row name joins the case with the backend name, so each case runs once per backend.
        const auto row = [&](const char* what) { return &QTest::newRow((QByteArray(what) + '/' + name).constData()); };
        const int b = int(dialect);
        // The open bill never counts; the merged account's payment counts once; halves go to even.
        *row("staff one day") << b << int(Staff) << QStringLiteral("张三") << 0 << 0 << 5 << QStringLiteral("131")
                              << QStringLiteral("8") << QStringList{"2", "130", "2", "0", "500"};
        *row("staff two days") << b << int(Staff) << QStringLiteral("张三") << -1 << 0 << 6 << QStringLiteral("151")
                               << QStringLiteral("9") << QStringList{"2", "130", "2", "0", "550"};
        *row("staff day before") << b << int(Staff) << QStringLiteral("张三") << -1 << -1 << 1 << QStringLiteral("20")
                                 << QStringLiteral("1") << QStringList{"0", "0", "0", "0", "50"};
        *row("staff without payments") << b << int(Staff) << QStringLiteral("王五") << 0 << 0 << 0 << QStringLiteral("0")
                                       << QStringLiteral("0") << zeros;
        *row("cashier of one bill") << b << int(Cashier) << QStringLiteral("李四") << 0 << 0 << 3 << QStringLiteral("40")
                                    << QStringLiteral("5") << QStringList{"2", "100", "2", "0", "200"};
        *row("cashier of merged account") << b << int(Cashier) << QStringLiteral("王五") << 0 << 0 << 2 << QStringLiteral("91")
                                          << QStringLiteral("3") << QStringList{"0", "30", "0", "0", "300"};
        *row("cashier next day") << b << int(Cashier) << QStringLiteral("李四") << 1 << 1 << 0 << QStringLiteral("0")
                                 << QStringLiteral("0") << zeros;
        *row("cash") << b << int(Method) << QStringLiteral("现金") << 0 << 0 << 3 << QStringLiteral("40") << QStringLiteral("5")
                     << QStringList{"2", "100", "2", "0", "200"};
        *row("card") << b << int(Method) << QStringLiteral("刷卡") << 0 << 0 << 2 << QStringLiteral("91") << QStringLiteral("3")
                     << QStringList{"0", "30", "0", "0", "300"};
        *row("all methods") << b << int(Method) << QStringLiteral("全部") << 0 << 0 << 3 << QString() << QStringLiteral("3")
                            << QStringList{"2", "130", "2", "0", "500"};
    }
}

void TestPeopleStats::filters()
{
    // Every data row gets a new database, so the counts never include records from an earlier row.
    QAVO_OPEN_FRESH_DB();
    QFETCH(int, kind);
    QFETCH(QString, choice);
    QFETCH(int, fromOffset);
    QFETCH(int, toOffset);
    QFETCH(int, rows);
    QFETCH(QString, goods);
    QFETCH(QString, quantity);
    QFETCH(QStringList, fields);
    // Built after the database opens, because the windows fill their selectors from these rows.
    Business().build();

    std::unique_ptr<TPeopleStatForm> w(newForm(kind));
    setPeriod(w.get(), Day.addDays(fromOffset), Day.addDays(toOffset));
    choose(w.get(), choice);
    test::ReportedErrors errors;
    // ReportedErrors is created just before Run, so only errors raised by this run are counted.
    w->Run();
    QVERIFY(errors.reports.isEmpty());

    TSumGrid* g = w->Grid();
    QCOMPARE(g->DataRowCount(), rows);
    QVERIFY(g->HasTotals());
    // The totals row is the grid's last row and carries the totals caption in column 1.
    QCOMPARE(g->Cells(1, g->RowCount() - 1), TSumGrid::TotalsCaption);
    QCOMPARE(totalsCell(g, QStringLiteral("单价")), goods);
    QCOMPARE(totalsCell(g, QStringLiteral("数量")), quantity);
    QCOMPARE(fieldTexts(w.get()), fields);
}

void TestPeopleStats::nothingChosen_data()
{
    QTest::addColumn<int>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    for (const auto& [name, dialect] : test::backends()) {
        // Only the staff window's title is checked; the other rows pass an empty title, which
        // skips the comparison.
        QTest::newRow(("staff/" + name).constData()) << int(dialect) << int(Staff) << QStringLiteral("员工报表");
        QTest::newRow(("cashier/" + name).constData()) << int(dialect) << int(Cashier) << QString();
        QTest::newRow(("method/" + name).constData()) << int(dialect) << int(Method) << QString();
    }
}

// The windows open without a run; staff and cashier wait for a choice and "统 计" without one
// changes nothing, not even after an earlier run.
void TestPeopleStats::nothingChosen()
{
    QAVO_OPEN_FRESH_DB();
    QFETCH(int, kind);
    QFETCH(QString, title);
    Business().build();

    const char* classes[] = {"TfrmEmpSta", "TfrmSySta", "TfrmCardSta"};
    // Created by class name through the window registry set up in initTestCase, then checked to be
    // a people-statistics form.
    std::unique_ptr<QWidget> created(createWindowByClassName(QString::fromLatin1(classes[kind]), nullptr));
    auto* w = qobject_cast<TPeopleStatForm*>(created.get());
    QVERIFY(w);
    if (!title.isEmpty())
        QCOMPARE(w->windowTitle(), title);
    // Both date pickers start at the current date, not at the scenario day.
    QCOMPARE(w->FromDate()->date(), QDate::currentDate());
    QCOMPARE(w->ToDate()->date(), QDate::currentDate());
    QCOMPARE(w->Grid()->DataRowCount(), 0);
    QVERIFY(!w->Grid()->HasTotals());
    // The captions of what a run would list stand from the start, not two untitled columns.
    QStringList captions;
    for (int c = 1; c < w->Grid()->ColCount(); ++c)
        captions << w->Grid()->Cells(c, 0);
    // The method window lists payments by name, unit, amount and count; the staff and cashier
    // windows list consumption lines.
    const QStringList expected = kind == Method ? QStringList{"名称", "使用单位", "金额", "数量"}
                                                : QStringList{"编号", "消费项目", "单价", "数量", "类别", "折扣费", "手写金额"};
    QCOMPARE(captions, expected);
    QCOMPARE(fieldTexts(w), QStringList(5, QStringLiteral("0")));
    // Only the cashier and method windows have a print button.
    QCOMPARE(w->PrintButton() != nullptr, kind != Staff);
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("btnExport")));

    // The method window starts on 全部 with the all-methods key, and its three entries are 全部 plus
    // the two inserted methods. It needs no choice, so the rest of the test does not apply to it.
    if (kind == Method) {
        QCOMPARE(w->Selector()->currentText(), QStringLiteral("全部"));
        QCOMPARE(w->Selector()->CurrentKey(), AllMethodsKey);
        QCOMPARE(w->Selector()->count(), 3);
        return;
    }
    // Staff and cashier start with no selection, and the list already contains staff added after
    // start-up, such as 王五.
    QCOMPARE(w->Selector()->currentIndex(), -1);
    QVERIFY(w->Selector()->findText(QStringLiteral("王五")) >= 0);
    setPeriod(w, Day, Day);
    w->Run();
    QVERIFY(!w->Grid()->HasTotals());
    QCOMPARE(fieldTexts(w), QStringList(5, QStringLiteral("0")));

    choose(w, kind == Staff ? QStringLiteral("张三") : QStringLiteral("李四"));
    w->Run();
    const int rows = w->Grid()->DataRowCount();
    const QStringList shown = fieldTexts(w);
    QVERIFY(rows > 0);
    // The first run filled the grid. Clearing the choice and moving to an empty period must leave
    // those rows and fields exactly as they were.
    w->Selector()->setCurrentIndex(-1);
    setPeriod(w, Day.addDays(5), Day.addDays(5));
    w->Run();
    QCOMPARE(w->Grid()->DataRowCount(), rows);
    QCOMPARE(fieldTexts(w), shown);
}

// "全部" lists payments by when they were settled, but its fields count by the start days: the
// visit started the evening before is in the grid and not in "总计：".
void TestPeopleStats::allMethodsByTwoClocks()
{
    QAVO_OPEN_FRESH_DB();
    Business().build();
    TfrmCardSta w;
    setPeriod(&w, Day, Day);
    w.Run();

    TSumGrid* g = w.Grid();
    QStringList listed;
    for (int r = 1; r <= g->DataRowCount(); ++r)
        listed << g->GetCellText(r, QStringLiteral("名称")) + '/' + g->GetCellText(r, QStringLiteral("使用单位")) + '/'
                      + QString::number(g->GetCellText(r, QStringLiteral("金额")).toDouble());
    listed.sort();
    // 梅厅 is listed although it started the day before, because this grid goes by settle time.
    QCOMPARE(listed, (QStringList{"刷卡/菊花厅/300", "现金/梅厅/50", "现金/牡丹厅/200.5"}));
    // 300 + 50 + 200.5 = 550.5, whereas the field below excludes 梅厅: 200.5 → 200 plus 300 = 500.
    QCOMPARE(totalsCell(g, QStringLiteral("金额")), QStringLiteral("550.5"));
    QCOMPARE(w.Field(TotalField)->text(), QStringLiteral("500"));

    TStatChart* chart = w.Chart();
    QCOMPARE(chart->kind(), TStatChart::Kind::Shares);
    QCOMPARE(chart->labels(), (QStringList{"刷卡", "现金"}));
    // Chart slices are per method in label order: 刷卡 300, and 现金 200.5 + 50 = 250.5.
    QCOMPARE(chart->series().value(0).values, (QList<double>{300, 250.5}));

    // One method: its lines, the share of each dish.
    choose(&w, QStringLiteral("刷卡"));
    w.Run();
    QCOMPARE(chart->labels(), (QStringList{"1982", "鸡"}));
    // After choosing 刷卡, the slices become dishes: 1982 with 2 × 35.5 = 71 and 鸡 with 20.
    QCOMPARE(chart->series().value(0).values, (QList<double>{71, 20}));
    // Cash: 鸡 3 charged and 1 refunded; the 1982 given free is no sale. The shares add up to the
    // goods amount of the total row.
    choose(&w, QStringLiteral("现金"));
    w.Run();
    QCOMPARE(chart->labels(), (QStringList{"鸡"}));
    QCOMPARE(chart->series().value(0).values, (QList<double>{40}));
    QCOMPARE(totalsCell(w.Grid(), QStringLiteral("单价")), QStringLiteral("40"));
}

void TestPeopleStats::exportReadBack()
{
    QAVO_OPEN_FRESH_DB();
    Business().build();
    TfrmCardSta w;
    setPeriod(&w, Day, Day);
    choose(&w, QStringLiteral("刷卡"));
    w.Run();

    QTemporaryDir dir;
    QString suggested;
    // The chooser records the suggested name and returns a path without extension; the workbook is
    // then read back from that path with .xlsx added.
    setExportFileChooser([&](QWidget*, const QString& name) {
        suggested = name;
        return dir.filePath(QStringLiteral("付款"));
    });
    MessageBox::shown().clear();
    // shown() was cleared just before the click, so lastText comes from this export.
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnExport")), Qt::LeftButton);
    QCOMPARE(MessageBox::lastText(), ExportDoneText);
    QVERIFY(suggested.endsWith(QStringLiteral(".xlsx")));

    const Sheet sheet = test::readXlsxSheet(dir.filePath(QStringLiteral("付款.xlsx")));
    QVERIFY(!sheet.isEmpty());
    const auto cell = [&](int r, int c) { return sheet.value(r).value(c); };
    QCOMPARE(cell(0, 0).value, w.windowTitle());
    // The period and the choice as texts, the amounts as numbers.
    QMap<QString, Cell> fields;
    int header = -1;
    // Rows before the header row, whose first cell is 编号, are label/value pairs. Their second cell
    // is kept with its cell type, so the test can check that text fields are strings and amounts
    // are numbers.
    for (auto it = sheet.cbegin(); it != sheet.cend() && header < 0; ++it) {
        if (it.value().value(0).value == QStringLiteral("编号"))
            header = it.key();
        else
            fields.insert(it.value().value(0).value, it.value().value(1));
    }
    QCOMPARE(fields.value(QStringLiteral("统计日期：")).value, QStringLiteral("2024-03-10 到 2024-03-10"));
    QCOMPARE(fields.value(QStringLiteral("付款方式：")).value, QStringLiteral("刷卡"));
    // The cell type n marks a number in the sheet.
    QCOMPARE(fields.value(QStringLiteral("总计：")).type, QStringLiteral("n"));
    QCOMPARE(fields.value(QStringLiteral("总计：")).value, QStringLiteral("300"));
    QCOMPARE(fields.value(QStringLiteral("房间费：")).value, QStringLiteral("30"));

    QVERIFY(header > 0);
    QStringList headers;
    for (const Cell& c : sheet.value(header))
        headers << c.value;
    QCOMPARE(headers, (QStringList{"编号", "消费项目", "单价", "数量", "类别", "折扣费", "手写金额"}));
    // Every grid row comes out, the " 合计" row last.
    QCOMPARE(sheet.lastKey(), header + w.Grid()->DataRowCount() + 1);
    for (int r = 1; r <= w.Grid()->DataRowCount(); ++r) {
        const int row = header + r;
        QCOMPARE(cell(row, 1).value, w.Grid()->GetCellText(r, QStringLiteral("消费项目")));
        // 1982 is a dish name, so its cell must not be typed as a number even though it looks like
        // one.
        QVERIFY(cell(row, 1).type != QStringLiteral("n")); // "1982" stays a name
        QCOMPARE(cell(row, 0).type, QStringLiteral("n"));
        QCOMPARE(cell(row, 3).type, QStringLiteral("n"));
        QCOMPARE(cell(row, 3).value.toDouble(), w.Grid()->GetCellText(r, QStringLiteral("数量")).toDouble());
    }
    const int last = sheet.lastKey();
    QCOMPARE(cell(last, 0).value, TSumGrid::TotalsCaption);
    QCOMPARE(cell(last, 2).type, QStringLiteral("n"));
    // The totals row holds the 刷卡 goods amount 71 + 20 = 91 and the count 1 + 2 = 3.
    QCOMPARE(cell(last, 2).value, QStringLiteral("91"));
    QCOMPARE(cell(last, 3).value, QStringLiteral("3"));

    // Cancelling the file choice writes nothing and says nothing.
    setExportFileChooser([](QWidget*, const QString&) { return QString(); });
    MessageBox::shown().clear();
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnExport")), Qt::LeftButton);
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestPeopleStats::failedRunShowsNothing_data()
{
    QTest::addColumn<int>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("choice");
    for (const auto& [name, dialect] : test::backends()) {
        QTest::newRow(("all methods/" + name).constData()) << int(dialect) << int(Method) << QStringLiteral("全部");
        QTest::newRow(("one method/" + name).constData()) << int(dialect) << int(Method) << QStringLiteral("现金");
        QTest::newRow(("cashier/" + name).constData()) << int(dialect) << int(Cashier) << QStringLiteral("李四");
    }
}

// Whichever statement of a run fails, the error is shown and the window shows no figure at all,
// not the grid or sums of the statements before it.
void TestPeopleStats::failedRunShowsNothing()
{
    QAVO_OPEN_FRESH_DB();
    QFETCH(int, kind);
    QFETCH(QString, choice);
    Business().build();
    std::unique_ptr<TPeopleStatForm> w(newForm(kind));
    setPeriod(w.get(), Day, Day);
    choose(w.get(), choice);

    // 0 is the setting with no injected failure; this run only counts how many statements a
    // successful Run executes.
    faults::failStatement(0);
    w->Run();
    const int statements = faults::statementsRun();
    QVERIFY(statements >= 2);
    // Each pass first runs cleanly so the grid has rows, then fails only statement n and restores
    // 0 right away, so the next clean run is unaffected.
    for (int n = 1; n <= statements; ++n) {
        w->Run();
        QVERIFY(w->Grid()->DataRowCount() > 0);
        test::ReportedErrors errors;
        faults::failStatement(n);
        w->Run();
        faults::failStatement(0);
        QVERIFY2(errors.reports.size() == 1, qPrintable(QString::number(n)));
        QCOMPARE(w->Grid()->DataRowCount(), 0);
        QVERIFY(!w->Grid()->HasTotals());
        // After a failure, the grid drops back to two columns and the fields are empty strings
        // rather than the zeros shown before any run.
        QCOMPARE(w->Grid()->ColCount(), 2);
        QCOMPARE(fieldTexts(w.get()), QStringList(5, QString()));
        // Only windows that have a chart check it.
        if (w->Chart())
            QVERIFY(w->Chart()->labels().isEmpty());
    }
}

// "打 印" prints what the window shows: its choice, rows and fields.
void TestPeopleStats::printedReports()
{
    QAVO_OPEN_FRESH_DB();
    Business().build();
    // Flattens every text placed on every page into one list, so the checks ignore positions and
    // page breaks.
    const auto texts = [](const PrintLayout& l) {
        QStringList out;
        for (const auto& page : l.pages)
            for (const PlacedText& t : page)
                out << t.text;
        return out;
    };

    TfrmSySta cashier;
    setPeriod(&cashier, Day, Day);
    // A cashier window with no choice yields no printable layout.
    QVERIFY(!reportLayout(cashier.reportInput()).ok()); // no cashier chosen
    choose(&cashier, QStringLiteral("李四"));
    cashier.Run();
    const ReportInput in = cashier.reportInput();
    QCOMPARE(in.rows.size(), 3);
    // The totals in the report input start one column left of the grid, hence the − 1 when reading
    // the 单价 total of 40.
    QCOMPARE(in.totals.value(cashier.Grid()->ColumnOf(QStringLiteral("单价")) - 1), QStringLiteral("40"));
    const QStringList printed = texts(reportLayout(in));
    QVERIFY(printed.contains(QStringLiteral("收银明细报表")));
    QVERIFY(printed.contains(QStringLiteral("收银员工：李四")));
    QVERIFY(printed.contains(QStringLiteral("2024-03-10")));
    // 牡丹厅 has two 鸡 lines, the charged one and the refunded one, so 鸡 is printed twice.
    QCOMPARE(printed.count(QStringLiteral("鸡")), 2);
    QVERIFY(printed.contains(QStringLiteral("1982")));
    // The printed sum is the rounded due total: 200.5 shows as 200.
    QVERIFY(std::any_of(printed.cbegin(), printed.cend(), [](const QString& t) { return t.endsWith(QStringLiteral("合计:200(元)")); }));

    TfrmCardSta methods;
    setPeriod(&methods, Day, Day);
    // No choice is made, so the printout uses the default 全部 and includes 梅厅 from the settle-time
    // listing.
    methods.Run();
    const QStringList all = texts(reportLayout(methods.reportInput()));
    QVERIFY(all.contains(QStringLiteral("付款明细报表")));
    QVERIFY(all.contains(QStringLiteral("结帐方式：全部")));
    QVERIFY(all.contains(QStringLiteral("梅厅")));
    choose(&methods, QStringLiteral("现金"));
    methods.Run();
    QVERIFY(texts(reportLayout(methods.reportInput())).contains(QStringLiteral("结帐方式：现金")));
}

QTEST_MAIN(TestPeopleStats)
#include "test_peoplestats.moc"
