/*
 * Checks whether a PostgreSQL server's max_connections leaves room for this database's
 * workstations. readConnectionBudget reads the limit, the superuser reserve and the session counts
 * in one query over a connection of its own. connectionBudgetWarning turns those counts into
 * workstations and compares the result with connectionsNeeded.
 */
#include "connectionbudget.h"

#include "connection.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace qavo {

int connectionsNeeded(int workstations, int superuserReserved)
{
    // For example, 4 workstations with 3 reserved slots need 4*2 + 3 + 3 = 14.
    return workstations * ConnectionsPerWorkstation + ConnectionsBeside + superuserReserved;
}

ConnectionBudget readConnectionBudget(const DbLocation& location)
{
    ConnectionBudget b;
    if (location.dialect != Dialect::Postgres)
        return b;
    QString error;
    // The connection is dropped when c leaves scope at any return. A failed open returns the
    // budget with known false, so no warning follows.
    auto c = DbConnection::open(location, QStringLiteral("qavo_connection_budget"), &error);
    if (!c)
        return b;
    QSqlQuery q(c->database());
    q.setForwardOnly(true);
    // Every session's row is visible to every role; only its details are not.
    if (!q.exec(QStringLiteral("SELECT current_setting('max_connections')::int, current_setting('superuser_reserved_connections')::int,"
                               " (SELECT COUNT(*) FROM pg_stat_activity WHERE backend_type = 'client backend' AND datname = current_database() AND pid <> pg_backend_pid()),"
                               " (SELECT COUNT(*) FROM pg_stat_activity WHERE backend_type = 'client backend' AND pid <> pg_backend_pid())"))
        || !q.next())
        return b;
    b.known = true;
    b.maxConnections = q.value(0).toInt();
    b.superuserReserved = q.value(1).toInt();
    b.sessions = q.value(2).toInt();
    b.allSessions = q.value(3).toInt();
    return b;
}

QString connectionBudgetWarning(const ConnectionBudget& b)
{
    if (!b.known)
        return {};
    // The workstations seen, and room for one more (the one asking, when it is not among them).
    const int workstations = b.workstations() + 1;
    // Sessions on other databases also take slots, clamped at zero.
    const int others = qMax(b.allSessions - b.sessions, 0);
    // For example, sessions 5 gives (5+1)/2 = 3 workstations, plus 1 makes 4. With allSessions 7,
    // others is 2. With reserve 3, needed is 8+3+3+2 = 16, so a limit of 15 warns.
    const int needed = connectionsNeeded(workstations, b.superuserReserved) + others;
    if (b.maxConnections >= needed)
        return {};
    return QCoreApplication::translate("Connection", "注意: 服务器的 max_connections 为 %1，而 %2 台工作站（每台 %3 个连接，另需 %4 个给备份和工具，"
                          "%5 个留给超级用户）至少需要 %6，请在服务器上调高 max_connections")
        .arg(b.maxConnections)
        .arg(workstations)
        .arg(ConnectionsPerWorkstation)
        .arg(ConnectionsBeside + others)
        .arg(b.superuserReserved)
        .arg(needed);
}

} // namespace qavo
