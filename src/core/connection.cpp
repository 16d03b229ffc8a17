#include "connection.h"

#include "changenotice.h"
#include "filemodes.h"
#include "log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <libpq-fe.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unordered_map>

namespace qavo {

const TrText DbConnection::LostText{"DbConnection", QT_TRANSLATE_NOOP("DbConnection", "与数据库服务器的连接已断开，正在重新连接…")};

namespace {

// Error classes of a connection that is gone: connection exceptions, and the server ending the
// session (shutdown, crash, still starting up).
bool lostConnectionCode(const QString& code)
{
    return code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02")
           || code == QLatin1String("57P03");
}

// A database left read-only once (copied from a backup, a read-only mount) keeps its shared
// memory file at mode 0400 after it is writable again, and every later write fails. The owner
// may always give write permission back.
void repairSqliteSideFiles(const QString& path)
{
    // Permission bits, not access(): the file is wrong for its owner even when root looks at it.
    const QFileInfo db(path);
    if (!db.exists() || !(db.permissions() & QFile::WriteOwner) || db.ownerId() != ::geteuid())
        return;
    for (const char* suffix : {"-shm", "-wal"}) {
        const QString side = path + QLatin1String(suffix);
        const QFileInfo fi(side);
        if (fi.exists() && !(fi.permissions() & QFile::WriteOwner) && fi.ownerId() == ::geteuid())
            ::chmod(QFile::encodeName(side).constData(), S_IRUSR | S_IWUSR);
    }
}

} // namespace

struct DbConnection::PreparedQuery::Entry {
    QString sql;
    std::unique_ptr<QSqlQuery> query;
    quint64 lastUse = 0;
    bool lent = false;
    bool stale = false; // forgotten while on loan: dropped when given back
};

struct DbConnection::PreparedCache {
    std::unordered_map<QString, std::unique_ptr<PreparedQuery::Entry>> entries;
    quint64 clock = 0;
    qint64 schemaVersion = -1;
};

DbConnection::DbConnection(const DbLocation& location, const QString& name)
    : m_location(location), m_name(name), m_prepared(std::make_unique<PreparedCache>()), m_thread(QThread::currentThread())
{
}

bool DbConnection::schemaChanged()
{
    // Asked afresh each time: a kept PRAGMA statement goes on giving the value it first read.
    QSqlQuery q(database());
    q.setForwardOnly(true);
    const qint64 version = q.exec(QStringLiteral("PRAGMA schema_version")) && q.next() ? q.value(0).toLongLong() : -1;
    PreparedCache& cache = *m_prepared;
    const bool changed = version < 0 || version != cache.schemaVersion;
    cache.schemaVersion = version;
    // SQLite keeps its old idea of the tables until a statement reading one checks the cookie
    // (the pragma does not): a statement prepared before that would describe the old shape.
    if (changed)
        q.exec(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
    return changed;
}

DbConnection::PreparedQuery::PreparedQuery(DbConnection* owner, Entry* entry, QSqlQuery* query, bool ok)
    : m_owner(owner), m_entry(entry), m_query(query), m_ok(ok)
{
}

DbConnection::PreparedQuery::PreparedQuery(PreparedQuery&& other) noexcept
    : m_owner(other.m_owner), m_entry(other.m_entry), m_query(other.m_query), m_ok(other.m_ok)
{
    other.m_query = nullptr;
    other.m_entry = nullptr;
}

DbConnection::PreparedQuery::~PreparedQuery()
{
    if (!m_query)
        return;
    if (!m_entry) {
        delete m_query;
        return;
    }
    // Unread rows go: on SQLite a statement left stepping would keep its read snapshot open.
    m_query->finish();
    m_entry->lent = false;
    if (m_entry->stale) {
        const QString key = m_entry->sql;
        m_owner->m_prepared->entries.erase(key);
    }
}

void DbConnection::PreparedQuery::discard()
{
    if (m_entry)
        m_entry->stale = true;
}

DbConnection::PreparedQuery DbConnection::prepared(const QString& sql)
{
    // A change made past the runner (another connection, a statement of its own) leaves kept
    // queries with the old shape of their tables.
    if (dialect() == Dialect::Sqlite && schemaChanged())
        forgetPrepared();
    auto& entries = m_prepared->entries;
    const auto found = entries.find(sql);
    if (found != entries.end() && !found->second->lent) {
        PreparedQuery::Entry* e = found->second.get();
        e->lent = true;
        e->lastUse = ++m_prepared->clock;
        return PreparedQuery(this, e, e->query.get(), true);
    }
    auto q = std::make_unique<QSqlQuery>(database());
    q->setForwardOnly(true);
    const bool ok = q->prepare(sql);
    if (!ok || found != entries.end())
        return PreparedQuery(this, nullptr, q.release(), ok);
    if (entries.size() >= size_t(MaxPrepared)) {
        // The least recently used idle one makes room; when all are on loan, none is kept.
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (!it->second->lent && (oldest == entries.end() || it->second->lastUse < oldest->second->lastUse))
                oldest = it;
        if (oldest == entries.end())
            return PreparedQuery(this, nullptr, q.release(), true);
        entries.erase(oldest);
    }
    auto e = std::make_unique<PreparedQuery::Entry>();
    e->sql = sql;
    e->query = std::move(q);
    e->lent = true;
    e->lastUse = ++m_prepared->clock;
    PreparedQuery::Entry* kept = e.get();
    entries.emplace(sql, std::move(e));
    return PreparedQuery(this, kept, kept->query.get(), true);
}

void DbConnection::forgetPrepared()
{
    auto& entries = m_prepared->entries;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second->lent) {
            it->second->stale = true;
            ++it;
        } else {
            it = entries.erase(it);
        }
    }
}

