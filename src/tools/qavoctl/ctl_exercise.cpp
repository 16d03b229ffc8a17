// exercise: the writing actions of the front desk run as a workstation would run them, for the
// crash, workstation and soak trials. A random mix (until killed, or for a number of actions or
// minutes), one action per line read from standard input (--serve; "hold TABLE ID" and "release"
// let a third process hold a row while two others race), or a check of the workbook imports it
// did (--verify).
#include "ctl.h"

#include "billing/billactions.h"
#include "billing/consumedata.h"
#include "core/codes.h"
#include "core/sqlerror.h"
#include "customers/serviceinfoobj.h"
#include "maintenance/demobusiness.h"
#include "maintenance/workbook.h"
#include "maintenance/workbookobj.h"
#include "reservations/destineinfoobj.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>

#include <cstdio>

namespace qavo::ctl {
namespace {

// Runs the front desk's writing actions against a provisioned database for trials. Exerciser loads
// rooms, items, do-methods, pay methods and staff once; each action then calls one of the
// program's own billing, reservation or customer transactions and turns the result into an
// Outcome. exercise parses the options and picks one mode. --verify checks the tagged import
// counts. --prepare adds the demo restaurant when there are no rooms and writes the two workbooks.
// --serve answers one action per input line. Otherwise step() runs weighted random actions until
// the action or minute limit.
struct Ref {
    // Taken from the first selected column. It is 0 in the empty Ref that find returns for an id
    // it does not know.
    qint64 id = 0;
    // The second column, trimmed.
    QString name;
    qint64 group = 0; // room type of a room, menu group of an item
};

// The two workbooks the imports alternate between; their customers carry the tag in DEPICTION,
// so a check after a crash sees whether one was taken in whole or not at all.
struct Workbook {
    // Written into each of the workbook's customers as DEPICTION, and used as the file name stem:
    // "wb-A" gives wb-A.xlsx.
    const char* tag;
    // The number of customers written into the workbook. verify reports any non-zero count other
    // than this as a partial import.
    int rows;
};
constexpr Workbook workbooks[] = {{"wb-A", 40}, {"wb-B", 25}};
// DEPICTION of customers added by the customer action. It differs from both workbook tags, so
// verify never counts them.
const QString addedTag = QStringLiteral("ex-added");

QString workbookPath(const QString& dir, const Workbook& w) { return QDir(dir).filePath(QString::fromLatin1(w.tag) + QStringLiteral(".xlsx")); }

// One action's result as the serve protocol prints it. Which number id holds depends on the
// action: a bill, a destine, a customer, or the count of added lines.
struct Outcome {
    bool changed = false;
    qint64 id = 0;
    qint64 account = 0;
    QString text;
};

class Exerciser {
public:
    // The same seed gives the same sequence of random draws; the database contents still decide
    // which keys the listings offer.
    explicit Exerciser(quint64 seed) : m_rng(seed) {}

    // Set by load and prepareWorkbooks whenever they return false.
    QString error;

    bool load()
    {
        // Each row becomes a Ref. Queries that select only two columns leave the group at 0, as
        // for do-methods, pay methods and staff.
        const auto read = [this](const QString& sql, QList<Ref>* into) {
            if (!m_q.OpenQuery(sql))
                return false;
            for (const QVariantList& r : m_q.result().rows)
                into->append({r[0].toLongLong(), r[1].toString().trimmed(), r.size() > 2 ? r[2].toLongLong() : 0});
            return true;
        };
        // Only rooms and items in state 'G0A' are loaded. Ordering by key keeps list positions
        // stable for a given database, so a seed repeats its picks.
        if (!read(QStringLiteral("SELECT ROOM_ID, ROOM_NAME, ROOM_TYPE_ID FROM ROOM WHERE STATE = 'G0A' ORDER BY ROOM_ID"), &m_rooms)
            || !read(QStringLiteral("SELECT RESOURCE_ID, RESOURCE_NAME, RESOURCE_GROUP_ID FROM RESOURCE WHERE STATE = 'G0A' ORDER BY 1"), &m_items)
            || !read(QStringLiteral("SELECT DO_METHOD, DO_METHOD_NAME FROM DO_METHOD ORDER BY 1"), &m_doMethods)
            || !read(QStringLiteral("SELECT PAY_METHOD, PAY_METHOD_NAME FROM PAY_METHOD ORDER BY 1"), &m_payMethods)
            || !read(QStringLiteral("SELECT VIP_MANAGER_ID, VIP_MANAGER_NAME FROM VIP_MANAGER_TAB ORDER BY 1"), &m_staff)) {
            error = m_q.lastError().text();
            return false;
        }
        // Staff is not required. With no staff, every m_staff.value(0) is a default Ref with id 0
        // and an empty name.
        if (m_rooms.isEmpty() || m_items.isEmpty() || m_doMethods.isEmpty() || m_payMethods.isEmpty()) {
            error = Qavoctl::tr("数据库里没有房台、酒菜、点单方式或付款方式 (先运行 qavoctl demo)");
            return false;
        }
        return true;
    }

