/*
 * Runs the SQL behind the department window. Departments are listed one level at a time, checked
 * for existence, added after width checks, and deleted in a transaction that also frees their
 * staff. Staff members are listed through one shared SELECT and helper, saved as an insert or an
 * update with the password enciphered, and deleted, assigned or unassigned by id lists. Each
 * object keeps its own TPublic runner, and every read goes through OpenQuery then result().
 */
#include "staffobjs.h"

#include "core/cipher.h"
#include "core/connection.h"
#include "core/gbk.h"
#include "core/schema.h"

#include "referenceobjs.h"

namespace qavo {

namespace {

// Listings append their own WHERE and ORDER BY, hence the trailing space. The CASE turns
// LEVE_LEARD 1 into the leader words and any other value into a single blank.
const QString StaffSelect = QStringLiteral(
    "SELECT VIP_MANAGER_ID, LEVE_ID, VIP_MANAGER_TYPE, VIP_MANAGER_USERID, VIP_MANAGER_PASSWORD_CRYPT, LEVE_LEARD, "
    "VIP_MANAGER_NAME AS \"客户经理\", CASE LEVE_LEARD WHEN 1 THEN '本级负责人' ELSE ' ' END AS \"本级负责人\" FROM VIP_MANAGER_TAB ");

// The array is never read. It only marks the two caption texts for translation tools, so
// maybe_unused keeps it from being reported.
[[maybe_unused]] const char* const StaffCaptions[] = {QT_TRANSLATE_NOOP("Caption", "客户经理"), QT_TRANSLATE_NOOP("Caption", "本级负责人")};

// A failed query gives an empty result instead of a partial one.
SqlResult staffListing(TPublic& runner, const QString& where, const QVariantList& params)
{
    if (!runner.OpenQuery(StaffSelect + where, params))
        return {};
    SqlResult r = runner.result();
    // The leader column holds fixed source-language words from the CASE, so it goes through
    // translateListed before being shown.
    translateListed(r, {QStringLiteral("本级负责人")});
    return r;
}

} // namespace

// Only direct children, ordered by code. Building the whole tree is left to the caller's
// recursion.
SqlResult TDeptInfoObj::Children(const QString& parentCode)
{
    if (!m_runner.OpenQuery(QStringLiteral("SELECT CODE, DEPNAME FROM VIP_DEPARTMENT WHERE PERCODE = ? ORDER BY CODE"), {parentCode}))
        return {};
    return m_runner.result();
}

bool TDeptInfoObj::CodeExists(const QString& code)
{
    // Returns false both when the code is absent and when the query fails.
    if (!m_runner.OpenQuery(QStringLiteral("SELECT 1 FROM VIP_DEPARTMENT WHERE CODE = ?"), {code}))
        return false;
    return !m_runner.result().isEmpty();
}

WriteResult TDeptInfoObj::Add(const QString& code, const QString& name, const QString& parentCode)
{
    // Staff members hold their department's code in a narrower column than the department's own.
    const int codeWidth = qMin(columnWidth(QStringLiteral("VIP_DEPARTMENT"), QStringLiteral("CODE")),
                               columnWidth(QStringLiteral("VIP_MANAGER_TAB"), QStringLiteral("PERCODE")));
    // gbkLength counts a Chinese character as two bytes, so a code of two characters plus "01"
    // takes 6 bytes. Taking the smaller width means that if CODE allows 10 and PERCODE 8, the
    // limit is 8.
    if (gbkLength(code) > codeWidth)
        return WriteResult::refused(tr("部门代码太长：最多 %1 个字节（一个汉字占两个字节）。").arg(codeWidth));
    const QString why = widthRefusal(QStringLiteral("VIP_DEPARTMENT"), QStringLiteral("DEPNAME"), tr("部门名称"), name);
    if (!why.isEmpty())
        return WriteResult::refused(why);
    return m_runner.ExecSql(QStringLiteral("INSERT INTO VIP_DEPARTMENT(CODE,DEPNAME,PERCODE) VALUES(?,?,?)"), {code, name, parentCode})
               ? WriteResult::done()
               : WriteResult::failed();
}

bool TDeptInfoObj::Delete(const QString& code)
{
    // Both statements belong to one transaction. Any early return skips commit.
    Transaction t;
    if (!t.started())
        return false;
    if (!m_runner.ExecSql(QStringLiteral("DELETE FROM VIP_DEPARTMENT WHERE CODE = ?"), {code}))
        return false;
    // Staff of the deleted department go back to the unassigned list.
    if (!m_runner.ExecSql(QStringLiteral("UPDATE VIP_MANAGER_TAB SET PERCODE = NULL WHERE PERCODE = ?"), {code}))
        return false;
    return t.commit();
}

SqlResult TManagerInfoObj::DepartmentStaff(const QString& code)
{
    // LEVE_LEARD DESC puts leaders (1) before other staff (0).
    return staffListing(m_runner, QStringLiteral("WHERE PERCODE = ? ORDER BY LEVE_LEARD DESC, VIP_MANAGER_ID"), {code});
}

SqlResult TManagerInfoObj::UnassignedStaff()
{
    return staffListing(m_runner, QStringLiteral("WHERE PERCODE IS NULL ORDER BY LEVE_LEARD DESC, VIP_MANAGER_ID"), {});
}

KeyItems TManagerInfoObj::ValidLevels()
{
    if (!m_runner.OpenQuery(QStringLiteral("SELECT LEVE_ID, LEVE_NAME FROM VIP_MANAGER_LEVE WHERE STATE = 'G0A' ORDER BY LEVE_ID")))
        return {};
    // Only levels whose STATE is 'G0A' are offered. The shown text is trimmed and the keys stay as
    // read.
    KeyItems levels = toKeyItems(m_runner.result(), QStringLiteral("LEVE_NAME"), QStringLiteral("LEVE_ID"));
    for (KeyItem& level : levels)
        level.text = level.text.trimmed();
    return levels;
}

WriteResult TManagerInfoObj::Save(const TManager& m)
{
    // Checked in GBK bytes before enciphering, since the limit applies to the plain password.
    if (gbkLength(m.password) > MaxPasswordBytes)
        return WriteResult::refused(
            tr("密码太长：最多 %1 个字节（一个汉字占两个字节），请重新输入。").arg(MaxPasswordBytes));
    const QString why = firstWidthRefusal({{"VIP_MANAGER_TAB", "VIP_MANAGER_USERID", tr("用户名"), m.userId},
                                                  {"VIP_MANAGER_TAB", "VIP_MANAGER_NAME", tr("用户姓名"), m.name}});
    if (!why.isEmpty())
        return WriteResult::refused(why);
    // The form's Decipher uses the same PasswordKey to show the password again.
    const QString cipher = Encipher(m.password, PasswordKey);
    bool ok;
    // The insert doesn't set PERCODE and the update doesn't touch it, so saving never moves a
    // member between departments.
    if (m.id == 0)
        ok = m_runner.ExecSql(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                             "VIP_MANAGER_PASSWORD_CRYPT,LEVE_ID,LEVE_LEARD) VALUES(?,?,?,?,?,?)"),
                              {m.userId, m.name, m.type, cipher, m.leveId, m.leader});
    else
        ok = m_runner.ExecSql(QStringLiteral("UPDATE VIP_MANAGER_TAB SET VIP_MANAGER_USERID = ?, VIP_MANAGER_NAME = ?, VIP_MANAGER_TYPE = ?, "
                                             "VIP_MANAGER_PASSWORD_CRYPT = ?, LEVE_ID = ?, LEVE_LEARD = ? WHERE VIP_MANAGER_ID = ?"),
                              {m.userId, m.name, m.type, cipher, m.leveId, m.leader, m.id});
    return ok ? WriteResult::done() : WriteResult::failed();
}

