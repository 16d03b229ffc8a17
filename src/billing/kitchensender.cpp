/*
 * Prints queued kitchen tickets. deliverKitchenTicket turns a ticket and its route into ESC/POS
 * bytes for the transport, or into a call to the installed PDF writer. sendDueKitchenTickets
 * repeats a cycle on the outbox: claim a ticket, deliver it, then mark it sent or failed. A
 * SenderWorker on its own QThread opens its own database connection, releases this workstation's
 * earlier claims, and runs a round every second. KitchenSender owns that thread, and wake() queues
 * an extra round onto it. The PDF writer and the after-send hook are shared globals behind one
 * mutex; each is copied out before it is called.
 */
#include "kitchensender.h"

#include "escpostransport.h"

#include "core/connection.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

namespace qavo {

namespace {

constexpr int ConnectTimeoutMs = 3000;
// A whole ticket must be taken in this time, well inside the claim's lease, so that no other
// sender takes the ticket while this one may still print it.
constexpr int WriteTimeoutMs = 20000;
// A full connect plus write must stay under half the lease: 3000 + 20000 = 23000 ms against 60 *
// 1000 / 2 = 30000 ms. Raising either timeout, or shortening the lease, past that stops the build.
static_assert(ConnectTimeoutMs + WriteTimeoutMs < KitchenLeaseSeconds * 1000 / 2);

// This one mutex guards both pdfWriter() and afterSend(); every setter and reader takes it.
QMutex& hookLock()
{
    static QMutex m;
    return m;
}
KitchenPdfWriter& pdfWriter()
{
    static KitchenPdfWriter w;
    return w;
}
std::function<void(const KitchenClaim&)>& afterSend()
{
    static std::function<void(const KitchenClaim&)> h;
    return h;
}

} // namespace

bool sendKitchenBytes(const QByteArray& bytes, const QString& target, QString* error)
{
    return sendEscPosBytes(bytes, target, {ConnectTimeoutMs, WriteTimeoutMs}, KitchenText::shown(KitchenText::NoPrinter), error);
}

void setKitchenPdfWriter(KitchenPdfWriter writer)
{
    QMutexLocker lock(&hookLock());
    pdfWriter() = std::move(writer);
}

void setKitchenAfterSendHook(std::function<void(const KitchenClaim&)> hook)
{
    QMutexLocker lock(&hookLock());
    afterSend() = std::move(hook);
}

bool deliverKitchenTicket(const KitchenTicket& ticket, const KitchenRoute& route, QString* error)
{
    switch (route.kind) {
    case KitchenRoute::Kind::EscPos: return sendKitchenBytes(kitchenTicketEscPos(ticket, route.dots), route.target, error);
    case KitchenRoute::Kind::Pdf: {
        KitchenPdfWriter w;
        {
            // The writer is copied under the lock and called outside it, so a slow PDF write never
            // holds the lock against setKitchenPdfWriter.
            QMutexLocker lock(&hookLock());
            w = pdfWriter();
        }
        if (!w) {
            *error = QCoreApplication::translate("KitchenSender", "本程序不能写 PDF 厨房单");
            return false;
        }
        // The written file's path is dropped; only success and the error reach the caller.
        QString path;
        return w(ticket, route.target, &path, error);
    }
    // Kind::None leaves the switch and gets the shared no-printer error below.
    case KitchenRoute::Kind::None: break;
    }
    *error = KitchenText::shown(KitchenText::NoPrinter);
    return false;
}

int sendDueKitchenTickets(const QString& workstation, int limit)
{
    TKitchenOutboxObj outbox;
    int sent = 0;
    // limit bounds one round: with 100 and a steady stream of due tickets, at most 100 claims are
    // made before control returns to the timer.
    for (int i = 0; i < limit; ++i) {
        std::optional<KitchenClaim> claim;
        // The same failure every second (a server away) is written once.
        thread_local QString lastClaimError;
        if (!outbox.Claim(workstation, &claim)) {
            if (outbox.lastError() != lastClaimError)
                Log::write(Log::Kind::Printing, QStringLiteral("厨房单领取失败: %1").arg(outbox.lastError()));
            lastClaimError = outbox.lastError();
            break;
        }
        lastClaimError.clear();
        // An empty claim means nothing is due, so the round ends here.
        if (!claim)
            break;
        QString error;
        if (!deliverKitchenTicket(claim->ticket, claim->route, &error)) {
            // Once per ticket: its retries would fill the log while a printer is off.
            if (claim->fails == 0)
                Log::write(Log::Kind::Printing, QStringLiteral("厨房单未打印: %1 %2号 (%3) %4，将自动重试")
                                                    .arg(claim->ticket.station)
                                                    .arg(claim->ticket.number)
                                                    .arg(claim->ticket.room, error));
            // When the failure can't be recorded, the round stops and the ticket stays under this
            // claim until the lease runs out.
            if (!outbox.MarkFailed(*claim, error))
                break;
            continue;
        }
        // The hook runs in the window between the printer taking the bytes and the mark, the
        // window a crash leaves open.
        std::function<void(const KitchenClaim&)> hook;
        {
            QMutexLocker lock(&hookLock());
            hook = afterSend();
        }
        if (hook)
            hook(*claim);
        // When the mark fails, the ticket has still been printed, so the failure is only logged
        // and the ticket is not counted in sent.
        if (outbox.MarkSent(*claim)) {
            ++sent;
            if (claim->fails > 0)
                Log::write(Log::Kind::Printing, QStringLiteral("厨房单已补打: %1 %2号 (%3)，之前失败 %4 次")
                                                    .arg(claim->ticket.station)
                                                    .arg(claim->ticket.number)
                                                    .arg(claim->ticket.room)
                                                    .arg(claim->fails));
        }
        else
            Log::write(Log::Kind::Printing, QStringLiteral("厨房单打印后未能记为已打印: %1").arg(outbox.lastError()));
    }
    return sent;
}

QString kitchenWorkstation()
{
    // ReleaseOwnClaims matches claims by this string, so earlier claims are released only if the
    // name is unchanged at restart.
    return QSysInfo::machineHostName();
}

// ---- the thread -----------------------------------------------------------------------------

namespace {

class SenderWorker : public QObject {
public:
    SenderWorker(const DbLocation& location, const QString& workstation) : m_location(location), m_workstation(workstation) {}
    ~SenderWorker() override
    {
        // The scope is reset before the connection, since it was built from m_connection.get().
        m_scope.reset();
        m_connection.reset();
    }

