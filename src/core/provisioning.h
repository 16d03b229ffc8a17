#pragma once
// First-start provisioning: the database, its 29 tables and indexes, the administrator, the grants
// and the root department, all or nothing. Later starts cost one existence query.
#include "connection.h"
#include "tpublic.h"
#include "trtext.h"

namespace qavo {

class TDataBaseObj {
public:
    explicit TDataBaseObj(DbConnection* connection = nullptr);

    // How many of the schema's tables the database holds.
    int CountSchemaTables();
    bool DatabaseExists() { return CountSchemaTables() == int(schemaTableCount()); }
    bool CreateTables();
    bool StampVersion();
    bool AddAdministrator();
    qint64 GetFirstManagerId();
    bool GrantAllFunctions(qint64 operatorId);
    bool AddRootDepartment();

    QString lastError() const { return m_grantError.isEmpty() ? m_runner.lastError().text() : m_grantError; }
    static qsizetype schemaTableCount();

private:
    TPublic m_runner;
    QString m_grantError;
};

struct ProvisionResult {
    enum Outcome { AlreadyProvisioned, Provisioned, Failed } outcome = Failed;
    QString title;   // box title when it failed
    QString message; // the fixed failure text
    QString reason;  // what went wrong, for the details
    QString upgraded; // what bringing an earlier release's database up to date did, empty when nothing
};

// Whether a SQLite file that does not exist yet may be made. A mistyped location must never
// quietly open a new, empty database: only `qavoctl init`, the first start on the default
// location, or the user's yes to ProvisionText::FileMissing make one.
enum class NewSqliteFile { Create, Refuse };
bool sqliteFileMissing(const DbLocation& location);

// Creates the PostgreSQL database when it is missing, opens the main connection and provisions it.
ProvisionResult provisionDatabase(const DbLocation& location, NewSqliteFile newFile = NewSqliteFile::Create);
// Provisions over a connection that is already open.
ProvisionResult provisionSchema(DbConnection* connection);

namespace ProvisionText {
inline constexpr TrText LoadFailed{"Provisioning", QT_TRANSLATE_NOOP("Provisioning", "数据库加载失败！")};
inline constexpr TrText TablesFailed{"Provisioning", QT_TRANSLATE_NOOP("Provisioning", "创建数据库表结构失败！")};
inline constexpr TrText SeedFailed{"Provisioning", QT_TRANSLATE_NOOP("Provisioning", "初始化数据失败！")};
inline constexpr TrText TitleWarning{"Provisioning", QT_TRANSLATE_NOOP("Provisioning", "警告")};
inline constexpr TrText TitleReminder{"Provisioning", QT_TRANSLATE_NOOP("Provisioning", "提醒")};
inline constexpr TrText FileMissing{"Provisioning", QT_TRANSLATE_NOOP("Provisioning", "数据库文件不存在，是否新建？")};
}

} // namespace qavo