    // --- the actions, each one of the program's own transactions -------------------------------

    Outcome book(qint64 roomId, const QDateTime& start, qint64 servId)
    {
        // A room id that was not loaded gives the empty Ref, so the reservation gets room id 0, an
        // empty name and room type 0.
        const Ref room = find(m_rooms, roomId);
        TDestine d;
        // The phone number is 1390000 followed by the customer id's last four digits, zero padded:
        // servId 123 gives 13900000123, and servId 54321 gives 13900004321.
        d.DestineNbr = QStringLiteral("1390000%1").arg(servId % 10000, 4, 10, QLatin1Char('0'));
        d.PhoneTime = d.CreateDate = QDateTime::currentDateTime();
        d.PrepareTime = start;
        d.ServId = servId;
        d.ServName = QStringLiteral("客户%1").arg(servId);
        d.Sex = Sex::Male;
        d.ManagerId = m_staff.value(0).id;
        d.RoomId = room.id;
        d.RoomName = room.name;
        d.RoomTypeId = room.group;
        d.State = State::Valid;
        d.DestineFlag = DestineFlag::Telephone;
        d.PayState = PayState::Reserved;
        const DestineRecordOutcome r = TDestineInfoObj().RecordDestine(d);
        return {r.ok(), r.destineId, 0, r.text};
    }

    // Opens the bill for a reservation, as the first staff member.
    Outcome open(qint64 destineId) { return from(OpenBillForOrdering(destineId, m_staff.value(0).id)); }

    Outcome lines(qint64 destineId, int count)
    {
        TOrderInfoObj orders;
        Outcome o;
        for (int i = 0; i < count; ++i) {
            const Ref item = pick(m_items);
            const Ref method = m_doMethods.first(); // charged at the item's price
            TBill b;
            b.RESOURCE_ID = item.id;
            b.RESOURCE_NAME = item.name;
            // The quantity is 1 to 3, because bounded(3) yields 0, 1 or 2.
            b.RESOURCE_NUM = 1 + int(m_rng.bounded(3));
            b.RESOURCE_GROUP_ID = item.group;
            b.DO_METHOD = int(method.id);
            b.DO_METHOD_NAME = method.name;
            b.CREATE_DATE = QDateTime::currentDateTime();
            b.STATE = State::Valid;
            b.STA_FLAG = QStringLiteral("0");
            const OrderWrite w = orders.AddOrderLine(destineId, b);
            // Stops at the first refused line. Lines added before it stay added and are reported
            // through changed and id.
            if (w != OrderWrite::Done) {
                o.text = w == OrderWrite::Settled ? QStringLiteral("已经结过账！") : QStringLiteral("点单失败！");
                return o;
            }
            o.changed = true;
            // Here o.id counts the lines added, not a bill id.
            ++o.id;
        }
        return o;
    }

