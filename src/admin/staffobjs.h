#pragma once
// Departments and staff members.
#include "core/writes.h"

#include "core/lookups.h"
#include "core/sqlresult.h"
#include "core/tpublic.h"

#include <QCoreApplication>

namespace qavo {

class TDeptInfoObj {
    Q_DECLARE_TR_FUNCTIONS(TDeptInfoObj)
public:
    // Departments under a parent code ("0000" for the top level): CODE, DEPNAME.
    SqlResult Children(const QString& parentCode);
    bool CodeExists(const QString& code);
    // Refused when the code or name does not fit (the code must also fit a staff member's department column).
    WriteResult Add(const QString& code, const QString& name, const QString& parentCode);
    // Deletes the department and leaves its staff unassigned, together.
    bool Delete(const QString& code);

private:
    TPublic m_runner;
};

struct TManager {
    qint64 id = 0; // 0: a new staff member
    QString userId;
    QString name;
    QString type; // "A", "B", "AB" or empty
    QString password; // plain; stored enciphered
    qint64 leveId = 0;
    int leader = 0;
};

class TManagerInfoObj {
    Q_DECLARE_TR_FUNCTIONS(TManagerInfoObj)
public:
    // Staff of a department, leaders first: VIP_MANAGER_ID, LEVE_ID, VIP_MANAGER_TYPE, VIP_MANAGER_USERID,
    // VIP_MANAGER_PASSWORD_CRYPT, LEVE_LEARD (key fields), "客户经理", "本级负责人".
    SqlResult DepartmentStaff(const QString& code);
    // Staff in no department, same fields.
    SqlResult UnassignedStaff();
    // Valid levels, names trimmed.
    KeyItems ValidLevels();
    // Inserts (id 0, without department) or updates. A password wider than 9 bytes is refused.
    WriteResult Save(const TManager& m);
    bool Delete(const QList<qint64>& ids);
    bool Assign(const QList<qint64>& ids, const QString& departmentCode);
    // Also clears the leader flag.
    bool Unassign(const QList<qint64>& ids);

private:
    TPublic m_runner;
};

} // namespace qavo
