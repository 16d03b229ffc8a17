/*
 * Fills an empty database with synthetic restaurant trading. Staff, cards, menu methods, pay
 * methods, room types, rooms, the menu and customers come first. Then, for each day from
 * options.years before today to daysAhead after it, come bookings, bills, bill lines, payments and
 * unanswered calls. Generator runs these steps in order and draws every random choice from one Rng
 * seeded with options.seed. Batch objects gather rows into multi-row INSERTs; run flushes them and
 * commits at each month end. Booking, bill and account numbers are assigned here, continuing from
 * the maxima checkEmpty reads, and finish moves the Postgres sequences past them.
 */
#include "datagen.h"

#include "billing/checkout.h"
#include "core/cipher.h"
#include "core/codes.h"
#include "core/dayparts.h"
#include "core/sqlresult.h"
#include "core/tpublic.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <cmath>
#include <random>
#include <vector>

namespace qavo::gen {
namespace {

// Every random choice goes through this one mt19937_64, so the order of the calls decides every
// later value.
class Rng {
public:
    explicit Rng(quint64 seed) : m_engine(seed) {}
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); } // both included
    double real() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    // real() lies in [0, 1), so chance(0) is never true and chance(1) always is; chance(0.3) is
    // true about 3 times in 10.
    bool chance(double p) { return real() < p; }
    // Picks an element uniformly. The vector must not be empty, since otherwise between(0, -1)
    // would be called.
    template <typename T> const T& pick(const std::vector<T>& v) { return v[size_t(between(0, int(v.size()) - 1))]; }

private:
    std::mt19937_64 m_engine;
};

// Multi-row INSERTs through one statement prepared once and executed again and again; the rest of
// a batch goes out in a statement of its own size.
class Batch {
public:
    // Rows per statement keep the bound values near 480. The 16 columns of DESTINE give 30 rows
    // (480 values) and the 5 of BILL_ACCOUNT give 96; with more than 480 columns there is still 1
    // row.
    Batch(DbConnection* c, const QString& table, const QStringList& columns, QString* error)
        : m_db(c->database()), m_table(table), m_columns(columns), m_error(error)
    {
        m_rowsPerStatement = qMax(1, 480 / int(columns.size()));
    }

    // Appends one row's values flat, so row must hold exactly one value per column, in m_columns
    // order. Once rowsPerStatement rows are waiting, the full-size statement runs with them; it is
    // prepared on first use and then kept.
    bool add(const QVariantList& row)
    {
        m_pending += row;
        if (m_pending.size() < m_rowsPerStatement * m_columns.size())
            return true;
        if (!m_full) {
            m_full = std::make_unique<QSqlQuery>(m_db);
            if (!m_full->prepare(statement(m_rowsPerStatement)))
                return fail(*m_full);
        }
        return run(*m_full);
    }

    // Sends whatever remains in a statement sized to it, prepared anew each time. With nothing
    // pending it succeeds without sending anything.
    bool flush()
    {
        if (m_pending.isEmpty())
            return true;
        QSqlQuery q(m_db);
        if (!q.prepare(statement(int(m_pending.size() / m_columns.size()))))
            return fail(q);
        return run(q);
    }

private:
    QString statement(int rows) const
    {
        // For columns A,B and 2 rows this gives: INSERT INTO T (A,B) VALUES (?,?),(?,?).
        const QString one = QLatin1Char('(') + QStringList(m_columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
        return QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(m_table, m_columns.join(QLatin1Char(',')), QStringList(rows, one).join(QLatin1Char(',')));
    }

    // Binds by position. Pending values are cleared before exec, so the rows of a failed statement
    // are dropped rather than sent again.
    bool run(QSqlQuery& q)
    {
        for (int i = 0; i < m_pending.size(); ++i)
            q.bindValue(i, m_pending[i]);
        m_pending.clear();
        return q.exec() || fail(q);
    }

    // Overwrites *m_error with the table name and the driver message. Generator::fail then keeps
    // this text, because it only writes into an empty error.
    bool fail(const QSqlQuery& q)
    {
        if (m_error)
            *m_error = m_table + QStringLiteral(": ") + q.lastError().text();
        return false;
    }

    QSqlDatabase m_db;
    QString m_table;
    QStringList m_columns;
    QString* m_error;
    int m_rowsPerStatement = 1;
    QVariantList m_pending;
    // Created on first use by add and reused for every full batch of this table.
    std::unique_ptr<QSqlQuery> m_full;
};

struct Staff {
    qint64 id;
    QString name;
};

struct Item {
    qint64 id;
    QString name;
    qint64 group; // second-level group
    double price;
    bool discountable;
    bool drink;
};

struct Room {
    qint64 id;
    QString name;
    qint64 type;
    double fee;
};

struct Method {
    qint64 id;
    QString name;
    QString payType;
};

struct Card {
    qint64 id;
    double rate;
};

struct Customer {
    QString name;
    QString sex;
    int card; // index into cards, -1 for none
};

// One booked room in one day part.
struct Booking {
    qint64 destineId = 0;
    qint64 customer = 0; // SERV_ID
    const Room* room = nullptr;
    QString prepareTime, phoneTime;
    int prepareMinute = 0;
    // Set in day() to Settled, Open or Reserved, according to where the slot lies in time.
    QString payState;
    bool opened = false;
    // billId and account stay 0 unless the booking was opened.
    qint64 billId = 0;
    qint64 account = 0;
    int master = -1; // index of the booking whose account this bill joined, -1 for its own
};

const QStringList Surnames = {QStringLiteral("王"), QStringLiteral("李"), QStringLiteral("张"), QStringLiteral("刘"), QStringLiteral("陈"),
                              QStringLiteral("杨"), QStringLiteral("黄"), QStringLiteral("赵"), QStringLiteral("周"), QStringLiteral("吴"),
                              QStringLiteral("徐"), QStringLiteral("孙"), QStringLiteral("马"), QStringLiteral("朱"), QStringLiteral("胡"),
                              QStringLiteral("郭"), QStringLiteral("何"), QStringLiteral("林"), QStringLiteral("罗"), QStringLiteral("高")};
const QString GivenChars = QStringLiteral("伟芳娜秀英敏静丽强磊军洋勇艳杰娟涛明超兰霞平刚桂华建国志红玉文斌海燕");

// The numbers depend on the id alone, so the customer row and the later bookings and calls agree
// on them. Example: id 1 gives 100000000 + 7919 = 100007919, so phone1 is 13100007919; the modulo
// keeps it at 9 digits.
QString phone1(qint64 id) { return QStringLiteral("13%1").arg(100000000 + (id * 7919) % 900000000); }
QString phone2(qint64 id) { return QStringLiteral("010-%1").arg(60000000 + (id * 104729) % 40000000); }
QString phone3(qint64 id) { return QStringLiteral("15%1").arg(100000000 + (id * 15485863) % 900000000); }

// Clamps the minute to 00:00..23:59 of the same day, so adding or subtracting hours never rolls
// into another day. Minute 690 appends ' 11:30:00'; minute 1500 appends ' 23:59:00'.
QString at(const QString& day, int minute)
{
    minute = qBound(0, minute, 23 * 60 + 59);
    return day + QString::asprintf(" %02d:%02d:00", minute / 60, minute % 60);
}

// Holds the options, the running counts, the reference rows made here and one Batch per trading
// table. run() is the only entry point and calls the other steps in the order they need.
class Generator {
public:
    Generator(DbConnection* c, const Options& o, Counts& counts, QString* error, const ProgressFn& progress)
        : m_c(c), m_o(o), m_counts(counts), m_error(error), m_progress(progress), m_rng(o.seed)
    {
        // A negative currentHour means the wall-clock hour decides which part of today is being
        // served.
        m_hour = o.currentHour >= 0 ? o.currentHour : QTime::currentTime().hour();
        makeBatches();
    }

