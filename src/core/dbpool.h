#pragma once
// Pooled queries: at most ten kept for reuse; errors raise SqlException instead of being reported.
#include "connection.h"
#include "sqlresult.h"

#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace qavo {

class IDBQuery {
public:
    enum class State { Inactive, Browsing };
    virtual ~IDBQuery() = default;
    // "name=value" entries fill the statement's named ":name" parameters.
    virtual void Open(const QString& sql, const QStringList& params = {}) = 0;
    virtual void Exec(const QString& sql, const QStringList& params = {}) = 0;
    virtual void Close() = 0;
    virtual const SqlResult& DataSet() const = 0;
    virtual State state() const = 0;
    // Bound-value variants used by data objects.
    virtual void OpenWith(const QString& sql, const QVariantList& values) = 0;
    virtual void ExecWith(const QString& sql, const QVariantList& values) = 0;
};

using IDBQueryPtr = std::shared_ptr<IDBQuery>;

class TDBPool {
public:
    static constexpr int MaxPooled = 10;
    explicit TDBPool(DbConnection* connection = nullptr);
    ~TDBPool();

    IDBQueryPtr GetQuery();
    int pooledCount() const { return int(m_queries.size()); }

private:
    DbConnection* m_connection;
    std::vector<IDBQueryPtr> m_queries;
};

} // namespace qavo
