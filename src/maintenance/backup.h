#pragma once
// The full backup: the whole database into one file the user chose. The file is written under a
// temporary name beside the target, checked, and only then renamed over it, so a failed backup
// leaves the previous file as it was. The file ends in a SHA-256 seal of its content, which every
// restore checks first.
#include "backupsupport.h"

#include <QCoreApplication>

namespace qavo {

// The source texts; what a person reads is shown(text), in the language in use.
namespace BackupText {
inline const QString Success = QString::fromUtf8(QT_TRANSLATE_NOOP("Backup", "数据备份成功！"));
inline const QString Failed = QString::fromUtf8(QT_TRANSLATE_NOOP("Backup", "数据备份失败！"));
inline const QString OverwriteFailed = QString::fromUtf8(QT_TRANSLATE_NOOP("Backup", "文件覆盖失败！")); // after the file path
inline const QString FileFilter = QString::fromUtf8(QT_TRANSLATE_NOOP("Backup", "dat文件 (*.dat)"));
inline QString shown(const QString& text) { return QCoreApplication::translate("Backup", text.toUtf8().constData()); }
}

struct BackupResult {
    bool ok = false;
    QString message; // one of BackupText's as shown, for the box
    QString detail;  // why it failed, or what was written
};

// SQLite: online backup API; PostgreSQL: pg_dump -Fc checked with pg_restore --list.
// Where the daily backup goes when the settings name no folder.
QString DefaultBackupFolder();

BackupResult BackupDatabase(const DbLocation& location, const QString& file, const ProgressFn& progress = {});

} // namespace qavo
