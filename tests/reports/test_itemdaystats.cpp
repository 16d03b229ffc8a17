// Item, day, month and cost statistics: the rules without widgets, then the windows on one
// fixture of settled, open, merged, free and refunded lines, on both databases.
#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "billing/paybillinfo.h"
#include "core/gridtable.h"
#include "reports/statinfoobj.h"
#include "reports/statrules.h"
#include "reports/ui/itemstatform.h"
#include "reports/ui/periodstatforms.h"
#include "reports/ui/statchart.h"
#include "support/testdb.h"

#include "core/ui/dialogregistry.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using namespace qavo;

namespace {

// Runs one insert through TPublic::InsertReturning and returns the key column named by key. An id
// of 0 is treated as a failed insert: the driver's error is printed as a warning and the 0 is
// still returned, so building the fixture goes on and the mistake shows up in a later comparison.
qint64 insert(const QString& sql, const QVariantList& params, const QString& key)
{
    TPublic q;
    const qint64 id = q.InsertReturning(sql, params, key);
    if (id == 0)
        qWarning("fixture insert failed: %s", qPrintable(q.lastError().text()));
    return id;
}

// Runs a statement whose result the fixture does not need. A failure is only printed as a warning
// and does not stop the test.
void exec(const QString& sql, const QVariantList& params = {})
{
    TPublic q;
    if (!q.ExecSql(sql, params))
        qWarning("fixture statement failed: %s", qPrintable(q.lastError().text()));
}

// Around day T: settled visits at 12:00 and 23:59:59, one the next day at 00:00, an open visit,
// a merged account of two bills paid 300 each, and ten days before a visit paying only a room fee.
// Lines ordered as 收费, 不收费 and 退费.
struct Trading {
    // The day T around which every visit is placed. The constructor only stores it; build() must
    // run before any window or listing reads the database.
    QDate day;
    // Item keys, still 0 until build() has inserted the items.
    qint64 fish = 0, wine = 0, tea = 0;
    qint64 roomA = 0;
    // DO_METHOD keys of the three line kinds: PAY_TYPE '0' charged (点菜), '1' free (赠送), '2'
    // refunded (退菜). build() fills them.
    int charged = 0, free = 0, refund = 0;

    explicit Trading(const QDate& d) : day(d) {}

    qint64 room(const QString& name, int type)
    {
        return insert(QStringLiteral("INSERT INTO ROOM(ROOM_NAME, ROOM_TYPE_ID, COMPACITY, CREATE_DATE, STATE, USE_STATE) "
                                     "VALUES(?, ?, 8, ?, 'G0A', '0')"),
                      {name, type, QDateTime::currentDateTime()}, QStringLiteral("ROOM_ID"));
    }
    // CB_CHARGE is set to half the price, and it is the cost the cost window adds up. For example,
    // two 清蒸鱼 at 40 cost 40.
    qint64 item(const QString& name, double price, int subGroup)
    {
        return insert(QStringLiteral("INSERT INTO RESOURCE(RESOURCE_NAME, UNIT, UNIT_CHARGE, RESOURCE_GROUP_ID, CREATE_DATE, STATE_TIME, "
                                     "STATE, FEE_FLAG, CB_CHARGE, QUICK_KEY) VALUES(?, '份', ?, ?, ?, ?, 'G0A', '否', ?, 'X')"),
                      {name, price, subGroup, QDateTime::currentDateTime(), QDateTime::currentDateTime(), price / 2},
                      QStringLiteral("RESOURCE_ID"));
    }
    // The key is narrowed to int because that is the type the line() helper takes for the line's
    // method.
    int method(const QString& name, const QString& payType)
    {
        return int(insert(QStringLiteral("INSERT INTO DO_METHOD(DO_METHOD_NAME, PAY_TYPE, CREATE_DATE, STATE) VALUES(?, ?, ?, 'G0A')"),
                          {name, payType, QDateTime::currentDateTime()}, QStringLiteral("DO_METHOD")));
    }
    // A visit with its bill and account; returns the bill.
    qint64 visit(qint64 roomId, int type, qint64 customer, const QDateTime& start, const QString& payState, qint64 account = 0)
    {
        // The booking row. The start time serves as phone, prepare and create time. PAY_STATE is
        // 'JF4' for the settled visits and 'JF1' for the open one, which the item window leaves
        // out.
        const qint64 d = insert(QStringLiteral("INSERT INTO DESTINE(DESTINE_NBR, PHONE_TIME, PREPARE_TIME, SERV_ID, SERV_NAME, SEX, "
                                               "MANAGER_ID, ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, CREATE_DATE, STATE, DESTINE_FLAG, PAY_STATE) "
                                               "VALUES('88001234', ?, ?, ?, ?, '0', 1, ?, 'R', ?, ?, 'G0A', '0', ?)"),
                                {start, start, customer, QStringLiteral("客户%1").arg(customer), roomId, type, start, payState},
                                QStringLiteral("DESTINE_ID"));
        // The bill row, tied to the booking. Its BILL_ID is what visit() returns.
        const qint64 bill = insert(QStringLiteral("INSERT INTO CONSUME(DESTINE_ID, SERV_ID, SERV_NAME, ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, "
                                                  "MANAGER_ID, CREATE_DATE, STATE) VALUES(?, ?, 'C', ?, 'R', ?, 1, ?, 'G0A')"),
                                   {d, customer, roomId, type, start}, QStringLiteral("BILL_ID"));
        // With account 0 the bill is its own account (BILL_ACCOUNT = bill, GROUP_FLAG '0'). Given
        // an account, the bill joins it with GROUP_FLAG '1'; b6 joins b5 this way.
        exec(QStringLiteral("INSERT INTO BILL_ACCOUNT(BILL_ID, BILL_ACCOUNT, CREATE_DATE, STATE, GROUP_FLAG) VALUES(?, ?, ?, 'G0A', ?)"),
             {bill, account ? account : bill, start, account ? QStringLiteral("1") : QStringLiteral("0")});
        return bill;
    }
    // Adds a line through TBillInfoObj::AddBillLine, the path the program itself uses. The name is
    // read back from RESOURCE so listings show the item's name. A hand-written amount goes into
    // SERV_CHARGE, and the line's RESOURCE_GROUP_ID is 1 for every line.
    void line(qint64 bill, qint64 itemId, double quantity, int methodId, const QDateTime& at, double handwritten = 0)
    {
        TBill b;
        b.BILL_ID = bill;
        b.RESOURCE_ID = itemId;
        b.RESOURCE_NAME = test::scalar(QStringLiteral("SELECT RESOURCE_NAME FROM RESOURCE WHERE RESOURCE_ID = ?"), {itemId}).toString();
        b.RESOURCE_NUM = quantity;
        b.RESOURCE_GROUP_ID = 1;
        b.SERV_CHARGE = handwritten;
        b.DO_METHOD = methodId;
        b.DO_METHOD_NAME = QStringLiteral("M%1").arg(methodId);
        b.CREATE_DATE = at;
        b.STATE = QStringLiteral("G0A");
        b.STA_FLAG = QStringLiteral("0");
        // QVERIFY returns only from this helper. A failed line marks the test failed, but build()
        // still goes on with the next step.
        QVERIFY(TBillInfoObj().AddBillLine(b));
    }
    // One payment record. card, roomFee, service, special and due fill CARD_FEE_CHARGE,
    // ROOM_CHARGE, PEC_CHARGE, PEC_FEE_CHARGE and DUE_CHARGE, in that order. REAL_CHARGE is always
    // 0 here.
    void pay(qint64 bill, qint64 account, double card, double roomFee, double service, double special, double due, const QDateTime& at)
    {
        exec(QStringLiteral("INSERT INTO PAY_BILL(BILL_ID, BILL_ACCOUNT, PAY_METHOD, CARD_FEE_CHARGE, ROOM_CHARGE, PEC_CHARGE, "
                            "PEC_FEE_CHARGE, DUE_CHARGE, REAL_CHARGE, EARN_MANAGER, EARN_MANAGER_NAME, CREATE_DATE, STATE, DEPICTION, "
                            "SY_MAN, SY_MAN_NAME) VALUES(?, ?, 1, ?, ?, ?, ?, ?, 0, 1, 'A', ?, 'G0A', '', 1, 'A')"),
             {bill, account, card, roomFee, service, special, due, at});
    }

