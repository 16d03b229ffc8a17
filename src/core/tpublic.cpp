#include "tpublic.h"

#include "faultinjection.h"
#include "gridtable.h"
#include "sqlerror.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace qavo {

const TrText TPublic::QueryErrorText{"TPublic", QT_TRANSLATE_NOOP("TPublic", "您输入的SQL语句查询出错！")};
const TrText TPublic::ExecErrorText{"TPublic", QT_TRANSLATE_NOOP("TPublic", "您输入的SQL语句出错！")};

QVariant bindable(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: return sqlDateTime(value.toDateTime());
    // A day is stored as its midnight, so day ranges on the column find it.
    case QMetaType::QDate: return sqlDateTime(QDateTime(value.toDate(), QTime(0, 0)));
    default: return value;
    }
}

TPublic::TPublic(DbConnection* connection) : m_connection(connection) {}

Dialect TPublic::dialect() const
{
    DbConnection* c = connection();
    return c ? c->dialect() : Dialect::Sqlite;
}

void TPublic::ResetQuery()
{
    m_result = SqlResult();
    m_rowsAffected = 0;
}

bool TPublic::run(const QString& sql, const QVariantList& params, bool wantRows, SqlResult* into, const QString& errorText)
{
    if (!wantRows || !into)
        return run(sql, params, Reader(), errorText);
    return run(sql, params,
               [into](QSqlQuery& q) {
                   if (!readPgRows(q, into))
                       *into = SqlResult::read(q);
                   return QSqlError();
               },
               errorText);
}

