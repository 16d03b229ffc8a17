// qavo_bench_tableside: phones ordering over `qavoctl serve`. Each phone holds a keep-alive
// connection from a loopback address of its own (the server allows 20 connections per address),
// logs in, then for the run's length adds a line to its own open table about once a second and
// reads its bill every 1.5 s, as the page does while the bill is on screen.
//
// The client is a few hundred lines over QTcpSocket on one thread rather than QNetworkAccessManager
// or another process: it needs little CPU of the two cores the server and PostgreSQL share, and
// each socket's source address can be chosen.
#include "benchprogram.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/dayparts.h"
#include "core/provisioning.h"
#include "core/sqlerror.h"
#include "core/tpublic.h"
#include "billing/billactions.h"
#include "reservations/destineinfoobj.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace qavo;
using namespace qavo::bench;

namespace {

// One stderr stream shared by the whole program, made on first use, so messages from main and from
// the error reporter go through the same buffer.
QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// ---- the tables: one open bill per phone in today's running day part ----

struct Room {
    qint64 id = 0;
    QString name;
    qint64 type = 0;
};

// Returns up to `wanted` reservation ids, each with a bill opened for ordering in the current day
// part. Valid rooms are read first, and those already held in the part by a valid reserved or open
// reservation are removed. The held reservations are sorted into open and booked. Free rooms are
// then booked until open plus booked reaches `wanted`, and booked ones are opened until `wanted`
// bills are open. *error is set when too few could be opened, and main treats any error text as
// failure.
QList<qint64> openTables(int wanted, QString* error)
{
    const QDateTime now = QDateTime::currentDateTime();
    const DayPart part = dayPartOf(now);
    const TimeRange range = dayPartRange(now.date(), part);
    TPublic rooms;
    if (!rooms.OpenQuery(QStringLiteral("SELECT ROOM_ID, ROOM_NAME, ROOM_TYPE_ID FROM ROOM WHERE STATE = ? ORDER BY ROOM_ID"), {QString(State::Valid)})) {
        *error = QStringLiteral("rooms could not be read");
        return {};
    }
    // Keyed by ROOM_ID, so a held reservation can remove its room with one erase.
    std::map<qint64, Room> free;
    for (int i = 0; i < rooms.RecordCount(); ++i)
        free[rooms.result().value(i, 0).toLongLong()] = {rooms.result().value(i, 0).toLongLong(), rooms.result().value(i, 1).toString(),
                                                         rooms.result().value(i, 2).toLongLong()};
    TPublic held;
    held.OpenQuery(QStringLiteral("SELECT DESTINE_ID, ROOM_ID, PAY_STATE FROM DESTINE WHERE PREPARE_TIME >= ? AND PREPARE_TIME < ? AND STATE = ? "
                                  "AND PAY_STATE IN (?, ?) ORDER BY DESTINE_ID"),
                   {range.start, range.end, QString(State::Valid), QString(PayState::Reserved), QString(PayState::Open)});
    QList<qint64> booked, open;
    for (int i = 0; i < held.RecordCount(); ++i) {
        // Erasing a room that is not in the map, such as an invalid one, does nothing.
        free.erase(held.result().value(i, 1).toLongLong());
        (held.result().value(i, 2).toString().trimmed() == PayState::Open ? open : booked) << held.result().value(i, 0).toLongLong();
    }
    TPublic customer;
    // Every booking made below is for this one customer, the lowest SERV_ID.
    customer.OpenQuery(QStringLiteral("SELECT MIN(SERV_ID) FROM SERVICE"));
    const qint64 servId = customer.result().scalar().toLongLong();
    // Book the free rooms at the part's usual hour, then open what is only booked.
    const QDateTime start(now.date(), part == DayPart::Evening ? QTime(18, 0) : QTime(11, 30));
    // Already open and already booked reservations count toward `wanted`, so only the gap is
    // booked. For example, with 50 wanted, 10 open and 5 booked, at most 35 free rooms are booked,
    // in ROOM_ID order.
    for (auto it = free.begin(); it != free.end() && open.size() + booked.size() < wanted; ++it) {
        TDestine t;
        t.DestineNbr = QStringLiteral("13800000000");
        t.PhoneTime = now;
        t.PrepareTime = start;
        t.ServId = servId;
        t.ServName = QStringLiteral("压测");
        t.Sex = Sex::Male;
        t.ManagerId = 1;
        t.RoomId = it->second.id;
        t.RoomName = it->second.name;
        t.RoomTypeId = it->second.type;
        t.CreateDate = now;
        t.State = State::Valid;
        t.DestineFlag = DestineFlag::Telephone;
        t.PayState = PayState::Reserved;
        const DestineRecordOutcome r = TDestineInfoObj().RecordDestine(t, now);
        // A refused booking gives no positive id; that room is skipped and the loop tries the next
        // one.
        if (r.destineId > 0)
            booked << r.destineId;
    }
    for (qint64 id : booked) {
        if (open.size() >= wanted)
            break;
        // Existing bookings are opened before new ones because they were collected first; a
        // booking whose bill does not open is left out.
        if (OpenBillForOrdering(id, 1).changed)
            open << id;
    }
    if (open.size() < wanted)
        *error = QStringLiteral("only %1 tables could be opened in today's running part (need %2 rooms)").arg(open.size()).arg(wanted);
    // The existing open tables alone may number more than `wanted`, so the list is cut to size.
    return open.mid(0, wanted);
}

// ---- CPU time of processes, from /proc/<pid>/stat (utime + stime, in clock ticks) ----

double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process that is gone or unreadable counts as no CPU time.
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    // The command name may hold blanks; fields are counted after its closing parenthesis.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    // The split list starts at the state field, the third field of the stat line, so indexes 11
    // and 12 are the fourteenth and fifteenth fields, user and system time. Their sum in clock
    // ticks is divided by ticks per second.
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Every PostgreSQL process together: the server's connections are its backends.
double postgresCpuSeconds()
{
    double sum = 0;
    // Only directories with numeric names are processes; each is counted when its command name is
    // exactly "postgres".
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 n = pid.toLongLong(&number);
        if (!number)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "postgres")
            sum += cpuSeconds(n);
    }
    return sum;
}

