#pragma once
// The permission window's changes: several grants at once, each change all or nothing, all
// through the permission store.
#include "core/pfunctioninfoobj.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace qavo {

// One row of a staff member's permission list: whose, and which function.
struct TFunctionRow {
    qint64 operatorId = 0;
    QString functionName;
};

class TFunctionAdminObj {
public:
    // Columns ROW_ID, VIP_MANAGER_ID (hidden keys), 功能名称, 操作权限, 状态; empty on failure.
    SqlResult Query(qint64 operatorId);
    // Adds one active row per name, even for names already granted.
    bool Grant(qint64 operatorId, const QStringList& names, const QString& readFlag);
    // Every row of that staff member and name goes.
    bool Revoke(const QList<TFunctionRow>& rows);
    bool SetState(const QList<TFunctionRow>& rows, const QString& state);
    bool SetReadFlag(const QList<TFunctionRow>& rows, const QString& readFlag);

private:
    bool each(const QList<TFunctionRow>& rows, const std::function<bool(const TPFunction&)>& step);
    TPFunctionInfoObj m_store;
};

} // namespace qavo
