/*
 * Simulates front-desk workstations against one database and reports how long their reads and
 * writes take. runWorkstations reads the shared rooms, customers and ids once through Shared. It
 * then calls runOnce for each workstation count; runOnce gives every Workstation its own thread
 * and connection, sleeps for the run's length, stops them and merges their latency samples into a
 * markdown table. Each Workstation reloads a board and a list on timers, skipping idle ticks
 * through day gates. It also reloads both at once on a change notice and draws random actions
 * (lookup, booking, opening, dish, settlement) at fixed rates, each action feeding the next. On
 * PostgreSQL the server backends' CPU time is also read from /proc.
 */
#include "workstations.h"

#include "core/changenotice.h"
#include "reservations/ui/daytickgate.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/dayparts.h"
#include "core/sqlerror.h"
#include "core/tpublic.h"
#include "reservations/daytileinfo.h"
#include "reservations/destineinfoobj.h"
#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "customers/serviceinfoobj.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace qavo::bench {
namespace {

// An evening rush at one workstation, in actions per second: a call every 20 s, a booking a
// minute, a table opened every 90 s, a dish ordered every 8 s, a table settled every two minutes.
constexpr double LookupRate = 1.0 / 20, BookingRate = 1.0 / 60, OpenRate = 1.0 / 90, LineRate = 1.0 / 8, SettleRate = 1.0 / 120;
// Tick periods in ms. They also bound each timer's random start offset.
constexpr int BoardTickMs = 5000, ListTickMs = 3000;

// These strings are both the keys of the latency maps and the row labels. The order list in
// runOnce must use the same constants.
const char* const BoardTick = "board tick (MarkDueRooms + QueryRoomState)";
const char* const ListTick = "list tick (QueryDayTiles)";
const char* const BoardNotice = "board reload on a change notice";
const char* const ListNotice = "list reload on a change notice";
const char* const NoticeShown = "change notice to board and list shown (wait and coalescing included)";
const char* const Lookup = "phone lookup (IsPhoneKnown + FindServiceByPhone)";
const char* const Booking = "booking (RecordDestine)";
const char* const Opening = "opening a bill (OpenBillForOrdering)";
const char* const Line = "bill line (AddBillLine)";
const char* const Settling = "settlement (SettleAccount)";

// A failed query gives an invalid QVariant, which the callers' toLongLong turns into 0.
QVariant scalar(const QString& sql, const QVariantList& params = {})
{
    TPublic q;
    return q.OpenQuery(sql, params) ? q.result().scalar() : QVariant();
}

struct Room {
    qint64 id = 0;
    QString name;
    qint64 type = 0;
};

// What every workstation works on, read once per run.
struct Shared {
    std::vector<Room> rooms;
    QStringList phones;  // numbers of customers spread over the archive
    qint64 customer = 0; // the bookings' customer, whose history they lengthen
    QString customerName;
    qint64 operatorId = 1;
    qint64 resourceId = 1;
    QDate firstDay;      // the bookings' own days, after all the data

