#pragma once
// The program's one shared connection, and the transactions on it.
#include "dblocation.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

class QSqlQuery;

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

private:
    DbConnection(const DbLocation& location, const QString& name);
    bool run(const QString& sql, QString* error);
    struct PreparedCache;
    DbLocation m_location;
    QString m_name;
    int m_depth = 0;
    bool m_doomed = false;
    std::unique_ptr<PreparedCache> m_prepared;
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