    // Groups, sub-groups, room types and methods are inserted before the items, rooms and visits
    // that name their keys. The literal 1 and 2 used for sub-groups, room types and item
    // sub-groups rely on a fresh database numbering these rows from 1.
    void build()
    {
        const QDateTime now = QDateTime::currentDateTime();
        exec(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES('热菜', ?, 'G0A')"), {now});
        exec(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES('酒水', ?, 'G0A')"), {now});
        exec(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID, GROUP_NEXT_NAME, CREATE_DATE, STATE) VALUES(1, '河鲜', ?, 'G0A')"),
             {now});
        exec(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID, GROUP_NEXT_NAME, CREATE_DATE, STATE) VALUES(2, '黄酒', ?, 'G0A')"),
             {now});
        // 包房 and 大厅 thus become room types 1 and 2, the type numbers passed to room() and visit()
        // below.
        for (const QString& type : {QStringLiteral("包房"), QStringLiteral("大厅")})
            exec(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"), {type, now});
        charged = method(QStringLiteral("点菜"), QStringLiteral("0"));
        free = method(QStringLiteral("赠送"), QStringLiteral("1"));
        refund = method(QStringLiteral("退菜"), QStringLiteral("2"));
        // Prices 40, 30 and 2.5. Fish and tea go under sub-group 1 and wine under 2, so category
        // "1" in the cost window holds the fish and tea lines.
        fish = item(QStringLiteral("清蒸鱼"), 40, 1);
        wine = item(QStringLiteral("黄酒"), 30, 2);
        tea = item(QStringLiteral("茶位"), 2.5, 1);
        // roomA is kept in the struct because the tests filter on it. The other rooms are only
        // used to build the visits.
        roomA = room(QStringLiteral("牡丹厅"), 1);
        const qint64 roomB = room(QStringLiteral("芙蓉厅"), 2), roomC = room(QStringLiteral("海棠厅"), 2);
        const qint64 roomD = room(QStringLiteral("兰花厅"), 1), roomE = room(QStringLiteral("菊花厅"), 2);

        // noon and last (23:59:59) fall on day T. next is the following midnight, which a one-day
        // period must leave out.
        const QDateTime noon(day, QTime(12, 0)), last(day, QTime(23, 59, 59)), next(day.addDays(1), QTime(0, 0));
        const QDateTime evening(day, QTime(19, 0));
        // Customer 101 in roomA: 2 fish charged with 5 hand-written, 1 wine refunded, 4 tea free.
        // The goods come to 80 − 30 = 50, and the payment is card 3, room 20, service 7, special
        // 2, due 100.
        const qint64 b1 = visit(roomA, 1, 101, noon, QStringLiteral("JF4"));
        line(b1, fish, 2, charged, noon, 5);
        line(b1, wine, 1, refund, noon);
        line(b1, tea, 4, free, noon);
        pay(b1, b1, 3, 20, 7, 2, 100, noon);
        // In the day's last second: 2 wine and 1 tea charged, 60 + 2.5 = 62.5, paid exactly.
        const qint64 b2 = visit(roomB, 2, 102, last, QStringLiteral("JF4"));
        line(b2, wine, 2, charged, last);
        line(b2, tea, 1, charged, last);
        pay(b2, b2, 0, 0, 0.5, 0, 62.5, last);
        // The next day at midnight: one fish for 40. It is counted only in periods that reach T+1,
        // and in the month.
        const qint64 b3 = visit(roomC, 2, 103, next, QStringLiteral("JF4"));
        line(b3, fish, 1, charged, next);
        pay(b3, b3, 0, 0, 0, 0, 40, next);
        // An open visit ('JF1') in roomA with 5 fish and no payment. The room filter row expects 3
        // lines, only b1's, so these lines must stay out.
        const qint64 b4 = visit(roomA, 1, 101, QDateTime(day, QTime(18, 0)), QStringLiteral("JF1"));
        line(b4, fish, 5, charged, evening);
        // One account of two tables paid 300: a payment record on each bill.
        const qint64 b5 = visit(roomD, 1, 104, evening, QStringLiteral("JF4"));
        // b6 joins b5's account. Both payment records carry account b5 and due 300, so payment
        // sums must count 300 once and a room fee of 10 once.
        const qint64 b6 = visit(roomE, 2, 105, evening, QStringLiteral("JF4"), b5);
        line(b5, fish, 1, charged, evening);
        line(b6, wine, 1, charged, evening);
        pay(b5, b5, 0, 10, 0, 0, 300, evening);
        pay(b6, b5, 0, 10, 0, 0, 300, evening);
        // A visit that paid only its room.
        const QDateTime early(day.addDays(-10), QTime(12, 0));
        // Ten days before T: no lines, only a room fee of 50. The "room fee only" rows find it. In
        // the month of T (2026-03) it falls in February.
        const qint64 b7 = visit(roomA, 1, 101, early, QStringLiteral("JF4"));
        pay(b7, b7, 0, 50, 0, 0, 50, early);
    }
};

// A fixed day keeps the expectations independent of today. Tests of what runs on creation build
// around QDate::currentDate instead.
const QDate FixedDay(2026, 3, 10);

using ItemGoods = QList<QPair<QString, double>>;

// The texts of the window's FieldCount summary fields in index order. The expected lists follow
// the fixture's card, room, service, special and due totals, for example 3, 30, 8, 2, 462.
QStringList fieldTexts(const TPeriodStatForm& w)
{
    QStringList out;
    for (int i = 0; i < FieldCount; ++i)
        out << w.Field(i)->text();
    return out;
}

// The goods amount sits in the 单价 column of the last row, the totals row. The text is trimmed so
// that padding does not matter. With no data rows the tests expect it to be empty.
QString goodsCell(const TSumGrid* g)
{
    return g->Cells(g->ColumnOf(QStringLiteral("单价")), g->RowCount() - 1).trimmed();
}

// Unlike goodsCell, this is not trimmed, so the expected text must match as shown.
QString totalCell(const TSumGrid* g, const QString& caption)
{
    return g->Cells(g->ColumnOf(caption), g->RowCount() - 1);
}

// Calls add once for each backend from test::backends, passing its name and its dialect as int.
// Every data row is thus repeated per database, with the int in the leading "backend" column.
void addRows(const std::function<void(const QByteArray&, int)>& add)
{
    for (const auto& [name, dialect] : test::backends())
        add(name, int(dialect));
}

} // namespace

class TestItemDayStats : public QObject {
    Q_OBJECT
private slots:
    // Test mode is set so that messages are collected in MessageBox::shown(). init() empties that
    // list before every test row, so an isEmpty check sees only that row's messages.
    void initTestCase() { MessageBox::setTestMode(true); }
    void init() { MessageBox::shown().clear(); }

