#pragma once
// Per-operator grants of the fixed function names (VIP_MANAGER_FUNCTION). No cache: every test
// is a fresh query, so a change made in the permission window counts at the next button press.
#include "tpublic.h"

#include <QDateTime>
#include <QString>

namespace qavo {

struct TPFunction {
    qint64 RowId = 0;
    qint64 OperatorId = 0;
    QString FunctionName;
    QString ReadFlag;    // ReadFlag::ReadOnly "0" / ReadFlag::Change "1"
    QDateTime CreateDate; // now when left invalid
    QString State;       // State::Valid "G0A" / State::Invalid "G0X"
};

class TPFunctionInfoObj {
public:
    explicit TPFunctionInfoObj(DbConnection* connection = nullptr);

    // Shown by the window side when HasFunction answers false.
    static const TrText NoPermissionText;
    static const TrText NoPermissionTitle;

    enum class Access { Granted, Denied, Failed };

    bool AddFunction(const TPFunction& f);
    bool DeleteFunction(const TPFunction& f);
    bool SetReadFlag(const TPFunction& f);
    bool SetState(const TPFunction& f);
    // Columns ROW_ID, VIP_MANAGER_ID (the two hidden keys), 功能名称, 操作权限, 状态.
    bool QueryFunctions(qint64 operatorId, SqlResult* out);
    static constexpr int QueryFunctionsHiddenKeys = 2;

    // True when an active row grants the function; the read flag plays no part.
    bool HasFunction(qint64 operatorId, const QString& functionName) { return CheckFunction(operatorId, functionName) == Access::Granted; }
    // Tells a refusal from a failed query (which the runner has already reported).
    Access CheckFunction(qint64 operatorId, const QString& functionName);

    void setQuiet(bool quiet) { m_runner.setQuiet(quiet); }
    QString lastError() const { return m_runner.lastError().text(); }

private:
    bool update(const QString& column, const QString& value, const TPFunction& f);
    TPublic m_runner;
};

} // namespace qavo