    // checkEmpty reads where numbering starts, and referenceData and customers fill the lookups
    // that day() draws from. Only then come the days and finally finish.
    bool run()
    {
        if (!checkEmpty() || !referenceData() || !customers())
            return false;
        const QDate first = m_o.today.addYears(-m_o.years);
        const QDate last = m_o.today.addDays(m_o.daysAhead);
        Progress p;
        // Both ends count, so years 0 and daysAhead 0 give one day.
        p.daysTotal = int(first.daysTo(last)) + 1;
        Transaction* tx = nullptr;
        std::unique_ptr<Transaction> holder;
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            // A transaction begins on the first day after each commit, so each calendar month (and
            // a partial first or last one) is one transaction.
            if (!tx) {
                holder = std::make_unique<Transaction>(m_c);
                tx = holder.get();
                if (!tx->started())
                    return fail(tx->error());
            }
            if (!day(d, first))
                return false;
            ++p.daysDone;
            // flushAll runs before the commit, so the month's batched rows go into this
            // transaction.
            if (d.day() == d.daysInMonth() || d == last) {
                if (!flushAll() || !tx->commit())
                    return fail(m_error->isEmpty() ? tx->error() : *m_error);
                holder.reset();
                tx = nullptr;
            }
            // Called after every day with a copy of the running counts.
            if (m_progress) {
                p.day = d;
                p.counts = m_counts;
                m_progress(p);
            }
        }
        return finish();
    }

private:
    // Keeps the first error; later messages never replace it. Always returns false, so callers can
    // write return fail(...).
    bool fail(const QString& why)
    {
        if (m_error && m_error->isEmpty())
            *m_error = why;
        return false;
    }

    bool exec(const QString& sql, const QVariantList& params = {})
    {
        TPublic q(m_c);
        q.setQuiet(true);
        // The failing SQL is appended to the driver's message.
        return q.ExecSql(sql, params) || fail(q.lastError().text() + QStringLiteral("\n") + sql);
    }

    qint64 insert(const QString& sql, const QVariantList& params, const QString& key)
    {
        TPublic q(m_c);
        q.setQuiet(true);
        // An id of 0 or less is treated as failure and recorded; callers test for id <= 0.
        const qint64 id = q.InsertReturning(sql, params, key);
        if (id <= 0)
            fail(q.lastError().text() + QStringLiteral("\n") + sql);
        return id;
    }

    qint64 scalar(const QString& sql)
    {
        TPublic q(m_c);
        q.setQuiet(true);
        if (!q.OpenQuery(sql)) {
            fail(q.lastError().text());
            // -1 marks failure, which callers can tell apart from a count or a maximum.
            return -1;
        }
        return q.result().scalar().toLongLong();
    }

    // Refuses a database that already has bookings, and reads where the numbering of each table
    // starts.
    bool checkEmpty()
    {
        // A larger page cache keeps the phone and name indexes of the customers off the disk while loading.
        if (m_c->dialect() == Dialect::Sqlite && !exec(QStringLiteral("PRAGMA cache_size = -262144")))
            return false;
        const qint64 n = scalar(QStringLiteral("SELECT COUNT(*) FROM DESTINE"));
        if (n < 0)
            return false;
        if (n > 0)
            return fail(QCoreApplication::translate("Qavoctl", "数据库里已有 %1 条预定记录；请在新建的数据库上生成").arg(n));
        // DESTINE is empty at this point, so m_nextDestine starts at 1. Bills, accounts and
        // customers continue after any rows their tables already hold.
        m_nextDestine = scalar(QStringLiteral("SELECT COALESCE(MAX(DESTINE_ID), 0) FROM DESTINE")) + 1;
        m_nextBill = scalar(QStringLiteral("SELECT COALESCE(MAX(BILL_ID), 0) FROM CONSUME")) + 1;
        m_account = scalar(QStringLiteral("SELECT COALESCE(MAX(BILL_ACCOUNT), 0) FROM BILL_ACCOUNT"));
        m_firstServ = scalar(QStringLiteral("SELECT COALESCE(MAX(SERV_ID), 0) FROM SERVICE")) + 1;
        // A failed scalar returns -1, which makes m_account -1 or m_firstServ 0. The check then
        // fails, with fail's message already set.
        return m_account >= 0 && m_firstServ > 0;
    }