bool TManagerInfoObj::Delete(const QList<qint64>& ids)
{
    return deleteKeys(m_runner, QStringLiteral("VIP_MANAGER_TAB"), QStringLiteral("VIP_MANAGER_ID"), ids);
}

bool TManagerInfoObj::Assign(const QList<qint64>& ids, const QString& departmentCode)
{
    // An empty list returns true without SQL, because "IN ()" would not be a valid statement.
    if (ids.isEmpty())
        return true;
    // The department code is bound first, then the ids, matching the order of the ? marks. Each id
    // gets one placeholder.
    return m_runner.ExecSql(QStringLiteral("UPDATE VIP_MANAGER_TAB SET PERCODE = ? WHERE VIP_MANAGER_ID IN (%1)").arg(placeholders(ids.size())),
                            QVariantList{departmentCode} + keyParams(ids));
}

bool TManagerInfoObj::Unassign(const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return true;
    // The leader flag is cleared too, so a leader doesn't carry that mark into the next
    // department.
    return m_runner.ExecSql(
        QStringLiteral("UPDATE VIP_MANAGER_TAB SET PERCODE = NULL, LEVE_LEARD = 0 WHERE VIP_MANAGER_ID IN (%1)").arg(placeholders(ids.size())),
        keyParams(ids));
}

} // namespace qavo