    // roundedAmount rounds to a whole number with halves going to the even neighbour, and
    // plainAmount shows the value without that rounding. Sums that miss a half or a whole only by
    // floating-point noise count as that half or whole: (1.1 + 1.3) + 0.1 shows "2.5" and rounds
    // to "2".
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("rounded");
        QTest::addColumn<QString>("plain");
        QTest::newRow("half down to even") << 2.5 << "2" << "2.5";
        QTest::newRow("half up to even") << 3.5 << "4" << "3.5";
        QTest::newRow("small negative") << -0.4 << "0" << "-0.4";
        QTest::newRow("negative half") << -2.5 << "-2" << "-2.5";
        QTest::newRow("summed noise above a half") << (1.1 + 1.3) + 0.1 << "2" << "2.5";
        QTest::newRow("noise below a whole") << 109.99999999999999 << "110" << "110";
        QTest::newRow("above a half") << 2.51 << "3" << "2.51";
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(QString, rounded);
        QFETCH(QString, plain);
        // Guards the noise row: if the sum came out exactly 2.5 it would test nothing beyond "half
        // down to even".
        if (QByteArray(QTest::currentDataTag()) == "summed noise above a half")
            QVERIFY(value != 2.5); // the sum really carries the noise
        QCOMPARE(roundedAmount(value), rounded);
        QCOMPARE(plainAmount(value), plain);
    }

    // What runs for each window and trigger, without widgets.
    void runRules()
    {
        const StatRun dayCreate = dayRun(StatTrigger::Create), dayStat = dayRun(StatTrigger::Run);
        // The day window leaves goods unrounded on creation and rounds them on a run. The month
        // window does the opposite, as the next checks show.
        QVERIFY(!dayCreate.goodsRounded);
        QVERIFY(dayStat.goodsRounded);
        QCOMPARE(dayStat.payments, Figure::Always); // room fees without lines still show
        QCOMPARE(dayStat.goods, Figure::WithRows);
        QVERIFY(monthRun(StatTrigger::Create, true).goodsRounded);
        QVERIFY(!monthRun(StatTrigger::Run, true).goodsRounded);
        // With false as its second argument, a month window's creation runs nothing. The
        // empty-database part of monthWindow relies on this.
        QVERIFY(!monthRun(StatTrigger::Create, false).runs);
        QCOMPARE(monthRun(StatTrigger::Run, true).goods, Figure::Always);
        const StatRun costAll = costRun(StatTrigger::Run, false), costGroup = costRun(StatTrigger::Run, true);
        QCOMPARE(costAll.listing, StatListing::CostByDate);
        QCOMPARE(costAll.payments, Figure::Always);
        QCOMPARE(costAll.profit, Figure::Always);
        QCOMPARE(costGroup.listing, StatListing::CostByGroup);
        // With a category, the cost window zeroes the fields, takes profit from the grid's own
        // totals and clears the category afterwards. costWindow checks all three against the
        // database.
        QVERIFY(costGroup.fieldsZero && costGroup.profitFromGroupTotals && costGroup.clearCategory);
        QCOMPARE(itemRun(false).listing, StatListing::LinesByDate);
        QCOMPARE(itemRun(true).listing, StatListing::LinesByItem);
        // The item window listed by item never shows payment figures.
        QCOMPARE(itemRun(true).payments, Figure::Never);
    }

