#include "connection.h"

#include "filemodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <unordered_map>

namespace qavo {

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
};

DbConnection::DbConnection(const DbLocation& location, const QString& name)
    : m_location(location), m_name(name), m_prepared(std::make_unique<PreparedCache>())
{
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
            *error = QStringLiteral("没有可用的数据库驱动 %1").arg(db.driverName());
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
    QString e;
    if (sqlite) {
        // WAL: readers never wait for the writer; commits survive a crash of the program.
        if (!c->run(QStringLiteral("PRAGMA journal_mode=WAL"), &e) || !c->run(QStringLiteral("PRAGMA synchronous=NORMAL"), &e)) {
            if (error)
                *error = e;
            return nullptr;
        }
    } else if (!c->run(QStringLiteral("SET statement_timeout = %1").arg(StatementTimeoutSeconds * 1000), &e)) {
        if (error)
            *error = e;
        return nullptr;
    }
    return c;
}

DbConnection::~DbConnection()
{
    // The kept queries go while their database is still there.
    m_prepared.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            if (m_depth > 0)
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
    if (!run(sql, error))
        return false;
    m_depth = 1;
    m_doomed = false;
    return true;
}

bool DbConnection::commit(QString* error)
{
    if (m_depth == 0) {
        if (error)
            *error = QStringLiteral("没有进行中的事务");
        return false;
    }
    if (m_depth > 1) {
        --m_depth;
        return !m_doomed;
    }
    if (m_doomed) {
        rollback();
        if (error)
            *error = QStringLiteral("事务已回滚");
        return false;
    }
    QString e;
    if (!run(QStringLiteral("COMMIT"), &e)) {
        if (error)
            *error = e;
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
        m_error = QStringLiteral("数据库未连接");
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
