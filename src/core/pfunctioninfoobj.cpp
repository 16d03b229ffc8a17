/*
 * Reads and writes rows of VIP_MANAGER_FUNCTION through one TPublic runner bound to the connection
 * given at construction. The add, delete and update methods key each row by operator id and
 * function name. The query and the check read the same rows back. Every call hits the database,
 * and each result is the runner's own success flag.
 */
#include "pfunctioninfoobj.h"

#include "codes.h"

#include <QCoreApplication>

namespace qavo {

const TrText TPFunctionInfoObj::NoPermissionText{"TPFunctionInfoObj", QT_TRANSLATE_NOOP("TPFunctionInfoObj", "您无权限操作,请与管理员联系！")};
const TrText TPFunctionInfoObj::NoPermissionTitle{"TPFunctionInfoObj", QT_TRANSLATE_NOOP("TPFunctionInfoObj", "提示")};

TPFunctionInfoObj::TPFunctionInfoObj(DbConnection* connection) : m_runner(connection) {}

bool TPFunctionInfoObj::AddFunction(const TPFunction& f)
{
    // An invalid CreateDate stands for "not given", so the row gets the time of the insert.
    const QDateTime created = f.CreateDate.isValid() ? f.CreateDate : QDateTime::currentDateTime();
    return m_runner.ExecSql(QStringLiteral("INSERT INTO VIP_MANAGER_FUNCTION(VIP_MANAGER_ID,FUNCTION_NAME,READ_FLAG,CREATE_DATE,STATE) "
                                           "VALUES(?,?,?,?,?)"),
                            {f.OperatorId, f.FunctionName, f.ReadFlag, created, f.State});
}

bool TPFunctionInfoObj::DeleteFunction(const TPFunction& f)
{
    return m_runner.ExecSql(QStringLiteral("DELETE FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID=? AND FUNCTION_NAME=?"),
                            {f.OperatorId, f.FunctionName});
}

// Only the column name is pasted into the SQL; the value and both keys are bound as parameters.
bool TPFunctionInfoObj::update(const QString& column, const QString& value, const TPFunction& f)
{
    // column is one of two fixed names, never user input.
    return m_runner.ExecSql(QStringLiteral("UPDATE VIP_MANAGER_FUNCTION SET %1=? WHERE VIP_MANAGER_ID=? AND FUNCTION_NAME=?").arg(column),
                            {value, f.OperatorId, f.FunctionName});
}

bool TPFunctionInfoObj::SetReadFlag(const TPFunction& f)
{
    return update(QStringLiteral("READ_FLAG"), f.ReadFlag, f);
}

bool TPFunctionInfoObj::SetState(const TPFunction& f)
{
    return update(QStringLiteral("STATE"), f.State, f);
}

bool TPFunctionInfoObj::QueryFunctions(qint64 operatorId, SqlResult* out)
{
    // The column names below, which the grid shows translated.
    [[maybe_unused]] static const char* const captions[] = {
        QT_TRANSLATE_NOOP("Caption", "功能名称"), QT_TRANSLATE_NOOP("Caption", "操作权限"), QT_TRANSLATE_NOOP("Caption", "状态")};
    // The parameters follow the order of the question marks. The first three are the read-flag
    // words for '0', '1' and anything else, then the words for the 'G0A' state and for any other
    // state, then the operator. A READ_FLAG of '1' therefore shows as the translated "修改".
    const bool ok = m_runner.OpenQuery(
        QStringLiteral("SELECT ROW_ID,VIP_MANAGER_ID,FUNCTION_NAME AS \"功能名称\","
                       " CASE READ_FLAG WHEN '0' THEN ? WHEN '1' THEN ? ELSE ? END AS \"操作权限\","
                       " CASE STATE WHEN 'G0A' THEN ? ELSE ? END AS \"状态\""
                       " FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID=? ORDER BY ROW_ID"),
        // The words are shown, never stored: they come in the language in force.
        {QCoreApplication::translate("TPFunctionInfoObj", "只读"), QCoreApplication::translate("TPFunctionInfoObj", "修改"),
         QCoreApplication::translate("TPFunctionInfoObj", "未知"), State::words(State::Valid), State::words(State::Invalid), operatorId});
    // out is written whether or not the query succeeded, so callers must look at ok; a null out
    // keeps only the success flag.
    if (out)
        *out = m_runner.result();
    return ok;
}

TPFunctionInfoObj::Access TPFunctionInfoObj::CheckFunction(qint64 operatorId, const QString& functionName)
{
    // Only existence matters, so LIMIT 1 stops at the first active row even when the same grant is
    // stored twice.
    if (!m_runner.OpenQuery(QStringLiteral("SELECT 1 FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID=? AND FUNCTION_NAME=? AND STATE='G0A' LIMIT 1"),
                            {operatorId, functionName}))
        return Access::Failed;
    return m_runner.result().isEmpty() ? Access::Denied : Access::Granted;
}

} // namespace qavo
