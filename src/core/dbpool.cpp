/*
 * Runs SQL through pooled query objects that turn every failure into a SqlException. Each call on
 * a TDBQuery clears its result, takes the pool's connection or else the current one, passes the
 * fault-injection hook, then executes: as plain text when there are no values, otherwise as a
 * statement prepared per connection with the values bound in order. After a lost connection only a
 * SELECT outside a transaction is retried, and only once. TDBPool hands out an idle query, one
 * held by nothing but the pool, or makes a new one, keeping at most MaxPooled.
 */
#include "dbpool.h"

#include "faultinjection.h"
#include "sqlerror.h"
#include "tpublic.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>

namespace qavo {
namespace {

class TDBQuery final : public IDBQuery {
public:
    explicit TDBQuery(DbConnection* c) : m_connection(c) {}

    void Open(const QString& sql, const QStringList& params) override { run(sql, named(sql, params), true); }
    void Exec(const QString& sql, const QStringList& params) override { run(sql, named(sql, params), false); }
    void OpenWith(const QString& sql, const QVariantList& values) override { run(sql, values, true); }
    void ExecWith(const QString& sql, const QVariantList& values) override { run(sql, values, false); }
    void Close() override
    {
        m_result = SqlResult();
        m_state = State::Inactive;
    }
    const SqlResult& DataSet() const override { return m_result; }
    State state() const override { return m_state; }

private:
    // Values for ":name" parameters in order of appearance; an absent name gives an empty text.
    static QVariantList named(const QString& sql, const QStringList& params)
    {
        QVariantList values;
        // No params leaves values empty, which makes attempt() send the statement unprepared.
        if (params.isEmpty())
            return values;
        static const QRegularExpression re(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
        // Every occurrence counts, in order, and the last matching entry wins: "WHERE a=:id OR
        // b=:id" with {"id=5"} binds "5" twice.
        auto it = re.globalMatch(sql);
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            QString value;
            for (const QString& p : params) {
                const int eq = int(p.indexOf(QLatin1Char('=')));
                if (eq > 0 && p.left(eq) == name)
                    value = p.mid(eq + 1);
            }
            values << value;
        }
        return values;
    }

    void run(const QString& sql, const QVariantList& values, bool wantRows)
    {
        // Closing first means a failed call leaves an empty result and state Inactive, not the
        // previous rows.
        Close();
        // A pool made without a connection looks up currentConnection() on every call, not once.
        DbConnection* c = m_connection ? m_connection : currentConnection();
        if (!c)
            throw SqlException(QCoreApplication::translate("DbConnection", "数据库未连接"), sql, QSqlError());
        // The hook counts each statement that has a connection, before that connection is checked
        // or used.
        if (faults::nextStatementFails())
            throw SqlException(QStringLiteral("injected failure"), sql, QSqlError(QStringLiteral("injected failure")));
        if (!c->ensureUsable())
            throw SqlException(DbConnection::LostText, sql, DbConnection::lostError());
        try {
            attempt(c, sql, values, wantRows);
        } catch (const SqlException& e) {
            // An error that noteFailure does not accept is rethrown as it came.
            if (!c->noteFailure(e.error))
                throw;
            // Only a read outside a transaction is certain to have changed nothing.
            const QStringView s = QStringView(sql).trimmed();
            if (c->inTransaction() || !s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || !c->ensureUsable())
                throw SqlException(DbConnection::LostText, sql, DbConnection::lostError());
            // Only one retry: a failure here leaves attempt without another noteFailure check.
            attempt(c, sql, values, wantRows);
        }
    }

    void attempt(DbConnection* c, const QString& sql, const QVariantList& values, bool wantRows)
    {
        if (values.isEmpty()) {
            QSqlQuery q(c->database());
            q.setForwardOnly(true);
            take(q, q.exec(sql), sql, wantRows);
            return;
        }
        // Prepared once per connection and statement text, bound per call.
        DbConnection::PreparedQuery p = c->prepared(sql);
        QSqlQuery& q = p.query();
        bool ok = p.ok();
        if (ok) {
            // Values bind by position, so the n-th value fills the n-th placeholder; named() has
            // already put them in order of appearance.
            for (const QVariant& v : values)
                q.addBindValue(bindable(v));
            ok = q.exec();
        }
        take(q, ok, sql, wantRows);
    }

    void take(QSqlQuery& q, bool ok, const QString& sql, bool wantRows)
    {
        if (ok && wantRows) {
            m_result = SqlResult::read(q);
            // An error met while reading the rows also counts as a failure, even after a
            // successful exec.
            ok = !q.lastError().isValid();
        }
        if (!ok)
            throw SqlException(q.lastError().text(), sql, q.lastError());
        // Exec and ExecWith leave the state Inactive, so only Open and OpenWith make a query
        // Browsing.
        if (wantRows)
            m_state = State::Browsing;
    }

    DbConnection* m_connection;
    SqlResult m_result;
    State m_state = State::Inactive;
};

} // namespace

TDBPool::TDBPool(DbConnection* connection) : m_connection(connection) {}

TDBPool::~TDBPool() = default;

IDBQueryPtr TDBPool::GetQuery()
{
    for (const auto& q : m_queries) {
        // Only the pool refers to it: released by its last user, so idle again.
        if (q.use_count() == 1) {
            q->Close();
            return q;
        }
    }
    auto q = std::make_shared<TDBQuery>(m_connection);
    // A query asked for while all ten pooled ones are in use is not kept; it is freed when its
    // last user releases it.
    if (int(m_queries.size()) < MaxPooled)
        m_queries.push_back(q);
    return q;
}

} // namespace qavo