// ---- one phone: a keep-alive HTTP/1.1 connection and a little state ----

struct Latencies {
    // Durations in ms of successful replies. A failed reply adds to `failed`, and the first
    // failure's text is kept for the report.
    std::vector<double> ms;
    int failed = 0;
    QString firstFailure;
};

class Phone : public QObject {
public:
    Phone(int index, quint16 port, qint64 table, std::map<QString, Latencies>* stats)
        : m_index(index), m_port(port), m_table(table), m_stats(stats)
    {
        // Turns off send coalescing so each small request leaves at once instead of waiting on the
        // previous segment's acknowledgement.
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, this, [this] { onData(); });
        QObject::connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
            // A close or error while no request awaits its reply is ignored; the next send
            // reconnects.
            if (m_waiting)
                fail(QStringLiteral("connection closed"));
        });
        QObject::connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
            if (m_waiting)
                fail(m_socket.errorString());
        });
    }

    // Called once, after both login and menu returned 200. A phone that gets another status stops
    // here and never reports ready.
    std::function<void(Phone*)> onReady; // logged in, menu read
    QList<qint64> items;
    // Payment method and waiter for every line this phone adds; 0 when the menu lists none.
    qint64 method = 0;
    qint64 waiter = 0;

    void login(const QByteArray& user, const QByteArray& password)
    {
        send("login", "POST", "/api/login", QJsonDocument(QJsonObject{{"login", QString::fromUtf8(user)}, {"password", QString::fromUtf8(password)}}).toJson(QJsonDocument::Compact),
             [this](int status, const QByteArray& body) {
                 if (status != 200)
                     return;
                 // The CSRF token from the login reply; send puts it on every non-GET request.
                 m_csrf = QJsonDocument::fromJson(body).object().value(QStringLiteral("csrf")).toString().toUtf8();
                 send("menu", "GET", "/api/menu", {}, [this](int s, const QByteArray& b) {
                     if (s != 200)
                         return;
                     readMenu(QJsonDocument::fromJson(b).object());
                     if (onReady)
                         onReady(this);
                 });
             });
    }

    // Lines about once a second (0.5 to 1.5 s apart) and the bill every 1.5 s, until stopped.
    void start(const QElapsedTimer* clock, qint64 endMs)
    {
        m_clock = clock;
        m_end = endMs;
        // Random first deadlines within 1 s and 1.5 s spread the phones out so they do not all
        // send in the same instant.
        m_nextLine = clock->elapsed() + QRandomGenerator::global()->bounded(1000);
        m_nextBill = clock->elapsed() + QRandomGenerator::global()->bounded(1500);
        m_measuring = true;
        schedule();
    }

    // True while a request waits for its reply; main's drain loop polls it to see when every phone
    // is idle.
    bool busy() const { return m_waiting; }

