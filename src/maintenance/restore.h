#pragma once
// The full restore: a backup file replaces the whole database in one step. The file is checked
// first (its kind must fit the database, it must be complete); the current database is kept as a
// safety copy; a failure on the way leaves the database as it was.
#include "backupsupport.h"

#include <QCoreApplication>

namespace qavo {

// The source texts; what a person reads is shown(text), in the language in use.
namespace RestoreText {
inline const QString Success = QString::fromUtf8(QT_TRANSLATE_NOOP("Restore", "数据全还原成功！"));
inline const QString Failed = QString::fromUtf8(QT_TRANSLATE_NOOP("Restore", "数据全还原失败！"));
inline const QString Unchanged = QString::fromUtf8(QT_TRANSLATE_NOOP("Restore", "数据库没有任何改动。"));
// The file's seal does not match its content.
inline const QString Damaged = QString::fromUtf8(QT_TRANSLATE_NOOP("Restore", "备份文件已损坏，数据库没有任何改动。"));
inline QString shown(const QString& text) { return QCoreApplication::translate("Restore", text.toUtf8().constData()); }
}

struct RestoreResult {
    bool ok = false;
    QString message;    // RestoreText::Success or Failed, as shown
    QString detail;     // what was done, or why nothing was
    QString safetyCopy; // where the replaced database was kept (file or database name)
};

// Only checks the file (its seal when it has one, then its content); changes nothing.
RestoreResult VerifyBackupFile(const DbLocation& target, const QString& file);
// Nobody may be working on the database meanwhile: on SQLite a database still in use is refused;
// on PostgreSQL other sessions on it are ended.
RestoreResult RestoreDatabase(const DbLocation& target, const QString& file, const ProgressFn& progress = {});

// What killed backups and restores left behind.
struct Leftovers {
    bool ok = true;
    QString error;         // the server could not be asked
    QStringList findings;  // still to repair: what an interrupted restore left on the server
    QStringList repaired;  // what was repaired, and the stale temporaries removed
};
// Removes the stale temporaries of folders (the database's folder and the temporary folder are
// always looked at). On PostgreSQL, finds what an interrupted restore left: its working copy
// "…_restoring", and the database refusing connections (as restores of earlier versions left it);
// with repair the database accepts connections again and the working copy is dropped, unless a
// restore is running right now.
Leftovers CleanUpInterruptedWork(const DbLocation& target, const QStringList& folders, bool repair);

} // namespace qavo
