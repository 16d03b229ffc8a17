/*
 * Writes a week of demo business into a database that already holds the demo rooms, menu, payment
 * and ordering methods, cards and staff. Filler::run chains its steps so each runs only after the
 * previous one succeeded. lookups fills the name-to-id maps that every later step relies on, and
 * addCustomers stores ids in table order so the index fields of the other tables can reach them.
 * pastDays books, orders, merges and settles the past visits through the billing actions, then
 * backdates their rows; today books and opens the current tables. fillDemoBusiness runs it all in
 * one transaction and reports counts.
 */
#include "demobusiness.h"

#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/consumedata.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/tpublic.h"
#include "customers/commentinfoobj.h"
#include "customers/serviceinfoobj.h"
#include "reservations/destineinfoobj.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

#include <vector>

namespace qavo {

namespace {

// Every literal in these tables is UTF-8, so all text passes through here before it reaches Qt.
QString u(const char* s) { return QString::fromUtf8(s); }

// Empty strings mean absent: birthday and source are tested for an empty first character before
// use.
struct Customer {
    const char* name;
    const char* sex;
    const char* phone;
    const char* phone2;
    const char* birthday; // "yyyy-MM-dd" or empty
    const char* specialDay; // empty: the one that falls in the coming week
    const char* workUnit;
    const char* workFunction;
    const char* favourite;
    // Must match a CARD_NAME; a name with no such card gives CARD_ID 0.
    const char* card;
    const char* cardNbr;
    const char* source; // login of the staff member who brought the customer, or empty
    const char* remark;
};

// The customer fields of the other tables are indexes into this list, so reordering or removing an
// entry changes which customer their rows name.
const std::vector<Customer> customers = {
    {"刘建国", "0", "13901012345", "010-62345678", "1968-03-12", "", "建国实业有限公司", "董事长", "清淡，少辣", "金卡", "J0001", "zhangli", "老客户，常订贵宾1"},
    {"陈静", "1", "13812345678", "", "1982-07-08", "3月8日", "华信科技公司", "市场经理", "爱吃海鲜", "银卡", "Y0012", "wangqiang", ""},
    {"王志强", "0", "13700001111", "", "1975-11-20", "10月1日", "", "", "白酒五粮液", "会员卡", "H0105", "", ""},
    {"赵敏", "1", "13611112222", "", "", "12月24日", "市第一医院", "主任", "不吃香菜", "无卡", "", "zhangli", "生日宴常客"},
    {"孙立伟", "0", "13522223333", "", "1979-02-14", "", "立伟律师事务所", "合伙人", "", "会员卡", "H0108", "", ""},
    {"周晓燕", "1", "13933334444", "", "1988-09-09", "6月18日", "晓燕婚庆公司", "总经理", "宴会要提前布置", "金卡", "J0003", "wangqiang", "宴会厅大客户"},
    {"吴海涛", "0", "13344445555", "", "", "", "海涛物流", "经理", "喜辣", "无卡", "", "", ""},
    {"郑丽华", "1", "13855556666", "", "1990-04-30", "4月30日", "", "", "素食", "银卡", "Y0020", "", ""},
    {"黄国栋", "0", "13766667777", "", "1965-12-01", "", "国栋建筑工程公司", "董事长", "茅台", "金卡", "J0007", "zhangli", ""},
    {"林小红", "1", "13577778888", "", "", "", "", "", "", "无卡", "", "", ""},
    {"马俊", "0", "13688889999", "", "1985-05-05", "", "俊达汽车销售公司", "销售总监", "啤酒要冰的", "会员卡", "H0130", "wangqiang", ""},
    {"何雪梅", "1", "13399990000", "", "1992-01-18", "", "", "", "", "无卡", "", "", ""},
};

// customer indexes customers; daysBack 0 puts the comment on today.
struct Comment {
    int customer;
    int daysBack;
    const char* text;
};

const std::vector<Comment> comments = {
    {0, 4, "刘总说水煮鱼偏咸，下次少放盐。"},
    {0, 1, "下周要请客户，提前留贵宾1。"},
    {0, 0, "来电确认周末的包房，要安静一点的。"},
    {3, 3, "生日宴赠送长寿面，客人很满意。"},
    {5, 2, "宴会厅的音响要提前调试。"},
};

// item must match a RESOURCE_NAME or ordering fails; a method name that is not found gives
// DO_METHOD 0.
struct Line {
    const char* item;
    double quantity;
    const char* method; // ordering method name
};

// settle copies these field by field into a SettleRequest; method must name a PAY_METHOD,
// otherwise it is sent as 0.
struct Payment {
    const char* method;
    double roomFee;
    double servicePercent;
    double rate;
    double wholeDiscount;
    const char* remark;
};

// Each visit is called in the day before, then opened, ordered and, unless merged, settled on its
// day at hour:minute.
struct Visit {
    int daysBack;
    int customer;
    const char* room;
    int hour, minute;
    std::vector<Line> lines;
    Payment pay;
    int mergedInto = -1; // index of the visit whose account this table joins
};

// The ordering method of plain lines; it must exist as a DO_METHOD_NAME.
const char* const Single = "散点";

// Oldest first, so that numbers grow with the dates.
const std::vector<Visit> pastVisits = {
    {6, 1, "荷花厅", 18, 0, {{"白灼基围虾", 1, Single}, {"蒜蓉蒸扇贝", 8, Single}, {"清炒时蔬", 1, Single}, {"鲜榨橙汁", 2, Single}}, {"支票", 0, 0, 0, 0, ""}},
    {5, 8, "菊花厅", 18, 0,
     {{"卤水拼盘", 1, Single}, {"烧鹅", 1, Single}, {"葱姜炒花蟹", 2, Single}, {"茅台", 1, Single}, {"青岛啤酒", 6, Single}, {"青岛啤酒", 2, "退菜"}},
     {"刷卡", 0, 0, 0.9, 0, "金卡九折"}},
    {5, 9, "大厅B1", 11, 30, {{"扬州炒饭", 2, Single}, {"麻婆豆腐", 1, Single}, {"酸辣汤", 1, Single}, {"可口可乐", 2, Single}}, {"现金", 0, 0, 0, 0, ""}},
    {4, 7, "梅花厅", 17, 30, {{"清炒时蔬", 2, Single}, {"凉拌木耳", 1, Single}, {"玉米排骨汤", 1, Single}, {"普洱茶", 1, Single}}, {"挂帐", 0, 0, 0, 0, "月底结"}},
    {4, 0, "贵宾1", 12, 0, {{"夫妻肺片", 1, Single}, {"回锅肉", 1, Single}, {"干炒牛河", 2, Single}, {"铁观音", 1, Single}}, {"现金", 100, 10, 0, 0, ""}},
    {3, 3, "芙蓉厅", 18, 0,
     {{"口水鸡", 1, Single}, {"红烧肉", 1, Single}, {"糖醋排骨", 1, Single}, {"手工水饺", 2, Single}, {"长城干红", 1, Single}, {"酸梅汤", 1, "赠送"}},
     {"现金", 0, 0, 0, 6, "抹零"}},
    {3, 6, "贵宾3", 12, 0, {{"水煮鱼", 1, Single}, {"宫保鸡丁", 1, Single}, {"白米饭", 4, Single}, {"雪花啤酒", 8, Single}}, {"刷卡", 100, 10, 0, 0, ""}},
    {2, 5, "宴会厅一", 18, 0,
     {{"卤水拼盘", 3, Single}, {"东坡肘子", 3, Single}, {"清蒸石斑鱼", 4, Single}, {"避风塘炒蟹", 3, Single}, {"张裕干红", 6, Single}},
     {"支票", 300, 10, 0, 0, "婚宴，两厅合并买单"}},
    {2, 5, "宴会厅二", 18, 0, {{"卤水拼盘", 2, Single}, {"东坡肘子", 2, Single}, {"油焖大虾", 2, Single}, {"张裕干红", 4, Single}}, {}, 7},
    {2, 2, "兰花厅", 11, 30, {{"蒜泥白肉", 1, Single}, {"鱼香肉丝", 1, Single}, {"五粮液", 1, Single}, {"葱油饼", 2, Single}}, {"刷卡", 0, 0, 0, 0, ""}},
    {1, 1, "牡丹厅", 12, 0, {{"皮蛋豆腐", 1, Single}, {"椒盐濑尿虾", 1, Single}, {"西湖牛肉羹", 1, Single}, {"椰汁", 3, Single}}, {"现金", 0, 0, 0, 0, ""}},
    {1, 0, "贵宾1", 18, 0,
     {{"酱牛肉", 1, Single}, {"水煮鱼", 1, Single}, {"东坡肘子", 1, Single}, {"清蒸石斑鱼", 1.5, Single}, {"长城干红", 2, Single}, {"白米饭", 6, Single}},
     {"刷卡", 100, 10, 0.9, 0, "金卡九折"}},
    {1, 4, "大厅A2", 18, 30, {{"小笼包", 2, Single}, {"干煸四季豆", 1, Single}, {"青岛啤酒", 4, Single}}, {"现金", 0, 0, 0, 0, ""}},
};

// Today's tables, in the running day part: open ones with lines, booked ones without.
struct Booking {
    int customer;
    const char* room;
    int offsetMinutes; // after the day part's first sitting
    std::vector<Line> lines; // empty: booked only
};

// Offsets count from firstSitting of the running part: 30 in the evening gives 18:00, and 60 at
// noon gives 12:00.
const std::vector<Booking> todayTables = {
    {10, "贵宾1", 0, {{"凉拌木耳", 1, Single}, {"宫保鸡丁", 1, Single}, {"青岛啤酒", 6, Single}}},
    {3, "牡丹厅", 30, {{"口水鸡", 1, Single}, {"糖醋排骨", 1, Single}, {"鲜榨橙汁", 1, Single}, {"酸梅汤", 1, "赠送"}}},
    {11, "大厅A1", 0, {{"扬州炒饭", 1, Single}, {"可口可乐", 2, Single}}},
    {0, "贵宾2", 30, {}},
    {2, "兰花厅", 60, {}},
    {6, "大厅B1", 30, {}},
};

// Bookings of the next day part (the same rooms may be taken again there).
const std::vector<Booking> nextTables = {
    {1, "贵宾1", 30, {}},
    {7, "芙蓉厅", 0, {}},
    {4, "宴会厅一", 60, {}},
};

struct LaterBooking {
    int customer;
    const char* room;
    int daysAhead;
    int hour, minute;
    const char* remark;
};

// Booked daysAhead from today at a fixed clock time, with remark stored as the booking's special
// record.
const std::vector<LaterBooking> laterTables = {
    {5, "宴会厅一", 2, 18, 0, "寿宴，二十人"},
    {9, "梅花厅", 3, 11, 30, ""},
};

// Used for the running part and, with the flag inverted, for the part after it.
QTime firstSitting(bool evening) { return evening ? QTime(17, 30) : QTime(11, 0); }

// QHash::value returns id 0 for an unknown name, and book treats that as a missing room.
struct Room {
    qint64 id = 0;
    qint64 type = 0;
};

// The same 0 rule applies here and is checked by addLines.
struct Item {
    qint64 id = 0;
    qint64 group = 0;
};

// A login missing from m_staff gives id 0 and an empty name. lookups checks only the four logins
// the steps use by name, which include every customer source.
struct Staff {
    qint64 id = 0;
    QString name;
};

class Filler {
public:
    explicit Filler(const QDateTime& now) : m_now(now) {}