private:
    void readMenu(const QJsonObject& menu)
    {
        for (const QJsonValue g : menu.value(QStringLiteral("groups")).toArray())
            for (const QJsonValue s : g.toObject().value(QStringLiteral("subGroups")).toArray())
                for (const QJsonValue i : s.toObject().value(QStringLiteral("items")).toArray())
                    items << i.toObject().value(QStringLiteral("id")).toInteger();
        const QJsonArray methods = menu.value(QStringLiteral("methods")).toArray();
        method = methods.isEmpty() ? 0 : methods.first().toObject().value(QStringLiteral("id")).toInteger();
        const QJsonArray waiters = menu.value(QStringLiteral("waiters")).toArray();
        // Phones are spread over the waiters by index; with 3 waiters, phone 4 takes the second.
        waiter = waiters.isEmpty() ? 0 : waiters.at(m_index % waiters.size()).toObject().value(QStringLiteral("id")).toInteger();
    }

    void schedule()
    {
        // Each phone has at most one request in flight: while waiting, the reply's callback calls
        // schedule again.
        if (!m_measuring || m_waiting)
            return;
        const qint64 now = m_clock->elapsed();
        if (now >= m_end) {
            // Once past the end no new request is sent, and replies from then on are no longer
            // timed.
            m_measuring = false;
            return;
        }
        const qint64 next = std::min(m_nextLine, m_nextBill);
        if (next > now) {
            // Nothing is due yet, so the phone sleeps until the earlier of the two deadlines.
            QTimer::singleShot(int(next - now), this, [this] { schedule(); });
            return;
        }
        const QByteArray path = "/api/tables/" + QByteArray::number(m_table);
        // On a tie the line goes first. Line gaps are 500 to 1499 ms, about one second on average.
        // The bill deadline moves a fixed 1.5 s from its last deadline, not from the reply, so
        // after a slow reply both can be due at once.
        if (m_nextLine <= m_nextBill) {
            m_nextLine += 500 + QRandomGenerator::global()->bounded(1000);
            // A random item from the menu, or 1 when the menu had none.
            const qint64 item = items.isEmpty() ? 1 : items.at(QRandomGenerator::global()->bounded(items.size()));
            const QJsonObject line{{"itemId", item}, {"quantity", 1}, {"method", method}, {"waiterId", waiter}, {"handName", QString()}, {"handAmount", 0}};
            // The callback ignores the status, so a failed line or bill read still leads to the
            // next scheduled request.
            send("add a line (POST …/lines)", "POST", path + "/lines", QJsonDocument(line).toJson(QJsonDocument::Compact), [this](int, const QByteArray&) { schedule(); });
        } else {
            m_nextBill += 1500;
            send("read the bill (GET …/bill)", "GET", path + "/bill", {}, [this](int, const QByteArray&) { schedule(); });
        }
    }

    void send(const char* what, const QByteArray& method, const QByteArray& path, const QByteArray& body,
              std::function<void(int, const QByteArray&)> done)
    {
        // An unconnected socket is reset and reconnected before the request is written; the
        // request is queued while the connection is still being made.
        if (m_socket.state() != QAbstractSocket::ConnectedState && m_socket.state() != QAbstractSocket::ConnectingState) {
            m_socket.abort();
            // 127.0.1.1, 127.0.1.2, …: every phone its own address, as on the restaurant's network.
            m_socket.bind(QHostAddress(QStringLiteral("127.0.1.%1").arg(1 + m_index % 250)), 0);
            m_socket.connectToHost(QHostAddress::LocalHost, m_port);
        }
        QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: application/json\r\n";
        // The session cookie goes out once a reply has set it, that is, after login.
        if (!m_cookie.isEmpty())
            request += "Cookie: " + m_cookie + "\r\n";
        if (method != "GET")
            request += "X-Qavo-CSRF: " + m_csrf + "\r\n";
        // A POST always carries a length, even with an empty body.
        if (!body.isEmpty() || method == "POST")
            request += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
        request += "\r\n" + body;
        // Request state is reset before writing, and the timer starts here, so a reconnection's
        // setup counts in this request's latency.
        m_what = what;
        m_done = std::move(done);
        m_buffer.clear();
        m_waiting = true;
        m_timer.start();
        m_socket.write(request);
    }

    void onData()
    {
        m_buffer += m_socket.readAll();
        const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
        // Data with no request waiting, or before the blank line ends the headers, stays buffered.
        if (!m_waiting || headEnd < 0)
            return;
        const QList<QByteArray> head = m_buffer.left(headEnd).split('\n');
        // The status is the second word of the status line, "HTTP/1.1 200 OK" giving 200; 0 if it
        // cannot be read.
        const int status = head.value(0).split(' ').value(1).toInt();
        qsizetype length = -1;
        bool chunked = false, close = false;
        for (const QByteArray& raw : head.mid(1)) {
            const QByteArray h = raw.trimmed();
            const qsizetype colon = h.indexOf(':');
            // Header names are lowercased before comparison; values keep their case except where
            // lowered below.
            const QByteArray name = h.left(colon).trimmed().toLower(), value = h.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "transfer-encoding" && value.toLower().contains("chunked"))
                chunked = true;
            else if (name == "connection" && value.toLower() == "close")
                close = true;
            else if (name == "set-cookie" && value.startsWith("qavo_session="))
                m_cookie = value.left(value.indexOf(';'));
        }
        QByteArray body;
        const QByteArray rest = m_buffer.mid(headEnd + 4);
        // Each chunk is a hex size line, the data and CRLF, and a size of 0 ends the body. For
        // "5\r\nhello\r\n0\r\n", eol is 1, size 5, 10 bytes are needed, the body becomes "hello"
        // and at moves to 10, where the zero chunk ends it. An incomplete chunk returns and waits
        // for more data.
        if (chunked) {
            qsizetype at = 0;
            for (;;) {
                const qsizetype eol = rest.indexOf("\r\n", at);
                if (eol < 0)
                    return;
                const qsizetype size = rest.mid(at, eol - at).trimmed().toLongLong(nullptr, 16);
                if (size == 0)
                    break;
                if (rest.size() < eol + 2 + size + 2)
                    return;
                body += rest.mid(eol + 2, size);
                at = eol + 2 + size + 2;
            }
        } else if (length >= 0) {
            if (rest.size() < length)
                return;
            body = rest.left(length);
        } else {
            return; // the server always sends a length
        }
        const double ms = double(m_timer.nsecsElapsed()) / 1e6;
        m_waiting = false;
        Latencies& l = (*m_stats)[QString::fromUtf8(m_what)];
        if (status >= 200 && status < 300) {
            // Replies are timed before start (login and menu, while m_clock is null) and during
            // the run, but not while draining after it. Failures are counted either way.
            if (m_measuring || !m_clock)
                l.ms.push_back(ms);
        } else {
            ++l.failed;
            if (l.firstFailure.isEmpty())
                l.firstFailure = QStringLiteral("%1 %2").arg(status).arg(QString::fromUtf8(body.left(200)));
        }
        // The server asked to close, so this side closes too; the next send opens a new
        // connection.
        if (close)
            m_socket.disconnectFromHost();
        // The callback is moved out first because it may call send, which replaces m_done.
        auto done = std::move(m_done);
        if (done)
            done(status, body);
    }

    void fail(const QString& why)
    {
        m_waiting = false;
        Latencies& l = (*m_stats)[QString::fromUtf8(m_what)];
        ++l.failed;
        if (l.firstFailure.isEmpty())
            l.firstFailure = why;
        auto done = std::move(m_done);
        if (done)
            QTimer::singleShot(100, this, [done] { done(0, {}); });
    }

    int m_index;
    quint16 m_port;
    qint64 m_table;
    std::map<QString, Latencies>* m_stats;
    QTcpSocket m_socket;
    QByteArray m_buffer, m_cookie, m_csrf;
    const char* m_what = "";
    std::function<void(int, const QByteArray&)> m_done;
    bool m_waiting = false;
    bool m_measuring = false;
    QElapsedTimer m_timer;
    // Null until start; onData uses it to tell login traffic from the run.
    const QElapsedTimer* m_clock = nullptr;
    // Elapsed ms on m_clock: the run's end and the next line and bill deadlines.
    qint64 m_end = 0, m_nextLine = 0, m_nextBill = 0;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t k = size_t(std::ceil(p * double(v.size()))) - 1;
    return v[std::min(k, v.size() - 1)];
}

