#pragma once
// The SQL runner: runs one statement with bound values on the current connection, reads the
// result whole and reports a failure through the installed reporter. It never throws.
#include "connection.h"
#include "sqlresult.h"
#include "trtext.h"

#include <QSqlError>
#include <QVariantList>

#include <functional>
#include <memory>

namespace qavo {

class TPublic {
public:
    explicit TPublic(DbConnection* connection = nullptr);

    // Rows are then read through result(). False (and an empty result) on failure.
    bool OpenQuery(const QString& sql, const QVariantList& params = {});
    bool ExecSql(const QString& sql, const QVariantList& params = {});
    // A result the caller keeps; null on failure.
    std::unique_ptr<SqlResult> OpenNewQuery(const QString& sql, const QVariantList& params = {});
    // Runs "INSERT ... RETURNING key" and gives the new key; 0 on failure.
    qint64 InsertReturning(const QString& insertSql, const QVariantList& params, const QString& keyColumn);
    // A listing for the result grid: the rows and which of their fields the grid hides.
    GridListing OpenListing(const QString& sql, const QVariantList& params = {}, const QStringList& hidden = {});
    // The same, read into a compact table (listing.table) for listings of many rows; result()
    // stays empty.
    GridListing OpenTableListing(const QString& sql, const QVariantList& params = {}, const QStringList& hidden = {});
    // A table listing and a second read (into result()) together: on PostgreSQL sent at once,
    // so the server runs the second while the listing's rows are taken in; otherwise, or when
    // that cannot be done, one after the other. False when the second read failed; listing->ok
    // says whether the listing was read.
    bool OpenTableListingAndQuery(const QString& listingSql, const QVariantList& listingParams, const QStringList& hidden,
                                  GridListing* listing, const QString& sql, const QVariantList& params);
    // A table listing of a bounded period (the statistics' lines): on PostgreSQL read whole,
    // which is quicker than row by row when its rows may be held twice for a moment.
    GridListing OpenBoundedListing(const QString& sql, const QVariantList& params, const QStringList& hidden = {});
    void ResetQuery();

    const SqlResult& result() const { return m_result; }
    int RecordCount() const { return m_result.RecordCount(); }
    int rowsAffected() const { return m_rowsAffected; }
    const QSqlError& lastError() const { return m_lastError; }
    bool used() const { return m_used; }

    // Expected failures (such as a unique index refusing a row) are left to the caller to word.
    void setQuiet(bool quiet) { m_quiet = quiet; }

    DbConnection* connection() const { return m_connection ? m_connection : currentConnection(); }
    Dialect dialect() const;

    static const TrText QueryErrorText;
    static const TrText ExecErrorText;

private:
    // Reads the rows of an executed query; a failure while reading comes back.
    using Reader = std::function<QSqlError(QSqlQuery&)>;
    bool run(const QString& sql, const QVariantList& params, const Reader& read, const QString& errorText);
    bool run(const QString& sql, const QVariantList& params, bool wantRows, SqlResult* into, const QString& errorText);
    // The listing (and the read, when one is given) straight from the client library on
    // PostgreSQL; false when that path cannot be taken and nothing was read.
    bool readDirectly(const QString& listingSql, const QVariantList& listingParams, const QStringList& hidden,
                      GridListing* listing, const QString& sql, const QVariantList& params);
    DbConnection* m_connection;
    SqlResult m_result;
    QSqlError m_lastError;
    int m_rowsAffected = 0;
    bool m_used = false;
    bool m_quiet = false;
};

// Binds values: date-times as "yyyy-MM-dd HH:mm:ss" text, dates as that day's midnight in the same form.
QVariant bindable(const QVariant& value);

} // namespace qavo