int DbConnection::preparedCount() const
{
    return int(m_prepared->entries.size());
}

std::unique_ptr<DbConnection> DbConnection::open(const DbLocation& location, const QString& name, QString* error)
{
    std::unique_ptr<DbConnection> c(new DbConnection(location, name));
    const bool sqlite = location.dialect == Dialect::Sqlite;
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    if (!db.isValid()) {
        if (error)
            *error = QCoreApplication::translate("DbConnection", "没有可用的数据库驱动 %1").arg(db.driverName());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (sqlite) {
        const QFileInfo fi(location.path);
        QDir().mkpath(fi.absolutePath());
        // Created owner-only before SQLite opens it; its journal files take the same mode.
        if (location.path != QLatin1String(":memory:") && !fi.exists() && !createPrivateFile(location.path, error)) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return nullptr;
        }
        if (location.path != QLatin1String(":memory:"))
            repairSqliteSideFiles(location.path);
        db.setDatabaseName(location.path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(StatementTimeoutSeconds * 1000));
    } else {
        // What the location leaves out, libpq takes from its own sources (environment, ~/.pgpass,
        // the service file).
        if (!location.host.isEmpty())
            db.setHostName(location.host);
        if (location.port > 0)
            db.setPort(location.port);
        db.setUserName(location.user);
        db.setPassword(location.password);
        db.setDatabaseName(location.databaseName);
        db.setConnectOptions(location.connectOptions());
    }
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        db = QSqlDatabase();
        c.reset();
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }
    db = QSqlDatabase();
    if (!c->configure(error))
        return nullptr;
    return c;
}

bool DbConnection::configure(QString* error)
{
    if (dialect() == Dialect::Sqlite) {
        // WAL: readers never wait for the writer; commits survive a crash of the program.
        return run(QStringLiteral("PRAGMA journal_mode=WAL"), error) && run(QStringLiteral("PRAGMA synchronous=NORMAL"), error);
    }
    // No just-in-time compiling: the program's statements are index probes whose estimated cost can
    // still pass the server's threshold over a long period, and compiling them then took longer
    // (a quarter of a second for a year's statistics) than running them. Servers before 11 have none.
    return run(QStringLiteral("SET statement_timeout = %1").arg(StatementTimeoutSeconds * 1000), error)
        && run(QStringLiteral("SELECT set_config('jit', 'off', false) WHERE current_setting('server_version_num')::int >= 110000"),
               error);
}

QSqlError DbConnection::lostError()
{
    return QSqlError(LostText, LostText, QSqlError::ConnectionError, QStringLiteral("08006"));
}

bool DbConnection::driverSaysLost() const
{
    if (dialect() != Dialect::Postgres)
        return false;
    const QSqlDatabase db = database();
    QSqlDriver* driver = db.driver();
    if (!driver || !db.isOpen())
        return true;
    // The driver's PGconn (Qt documents the handle); libpq is the one Qt's driver loads, by soname.
    const QVariant h = driver->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
        return false;
    const auto* conn = *static_cast<PGconn* const*>(h.constData());
    return !conn || PQstatus(conn) != CONNECTION_OK;
}

