/*
 * Carries out the permission window's edits on a staff member's function rows through the
 * TPFunctionInfoObj store. Grant builds full rows itself. Revoke, SetState and SetReadFlag each
 * pass a per-row step to each(), which runs the whole list inside one transaction.
 */
#include "functionadminobj.h"

#include "core/codes.h"
#include "core/connection.h"

namespace qavo {

SqlResult TFunctionAdminObj::Query(qint64 operatorId)
{
    SqlResult r;
    // Any store failure returns an empty result rather than whatever was read before the failure.
    if (!m_store.QueryFunctions(operatorId, &r))
        return {};
    return r;
}

bool TFunctionAdminObj::Grant(qint64 operatorId, const QStringList& names, const QString& readFlag)
{
    Transaction t;
    if (!t.started())
        return false;
    // An empty name list still reaches commit() and reports the commit's outcome.
    for (const QString& name : names) {
        TPFunction f;
        f.OperatorId = operatorId;
        f.FunctionName = name;
        f.ReadFlag = readFlag;
        f.CreateDate = QDateTime::currentDateTime();
        f.State = State::Valid;
        if (!m_store.AddFunction(f))
            return false;
    }
    return t.commit();
}

bool TFunctionAdminObj::each(const QList<TFunctionRow>& rows, const std::function<bool(const TPFunction&)>& step)
{
    Transaction t;
    if (!t.started())
        return false;
    for (const TFunctionRow& row : rows) {
        TPFunction f;
        f.OperatorId = row.operatorId;
        f.FunctionName = row.functionName;
        // A failing row returns before commit() is reached, so the rows before it are not
        // committed either.
        if (!step(f))
            return false;
    }
    return t.commit();
}

bool TFunctionAdminObj::Revoke(const QList<TFunctionRow>& rows)
{
    return each(rows, [this](const TPFunction& f) { return m_store.DeleteFunction(f); });
}

bool TFunctionAdminObj::SetState(const QList<TFunctionRow>& rows, const QString& state)
{
    // The lambda takes its row by value so it can set the field on its own copy while still
    // fitting each()'s const-reference step.
    return each(rows, [this, state](TPFunction f) {
        f.State = state;
        return m_store.SetState(f);
    });
}

bool TFunctionAdminObj::SetReadFlag(const QList<TFunctionRow>& rows, const QString& readFlag)
{
    return each(rows, [this, readFlag](TPFunction f) {
        f.ReadFlag = readFlag;
        return m_store.SetReadFlag(f);
    });
}

} // namespace qavo
