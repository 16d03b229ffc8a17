#pragma once
// The program's one shared connection, and the transactions on it.
#include "dblocation.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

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

private:
    DbConnection(const DbLocation& location, const QString& name);
    bool run(const QString& sql, QString* error);
    DbLocation m_location;
    QString m_name;
    int m_depth = 0;
    bool m_doomed = false;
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