quint16 freePort()
{
    QTcpServer s;
    // Port 0 lets the system pick a free port; the listener closes when this function returns,
    // leaving the port for qavoctl.
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

bool waitForServer(quint16 port, QProcess& server)
{
    // Up to 150 tries, each a connect attempt of at most 100 ms and a 100 ms pause, that is 15 to
    // 30 s. It gives up at once if the server process has exited.
    for (int i = 0; i < 150; ++i) {
        if (server.state() == QProcess::NotRunning)
            return false;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(100))
            return true;
        QThread::msleep(100);
    }
    return false;
}

int usage()
{
    err() << "usage: qavo_bench_tableside --database LOCATION --qavoctl PATH [--phones N] [--seconds S] [--login L --password P]\n"
             "                            [--threads N] [--markdown FILE]\n"
             "  Opens one table per phone in today's running day part (booking free rooms as needed), starts\n"
             "  `qavoctl serve` on a free loopback port and lets N phones (default 50) order for S seconds (default 30).\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString database, qavoctl, markdown, threads;
    QByteArray login = "0", password = "0";
    int phones = 50;
    double seconds = 30;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        // Every option takes a value, so an option left last with nothing after it is a usage
        // error.
        if (args.isEmpty())
            return usage();
        if (a == QLatin1String("--database"))
            database = args.takeFirst();
        else if (a == QLatin1String("--qavoctl"))
            qavoctl = args.takeFirst();
        else if (a == QLatin1String("--markdown"))
            markdown = args.takeFirst();
        else if (a == QLatin1String("--phones"))
            phones = args.takeFirst().toInt();
        else if (a == QLatin1String("--seconds"))
            seconds = args.takeFirst().toDouble();
        else if (a == QLatin1String("--login"))
            login = args.takeFirst().toUtf8();
        else if (a == QLatin1String("--password"))
            password = args.takeFirst().toUtf8();
        else if (a == QLatin1String("--threads"))
            threads = args.takeFirst();
        else
            return usage();
    }
    DbLocation location;
    QString error;
    // Zero phones, a non-positive duration, a missing path or a location that does not parse all
    // end at usage; only the parse writes an error text.
    if (database.isEmpty() || qavoctl.isEmpty() || phones < 1 || seconds <= 0 || !DbLocation::parse(database, &location, &error)) {
        if (!error.isEmpty())
            err() << error << '\n';
        return usage();
    }
    setSqlErrorReporter([](const SqlErrorReport& r) { err() << r.text() << '\n' << r.reason << '\n' << Qt::flush; });
    const ProvisionResult opened = provisionDatabase(location);
    if (opened.outcome == ProvisionResult::Failed) {
        err() << opened.message << ' ' << opened.reason << '\n';
        return 1;
    }
    const QList<qint64> tables = openTables(phones, &error);
    // The dialect is read before the pool is closed; it decides whether PostgreSQL processes are
    // measured.
    const bool postgres = TDataConnPool::instance().main()->dialect() == Dialect::Postgres;
    TDataConnPool::instance().close();
    // An error from openTables, including too few tables, ends the run before the server starts.
    if (!error.isEmpty()) {
        err() << error << '\n';
        return 1;
    }

    const quint16 port = freePort();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList serveArgs{QStringLiteral("--database"), database, QStringLiteral("serve"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port)};
    if (!threads.isEmpty())
        serveArgs << QStringLiteral("--threads") << threads;
    server.start(qavoctl, serveArgs);
    if (!server.waitForStarted() || !waitForServer(port, server)) {
        err() << "qavoctl serve did not start\n";
        return 1;
    }

    std::map<QString, Latencies> stats;
    std::vector<std::unique_ptr<Phone>> all;
    int ready = 0;
    QElapsedTimer clock;
    const qint64 runMs = qint64(seconds * 1000);
    double serverCpu0 = 0, pgCpu0 = 0;
    QEventLoop loop;
    // Everyone logs in first; the run starts when the last phone has its menu.
    for (int i = 0; i < phones; ++i) {
        all.push_back(std::make_unique<Phone>(i, port, tables.at(i), &stats));
        // Only the last phone to report ready does the rest: it takes the CPU baselines, starts
        // the shared clock and all phones together, and arms the end timer.
        all.back()->onReady = [&](Phone*) {
            ++ready;
            if (ready < phones)
                return;
            serverCpu0 = cpuSeconds(server.processId());
            pgCpu0 = postgres ? postgresCpuSeconds() : 0;
            clock.start();
            for (auto& p : all)
                p->start(&clock, runMs);
            QTimer::singleShot(int(runMs), &loop, [&] {
                // Let the requests under way finish.
                auto drain = std::make_shared<QTimer>();
                // The lambda holds the shared pointer, which keeps the polling timer alive. The
                // loop quits when no phone is waiting, or 5 s past the end at the latest.
                QObject::connect(drain.get(), &QTimer::timeout, &loop, [&, drain] {
                    if (std::none_of(all.begin(), all.end(), [](const auto& p) { return p->busy(); }) || clock.elapsed() > runMs + 5000)
                        loop.quit();
                });
                drain->start(20);
            });
        };
    }
    for (auto& p : all) {
        p->login(login, password);
    }
    // A limit for the whole run. If any phone never becomes ready, the run never starts, and this
    // ends the loop after the run's length plus a minute.
    QTimer::singleShot(int(runMs) + 60000, &loop, [&] {
        err() << "gave up: " << ready << " of " << phones << " phones logged in\n";
        loop.quit();
    });
    loop.exec();
    const double wall = double(clock.elapsed()) / 1000.0;
    // CPU is the difference from the baselines taken when the run started.
    const double serverCpu = cpuSeconds(server.processId()) - serverCpu0;
    const double pgCpu = postgres ? postgresCpuSeconds() - pgCpu0 : 0;
    server.terminate();
    server.waitForFinished(10000);

    // Without all phones logged in there is no run to report, only the failures seen.
    if (ready < phones) {
        for (const auto& [name, l] : stats)
            if (l.failed)
                err() << name << ": " << l.failed << " failed, first: " << l.firstFailure << '\n';
        return 1;
    }
    QString table;
    QTextStream out(&table);
    out << "### Tableside ordering: " << phones << " phones for " << seconds << " s on " << (postgres ? "PostgreSQL" : "SQLite") << "\n\n"
        << "Machine: " << cpuModel() << ", " << QThread::idealThreadCount() << " cores, " << QSysInfo::prettyProductName()
        << ". Each phone: a line about once a second and its bill every 1.5 s, one keep-alive connection.\n\n"
        << "| request | count | failed | per second | p50 ms | p99 ms | max ms | target |\n|---|---:|---:|---:|---:|---:|---:|---|\n";
    std::vector<double> every;
    int failed = 0;
    for (const auto& [name, l] : stats) {
        // Login and menu happen before the run and are left out of both the per-request rows and
        // the "all" row.
        if (name == QLatin1String("login") || name == QLatin1String("menu"))
            continue;
        every.insert(every.end(), l.ms.begin(), l.ms.end());
        failed += l.failed;
        // Requests per second are the timed replies divided by the wall time of the run, drain
        // included.
        out << "| " << name << " | " << l.ms.size() << " | " << l.failed << " | " << QString::number(double(l.ms.size()) / wall, 'f', 1) << " | "
            << QString::number(percentile(l.ms, 0.5), 'f', 1) << " | " << QString::number(percentile(l.ms, 0.99), 'f', 1) << " | "
            << QString::number(percentile(l.ms, 1.0), 'f', 1) << " | p99 < 50 ms |\n";
    }
    out << "| all | " << every.size() << " | " << failed << " | " << QString::number(double(every.size()) / wall, 'f', 1) << " | "
        << QString::number(percentile(every, 0.5), 'f', 1) << " | " << QString::number(percentile(every, 0.99), 'f', 1) << " | "
        << QString::number(percentile(every, 1.0), 'f', 1) << " | p99 < 50 ms |\n\n";
    out << "CPU over " << QString::number(wall, 'f', 1) << " s: qavoctl serve " << QString::number(serverCpu, 'f', 2) << " s ("
        << QString::number(100.0 * serverCpu / wall, 'f', 0) << " % of one core)";
    if (postgres)
        out << ", PostgreSQL " << QString::number(pgCpu, 'f', 2) << " s (" << QString::number(100.0 * pgCpu / wall, 'f', 0) << " %)";
    out << ".\n";
    for (const auto& [name, l] : stats)
        if (l.failed)
            out << "\nFirst failure of " << name << ": " << l.firstFailure << "\n";
    out.flush();
    QTextStream(stdout) << table << Qt::flush;
    if (!markdown.isEmpty()) {
        QFile f(markdown);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((table + QLatin1Char('\n')).toUtf8());
    }
    // Any failed request during the run makes the exit status 1, even when the table was written.
    return failed == 0 ? 0 : 1;
}
