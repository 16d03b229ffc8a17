#pragma once
// The full restore: a backup file replaces the whole database in one step. The file is checked
// first (its kind must fit the database, it must be complete); the current database is kept as a
// safety copy; a failure on the way leaves the database as it was.
#include "backupsupport.h"

namespace qavo {

namespace RestoreText {
inline const QString Success = QStringLiteral("数据全还原成功！");
inline const QString Failed = QStringLiteral("数据全还原失败！");
inline const QString Unchanged = QStringLiteral("数据库没有任何改动。");
}

struct RestoreResult {
    bool ok = false;
    QString message;    // RestoreText::Success or Failed
    QString detail;     // what was done, or why nothing was
    QString safetyCopy; // where the replaced database was kept (file or database name)
};

// Only checks the file; changes nothing.
RestoreResult VerifyBackupFile(const DbLocation& target, const QString& file);
// Nobody may be working on the database meanwhile: on SQLite a database still in use is refused;
// on PostgreSQL other sessions on it are ended.
RestoreResult RestoreDatabase(const DbLocation& target, const QString& file, const ProgressFn& progress = {});

} // namespace qavo