    // Fills the shared data from the database, so it must run after the data exists. It returns
    // false with a message when there are no rooms or no customers.
    bool load(QString* error)
    {
        TPublic q;
        if (!q.OpenQuery(QStringLiteral("SELECT ROOM_ID, ROOM_NAME, ROOM_TYPE_ID FROM ROOM ORDER BY ROOM_ID")) || q.RecordCount() == 0) {
            *error = QStringLiteral("no rooms: generate data first (qavoctl generate)");
            return false;
        }
        for (int i = 0; i < q.RecordCount(); ++i)
            rooms.push_back({q.result().integer(i, QStringLiteral("ROOM_ID")), q.result().text(i, QStringLiteral("ROOM_NAME")),
                             q.result().integer(i, QStringLiteral("ROOM_TYPE_ID"))});
        // MIN and MAX give NULL on an empty SERVICE table. Both ids are then 0, and the check at
        // the end rejects the run.
        const qint64 first = scalar(QStringLiteral("SELECT MIN(SERV_ID) FROM SERVICE")).toLongLong();
        const qint64 last = scalar(QStringLiteral("SELECT MAX(SERV_ID) FROM SERVICE")).toLongLong();
        customer = first;
        customerName = scalar(QStringLiteral("SELECT SERV_NAME FROM SERVICE WHERE SERV_ID = ?"), {first}).toString();
        // Takes 64 probes at evenly spaced ids between first and last, each giving the first
        // customer at or after it. With ids 1 to 65001, i = 1 probes 1 + 65000 * 1 / 65 = 1001.
        // Empty numbers are skipped, and sparse ids can yield the same phone twice.
        for (int i = 1; i <= 64; ++i) {
            const QString phone =
                scalar(QStringLiteral("SELECT SERV_NBR FROM SERVICE WHERE SERV_ID >= ? ORDER BY SERV_ID LIMIT 1"), {first + (last - first) * i / 65})
                    .toString();
            if (!phone.isEmpty())
                phones << phone;
        }
        // On an empty table MIN yields NULL, so the id becomes 0 and replaces the default of 1.
        operatorId = scalar(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();
        resourceId = scalar(QStringLiteral("SELECT MIN(RESOURCE_ID) FROM RESOURCE")).toLongLong();
        const QDate lastDay = parseSqlDateTime(scalar(QStringLiteral("SELECT MAX(PREPARE_TIME) FROM DESTINE"))).date();
        // Bookings start at least 200 days from today and after the last existing booking. With no
        // bookings, MAX is NULL, the date is invalid, and the start is today + 200.
        firstDay = qMax(QDate::currentDate().addDays(200), lastDay.isValid() ? lastDay.addDays(1) : QDate::currentDate());
        if (phones.isEmpty() || customer == 0) {
            *error = QStringLiteral("no customers: generate data first (qavoctl generate)");
            return false;
        }
        return true;
    }
};

// QAVO_BENCH_EVERY_TICK=1: every tick reads, as the day screens did before idle ticks were skipped.
const bool g_everyTick = qEnvironmentVariableIntValue("QAVO_BENCH_EVERY_TICK") == 1;

// Held only around creating a listener in start and destroying it in stop.
QMutex g_listenerLock; // the listeners' bookkeeping is not shared across threads safely

class Workstation : public QObject {
public:
    // The seed depends on the index (0 gives 17, 1 gives 7936), so each workstation draws its own
    // repeatable sequence. The timers are children of this object.
    Workstation(int index, const Shared& shared, const DbLocation& location)
        : m_index(index), m_shared(shared), m_location(location), m_random(quint32(index * 7919 + 17)), m_board(this), m_list(this),
          m_action(this)
    {
    }

    // Written only on the workstation's thread. runOnce reads it only after that thread has been
    // waited for.
    std::map<QString, std::vector<double>> latencies;
    // These are atomic because runOnce polls them from the main thread while start runs on the
    // workstation's thread.
    std::atomic<int> backendPid{0};
    std::atomic<bool> ready{false};
    std::atomic<bool> failed{false};
    int notices = 0;
    int skippedTicks = 0; // ticks that saw no notice since the last reload and read nothing

