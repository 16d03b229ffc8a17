/*
 * Checks the lookup fills against a real database. Small helpers insert fixture rows through
 * TPublic::InsertReturning and return each new key. Each test then fills a TComboKeyBox,
 * TCheckListKeyBox, TSumGrid or QTreeWidget and compares the entries, their keys and which entry
 * is chosen. MessageBox runs in test mode, so boxes are recorded in MessageBox::shown() and do not
 * block, and init() empties that record before every test. Each *_data slot calls
 * test::addBackendColumn, so every test runs once for each data row it adds, opening its database
 * with QAVO_OPEN_FRESH_DB.
 */
#include "core/codes.h"
#include "core/lookups.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "support/testdb.h"

#include <QTest>
#include <QTreeWidget>

using namespace qavo;

namespace {

// One timestamp, taken when the test binary loads, is used as CREATE_DATE (and STATE_TIME where
// present) for every fixture row.
const QDateTime now = QDateTime::currentDateTime();

// Returns the value of the key column named by key, as read back by InsertReturning. A result of 0
// is taken as failure and logged with the SQL and the query's last error, but it is still
// returned. A failed fixture therefore shows up later as a wrong id in a comparison and does not
// stop the test here.
qint64 insert(const QString& sql, const QVariantList& params, const QString& key)
{
    TPublic q;
    const qint64 id = q.InsertReturning(sql, params, key);
    if (id == 0)
        qWarning() << "fixture insert failed:" << sql << q.lastError().text();
    return id;
}

// The state defaults to valid; the tests pass State::Invalid to check that fills leave such rows
// out.
qint64 roomType(const QString& name, const QString& state = State::Valid)
{
    return insert(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES(?, ?, ?)"), {name, now, state},
                  QStringLiteral("ROOM_TYPE_ID"));
}

// use becomes USE_STATE, which the free-room and merge-room lookups filter on; type must be a
// ROOM_TYPE key returned by roomType.
qint64 room(const QString& name, qint64 type, const QString& use, const QString& state = State::Valid)
{
    return insert(QStringLiteral("INSERT INTO ROOM(ROOM_NAME, ROOM_TYPE_ID, CREATE_DATE, STATE, USE_STATE) VALUES(?, ?, ?, ?, ?)"),
                  {name, type, now, state, use}, QStringLiteral("ROOM_ID"));
}

// Only the login and display name are set; the key is read back from VIP_MANAGER_ID.
qint64 staff(const QString& login, const QString& name)
{
    return insert(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID, VIP_MANAGER_NAME) VALUES(?, ?)"), {login, name},
                  QStringLiteral("VIP_MANAGER_ID"));
}

// Here the key column is PAY_METHOD itself, which is also what PAY_BILL.PAY_METHOD refers to
// below.
qint64 payMethod(const QString& name, const QString& state)
{
    return insert(QStringLiteral("INSERT INTO PAY_METHOD(PAY_METHOD_NAME, CREATE_DATE, STATE) VALUES(?, ?, ?)"), {name, now, state},
                  QStringLiteral("PAY_METHOD"));
}

// Adds a booking whose guest, manager and flag fields are fixed. start becomes PREPARE_TIME, which
// the merge-room lookup compares with the given day. payState becomes PAY_STATE.
qint64 destine(qint64 roomId, const QString& roomName, const QDateTime& start, const QString& payState)
{
    return insert(QStringLiteral("INSERT INTO DESTINE(SERV_NAME, SEX, MANAGER_ID, ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, CREATE_DATE, "
                                 "STATE, DESTINE_FLAG, PAY_STATE, PREPARE_TIME) VALUES('客', '0', 1, ?, ?, 1, ?, 'G0A', '0', ?, ?)"),
                  {roomId, roomName, now, payState, start}, QStringLiteral("DESTINE_ID"));
}

// Adds a bill for a booking and room; the returned BILL_ID is what billAccount attaches to an
// account.
qint64 consume(qint64 destineId, qint64 roomId)
{
    return insert(QStringLiteral("INSERT INTO CONSUME(DESTINE_ID, SERV_ID, SERV_NAME, ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, MANAGER_ID, "
                                 "CREATE_DATE, STATE) VALUES(?, 0, '客', ?, 'r', 1, 1, ?, 'G0A')"),
                  {destineId, roomId, now}, QStringLiteral("BILL_ID"));
}

