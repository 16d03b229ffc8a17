// Menu and customer workbooks, deleting all customers and clearing the database, on both
// databases: round trips, legacy files, refused workbooks and the fault sweep.
#include "core/codes.h"
#include "core/currentoperator.h"
#include "core/loginobj.h"
#include "core/schema.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "customers/serviceinfoobj.h"
#include "customers/memorialdays.h"
#include "customers/servimageobj.h"
#include "maintenance/clearobj.h"
#include "maintenance/ui/maintenancewindows.h"
#include "maintenance/ui/workbookcommands.h"
#include "maintenance/workbook.h"
#include "maintenance/workbookcells.h"
#include "maintenance/workbookobj.h"
#include "maintenance/workbookxml.h"
#include "support/faultsweep.h"
#include "support/testdb.h"
#include "workbookfixture.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

using namespace qavo;
using qavo::test::writeWorkbook;
using qavo::test::scalar;

namespace {

// The 25 SERVICE columns in workbook order; customerRow and customerCells fill cells by index in
// this order, e.g. 1 SERV_NAME, 3 BIRTHDAY, 11 CARD_ID, 18 STATE, 22 SERV_NBR, which are the
// letters B, D, L, S and W in the refusals.
const QString CustomerColumns = QStringLiteral(
    "SERV_ID,SERV_NAME,SEX,BIRTHDAY,PEC_ONE_DAY,PEC_TWO_DAY,PEC_THREE_DAY,ADDRESS,WORK_UNIT,WORK_FUNCTION,FAVOURITE,CARD_ID,CARD_NBR,"
    "RECOMMEND_ID,RECOMMEND_NAME,MANAGER_ID,CREATE_DATE,STATE_TIME,STATE,DEPICTION,POST_NBR,CAR_NBR,SERV_NBR,SERV_NBR2,SERV_NBR3");

// A NULL that carries a string type, and below one that carries a 64-bit integer type, rather than
// an invalid QVariant, for binding NULL into text and number columns.
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }
QVariant nullNumber() { return QVariant(QMetaType(QMetaType::LongLong)); }