    // itemWindowFilter keeps one of room type, room and customer, in that order of precedence. The
    // customer id, 55 here, is used only when a name is present and neither room type nor room is
    // chosen.
    void itemFilterChoice_data()
    {
        QTest::addColumn<QString>("roomType");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected"); // room type, room, customer
        QTest::newRow("nothing") << "" << "" << "" << QStringList{"", "", ""};
        QTest::newRow("room type over all") << "2" << "7" << "张三" << QStringList{"2", "", ""};
        QTest::newRow("room over customer") << "" << "7" << "张三" << QStringList{"", "7", ""};
        QTest::newRow("customer while named") << "" << "" << "张三" << QStringList{"", "", "55"};
    }
    void itemFilterChoice()
    {
        QFETCH(QString, roomType);
        QFETCH(QString, room);
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        const BillFilter f = itemWindowFilter(FixedDay, FixedDay, roomType, room, name, 55);
        QCOMPARE(QStringList({f.roomType, f.room, f.customer}), expected);
    }

    // Rows and goods amount of the item window's runs; open, next-day and merged lines as they fall.
    void itemWindowFilters_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("item");     // "fish", "tea" or ""
        QTest::addColumn<int>("days");         // to-day = from-day + days
        QTest::addColumn<QString>("roomType");
        QTest::addColumn<bool>("roomA");
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("goods");
        QTest::addColumn<QString>("quantity");
        // "all" is day T's 7 settled lines: b1's three, b2's two, b5's and b6's. Goods are 80 + 60
        // + 2.5 + 40 + 30 charged minus 30 refunded = 182.5; free tea and the hand-written 5 do
        // not count. Quantities sum to 12. "two days" adds b3: 8 lines, 222.5, 13.
        addRows([](const QByteArray& b, int d) {
            QTest::addRow("%s all", b.constData()) << d << "" << 0 << "" << false << 0LL << 7 << "182.5" << "12";
            QTest::addRow("%s two days", b.constData()) << d << "" << 1 << "" << false << 0LL << 8 << "222.5" << "13";
            // Room type 1 covers b1 and b5: 4 lines, 50 + 40 = 90, quantity 7 + 1 = 8. The next
            // rows check that a customer adds nothing once a room type is chosen.
            QTest::addRow("%s room type", b.constData()) << d << "" << 0 << "1" << false << 0LL << 4 << "90" << "8";
            QTest::addRow("%s room, open bill out", b.constData()) << d << "" << 0 << "" << true << 0LL << 3 << "50" << "7";
            QTest::addRow("%s customer", b.constData()) << d << "" << 0 << "" << false << 102LL << 2 << "62.5" << "3";
            QTest::addRow("%s room type over customer", b.constData()) << d << "" << 0 << "1" << false << 102LL << 4 << "90" << "8";
            // Fish alone: b1's 2 and b5's 1, so 80 + 40 = 120. Tea: 4 free and 1 charged at 2.5,
            // so 2.5 in goods but 5 in quantity.
            QTest::addRow("%s item", b.constData()) << d << "fish" << 0 << "" << false << 0LL << 2 << "120" << "3";
            QTest::addRow("%s item in a room", b.constData()) << d << "fish" << 0 << "" << true << 0LL << 1 << "80" << "2";
            QTest::addRow("%s free and charged", b.constData()) << d << "tea" << 0 << "" << false << 0LL << 2 << "2.5" << "5";
        });
    }
    void itemWindowFilters()
    {
        // Each data row opens a fresh database of its backend, so the keys in build() start from 1
        // again.
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, item);
        QFETCH(int, days);
        QFETCH(QString, roomType);
        QFETCH(bool, roomA);
        QFETCH(qint64, customer);
        QFETCH(int, rows);
        QFETCH(QString, goods);
        QFETCH(QString, quantity);
        Trading t(FixedDay);
        t.build();

        // The window is created first and runs for today. The dates are set afterwards and only
        // w.Run() reads the fixture period.
        TfrmSta w;
        QVERIFY(w.Grid()->isEmpty()); // today has nothing settled
        w.FromDate()->setDate(FixedDay);
        w.ToDate()->setDate(FixedDay.addDays(days));
        if (!roomType.isEmpty())
            QVERIFY(w.RoomTypes()->SelectKey(roomType));
        if (roomA)
            QVERIFY(w.Rooms()->SelectKey(QString::number(t.roomA)));
        if (customer) {
            // Replaces the customer dialog, so ChooseCustomer() gets this customer without any
            // window.
            dialogs::customerChooser().provide([customer](QWidget*) {
                ChosenCustomer c;
                c.servId = customer;
                c.name = QStringLiteral("客户");
                return std::optional<ChosenCustomer>(c);
            });
            const QString type = w.RoomTypes()->CurrentKey();
            w.ChooseCustomer();
            QVERIFY(w.RoomTypes()->CurrentKey().isEmpty()); // choosing clears the rooms
            QCOMPARE(w.CustomerName()->text(), QStringLiteral("客户"));
            // Choosing a customer cleared the room type, so it is selected again to test that the
            // room type wins.
            if (!type.isEmpty())
                QVERIFY(w.RoomTypes()->SelectKey(type));
        }
        if (!item.isEmpty()) {
            // The node's stored key counts, whatever its text says.
            const qint64 id = item == QLatin1String("fish") ? t.fish : t.tea;
            QTreeWidgetItem* node = nullptr;
            // Finds the node whose stored id is the item and whose UserRole + 1 is 2, the level
            // the test treats as items. The renamed text afterwards shows that the chosen item
            // comes from the stored id, not from the text.
            for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
                if ((*it)->data(0, Qt::UserRole).toLongLong() == id && (*it)->data(0, Qt::UserRole + 1).toInt() == 2)
                    node = *it;
            QVERIFY(node);
            node->setText(0, QStringLiteral("改名[编号:999]"));
            // The signal is emitted directly, so no visible window or mouse is needed.
            emit w.Tree()->itemClicked(node, 0);
            QCOMPARE(w.ChosenItem(), QString::number(id));
        }
        w.Run();
        QCOMPARE(w.Grid()->DataRowCount(), rows);
        QVERIFY(w.Grid()->HasTotals());
        QCOMPARE(goodsCell(w.Grid()), goods);
        QCOMPARE(totalCell(w.Grid(), QStringLiteral("数量")), quantity);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The best sellers rank by goods: refunds come off, free lines are no sales, and an item only
    // refunded or given away is not among them. The bars add up to the total row's goods amount.
    void itemChartRanksGoods_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("roomA");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("values");
        addRows([](const QByteArray& b, int d) {
            QTest::addRow("%s all", b.constData()) << d << false << QStringList{"清蒸鱼", "黄酒", "茶位"}
                                                   << QList<double>{120, 60, 2.5};
            QTest::addRow("%s refunded and free only", b.constData()) << d << true << QStringList{"清蒸鱼"} << QList<double>{80};
        });
    }
    void itemChartRanksGoods()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, roomA);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, values);
        Trading t(FixedDay);
        t.build();
        TfrmSta w;
        w.FromDate()->setDate(FixedDay);
        w.ToDate()->setDate(FixedDay);
        if (roomA)
            QVERIFY(w.Rooms()->SelectKey(QString::number(t.roomA)));
        w.Run();
        QCOMPARE(w.Chart()->axis(), ChartAxis::Names);
        QCOMPARE(w.Chart()->labels(), labels);
        // The first series holds goods per item, ranked. With roomA, only 清蒸鱼 (80) remains: the
        // refunded wine and the free tea have no sales.
        QCOMPARE(w.Chart()->series().value(0).values, values);
        // The sum is compared only for the whole day. With roomA the goods cell is 80 − 30 = 50,
        // while the chart leaves out the refund-only wine and shows 80.
        if (!roomA) {
            double sum = 0;
            for (double v : values)
                sum += v;
            QCOMPARE(plainAmount(sum), goodsCell(w.Grid()));
        }
    }

    void topItemsRanking_data()
    {
        QTest::addColumn<ItemGoods>("goods");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("values");
        // Ties keep name order, so 丙 comes before 乙 at 10. Zero and negative goods are dropped,
        // and names are compared trimmed. "鱼" and "鱼 " add up to 0.3, which equals the literal 0.3
        // because amounts are taken to the cent.
        QTest::newRow("largest first, ties by name")
            << ItemGoods{{"乙", 10}, {"甲", 30}, {"丙", 10}} << 10 << QStringList{"甲", "丙", "乙"} << QList<double>{30, 10, 10};
        QTest::newRow("only the first count") << ItemGoods{{"a", 1}, {"b", 3}, {"c", 2}} << 2 << QStringList{"b", "c"}
                                              << QList<double>{3, 2};
        QTest::newRow("nothing sold or more refunded is left out")
            << ItemGoods{{"free", 0}, {"refunded", -20}, {"sold", 5}} << 10 << QStringList{"sold"} << QList<double>{5};
        QTest::newRow("one name twice adds up, to the cent")
            << ItemGoods{{"鱼", 0.1}, {"鱼 ", 0.2}, {"虾", 0.3}} << 10 << QStringList{"虾", "鱼"} << QList<double>{0.3, 0.3};
    }
    void topItemsRanking()
    {
        QFETCH(ItemGoods, goods);
        QFETCH(int, count);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, values);
        const StatChartData c = topItemsChart(goods, count);
        QCOMPARE(c.labels, labels);
        QCOMPARE(c.values.value(0), values);
        QCOMPARE(c.axis, ChartAxis::Names);
    }

    // The cost chart: one bar pair per category in the order they first come, the amounts to
    // the cent; a line without a category (null or empty) under one label. The same from a
    // compact table as from plain rows.
    void costChartByCategory_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::newRow("compact table") << true;
        QTest::newRow("plain rows") << false;
    }
    void costChartByCategory()
    {
        QFETCH(bool, compact);
        SqlResult r;
        r.fields = {QStringLiteral("消费类别"), QStringLiteral("消费项目"), QStringLiteral("成本金额"), QStringLiteral("销售金额")};
        // Expected sums: 热菜 has cost 0.1 + 0.2 + null = 0.3 and sales 1 + null + 10 = 11. 酒水 has
        // cost 1.005, which gives 1.0, and sales 2.5. A null and an empty category both go under
        // (无类别): cost 3 + 1 = 4, sales 4 + 1 = 5.
        r.rows = {{QStringLiteral("热菜"), QStringLiteral("鱼"), 0.1, 1.0},
                  {QStringLiteral("热菜"), QStringLiteral("虾"), 0.2, QVariant()},
                  {QStringLiteral("酒水"), QStringLiteral("茶"), 1.005, 2.5},
                  {QVariant(), QStringLiteral("手写"), 3.0, 4.0},
                  {QString(""), QStringLiteral("手写二"), 1.0, 1.0},
                  {QStringLiteral("热菜"), QStringLiteral("蟹"), QVariant(), 10.0}};
        GridListing l;
        l.ok = true;
        // The same result goes either into table or into data, so costChart must read both forms
        // of a GridListing.
        if (compact)
            l.table = GridTable::fromResult(r);
        else
            l.data = r;
        const StatChartData c = costChart(l);
        QCOMPARE(c.labels, QStringList({QStringLiteral("热菜"), QStringLiteral("酒水"), QStringLiteral("(无类别)")}));
        QCOMPARE(c.values.value(0), QList<double>({0.3, 1.0, 4.0}));
        QCOMPARE(c.values.value(1), QList<double>({11.0, 2.5, 5.0}));
    }

    // Leaving the tree forgets the item; a click into the grid clears the filters.
    void itemForgottenAndFiltersCleared_data() { test::addBackendColumn(); }
    void itemForgottenAndFiltersCleared()
    {
        QAVO_OPEN_FRESH_DB();
        Trading t(FixedDay);
        t.build();
        TfrmSta w;
        // The item is forgotten on focus changes, so the window must really be shown and active
        // for focus to move.
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.FromDate()->setDate(FixedDay);
        w.ToDate()->setDate(FixedDay);
        w.Tree()->setFocus();
        QTreeWidgetItem* node = nullptr;
        // Takes the first item-level node, whichever item it is.
        for (QTreeWidgetItemIterator it(w.Tree()); *it && !node; ++it)
            if ((*it)->data(0, Qt::UserRole + 1).toInt() == 2)
                node = *it;
        QVERIFY(node);
        emit w.Tree()->itemClicked(node, 0);
        QVERIFY(!w.ChosenItem().isEmpty());
        // Clicking the statistics button must keep the item. Only moving focus into another input,
        // here ToDate, forgets it.
        w.findChild<QPushButton*>(QStringLiteral("btnStat"))->click(); // the button leaves the focus
        QVERIFY(w.ChosenItem().length() > 0);
        w.ToDate()->setFocus();
        QVERIFY(w.ChosenItem().isEmpty());
        w.Run();
        // With the item forgotten, the run lists all 7 lines of day T.
        QCOMPARE(w.Grid()->DataRowCount(), 7);

        // A click on a category forgets the item too.
        w.Tree()->setFocus();
        emit w.Tree()->itemClicked(node, 0);
        // Clicking the item and then its parent category leaves no item chosen.
        emit w.Tree()->itemClicked(node->parent(), 0);
        QVERIFY(w.ChosenItem().isEmpty());

        QVERIFY(w.RoomTypes()->SelectKey(QStringLiteral("1")));
        // A click into the grid empties the room-type box and the filter the next run would use.
        emit w.Grid()->OnClick(1, 1);
        QVERIFY(w.RoomTypes()->CurrentKey().isEmpty());
        QVERIFY(w.CurrentFilter().roomType.isEmpty());
    }

    // The day window: fields from the payments (a merged account once), goods amount only with
    // rows, the day's last second in and the next midnight out.
    void dayWindow_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("goods");
        QTest::addColumn<QStringList>("fields");
        addRows([](const QByteArray& b, int d) {
            // Fields for day T: card 3, room 20 + 10 (the merged account once) = 30, service 7 +
            // 0.5 = 7.5 shown as 8, special 2, due 100 + 62.5 + 300 = 462.5 shown as 462 (half to
            // even). Goods 182.5 round to 182 on a run.
            QTest::addRow("%s day", b.constData()) << d << 0 << 0 << 7 << "182" << QStringList{"3", "30", "8", "2", "462"};
            // From the next midnight only b3 counts: one line, goods 40, due 40.
            QTest::addRow("%s next day from midnight", b.constData()) << d << 1 << 0 << 1 << "40" << QStringList{"0", "0", "0", "0", "40"};
            // b7 has payments but no lines. The fields show its 50 while the grid stays empty and
            // goods are "".
            QTest::addRow("%s room fee only", b.constData()) << d << -10 << 0 << 0 << "" << QStringList{"0", "50", "0", "0", "50"};
            QTest::addRow("%s nothing settled", b.constData()) << d << -20 << 0 << 0 << "" << QStringList{"0", "0", "0", "0", "0"};
            // Ten days before to T: b7's room fee is added, giving room 30 + 50 = 80 and due 462.5
            // + 50 = 512.5, shown as 512.
            QTest::addRow("%s eleven days", b.constData()) << d << -10 << 10 << 7 << "182" << QStringList{"3", "80", "8", "2", "512"};
        });
    }
    void dayWindow()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(int, offset);
        QFETCH(int, days);
        QFETCH(int, rows);
        QFETCH(QString, goods);
        QFETCH(QStringList, fields);
        Trading t(FixedDay);
        t.build();
        TfrmDaySta w;
        // The print button is hidden in this window.
        QVERIFY(!w.PrintButton()->isVisibleTo(&w));
        w.FromDate()->setDate(FixedDay.addDays(offset));
        w.ToDate()->setDate(FixedDay.addDays(offset + days));
        // The button, not Run(), is clicked, so the run goes through the button's trigger with
        // goods rounded.
        w.StatButton()->click();
        QCOMPARE(w.Grid()->DataRowCount(), rows);
        QCOMPARE(goodsCell(w.Grid()), goods);
        QCOMPARE(fieldTexts(w), fields);
        // One chart label per day of the period, starting with the first day in M/d form.
        QCOMPARE(w.Chart()->labels().size(), days + 1);
        QCOMPARE(w.Chart()->axis(), ChartAxis::Days);
        QCOMPARE(w.Chart()->labels().value(0), FixedDay.addDays(offset).toString(QStringLiteral("M/d")));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // What runs on creation: for today, the goods amount unrounded in the day window.
    void dayAndCostOnCreation_data() { test::addBackendColumn(); }
    void dayAndCostOnCreation()
    {
        QAVO_OPEN_FRESH_DB();
        // The fixture is built on today, because creation runs for today's date.
        Trading t(QDate::currentDate());
        t.build();
        TfrmDaySta day;
        QCOMPARE(day.Grid()->DataRowCount(), 7);
        // On creation the day window leaves goods unrounded, yet the fields are still shown
        // rounded (462). The chart keeps the exact 462.5.
        QCOMPARE(goodsCell(day.Grid()), QStringLiteral("182.5"));
        QCOMPARE(fieldTexts(day), QStringList({"3", "30", "8", "2", "462"}));
        QCOMPARE(day.Chart()->series().value(0).values.value(0), 462.5);

        TfrmCbSta cost;
        QCOMPARE(cost.Grid()->DataRowCount(), 7);
        // Cost counts every line of the day at half its price, refunded and free included: 40 + 15
        // + 5 + 30 + 1.25 + 20 + 15 = 126.25.
        QCOMPARE(totalCell(cost.Grid(), QStringLiteral("成本金额")), QStringLiteral("126.25"));
        // 462.5 due − 126.25 cost
        QCOMPARE(fieldTexts(cost), QStringList({"3", "30", "8", "2", "336"}));
        QCOMPARE(cost.Chart()->labels(), QStringList({"热菜", "酒水"}));
    }

    void monthWindow_data() { test::addBackendColumn(); }
    void monthWindow()
    {
        QAVO_OPEN_FRESH_DB();
        {
            // Built while the database has no lines; its scope ends before the fixture is
            // inserted.
            TfrmMonthSta empty; // no bill lines: no months, nothing runs
            QCOMPARE(empty.Months()->count(), 0);
            QVERIFY(empty.Grid()->isEmpty());
            QVERIFY(!empty.Grid()->HasTotals());
            empty.Run();
            QVERIFY(!empty.Grid()->HasTotals());
            QCOMPARE(empty.Field(TotalField)->text(), QStringLiteral("0"));
        }
        Trading t(FixedDay);
        t.build();
        TfrmMonthSta w;
        QCOMPARE(w.Months()->currentText(), QStringLiteral("2026-03"));
        // March of 2026: day T's 7 lines plus b3's on the 11th. Goods 182.5 + 40 = 222.5 show as
        // 222 on creation. Due 462.5 + 40 = 502.5 shows as 502, and the room stays 30 because b7
        // falls in February.
        QCOMPARE(w.Grid()->DataRowCount(), 8);
        QCOMPARE(goodsCell(w.Grid()), QStringLiteral("222")); // rounded on creation
        QCOMPARE(fieldTexts(w), QStringList({"3", "30", "8", "2", "502"}));
        // One label per day of March.
        QCOMPARE(w.Chart()->labels().size(), 31);
        w.Run();
        QCOMPARE(goodsCell(w.Grid()), QStringLiteral("222.5")); // unrounded on "统 计"
    }

    // Cost window: with a category the fields are "0" and the profit comes from the grid's own
    // totals; the choice is empty afterwards; an empty period shows profit 0.
    void costWindow_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("fields");
        addRows([](const QByteArray& b, int d) {
            QTest::addRow("%s all", b.constData()) << d << "" << 0 << 7 << QStringList{"3", "30", "8", "2", "336"};
            // 132.5 sales − 66.25 cost + 5 hand-written = 71.25
            QTest::addRow("%s category", b.constData()) << d << "1" << 0 << 4 << QStringList{"0", "0", "0", "0", "71"};
            // Ten days before, only b7's room fee counts, with no lines. Twenty days before
            // nothing is settled; with a category the fields are "0" there too.
            QTest::addRow("%s room fee only", b.constData()) << d << "" << -10 << 0 << QStringList{"0", "50", "0", "0", "50"};
            QTest::addRow("%s empty period", b.constData()) << d << "" << -20 << 0 << QStringList{"0", "0", "0", "0", "0"};
            QTest::addRow("%s category, empty period", b.constData()) << d << "1" << -20 << 0 << QStringList{"0", "0", "0", "0", "0"};
        });
    }
    void costWindow()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, category);
        QFETCH(int, offset);
        QFETCH(int, rows);
        QFETCH(QStringList, fields);
        Trading t(FixedDay);
        t.build();
        TfrmCbSta w;
        // A period with figures first, so that nothing of it may stay.
        w.FromDate()->setDate(FixedDay);
        w.ToDate()->setDate(FixedDay);
        w.Run();
        QCOMPARE(w.Field(TotalField)->text(), QStringLiteral("336"));
        w.FromDate()->setDate(FixedDay.addDays(offset));
        w.ToDate()->setDate(FixedDay.addDays(offset));
        if (!category.isEmpty())
            QVERIFY(w.Categories()->SelectKey(category));
        w.Run();
        QCOMPARE(w.Grid()->DataRowCount(), rows);
        QCOMPARE(fieldTexts(w), fields);
        // The category choice is cleared by every run, even one that finds no rows, and a totals
        // row is still shown.
        QVERIFY(w.Categories()->CurrentKey().isEmpty());
        QVERIFY(w.Grid()->HasTotals());
    }

    // The statistics read their lines in one listing and add up the line totals from its rows:
    // the rows come in the bill-line listing's order (SQLite's binary order is sorted by the
    // program) and the sums equal those of the line-total statements, also for a bill with two
    // payment records, whose lines the listing shows twice.
    void listingsAgreeWithStatements_data() { test::addBackendColumn(); }
    void listingsAgreeWithStatements()
    {
        QAVO_OPEN_FRESH_DB();
        Trading t(FixedDay);
        t.build();
        // Orders that differ: ASCII case, a prefix, blanks, Chinese, a private-use and a
        // full-width character, one beyond U+FFFF (UTF-16 would put it before those two).
        const QStringList names{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("ab"), QStringLiteral("a"),
                                QStringLiteral(" 鱼"), QStringLiteral("中"), QStringLiteral("\uE000"), QStringLiteral("\uFF01"),
                                QStringLiteral("\U00020000"), QStringLiteral("a "), QStringLiteral("茶")};
        const QDateTime noon(FixedDay, QTime(12, 30));
        // An extra settled visit, so that every listing also holds these lines beside the
        // fixture's own.
        const qint64 bill = t.visit(t.roomA, 1, 106, noon, QStringLiteral("JF4"));
        QList<qint64> items;
        for (int i = 0; i < names.size(); ++i)
            items << t.item(names[i], 1.25 * (i + 1), i % 3 == 0 ? 2 : i == 5 ? 99 : 1); // 99: no category
        // Two passes insert lines in reverse index order, picking items by (i * 7 + pass) % 11, so
        // insertion order differs from name order. Every third line is refunded.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = names.size() - 1; i >= 0; --i)
                t.line(bill, items[(i * 7 + pass) % items.size()], 1 + (i + pass) % 3, i % 3 == 0 ? t.refund : t.charged, noon);
        t.pay(bill, bill, 0, 0, 0, 0, 99, noon);
        t.pay(bill, bill, 0, 0, 0, 0, 99, noon); // the consistency check's "paid twice"

        // Period of day T only, with room type, room and customer all empty.
        const BillFilter f{FixedDay, FixedDay, {}, {}, {}};
        const QString month = FixedDay.toString(QStringLiteral("yyyy-MM"));
        const QString fish = QString::number(items[3]); // two lines, each listed twice
        struct Case {
            const char* name;
            GridListing ours, statement;
            StatRun run;
            StatRequest request;
            LineTotals totals;
            ItemGoods goods;
        };
        StatRequest period;
        period.filter = f;
        StatRequest ofMonth;
        ofMonth.month = month;
        StatRequest ofItem = period;
        ofItem.itemId = fish;
        TStatInfoObj stats;
        TBillInfoObj bills;
        TBillAccountInfoObj accounts;
        // Each case pairs a TStatInfoObj listing with the matching TBillInfoObj statement, the run
        // rules of the window that uses it, and the line totals and per-item goods from the
        // statements.
        const QList<Case> cases{
            {"period", stats.ListPeriodLines(f), bills.ListLinesByDate(f), itemRun(false), period, accounts.SumByDate(f).value(),
             stats.GoodsByItem(f).value()},
            {"month", stats.ListMonthLines(month), bills.ListLinesByMonth(month), monthRun(StatTrigger::Run, true), ofMonth,
             accounts.SumByMonth(month).value(), {}},
            {"item", stats.ListItemLines(fish, f), bills.ListLinesByItem(fish, f), itemRun(true), ofItem,
             accounts.SumByItem(fish, f).value(), stats.GoodsByItem(f, fish).value()},
        };
        // Reads one column of a listing as text from its table, row by row.
        const auto column = [](const GridListing& l, const QString& field) {
            QStringList out;
            for (int r = 0; r < l.rowCount(); ++r)
                out << l.table->text(r, l.table->fieldIndex(field));
            return out;
        };
        // Sorts pairs by name, then amount, so the per-item goods are compared without regard to
        // order.
        const auto byName = [](ItemGoods g) {
            std::sort(g.begin(), g.end());
            return g;
        };
        for (const Case& c : cases) {
            const QByteArray what(c.name);
            QVERIFY2(c.ours.ok && c.statement.ok, what);
            QVERIFY2(c.ours.rowCount() >= 4, what);
            // Item names must come in the same order. Record numbers are compared sorted, so there
            // only the same set must appear.
            QCOMPARE(column(c.ours, QStringLiteral("消费项目")), column(c.statement, QStringLiteral("消费项目")));
            QStringList ourRows = column(c.ours, QStringLiteral("记录号")), theirRows = column(c.statement, QStringLiteral("记录号"));
            std::sort(ourRows.begin(), ourRows.end());
            std::sort(theirRows.begin(), theirRows.end());
            QCOMPARE(ourRows, theirRows);
            QCOMPARE(c.ours.visibleColumns(), c.statement.visibleColumns());

            const StatOutcome o = performRun(c.run, c.request);
            QVERIFY2(o.ok, what);
            // The run's goods text must equal the statement totals, formatted the way that run's
            // rounding rule says.
            QCOMPARE(o.goods, c.run.goodsRounded ? roundedAmount(c.totals.goods()) : plainAmount(c.totals.goods()));
            // items[3] gets its two lines at i = 2 in the first pass and i = 5 in the second.
            // Neither index is a multiple of 3, so both lines are charged, and only the item case
            // may have no refund.
            QVERIFY2(c.totals.refund > 0 || what == "item", what);
            QVERIFY2(c.totals.charged > 0, what);
            if (c.run.itemGoods)
                QCOMPARE(byName(o.itemGoods), byName(c.goods));
        }

        // The cost listings by category, then item name (a line without a category included).
        const auto keys = [&column](const GridListing& l) {
            const QStringList groups = column(l, QStringLiteral("消费类别")), items = column(l, QStringLiteral("消费项目"));
            QStringList out;
            for (int r = 0; r < groups.size(); ++r)
                out << groups[r] + QLatin1Char('|') + items[r] + QLatin1Char('|') + (l.table->isNull(r, 0) ? "null" : "");
            return out;
        };
        const GridListing costs = stats.ListPeriodCosts(f), category = stats.ListCategoryCosts(f, QStringLiteral("1"));
        const GridListing costsThen = bills.ListCostByDate(f), categoryThen = bills.ListCostByGroup(f, QStringLiteral("1"));
        QVERIFY(costs.ok && category.ok);
        QCOMPARE(keys(costs), keys(costsThen));
        // Item 中 (sub-group 99) has no category, so at least one key must carry the null mark.
        QVERIFY(keys(costs).join(QString()).contains(QStringLiteral("null")));
        QCOMPARE(keys(category), keys(categoryThen));
        QCOMPARE(costs.visibleColumns(), costsThen.visibleColumns());
        QCOMPARE(category.visibleColumns(), categoryThen.visibleColumns());
    }

    // Each account counts once in the payment sums and the payment-method summary.
    void mergedAccountOnce_data() { test::addBackendColumn(); }
    void mergedAccountOnce()
    {
        QAVO_OPEN_FRESH_DB();
        Trading t(FixedDay);
        t.build();
        // 462.5 is 100 + 62.5 + the merged account's 300 counted once. The room of 30 likewise
        // counts b5's 10 once.
        const PaymentSums p = TPayBillInfoObj().SumPayments(QStringLiteral("D"), FixedDay, FixedDay, {}).value();
        QCOMPARE(p.due, 462.5);
        QCOMPARE(p.room, 30.0);
        const GridListing methods = TBillInfoObj().ListPayMethodSummary(FixedDay, FixedDay);
        double due = 0;
        qint64 count = 0;
        // Adds up the amount and count columns of every payment-method row.
        for (int r = 0; r < methods.data.RecordCount(); ++r) {
            due += methods.data.number(r, QStringLiteral("金额"));
            count += methods.data.integer(r, QStringLiteral("数量"));
        }
        QCOMPARE(due, 462.5);
        // Three accounts are paid on day T: b1, b2, and b5 with b6 merged.
        QCOMPARE(count, 3LL);
    }
};

QTEST_MAIN(TestItemDayStats)
#include "test_itemdaystats.moc"