    void begin()
    {
        m_timer = new QTimer(this);
        m_timer->setInterval(1000);
        QObject::connect(m_timer, &QTimer::timeout, this, [this] { round(); });
        m_timer->start();
        round();
    }

    void round()
    {
        // The connection is opened lazily. When opening fails, the round returns and the next tick
        // tries again, and an unchanged error is logged only once.
        if (!m_connection) {
            QString error;
            m_connection = DbConnection::open(m_location, QStringLiteral("qavo_kitchen_sender"), &error);
            if (!m_connection) {
                if (error != m_lastError)
                    Log::write(Log::Kind::Printing, QStringLiteral("厨房单发送程序无法连接数据库: %1").arg(error));
                m_lastError = error;
                return;
            }
            m_scope = std::make_unique<ScopedConnection>(m_connection.get());
            // A fresh connection sets m_released back to false, so earlier claims are released on
            // it before sending.
            m_released = false;
        }
        if (!m_released) {
            TKitchenOutboxObj outbox;
            // This is retried every round until it succeeds; sending goes ahead even while it
            // fails.
            m_released = outbox.ReleaseOwnClaims(m_workstation);
        }
        sendDueKitchenTickets(m_workstation);
    }

private:
    DbLocation m_location;
    QString m_workstation;
    QString m_lastError;
    std::unique_ptr<DbConnection> m_connection;
    std::unique_ptr<ScopedConnection> m_scope;
    QTimer* m_timer = nullptr;
    bool m_released = false;
};

} // namespace

KitchenSender& KitchenSender::instance()
{
    // Because this object is never deleted, its destructor's stop() does not run at exit; the
    // thread ends only through an explicit stop().
    static KitchenSender* s = new KitchenSender; // lives as long as the program
    return *s;
}

KitchenSender::~KitchenSender()
{
    stop();
}

void KitchenSender::start(const DbLocation& location, const QString& workstation)
{
    // Calling stop first means a second start replaces the thread and worker instead of running
    // two.
    stop();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("kitchen-sender"));
    auto* worker = new SenderWorker(location, workstation);
    worker->moveToThread(m_thread);
    m_worker = worker;
    QObject::connect(m_thread, &QThread::started, worker, [worker] { worker->begin(); });
    // The worker is deleted when the thread finishes, which takes its timer and connection with
    // it.
    QObject::connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    m_thread->start();
}

void KitchenSender::stop()
{
    if (!m_thread)
        return;
    m_thread->quit();
    // wait() blocks until the current round returns, so a send waiting on its timeouts holds
    // stop() just as long.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // Clearing m_worker makes a later wake() do nothing.
    m_worker = nullptr;
}

bool KitchenSender::running() const
{
    return m_thread && m_thread->isRunning();
}

void KitchenSender::wake()
{
    // The call is queued onto the worker's thread, so round() never runs on the caller's thread.
    if (auto* w = static_cast<SenderWorker*>(m_worker))
        QMetaObject::invokeMethod(w, [w] { w->round(); }, Qt::QueuedConnection);
}

} // namespace qavo
