/*
 * Makes a full backup in a fixed order. The target is checked first; the database is then written
 * into a sibling temporary file by the writer for its dialect and verified there. The seal is
 * appended last, and the file is renamed over the target. Every failure after the temporary exists
 * removes it, and the result pairs a shown message with a detail line.
 */
#include "backup.h"

#include "core/filemodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace qavo {

QString DefaultBackupFolder()
{
    // On Linux this is usually ~/.local/share/qavo/backups.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/qavo/backups");
}

namespace {

BackupResult failed(const QString& detail, const QString& message = BackupText::shown(BackupText::Failed))
{
    return {false, message, detail};
}

bool writeSqlite(const DbLocation& location, const QString& temp, const ProgressFn& progress, QString* error)
{
    if (!backup::sqliteCopy(location.path, temp, error, progress))
        return false;
    if (progress)
        progress(QCoreApplication::translate("Backup", "正在检查备份文件"));
    // Verification runs on the temporary copy, so a copy that fails its integrity or table check
    // never reaches the target name.
    return backup::sqliteVerify(temp, error);
}

bool writePostgres(const DbLocation& location, const QString& temp, const ProgressFn& progress, QString* error)
{
    if (progress)
        progress(QCoreApplication::translate("Backup", "正在备份数据"));
    // pg_dump keeps the mode of the file it overwrites.
    if (!createPrivateFile(temp, error))
        return false;
    // Custom-format archive (-Fc) written into the temporary file created just above.
    const QStringList args = backup::pgConnectionArgs(location)
                             << QStringLiteral("-Fc") << QStringLiteral("-f") << temp
                             << QStringLiteral("--dbname=") + location.databaseName;
    const backup::ToolRun dump = backup::runPgTool(QStringLiteral("pg_dump"), args, location);
    if (!dump.ok) {
        *error = dump.error;
        return false;
    }
    if (progress)
        progress(QCoreApplication::translate("Backup", "正在检查备份文件"));
    return backup::pgVerifyDump(temp, error);
}

} // namespace

BackupResult BackupDatabase(const DbLocation& location, const QString& file, const ProgressFn& progress)
{
    const QFileInfo target(file);
    if (file.trimmed().isEmpty())
        return failed(QCoreApplication::translate("Backup", "没有指定备份文件"));
    // Refused before any work, so nothing is touched.
    if (target.exists() && (target.isDir() || !target.isWritable()))
        return failed(QCoreApplication::translate("Backup", "文件不可写"), file + BackupText::shown(BackupText::OverwriteFailed));
    // canonicalFilePath is empty for a missing file, hence the exists() test; links and relative
    // paths to the database itself are caught.
    if (location.dialect == Dialect::Sqlite && target.exists()
        && target.canonicalFilePath() == QFileInfo(location.path).canonicalFilePath())
        return failed(QCoreApplication::translate("Backup", "备份文件不能是数据库文件本身"));
    if (!target.absoluteDir().exists())
        return failed(QCoreApplication::translate("Backup", "文件夹不存在: %1").arg(QDir::toNativeSeparators(target.absolutePath())));

    // What killed backups left in this folder goes first: they may be large.
    backup::removeStaleTemporaries(target.absolutePath());
    const QString temp = backup::siblingTempName(target.absoluteFilePath(), QStringLiteral("part"));
    QString error;
    // Any dialect other than SQLite takes the pg_dump path.
    const bool written = location.dialect == Dialect::Sqlite ? writeSqlite(location, temp, progress, &error)
                                                             : writePostgres(location, temp, progress, &error);
    // The seal covers exactly the checked content.
    if (!written || !backup::appendSeal(temp, &error)) {
        QFile::remove(temp);
        return failed(error);
    }
    // Read before the rename, so a failure can say whether an existing file was to be overwritten.
    const bool existed = target.exists();
    if (!backup::replaceFile(temp, target.absoluteFilePath(), &error)) {
        QFile::remove(temp);
        return failed(error, existed ? file + BackupText::shown(BackupText::OverwriteFailed) : BackupText::shown(BackupText::Failed));
    }
    // The size is read after the rename, so it includes the 78-byte seal.
    return {true, BackupText::shown(BackupText::Success),
            QCoreApplication::translate("Backup", "%1（%2 字节）").arg(QDir::toNativeSeparators(target.absoluteFilePath())).arg(QFileInfo(file).size())};
}

} // namespace qavo
