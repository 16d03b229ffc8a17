/*
 * Fills a newly provisioned database with a demo restaurant: room types and rooms, menu groups,
 * subgroups and items, drink stock receipts, ordering and payment methods, card types, staff
 * levels, departments, and staff with their function grants. All of it runs inside one
 * Transaction. A Filler keeps the first failure, so every later step does nothing and nothing is
 * committed. Before anything is written, each business table is counted, and any rows found stop
 * the fill with NotEmpty. The key returned by each parent insert becomes the foreign key of its
 * children.
 */
#include "demodata.h"

#include "core/writes.h"

#include "core/cipher.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/tpublic.h"

#include <QCoreApplication>

namespace qavo {

namespace {

// One dish: price goes to UNIT_CHARGE, cost to CB_CHARGE, quickKey to QUICK_KEY, and discountable
// picks FEE_FLAG Yes or No.
struct Item {
    const char* name;
    const char* unit;
    double price;
    double cost;
    const char* quickKey;
    bool discountable;
};

struct SubGroup {
    const char* name;
    std::vector<Item> items;
};

struct Group {
    const char* name;
    std::vector<SubGroup> subGroups;
};

QString u(const char* s) { return QString::fromUtf8(s); }

// Built once on the first call and returned by reference; fillDemoData calls it once to insert the
// menu and again to count the groups (4) for its message.
const std::vector<Group>& menu()
{
    static const std::vector<Group> groups = {
        {"中厨",
         {{"凉菜类",
           {{"拍黄瓜", "例", 12, 4, "PHG", true}, {"凉拌木耳", "例", 16, 6, "LBME", true}, {"夫妻肺片", "例", 28, 12, "FQFP", true},
            {"皮蛋豆腐", "例", 14, 5, "PDDF", true}, {"口水鸡", "例", 32, 14, "KSJ", true}, {"蒜泥白肉", "例", 26, 11, "SNBR", true},
            {"酱牛肉", "例", 36, 16, "JNR", true}}},
          {"热菜类",
           {{"宫保鸡丁", "例", 32, 13, "GBJD", true}, {"鱼香肉丝", "例", 28, 11, "YXRS", true}, {"麻婆豆腐", "例", 18, 6, "MPDF", true},
            {"回锅肉", "例", 30, 12, "HGR", true}, {"水煮鱼", "例", 58, 25, "SZY", true}, {"红烧肉", "例", 42, 18, "HSR", true},
            {"清炒时蔬", "例", 18, 6, "QCSS", true}, {"干煸四季豆", "例", 22, 8, "GBSJD", true}, {"糖醋排骨", "例", 46, 20, "TCPG", true},
            {"东坡肘子", "例", 68, 30, "DPZZ", true}, {"干炒牛河", "例", 28, 10, "GCNH", true}}},
          {"汤羹类",
           {{"西湖牛肉羹", "例", 28, 10, "XHNRG", true}, {"酸辣汤", "例", 18, 6, "SLT", true}, {"老火例汤", "例", 32, 12, "LHLT", true},
            {"玉米排骨汤", "例", 38, 15, "YMPGT", true}}},
          {"主食类",
           {{"扬州炒饭", "例", 22, 7, "YZCF", true}, {"白米饭", "碗", 3, 1, "BMF", false}, {"手工水饺", "份", 24, 9, "SGSJ", true},
            {"葱油饼", "份", 16, 5, "CYB", true}, {"小笼包", "笼", 18, 6, "XLB", true}}}}},
        {"烧味档",
         {{"卤水类",
           {{"卤水拼盘", "例", 48, 20, "LSPP", true}, {"卤水金钱肚", "例", 36, 15, "LSJQD", true}, {"卤水鹅掌", "例", 38, 16, "LSEZ", true},
            {"卤水豆腐", "例", 16, 5, "LSDF", true}, {"卤水鸭", "半只", 48, 22, "LSY", true}}},
          {"烧味类",
           {{"蜜汁叉烧", "例", 42, 18, "MZCS", true}, {"脆皮烧肉", "例", 46, 20, "CPSR", true}, {"烧鹅", "例", 68, 30, "SE", true},
            {"白切鸡", "半只", 58, 25, "BQJ", true}, {"豉油鸡", "半只", 56, 24, "CYJ", true}}}}},
        {"海鲜",
         {{"海鲜类",
           {{"清蒸石斑鱼", "斤", 168, 90, "QZSBY", false}, {"白灼基围虾", "斤", 98, 50, "BZJWX", false},
            {"椒盐濑尿虾", "斤", 108, 55, "JYLNX", false}, {"蒜蓉蒸扇贝", "只", 18, 8, "SRZSB", true},
            {"葱姜炒花蟹", "斤", 128, 65, "CJCHX", false}, {"避风塘炒蟹", "斤", 138, 70, "BFTCX", false},
            {"油焖大虾", "斤", 118, 60, "YMDX", false}}}}},
        {"酒吧",
         {{"酒水类",
           {{"青岛啤酒", "瓶", 10, 5, "QDPJ", true}, {"雪花啤酒", "瓶", 8, 4, "XHPJ", true}, {"长城干红", "瓶", 128, 60, "CCGH", true},
            {"张裕干红", "瓶", 118, 55, "ZYGH", true}, {"五粮液", "瓶", 1280, 900, "WLY", false}, {"茅台", "瓶", 1980, 1500, "MT", false},
            {"绍兴花雕", "瓶", 68, 30, "SXHD", true}}},
          {"饮料类",
           {{"可口可乐", "罐", 6, 2, "KKKL", true}, {"雪碧", "罐", 6, 2, "XB", true}, {"鲜榨橙汁", "扎", 38, 12, "XZCZ", true},
            {"椰汁", "罐", 8, 3, "YZ", true}, {"矿泉水", "瓶", 4, 1, "KQS", false}, {"铁观音", "壶", 48, 10, "TGY", true},
            {"普洱茶", "壶", 48, 10, "PEC", true}, {"酸梅汤", "扎", 28, 8, "SMT", true}, {"王老吉", "罐", 6, 2, "WLJ", true}}}}},
    };
    return groups;
}

// Tables that provisioning leaves empty; a row in any of them is somebody's data.
const char* const BusinessTables[] = {"BILL", "BILL_ACCOUNT", "CARD", "CONSUME", "DEPARTMENT", "DESTINE", "DO_METHOD",
                                      "NOT_RECEIVE", "PAY_BILL", "PAY_METHOD", "RESOURCE", "RESOURCE_GROUP", "RESOUCE_GROUP_NEXT",
                                      "RESOURCE_INPUT", "RESOURCE_OUTPUT", "RESOURCE_REPORT", "ROOM", "ROOM_TYPE", "SERVICE",
                                      "SERV_COMMENT", "SERV_PHOTO", "SERV_RECOMMEND", "VIP_MANAGER_ACCREDIT", "VIP_MANAGER_LEVE"};

// Wraps one TPublic with an ok flag that never returns to true once false. After a failure, insert
// returns 0, count returns -1 and exec does nothing, so later steps need no checks of their own.
class Filler {
public:
    bool ok = true;
    TPublic q;