// Attaches a bill to an account number with the given GROUP_FLAG and time. GetMaxBillAccount reads
// the highest account, and the merge-room lookup looks at merged bills by their time.
qint64 billAccount(qint64 billId, qint64 account, const QString& groupFlag, const QDateTime& at)
{
    return insert(QStringLiteral("INSERT INTO BILL_ACCOUNT(BILL_ID, BILL_ACCOUNT, CREATE_DATE, STATE, GROUP_FLAG) VALUES(?, ?, ?, 'G0A', ?)"),
                  {billId, account, at, groupFlag}, QStringLiteral("ROW_ID"));
}

// Reads a combo box back as (text, key) pairs in display order, so a whole fill can be compared
// with one KeyItems literal.
KeyItems comboItems(const TComboKeyBox& box)
{
    KeyItems out;
    for (int i = 0; i < box.count(); ++i)
        out.append({box.itemText(i), box.KeyAt(i)});
    return out;
}

// The key boxes hold keys as strings, so ids are compared through their decimal text.
QString id(qint64 v)
{
    return QString::number(v);
}

} // namespace

class TestLookups : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: boxes are only recorded, and the record starts empty so that size()
    // counts this test's boxes alone.
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::shown().clear();
    }

    void freeRooms_data() { test::addBackendColumn(); }
    // At first the only rooms are an occupied one and a free but invalid one, so no room qualifies
    // as free.
    void freeRooms()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 big = roomType(QStringLiteral("大厅"));
        const qint64 small = roomType(QStringLiteral("包间"));
        const qint64 taken = room(QStringLiteral("牡丹厅"), small, RoomUse::Occupied);
        room(QStringLiteral("旧厅"), small, RoomUse::Free, State::Invalid);

        TComboKeyBox box;
        box.AddItem(QStringLiteral("上次的"), QStringLiteral("99"));
        // With nothing to list, the fill returns false, clears the box (the stale entry added just
        // before goes too) and shows exactly one box with the expected text.
        QVERIFY(!fillFreeRooms(&box));
        QCOMPARE(box.count(), 0);
        QCOMPARE(box.ItemKeys(), QStringList());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("已没有空闲的客房，抱歉！"));

        // By room type, then by name in GBK order (李 before 张).
        const qint64 b = room(QStringLiteral("张厅"), big, RoomUse::Free);
        const qint64 a = room(QStringLiteral("李厅"), big, RoomUse::Free);
        const qint64 c = room(QStringLiteral("菊厅"), small, RoomUse::Free);
        // The record is cleared so the next check sees only boxes raised by the second fill.
        MessageBox::shown().clear();
        QVERIFY(fillFreeRooms(&box));
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(comboItems(box), (KeyItems{{QStringLiteral("李厅"), id(a)}, {QStringLiteral("张厅"), id(b)}, {QStringLiteral("菊厅"), id(c)}}));
        // A successful fill chooses its first entry.
        QCOMPARE(box.ItemIndex(), 0);

        // fillAllRooms lists all five rooms, whatever their use or state, including the occupied
        // one and the invalid one.
        fillAllRooms(&box);
        QCOMPARE(box.count(), 5);
        QCOMPARE(box.IndexOfKey(id(taken)) >= 0, true);
    }

    // Which fills choose their first entry, which leave nothing chosen, and what they list.
    void chooseFirstOrNothing_data() { test::addBackendColumn(); }
    void chooseFirstOrNothing()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 t1 = roomType(QStringLiteral("大厅"));
        roomType(QStringLiteral("停用"), State::Invalid);
        const qint64 zhang = staff(QStringLiteral("z"), QStringLiteral("张三"));
        const qint64 li = staff(QStringLiteral("l"), QStringLiteral("李四"));
        const qint64 cash = payMethod(QStringLiteral("现金"), State::Valid);
        const qint64 old = payMethod(QStringLiteral("支票"), State::Invalid);

        TComboKeyBox types;
        // Only the valid room type is listed, and the fill chooses it.
        fillRoomTypes(&types);
        QCOMPARE(comboItems(types), (KeyItems{{QStringLiteral("大厅"), id(t1)}}));
        QCOMPARE(types.ItemIndex(), 0);

        TComboKeyBox managers;
        // This fill leaves nothing chosen.
        fillManagers(&managers);
        QCOMPARE(managers.ItemIndex(), -1);
        // The seeded administrator "0", then GBK order.
        QCOMPARE(managers.ItemKeys().mid(1), (QStringList{id(li), id(zhang)}));

        TComboKeyBox pays;
        // The "all" fill lists the invalid method as well and chooses none.
        fillPayMethodsAll(&pays);
        QCOMPARE(comboItems(pays), (KeyItems{{QStringLiteral("现金"), id(cash)}, {QStringLiteral("支票"), id(old)}}));
        QCOMPARE(pays.ItemIndex(), -1);

        TCheckListKeyBox checks;
        // The check list holds only valid methods and starts with none checked.
        fillPayMethodChecks(&checks);
        QCOMPARE(checks.ItemKeys(), QStringList{id(cash)});
        QCOMPARE(checks.CheckedKeys(), QStringList());

        TComboKeyBox groups;
        // No resource groups were inserted, so the box stays empty and unselected.
        fillResourceGroups(&groups);
        QCOMPARE(groups.count(), 0);
        QCOMPARE(groups.ItemIndex(), -1);

        TComboKeyBox sex;
        // Sex uses fixed entries keyed 0 and 1, with the first chosen. None of the fills in this
        // test raised a box.
        fillSex(&sex);
        QCOMPARE(comboItems(sex), (KeyItems{{QStringLiteral("男"), QStringLiteral("0")}, {QStringLiteral("女"), QStringLiteral("1")}}));
        QCOMPARE(sex.ItemIndex(), 0);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void mergeRoomsAndBillAccounts_data() { test::addBackendColumn(); }
    void mergeRoomsAndBillAccounts()
    {
        QAVO_OPEN_FRESH_DB();
        TFunction f;
        // With no BILL_ACCOUNT rows yet, the highest account is 0.
        QCOMPARE(f.GetMaxBillAccount(), 0);

        const QDate today = QDate::currentDate();
        const QDateTime noon(today, QTime(11, 0));
        const qint64 type = roomType(QStringLiteral("包间"));
        const qint64 own = room(QStringLiteral("本厅"), type, RoomUse::Occupied);
        const qint64 other = room(QStringLiteral("二厅"), type, RoomUse::Occupied);
        const qint64 merged = room(QStringLiteral("三厅"), type, RoomUse::Occupied);
        const qint64 yesterday = room(QStringLiteral("四厅"), type, RoomUse::Occupied);
        const qint64 free = room(QStringLiteral("五厅"), type, RoomUse::Free);
        const qint64 booked = room(QStringLiteral("六厅"), type, RoomUse::Occupied);
        // Only 二厅 should qualify. 本厅 is the asking room (own), 三厅's bill is merged today, 四厅's
        // booking started yesterday, 五厅 is free, and 六厅's booking has a different pay state.
        destine(own, QStringLiteral("本厅"), noon, PayState::Open);
        const qint64 wanted = destine(other, QStringLiteral("二厅"), QDateTime(today, QTime(23, 59, 59)), PayState::Open);
        const qint64 m = destine(merged, QStringLiteral("三厅"), noon, PayState::Open);
        // The booking at 23:59:59 today, just above, shows that the day's last second still counts
        // as today.
        destine(yesterday, QStringLiteral("四厅"), QDateTime(today.addDays(-1), QTime(23, 0)), PayState::Open);
        destine(free, QStringLiteral("五厅"), noon, PayState::Open);
        destine(booked, QStringLiteral("六厅"), noon, PayState::Reserved);
        // The third room's bill was merged into an account today; an old merge of the second
        // room does not count.
        billAccount(consume(m, merged), 7, GroupFlag::Merged, QDateTime(today, QTime(0, 0)));
        // A merge at midnight today excludes 三厅, while a merge one second before midnight does not
        // exclude 二厅. The day therefore starts at 00:00:00.
        billAccount(consume(wanted, other), 12, GroupFlag::Merged, QDateTime(today.addDays(-1), QTime(23, 59, 59)));

        // The result is keyed by booking id (DESTINE_ID), not by room id.
        const Result<KeyItems> items = f.FillMergeRooms(own, today);
        QVERIFY(items.ok());
        QCOMPARE(items.value(), (KeyItems{{QStringLiteral("二厅"), id(wanted)}}));
        TComboKeyBox box;
        // The box form runs the same lookup through the given TFunction and chooses its single
        // entry.
        fillMergeRooms(&box, own, &f);
        QCOMPARE(box.CurrentKey(), id(wanted));

        // The highest account over all BILL_ACCOUNT rows is 12, whatever its date.
        QCOMPARE(f.GetMaxBillAccount(), 12);
        const qint64 cash = payMethod(QStringLiteral("现金"), State::Valid);
        // GetPayMethodName finds a bill's method through PAY_BILL. Bill 5 has the cash method;
        // bill 6 has no PAY_BILL row and gives an empty string.
        QVERIFY(TPublic().ExecSql(QStringLiteral("INSERT INTO PAY_BILL(BILL_ID, BILL_ACCOUNT, PAY_METHOD, CREATE_DATE, STATE) "
                                                 "VALUES(5, 12, ?, ?, 'G0A')"),
                                  {cash, now}));
        QCOMPARE(f.GetPayMethodName(5), QStringLiteral("现金"));
        QCOMPARE(f.GetPayMethodName(6), QString());
    }

    void resourceTree_data() { test::addBackendColumn(); }
    // Builds a three-level tree of groups, their sub-groups and the resources in them; each level
    // also gets an invalid row that must not appear.
    void resourceTree()
    {
        QAVO_OPEN_FRESH_DB();
        const auto group = [](const QString& name, const QString& state) {
            return insert(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES(?, ?, ?)"), {name, now, state},
                          QStringLiteral("RESOURCE_GROUP_ID"));
        };
        const auto sub = [](qint64 g, const QString& name, const QString& state) {
            return insert(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID, GROUP_NEXT_NAME, CREATE_DATE, STATE) "
                                         "VALUES(?, ?, ?, ?)"),
                          {g, name, now, state}, QStringLiteral("RESOURCE_GROUP_NEXT_ID"));
        };
        const auto item = [](qint64 s, const QString& name, const QString& state) {
            return insert(QStringLiteral("INSERT INTO RESOURCE(RESOURCE_NAME, UNIT, UNIT_CHARGE, RESOURCE_GROUP_ID, CREATE_DATE, "
                                         "STATE_TIME, STATE) VALUES(?, '份', 10, ?, ?, ?, ?)"),
                          {name, s, now, now, state}, QStringLiteral("RESOURCE_ID"));
        };
        const qint64 dishes = group(QStringLiteral("菜"), State::Valid);
        group(QStringLiteral("停用组"), State::Invalid);
        const qint64 drinks = group(QStringLiteral("酒水"), State::Valid);
        const qint64 hot = sub(dishes, QStringLiteral("热菜"), State::Valid);
        sub(dishes, QStringLiteral("停用类"), State::Invalid);
        const qint64 fish = item(hot, QStringLiteral("鱼[大]"), State::Valid);
        item(hot, QStringLiteral("停售"), State::Invalid);

        TFunction f;
        // The invalid group inserted between the two valid ones is dropped. A group with no
        // sub-groups is kept, with no children.
        const QVector<ResourceNode> tree = f.FillResourceTree();
        QCOMPARE(tree.size(), 2);
        QCOMPARE(tree[0].id, dishes);
        QCOMPARE(tree[1].id, drinks);
        QVERIFY(tree[1].children.isEmpty());
        QCOMPARE(tree[0].children.size(), 1);
        QCOMPARE(tree[0].children[0].text, QStringLiteral("热菜"));
        QCOMPARE(tree[0].children[0].children.size(), 1);
        const ResourceNode& leaf = tree[0].children[0].children[0];
        // A leaf's text is the resource name followed by a bracketed id suffix. resourceIdOfLeaf
        // reads the id back even when the name itself contains brackets, and gives 0 for a text
        // without the suffix.
        QCOMPARE(leaf.text, QStringLiteral("鱼[大][编号:%1]").arg(fish));
        QCOMPARE(resourceIdOfLeaf(leaf.text), fish);
        QCOMPARE(resourceIdOfLeaf(QStringLiteral("热菜")), 0);

        QTreeWidget widget;
        // The widget fill copies the same tree into top-level items and their children, and
        // selects nothing.
        fillResourceTree(&widget, &f);
        QCOMPARE(widget.topLevelItemCount(), 2);
        QCOMPARE(widget.topLevelItem(0)->child(0)->child(0)->text(0), leaf.text);
        QVERIFY(widget.selectedItems().isEmpty());
    }

    void gridLists_data() { test::addBackendColumn(); }
    void gridLists()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 source = staff(QStringLiteral("s"), QStringLiteral("王经理"));
        // Two customers with SERV_ID 11 and 12, and phone numbers built from those ids; only
        // customer 12 gets a recommendation from the manager.
        for (const auto& [servId, name] : {std::pair{11, QStringLiteral("张三")}, std::pair{12, QStringLiteral("李四")}}) {
            insert(QStringLiteral("INSERT INTO SERVICE(SERV_ID, SERV_NAME, SEX, MANAGER_ID, CREATE_DATE, STATE_TIME, STATE, SERV_NBR) "
                                  "VALUES(?, ?, '0', 1, ?, ?, 'G0A', ?)"),
                   {servId, name, now, now, QStringLiteral("1380000%1").arg(servId)}, QStringLiteral("ROW_ID"));
        }
        const qint64 rec = insert(QStringLiteral("INSERT INTO SERV_RECOMMEND(SERV_ID, RECOMMEND_ID, CREATE_DATE, STATE) VALUES(12, ?, ?, 'G0A')"),
                                  {source, now}, QStringLiteral("ROW_ID"));

        TSumGrid grid;
        // Lists the customers brought in by one source: a single row. Its record number is a
        // hidden key, so ColumnOf gives -1, but GetKeyValue still reads it.
        listSourceCustomers(&grid, source);
        QCOMPARE(grid.DataRowCount(), 1);
        QCOMPARE(grid.ColumnOf(QStringLiteral("记录号")), -1);
        QCOMPARE(grid.GetKeyValue(QStringLiteral("记录号"), 1), id(rec));
        QCOMPARE(grid.GetCellText(1, QStringLiteral("客户姓名")), QStringLiteral("李四"));
        QCOMPARE(grid.GetCellText(1, QStringLiteral("客源")), QStringLiteral("王经理"));

        // Lists every customer with their source. The customer without one shows an empty source
        // cell, and the phone built from id 11 shows in full.
        listAllCustomersWithSource(&grid);
        QCOMPARE(grid.DataRowCount(), 2);
        QCOMPARE(grid.GetCellText(1, QStringLiteral("客户姓名")), QStringLiteral("李四"));
        QCOMPARE(grid.GetCellText(2, QStringLiteral("客源")), QString());
        QCOMPARE(grid.GetCellText(2, QStringLiteral("联系电话1")), QStringLiteral("138000011"));

        // The staff list puts its two captions in columns 1 and 2, and the manager inserted here
        // is on row 2.
        listStaff(&grid);
        QCOMPARE(grid.Cells(1, 0), QStringLiteral("人员编号"));
        QCOMPARE(grid.Cells(2, 0), QStringLiteral("人员名称"));
        QCOMPARE(grid.GetCellText(2, QStringLiteral("人员名称")), QStringLiteral("王经理"));

        TComboKeyBox sources;
        // Given a customer id, the box chooses that customer's recommending manager by key and
        // shows the manager's name.
        fillCustomerSources(&sources, 12);
        QCOMPARE(sources.CurrentKey(), id(source));
        QCOMPARE(sources.currentText(), QStringLiteral("王经理"));
    }
};

QTEST_MAIN(TestLookups)
#include "test_lookups.moc"