    QString error;
    // Counts used in the summary text; booked counts every reservation made, including those later
    // opened and settled.
    int settled = 0;
    int merged = 0;
    int open = 0;
    int booked = 0;

    bool run();

private:
    // Always returns false so callers can write return fail(...). The first message wins, so a
    // failure reported deeper keeps its text when a caller fails too.
    bool fail(const QString& what)
    {
        if (error.isEmpty())
            error = what;
        return false;
    }
    bool lookups();
    bool addCustomers();
    bool addComments();
    qint64 book(int customer, const QString& room, const QDateTime& start, const QDateTime& called, const QString& remark);
    bool addLines(qint64 destineId, const std::vector<Line>& lines, const QDateTime& from);
    bool dateBills(const QList<qint64>& destines, const QDateTime& opened, const QDateTime& paid);
    bool settle(qint64 destineId, const Payment& pay);
    bool pastDays();
    bool today();

    QDateTime m_now;
    TPublic m_query;
    // Filled once by lookups and only read afterwards.
    QHash<QString, Room> m_rooms;
    QHash<QString, Item> m_items;
    QHash<QString, qint64> m_payMethods, m_doMethods, m_cards;
    QHash<QString, Staff> m_staff; // by login
    // Customer ids in the order of customers, so customers[i] maps to m_customerIds[i].
    QList<qint64> m_customerIds;
};

bool Filler::lookups()
{
    // Runs one query and feeds each row to each. On a failed query it returns false, and the &&
    // chain below stops there with the error still on m_query.
    const auto read = [this](const char* sql, const std::function<void(const QVariantList&)>& each) {
        if (!m_query.OpenQuery(QString::fromLatin1(sql)))
            return false;
        for (const QVariantList& row : m_query.result().rows)
            each(row);
        return true;
    };
    // A name that occurs twice keeps the id of the last row read; staff logins and names are
    // trimmed, the other names are not.
    const bool ok =
        read("SELECT ROOM_NAME, ROOM_ID, ROOM_TYPE_ID FROM ROOM",
             [this](const QVariantList& r) { m_rooms.insert(r[0].toString(), {r[1].toLongLong(), r[2].toLongLong()}); })
        && read("SELECT RESOURCE_NAME, RESOURCE_ID, RESOURCE_GROUP_ID FROM RESOURCE",
                [this](const QVariantList& r) { m_items.insert(r[0].toString(), {r[1].toLongLong(), r[2].toLongLong()}); })
        && read("SELECT PAY_METHOD_NAME, PAY_METHOD FROM PAY_METHOD",
                [this](const QVariantList& r) { m_payMethods.insert(r[0].toString(), r[1].toLongLong()); })
        && read("SELECT DO_METHOD_NAME, DO_METHOD FROM DO_METHOD",
                [this](const QVariantList& r) { m_doMethods.insert(r[0].toString(), r[1].toLongLong()); })
        && read("SELECT CARD_NAME, CARD_ID FROM CARD", [this](const QVariantList& r) { m_cards.insert(r[0].toString(), r[1].toLongLong()); })
        && read("SELECT VIP_MANAGER_USERID, VIP_MANAGER_ID, VIP_MANAGER_NAME FROM VIP_MANAGER_TAB", [this](const QVariantList& r) {
               m_staff.insert(r[0].toString().trimmed(), {r[1].toLongLong(), r[2].toString().trimmed()});
           });
    if (!ok)
        return fail(m_query.lastError().text());
    // The demo's own rooms, menu and staff must be there.
    for (const char* login : {"zhangli", "wangqiang", "lina", "chengang"})
        if (!m_staff.contains(u(login)))
            return fail(QCoreApplication::translate("DemoBusiness", "没有演示员工 %1").arg(u(login)));
    return true;
}

bool Filler::addCustomers()
{
    TServiceInfoObj store;
    const QDate day = m_now.date();
    const QDate soon = day.addDays(3);
    for (int i = 0; i < int(customers.size()); ++i) {
        const Customer& c = customers[i];
        TService s;
        s.SERV_NAME = u(c.name);
        s.SEX = u(c.sex);
        s.SERV_NBR = u(c.phone);
        s.SERV_NBR2 = u(c.phone2);
        if (*c.birthday)
            s.BIRTHDAY = QDateTime(QDate::fromString(u(c.birthday), Qt::ISODate), QTime(0, 0));
        // The first customer's anniversary always falls in the coming week.
        s.PEC_ONE_DAY = i == 0 ? QStringLiteral("%1月%2日").arg(soon.month()).arg(soon.day()) : u(c.specialDay);
        if (i == 0)
            s.PEC_TWO_DAY = QStringLiteral("1月1日");
        s.WORK_UNIT = u(c.workUnit);
        s.WORK_FUNCTION = u(c.workFunction);
        s.FAVOURITE = u(c.favourite);
        s.CARD_ID = m_cards.value(u(c.card));
        s.CARD_NBR = u(c.cardNbr);
        if (*c.source) {
            const Staff source = m_staff.value(u(c.source));
            s.RECOMMEND_ID = source.id;
            s.RECOMMEND_NAME = source.name;
        }
        s.MANAGER_ID = m_staff.value(QStringLiteral("zhangli")).id;
        // Creation dates step three days per customer: the first is 60 days old, the twelfth 27.
        s.CREATE_DATE = s.STATE_TIME = QDateTime(day.addDays(-60 + 3 * i), QTime(10, 0));
        s.STATE = State::Valid;
        s.DEPICTION = u(c.remark);
        qint64 id = 0;
        const WriteResult r = store.AddCustomer(s, &id);
        // The store's refusal text is preferred; otherwise its last database error explains the
        // failure.
        if (!r.ok)
            return fail(s.SERV_NAME + QLatin1Char(' ') + (r.refusal.isEmpty() ? store.lastError().text() : r.refusal));
        m_customerIds << id;
    }
    return true;
}

bool Filler::addComments()
{
    TPCommentInfoObj store;
    for (const Comment& c : comments) {
        TPComment row;
        // Today's comment is clamped to midnight: at 00:30, an hour back would be yesterday 23:30,
        // so it gets today 00:00 instead and stays among today's comments.
        row.SERV_ID = m_customerIds.at(c.customer);
        // Earlier days in the evening; today's an hour ago (the archive opens on today's comments).
        row.CREATE_DATE = c.daysBack > 0 ? QDateTime(m_now.date().addDays(-c.daysBack), QTime(21, 15))
                                         : qMax(QDateTime(m_now.date(), QTime(0, 0)), m_now.addSecs(-3600));
        row.DEPICTION = u(c.text);
        const WriteResult r = store.AddComment(row);
        if (!r.ok)
            return fail(QCoreApplication::translate("DemoBusiness", "客户留言 %1").arg(r.refusal));
    }
    return true;
}

qint64 Filler::book(int customer, const QString& room, const QDateTime& start, const QDateTime& called, const QString& remark)
{
    const Customer& c = customers.at(customer);
    const Room r = m_rooms.value(room);
    // The room must exist in the reference data; callers treat the returned 0 as failure.
    if (r.id == 0) {
        fail(QCoreApplication::translate("DemoBusiness", "没有演示房台 %1").arg(room));
        return 0;
    }
    TDestine d;
    d.DestineNbr = u(c.phone);
    d.PhoneTime = called;
    d.PrepareTime = start;
    d.ServId = m_customerIds.at(customer);
    d.ServName = u(c.name);
    d.Sex = u(c.sex);
    if (*c.birthday)
        d.Birthday = QDate::fromString(u(c.birthday), Qt::ISODate);
    d.CardId = m_cards.value(u(c.card));
    d.WorkUnit = u(c.workUnit);
    d.WorkFunction = u(c.workFunction);
    d.Favourite = u(c.favourite);
    if (*c.source) {
        const Staff source = m_staff.value(u(c.source));
        d.RecommendId = source.id;
        d.RecommendName = source.name;
    }
    d.ManagerId = m_staff.value(QStringLiteral("lina")).id;
    d.RoomId = r.id;
    d.RoomName = room;
    d.RoomTypeId = r.type;
    d.PecRecord = remark;
    d.CreateDate = called;
    d.State = State::Valid;
    d.DestineFlag = DestineFlag::Telephone;
    d.PayState = PayState::Reserved;
    // Booked when the call came, as the reservation window would have recorded it then.
    const DestineRecordOutcome out = TDestineInfoObj().RecordDestine(d, called);
    // The error names the customer, room and start time so the failing booking can be found.
    if (!out.ok()) {
        fail(QStringLiteral("%1 %2 %3: %4").arg(d.ServName, room, start.toString(QStringLiteral("yyyy-MM-dd HH:mm")), out.text));
        return 0;
    }
    ++booked;
    return out.destineId;
}

bool Filler::addLines(qint64 destineId, const std::vector<Line>& lines, const QDateTime& from)
{
    const Staff waiter = m_staff.value(QStringLiteral("lina"));
    const Staff seller = m_staff.value(QStringLiteral("wangqiang"));
    TOrderInfoObj orders;
    int i = 0;
    for (const Line& l : lines) {
        const Item item = m_items.value(u(l.item));
        if (item.id == 0)
            return fail(QCoreApplication::translate("DemoBusiness", "没有演示酒菜 %1").arg(u(l.item)));
        TBill b;
        b.RESOURCE_ID = item.id;
        b.RESOURCE_NAME = u(l.item);
        b.RESOURCE_NUM = l.quantity;
        b.RESOURCE_GROUP_ID = item.group;
        b.EARN_MANAGER = seller.id;
        b.EARN_MANAGER_NAME = seller.name;
        b.SERV_MANAGER = waiter.id;
        b.SERV_MANAGER_NAME = waiter.name;
        b.DO_METHOD = int(m_doMethods.value(u(l.method)));
        b.DO_METHOD_NAME = u(l.method);
        // Line times start 5 minutes after from and step 4 minutes each, never passing now: from
        // 18:00 gives 18:05, 18:09 and 18:13, and if now is 18:10 the third line gets 18:10.
        b.CREATE_DATE = qMin(from.addSecs(60 * (5 + 4 * i++)), m_now);
        b.STATE = State::Valid;
        b.STA_FLAG = QStringLiteral("0");
        // Any outcome other than Done fails the whole fill with one generic text.
        if (orders.AddOrderLine(destineId, b) != OrderWrite::Done)
            return fail(QCoreApplication::translate("DemoBusiness", "点单失败！"));
    }
    return true;
}

// The actions stamp their rows with the time they run; the demo's visits took place earlier.
bool Filler::dateBills(const QList<qint64>& destines, const QDateTime& opened, const QDateTime& paid)
{
    // Each reservation's bills and account rows take opened. Its payment rows take paid only when
    // paid is valid, so passing an empty QDateTime leaves open bills without a PAY_BILL change.
    for (qint64 id : destines) {
        const QVariantList both = {opened, id};
        if (!m_query.ExecSql(QStringLiteral("UPDATE CONSUME SET CREATE_DATE = ? WHERE DESTINE_ID = ?"), both)
            || !m_query.ExecSql(QStringLiteral("UPDATE BILL_ACCOUNT SET CREATE_DATE = ? "
                                               "WHERE BILL_ID IN (SELECT BILL_ID FROM CONSUME WHERE DESTINE_ID = ?)"),
                                both))
            return fail(m_query.lastError().text());
        if (paid.isValid()
            && !m_query.ExecSql(QStringLiteral("UPDATE PAY_BILL SET CREATE_DATE = ? "
                                               "WHERE BILL_ID IN (SELECT BILL_ID FROM CONSUME WHERE DESTINE_ID = ?)"),
                                {paid, id}))
            return fail(m_query.lastError().text());
    }
    return true;
}

bool Filler::settle(qint64 destineId, const Payment& pay)
{
    const Staff seller = m_staff.value(QStringLiteral("wangqiang"));
    const Staff cashier = m_staff.value(QStringLiteral("chengang"));
    SettleRequest req;
    req.destineId = destineId;
    req.fields.roomFee = pay.roomFee;
    req.fields.servicePercent = pay.servicePercent;
    req.fields.rate = pay.rate;
    req.fields.wholeDiscount = pay.wholeDiscount;
    req.payMethod = int(m_payMethods.value(u(pay.method)));
    req.earnManager = seller.id;
    req.earnManagerName = seller.name;
    req.cashier = cashier.id;
    req.cashierName = cashier.name;
    req.remark = u(pay.remark);
    const BillActionResult r = SettleAccount(req);
    // Only SettleDone counts as success; for any other message its text becomes the error.
    if (r.message != BillMessage::SettleDone)
        return fail(r.text);
    ++settled;
    return true;
}

bool Filler::pastDays()
{
    const qint64 host = m_staff.value(QStringLiteral("wangqiang")).id;
    QList<qint64> ids;
    QList<qint64> bills;
    for (const Visit& v : pastVisits) {
        const QDate day = m_now.date().addDays(-v.daysBack);
        const QDateTime start(day, QTime(v.hour, v.minute));
        // Each visit is called in the day before at 10:20 plus three minutes per visit already
        // booked, wrapping every ten: the first at 10:20, the twelfth at 10:23.
        const qint64 id = book(v.customer, u(v.room), start, QDateTime(day.addDays(-1), QTime(10, 20 + 3 * int(ids.size() % 10))), {});
        if (id == 0)
            return false;
        // Opening must report a change; when it gives no text, the generic ordering failure is
        // shown.
        const BillActionResult opened = OpenBillForOrdering(id, host);
        if (!opened.changed)
            return fail(opened.text.isEmpty() ? QCoreApplication::translate("DemoBusiness", "点单失败！") : opened.text);
        ids << id;
        // ids and bills run parallel to pastVisits, so mergedInto, an index into pastVisits, finds
        // the host's bill in bills.
        bills << opened.billId;
        if (!addLines(id, v.lines, start))
            return false;
    }
    // Merged tables first join their host's account; every account is then paid at once.
    for (int i = 0; i < int(pastVisits.size()); ++i) {
        const Visit& v = pastVisits[i];
        if (v.mergedInto < 0)
            continue;
        // ids[i] is the merged table's reservation and bills[v.mergedInto] the host's bill; the
        // second banquet hall visit, with mergedInto 7, joins the bill opened for pastVisits[7].
        const BillActionResult r = MergeBill(ids[i], bills[v.mergedInto]);
        if (r.message != BillMessage::MergeDone)
            return fail(r.text);
        ++merged;
    }
    for (int i = 0; i < int(pastVisits.size()); ++i) {
        const Visit& v = pastVisits[i];
        const QDateTime start(m_now.date().addDays(-v.daysBack), QTime(v.hour, v.minute));
        // Merged visits are not settled themselves, so their Payment is never read. Every visit is
        // then dated to its start with payment two hours later, for example 18:00 and 20:00.
        if (v.mergedInto < 0 && !settle(ids[i], v.pay))
            return false;
        if (!dateBills({ids[i]}, start, start.addSecs(2 * 3600)))
            return false;
    }
    return true;
}

bool Filler::today()
{
    const qint64 host = m_staff.value(QStringLiteral("wangqiang")).id;
    const QDate day = m_now.date();
    // Past 15:00 counts as evening, the same split the slot rule of the consistency check uses.
    const bool evening = m_now.time().hour() > 15;
    // All of today's and later bookings are called in yesterday at 16:40.
    const QDateTime called(day.addDays(-1), QTime(16, 40));
    for (const Booking& b : todayTables) {
        const QDateTime start(day, firstSitting(evening).addSecs(60 * b.offsetMinutes));
        const qint64 id = book(b.customer, u(b.room), start, called, {});
        if (id == 0)
            return false;
        if (b.lines.empty())
            continue;
        const BillActionResult opened = OpenBillForOrdering(id, host);
        if (!opened.changed)
            return fail(opened.text.isEmpty() ? QCoreApplication::translate("DemoBusiness", "点单失败！") : opened.text);
        // A table whose start is still ahead is dated now, so no open bill lies in the future.
        const QDateTime seated = qMin(start, m_now);
        if (!addLines(id, b.lines, seated) || !dateBills({id}, seated, {}))
            return false;
        ++open;
    }
    // The part after the running one: this evening, or tomorrow's noon.
    const QDate nextDay = evening ? day.addDays(1) : day;
    // book returns 0 on failure, so the negation stops the fill.
    for (const Booking& b : nextTables)
        if (!book(b.customer, u(b.room), QDateTime(nextDay, firstSitting(!evening).addSecs(60 * b.offsetMinutes)), called, {}))
            return false;
    for (const LaterBooking& b : laterTables)
        if (!book(b.customer, u(b.room), QDateTime(day.addDays(b.daysAhead), QTime(b.hour, b.minute)), called, u(b.remark)))
            return false;
    // The rooms of the running part's bookings are held, as the board would hold them.
    if (TDestineInfoObj().MarkDueRooms(m_now) < 0)
        return fail(QCoreApplication::translate("DemoBusiness", "预占房台失败"));
    return true;
}

bool Filler::run()
{
    return lookups() && addCustomers() && addComments() && pastDays() && today();
}

} // namespace

DemoResult fillDemoBusiness(const QDateTime& now)
{
    DemoResult r;
    // Opened before the Filler exists, so every write of every step falls inside it; an early
    // return never reaches commit.
    Transaction t;
    if (!t.started()) {
        r.message = t.error();
        return r;
    }
    Filler f(now);
    if (!f.run()) {
        r.message = f.error;
        return r;
    }
    if (!t.commit()) {
        r.message = t.error();
        return r;
    }
    // Filled is set only after the commit succeeds.
    r.outcome = DemoResult::Filled;
    // Customers and comments are counted from the tables, the rest from the Filler counters;
    // booked includes every reservation, past and future.
    r.message = QCoreApplication::translate("DemoBusiness", "%1 位客户、%2 条留言、%3 笔已结账的消费（其中 %4 桌合并买单）、今天 %5 桌在消费，共 %6 个预定")
                    .arg(customers.size())
                    .arg(comments.size())
                    .arg(f.settled)
                    .arg(f.merged)
                    .arg(f.open)
                    .arg(f.booked);
    return r;
}

DemoResult fillDemoRestaurant(const QDateTime& now)
{
    // Both fills run after this transaction starts, and its commit comes only after both report
    // Filled; a failure returns the inner result unchanged.
    Transaction t;
    if (!t.started())
        return {DemoResult::Failed, t.error()};
    DemoResult reference = fillDemoData();
    if (reference.outcome != DemoResult::Filled)
        return reference;
    const DemoResult business = fillDemoBusiness(now);
    if (business.outcome != DemoResult::Filled)
        return business;
    if (!t.commit())
        return {DemoResult::Failed, t.error()};
    reference.message = QCoreApplication::translate("DemoBusiness", "%1；营业数据：%2").arg(reference.message, business.message);
    return reference;
}

} // namespace qavo