    qint64 insert(const QString& sql, const QVariantList& params, const QString& key)
    {
        if (!ok)
            return 0;
        const qint64 id = q.InsertReturning(sql, params, key);
        // Any non-positive key counts as a failed insert.
        ok = id > 0;
        return id;
    }
    void exec(const QString& sql, const QVariantList& params)
    {
        if (ok)
            ok = q.ExecSql(sql, params);
    }
    qint64 count(const QString& sql)
    {
        if (!ok || !q.OpenQuery(sql)) {
            ok = false;
            return -1;
        }
        return q.result().scalar().toLongLong();
    }
};

} // namespace

DemoResult fillDemoData()
{
    DemoResult r;
    Transaction t;
    // The outcome stays at its default, Failed, and the message carries the transaction's error.
    if (!t.started()) {
        r.message = t.error();
        return r;
    }
    Filler f;
    QStringList found;
    // Each table with rows is listed with its count. A failed count makes later counts do nothing,
    // and that failure is caught after the loop.
    for (const char* table : BusinessTables) {
        const qint64 n = f.count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        if (n > 0)
            found << QCoreApplication::translate("DemoData", "%1 (%2 行)").arg(QLatin1String(table)).arg(n);
    }
    // These two tables may hold one row without counting as business data; a second row does.
    if (f.count(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB")) > 1)
        found << QStringLiteral("VIP_MANAGER_TAB");
    if (f.count(QStringLiteral("SELECT COUNT(*) FROM VIP_DEPARTMENT")) > 1)
        found << QStringLiteral("VIP_DEPARTMENT");
    // A failed count is reported as Failed before any emptiness verdict, because the list of found
    // tables may then be incomplete.
    if (!f.ok) {
        r.message = f.q.lastError().text();
        return r;
    }
    if (!found.isEmpty()) {
        r.outcome = DemoResult::NotEmpty;
        r.message = QCoreApplication::translate("DemoData", "数据库里已有营业数据，演示数据未写入：%1").arg(found.join(QStringLiteral(", ")));
        return r;
    }

    const QDateTime day = today();
    const QString valid = State::Valid;

    // Room types and rooms.
    struct RoomSet {
        const char* type;
        std::vector<std::pair<const char*, int>> rooms;
    };
    const std::vector<RoomSet> roomSets = {
        {"贵宾房", {{"贵宾1", 16}, {"贵宾2", 16}, {"贵宾3", 12}, {"贵宾4", 12}}},
        {"包房", {{"牡丹厅", 10}, {"芙蓉厅", 10}, {"兰花厅", 8}, {"菊花厅", 8}, {"梅花厅", 10}, {"荷花厅", 8}, {"桂花厅", 12}, {"茉莉厅", 8}}},
        {"大厅", {{"大厅A1", 4}, {"大厅A2", 4}, {"大厅A3", 6}, {"大厅A4", 6}, {"大厅B1", 8}, {"大厅B2", 8}}},
        {"宴会厅", {{"宴会厅一", 40}, {"宴会厅二", 30}}},
    };
    // The counters rise even after a failure, but they reach the message only when every step
    // succeeded, and then they equal the rows written: 20 rooms here.
    int roomCount = 0;
    for (const RoomSet& set : roomSets) {
        // If this insert fails, type is 0, but the room inserts that would use it then do nothing.
        const qint64 type = f.insert(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME,CREATE_DATE,STATE) VALUES(?,?,?)"),
                                     {u(set.type), day, valid}, QStringLiteral("ROOM_TYPE_ID"));
        for (const auto& [name, capacity] : set.rooms) {
            // Every demo room starts out Free.
            f.exec(QStringLiteral("INSERT INTO ROOM(ROOM_NAME,ROOM_TYPE_ID,COMPACITY,CREATE_DATE,STATE,USE_STATE) VALUES(?,?,?,?,?,?)"),
                   {u(name), type, capacity, day, valid, RoomUse::Free});
            ++roomCount;
        }
    }

    // The two-level menu.
    int itemCount = 0;
    for (const Group& g : menu()) {
        // Groups go to RESOURCE_GROUP and subgroups to RESOUCE_GROUP_NEXT under their group's key.
        const qint64 group = f.insert(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME,CREATE_DATE,STATE) VALUES(?,?,?)"),
                                      {u(g.name), day, valid}, QStringLiteral("RESOURCE_GROUP_ID"));
        for (const SubGroup& s : g.subGroups) {
            const qint64 sub =
                f.insert(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID,GROUP_NEXT_NAME,CREATE_DATE,STATE) VALUES(?,?,?,?)"),
                         {group, u(s.name), day, valid}, QStringLiteral("RESOURCE_GROUP_NEXT_ID"));
            for (const Item& i : s.items) {
                // An item's RESOURCE_GROUP_ID takes its subgroup's key (sub), not the top group's
                // key; the receipts query below joins on exactly that.
                f.exec(QStringLiteral("INSERT INTO RESOURCE(RESOURCE_NAME,UNIT,UNIT_CHARGE,RESOURCE_GROUP_ID,CREATE_DATE,STATE_TIME,STATE,"
                                      "FEE_FLAG,CB_CHARGE,QUICK_KEY) VALUES(?,?,?,?,?,?,?,?,?,?)"),
                       {u(i.name), u(i.unit), i.price, sub, day, day, valid, i.discountable ? FeeFlag::Yes : FeeFlag::No, i.cost,
                        u(i.quickKey)});
                ++itemCount;
            }
        }
    }