bool DbConnection::noteFailure(const QSqlError& error)
{
    if (dialect() != Dialect::Postgres)
        return false;
    if (m_lost)
        return true;
    if (!lostConnectionCode(error.nativeErrorCode()) && !driverSaysLost())
        return false;
    QString reason = error.databaseText().trimmed();
    if (reason.isEmpty())
        reason = error.text().trimmed();
    markLost(reason.section(QLatin1Char('\n'), 0, 0));
    return true;
}

void DbConnection::markLost(const QString& reason)
{
    m_lost = true;
    m_lostReason = reason;
    m_lostFor.start();
    m_retryMs = FirstRetryMs;
    m_nextAttempt = QDeadlineTimer(0); // the first attempt at once: a restarted server is often back already
    m_failedWhileLost = 0;
    if (m_depth > 0)
        m_doomed = true;
    ConnectionEvents::instance().schedule(this);
    emit ConnectionEvents::instance().lost(this, reason);
}

bool DbConnection::ensureUsable()
{
    if (!m_lost)
        return true;
    if (m_depth == 0 && m_nextAttempt.hasExpired() && reconnect())
        return true;
    ++m_failedWhileLost;
    return false;
}

bool DbConnection::reconnect(QString* error)
{
    if (m_depth > 0) {
        if (error)
            *error = QCoreApplication::translate("DbConnection", "事务进行中，不能重新连接");
        return false;
    }
    // Kept statements belong to the old session; they go before it closes.
    forgetPrepared();
    QSqlDatabase db = database();
    db.close();
    QString e;
    const bool ok = db.open() && configure(&e);
    if (!ok) {
        if (e.isEmpty())
            e = db.lastError().text();
        db.close();
        m_nextAttempt = QDeadlineTimer(m_retryMs);
        m_retryMs = std::min(m_retryMs * 2, LastRetryMs);
        if (error)
            *error = e;
        if (m_lost)
            ConnectionEvents::instance().schedule(this);
        return false;
    }
    renewSubscriptions(db.driver());
    if (m_lost) {
        Log::write(Log::Kind::Connection, QStringLiteral("与数据库服务器 %1 的连接断开 %2 秒后已恢复（原因: %3；其间 %4 条语句未执行）")
                                              .arg(m_location.describe())
                                              .arg(double(m_lostFor.elapsed()) / 1000.0, 0, 'f', 1)
                                              .arg(m_lostReason)
                                              .arg(m_failedWhileLost));
        m_lost = false;
        ConnectionEvents::instance().forget(this);
        emit ConnectionEvents::instance().restored(this);
    }
    return true;
}