namespace {

// A statement that may change what kept queries refer to.
bool changesSchema(const QString& sql)
{
    const QStringView s = QStringView(sql).trimmed();
    for (const char* word : {"CREATE", "DROP", "ALTER"})
        if (s.startsWith(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// A statement that only reads: running it twice changes nothing.
bool isRead(const QString& sql)
{
    const QStringView s = QStringView(sql).trimmed();
    return (s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || s.startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive))
           && !s.contains(QLatin1String("nextval"), Qt::CaseInsensitive) && !s.contains(QLatin1String("pg_advisory"), Qt::CaseInsensitive);
}

// The server has dropped or outgrown a kept statement (its result's shape changed with the
// schema): prepared anew, it runs.
bool staleStatement(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("0A000") || code == QLatin1String("26000");
}

} // namespace

bool TPublic::run(const QString& sql, const QVariantList& params, const Reader& read, const QString& errorText)
{
    m_used = true;
    m_lastError = QSqlError();
    m_rowsAffected = 0;
    DbConnection* c = connection();
    bool ok = false;
    // Rows are read whole here: the next statement on the connection would lose the rest.
    auto finish = [&](QSqlQuery& q, bool executed) {
        if (!executed) {
            m_lastError = q.lastError();
            return false;
        }
        m_rowsAffected = q.numRowsAffected();
        const QSqlError readError = read ? read(q) : QSqlError();
        // A statement that fails while its rows are read shows up here.
        if (readError.isValid() || q.lastError().isValid()) {
            m_lastError = readError.isValid() ? readError : q.lastError();
            return false;
        }
        return true;
    };
    auto attempt = [&] {
        // Rows read straight from libpq come in one result: one round trip instead of one
        // result per row (Qt's forward-only queries use the single-row mode).
        const bool whole = read && readsDirectly(c->database()) && c->dialect() == Dialect::Postgres;
        if (params.isEmpty()) {
            QSqlQuery q(c->database());
            q.setForwardOnly(!whole);
            ok = finish(q, q.exec(sql));
            if (ok && changesSchema(sql))
                c->forgetPrepared();
            return;
        }
        // Statements with values are prepared once per connection and bound per call.
        for (int again = 0; again < 2; ++again) {
            DbConnection::PreparedQuery p = c->prepared(sql);
            QSqlQuery& q = p.query();
            bool executed = p.ok();
            if (executed) {
                q.setForwardOnly(!whole);
                for (const QVariant& v : params)
                    q.addBindValue(bindable(v));
                executed = q.exec();
            }
            ok = finish(q, executed);
            if (largeResultRead())
                p.discard(); // a kept query would hold the whole result until its next call
            if (ok || !staleStatement(m_lastError))
                break;
            p.discard();
            // Inside a transaction the failure has already doomed it.
            if (c->inTransaction())
                break;
        }
    };
    if (!c) {
        m_lastError = QSqlError(QCoreApplication::translate("DbConnection", "数据库未连接"), QString(), QSqlError::ConnectionError);
    } else if (faults::nextStatementFails()) {
        m_lastError = QSqlError(QStringLiteral("injected failure"), QString(), QSqlError::StatementError);
    } else if (!c->ensureUsable()) {
        m_lastError = DbConnection::lostError();
    } else {
        attempt();
        // A read outside a transaction that found the connection gone changed nothing: it runs
        // again on a new connection. Anything else may have been committed, or belongs to a
        // transaction that is gone, and fails.
        if (!ok && c->noteFailure(m_lastError)) {
            if (!c->inTransaction() && isRead(sql) && c->ensureUsable())
                attempt();
            else
                m_lastError = DbConnection::lostError();
        }
    }
    releaseLargeResultMemory(); // the query and its result are gone by now
    // While the connection is lost the status bar says so once; a box per statement (the boards
    // query on every tick) would bury the screen.
    const bool lost = !ok && c && c->isLost();
    const QString cause = ok ? QString() : sqlFailureCause(m_lastError);
    if (!ok && !lost && (!m_quiet || !cause.isEmpty()))
        reportSqlError({QCoreApplication::translate("TPublic", "错误"), errorText, sql, cause.isEmpty() ? m_lastError.text() : cause + QLatin1Char('\n') + m_lastError.text()});
    return ok;
}

bool TPublic::OpenQuery(const QString& sql, const QVariantList& params)
{
    ResetQuery();
    SqlResult r;
    const bool ok = run(sql, params, true, &r, QueryErrorText);
    if (ok)
        m_result = std::move(r);
    return ok;
}

bool TPublic::ExecSql(const QString& sql, const QVariantList& params)
{
    ResetQuery();
    return run(sql, params, false, nullptr, ExecErrorText);
}

std::unique_ptr<SqlResult> TPublic::OpenNewQuery(const QString& sql, const QVariantList& params)
{
    auto r = std::make_unique<SqlResult>();
    if (!run(sql, params, true, r.get(), QueryErrorText))
        return nullptr;
    return r;
}

GridListing TPublic::OpenListing(const QString& sql, const QVariantList& params, const QStringList& hidden)
{
    GridListing g;
    g.hidden = hidden;
    g.ok = OpenQuery(sql, params);
    g.data = m_result;
    return g;
}

GridListing TPublic::OpenTableListing(const QString& sql, const QVariantList& params, const QStringList& hidden)
{
    ResetQuery();
    GridListing g;
    g.hidden = hidden;
    std::shared_ptr<GridTable> table;
    g.ok = run(sql, params,
               [&table](QSqlQuery& q) {
                   QSqlError e;
                   table = GridTable::read(q, &e);
                   return e;
               },
               QueryErrorText);
    // A failed listing still names no rows, like an empty one.
    g.table = g.ok && table ? std::move(table) : GridTable::Builder({}).finish();
    return g;
}

bool TPublic::readDirectly(const QString& listingSql, const QVariantList& listingParams, const QStringList& hidden,
                           GridListing* listing, const QString& sql, const QVariantList& params)
{
    DbConnection* c = connection();
    // A test's injected failure goes to the statement it names: the statements then go one by one.
    if (!c || c->dialect() != Dialect::Postgres || faults::armed() || c->isLost())
        return false;
    const auto bound = [](const QVariantList& values) {
        QVariantList out;
        for (const QVariant& v : values)
            out << bindable(v);
        return out;
    };
    std::shared_ptr<GridTable> table;
    SqlResult rows;
    const bool read = readPgPipelined(c->database(), listingSql, bound(listingParams), &table, sql, bound(params), &rows);
    releaseLargeResultMemory();
    if (!read)
        return false;
    faults::nextStatementFails(); // counted as the statements they are
    if (!sql.isEmpty())
        faults::nextStatementFails();
    m_used = true;
    m_lastError = QSqlError();
    m_rowsAffected = 0;
    listing->hidden = hidden;
    listing->table = std::move(table);
    listing->data = SqlResult();
    listing->ok = true;
    m_result = std::move(rows);
    return true;
}

bool TPublic::OpenTableListingAndQuery(const QString& listingSql, const QVariantList& listingParams, const QStringList& hidden,
                                       GridListing* listing, const QString& sql, const QVariantList& params)
{
    if (readDirectly(listingSql, listingParams, hidden, listing, sql, params))
        return true;
    *listing = OpenTableListing(listingSql, listingParams, hidden);
    return OpenQuery(sql, params);
}

GridListing TPublic::OpenBoundedListing(const QString& sql, const QVariantList& params, const QStringList& hidden)
{
    ResetQuery();
    GridListing g;
    if (readDirectly(sql, params, hidden, &g, {}, {}))
        return g;
    return OpenTableListing(sql, params, hidden);
}

qint64 TPublic::InsertReturning(const QString& insertSql, const QVariantList& params, const QString& keyColumn)
{
    ResetQuery();
    SqlResult r;
    if (!run(insertSql + QStringLiteral(" RETURNING ") + keyColumn, params, true, &r, ExecErrorText))
        return 0;
    m_rowsAffected = r.RecordCount();
    return r.scalar().toLongLong();
}

} // namespace qavo