    // Runs on the workstation's thread through a queued call, so the connection and timers belong
    // to that thread. On failure both failed and ready are set, so runOnce's wait still ends.
    void start()
    {
        QString error;
        m_connection = DbConnection::open(m_location, QStringLiteral("qavo_ws_%1").arg(m_index), &error);
        if (!m_connection) {
            QTextStream(stderr) << "workstation " << m_index << ": " << error << '\n';
            failed = true;
            ready = true;
            return;
        }
        // Created after the connection and reset before it in stop.
        m_scope = std::make_unique<ScopedConnection>(m_connection.get());
        // The backend's pid is recorded only on PostgreSQL, so that runOnce can read its CPU time
        // from /proc.
        if (m_connection->dialect() == Dialect::Postgres)
            backendPid = scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        {
            QMutexLocker lock(&g_listenerLock);
            m_listener = std::make_unique<ChangeListener>(DayChannel, m_connection.get());
            m_listener->setSpread(ChangeListener::DayScreenSpreadMs);
        }
        // What staff wait for: from the first notice not yet shown to both screens reloaded.
        connect(m_connection->database().driver(), &QSqlDriver::notification, this, [this](const QString& name) {
            // Only the first raw notification since the last reload starts the clock. Later ones
            // do not restart it, so the wait measured is the longest one.
            if (name == DayChannel && !m_heard.isValid())
                m_heard.start();
        });
        // As the day screens do: a notice reloads both at once.
        connect(m_listener.get(), &ChangeListener::changed, this, [this] {
            ++notices;
            m_boardGate.noticed();
            m_listGate.noticed();
            // -1 means no raw notification was timed before this signal, and then no "shown"
            // sample is kept. A kept sample is the wait plus both reloads, in ms.
            const qint64 heardNs = m_heard.isValid() ? m_heard.nsecsElapsed() : -1;
            m_heard.invalidate();
            QElapsedTimer reload;
            reload.start();
            boardTick(BoardNotice);
            listTick(ListNotice);
            if (heardNs >= 0)
                latencies[QString::fromLatin1(NoticeShown)].push_back(double(heardNs + reload.nsecsElapsed()) / 1e6);
        });
        m_board.setInterval(BoardTickMs);
        m_list.setInterval(ListTickMs);
        // As the day screens' timers do: a tick that saw no notice since the last reload reads nothing.
        connect(&m_board, &QTimer::timeout, this, [this] {
            if (g_everyTick || m_boardGate.due(m_listener->listening(), QString(), QDateTime::currentDateTime()))
                boardTick(BoardTick);
            else
                ++skippedTicks;
        });
        connect(&m_list, &QTimer::timeout, this, [this] {
            if (g_everyTick || m_listGate.due(m_listener->listening(), QString(), QDateTime::currentDateTime()))
                listTick(ListTick);
            else
                ++skippedTicks;
        });
        // The workstations were not all switched on at the same moment.
        QTimer::singleShot(m_random.bounded(BoardTickMs), this, [this] { m_board.start(); });
        // Staggers the list timer by 0 to 2999 ms, as the board timer is staggered by up to 4999
        // ms.
        QTimer::singleShot(m_random.bounded(ListTickMs), this, [this] { m_list.start(); });
        // Single-shot, and re-armed by act through scheduleAction, so at most one action is ever
        // pending.
        m_action.setSingleShot(true);
        connect(&m_action, &QTimer::timeout, this, [this] { act(); });
        scheduleAction();
        // Set last, so runOnce sees a workstation that is fully set up.
        ready = true;
    }

    // Runs on the workstation's thread through a blocking call. The timers stop first, so no tick
    // or action runs once the listener and connection are gone.
    void stop()
    {
        m_board.stop();
        m_list.stop();
        m_action.stop();
        {
            QMutexLocker lock(&g_listenerLock);
            m_listener.reset();
        }
        m_scope.reset();
        m_connection.reset();
    }

private:
    // A failed run's time goes under the name plus " — failed". It then shows as its own row,
    // after the fixed ones in runOnce.
    void timed(const char* name, const std::function<bool()>& run)
    {
        QElapsedTimer t;
        t.start();
        const bool ok = run();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (ok)
            latencies[QString::fromLatin1(name)].push_back(ms);
        else
            latencies[QString::fromLatin1(name) + QStringLiteral(" — failed")].push_back(ms);
    }

    void boardTick(const char* name)
    {
        timed(name, [this] {
            TDestineInfoObj d;
            // Part "1" from 16:00 on, "0" before.
            const QString part = QTime::currentTime().hour() > 15 ? QStringLiteral("1") : QStringLiteral("0");
            // A negative MarkDueRooms result or a query error counts as a failure. Only a
            // successful read is reported to the gate.
            const bool marked = d.MarkDueRooms() >= 0;
            d.QueryRoomState(QString(), part, QDate::currentDate(), QStringLiteral("1"));
            const bool ok = marked && !d.runner().lastError().isValid();
            if (ok)
                m_boardGate.reloaded(QString(), QDateTime::currentDateTime());
            return ok;
        });
    }

    void listTick(const char* name)
    {
        timed(name, [this] {
            TDayTileInfoObj tiles;
            const QString part = QTime::currentTime().hour() > 15 ? QStringLiteral("1") : QStringLiteral("0");
            tiles.QueryDayTiles(QString(), part, QDate::currentDate());
            // Success is judged by the runner's last error alone, as in boardTick.
            const bool ok = !tiles.runner().lastError().isValid();
            if (ok)
                m_listGate.reloaded(QString(), QDateTime::currentDateTime());
            return ok;
        });
    }