    Outcome settle(qint64 destineId)
    {
        SettleRequest req;
        req.destineId = destineId;
        // Every settlement uses servicePercent 10 and roomFee 50, paid by the first pay method and
        // cashiered by the first staff member.
        req.fields.servicePercent = 10;
        req.fields.roomFee = 50;
        req.payMethod = int(m_payMethods.first().id);
        req.cashier = m_staff.value(0).id;
        req.cashierName = m_staff.value(0).name;
        return from(SettleAccount(req));
    }

    Outcome undo(qint64 destineId) { return from(UndoSettlement(destineId)); }
    Outcome cancel(qint64 destineId) { return from(CancelReservation(destineId, true)); }
    Outcome merge(qint64 destineId, qint64 targetBill) { return from(MergeBill(destineId, targetBill)); }

    Outcome transfer(qint64 destineId, qint64 roomId)
    {
        const Ref room = find(m_rooms, roomId);
        return from(TransferBill(destineId, room.id, room.name, int(room.group)));
    }

    // A third workstation's transaction holding one row (PostgreSQL: locked; SQLite: the write
    // lock), so that two others meet on it in a known order; "release" ends it.
    Outcome hold(const QString& table, qint64 id, std::unique_ptr<Transaction>* held)
    {
        // Only these three tables can be held, each looked up by its key column. The table name
        // reaches the SQL text only after this lookup succeeds.
        static const QHash<QString, QString> keys = {{QStringLiteral("ROOM"), QStringLiteral("ROOM_ID")},
                                                     {QStringLiteral("DESTINE"), QStringLiteral("DESTINE_ID")},
                                                     {QStringLiteral("BILL_ACCOUNT"), QStringLiteral("BILL_ID")}};
        Outcome o;
        // A second hold while one is still active is refused with the same text as an unknown
        // table.
        if (!keys.contains(table) || *held) {
            o.text = QStringLiteral("unknown: hold");
            return o;
        }
        auto tx = std::make_unique<Transaction>();
        const QString lock = m_q.dialect() == Dialect::Postgres ? QStringLiteral(" FOR UPDATE") : QString();
        // If the start or the select fails, the local transaction is dropped and the Outcome
        // reports no change with empty text.
        if (!tx->started() || !m_q.OpenQuery(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE ") + keys.value(table)
                                                  + QStringLiteral(" = ?") + lock,
                                              {id}))
            return o;
        *held = std::move(tx);
        // The open transaction now belongs to the caller's pointer and stays open until release
        // commits it.
        return {true, id, 0, {}};
    }

    Outcome customer()
    {
        TService s;
        s.SERV_NAME = QStringLiteral("新客户");
        s.SEX = Sex::Female;
        s.MANAGER_ID = m_staff.value(0).id;
        // Creation and state time are both today at midnight.
        s.CREATE_DATE = s.STATE_TIME = QDateTime(QDate::currentDate(), QTime(0, 0));
        s.STATE = State::Valid;
        s.DEPICTION = addedTag;
        // The phone number is 1380000 followed by four random digits, so two added customers may
        // share a number.
        s.SERV_NBR = QStringLiteral("1380000%1").arg(m_rng.bounded(10000), 4, 10, QLatin1Char('0'));
        qint64 id = 0;
        const WriteResult r = TServiceInfoObj().AddCustomer(s, &id);
        return {r.ok, id, 0, r.refusal};
    }

    Outcome import(const QString& path)
    {
        // Only the workbook's success flag and message are passed back; id and account stay 0.
        const MaintenanceOutcome r = TWorkbookObj().RestoreCustomers(path);
        return {r.ok, 0, 0, r.message};
    }

    // --- the random mix ------------------------------------------------------------------------

    QMap<QString, QPair<qint64, qint64>> counts; // action: tried, changed