    // A few stock receipts of drinks, a week back.
    int receipts = 0;
    {
        // A second runner reads the drink items, so a failed read can be told apart from f's own
        // failures.
        TPublic items;
        if (f.ok && items.OpenQuery(QStringLiteral("SELECT A.RESOURCE_ID, A.RESOURCE_NAME, A.RESOURCE_GROUP_ID FROM RESOURCE A "
                                                   "JOIN RESOUCE_GROUP_NEXT B ON A.RESOURCE_GROUP_ID = B.RESOURCE_GROUP_NEXT_ID "
                                                   "WHERE B.GROUP_NEXT_NAME IN (?, ?) ORDER BY A.RESOURCE_ID"),
                                    {u("酒水类"), u("饮料类")})) {
            const SqlResult& rows = items.result();
            // At most 8 rows, taken in RESOURCE_ID order. Since 酒水类 (7 items) is inserted before
            // 饮料类, these are its 7 drinks plus 可口可乐. Quantities cycle 24, 48, 72 by i % 3, and
            // each receipt is dated 09:00 seven days back.
            for (int i = 0; i < rows.RecordCount() && i < 8; ++i) {
                f.exec(QStringLiteral("INSERT INTO RESOURCE_INPUT(RESOURCE_ID,RESOURCE_NAME,RESOURCE_GROUP_ID,INPUT_DATE,INPUT_NUM,STATE) "
                                      "VALUES(?,?,?,?,?,?)"),
                       {rows.value(i, 0), rows.value(i, 1), rows.value(i, 2), day.addDays(-7).addSecs(9 * 3600), 24 * (1 + i % 3), valid});
                ++receipts;
            }
        } else {
            // A failed read of the drinks marks the whole fill as failed, so nothing is committed.
            f.ok = false;
        }
    }

