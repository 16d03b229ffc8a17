#pragma once
// The program's one shared connection, and the transactions on it.
#include "dblocation.h"
#include "trtext.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QThread>

#include <memory>

class QSqlQuery;
class QTimer;

namespace qavo {

class DbConnection {
public:
    // Opens a named Qt SQL connection and applies the session settings (WAL and busy time-out on
    // SQLite, statement time-out on PostgreSQL).
    static std::unique_ptr<DbConnection> open(const DbLocation& location, const QString& name, QString* error);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    QSqlDatabase database() const;
    Dialect dialect() const { return m_location.dialect; }
    const DbLocation& location() const { return m_location; }
    QString name() const { return m_name; }

    // Nested calls join the outer transaction; an inner roll-back dooms the outer commit.
    bool begin(QString* error = nullptr);
    bool commit(QString* error = nullptr);
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

    // Statement time-out of the SQL runner, in seconds.
    static constexpr int StatementTimeoutSeconds = 300;

    // A query prepared for one statement text, lent by the connection for one call: prepared
    // on first use and kept, so PostgreSQL parses and plans a statement once instead of on
    // every call (three round trips become one). A text already on loan, one that failed to
    // prepare, or any text on a full cache beyond its limit gets a query of its own.
    class PreparedQuery {
    public:
        PreparedQuery(PreparedQuery&& other) noexcept;
        PreparedQuery& operator=(PreparedQuery&&) = delete;
        ~PreparedQuery();
        QSqlQuery& query() const { return *m_query; }
        // False when the statement did not prepare: query().lastError() says why.
        bool ok() const { return m_ok; }
        // Prepared anew on the next call (the server no longer takes this one).
        void discard();

    private:
        friend class DbConnection;
        struct Entry;
        PreparedQuery(DbConnection* owner, Entry* entry, QSqlQuery* query, bool ok);
        DbConnection* m_owner;
        Entry* m_entry; // null: the query is this loan's own
        QSqlQuery* m_query;
        bool m_ok;
    };
    PreparedQuery prepared(const QString& sql);
    // Drops the kept queries (after the schema changed under them).
    void forgetPrepared();
    int preparedCount() const;
    static constexpr int MaxPrepared = 256;

    // A PostgreSQL server that restarts, a standby promoted after its primary died, a cable pulled:
    // the connection is then lost for good on the driver's side. It is marked lost, statements fail
    // at once (no flood of errors, no box per timer tick) and it is opened again with a back-off of
    // 1 s doubling to 30 s, by the next statement or by ConnectionEvents' timer. A transaction under
    // way when the connection went is never continued on the new one: it fails as a whole.
    //
    // Given a statement's error: true when the connection is gone (and now marked lost).
    bool noteFailure(const QSqlError& error);
    bool isLost() const { return m_lost; }
    // Whether a statement may run now: not lost, or lost, outside a transaction, past the
    // back-off, and opened again just now.
    bool ensureUsable();
    // Opens the connection again at once (outside a transaction), re-creating what it held: the
    // session settings, the subscriptions to notifications; kept queries are prepared anew.
    bool reconnect(QString* error = nullptr);
    // Statements that failed at once while the connection was lost.
    int failedWhileLost() const { return m_failedWhileLost; }
    // The error runners give for a statement not sent because the connection is lost.
    static QSqlError lostError();
    // Whether an error is that one (the status bar has said it; no box is wanted).
    static bool isLostError(const QSqlError& error)
    {
        return error.type() == QSqlError::ConnectionError && error.databaseText() == LostText;
    }
    static const TrText LostText;
    static constexpr int FirstRetryMs = 1000;
    static constexpr int LastRetryMs = 30000;
    // Whether this connection's driver says the session is gone (PostgreSQL's PQstatus).
    bool driverSaysLost() const;
    QThread* thread() const { return m_thread; }

private:
    friend class ConnectionEvents;
    DbConnection(const DbLocation& location, const QString& name);
    // SQLite: whether the schema changed since the last look (by anyone), so kept queries may
    // describe tables that are no more.
    bool schemaChanged();
    bool run(const QString& sql, QString* error);
    // The session settings, run after every open.
    bool configure(QString* error);
    void markLost(const QString& reason);
    struct PreparedCache;
    DbLocation m_location;
    QString m_name;
    int m_depth = 0;
    bool m_doomed = false;
    std::unique_ptr<PreparedCache> m_prepared;
    bool m_lost = false;
    QString m_lostReason;
    QElapsedTimer m_lostFor;
    QDeadlineTimer m_nextAttempt;
    int m_retryMs = FirstRetryMs;
    int m_failedWhileLost = 0;
    QThread* m_thread = nullptr;
};

// Tells the windows when a connection is lost and when it works again, and retries lost
// connections of its own thread on a timer so they come back while nobody acts.
class ConnectionEvents : public QObject {
    Q_OBJECT
public:
    static ConnectionEvents& instance();
    // Tries lost connections of this thread whose back-off has passed.
    void retryDue();

signals:
    void lost(qavo::DbConnection* connection, const QString& reason);
    void restored(qavo::DbConnection* connection);

private:
    friend class DbConnection;
    ConnectionEvents();
    void schedule(DbConnection* connection);
    void forget(DbConnection* connection);
    QTimer* m_timer;
    QList<DbConnection*> m_lost;
};

// Holder of the process's main connection.
class TDataConnPool {
public:
    static TDataConnPool& instance();
    bool open(const DbLocation& location, QString* error);
    void close();
    bool isOpen() const { return bool(m_main); }
    DbConnection* main() const { return m_main.get(); }

private:
    std::unique_ptr<DbConnection> m_main;
};

// The connection data objects use on this thread: the one set by ScopedConnection, else the main one.
DbConnection* currentConnection();

class ScopedConnection {
public:
    explicit ScopedConnection(DbConnection* connection);
    ~ScopedConnection();

private:
    DbConnection* m_previous;
};

// Rolls back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(DbConnection* connection = nullptr);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool started() const { return m_started; }
    QString error() const { return m_error; }
    bool commit();
    void rollback();

private:
    DbConnection* m_connection;
    bool m_started = false;
    bool m_finished = false;
    QString m_error;
};

} // namespace qavo