    // All reference rows, rooms and menu included, go into one transaction, which is committed
    // only if every insert succeeded.
    bool referenceData()
    {
        Transaction tx(m_c);
        if (!tx.started())
            return fail(tx.error());
        // A timestamp 30 days before the first trading day at 09:00, so the reference rows predate
        // all trading.
        const QString created = sqlDateTime(QDateTime(m_o.today.addYears(-m_o.years).addDays(-30), QTime(9, 0)));
        // Read before the staff below are added. The lowest existing manager id, or 0, becomes
        // MANAGER_ID on customers, bookings and bills.
        m_operator = scalar(QStringLiteral("SELECT COALESCE(MIN(VIP_MANAGER_ID), 0) FROM VIP_MANAGER_TAB"));

        const QStringList staffNames = {QStringLiteral("张丽"), QStringLiteral("王芳"), QStringLiteral("李娜"), QStringLiteral("刘洋"),
                                        QStringLiteral("陈静"), QStringLiteral("杨磊"), QStringLiteral("赵敏"), QStringLiteral("周杰"),
                                        QStringLiteral("吴艳"), QStringLiteral("徐涛"), QStringLiteral("孙霞"), QStringLiteral("马超"),
                                        QStringLiteral("朱兰"), QStringLiteral("胡平"), QStringLiteral("郭刚"), QStringLiteral("何燕"),
                                        QStringLiteral("林海"), QStringLiteral("罗红"), QStringLiteral("高斌"), QStringLiteral("梁玉")};
        // Adds 20 staff: the first 14 become waiters and the last 6 cashiers, with user ids s01 to
        // s20.
        for (int i = 0; i < staffNames.size(); ++i) {
            const qint64 id = insert(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                                    "VIP_MANAGER_PASSWORD_CRYPT,LEVE_ID,LEVE_LEARD,PERCODE) VALUES(?,?,?,?,?,?,?)"),
                                     {QStringLiteral("s%1").arg(i + 1, 2, 10, QLatin1Char('0')), staffNames[i], QStringLiteral("B"),
                                      Encipher(QStringLiteral("1"), PasswordKey), 0, 0, RootDepartmentCode},
                                     QStringLiteral("VIP_MANAGER_ID"));
            if (id <= 0)
                return false;
            (i < 14 ? m_waiters : m_cashiers).push_back({id, staffNames[i]});
        }