    // Ordering methods, payment methods, card types.
    const std::vector<std::pair<const char*, QString>> doMethods = {
        {"散点", PayType::Charged}, {"套餐", PayType::Charged}, {"赠送", PayType::Free}, {"退菜", PayType::Refund}};
    for (const auto& [name, payType] : doMethods)
        f.exec(QStringLiteral("INSERT INTO DO_METHOD(DO_METHOD_NAME,PAY_TYPE,CREATE_DATE,STATE) VALUES(?,?,?,?)"),
               {u(name), payType, day, valid});
    for (const char* name : {"现金", "刷卡", "支票", "挂帐"})
        f.exec(QStringLiteral("INSERT INTO PAY_METHOD(PAY_METHOD_NAME,CREATE_DATE,STATE) VALUES(?,?,?)"), {u(name), day, valid});
    for (const char* name : {"无卡", "会员卡", "银卡", "金卡"})
        f.exec(QStringLiteral("INSERT INTO CARD(CARD_NAME,CREATE_DATE,STATE) VALUES(?,?,?)"), {u(name), day, valid});

    // Levels, departments, staff and their grants.
    QMap<QString, qint64> levels;
    // Each level's key is kept by name so that staff can refer to it; a name not in the map would
    // give a key of 0.
    for (const char* name : {"经理", "领班", "服务员", "收银员"})
        levels[u(name)] = f.insert(QStringLiteral("INSERT INTO VIP_MANAGER_LEVE(LEVE_NAME,STATE) VALUES(?,?)"), {u(name), valid},
                                   QStringLiteral("LEVE_ID"));
    // All three departments sit directly under RootDepartmentCode, and each staff member's PERCODE
    // names one of their codes.
    for (const auto& [code, name] : std::vector<std::pair<const char*, const char*>>{{"01", "前厅部"}, {"02", "厨房部"}, {"03", "财务部"}})
        f.exec(QStringLiteral("INSERT INTO VIP_DEPARTMENT(CODE,DEPNAME,PERCODE) VALUES(?,?,?)"), {u(code), u(name), RootDepartmentCode});

