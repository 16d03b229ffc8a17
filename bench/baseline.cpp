/*
 * Builds the baseline database, a copy of the measured one with its indexes removed, and lists the
 * extra indexes kept on the measured side. makeBaseline needs both locations to use the same
 * dialect. It copies the whole database, opens the copy, drops each listed index and, on
 * PostgreSQL, runs ANALYZE. Each step reports failure through the error text that run fills in.
 */
#include "baseline.h"

#include "core/connection.h"
#include "core/tpublic.h"

#include <QFile>

namespace qavo::bench {
namespace {

// Runs one statement on a quiet runner. On failure it fills error, when one is given, with the
// driver's message, a newline and the statement, and returns false.
bool run(DbConnection* c, const QString& sql, QString* error, const QVariantList& params = {})
{
    TPublic q(c);
    q.setQuiet(true);
    if (q.ExecSql(sql, params))
        return true;
    if (error)
        *error = q.lastError().text() + QStringLiteral("\n") + sql;
    return false;
}

bool copySqlite(const DbLocation& source, const DbLocation& target, QString* error)
{
    // Clears the old target and its -wal and -shm files first, because VACUUM INTO needs a target
    // file that does not exist or is empty.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(target.path + suffix);
    auto c = DbConnection::open(source, QStringLiteral("bench_copy"), error);
    return c && run(c.get(), QStringLiteral("VACUUM INTO ?"), error, {target.path});
}

bool copyPostgres(const DbLocation& source, const DbLocation& target, QString* error)
{
    // A database cannot be dropped while connected to it, so the copy runs over a connection to
    // the postgres database, which keeps the source's other settings.
    DbLocation admin = source;
    admin.databaseName = QStringLiteral("postgres");
    auto c = DbConnection::open(admin, QStringLiteral("bench_admin"), error);
    // Database names cannot be bound; these come from our own command line.
    return c && run(c.get(), QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(target.databaseName), error)
           && run(c.get(), QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(target.databaseName, source.databaseName), error);
}

} // namespace

QStringList dropExtraIndexStatements()
{
    return {QStringLiteral("DROP INDEX IF EXISTS IX_BILL_CREATE_DATE"), QStringLiteral("DROP INDEX IF EXISTS IX_CONSUME_CREATE_DATE")};
}

QStringList extraIndexStatements()
{
    return {
        // The schema creates them now; kept so that databases generated before still get them.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_BILL_CREATE_DATE ON BILL (CREATE_DATE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_CONSUME_CREATE_DATE ON CONSUME (CREATE_DATE)"),
    };
}

bool makeBaseline(const DbLocation& source, const DbLocation& target, QString* error)
{
    // This branch writes to error directly, so callers must pass a non-null pointer.
    if (source.dialect != target.dialect) {
        *error = QStringLiteral("baseline and measured database must be of the same kind");
        return false;
    }
    const bool sqlite = source.dialect == Dialect::Sqlite;
    if (!(sqlite ? copySqlite(source, target, error) : copyPostgres(source, target, error)))
        return false;
    auto c = DbConnection::open(target, QStringLiteral("bench_strip"), error);
    if (!c)
        return false;
    TPublic q(c.get());
    q.setQuiet(true);
    // SQLite's automatic indexes have a NULL sql column, so only declared indexes are listed. On
    // PostgreSQL, names starting with pk_ are kept; the backslash makes the underscore literal in
    // LIKE.
    const QString list = sqlite ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL")
                                : QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() "
                                                 "AND indexname NOT LIKE 'pk\\_%'");
    if (!q.OpenQuery(list)) {
        *error = q.lastError().text();
        return false;
    }
    const SqlResult names = q.result();
    for (const auto& row : names.rows)
        if (!run(c.get(), QStringLiteral("DROP INDEX %1").arg(row[0].toString()), error))
            return false;
    // SQLite ends here; PostgreSQL refreshes the planner's statistics for the stripped copy.
    return sqlite || run(c.get(), QStringLiteral("ANALYZE"), error);
}

} // namespace qavo::bench