    void scheduleAction()
    {
        // The total rate is 0.05 + 0.0167 + 0.0111 + 0.125 + 0.0083 ≈ 0.211 per second.
        const double rate = LookupRate + BookingRate + OpenRate + LineRate + SettleRate;
        // An exponential wait for that rate, with a mean of about 4.7 s. 1 − u lies in (0, 1], so
        // the log is never taken of 0. The wait is capped at 60 s.
        const double wait = -std::log(1.0 - m_random.generateDouble()) / rate;
        m_action.start(int(qMin(wait, 60.0) * 1000));
    }

    void act()
    {
        const double rate = LookupRate + BookingRate + OpenRate + LineRate + SettleRate;
        // pick lies in [0, rate). Subtracting each rate in turn picks an action in proportion to
        // it: a dish line about 59% of the time, a lookup about 24%.
        double pick = m_random.generateDouble() * rate;
        if ((pick -= LookupRate) < 0)
            lookup();
        else if ((pick -= BookingRate) < 0)
            book();
        else if ((pick -= OpenRate) < 0)
            open();
        else if ((pick -= LineRate) < 0)
            line();
        else
            settle();
        // Rescheduled only after the action finishes, so actions never overlap and their duration
        // lengthens the gap.
        scheduleAction();
    }

    void lookup()
    {
        // load guarantees at least one phone.
        const QString phone = m_shared.phones.at(int(m_random.bounded(qsizetype(m_shared.phones.size()))));
        timed(Lookup, [&] {
            TServiceInfoObj customers;
            return customers.IsPhoneKnown(phone) && customers.FindServiceByPhone(phone);
        });
    }

    // Each workstation books its own days, room after room, so bookings never meet.
    void book()
    {
        // Booking k goes to room k % n on day firstDay + index * 400 + k / n, at 18:00. With 20
        // rooms, workstation 2 and k = 45, that is room 5 on firstDay + 802. A workstation leaves
        // its 400 days only after 400 * n bookings.
        const int n = int(m_shared.rooms.size());
        const int k = m_slot++;
        const Room& room = m_shared.rooms[size_t(k % n)];
        const QDateTime start(m_shared.firstDay.addDays(qint64(m_index) * 400 + k / n), QTime(18, 0));
        const QDateTime now = QDateTime::currentDateTime();
        TDestine t;
        // Every booking uses the first sampled phone and the first customer.
        t.DestineNbr = m_shared.phones.first();
        t.PhoneTime = now;
        t.PrepareTime = start;
        t.ServId = m_shared.customer;
        t.ServName = m_shared.customerName;
        t.Sex = Sex::Male;
        t.ManagerId = m_shared.operatorId;
        t.RoomId = room.id;
        t.RoomName = room.name;
        t.RoomTypeId = room.type;
        t.CreateDate = now;
        t.State = State::Valid;
        t.DestineFlag = DestineFlag::Telephone;
        t.PayState = PayState::Reserved;
        qint64 id = 0;
        timed(Booking, [&] {
            const DestineRecordOutcome r = TDestineInfoObj().RecordDestine(t, now);
            id = r.destineId;
            return r.ok();
        });
        // Only bookings that got an id wait to be opened, oldest first.
        if (id > 0)
            m_booked.push_back(id);
    }

    void open()
    {
        // Each action falls back on the one before it when it has nothing to work on: settle falls
        // back to line, line to open, and open to book.
        if (m_booked.empty())
            return book();
        const qint64 destine = m_booked.front();
        m_booked.pop_front();
        BillActionResult r;
        timed(Opening, [&] {
            r = OpenBillForOrdering(destine, m_shared.operatorId);
            return r.changed;
        });
        // A table opened here starts with no lines, so settle skips it until a dish is added.
        if (r.changed && r.billId > 0)
            m_open.push_back({destine, r.billId, 0});
    }

    void line()
    {
        if (m_open.empty())
            return open();
        Table& table = m_open[size_t(m_random.bounded(qsizetype(m_open.size())))];
        TBill b;
        b.BILL_ID = table.bill;
        b.RESOURCE_ID = m_shared.resourceId;
        b.RESOURCE_NAME = QStringLiteral("红烧鲈鱼");
        b.RESOURCE_NUM = 1;
        b.RESOURCE_GROUP_ID = 1;
        b.EARN_MANAGER = b.SERV_MANAGER = m_shared.operatorId;
        b.DO_METHOD = 1;
        b.DO_METHOD_NAME = QStringLiteral("正常");
        b.CREATE_DATE = QDateTime::currentDateTime();
        b.STATE = State::Valid;
        b.STA_FLAG = QStringLiteral("0");
        bool ok = false;
        // ok is set inside the lambda, so a line is counted only when AddBillLine succeeds.
        timed(Line, [&] { return ok = TBillInfoObj().AddBillLine(b); });
        if (ok)
            ++table.lines;
    }

