// backup, restore: the same full backup and restore as the system panel and the restore program.
#include "ctl.h"

#include "core/settings.h"
#include "maintenance/backup.h"
#include "maintenance/restore.h"
#include "maintenance/upgradebackup.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

namespace qavo::ctl {

namespace {

const char* const BackupUsage = QT_TRANSLATE_NOOP("Qavoctl",
                                                   "用法: qavoctl backup 文件\n"
                                                   "      qavoctl backup --into 文件夹 [--keep N]\n"
                                                   "      qavoctl backup --auto\n");

// Backups of a folder are named by their time, so the name order is the age order and only
// files of this shape are ever removed by the rotation.
const QRegularExpression& rotatedName()
{
    static const QRegularExpression re(QStringLiteral("^qavo-\\d{8}-\\d{6}\\.dat\\z"));
    return re;
}

QString settingsBackupFolder()
{
    const QString folder = QavoSettings().value(SettingKey::BackupFolder).toString();
    return folder.isEmpty() ? DefaultBackupFolder() : folder;
}

// What killed backups and restores left goes first; a database a restore locked out is opened.
void cleanUp(Context& c, const QStringList& folders)
{
    const Leftovers l = CleanUpInterruptedWork(c.location, folders, true);
    for (const QString& line : l.repaired)
        c.out << line << '\n';
}

// Removes the oldest timed backups beyond the newest `keep`; runs only after a good backup.
QStringList rotate(const QDir& dir, int keep)
{
    QStringList timed;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (rotatedName().match(name).hasMatch())
            timed << name;
    QStringList removed;
    for (qsizetype i = 0; i + keep < timed.size(); ++i)
        if (QFile::remove(dir.filePath(timed.at(i))))
            removed << timed.at(i);
    return removed;
}

int backupInto(Context& c, const QString& folder, int keep)
{
    if (!QDir().mkpath(folder)) {
        c.err << BackupText::shown(BackupText::Failed) << '\n' << Qavoctl::tr("无法创建文件夹: %1").arg(folder) << '\n';
        return 1;
    }
    cleanUp(c, {folder});
    const QDir dir(folder);
    const QString file =
        dir.filePath(QStringLiteral("qavo-%1.dat").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    const BackupResult r = BackupDatabase(c.location, file);
    if (!r.ok) {
        c.err << r.message << '\n' << r.detail << '\n';
        return 1;
    }
    c.out << r.message << ' ' << r.detail << '\n';
    if (keep > 0)
        for (const QString& old : rotate(dir, keep))
            c.out << Qavoctl::tr("已删除旧备份: %1").arg(dir.filePath(old)) << '\n';
    return 0;
}

int backupCommand(Context& c)
{
    QString folder, file;
    int keep = 0;
    bool automatic = false;
    QStringList args = c.args;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--into") && !args.isEmpty() && folder.isEmpty()) {
            folder = args.takeFirst();
        } else if (a == QLatin1String("--keep") && !args.isEmpty() && keep == 0) {
            bool ok = false;
            keep = args.takeFirst().toInt(&ok);
            if (!ok || keep < 1) {
                c.err << Qavoctl::tr("--keep 需要一个正整数") << '\n' << Qavoctl::tr(BackupUsage);
                return 2;
            }
        } else if (a == QLatin1String("--auto")) {
            automatic = true;
        } else if (!a.startsWith(QLatin1String("--")) && file.isEmpty()) {
            file = a;
        } else {
            c.err << Qavoctl::tr(BackupUsage);
            return 2;
        }
    }
    if (automatic) {
        if (!file.isEmpty() || !folder.isEmpty() || keep) {
            c.err << Qavoctl::tr(BackupUsage);
            return 2;
        }
        // The daily timer's backup: folder and count from the settings.
        QavoSettings settings;
        folder = settingsBackupFolder();
        bool ok = false;
        keep = settings.value(SettingKey::BackupKeep, 14).toInt(&ok);
        if (!ok || keep < 1)
            keep = 14;
        return backupInto(c, folder, keep);
    }
    if (!folder.isEmpty() && file.isEmpty())
        return backupInto(c, folder, keep);
    if (file.isEmpty() || !folder.isEmpty() || keep) {
        c.err << Qavoctl::tr(BackupUsage);
        return 2;
    }
    cleanUp(c, {});
    const BackupResult r = BackupDatabase(c.location, file);
    if (!r.ok) {
        c.err << r.message << '\n' << r.detail << '\n';
        return 1;
    }
    c.out << r.message << ' ' << r.detail << '\n';
    return 0;
}

int restoreCommand(Context& c)
{
    if (c.args.size() != 1) {
        c.err << Qavoctl::tr("用法: qavoctl restore 文件") << '\n';
        return 2;
    }
    cleanUp(c, {});
    // A newer release's backup would leave a database this release refuses to open.
    if (const QString newer = refuseNewerBackup(c.location, c.args.first()); !newer.isEmpty()) {
        c.err << newer << '\n';
        return 1;
    }
    const RestoreResult r = RestoreDatabase(c.location, c.args.first());
    if (!r.ok) {
        c.err << r.message << '\n' << r.detail << '\n';
        return 1;
    }
    c.out << r.message << '\n' << r.detail << '\n';
    return 0;
}

} // namespace

// For check: removes stale temporaries and reports (with repair: undoes) what an interrupted restore
// left on the server; returns how many findings remain.
int checkBackupLeftovers(Context& c, bool repair)
{
    const Leftovers l = CleanUpInterruptedWork(c.location, {settingsBackupFolder()}, repair);
    for (const QString& line : l.repaired)
        c.out << Qavoctl::tr("已修复 [还原] %1").arg(line) << '\n';
    for (const QString& line : l.findings)
        c.out << Qavoctl::tr("[还原] %1").arg(line) << '\n';
    if (!l.ok && !l.error.isEmpty())
        c.err << l.error << '\n';
    return int(l.findings.size());
}

namespace {

const Registrar registrar{
    {"backup", QT_TRANSLATE_NOOP("Qavoctl", "(文件 | --into 文件夹 [--keep N] | --auto)"),
     QT_TRANSLATE_NOOP("Qavoctl",
                       "把整个数据库备份到文件（先写临时文件并检查，成功后才替换原文件）；--into 在文件夹中写 qavo-年月日-时分秒.dat，"
                       "--keep N 成功后只留最新的 N 份；--auto 取设置中的 backup/folder（缺省 ~/.local/share/qavo/backups）和 backup/keep（缺省 14）"),
     backupCommand},
    {"restore", QT_TRANSLATE_NOOP("Qavoctl", "文件"),
     QT_TRANSLATE_NOOP("Qavoctl", "用备份文件替换整个数据库（先检查文件，原数据库另存为安全副本）；请先关闭所有使用该数据库的程序"), restoreCommand},
};

} // namespace

} // namespace qavo::ctl