// One customer of the generated archive: every fifth without birthday, card or source, phones
// with leading zeros, quotes and Chinese text.
QVariantList customerRow(qint64 i)
{
    // Every fifth customer (i = 0, 5, 10, ...) leaves birthday, lunar day, card, card number and
    // source empty; numbers are i * 3 + 2, so they run 2, 5, 8 with gaps and a restore must keep
    // them rather than renumber, e.g. i = 7 is customer 23 with phone 01380000007 and car number
    // 京A00007.
    const bool sparse = i % 5 == 0;
    return {i * 3 + 2,
            i % 2 ? QStringLiteral("王'小\"明%1").arg(i) : QStringLiteral("O'Brien \"Bob\" %1").arg(i),
            QString::number(i % 2),
            sparse ? nullText() : QVariant(QStringLiteral("1970-01-%1 00:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0'))),
            sparse ? nullText() : QVariant(QStringLiteral("正月初一")),
            nullText(),
            QString(),
            QStringLiteral("北京市“朝阳区”%1号").arg(i),
            QStringLiteral("单位,有限"),
            nullText(),
            QStringLiteral("红烧肉"),
            sparse ? nullNumber() : QVariant(i % 7),
            sparse ? nullText() : QVariant(QStringLiteral("000%1").arg(i)),
            sparse ? nullNumber() : QVariant(i % 9 + 1),
            sparse ? nullText() : QVariant(QStringLiteral("张经理")),
            1,
            QStringLiteral("2020-01-02 03:04:05"),
            QStringLiteral("2021-06-07 08:09:10"),
            State::Valid,
            QStringLiteral("备注 %1 'x'").arg(i),
            QStringLiteral("010020"),
            QStringLiteral("京A%1").arg(i % 100000, 5, 10, QLatin1Char('0')),
            QStringLiteral("0%1").arg(1380000000 + i),
            sparse ? nullText() : QVariant(QStringLiteral("01065%1").arg(i % 100000, 5, 10, QLatin1Char('0'))),
            QStringLiteral("00")};
}

bool fillCustomers(qint64 count)
{
    // All rows go in one transaction that commits only if every statement succeeded; a failed
    // statement returns false before the commit.
    Transaction tx;
    TPublic q;
    // The placeholder group "(?,?,...,?)" with one mark per column, 25 in all.
    const QString marks = QStringLiteral("(") + QStringList(25, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    // Up to 40 rows per INSERT, i.e. 1000 bound values per statement: 130,000 customers take 3,250
    // statements, three take one.
    constexpr qint64 PerStatement = 40;
    for (qint64 i = 0; i < count; i += PerStatement) {
        QStringList rows;
        QVariantList params;
        for (qint64 k = i; k < qMin(count, i + PerStatement); ++k) {
            rows << marks;
            params << customerRow(k);
        }
        if (!q.ExecSql(QStringLiteral("INSERT INTO SERVICE(%1) VALUES %2").arg(CustomerColumns, rows.join(QLatin1Char(','))), params))
            return false;
    }
    return tx.commit();
}

// A table's rows as texts, with an empty text and NULL alike (the workbook keeps no difference).
QStringList rowsOf(const QString& sql)
{
    // A query that cannot run returns one marker row holding the SQL, so a comparison fails and
    // shows it instead of matching an empty table.
    TPublic q;
    if (!q.OpenQuery(sql))
        return {QStringLiteral("unreadable: ") + sql};
    QStringList out;
    for (const QVariantList& row : q.result().rows) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << (v.isNull() ? QString() : v.toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Ordered by SERV_ID so the comparison does not depend on the order rows were stored in.
QStringList customers() { return rowsOf(QStringLiteral("SELECT %1 FROM SERVICE ORDER BY SERV_ID").arg(CustomerColumns)); }

QStringList menuTree()
{
    // The three menu tables from parent to child, each ordered by its key, as one list to compare
    // before and after.
    return rowsOf(QStringLiteral("SELECT RESOURCE_GROUP_ID, GROUP_NAME, CREATE_DATE, STATE FROM RESOURCE_GROUP ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT RESOURCE_GROUP_NEXT_ID, RESOURCE_GROUP_ID, GROUP_NEXT_NAME, CREATE_DATE, STATE FROM RESOUCE_GROUP_NEXT ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT RESOURCE_ID, RESOURCE_NAME, UNIT, UNIT_CHARGE, RESOURCE_GROUP_ID, CREATE_DATE, STATE_TIME, STATE, "
                                   "FEE_FLAG, CB_CHARGE, QUICK_KEY FROM RESOURCE ORDER BY 1"));
}

// What each bill line costs through the item it names.
QStringList billPrices()
{
    // An item's RESOURCE_GROUP_ID is joined to a sub-group key here; if a restore gave items or
    // sub-groups other keys, a bill line would join to another name and price or drop out of the
    // list.
    return rowsOf(QStringLiteral("SELECT B.ROW_ID, R.RESOURCE_NAME, R.UNIT_CHARGE, G.GROUP_NEXT_NAME FROM BILL B "
                                 "JOIN RESOURCE R ON R.RESOURCE_ID = B.RESOURCE_ID "
                                 "JOIN RESOUCE_GROUP_NEXT G ON G.RESOURCE_GROUP_NEXT_ID = R.RESOURCE_GROUP_ID ORDER BY B.ROW_ID"));
}

qint64 insert(const QString& sql, const QVariantList& params, const char* key)
{
    // Inserts one row and returns the new value of the named key column.
    return TPublic().InsertReturning(sql, params, QString::fromLatin1(key));
}

qint64 addGroup(const QString& name)
{
    // Fixed creation date and state, so menuTree compares equal after a round trip.
    return insert(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES(?, '2022-02-03 00:00:00', 'G0A')"), {name},
                  "RESOURCE_GROUP_ID");
}

qint64 addSubGroup(qint64 group, const QString& name)
{
    return insert(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID, GROUP_NEXT_NAME, CREATE_DATE, STATE) "
                                 "VALUES(?, ?, '2022-02-03 00:00:00', 'G0A')"),
                  {group, name}, "RESOURCE_GROUP_NEXT_ID");
}

// cost may be a null QVariant for a NULL CB_CHARGE, and quickKey may be empty.
qint64 addItem(qint64 subGroup, const QString& name, double price, const QVariant& cost, const QString& quickKey)
{
    return insert(QStringLiteral("INSERT INTO RESOURCE(RESOURCE_NAME, UNIT, UNIT_CHARGE, RESOURCE_GROUP_ID, CREATE_DATE, STATE_TIME, STATE, "
                                 "FEE_FLAG, CB_CHARGE, QUICK_KEY) VALUES(?, '份', ?, ?, '2022-02-03 00:00:00', '2022-03-04 05:06:07', 'G0A', '是', ?, ?)"),
                  {name, price, subGroup, cost, quickKey}, "RESOURCE_ID");
}

void addBillLine(qint64 item)
{
    // A line on bill 1 for two units of the item, copying its name and group; a failed QVERIFY
    // here returns only from this helper.
    QVERIFY(TPublic().ExecSql(QStringLiteral("INSERT INTO BILL(BILL_ID, RESOURCE_ID, RESOURCE_NAME, RESOURCE_NUM, RESOURCE_GROUP_ID, DO_METHOD, "
                                             "DO_METHOD_NAME, CREATE_DATE, STATE, STA_FLAG) "
                                             "SELECT 1, RESOURCE_ID, RESOURCE_NAME, 2, RESOURCE_GROUP_ID, 1, '正常', '2022-05-06 12:00:00', 'G0A', '0' "
                                             "FROM RESOURCE WHERE RESOURCE_ID = ?"),
                              {item}));
}

// Three of seven rows kept in each menu table: keys 1, 3 and 7, each referring across the gaps.
void gappedMenu()
{
    // On a fresh database each table numbers from 1, so the seven rows get keys 1 to 7 and the
    // literal keys below hold.
    QList<qint64> groups, subs, items;
    for (int i = 1; i <= 7; ++i)
        groups << addGroup(QStringLiteral("类别%1").arg(i));
    // Parents by key, among the keys that stay.
    const int subParent[] = {7, 1, 1, 1, 1, 1, 3}, itemParent[] = {3, 1, 7, 1, 1, 1, 1};
    // The parent of row i is entry i - 1: sub-group 1 sits under group 7 and sub-group 7 under
    // group 3; item 1 sits under sub-group 3 and item 3 and item 7 under sub-group 1, so the rows
    // that survive refer across the gaps.
    for (int i = 1; i <= 7; ++i)
        subs << addSubGroup(groups.at(subParent[i - 1] - 1), QStringLiteral("二级%1").arg(i));
    // Item i costs 10.5 * i with cost 2.25 * i (item 7: 73.5 and 15.75); item 3 has no cost and
    // item 1 no quick key, to carry NULL and empty cells.
    for (int i = 1; i <= 7; ++i)
        items << addItem(subs.at(itemParent[i - 1] - 1), QStringLiteral("菜%1").arg(i), 10.5 * i, i == 3 ? QVariant() : QVariant(2.25 * i),
                         i == 1 ? QString() : QStringLiteral("k%1").arg(i));
    QCOMPARE(items.last(), qint64(7));
    // Keys 2, 4, 5 and 6 are deleted from items first, then sub-groups, then groups, children
    // before parents.
    for (const char* table : {"RESOURCE", "RESOUCE_GROUP_NEXT", "RESOURCE_GROUP"}) {
        const QString key = QString::fromLatin1(table) == QLatin1String("RESOURCE") ? QStringLiteral("RESOURCE_ID")
                            : QString::fromLatin1(table) == QLatin1String("RESOURCE_GROUP") ? QStringLiteral("RESOURCE_GROUP_ID")
                                                                                             : QStringLiteral("RESOURCE_GROUP_NEXT_ID");
        QVERIFY(TPublic().ExecSql(QStringLiteral("DELETE FROM %1 WHERE %2 IN (2, 4, 5, 6)").arg(QLatin1String(table), key)));
    }
    // The three kept items, 1, 3 and 7, all point at kept sub-groups.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE WHERE RESOURCE_GROUP_ID IN (1, 3, 7)")).toInt(), 3);
}

// Rows per sheet of a workbook, in sheet order.
QList<int> sheetRows(const QString& path, QStringList* names = nullptr)
{
    // Counts rows per sheetIndex as the reader delivers them, filling skipped indices with 0; a
    // sheet past the last one with rows does not appear, and a failed read gives {-1} so any
    // comparison fails.
    QList<int> counts;
    const WorkbookReadResult r = readWorkbook(path, [&](const WorkbookRow& row) {
        while (counts.size() <= row.sheetIndex)
            counts << 0;
        ++counts[row.sheetIndex];
        return true;
    });
    if (names)
        *names = r.sheetNames;
    return r.ok ? counts : QList<int>{-1};
}

QStringList customerCells(qint64 id, const QString& name)
{
    // A valid customer row: sex 1, the two times, State::Valid and a phone with a leading zero at
    // SERV_NBR (index 22); other cells empty.
    QStringList cells(25);
    cells[0] = QString::number(id);
    cells[1] = name;
    cells[2] = QStringLiteral("1");
    cells[16] = QStringLiteral("2023-01-01 00:00:00");
    cells[17] = QStringLiteral("2023-01-01 00:00:00");
    cells[18] = State::Valid;
    cells[22] = QStringLiteral("0755123");
    return cells;
}

QList<QStringList> menuSheet(int sheet)
{
    // Three sheets for a menu restore: groups 2 and 5; sub-group 4 under 5 and 9 under 2; item 11
    // under sub-group 4 with no cost and quick key "mt", item 12 under 9 with cost 12 and no quick
    // key.
    switch (sheet) {
    case 0: return {{QStringLiteral("2"), QStringLiteral("热菜"), QStringLiteral("2022-01-01"), QStringLiteral("G0A")},
                    {QStringLiteral("5"), QStringLiteral("酒水"), QStringLiteral("2022-01-01"), QStringLiteral("G0A")}};
    case 1: return {{QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("白酒"), QStringLiteral("2022-01-01"), QStringLiteral("G0A")},
                    {QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("小炒"), QStringLiteral("2022-01-01"), QStringLiteral("G0A")}};
    default: return {{QStringLiteral("11"), QStringLiteral("茅台"), QStringLiteral("瓶"), QStringLiteral("1499"), QStringLiteral("4"),
                      QStringLiteral("2022-01-01"), QStringLiteral("2022-01-01"), QStringLiteral("G0A"), QStringLiteral("否"),
                      QString(), QStringLiteral("mt")},
                     {QStringLiteral("12"), QStringLiteral("小炒肉"), QStringLiteral("份"), QStringLiteral("38.5"), QStringLiteral("9"),
                      QStringLiteral("2022-01-01"), QStringLiteral("2022-01-01"), QStringLiteral("G0A"), QStringLiteral("是"),
                      QStringLiteral("12"), QString()}};
    }
}

qint64 addOperator(const QString& login, const QString& type)
{
    // An operator with a NULL password and one grant on functionName(0, 0), the grant
    // clearKeepsLogin counts for "admin".
    const qint64 id = insert(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                            "VIP_MANAGER_PASSWORD_CRYPT,LEVE_ID,LEVE_LEARD) VALUES(?,?,?,NULL,1,0)"),
                             {login, login, type}, "VIP_MANAGER_ID");
    TPublic().ExecSql(QStringLiteral("INSERT INTO VIP_MANAGER_FUNCTION(VIP_MANAGER_ID, FUNCTION_NAME, READ_FLAG, CREATE_DATE, STATE) "
                                     "VALUES(?, ?, '1', '2022-01-01 00:00:00', 'G0A')"),
                      {id, functionName(0, 0)});
    return id;
}

// Some rows in most business tables, a photo and a staff level.
void fillBusiness()
{
    // Three customers (numbers 2, 5 and 8), a photo for customer 2, a comment on customer 5, a
    // card, a room type, a staff level, the gapped menu and one bill line for item 7.
    TPublic q;
    QVERIFY(fillCustomers(3));
    QVERIFY(TServImageObj().AddPhotoBytes(2, QByteArray("GIF89a"), QStringLiteral("gif")).ok);
    for (const char* sql : {"INSERT INTO CARD(CARD_NAME, CREATE_DATE, STATE) VALUES('金卡', '2022-01-01 00:00:00', 'G0A')",
                            "INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES('包间', '2022-01-01 00:00:00', 'G0A')",
                            "INSERT INTO VIP_MANAGER_LEVE(LEVE_NAME, STATE) VALUES('经理', 'G0A')",
                            "INSERT INTO SERV_COMMENT(SERV_ID, CREATE_DATE, DEPICTION) VALUES(5, '2022-01-01 00:00:00', '好')"})
        QVERIFY(q.ExecSql(QString::fromUtf8(sql)));
    gappedMenu();
    addBillLine(7);
}

// A stand-in for the legacy reader program.
QString readerScript(const QString& folder, const char* name, const QByteArray& body)
{
    // Writes a shell script running the given body and makes it owner-executable; an empty path
    // comes back if the file cannot be opened.
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("#!/bin/sh\n" + body + '\n');
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// The menu tables from parent to child.
const QStringList MenuTables = {QStringLiteral("RESOURCE_GROUP"), QStringLiteral("RESOUCE_GROUP_NEXT"), QStringLiteral("RESOURCE")};

} // namespace

class TestWorkbooks : public QObject {
    Q_OBJECT
private slots:
    // Without workbook support or the temporary folder every test would fail for that one reason.
    void initTestCase()
    {
        QVERIFY(workbookSupport());
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        // Message boxes are recorded instead of shown, and the record starts empty for each test.
        MessageBox::setTestMode(true);
        MessageBox::shown().clear();
    }

    // 130,000 customers go out on three sheets and come back exactly, keeping their numbers;
    // the next new customer is numbered above all of them.
    void customerRoundTrip_data() { test::addBackendColumn(); }
    // 130,000 rows split as 60,000 + 60,000 + 10,000, so a sheet holds at most 60,000; after
    // deleting and restoring, the customers compare equal row by row, numbers included.
    void customerRoundTrip()
    {
        QAVO_OPEN_FRESH_DB();
        QVERIFY(fillCustomers(130000));
        const QStringList before = customers();
        const QString file = m_dir.filePath(QStringLiteral("customers.xlsx"));
        TWorkbookObj obj;
        const MaintenanceOutcome out = obj.BackupCustomers(file);
        QVERIFY2(out.ok, qPrintable(out.message));
        QCOMPARE(obj.rowCount(), qint64(130000));
        QStringList names;
        QCOMPARE(sheetRows(file, &names), (QList<int>{60000, 60000, 10000}));
        QCOMPARE(names, (QStringList{QStringLiteral("Sheet1"), QStringLiteral("Sheet2"), QStringLiteral("Sheet3")}));

        QVERIFY(TClearObj().DeleteCustomers().ok);
        const MaintenanceOutcome in = obj.RestoreCustomers(file);
        QVERIFY2(in.ok, qPrintable(in.message));
        QCOMPARE(obj.rowCount(), qint64(130000));
        QCOMPARE(customers(), before);

        qint64 id = 0;
        TService s;
        s.SERV_NAME = QStringLiteral("新客");
        s.SEX = Sex::Male;
        QVERIFY(TServiceInfoObj().AddCustomer(s, &id).ok);
        // The highest imported number is 129999 * 3 + 2 = 389999, and the next new customer must
        // be numbered above it.
        QVERIFY(id > 129999 * 3 + 2);
    }

    // Keys 1, 3, 7: the tree and what old bill lines cost survive clearing and importing, into
    // the same database and into a fresh one; new rows never take a key the workbook used.
    void menuRoundTrip_data() { test::addBackendColumn(); }
    // The tree and the prices of bill lines for items 7 and 3 must come back unchanged after a
    // clear and a restore, on the same database and on a fresh one.
    void menuRoundTrip()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(int, backend);
        gappedMenu();
        addBillLine(7);
        addBillLine(3);
        const QStringList tree = menuTree(), prices = billPrices();
        QCOMPARE(prices.size(), 2);
        const QString file = m_dir.filePath(QStringLiteral("menu.xlsx"));
        QVERIFY(TWorkbookObj().BackupMenu(file).ok);
        QCOMPARE(sheetRows(file), (QList<int>{3, 3, 3}));

        QVERIFY(TClearObj().ClearMenu().ok);
        QVERIFY(menuTree().isEmpty());
        // The cleared table is empty, yet the next group is 8: clearing does not restart
        // numbering.
        QCOMPARE(addGroup(QStringLiteral("新类别")), qint64(8));

        const MaintenanceOutcome in = TWorkbookObj().RestoreMenu(file);
        QVERIFY2(in.ok, qPrintable(in.message));
        // The restore replaces the menu, so the group numbered 8 is gone and keys 1, 3 and 7 are
        // back.
        QCOMPARE(menuTree(), tree);
        QCOMPARE(billPrices(), prices);
        // A new item is numbered 8, above the highest key the workbook brought in.
        QCOMPARE(addItem(7, QStringLiteral("新菜"), 1, {}, {}), qint64(8));

        QString error;
        // Into a fresh database, where nothing was numbered before, new rows must still go above
        // 7, the highest imported key.
        QVERIFY2(test::openFresh(Dialect(backend), &error), qPrintable(error));
        QVERIFY(TWorkbookObj().RestoreMenu(file).ok);
        QCOMPARE(menuTree(), tree);
        QVERIFY(addGroup(QStringLiteral("新类别")) > 7);
        QVERIFY(addSubGroup(7, QStringLiteral("新二级")) > 7);
        QVERIFY(addItem(7, QStringLiteral("新菜"), 1, {}, {}) > 7);
    }

    // A workbook saved by an old spreadsheet program: numbers, real dates and text cells.
    void legacyXls_data() { test::addBackendColumn(); }
    void legacyXls()
    {
        QAVO_OPEN_FRESH_DB();
        TWorkbookObj obj;
        // An old-format file of two customers; the expected texts show numbers as digits, a date
        // cell as a full timestamp and empty cells as empty.
        const MaintenanceOutcome in = obj.RestoreCustomers(QFINDTESTDATA("data/customers.xls"));
        QVERIFY2(in.ok, qPrintable(in.message));
        QCOMPARE(obj.rowCount(), qint64(2));
        const QStringList rows = rowsOf(QStringLiteral("SELECT SERV_ID, SERV_NAME, BIRTHDAY, WORK_UNIT, CARD_ID, CARD_NBR, RECOMMEND_ID, "
                                                       "RECOMMEND_NAME, CREATE_DATE, STATE_TIME, SERV_NBR, SERV_NBR2 FROM SERVICE ORDER BY SERV_ID"));
        QCOMPARE(rows, (QStringList{
                           QStringLiteral("101|王小明|1980-05-06 00:00:00|公司,有限|2|123|||2021-03-04 10:11:12|2021-03-05 08:00:00|13800138000|1065529988"),
                           QStringLiteral("205|Li \"Lee\"|||||3|张经理|2019-12-31 23:59:59|2020-01-01 00:00:00|13911112222|"),
                       }));
    }

    // A cell that does not fit refuses the whole workbook before anything is deleted, and the
    // message names the sheet, the row and the column.
    void badCellRefused_data()
    {
        // Each row writes one bad value into one cell of the third row of the given sheet; the
        // refusal must name that sheet and row followed by the expected column text.
        QTest::addColumn<int>("backend");
        QTest::addColumn<int>("sheet"); // 0-based; the bad row is its third
        QTest::addColumn<bool>("menu");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        for (const auto& [name, dialect] : test::backends()) {
            // sheet defaults to 1, the second sheet; the tag is "backend/what".
            const auto row = [&](const char* what, int sheet = 1) -> QTestData& {
                return QTest::newRow(QByteArray(name + '/' + what).constData()) << int(dialect) << sheet;
            };
            row("birthday") << false << 3 << QStringLiteral("明天") << QStringLiteral("第D列（BIRTHDAY）");
            row("card") << false << 11 << QStringLiteral("金卡") << QStringLiteral("第L列（CARD_ID）");
            row("phone too wide") << false << 22 << QStringLiteral("0123456789012345678901") << QStringLiteral("第W列（SERV_NBR）");
            // Customer number 1 is already on Sheet1, so the third row of Sheet2 duplicates it.
            row("duplicate number") << false << 0 << QStringLiteral("1") << QStringLiteral("第A列（SERV_ID）");
            // An empty number on a row that still has a name, which badCellRefused writes.
            row("missing number") << false << 0 << QString() << QStringLiteral("第A列（SERV_ID）");
            // The archive's own window requires a name, and shows only valid customers.
            row("empty name") << false << 1 << QStringLiteral("  ") << QStringLiteral("第B列（SERV_NAME）：客户名称不能为空");
            row("unknown state") << false << 18 << QStringLiteral("G0Z") << QStringLiteral("第S列（STATE）：“G0Z”不是状态代码");
            row("menu parent") << true << 1 << QStringLiteral("五") << QStringLiteral("第B列（RESOURCE_GROUP_ID）");
            // Key 4 on the added third sub-group row repeats sub-group 4.
            row("menu duplicate key") << true << 0 << QStringLiteral("4") << QStringLiteral("第A列（RESOURCE_GROUP_NEXT_ID）");
            row("sub-group of a missing group") << true << 1 << QStringLiteral("99")
                                                << QStringLiteral("第B列（RESOURCE_GROUP_ID）：工作表“Sheet1”中没有编号为“99”的一级类别");
            // Sub-groups in that workbook are 4, 9 and 8, so an item under 2 has no parent.
            row("item of a missing sub-group", 2) << true << 4 << QStringLiteral("2")
                                                  << QStringLiteral("第E列（RESOURCE_GROUP_ID）：工作表“Sheet2”中没有编号为“2”的二级类别");
        }
    }
    void badCellRefused()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(int, sheet);
        QFETCH(bool, menu);
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // Four customers and the gapped menu are present, so a refusal that deleted anything would
        // change the snapshot.
        QVERIFY(fillCustomers(4));
        gappedMenu();
        const QStringList before = customers() + menuTree();

        const QString file = m_dir.filePath(QStringLiteral("bad.xlsx"));
        QList<QList<QStringList>> sheets;
        if (menu) {
            sheets = {menuSheet(0), menuSheet(1), menuSheet(2)};
            // A third sub-group, 8 under group 2, and a third item copied from item 11 with key 13
            // and no quick key, so each menu sheet has a third row for the bad cell.
            sheets[1] << QStringList{QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("凉菜"), QStringLiteral("2022-01-01"), State::Valid};
            sheets[2] << sheets[2][0];
            sheets[2][2][0] = QStringLiteral("13");
            sheets[2][2][10] = QString();
            sheets[sheet][2][column] = value;
        } else {
            // Sheet1 holds customers 1 and 2, Sheet2 customers 3 to 6; the third row of Sheet2 is
            // customer 5.
            sheets = {{customerCells(1, QStringLiteral("甲")), customerCells(2, QStringLiteral("乙"))}, {}};
            for (int i = 3; i <= 6; ++i)
                sheets[1] << customerCells(i, QStringLiteral("丙"));
            sheets[1][2][column] = value;
            if (value.isEmpty())
                sheets[1][2][1] = QStringLiteral("无编号"); // the row still has content
        }
        writeWorkbook(file, sheets);

        const MaintenanceOutcome o = menu ? TWorkbookObj().RestoreMenu(file) : TWorkbookObj().RestoreCustomers(file);
        QVERIFY(!o.ok);
        // The sheet and row come right before the column text, e.g. 工作表“Sheet2”第3行 followed by
        // 第D列（BIRTHDAY）.
        QVERIFY2(o.message.contains(QStringLiteral("工作表“Sheet%1”第3行").arg(sheet + 1) + expected), qPrintable(o.message));
        QVERIFY2(o.message.endsWith(QStringLiteral("失败！")), qPrintable(o.message));
        // Customers and menu are exactly as before: the refusal came before any delete.
        QCOMPARE(customers() + menuTree(), before);
    }

    // Workbooks saved by a spreadsheet program (gnumeric's converter, see data/make-fixtures.sh):
    // typed dates in text columns come in as the dates the sheet shows, date-times keep their
    // time from .xls as from .xlsx, numbers in text columns as their digits, an empty state as
    // the valid one, so the customer is found by the archive and the phone lookup.
    void typedCustomerCells_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("file");
        for (const auto& [name, dialect] : test::backends())
            for (const char* ext : {"xlsx", "xls"})
                QTest::newRow(QByteArray(name + '/' + ext).constData()) << int(dialect) << QStringLiteral("data/typed-customers.") + QLatin1String(ext);
    }
    void typedCustomerCells()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, file);
        const MaintenanceOutcome in = TWorkbookObj().RestoreCustomers(QFINDTESTDATA(file));
        QVERIFY2(in.ok, qPrintable(in.message));
        QCOMPARE(rowsOf(QStringLiteral("SELECT SERV_ID, SERV_NAME, BIRTHDAY, PEC_ONE_DAY, PEC_TWO_DAY, PEC_THREE_DAY, CARD_NBR, CREATE_DATE, "
                                       "STATE_TIME, STATE, POST_NBR, SERV_NBR FROM SERVICE ORDER BY SERV_ID")),
                 (QStringList{
                     QStringLiteral("7|张三|1980-05-06 00:00:00|2026-12-20|2027-01-05|||2026-01-01 10:00:00|2026-03-04 18:30:15|G0A|100000|13800138000"),
                     QStringLiteral("12|李四||||2026-02-03 08:15:00|0.5|2026-05-06 00:00:00|2026-05-06 23:59:59|G0A||13911112222"),
                 }));
        // The stored lunar-day text reads back as a date: the next occurrence after the first of
        // that month is the 20th.
        QCOMPARE(nextOccurrence(scalar(QStringLiteral("SELECT PEC_ONE_DAY FROM SERVICE WHERE SERV_ID = 7")).toString(), QDate(2026, 12, 1)),
                 QDate(2026, 12, 20));
        TServiceInfoObj archive;
        // The imported phone number is found by the archive's phone lookup, which returns customer
        // 12.
        QVERIFY(archive.FindServiceByPhone(QStringLiteral("13911112222")));
        QCOMPARE(archive.record().SERV_ID, qint64(12));
    }

    // The menu's times from both kinds of file, on three sheets a spreadsheet program wrote.
    void typedMenuCells_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("file");
        for (const auto& [name, dialect] : test::backends())
            for (const char* ext : {"xlsx", "xls"})
                QTest::newRow(QByteArray(name + '/' + ext).constData()) << int(dialect) << QStringLiteral("data/typed-menu.") + QLatin1String(ext);
    }
    void typedMenuCells()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, file);
        const MaintenanceOutcome in = TWorkbookObj().RestoreMenu(QFINDTESTDATA(file));
        QVERIFY2(in.ok, qPrintable(in.message));
        QCOMPARE(menuTree(), (QStringList{QStringLiteral("1|热菜|2026-01-01 09:30:00|G0A"), QStringLiteral("10|1|小炒|2026-01-02 00:00:00|G0A"),
                                          QStringLiteral("100|小炒肉|份|38.5|10|2026-01-03 11:00:00|2026-02-03 12:34:56|G0A|是|12.5|xcr")}));
    }

    // Day numbers as a date-formatted cell shows them, including the 1900 system's phantom
    // 29 February and the 1904 system; and which format codes are dates.
    void dateCells_data()
    {
        // Serial day numbers as a date-formatted cell shows them: a whole number gives a date, a
        // fraction adds a time of day, and a fraction alone gives a time.
        QTest::addColumn<double>("serial");
        QTest::addColumn<bool>("date1904");
        QTest::addColumn<QString>("text");
        QTest::newRow("day") << 46376.0 << false << QStringLiteral("2026-12-20");
        // 0.41666... of a day is 10 hours, so the time shown is 10:00:00.
        QTest::newRow("date-time") << 46023.4166666666666679 << false << QStringLiteral("2026-01-01 10:00:00");
        // 1e-8 of a day is under a millisecond, so rounding to whole seconds reaches the next
        // midnight and only a date is shown.
        QTest::newRow("last second rounds") << 46085.99999999 << false << QStringLiteral("2026-03-05");
        QTest::newRow("time alone") << 0.4375 << false << QStringLiteral("10:30:00");
        // In the 1900 system serial 60 is the phantom 29 February, so 59 and 61 fall on the days
        // either side of it.
        QTest::newRow("before the phantom day") << 59.0 << false << QStringLiteral("1900-02-28");
        QTest::newRow("after the phantom day") << 61.0 << false << QStringLiteral("1900-03-01");
        // The 1904 system counts 1462 days fewer, so 44914 shows the same day as 46376 does in the
        // 1900 system.
        QTest::newRow("1904 system") << 44914.0 << true << QStringLiteral("2026-12-20");
        QTest::newRow("negative stays a number") << -3.0 << false << QStringLiteral("-3");
    }
    void dateCells()
    {
        QFETCH(double, serial);
        QFETCH(bool, date1904);
        QFETCH(QString, text);
        QCOMPARE(serialDateText(serial, date1904), text);
    }
    void dateFormatCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("date");
        // Date codes hold date or time letters outside quotes, escapes and colour brackets; an
        // elapsed-hours bracket like [h] counts as time.
        QTest::newRow("iso date") << "yyyy-mm-dd" << true;
        QTest::newRow("Chinese date") << "yyyy\"年\"m\"月\"d\"日\"" << true;
        QTest::newRow("elapsed hours") << "[h]:mm:ss" << true;
        QTest::newRow("one decimal") << "0.0" << false;
        QTest::newRow("general") << "General" << false;
        QTest::newRow("letters only quoted") << "0\" days\"" << false;
        QTest::newRow("colour and escaped letter") << "[Red]0\\d" << false;
        QTest::newRow("accounting") << "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)" << false;
    }
    void dateFormatCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, date);
        QCOMPARE(isDateFormatCode(code), date);
    }

    // Hostile .xlsx files: invalid escapes, a cell longer than any column, more shared texts
    // than a workbook can need. Refused with a short message that quotes at most 40 characters.
    void readerRefusals_data()
    {
        // maxChars and maxStrings set the reader's limits per row; an empty expected text means
        // the file must read and give exactly cells.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<int>("maxStrings");
        QTest::addColumn<QString>("expected"); // in the refusal; empty: read, giving cells
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("valid escapes") << "data/escape-valid.xlsx" << 100 << 100 << QString()
                                       << QStringList{QStringLiteral("a\rb"), QStringLiteral("\U0001F600"), QStringLiteral("_x0041_")};
        QTest::newRow("lone high surrogate") << "data/escape-lone-high.xlsx" << 100 << 100 << QStringLiteral("无效的字符转义") << QStringList();
        QTest::newRow("lone low surrogate, inline") << "data/escape-lone-low.xlsx" << 100 << 100
                                                    << QStringLiteral("工作表“Sheet1”第1行第A列：文字含有无效的字符转义") << QStringList();
        QTest::newRow("long shared text") << "data/long-cell.xlsx" << 1000 << 100 << QStringLiteral("文字长达5000个字符，超过可导入的1000个字符")
                                          << QStringList();
        QTest::newRow("text of millions") << "data/long-inline.xlsx" << 1000 << 100 << QStringLiteral("超过1000个字符") << QStringList();
        QTest::newRow("too many shared texts") << "data/many-strings.xlsx" << 100 << 5 << QStringLiteral("共享文字超过5条") << QStringList();
    }
    void readerRefusals()
    {
        QFETCH(QString, file);
        QFETCH(int, maxChars);
        QFETCH(int, maxStrings);
        QFETCH(QString, expected);
        QFETCH(QStringList, cells);
        WorkbookLimits limits;
        limits.maxCellChars = maxChars;
        limits.maxSharedStrings = maxStrings;
        QStringList read;
        const WorkbookReadResult r = readWorkbook(QFINDTESTDATA(file), [&](const WorkbookRow& row) {
            read += row.cells;
            return true;
        }, limits);
        if (expected.isEmpty()) {
            QVERIFY2(r.ok, qPrintable(r.error));
            QCOMPARE(read, cells);
            return;
        }
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(expected), qPrintable(r.error));
        // The refusal stays short even for a text of millions of characters.
        QVERIFY2(r.error.size() < 200, qPrintable(r.error.left(300)));
        // At most 40 characters of the offending text are quoted, so no run of 41 appears.
        QVERIFY(!r.error.contains(QString(41, QChar(u'长'))));
    }

    // The legacy reader runs apart: a crash, a hang, a reader that stops midway or a damaged
    // file that crashes the library is a refusal, never the end of this process, and the
    // customers stay as they were.
    void legacyReaderFailures_data()
    {
        // An empty script runs the real reader on the file; "missing" points the reader at a path
        // that does not exist.
        QTest::addColumn<QByteArray>("script"); // empty: the real reader on the file
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("library crashes on a damaged file") << QByteArray() << "../../fuzz/known-faults/freexl-segv.xls"
                                                            << QStringLiteral("工作簿已损坏");
        QTest::newRow("reader crashes") << QByteArray("kill -SEGV $$") << "data/customers.xls" << QStringLiteral("工作簿已损坏");
        QTest::newRow("reader hangs") << QByteArray("exec sleep 60") << "data/customers.xls" << QStringLiteral("工作簿已损坏");
        QTest::newRow("reader stops midway") << QByteArray("printf 'S\\005\\000\\000\\000Sh'") << "data/customers.xls"
                                             << QStringLiteral("工作簿已损坏");
        QTest::newRow("reader sends garbage") << QByteArray("printf 'Q'; exit 0") << "data/customers.xls" << QStringLiteral("工作簿已损坏");
        QTest::newRow("reader missing") << QByteArray("missing") << "data/customers.xls" << QStringLiteral("不能启动工作簿读取程序");
    }
    void legacyReaderFailures()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        const QString path = QFINDTESTDATA(file);
        QVERIFY(!path.isEmpty());
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        QVERIFY(fillCustomers(3));
        const QStringList before = customers();
        // The second argument of setLegacyReader is passed as written.
        if (script == "missing")
            setLegacyReader(m_dir.filePath(QStringLiteral("no-such-reader")), 2);
        else if (!script.isEmpty())
            setLegacyReader(readerScript(m_dir.path(), "reader.sh", script), 2);
        const MaintenanceOutcome o = TWorkbookObj().RestoreCustomers(path);
        // The reader is reset before any check, since a failing QVERIFY returns at once and would
        // leave later tests with this reader.
        setLegacyReader({});
        QVERIFY(!o.ok);
        QVERIFY2(o.message.contains(expected), qPrintable(o.message));
        // Whatever way the reader fails, the customers are exactly as before.
        QCOMPARE(customers(), before);
    }

    // Staff adding a customer while an import runs wait for it and number above every
    // imported customer: the import holds the numbering lock for its whole transaction.
    void importHoldsNumbering_data() { test::addBackendColumn(); }
    void importHoldsNumbering()
    {
        // 200 customers numbered 1 to 200, more than one INSERT takes, so the progress callback
        // runs between two statements while the import's rows are written but not committed.
        QAVO_OPEN_FRESH_DB();
        // More rows than one statement inserts: the progress comes between two statements.
        const QString file = m_dir.filePath(QStringLiteral("race.xlsx"));
        QList<QStringList> rows;
        for (int i = 1; i <= 200; ++i)
            rows << customerCells(i, QStringLiteral("客%1").arg(i));
        writeWorkbook(file, {rows});
        // The second connection opens to the same database the test uses.
        const DbLocation location = TDataConnPool::instance().main()->location();
        qint64 added = -1;
        QSemaphore opened, go, done;
        // Another workstation, connected before the import starts.
        QThread* station = QThread::create([&] {
            QString error;
            const std::unique_ptr<DbConnection> c = DbConnection::open(location, QStringLiteral("station"), &error);
            // opened tells the import it may start; go holds the station back until the import is
            // midway.
            opened.release();
            go.acquire();
            if (c) {
                ScopedConnection scoped(c.get());
                TService s;
                s.SERV_NAME = QStringLiteral("新客");
                s.SEX = Sex::Male;
                TServiceInfoObj().AddCustomer(s, &added);
            }
            done.release();
        });
        station->start();
        // The import starts only after the station has connected.
        opened.acquire();
        bool asked = false;
        // Only the first progress call releases the station, which std::exchange ensures; the
        // import then waits up to 1.5 s for the station to finish.
        const MaintenanceOutcome o = TWorkbookObj().RestoreCustomers(file, [&](qint64) {
            if (std::exchange(asked, true))
                return;
            // The imported rows are written but not committed: the workstation adds a customer
            // now, and is given time to finish if nothing holds it back.
            go.release();
            done.tryAcquire(1, 1500);
        });
        QVERIFY(asked);
        QVERIFY(station->wait(60000));
        delete station;
        QVERIFY2(o.ok, qPrintable(o.message));
        // The station's customer is numbered 201: it got its number only after the import
        // committed customers 1 to 200, and there are 201 distinct numbers.
        QCOMPARE(added, qint64(201));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(DISTINCT SERV_ID) FROM SERVICE")).toInt(), 201);
    }

    // Empty cells import as NULL, 0 or empty text; missing sheets and foreign files are refused.
    void emptyCellsAndForeignFiles_data() { test::addBackendColumn(); }
    void emptyCellsAndForeignFiles()
    {
        QAVO_OPEN_FRESH_DB();
        const QString file = m_dir.filePath(QStringLiteral("menu-empty.xlsx"));
        writeWorkbook(file, {menuSheet(0), menuSheet(1), menuSheet(2)});
        QVERIFY(TWorkbookObj().RestoreMenu(file).ok);
        // Item 11's empty cost imports as NULL and item 12's empty quick key as NULL, while item
        // 12's cost 12 is kept.
        QCOMPARE(rowsOf(QStringLiteral("SELECT RESOURCE_ID, CASE WHEN CB_CHARGE IS NULL THEN 'null' END, CASE WHEN QUICK_KEY IS NULL THEN 'null' "
                                       "ELSE QUICK_KEY END, RESOURCE_GROUP_ID FROM RESOURCE ORDER BY 1")),
                 (QStringList{QStringLiteral("11|null|mt|4"), QStringLiteral("12||null|9")}));

        const QStringList tree = menuTree();
        const QString twoSheets = m_dir.filePath(QStringLiteral("two.xlsx"));
        writeWorkbook(twoSheets, {menuSheet(0), menuSheet(1)});
        // A menu workbook with only two sheets is refused with the menu restore's failure line.
        const MaintenanceOutcome missing = TWorkbookObj().RestoreMenu(twoSheets);
        QVERIFY(!missing.ok);
        QVERIFY(missing.message.endsWith(QStringLiteral("菜牌还原失败！")));

        const QString text = m_dir.filePath(QStringLiteral("notes.xlsx"));
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("just text\n");
        f.close();
        // A text file named .xlsx is refused, and the message names the file.
        const MaintenanceOutcome foreign = TWorkbookObj().RestoreMenu(text);
        QVERIFY(!foreign.ok);
        QVERIFY(foreign.message.contains(text));
        // Neither refusal changed the menu.
        QCOMPARE(menuTree(), tree);
    }

    // A cell or row past the sheet's last column or row marks a damaged file: refused at once,
    // without growing a row to millions of cells or overflowing the reference.
    void damagedReferences_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("column letters past any int") << "data/damaged-column.xlsx";
        QTest::newRow("column past XFD") << "data/damaged-wide.xlsx";
        QTest::newRow("row past the last, then one more") << "data/damaged-row.xlsx";
    }
    void damagedReferences()
    {
        QFETCH(QString, file);
        const QString path = QFINDTESTDATA(file);
        QVERIFY(!path.isEmpty());
        qsizetype widest = 0;
        // widest records the widest row the reader delivers before it refuses the file.
        const WorkbookReadResult r = readWorkbook(path, [&](const WorkbookRow& row) {
            widest = qMax(widest, row.cells.size());
            return true;
        });
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("工作簿已损坏")), qPrintable(r.error));
        // No row may grow past 16384 cells, the column count up to XFD.
        QVERIFY(widest <= 16384);
    }

    // Cells as other writers store them (data/make-fixtures.sh) read as the sheet shows them.
    void cellForms()
    {
        QStringList rows;
        // Each row is given as its row number and its cells; the expected list has no rows 3 and
        // 5.
        const WorkbookReadResult r = readWorkbook(QFINDTESTDATA("data/cell-forms.xlsx"), [&](const WorkbookRow& row) {
            rows << QString::number(row.row) + QLatin1Char('|') + row.cells.join(QLatin1Char('|'));
            return true;
        });
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(rows, (QStringList{QStringLiteral("1|plain||王 小明"), QStringLiteral("2|inline||x\ry|1.5"),
                                    QStringLiteral("4||TRUE|2026-12-20|#N/A|1000|a&b中"), QStringLiteral("6|<tag> \"q\"|line1\nline2|inline in a number")}));
    }

    // The sheet scanner reads what XML writers put in a part, whether the bytes come at once or
    // one at a time, and stops at what is not well formed: the trace shows the elements with
    // their r, t and s attributes and the texts, "!" where it refuses.
    void xmlScanner_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("trace");
        QTest::newRow("prefixed names, empty element") << QByteArray("<x:sheetData xmlns:x=\"urn:x\"><x:row r=\"1\"><x:c r=\"A1\" t=\"s\"/></x:row></x:sheetData>")
                                                       << 100 << QStringLiteral("<sheetData><row r=1><c r=A1 t=s></c></row></sheetData>");
        QTest::newRow("entities and references") << QByteArray("<t>a&lt;b&amp;&#20013;&#x6587;&#x1F600;&quot;&apos;&gt;</t>") << 100
                                                 << QStringLiteral("<t>a<b&中文\U0001F600\"'></t>");
        QTest::newRow("line ends") << QByteArray("<t>a\r\nb\rc\nd</t>") << 100 << QStringLiteral("<t>a\nb\nc\nd</t>");
        QTest::newRow("mark, declaration, comments, CDATA")
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE a [<!ELEMENT a ANY>]><!-- <c> --><a><!--y--><![CDATA[<b>&amp;]]></a>\n<!---->")
            << 100 << QStringLiteral("<a><b>&amp;</a>");
        QTest::newRow("quoted attributes") << QByteArray("<c r = 'A>1'\n t=\"&#115;\" s='3' />") << 100 << QStringLiteral("<c r=A>1 t=s s=3></c>");
        QTest::newRow("text runs") << QByteArray("<si><r><rPr><b/></rPr><t xml:space=\"preserve\"> a </t></r><r><t>b</t></r></si>") << 100
                                   << QStringLiteral("<si><r><rPr><b></b></rPr><t> a </t></r><r><t>b</t></r></si>");
        QTest::newRow("tags that do not match") << QByteArray("<a><b></a></b>") << 100 << QStringLiteral("<a><b>!");
        QTest::newRow("document cut short") << QByteArray("<a><b>text") << 100 << QStringLiteral("<a><b>!");
        QTest::newRow("undeclared entity") << QByteArray("<a>&nbsp;</a>") << 100 << QStringLiteral("<a>!");
        QTest::newRow("reference to no character") << QByteArray("<a>&#0;</a>") << 100 << QStringLiteral("<a>!");
        QTest::newRow("entity without end") << QByteArray("<a>&amp</a>") << 100 << QStringLiteral("<a>!");
        QTest::newRow("second root") << QByteArray("<a/><b/>") << 100 << QStringLiteral("<a></a>!");
        QTest::newRow("text before the root") << QByteArray("x<a/>") << 100 << QStringLiteral("!");
        QTest::newRow("attribute without quotes") << QByteArray("<a><c r=A1/></a>") << 100 << QStringLiteral("<a>!");
        QTest::newRow("declaration with another encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>") << 100 << QStringLiteral("!");
        QTest::newRow("declaration not first") << QByteArray(" <?xml version=\"1.0\"?><a/>") << 100 << QStringLiteral("!");
        QTest::newRow("damaged declaration") << QByteArray("<?xml version=\"1.0<\"?><a/>") << 100 << QStringLiteral("!");
        QTest::newRow("attribute twice") << QByteArray("<a><c t=\"s\" t=\"b\"/></a>") << 100 << QStringLiteral("<a>!");
        QTest::newRow("entity in an attribute not asked for") << QByteArray("<a><c x=\"&bad;\"/></a>") << 100 << QStringLiteral("<a>!");
        QTest::newRow("name starting with a digit") << QByteArray("<a><c 0=\"1\"/></a>") << 100 << QStringLiteral("<a>!");
        QTest::newRow("text not UTF-8") << QByteArray("<a>caf\xE9</a>") << 100 << QStringLiteral("<a>!");
        QTest::newRow("prefix out of scope") << QByteArray("<a><b xmlns:x=\"urn:x\"><x:c/></b><x:c/></a>") << 100 << QStringLiteral("<a><b><c></c></b>!");
        QTest::newRow("two dashes in a comment") << QByteArray("<a><!-- a -- b --></a>") << 100 << QStringLiteral("<a>!");
        QTest::newRow("instruction name run into its text") << QByteArray("<?xmlversion=\"1.0\"?><a/>") << 100 << QStringLiteral("!");
        QTest::newRow("text past the longest") << QByteArray("<a>" + QByteArray(64, 'x') + "</a>") << 40 << QStringLiteral("<a>!");
        QTest::newRow("empty part") << QByteArray() << 100 << QStringLiteral("!");
    }
    void xmlScanner()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, longest);
        QFETCH(QString, trace);
        // Each document is fed whole (one piece larger than the data), one byte at a time, and in
        // 7-byte pieces; every way must give the same trace.
        for (const qsizetype piece : {xml.size() + 1, qsizetype(1), qsizetype(7)}) {
            XmlScanner x(longest);
            QString seen;
            qsizetype at = 0;
            for (bool done = false; !done;) {
                switch (x.next()) {
                case XmlScanner::NeedData:
                    // Once all bytes are given the next request ends the input; at grows by the
                    // piece size even past the end, e.g. 10 bytes in pieces of 7 give slices 0-7
                    // and 7-10, then finish.
                    if (at >= xml.size())
                        x.finish();
                    else
                        x.addData(QByteArrayView(xml).sliced(at, qMin(piece, xml.size() - at)));
                    at += piece;
                    break;
                case XmlScanner::StartElement:
                    seen += QLatin1Char('<') + QString::fromUtf8(x.name());
                    // Only r, t and s are traced, and only when not empty.
                    for (const char* a : {"r", "t", "s"})
                        if (!x.attribute(a).isEmpty())
                            seen += QLatin1Char(' ') + QLatin1String(a) + QLatin1Char('=') + QString::fromUtf8(x.attribute(a));
                    seen += QLatin1Char('>');
                    break;
                case XmlScanner::EndElement: seen += QStringLiteral("</") + QString::fromUtf8(x.name()) + QLatin1Char('>'); break;
                case XmlScanner::Characters:
                    // Whitespace-only text between elements is dropped unless it starts with a
                    // space, so a preserved " a " is kept while a line break after a tag is not.
                    if (!x.text().trimmed().isEmpty() || x.text().startsWith(' '))
                        seen += QString::fromUtf8(x.text());
                    break;
                case XmlScanner::Invalid:
                    // A refusal must give a reason or be flagged as a text past the longest
                    // allowed.
                    QVERIFY(!x.errorString().isEmpty() || x.isTooLong());
                    seen += QLatin1Char('!');
                    done = true;
                    break;
                case XmlScanner::EndDocument: done = true; break;
                }
            }
            QCOMPARE(seen, trace);
        }
    }

    // The clear keeps the operator at the keyboard, every "admin" and their grants, and empties
    // the rest, photos and sub-groups included; the login still works and customer numbers go on.
    void clearKeepsLogin_data() { test::addBackendColumn(); }
    void clearKeepsLogin()
    {
        QAVO_OPEN_FRESH_DB();
        // The lowest VIP_MANAGER_ID, the operator a fresh database starts with; it is the one at
        // the keyboard during the clear.
        const qint64 seeded = scalar(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();
        const qint64 admin = addOperator(QStringLiteral("admin"), QStringLiteral("B"));
        addOperator(QStringLiteral("clerk"), QStringLiteral("B"));
        fillBusiness();
        // fillBusiness leaves customers 2, 5 and 8, so this is 8 and the next new customer after
        // the clear must be 9.
        const qint64 highest = TServiceInfoObj().GetMaxServId();
        const int seededGrants = scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID = ?"), {seeded}).toInt();

        const MaintenanceOutcome o = TClearObj().ClearDatabase(seeded);
        QVERIFY2(o.ok, qPrintable(o.message));
        QCOMPARE(o.message, QStringLiteral("清除成功！"));
        for (const char* table : {"SERVICE", "SERV_PHOTO", "SERV_COMMENT", "CARD", "ROOM_TYPE", "VIP_MANAGER_LEVE", "RESOURCE_GROUP",
                                  "RESOUCE_GROUP_NEXT", "RESOURCE", "BILL"})
            QVERIFY2(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt() == 0, table);
        // The operator at the keyboard and the operator logging in as "admin" remain; "clerk" is
        // removed.
        QCOMPARE(rowsOf(QStringLiteral("SELECT VIP_MANAGER_ID FROM VIP_MANAGER_TAB ORDER BY 1")),
                 (QStringList{QString::number(seeded), QString::number(admin)}));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID = ?"), {seeded}).toInt(), seededGrants);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID = ?"), {admin}).toInt(), 1);
        // Grants are exactly those of the two operators kept: the seeded set plus admin's one.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION")).toInt(), seededGrants + 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_DEPARTMENT")).toInt(), 1);

        // The seeded login still passes after the clear.
        QVERIFY(TLoginObj().CheckLogin(SeedLogin, SeedPassword).ok());
        qint64 id = 0;
        TService s;
        s.SERV_NAME = QStringLiteral("新客");
        s.SEX = Sex::Female;
        QVERIFY(TServiceInfoObj().AddCustomer(s, &id).ok);
        QCOMPARE(id, highest + 1);
    }

    // Through the system panel: every question comes before anything is touched, "No" leaves
    // everything as it was without a word, "Yes" clears and says so.
    void panelQuestions_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("emptied");
        for (const auto& [name, dialect] : test::backends()) {
            const auto row = [&](const char* what) -> QTestData& { return QTest::newRow(QByteArray(name + '/' + what).constData()) << int(dialect); };
            row("clear database") << QStringLiteral("b30") << TClearObj::ClearDatabaseQuestion << QStringLiteral("ROOM_TYPE");
            row("delete customers") << QStringLiteral("b17") << TClearObj::DeleteCustomersQuestion << QStringLiteral("SERVICE");
            row("clear menu") << QStringLiteral("b59") << TClearObj::ClearMenuQuestion << QStringLiteral("RESOURCE");
        }
    }
    // The question must come before anything is touched, default to No, and change no table on No;
    // on Yes the named table is empty.
    void panelQuestions()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, emptied);
        registerMaintenanceWindows();
        fillBusiness();
        const QStringList before = test::snapshotTables(tableNames());
        TfrmMain main;
        const qint64 op = scalar(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();
        main.SetOperator(QString::number(op), QStringLiteral("0"), QStringLiteral("A"), QString());
        QToolButton* b = main.findChild<QToolButton*>(button);
        QVERIFY(b);

        MessageBox::setNextAnswer(false);
        b->click();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, question);
        // Yes destroys data: Enter and Esc both answer No.
        QCOMPARE(MessageBox::shown().first().defaultButton, QMessageBox::No);
        QCOMPARE(test::snapshotTables(tableNames()), before);

        MessageBox::shown().clear();
        MessageBox::setNextAnswer(true);
        b->click();
        // Yes gives two boxes, the question and the success text.
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("清除成功！"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(emptied)).toInt(), 0);
    }

    // The imports replace every row: their question defaults to No, and No keeps the rows. Yes
    // imports a legacy workbook a spreadsheet program wrote, times of day included, through the
    // reader program, and says so.
    void restoreQuestions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("storedTime");
        QTest::addColumn<QString>("time");
        QTest::newRow("customers") << QStringLiteral("b16") << TWorkbookObj::RestoreCustomersQuestion << QStringLiteral("data/typed-customers.xls")
                                   << QStringLiteral("还原客户资料成功！") << QStringLiteral("SELECT CREATE_DATE FROM SERVICE WHERE SERV_ID = 7")
                                   << QStringLiteral("2026-01-01 10:00:00");
        QTest::newRow("menu") << QStringLiteral("b58") << TWorkbookObj::RestoreMenuQuestion << QStringLiteral("data/typed-menu.xls")
                              << QStringLiteral("菜牌还原成功！") << QStringLiteral("SELECT CREATE_DATE FROM RESOURCE_GROUP WHERE RESOURCE_GROUP_ID = 1")
                              << QStringLiteral("2026-01-01 09:30:00");
    }
    // SQLite only; the chooser returns an old-format fixture, so Yes runs the import through the
    // legacy reader.
    void restoreQuestions()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, file);
        QFETCH(QString, done);
        QFETCH(QString, storedTime);
        QFETCH(QString, time);
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        registerMaintenanceWindows();
        fillBusiness();
        const QStringList before = test::snapshotTables(tableNames());
        const QString path = QFINDTESTDATA(file);
        setWorkbookFileChooser([path](QWidget*, WorkbookFileMode) { return path; });
        TfrmMain main;
        const qint64 op = scalar(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();
        main.SetOperator(QString::number(op), QStringLiteral("0"), QStringLiteral("A"), QString());
        QToolButton* b = main.findChild<QToolButton*>(button);
        QVERIFY(b);
        MessageBox::setNextAnswer(false);
        b->click();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, question);
        // The destructive import's question also defaults to No, so Enter and Esc keep the rows.
        QCOMPARE(MessageBox::shown().first().defaultButton, QMessageBox::No);
        QCOMPARE(test::snapshotTables(tableNames()), before);

        MessageBox::shown().clear();
        MessageBox::setNextAnswer(true);
        b->click();
        QCOMPARE(MessageBox::lastText(), done);
        // The stored time keeps its time of day, not only the date.
        QCOMPARE(scalar(storedTime).toString(), time);
    }

    // Every statement of the four actions failing in turn leaves the tables as they were and
    // tells the user it failed.
    void faultSweep_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("action");
        for (const auto& [name, dialect] : test::backends())
            for (const char* action : {"clear database", "delete customers", "import customers", "import menu"})
                QTest::newRow(QByteArray(name + '/' + action).constData()) << int(dialect) << QString::fromLatin1(action);
    }
    void faultSweep()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, action);
        fillBusiness();
        // Customers on two sheets numbered 1, 9 and 4, and the three-sheet menu, written before
        // the sweep so no file writing falls inside it.
        const QString customersFile = m_dir.filePath(QStringLiteral("sweep-customers.xlsx"));
        writeWorkbook(customersFile, {{customerCells(1, QStringLiteral("甲")), customerCells(9, QStringLiteral("乙"))},
                                      {customerCells(4, QStringLiteral("丙"))}});
        const QString menuFile = m_dir.filePath(QStringLiteral("sweep-menu.xlsx"));
        writeWorkbook(menuFile, {menuSheet(0), menuSheet(1), menuSheet(2)});
        const qint64 op = scalar(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();

        std::function<MaintenanceOutcome()> run;
        // Any action name not matched here runs the menu import.
        if (action == QLatin1String("clear database"))
            run = [op] { return TClearObj().ClearDatabase(op); };
        else if (action == QLatin1String("delete customers"))
            run = [] { return TClearObj().DeleteCustomers(); };
        else if (action == QLatin1String("import customers"))
            run = [&] { return TWorkbookObj().RestoreCustomers(customersFile); };
        else
            run = [&] { return TWorkbookObj().RestoreMenu(menuFile); };
        // Each outcome goes to the sweep with an empty text on success or the action's own message
        // on failure.
        QAVO_FAULT_SWEEP(tableNames(), ([&] {
                             const MaintenanceOutcome o = run();
                             return test::ActionOutcome{o.ok, o.ok ? QString() : o.message};
                         }));
    }

private:
    // One temporary folder for the whole test object, removed with it; files in it are reused by
    // name across tests.
    QTemporaryDir m_dir;
};

// QTEST_MAIN rather than the GUI-less form, since the panel tests build TfrmMain.
QTEST_MAIN(TestWorkbooks)
#include "test_workbooks.moc"