    struct Staff {
        const char* login;
        const char* name;
        const char* password;
        const char* level;
        const char* department;
        int leader;
        QStringList grants;
    };
    // Grants are put together from fixed positions in functionGroups(), so a change to that list's
    // order changes what each demo employee may do. lina, for example, gets group 0 plus Ordering.
    const QStringList frontDesk = functionGroups().at(0).names + functionGroups().at(1).names;
    const QStringList service = functionGroups().at(2).names;
    const std::vector<Staff> staff = {
        {"zhangli", "张丽", "1234", "经理", "01", 1, frontDesk + service + functionGroups().at(6).names},
        {"wangqiang", "王强", "1234", "领班", "01", 0, frontDesk + service},
        {"lina", "李娜", "1234", "服务员", "01", 0, functionGroups().at(0).names + QStringList{functionName(Function::Ordering)}},
        {"chengang", "陈刚", "1234", "收银员", "03", 1, service + QStringList{functionName(Function::CashierReport)}},
        {"zhoujie", "周杰", "1234", "领班", "02", 1, functionGroups().at(3).names + QStringList{functionName(Function::Items)}},
    };
    for (const Staff& s : staff) {
        // Each password is stored enciphered with PasswordKey, never as typed. The leader field
        // goes to LEVE_LEARD, and the level is found by name in levels.
        const qint64 id = f.insert(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                                  "VIP_MANAGER_PASSWORD_CRYPT,LEVE_ID,LEVE_LEARD,PERCODE) VALUES(?,?,?,?,?,?,?)"),
                                   {u(s.login), u(s.name), QStringLiteral("B"), Encipher(u(s.password), PasswordKey), levels.value(u(s.level)),
                                    s.leader, u(s.department)},
                                   QStringLiteral("VIP_MANAGER_ID"));
        // Every grant is given with ReadFlag::Change.
        for (const QString& fn : s.grants)
            f.exec(QStringLiteral("INSERT INTO VIP_MANAGER_FUNCTION(VIP_MANAGER_ID,FUNCTION_NAME,READ_FLAG,CREATE_DATE,STATE) VALUES(?,?,?,?,?)"),
                   {id, fn, ReadFlag::Change, QDateTime::currentDateTime(), valid});
    }

    // The commit is tried only when every step succeeded. The message takes the transaction's
    // error if the commit failed, and the runner's last error otherwise.
    if (!f.ok || !t.commit()) {
        r.message = f.ok ? t.error() : f.q.lastError().text();
        return r;
    }
    r.outcome = DemoResult::Filled;
    // Each arg fills the lowest-numbered marker left, so the calls fill %1 to %7 in order despite
    // %7 coming early in the text. Traced: 4 room types, 20 rooms, 4 groups, 60 items, 8 receipts,
    // 4 ordering methods, 5 staff. The counts of payment methods, cards, levels and departments
    // are written into the text, not computed.
    r.message = QCoreApplication::translate("DemoData", "已写入演示数据：%1 个房台类型、%2 个房台、%3 个酒菜大类、%4 道酒菜、%7 笔入库、%5 种点单方式、4 种付款方式、4 种卡类、"
                                                   "4 个级别、3 个部门、%6 名员工（登录名 zhangli、wangqiang、lina、chengang、zhoujie，密码都是 1234）")
                    .arg(roomSets.size())
                    .arg(roomCount)
                    .arg(menu().size())
                    .arg(itemCount)
                    .arg(doMethods.size())
                    .arg(staff.size())
                    .arg(receipts);
    return r;
}

} // namespace qavo