    bool step(const QString& workdir)
    {
        struct Choice {
            const char* name;
            int weight;
        };
        // The weights sum to 86, and a roll in [0, 86) walks the list subtracting each weight. For
        // example, roll 35 becomes 15 after book and 3 after open, and so picks lines.
        static const Choice choices[] = {{"book", 20}, {"open", 12}, {"lines", 20}, {"settle", 9}, {"undo", 4}, {"merge", 6},
                                         {"transfer", 5}, {"cancel", 5}, {"customer", 4}, {"import", 1}};
        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        int roll = int(m_rng.bounded(total));
        QString name;
        for (const Choice& c : choices) {
            if (roll < c.weight) {
                name = QString::fromLatin1(c.name);
                break;
            }
            roll -= c.weight;
        }
        Outcome o;
        bool tried = true;
        if (name == QLatin1String("book")) {
            // Bookings fall 1 to 90 days ahead, at 11, 12, 18 or 19 o'clock, either on the hour or
            // at half past.
            const QDate day = QDate::currentDate().addDays(1 + m_rng.bounded(90));
            static const int hours[] = {11, 12, 18, 19};
            const QDateTime start(day, QTime(hours[m_rng.bounded(4)], 30 * int(m_rng.bounded(2))));
            // The customer is one of the 50 newest SERVICE rows by ROW_ID, or 0 when the table is
            // empty.
            o = book(pick(m_rooms).id, start, pickKey(QStringLiteral("SELECT SERV_ID FROM SERVICE ORDER BY ROW_ID DESC LIMIT 50")));
        } else if (name == QLatin1String("open")) {
            // Actions that need an existing reservation or bill count as not tried when their
            // listing is empty, so the caller's loop does not count them.
            tried = withKey(reserved(), [&](qint64 d) { o = open(d); });
        } else if (name == QLatin1String("lines")) {
            tried = withKey(openBills(), [&](qint64 d) { o = lines(d, 1 + int(m_rng.bounded(3))); });
        } else if (name == QLatin1String("settle")) {
            tried = withKey(openBills(), [&](qint64 d) { o = settle(d); });
        } else if (name == QLatin1String("undo")) {
            // Undo picks among the ten newest destines whose PAY_STATE is 'JF4'.
            tried = withKey(QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE PAY_STATE = 'JF4' ORDER BY DESTINE_ID DESC LIMIT 10"),
                            [&](qint64 d) { o = undo(d); });
        } else if (name == QLatin1String("merge")) {
            tried = withKey(openBills(), [&](qint64 d) {
                // The merge target is a random BILL_ID among the 30 newest CONSUME rows of 'JF1'
                // destines, or 0 if there are none.
                const qint64 target = pickKey(QStringLiteral("SELECT c.BILL_ID FROM CONSUME c JOIN DESTINE d ON d.DESTINE_ID = c.DESTINE_ID "
                                                             "WHERE d.PAY_STATE = 'JF1' ORDER BY c.BILL_ID DESC LIMIT 30"));
                o = merge(d, target);
            });
        } else if (name == QLatin1String("transfer")) {
            tried = withKey(QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE PAY_STATE IN ('JF0', 'JF1') ORDER BY DESTINE_ID DESC LIMIT 40"),
                            [&](qint64 d) { o = transfer(d, pick(m_rooms).id); });
        } else if (name == QLatin1String("cancel")) {
            tried = withKey(QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE PAY_STATE IN ('JF0', 'JF1') ORDER BY DESTINE_ID DESC LIMIT 40"),
                            [&](qint64 d) { o = cancel(d); });
        } else if (name == QLatin1String("customer")) {
            o = customer();
        } else if (name == QLatin1String("import")) {
            // Imports are tried only when a workdir is given. Each import picks wb-A or wb-B at
            // random.
            tried = !workdir.isEmpty();
            if (tried)
                o = import(workbookPath(workdir, workbooks[m_rng.bounded(2)]));
        }
        // An untried choice leaves counts unchanged; c.second only grows when the action changed
        // data.
        if (!tried)
            return false;
        auto& c = counts[name];
        ++c.first;
        if (o.changed)
            ++c.second;
        return true;
    }