    void settle()
    {
        // Settles the first table that has a line. The table is dropped whether or not the
        // settlement succeeds.
        const auto it = std::find_if(m_open.begin(), m_open.end(), [](const Table& t) { return t.lines > 0; });
        if (it == m_open.end())
            return line();
        SettleRequest r;
        r.destineId = it->destine;
        r.fields.rate = 0.9;
        r.payMethod = 1;
        r.earnManager = r.cashier = m_shared.operatorId;
        r.earnManagerName = r.cashierName = QStringLiteral("0");
        timed(Settling, [&] { return SettleAccount(r).changed; });
        m_open.erase(it);
    }

    struct Table {
        qint64 destine;
        qint64 bill;
        int lines;
    };

    const int m_index;
    const Shared& m_shared;
    const DbLocation m_location;
    QRandomGenerator m_random;
    std::unique_ptr<DbConnection> m_connection;
    std::unique_ptr<ScopedConnection> m_scope;
    std::unique_ptr<ChangeListener> m_listener;
    DayTickGate m_boardGate, m_listGate;
    QElapsedTimer m_heard;
    QTimer m_board, m_list, m_action; // children, so that they move to the workstation's thread
    std::deque<qint64> m_booked;
    std::vector<Table> m_open;
    // Grows with every booking attempt, failed ones included.
    int m_slot = 0;
};

// CPU time (user + system) of the processes, in seconds.
double cpuSeconds(const std::vector<int>& pids)
{
    // Clock ticks per second, which turn the tick counts in stat into seconds.
    const double tick = double(sysconf(_SC_CLK_TCK));
    double sum = 0;
    for (int pid : pids) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        // A process whose stat cannot be read or is too short adds nothing.
        if (fields.size() > 12)
            sum += (fields[11].toDouble() + fields[12].toDouble()) / tick;
    }
    return sum;
}

// Nearest rank by floor(q * n), clamped to the last element. With n = 200, q = 0.99 gives index
// 198; q = 1.0 gives 200, clamped to 199, which is the maximum. An empty list gives 0.
double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

QString fmt(double ms)
{
    // Two decimals below 10 ms, one below 100 ms, none above: 3.14159 → "3.14", 42.5 → "42.5",
    // 123.4 → "123".
    return QString::number(ms, 'f', ms < 10 ? 2 : ms < 100 ? 1 : 0);
}

QString runOnce(const DbLocation& location, int count, double seconds, const Shared& shared, QString* error)
{
    std::vector<std::unique_ptr<QThread>> threads;
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int i = 0; i < count; ++i) {
        auto w = std::make_unique<Workstation>(i, shared, location);
        auto t = std::make_unique<QThread>();
        w->moveToThread(t.get());
        t->start();
        // Queued, so start runs on the new thread, after the move.
        QMetaObject::invokeMethod(w.get(), [p = w.get()] { p->start(); }, Qt::QueuedConnection);
        stations.push_back(std::move(w));
        threads.push_back(std::move(t));
    }
    // Polls every 5 ms until each workstation has finished start, including those that failed.
    for (const auto& w : stations)
        while (!w->ready)
            QThread::msleep(5);
    bool failed = false;
    std::vector<int> pids;
    for (const auto& w : stations) {
        failed = failed || w->failed;
        if (w->backendPid > 0)
            pids.push_back(w->backendPid);
    }
    // CPU is sampled around the sleep only. Rates are divided by the measured wall time rather
    // than by the requested seconds.
    const double cpuBefore = cpuSeconds(pids);
    QElapsedTimer wall;
    wall.start();
    QThread::msleep(qint64(seconds * 1000));
    const double cpuAfter = cpuSeconds(pids);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    for (size_t i = 0; i < stations.size(); ++i) {
        // The blocking call waits until stop has finished on the workstation's thread. wait then
        // ensures the thread is done before its latencies are read.
        QMetaObject::invokeMethod(stations[i].get(), [p = stations[i].get()] { p->stop(); }, Qt::BlockingQueuedConnection);
        threads[i]->quit();
        threads[i]->wait();
    }
    if (failed) {
        *error = QStringLiteral("a workstation could not connect");
        return {};
    }