DbConnection::~DbConnection()
{
    if (m_lost) {
        Log::write(Log::Kind::Connection, QStringLiteral("与数据库服务器 %1 的连接断开 %2 秒，关闭时仍未恢复（原因: %3；其间 %4 条语句未执行）")
                                              .arg(m_location.describe())
                                              .arg(double(m_lostFor.elapsed()) / 1000.0, 0, 'f', 1)
                                              .arg(m_lostReason)
                                              .arg(m_failedWhileLost));
        ConnectionEvents::instance().forget(this);
    }
    // The kept queries go while their database is still there.
    m_prepared.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            if (m_depth > 0 && !m_lost)
                run(QStringLiteral("ROLLBACK"), nullptr);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase DbConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

bool DbConnection::run(const QString& sql, QString* error)
{
    QSqlQuery q(database());
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    noteFailure(q.lastError());
    return false;
}

bool DbConnection::begin(QString* error)
{
    if (m_depth > 0) {
        ++m_depth;
        return true;
    }
    // A deferred SQLite transaction that reads and then writes fails at once under contention;
    // an immediate one waits for the write lock within the busy time-out.
    const QString sql = dialect() == Dialect::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
    if (!ensureUsable()) {
        if (error)
            *error = LostText;
        return false;
    }
    if (!run(sql, error)) {
        // Nothing of the action has been sent yet: on a connection found gone it starts again on
        // a new one.
        if (!m_lost || !ensureUsable() || !run(sql, error)) {
            if (m_lost && error)
                *error = LostText;
            return false;
        }
    }
    m_depth = 1;
    m_doomed = false;
    return true;
}

bool DbConnection::commit(QString* error)
{
    if (m_depth == 0) {
        if (error)
            *error = QCoreApplication::translate("DbConnection", "没有进行中的事务");
        return false;
    }
    if (m_depth > 1) {
        --m_depth;
        return !m_doomed;
    }
    if (m_doomed) {
        rollback();
        if (error)
            *error = QCoreApplication::translate("DbConnection", "事务已回滚");
        return false;
    }
    QString e;
    if (!run(QStringLiteral("COMMIT"), &e)) {
        if (error)
            *error = m_lost ? QCoreApplication::translate("DbConnection", "提交时与数据库服务器的连接断开，无法确定数据是否已保存") : e;
        rollback();
        return false;
    }
    m_depth = 0;
    return true;
}

void DbConnection::rollback()
{
    if (m_depth == 0)
        return;
    if (m_depth > 1) {
        --m_depth;
        m_doomed = true;
        return;
    }
    // A lost session has rolled back on the server already.
    if (!m_lost)
        run(QStringLiteral("ROLLBACK"), nullptr);
    m_depth = 0;
    m_doomed = false;
}

TDataConnPool& TDataConnPool::instance()
{
    // Closed while the application object is torn down, before Qt SQL's own globals go.
    static TDataConnPool* pool = [] {
        qAddPostRoutine([] { TDataConnPool::instance().close(); });
        return new TDataConnPool;
    }();
    return *pool;
}

bool TDataConnPool::open(const DbLocation& location, QString* error)
{
    m_main.reset();
    m_main = DbConnection::open(location, QStringLiteral("qavo_main"), error);
    return bool(m_main);
}

void TDataConnPool::close()
{
    m_main.reset();
}

ConnectionEvents::ConnectionEvents() : m_timer(new QTimer(this))
{
    // Lives where the windows are, whichever thread lost a connection first.
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ConnectionEvents::retryDue);
}

ConnectionEvents& ConnectionEvents::instance()
{
    static ConnectionEvents* events = new ConnectionEvents;
    return *events;
}

void ConnectionEvents::schedule(DbConnection* connection)
{
    // Connections of other threads come back with their own next statement.
    if (connection->thread() != thread() || QThread::currentThread() != thread())
        return;
    if (!m_lost.contains(connection))
        m_lost << connection;
    qint64 soonest = DbConnection::LastRetryMs;
    for (DbConnection* c : std::as_const(m_lost))
        soonest = std::min(soonest, std::max<qint64>(0, c->m_nextAttempt.remainingTime()));
    m_timer->start(int(soonest));
}

void ConnectionEvents::forget(DbConnection* connection)
{
    if (QThread::currentThread() != thread())
        return;
    m_lost.removeAll(connection);
    if (m_lost.isEmpty())
        m_timer->stop();
}

void ConnectionEvents::retryDue()
{
    const QList<DbConnection*> lost = m_lost;
    for (DbConnection* c : lost)
        if (c->m_depth == 0 && c->m_nextAttempt.hasExpired())
            c->reconnect();
    if (!m_lost.isEmpty())
        schedule(m_lost.first());
}

namespace {
thread_local DbConnection* threadConnection = nullptr;
}

DbConnection* currentConnection()
{
    return threadConnection ? threadConnection : TDataConnPool::instance().main();
}

ScopedConnection::ScopedConnection(DbConnection* connection) : m_previous(threadConnection)
{
    threadConnection = connection;
}

ScopedConnection::~ScopedConnection()
{
    threadConnection = m_previous;
}

Transaction::Transaction(DbConnection* connection) : m_connection(connection ? connection : currentConnection())
{
    if (!m_connection)
        m_error = QCoreApplication::translate("DbConnection", "数据库未连接");
    else
        m_started = m_connection->begin(&m_error);
}

Transaction::~Transaction()
{
    if (m_started && !m_finished)
        m_connection->rollback();
}

bool Transaction::commit()
{
    if (!m_started || m_finished)
        return false;
    m_finished = true;
    return m_connection->commit(&m_error);
}

void Transaction::rollback()
{
    if (!m_started || m_finished)
        return;
    m_finished = true;
    m_connection->rollback();
}

} // namespace qavo