    // Writes the two workbooks: each holds only its own tagged customers (written in a
    // transaction that is rolled back, so the database keeps its customers).
    bool prepareWorkbooks(const QString& dir)
    {
        // Workbooks already present in dir are kept, so running --prepare again does not rewrite
        // them.
        QDir().mkpath(dir);
        for (const Workbook& w : workbooks) {
            if (QFile::exists(workbookPath(dir, w)))
                continue;
            Transaction tx;
            // Deleting every customer inside the transaction makes the backup hold only this
            // workbook's rows.
            if (!tx.started() || !m_q.ExecSql(QStringLiteral("DELETE FROM SERVICE"))) {
                error = QStringLiteral("准备工作簿失败");
                return false;
            }
            for (int i = 0; i < w.rows; ++i) {
                TService s;
                s.SERV_ID = 1 + i; // numbers an import may bring back: the counter then moves past them
                s.SERV_NAME = QStringLiteral("%1客户%2").arg(QString::fromLatin1(w.tag)).arg(i);
                s.SEX = Sex::Male;
                s.MANAGER_ID = m_staff.value(0).id;
                // A fixed date is used rather than today's.
                s.CREATE_DATE = s.STATE_TIME = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
                s.STATE = State::Valid;
                s.DEPICTION = QString::fromLatin1(w.tag);
                // The phone number is 1370000 followed by the zero-padded row index: row 7 gives
                // 13700000007.
                s.SERV_NBR = QStringLiteral("1370000%1").arg(i, 4, 10, QLatin1Char('0'));
                if (!TServiceInfoObj().AddService(s)) {
                    error = QStringLiteral("准备工作簿失败");
                    return false;
                }
            }
            // The backup is taken while the transaction still sees the temporary rows. The
            // rollback then runs whether or not the backup succeeded, before the result is
            // examined.
            const MaintenanceOutcome out = TWorkbookObj().BackupCustomers(workbookPath(dir, w));
            tx.rollback();
            if (!out.ok) {
                error = out.message;
                return false;
            }
        }
        return true;
    }

private:
    // A linear search; an id that is not in the list gives a default Ref with id 0.
    static Ref find(const QList<Ref>& list, qint64 id)
    {
        for (const Ref& r : list)
            if (r.id == id)
                return r;
        return {};
    }
    // The list must not be empty; it is only called on rooms and items, which load requires to be
    // non-empty.
    Ref pick(const QList<Ref>& list) { return list.at(int(m_rng.bounded(list.size()))); }
    static QString reserved() { return QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE PAY_STATE = 'JF0' ORDER BY DESTINE_ID DESC LIMIT 40"); }
    static QString openBills() { return QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE PAY_STATE = 'JF1' ORDER BY DESTINE_ID DESC LIMIT 40"); }

    // A random key from the listing; 0 when it is empty.
    qint64 pickKey(const QString& sql)
    {
        // A failed query and an empty result both give 0. Otherwise RecordCount bounds the random
        // row index.
        if (!m_q.OpenQuery(sql) || m_q.RecordCount() == 0)
            return 0;
        return m_q.result().value(int(m_rng.bounded(m_q.RecordCount())), 0).toLongLong();
    }
    template <typename F>
    bool withKey(const QString& sql, F&& f)
    {
        // Key 0 means "nothing listed", so the action is skipped and reported as not tried.
        const qint64 key = pickKey(sql);
        if (key == 0)
            return false;
        f(key);
        return true;
    }
    // The bill id goes into Outcome.id, and changed, account and text are copied across.
    static Outcome from(const BillActionResult& r) { return {r.changed, r.billId, r.account, r.text}; }

    QRandomGenerator m_rng;
    TPublic m_q;
    QList<Ref> m_rooms, m_items, m_doMethods, m_payMethods, m_staff;
};

QString line(const Outcome& o)
{
    // An empty text is printed as "-", so the line always has a fourth field. A changed bill 12 on
    // account 7 with no text prints "1 12 7 -".
    return QStringLiteral("%1 %2 %3 %4").arg(o.changed ? 1 : 0).arg(o.id).arg(o.account).arg(o.text.isEmpty() ? QStringLiteral("-") : o.text);
}

// One action per input line, answered by one line "changed id account text".
int serve(Context& c, Exerciser& x)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 1;
    std::unique_ptr<Transaction> held;
    // "ready" is flushed before the first read, so the driving script knows when it can start
    // sending.
    c.out << "ready\n";
    c.out.flush();
    for (;;) {
        const QByteArray raw = in.readLine();
        // Only end of input gives an empty read, since a blank line still holds its newline.
        // Serving then ends with 0.
        if (raw.isEmpty())
            return 0;
        // Whitespace is collapsed before splitting, so the size checks below count exact tokens.
        const QStringList a = QString::fromUtf8(raw).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (a.isEmpty())
            continue;
        const QString cmd = a.first();
        const auto arg = [&a](int i) { return a.value(i).toLongLong(); };
        Outcome o;
        if (cmd == QLatin1String("quit"))
            return 0;
        // Commits the held transaction if there is one, and drops it either way. A release with
        // nothing held answers changed 0.
        const auto release = [&held] {
            const bool committed = held && held->commit();
            held.reset();
            return committed;
        };
        // Each command needs its exact token count, command included; anything else is answered
        // with "unknown: " and the command, with changed 0.
        if (cmd == QLatin1String("hold") && a.size() == 3)
            o = x.hold(a[1], arg(2), &held);
        else if (cmd == QLatin1String("release") && a.size() == 1)
            o.changed = release();
        else if (cmd == QLatin1String("book") && a.size() == 4)
            o = x.book(arg(1), QDateTime::fromString(a[2], Qt::ISODate), arg(3));
        else if (cmd == QLatin1String("open") && a.size() == 2)
            o = x.open(arg(1));
        else if (cmd == QLatin1String("lines") && a.size() == 3)
            o = x.lines(arg(1), int(arg(2)));
        else if (cmd == QLatin1String("settle") && a.size() == 2)
            o = x.settle(arg(1));
        else if (cmd == QLatin1String("undo") && a.size() == 2)
            o = x.undo(arg(1));
        else if (cmd == QLatin1String("cancel") && a.size() == 2)
            o = x.cancel(arg(1));
        else if (cmd == QLatin1String("merge") && a.size() == 3)
            o = x.merge(arg(1), arg(2));
        else if (cmd == QLatin1String("transfer") && a.size() == 3)
            o = x.transfer(arg(1), arg(2));
        else if (cmd == QLatin1String("customer") && a.size() == 1)
            o = x.customer();
        else
            o.text = QStringLiteral("unknown: ") + cmd;
        // Each answer is flushed at once, so the other side can read it before sending its next
        // line.
        c.out << line(o) << '\n';
        c.out.flush();
    }
}

// The imports left either one workbook's customers whole or none of them.
int verify(Context& c, const QString& workdir)
{
    TPublic q;
    int problems = 0;
    int present = 0;
    for (const Workbook& w : workbooks) {
        if (!q.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM SERVICE WHERE DEPICTION = ?"), {QString::fromLatin1(w.tag)})) {
            c.err << q.lastError().text() << '\n';
            return 1;
        }
        const qint64 n = q.result().scalar().toLongLong();
        // A count must be 0 or the workbook's full row count. For wb-B, 25 of 25 is whole, while
        // 10 is reported as partial.
        if (n != 0 && n != w.rows) {
            c.out << "[import-partial] 工作簿 " << w.tag << " 只导入了 " << n << " / " << w.rows << " 位客户\n";
            ++problems;
        }
        if (n)
            ++present;
    }
    // Customers of both workbooks present at the same time count as one more problem.
    if (present > 1) {
        c.out << "[import-mixed] 两个工作簿的客户同时存在\n";
        ++problems;
    }
    Q_UNUSED(workdir);
    c.out << "发现问题: " << problems << '\n';
    return problems ? 1 : 0;
}

int exercise(Context& c)
{
    // The defaults are seed 1, no action limit and no time limit.
    quint64 seed = 1;
    qint64 actions = 0;
    double minutes = 0;
    QString workdir;
    bool serveMode = false, verifyMode = false, prepare = false;
    QStringList args = c.args;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        bool ok = true;
        if (a == QLatin1String("--seed") && !args.isEmpty())
            seed = args.takeFirst().toULongLong(&ok);
        else if (a == QLatin1String("--actions") && !args.isEmpty())
            actions = args.takeFirst().toLongLong(&ok);
        else if (a == QLatin1String("--minutes") && !args.isEmpty())
            minutes = args.takeFirst().toDouble(&ok);
        else if (a == QLatin1String("--workdir") && !args.isEmpty())
            workdir = args.takeFirst();
        else if (a == QLatin1String("--serve"))
            serveMode = true;
        else if (a == QLatin1String("--verify"))
            verifyMode = true;
        else if (a == QLatin1String("--prepare"))
            prepare = true;
        else
            ok = false;
        // A value option with no value after it, a value that fails to parse, and any unknown word
        // all give the usage message and exit 2.
        if (!ok) {
            c.err << Qavoctl::tr("用法: qavoctl exercise [--seed N] [--actions N] [--minutes M] [--workdir 目录] [--prepare | --serve | --verify]")
                  << '\n';
            return 2;
        }
    }
    if (!openProvisioned(c))
        return 1;
    // --verify takes precedence over --prepare and --serve. It runs before the Exerciser loads, so
    // it needs no rooms or items.
    if (verifyMode)
        return verify(c, workdir);
    if (prepare) {
        // A database without rooms gets the demo restaurant first.
        TPublic q;
        if (!q.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM ROOM")))
            return 1;
        if (q.result().scalar().toLongLong() == 0) {
            const DemoResult r = fillDemoRestaurant();
            if (r.outcome != DemoResult::Filled) {
                c.err << r.message << '\n';
                return 1;
            }
        }
    }
    Exerciser x(seed);
    if (!x.load()) {
        c.err << x.error << '\n';
        return 1;
    }
    if (prepare) {
        // Workbooks are written only with a workdir and when workbook support is available;
        // otherwise --prepare only ensures the demo data.
        if (!workdir.isEmpty() && workbookSupport() && !x.prepareWorkbooks(workdir)) {
            c.err << x.error << '\n';
            return 1;
        }
        c.out << "就绪\n";
        return 0;
    }
    // Refusals and failed statements are part of the trial; they are counted, not printed.
    qint64 sqlErrors = 0;
    // The reporter is installed before serve as well, so served actions are counted too, though
    // only the random loop prints the total.
    setSqlErrorReporter([&sqlErrors](const SqlErrorReport&) { ++sqlErrors; });
    if (serveMode)
        return serve(c, x);
    // Clearing workdir makes step treat every import choice as not tried.
    if (!workdir.isEmpty() && !workbookSupport())
        workdir.clear();
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0;
    // An action count of 0 and minutes of 0 or less each mean no limit; --minutes 1.5 stops after
    // 90000 ms. With neither limit set, the loop runs until killed.
    while ((actions == 0 || done < actions) && (minutes <= 0 || clock.elapsed() < qint64(minutes * 60000))) {
        // Only tried steps count toward --actions; a step whose listing was empty is simply drawn
        // again.
        if (x.step(workdir))
            ++done;
    }
    c.out << "动作: " << done;
    // Per-action counts print as name=tried/changed, in the QMap's key order.
    for (auto it = x.counts.cbegin(); it != x.counts.cend(); ++it)
        c.out << ' ' << it.key() << '=' << it.value().first << '/' << it.value().second;
    c.out << " SQL错误=" << sqlErrors << '\n';
    return 0;
}

// The trial's own output (ready, counts, findings, the served lines) is read by the test scripts: it stays as written.
const Registrar registrar{{"exercise",
                           QT_TRANSLATE_NOOP("Qavoctl", "[--seed N] [--actions N] [--minutes M] [--workdir 目录] [--prepare | --serve | --verify]"),
                           QT_TRANSLATE_NOOP("Qavoctl",
                                             "试验用: 随机执行前台的写操作（预定、点单、加菜、结帐、还原、合并、转台、撤消、新客户、导入客户），"
                                             "不给次数和时间时一直执行；--prepare 准备演示数据和导入用的工作簿；--serve 每读一行执行一个动作；"
                                             "hold 表 编号 / release 保持一行的锁; --verify 检查导入是否完整"),
                           exercise}};

} // namespace
} // namespace qavo::ctl