    std::map<QString, std::vector<double>> all;
    int notices = 0;
    int skipped = 0;
    for (const auto& w : stations) {
        notices += w->notices;
        skipped += w->skippedTicks;
        for (const auto& [name, v] : w->latencies)
            all[name].insert(all[name].end(), v.begin(), v.end());
    }
    // The fixed rows come first. Any other names, such as failure rows, follow in the map's sorted
    // order.
    const QStringList order = {QString::fromLatin1(BoardTick), QString::fromLatin1(ListTick), QString::fromLatin1(BoardNotice),
                               QString::fromLatin1(ListNotice), QString::fromLatin1(NoticeShown), QString::fromLatin1(Lookup),
                               QString::fromLatin1(Booking),
                               QString::fromLatin1(Opening),    QString::fromLatin1(Line),      QString::fromLatin1(Settling)};
    QString table = QStringLiteral("#### %1 workstation%2, %3 s\n\n| action | count | per s | p50 (ms) | p99 (ms) | max (ms) |\n|---|---:|---:|---:|---:|---:|\n")
                        .arg(count)
                        .arg(count == 1 ? QString() : QStringLiteral("s"))
                        .arg(elapsed, 0, 'f', 0);
    QStringList names = order;
    for (const auto& [name, v] : all)
        if (!names.contains(name))
            names << name;
    for (const QString& name : names) {
        const auto it = all.find(name);
        if (it == all.end())
            continue;
        const std::vector<double>& v = it->second;
        // per s is the sample count divided by the measured wall time.
        table += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                     .arg(name)
                     .arg(v.size())
                     .arg(double(v.size()) / elapsed, 0, 'f', 1)
                     .arg(fmt(quantile(v, 0.5)), fmt(quantile(v, 0.99)), fmt(quantile(v, 1.0)));
    }
    // With 3 s of backend CPU over 60 s, this reads 50 ms per second, 5.0 % of one core.
    if (location.dialect == Dialect::Postgres)
        table += QStringLiteral("\nServer CPU time of the %1 backends: %2 ms per second (%3 % of one core); change notices received: %4 "
                                "per workstation per second; idle ticks skipped: %5 per second.\n")
                     .arg(pids.size())
                     .arg((cpuAfter - cpuBefore) / elapsed * 1000, 0, 'f', 0)
                     .arg((cpuAfter - cpuBefore) / elapsed * 100, 0, 'f', 1)
                     .arg(double(notices) / count / elapsed, 0, 'f', 2)
                     .arg(double(skipped) / elapsed, 0, 'f', 1);
    return table;
}

} // namespace

// Returns an empty string when loading or any run fails, after printing the reason.
QString runWorkstations(const WorkstationSettings& settings)
{
    QTextStream err(stderr);
    Shared shared;
    QString error;
    if (!shared.load(&error)) {
        err << error << '\n';
        return {};
    }
    std::atomic<int> sqlErrors{0};
    QMutex printLock;
    // Counts every SQL error from all threads but prints only the first five; printLock keeps
    // their lines from mixing. The previous reporter is restored on every return below.
    const SqlErrorReporter previous = setSqlErrorReporter([&](const SqlErrorReport& r) {
        if (++sqlErrors <= 5) {
            QMutexLocker lock(&printLock);
            QTextStream(stderr) << r.text() << '\n' << r.reason << '\n' << Qt::flush;
        }
    });
    QString out = QStringLiteral("### Workstations simulated (%1)\n\n").arg(settings.location.describe());
    for (int count : settings.counts) {
        err << "  " << count << " workstations for " << settings.seconds << " s ...\n" << Qt::flush;
        const QString table = runOnce(settings.location, count, settings.seconds, shared, &error);
        if (table.isEmpty()) {
            err << error << '\n';
            setSqlErrorReporter(previous);
            return {};
        }
        err << table << Qt::flush;
        out += table + QLatin1Char('\n');
        // The next run books after this one's days.
        shared.firstDay = shared.firstDay.addDays(qint64(count) * 400 + 400);
    }
    if (sqlErrors > 0)
        out += QStringLiteral("SQL errors reported during the runs: %1.\n").arg(sqlErrors.load());
    setSqlErrorReporter(previous);
    return out;
}

} // namespace qavo::bench