        // writeSlot uses the rate as FEE_CHARGE on the discountable lines of settled accounts
        // whose master customer holds the card.
        const std::pair<QString, double> cards[] = {{QStringLiteral("金卡"), 0.8}, {QStringLiteral("银卡"), 0.9}, {QStringLiteral("贵宾卡"), 0.85}};
        for (const auto& [name, rate] : cards) {
            const qint64 id = insert(QStringLiteral("INSERT INTO CARD(CARD_NAME,CREATE_DATE,STATE) VALUES(?,?,?)"), {name, created, State::Valid},
                                     QStringLiteral("CARD_ID"));
            if (id <= 0)
                return false;
            m_cards.push_back({id, rate});
        }
        // The order matters: lines() takes index 0 as charged, 1 as free and 2 as refund.
        const std::pair<QString, QString> methods[] = {
            {QStringLiteral("正常"), PayType::Charged}, {QStringLiteral("赠送"), PayType::Free}, {QStringLiteral("退菜"), PayType::Refund}};
        for (const auto& [name, type] : methods) {
            const qint64 id = insert(QStringLiteral("INSERT INTO DO_METHOD(DO_METHOD_NAME,PAY_TYPE,CREATE_DATE,STATE) VALUES(?,?,?,?)"),
                                     {name, type, created, State::Valid}, QStringLiteral("DO_METHOD"));
            if (id <= 0)
                return false;
            m_methods.push_back({id, name, type});
        }
        for (const QString& name : {QStringLiteral("现金"), QStringLiteral("银行卡"), QStringLiteral("支票"), QStringLiteral("挂账")}) {
            const qint64 id = insert(QStringLiteral("INSERT INTO PAY_METHOD(PAY_METHOD_NAME,CREATE_DATE,STATE) VALUES(?,?,?)"),
                                     {name, created, State::Valid}, QStringLiteral("PAY_METHOD"));
            if (id <= 0)
                return false;
            // writeSlot takes m_payMethods[0] for 60% of accounts, and it can also come up in the
            // other 40%.
            m_payMethods.push_back(id);
        }
        return rooms(created) && menu(created) && tx.commit();
    }

    bool rooms(const QString& created)
    {
        // share is counted out of every 12 rooms, and the four shares add up to 12.
        const struct {
            const char16_t* name;
            int capacity;
            double fee;
            int share; // of every 12 rooms
        } types[] = {{u"豪华包间", 20, 200, 1}, {u"大包间", 14, 100, 3}, {u"中包间", 10, 0, 4}, {u"小包间", 6, 0, 4}};
        std::vector<qint64> typeIds;
        for (const auto& t : types) {
            const qint64 id = insert(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME,CREATE_DATE,STATE) VALUES(?,?,?)"),
                                     {QString::fromUtf16(t.name), created, State::Valid}, QStringLiteral("ROOM_TYPE_ID"));
            if (id <= 0)
                return false;
            typeIds.push_back(id);
        }
        // slot walks through the shares: i % 12 = 0 gives type 0, 1..3 give type 1, 4..7 type 2
        // and 8..11 type 3. A room's name is the first character of its type name plus i + 101.
        for (int i = 0; i < m_o.rooms; ++i) {
            int slot = i % 12, t = 0;
            while (slot >= types[t].share)
                slot -= types[t++].share;
            const QString name = QStringLiteral("%1%2").arg(QString::fromUtf16(types[t].name).left(1)).arg(i + 101);
            const qint64 id = insert(QStringLiteral("INSERT INTO ROOM(ROOM_NAME,ROOM_TYPE_ID,COMPACITY,CREATE_DATE,STATE,USE_STATE) "
                                                    "VALUES(?,?,?,?,?,?)"),
                                     {name, typeIds[size_t(t)], types[t].capacity, created, State::Valid, RoomUse::Free},
                                     QStringLiteral("ROOM_ID"));
            if (id <= 0)
                return false;
            m_rooms.push_back({id, name, typeIds[size_t(t)], types[t].fee});
        }
        return true;
    }

    // 4 groups × 3 subgroups × 20 items make 240 items, appended in order. The last quarter of
    // m_items is therefore the drinks group (g == 3), from which lines() draws a quarter of its
    // items.
    bool menu(const QString& created)
    {
        const QStringList ways = {QStringLiteral("红烧"), QStringLiteral("清蒸"), QStringLiteral("干煸"), QStringLiteral("油焖"),
                                  QStringLiteral("葱爆"), QStringLiteral("糖醋"), QStringLiteral("香辣"), QStringLiteral("白灼"),
                                  QStringLiteral("椒盐"), QStringLiteral("蒜蓉")};
        const QStringList foods = {QStringLiteral("鲈鱼"), QStringLiteral("排骨"), QStringLiteral("大虾"), QStringLiteral("牛肉"),
                                   QStringLiteral("鸡翅"), QStringLiteral("豆腐"), QStringLiteral("茄子"), QStringLiteral("青菜"),
                                   QStringLiteral("羊排"), QStringLiteral("鱿鱼"), QStringLiteral("扇贝"), QStringLiteral("螃蟹")};
        const QStringList drinks = {QStringLiteral("茅台"), QStringLiteral("五粮液"), QStringLiteral("青岛啤酒"), QStringLiteral("可乐"),
                                    QStringLiteral("橙汁"), QStringLiteral("干红"), QStringLiteral("绍兴黄酒"), QStringLiteral("矿泉水"),
                                    QStringLiteral("雪碧"), QStringLiteral("普洱茶"), QStringLiteral("龙井"), QStringLiteral("椰汁")};
        const QStringList groups = {QStringLiteral("热菜"), QStringLiteral("海鲜"), QStringLiteral("凉菜"), QStringLiteral("酒水")};
        int key = 0;
        for (int g = 0; g < groups.size(); ++g) {
            const qint64 gid = insert(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME,CREATE_DATE,STATE) VALUES(?,?,?)"),
                                      {groups[g], created, State::Valid}, QStringLiteral("RESOURCE_GROUP_ID"));
            if (gid <= 0)
                return false;
            for (int s = 0; s < 3; ++s) {
                const qint64 sid = insert(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID,GROUP_NEXT_NAME,CREATE_DATE,STATE) "
                                                         "VALUES(?,?,?,?)"),
                                          {gid, QStringLiteral("%1%2类").arg(groups[g]).arg(s + 1), created, State::Valid},
                                          QStringLiteral("RESOURCE_GROUP_NEXT_ID"));
                if (sid <= 0)
                    return false;
                const bool drink = g == 3;
                for (int k = 0; k < 20; ++k) {
                    // There are only 12 drink names, so items with k >= 12 repeat a name with the
                    // large-size suffix.
                    const QString name = drink ? drinks[(s * 4 + k) % drinks.size()] + (k >= 12 ? QStringLiteral("(大)") : QString())
                                               : ways[(k + s * 3 + g) % ways.size()] + foods[(k * 5 + s + g * 7) % foods.size()];
                    // Prices are multiples of 5: drinks cost 5 to 300 and dishes 20 to 400.
                    const double price = drink ? m_rng.between(1, 60) * 5.0 : m_rng.between(4, 80) * 5.0;
                    // Every dish is discountable; a drink is not when k % 3 == 0.
                    const bool discountable = !drink || k % 3 != 0;
                    // CB_CHARGE is 40% of the price, rounded; QUICK_KEY runs from K001 to K240.
                    const qint64 id = insert(QStringLiteral("INSERT INTO RESOURCE(RESOURCE_NAME,UNIT,UNIT_CHARGE,RESOURCE_GROUP_ID,CREATE_DATE,"
                                                            "STATE_TIME,STATE,FEE_FLAG,CB_CHARGE,QUICK_KEY) VALUES(?,?,?,?,?,?,?,?,?,?)"),
                                             {name, drink ? QStringLiteral("瓶") : QStringLiteral("份"), price, sid, created, created,
                                              State::Valid, discountable ? FeeFlag::Yes : FeeFlag::No, std::round(price * 0.4),
                                              QStringLiteral("K%1").arg(++key, 3, 10, QLatin1Char('0'))},
                                             QStringLiteral("RESOURCE_ID"));
                    if (id <= 0)
                        return false;
                    m_items.push_back({id, name, sid, price, discountable, drink});
                }
            }
        }
        return true;
    }

    // Ids are consecutive from m_firstServ, so customer(servId) can index m_customers by servId -
    // m_firstServ. A transaction is committed every 20000 customers and after the last one.
    bool customers()
    {
        const QDate first = m_o.today.addYears(-m_o.years);
        const int span = int(first.daysTo(m_o.today));
        Batch b(m_c, QStringLiteral("SERVICE"),
                {QStringLiteral("SERV_ID"), QStringLiteral("SERV_NAME"), QStringLiteral("SEX"), QStringLiteral("BIRTHDAY"),
                 QStringLiteral("ADDRESS"), QStringLiteral("WORK_UNIT"), QStringLiteral("CARD_ID"), QStringLiteral("CARD_NBR"),
                 QStringLiteral("MANAGER_ID"), QStringLiteral("CREATE_DATE"), QStringLiteral("STATE_TIME"), QStringLiteral("STATE"),
                 QStringLiteral("SERV_NBR"), QStringLiteral("SERV_NBR2"), QStringLiteral("SERV_NBR3")},
                m_error);
        m_customers.reserve(size_t(m_o.customers));
        std::unique_ptr<Transaction> tx;
        for (int i = 0; i < m_o.customers; ++i) {
            if (!tx) {
                tx = std::make_unique<Transaction>(m_c);
                if (!tx->started())
                    return fail(tx->error());
            }
            const qint64 id = m_firstServ + i;
            Customer c;
            c.name = Surnames[m_rng.between(0, int(Surnames.size()) - 1)] + GivenChars.at(m_rng.between(0, int(GivenChars.size()) - 1));
            if (m_rng.chance(0.5))
                c.name += GivenChars.at(m_rng.between(0, int(GivenChars.size()) - 1));
            c.sex = m_rng.chance(0.6) ? Sex::Male : Sex::Female;
            c.card = m_rng.chance(0.3) ? m_rng.between(0, int(m_cards.size()) - 1) : -1;
            // Customers join over the years; a fifth were there from the start.
            const int joined = i < m_o.customers / 5 ? 0 : int(qint64(span) * i / qMax(1, m_o.customers));
            // With 200000 customers over 3653 days, customer 100000 joined 3653 * 100000 / 200000
            // = 1826 days after the first day; the first 40000 all have 0.
            const QString created = sqlDateTime(QDateTime(first.addDays(joined), QTime(10, 0)));
            const QDate birthday = QDate(1950, 1, 1).addDays(m_rng.between(0, 50 * 365));
            if (!b.add({id, c.name, c.sex, sqlDateTime(QDateTime(birthday, QTime(0, 0))),
                        QStringLiteral("北京市朝阳区%1号").arg(m_rng.between(1, 999)), QStringLiteral("单位%1").arg(m_rng.between(1, 5000)),
                        c.card >= 0 ? QVariant(m_cards[size_t(c.card)].id) : QVariant(), c.card >= 0 ? QVariant(QStringLiteral("C%1").arg(id)) : QVariant(),
                        m_operator, created, created, State::Valid, phone1(id), phone2(id), phone3(id)}))
                return false;
            m_customers.push_back(std::move(c));
            ++m_counts.customers;
            if ((i + 1) % 20000 == 0 || i + 1 == m_o.customers) {
                // If a batch failed, m_error already holds its message, and fail keeps it.
                if (!b.flush() || !tx->commit())
                    return fail(tx->error());
                tx.reset();
            }
        }
        return true;
    }

    // The customers known on day d grow linearly, from a fifth of all on the first day to all of
    // them by today; the span floor of 1 covers years 0. Example: 200000 customers halfway through
    // gives known 100000 and regulars min(known, 10000) = 10000, and half the picks come from
    // those first ids. Callers pass days no later than today.
    qint64 pickCustomer(const QDate& d, const QDate& first)
    {
        const qint64 span = qMax<qint64>(1, first.daysTo(m_o.today));
        const qint64 known = qBound<qint64>(qMax(1, m_o.customers / 5), qint64(m_o.customers) * first.daysTo(d) / span, qint64(m_o.customers));
        // Half of the bookings come from the regulars.
        const qint64 regulars = qMax<qint64>(1, qMin<qint64>(known, m_o.customers / 20));
        const qint64 index = m_rng.chance(0.5) ? m_rng.between(0, int(regulars) - 1) : m_rng.between(0, int(known) - 1);
        return m_firstServ + index;
    }

    const Customer& customer(qint64 servId) const { return m_customers[size_t(servId - m_firstServ)]; }

    // Four times in six this is phone1, otherwise phone2 or phone3; all three are stored on the
    // customer row.
    QString phoneOf(qint64 servId)
    {
        switch (m_rng.between(0, 5)) {
        case 0: return phone2(servId);
        case 1: return phone3(servId);
        default: return phone1(servId);
        }
    }

    // Each day has two parts, booked from 11:00 and from 17:00. Each room is booked with
    // probability p; a Saturday in the second part in winter gets 0.62 + 0.2 + 0.05 = 0.87.
    bool day(const QDate& d, const QDate& first)
    {
        const QString dayText = sqlDate(d);
        const int dow = d.dayOfWeek();
        const double weekend = dow >= 6 ? 0.2 : (dow == 5 ? 0.1 : 0.0);
        const double season = (d.month() == 12 || d.month() <= 2) ? 0.05 : 0.0;
        // Part indexes 0 and 1 are compared with this to find today's settled and current parts.
        const int currentPart = int(dayPartOfHour(m_hour));
        for (int part = 0; part < 2; ++part) {
            double p = (part == 0 ? 0.40 : 0.62) + weekend + season;
            // With daysAhead 30 and a day 15 days ahead, p is multiplied by 1 - 15/31.
            if (d > m_o.today) // fewer bookings the further ahead
                p *= 1.0 - double(m_o.today.daysTo(d)) / double(m_o.daysAhead + 1);
            p = qMin(p, 0.95);
            // Settled slots lie behind; today's current part is being served; the rest is booked ahead.
            const int when = d < m_o.today || (d == m_o.today && part < currentPart) ? 0 : (d == m_o.today && part == currentPart ? 1 : 2);
            std::vector<Booking> slot;
            std::vector<bool> taken(m_rooms.size(), false);
            for (size_t r = 0; r < m_rooms.size(); ++r) {
                if (!m_rng.chance(p))
                    continue;
                size_t room = r;
                // The party was moved to a free room after booking.
                if (when < 2 && m_rng.chance(0.02)) {
                    const size_t other = size_t(m_rng.between(0, int(m_rooms.size()) - 1));
                    // Only a later room not yet taken can be the target, so when the loop reaches
                    // that room the taken check skips it. A refused move keeps room r.
                    if (!taken[other] && other > r) {
                        room = other;
                        ++m_counts.moved;
                    }
                }
                // A room already taken by an earlier party's move is skipped.
                if (taken[room])
                    continue;
                taken[room] = true;
                // A booking cancelled before this one: its row was deleted, its number is gone.
                if (m_rng.chance(0.04)) {
                    // The skipped number leaves a gap in DESTINE_ID, which is counted as
                    // cancelled.
                    ++m_nextDestine;
                    ++m_counts.cancelled;
                }
                Booking b;
                b.destineId = m_nextDestine++;
                // Future bookings pick among the customers known today.
                b.customer = pickCustomer(qMin(d, m_o.today), first);
                b.room = &m_rooms[room];
                b.prepareMinute = (part == 0 ? 11 * 60 : 17 * 60) + 30 * m_rng.between(0, 5);
                b.prepareTime = at(dayText, b.prepareMinute);
                // The call falls 0 to 10 days before the booking, never after today nor before the
                // first day, between 09:00 and 20:00. If that text is later than the prepare time,
                // it becomes two hours before it.
                const QDate called = qMin(d.addDays(-m_rng.between(0, 10)), m_o.today);
                b.phoneTime = at(sqlDate(called < first ? first : called), 9 * 60 + m_rng.between(0, 11 * 60));
                if (b.phoneTime > b.prepareTime)
                    b.phoneTime = at(dayText, b.prepareMinute - 120);
                // Past slots are always opened, the current one 70% of the time, and future ones
                // never.
                b.opened = when == 0 || (when == 1 && m_rng.chance(0.7));
                b.payState = when == 0 ? PayState::Settled : (b.opened ? PayState::Open : PayState::Reserved);
                if (b.opened) {
                    b.billId = m_nextBill++;
                    b.account = ++m_account;
                }
                slot.push_back(std::move(b));
            }
            // Some tables pay together: a bill joins the account of an earlier bill of the same part.
            for (size_t i = 1; i < slot.size(); ++i) {
                if (!slot[i].opened || !m_rng.chance(0.03))
                    continue;
                const size_t j = size_t(m_rng.between(0, int(i) - 1));
                // A bill joins only an earlier opened bill that has no master itself. Each merged
                // bill therefore points straight at its master, and master < i.
                if (slot[j].opened && slot[j].master < 0) {
                    slot[i].master = int(j);
                    ++m_counts.merged;
                }
            }
            if (!writeSlot(slot, dayText, when))
                return false;
            // Room states for today's current part are kept for finish to apply.
            if (when == 1)
                for (const Booking& b : slot)
                    m_roomUse.push_back({b.room->id, b.opened ? RoomUse::Occupied : RoomUse::Held});
        }
        return calls(d, dayText, first);
    }

    struct LineSums {
        double goods = 0, handwritten = 0, reduction = 0;
    };

    // Writes a DESTINE row for every booking, plus CONSUME, BILL_ACCOUNT and bill lines for the
    // opened ones. Each bill's sums are added into its master's entry, and only settled slots
    // (when 0) get payment rows.
    bool writeSlot(std::vector<Booking>& slot, const QString& dayText, int when)
    {
        // Accounts: the master bill's customer card decides the discount rate of every bill in it.
        std::vector<LineSums> sums(slot.size());
        std::vector<double> rates(slot.size(), 0.0);
        for (size_t i = 0; i < slot.size(); ++i) {
            Booking& b = slot[i];
            const size_t master = b.master >= 0 ? size_t(b.master) : i;
            const Customer& c = customer(slot[master].customer);
            // Card rates apply only to settled slots; open bills get rate 0.
            rates[i] = when == 0 && c.card >= 0 ? m_cards[size_t(c.card)].rate : 0.0;
            if (!destine(b))
                return false;
            if (!b.opened)
                continue;
            const QString opened = at(dayText, b.prepareMinute + m_rng.between(-15, 30));
            // A merged bill takes its master's account number, which day() has already assigned
            // because master < i.
            if (!m_consume->add({b.destineId, b.customer, customer(b.customer).name, b.billId, b.room->id, b.room->name, b.room->type,
                                 m_operator, opened, State::Valid, QString()})
                || !m_account_->add({b.billId, b.master >= 0 ? slot[master].account : b.account, opened, State::Valid,
                                     b.master >= 0 ? GroupFlag::Merged : GroupFlag::Own}))
                return false;
            ++m_counts.bills;
            if (!lines(b, dayText, rates[i], sums[master]))
                return false;
        }
        if (when != 0)
            return true;
        // Settlement: every bill of an account gets a payment row with the account's amounts.
        for (size_t i = 0; i < slot.size(); ++i) {
            if (slot[i].master >= 0)
                continue;
            const Booking& m = slot[i];
            const double service = m_rng.chance(0.3) ? 10.0 : 0.0;
            const double whole = sums[i].goods > 500 && m_rng.chance(0.05) ? 50.0 : 0.0;
            // Example: goods 800, handwritten 0, reduction 160 at rate 0.8, room fee 200 and whole
            // 50 give 790 before service.
            const double x = sums[i].goods + sums[i].handwritten - sums[i].reduction + m.room->fee - whole;
            const double due = dueWithService(x, service);
            const double serviceFee = serviceFeePart(due, service);
            const Staff& earn = m_rng.pick(m_waiters);
            const Staff& cashier = m_rng.pick(m_cashiers);
            // The payment time is 90 to 180 minutes after the master's prepare time, clamped to
            // the same day by at().
            const QString paid = at(dayText, m.prepareMinute + m_rng.between(90, 180));
            // m_payMethods[0] 60% of the time; otherwise any of the four.
            const qint64 method = m_rng.chance(0.6) ? m_payMethods[0] : m_rng.pick(m_payMethods);
            for (size_t k = 0; k < slot.size(); ++k) {
                if (k != i && slot[k].master != int(i))
                    continue;
                if (!m_pay->add({slot[k].billId, m.account, method, 0.0, m.room->fee, serviceFee, whole, due, 0.0, earn.id, earn.name, paid,
                                 State::Valid, QString(), cashier.id, cashier.name}))
                    return false;
                ++m_counts.payments;
            }
        }
        return true;
    }

    // Counts every booking, opened or not. The card id is the customer's own card, or null.
    bool destine(const Booking& b)
    {
        const Customer& c = customer(b.customer);
        ++m_counts.reservations;
        return m_destine->add({b.destineId, phoneOf(b.customer), b.phoneTime, b.prepareTime, b.customer, c.name, c.sex,
                               c.card >= 0 ? QVariant(m_cards[size_t(c.card)].id) : QVariant(), m_operator, b.room->id, b.room->name,
                               b.room->type, b.phoneTime, State::Valid, DestineFlag::Telephone, b.payState});
    }

    bool lines(const Booking& b, const QString& dayText, double rate, LineSums& sums)
    {
        // Example: linesPerBill 8 gives 4 + 0..8, that is 4 to 12 lines; there is always at least
        // 1.
        const int n = qMax(1, m_o.linesPerBill / 2 + m_rng.between(0, m_o.linesPerBill));
        // The serving waiter is fixed by room id, while the writer is picked at random once per
        // bill.
        const Staff& waiter = m_waiters[size_t(b.room->id) % m_waiters.size()];
        const Staff& writer = m_rng.pick(m_waiters);
        const Item* lastCharged = nullptr;
        for (int k = 0; k < n; ++k) {
            const double roll = m_rng.real();
            // A refund takes back one of the dish charged just before; a gift is any dish.
            const bool refund = roll >= 0.97 && lastCharged && k >= 3;
            // A roll >= 0.97 is a refund only if the previous line was charged and k >= 3;
            // otherwise it is a charged line. A roll from 0.94 to 0.97 is a free line from the
            // second line on.
            const Method& method = m_methods[refund ? 2 : (roll >= 0.94 && roll < 0.97 && k > 0 ? 1 : 0)];
            // A quarter of the picks come from the last quarter of m_items, which is the drinks.
            const Item& item = refund ? *lastCharged
                                      : m_items[size_t(m_rng.chance(0.25) ? m_rng.between(int(m_items.size()) * 3 / 4, int(m_items.size()) - 1)
                                                                          : m_rng.between(0, int(m_items.size()) - 1))];
            // Refunds take one; drinks take 1 to 12; dishes usually take 1, otherwise 2 or 3.
            const double num = refund ? 1 : item.drink ? m_rng.between(1, 12) : (m_rng.chance(0.8) ? 1 : m_rng.between(2, 3));
            // Any free or refund line clears lastCharged, so the next line can't be a refund.
            lastCharged = method.payType == PayType::Charged ? &item : nullptr;
            const bool handwritten = m_rng.chance(0.01);
            const double serv = handwritten ? m_rng.between(2, 40) * 5.0 : 0.0;
            // A rate of 0 means no discount on that line.
            const double fee = item.discountable ? rate : 0.0;
            if (!m_bill->add({b.billId, item.id, item.name, num, item.group, fee, serv, writer.id, writer.name, waiter.id, waiter.name,
                              method.id, method.name, at(dayText, b.prepareMinute + 5 * k), State::Valid, QStringLiteral("0"),
                              handwritten ? QStringLiteral("手写菜") : QString()}))
                return false;
            // Charged lines add to goods, refunds subtract, and free lines add nothing.
            if (method.payType == PayType::Charged)
                sums.goods += item.price * num;
            else if (method.payType == PayType::Refund)
                sums.goods -= item.price * num;
            sums.handwritten += serv;
            // The reduction is the discounted part: price 100, num 2 and rate 0.8 add 40.
            if (fee > 0)
                sums.reduction += item.price * num * (1 - fee);
            ++m_counts.lines;
        }
        return true;
    }

    // A few logged calls a day, most from customers of the archive.
    bool calls(const QDate& d, const QString& dayText, const QDate& first)
    {
        // No calls are logged for days after today.
        if (d > m_o.today)
            return true;
        const int n = m_rng.between(2, 8);
        for (int i = 0; i < n; ++i) {
            // 80% of the time this is the phone1 of a picked customer; otherwise it is a random
            // 139 number.
            const QString number = m_rng.chance(0.8) ? phone1(pickCustomer(d, first)) : QStringLiteral("139%1").arg(m_rng.between(10000000, 99999999));
            const QString t = at(dayText, 9 * 60 + m_rng.between(0, 12 * 60));
            if (!m_call->add({number, t, t, CallState::NotHandled}))
                return false;
            ++m_counts.calls;
        }
        return true;
    }

    // Flushes the batches in this fixed order, stopping at the first failure.
    bool flushAll()
    {
        for (Batch* b : {m_destine.get(), m_consume.get(), m_account_.get(), m_bill.get(), m_pay.get(), m_call.get()})
            if (!b->flush())
                return false;
        return true;
    }

    // Runs after the last month's commit: it applies the room states, then on Postgres resets the
    // sequences and vacuums.
    bool finish()
    {
        Transaction tx(m_c);
        if (!tx.started())
            return fail(tx.error());
        for (const auto& [room, use] : m_roomUse)
            if (!exec(QStringLiteral("UPDATE ROOM SET USE_STATE = ? WHERE ROOM_ID = ?"), {use, room}))
                return false;
        if (m_c->dialect() == Dialect::Postgres) {
            // Rows were numbered here; the identity sequences continue after them.
            const std::pair<const char*, const char*> keys[] = {{"destine", "destine_id"}, {"consume", "bill_id"}};
            // setval with false makes the next generated value exactly the one given, so a maximum
            // of 5000 gives 5001 next.
            for (const auto& [table, column] : keys)
                if (!exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), (SELECT COALESCE(MAX(%2), 0) + 1 FROM %1), false)")
                              .arg(QLatin1String(table), QLatin1String(column))))
                    return false;
        }
        // VACUUM cannot run inside a transaction block, so it comes after the commit.
        if (!tx.commit())
            return fail(tx.error());
        // What the server's autovacuum would have done long before years of trading were read:
        // planner statistics, and the visibility map and hint bits (without them the first reads
        // of every page write it, and measurements right after a load meet autovacuum at work).
        return m_c->dialect() != Dialect::Postgres || exec(QStringLiteral("VACUUM ANALYZE"));
    }

    // Each column list must match the order of the values passed to add in destine(), writeSlot(),
    // lines() and calls().
    void makeBatches()
    {
        auto cols = [](const char* list) { return QString::fromLatin1(list).split(QLatin1Char(',')); };
        m_destine = std::make_unique<Batch>(m_c, QStringLiteral("DESTINE"),
                                            cols("DESTINE_ID,DESTINE_NBR,PHONE_TIME,PREPARE_TIME,SERV_ID,SERV_NAME,SEX,CARD_ID,MANAGER_ID,"
                                                 "ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,CREATE_DATE,STATE,DESTINE_FLAG,PAY_STATE"),
                                            m_error);
        m_consume = std::make_unique<Batch>(
            m_c, QStringLiteral("CONSUME"),
            cols("DESTINE_ID,SERV_ID,SERV_NAME,BILL_ID,ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,MANAGER_ID,CREATE_DATE,STATE,DEPICTION"), m_error);
        m_account_ = std::make_unique<Batch>(m_c, QStringLiteral("BILL_ACCOUNT"), cols("BILL_ID,BILL_ACCOUNT,CREATE_DATE,STATE,GROUP_FLAG"), m_error);
        m_bill = std::make_unique<Batch>(m_c, QStringLiteral("BILL"),
                                         cols("BILL_ID,RESOURCE_ID,RESOURCE_NAME,RESOURCE_NUM,RESOURCE_GROUP_ID,FEE_CHARGE,SERV_CHARGE,"
                                              "EARN_MANAGER,EARN_MANAGER_NAME,SERV_MANAGER,SERV_MANAGER_NAME,DO_METHOD,DO_METHOD_NAME,"
                                              "CREATE_DATE,STATE,STA_FLAG,DEPICTION"),
                                         m_error);
        m_pay = std::make_unique<Batch>(m_c, QStringLiteral("PAY_BILL"),
                                        cols("BILL_ID,BILL_ACCOUNT,PAY_METHOD,CARD_FEE_CHARGE,ROOM_CHARGE,PEC_CHARGE,PEC_FEE_CHARGE,"
                                             "DUE_CHARGE,REAL_CHARGE,EARN_MANAGER,EARN_MANAGER_NAME,CREATE_DATE,STATE,DEPICTION,SY_MAN,SY_MAN_NAME"),
                                        m_error);
        m_call = std::make_unique<Batch>(m_c, QStringLiteral("NOT_RECEIVE"), cols("DESTINE_NBR,PHONE_TIME,CREATE_DATE,STATE"), m_error);
    }

