/*
 * Empties all customers, the menu, or every business table, each as one transaction that returns a
 * MaintenanceOutcome carrying the translated success or failure text. Both actions that delete
 * customers call HoldCustomerNumbering while the SERVICE rows still exist, because it reads the
 * highest archive number from them. The deletes then go through run, which stops at the first
 * failing statement, so the commit is never reached after a failure.
 */
#include "clearobj.h"

#include "customers/serviceinfoobj.h"

namespace qavo {

// These texts are only marked for translation here; shown() looks them up in the running language
// when they are displayed.
const QString TClearObj::DeleteCustomersQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("TClearObj", "注意：确定删除所有客户资料吗？"));
const QString TClearObj::ClearMenuQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("TClearObj", "确定清空菜牌资料吗？"));
const QString TClearObj::ClearDatabaseQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("TClearObj", "注意: 确定清空数据库吗？"));
const QString TClearObj::ClearedText = QString::fromUtf8(QT_TRANSLATE_NOOP("TClearObj", "清除成功！"));
const QString TClearObj::DeleteCustomersFailedText = QString::fromUtf8(QT_TRANSLATE_NOOP("TClearObj", "删除客户资料失败！"));
const QString TClearObj::ClearMenuFailedText = QString::fromUtf8(QT_TRANSLATE_NOOP("TClearObj", "菜牌清空失败！"));
const QString TClearObj::ClearDatabaseFailedText = QString::fromUtf8(QT_TRANSLATE_NOOP("TClearObj", "清空数据出错！"));

namespace {

// Emptied whole by the database clear; the operators and their grants are thinned out apart.
const char* const BusinessTables[] = {
    "SERVICE", "CARD", "STATUS", "SERV_COMMENT", "SERV_RECOMMEND", "SERV_PHOTO", "DESTINE", "NOT_RECEIVE",
    "CONSUME", "BILL", "PAY_METHOD", "DO_METHOD", "BILL_ACCOUNT", "PAY_BILL", "RESOURCE_GROUP", "RESOUCE_GROUP_NEXT",
    "RESOURCE", "RESOURCE_INPUT", "RESOURCE_OUTPUT", "RESOURCE_REPORT", "ROOM_TYPE", "ROOM", "DEPARTMENT", "VIP_MANAGER_LEVE",
};

// The ids kept are those of every operator whose login is 'admin' plus the one bound to '?', which
// ClearDatabase fills with keepOperatorId.
const QString KeptOperators = QStringLiteral("SELECT VIP_MANAGER_ID FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'admin' OR VIP_MANAGER_ID = ?");

} // namespace

TClearObj::TClearObj(DbConnection* connection) : m_query(connection) {}

// Executes the statements in order and returns false at the first failure. Only statements that
// contain '?' get params, so one list can serve a batch where most statements take none.
bool TClearObj::run(const QStringList& statements, const QVariantList& params)
{
    for (const QString& sql : statements)
        if (!m_query.ExecSql(sql, sql.contains(QLatin1Char('?')) ? params : QVariantList()))
            return false;
    return true;
}

bool TClearObj::HoldCustomerNumbering()
{
    TServiceInfoObj customers(m_query.connection());
    const qint64 highest = customers.GetMaxServId();
    // A failed lookup returns before any counter is touched, so the caller's transaction never
    // reaches its deletes; with no customers, highest is 0 or less and there is nothing to hold.
    if (customers.lastError().isValid())
        return false;
    if (highest <= 0)
        return true;
    // Counters only ever move up: a lower value would hand out numbers again.
    if (m_query.dialect() == Dialect::Postgres)
        return m_query.ExecSql(QStringLiteral("SELECT setval(pg_get_serial_sequence('service', 'row_id'), ?) WHERE ? > COALESCE("
                                              "(SELECT last_value FROM pg_sequences WHERE schemaname || '.' || sequencename = "
                                              "pg_get_serial_sequence('service', 'row_id')), 0)"),
                               {highest, highest});
    // SQLite keeps the counter in sqlite_sequence: the UPDATE raises an existing SERVICE entry
    // only when it is lower (seq 100 with highest 120 becomes 120, seq 150 stays), and the INSERT
    // adds the entry when there is none. The Postgres branch does the same with setval, guarded by
    // last_value, which COALESCE turns to 0 when it is NULL.
    return m_query.ExecSql(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'SERVICE' AND seq < ?"), {highest, highest})
           && m_query.ExecSql(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) SELECT 'SERVICE', ? "
                                             "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'SERVICE')"),
                              {highest});
}

// Runs in the caller's transaction: items first, then the sub-group rows, then the groups.
bool TClearObj::DeleteMenuRows()
{
    // DELETE, not TRUNCATE: the key counters stay where they were.
    return run({QStringLiteral("DELETE FROM RESOURCE"), QStringLiteral("DELETE FROM RESOUCE_GROUP_NEXT"),
                QStringLiteral("DELETE FROM RESOURCE_GROUP")});
}

MaintenanceOutcome TClearObj::DeleteCustomers()
{
    Transaction tx(m_query.connection());
    // The order is required: the numbering is held before SERVICE is emptied, and photo and
    // recommendation rows go before the customer rows.
    const bool ok = tx.started() && HoldCustomerNumbering()
                    && run({QStringLiteral("DELETE FROM SERV_PHOTO"), QStringLiteral("DELETE FROM SERV_RECOMMEND"),
                            QStringLiteral("DELETE FROM SERVICE")})
                    && tx.commit();
    if (!ok)
        return {false, shown(DeleteCustomersFailedText)};
    return {true, shown(ClearedText)};
}

MaintenanceOutcome TClearObj::ClearMenu()
{
    Transaction tx(m_query.connection());
    if (!tx.started() || !DeleteMenuRows() || !tx.commit())
        return {false, shown(ClearMenuFailedText)};
    return {true, shown(ClearedText)};
}

MaintenanceOutcome TClearObj::ClearDatabase(qint64 keepOperatorId)
{
    Transaction tx(m_query.connection());
    // HoldCustomerNumbering has to see SERVICE before the loop below deletes it.
    if (!tx.started() || !HoldCustomerNumbering())
        return {false, shown(ClearDatabaseFailedText)};
    QStringList statements;
    for (const char* table : BusinessTables)
        statements << QStringLiteral("DELETE FROM %1").arg(QLatin1String(table));
    // Grants first, while the operators they belong to can still be told apart.
    statements << QStringLiteral("DELETE FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID NOT IN (") + KeptOperators + QLatin1Char(')')
               << QStringLiteral("DELETE FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_ID NOT IN (SELECT VIP_MANAGER_ID FROM (")
                      + KeptOperators + QStringLiteral(") K)");
    if (!run(statements, {keepOperatorId}) || !tx.commit())
        return {false, shown(ClearDatabaseFailedText)};
    return {true, shown(ClearedText)};
}

} // namespace qavo