private:
    DbConnection* m_c;
    // Held by reference, so the Options passed to generate must outlive the Generator.
    const Options& m_o;
    // Either the caller's Counts or the local one in generate.
    Counts& m_counts;
    QString* m_error;
    ProgressFn m_progress;
    Rng m_rng;
    // The hour of the day used to find today's current part.
    int m_hour = 12;

    // The next DESTINE_ID and BILL_ID to use. m_account is the last account number given out, and
    // m_firstServ is the first generated SERV_ID.
    qint64 m_nextDestine = 1, m_nextBill = 1, m_account = 0, m_firstServ = 1, m_operator = 0;
    std::vector<Staff> m_waiters, m_cashiers;
    std::vector<Card> m_cards;
    std::vector<Method> m_methods;
    std::vector<qint64> m_payMethods;
    std::vector<Room> m_rooms;
    std::vector<Item> m_items;
    std::vector<Customer> m_customers;
    // Room id and USE_STATE for today's current part, applied in finish.
    std::vector<std::pair<qint64, QString>> m_roomUse;
    // m_account_ is the BILL_ACCOUNT batch, as opposed to the m_account counter.
    std::unique_ptr<Batch> m_destine, m_consume, m_account_, m_bill, m_pay, m_call;
};

} // namespace

// Checks the connection and the options, then runs a Generator. counts may be null, and error is
// written only on failure, holding the first message recorded.
bool generate(DbConnection* connection, const Options& options, Counts* counts, QString* error, const ProgressFn& progress)
{
    QString why;
    Counts local;
    if (!connection) {
        if (error)
            *error = QCoreApplication::translate("Qavoctl", "数据库未连接");
        return false;
    }
    // years 0 is allowed and generates only today and the days ahead.
    if (options.years < 0 || options.rooms < 1 || options.customers < 1 || options.linesPerBill < 1 || !options.today.isValid()) {
        if (error)
            *error = QCoreApplication::translate("Qavoctl", "参数无效");
        return false;
    }
    Generator g(connection, options, counts ? *counts : local, &why, progress);
    const bool ok = g.run();
    if (!ok && error)
        *error = why;
    return ok;
}

} // namespace qavo::gen
