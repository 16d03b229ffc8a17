/*
 * Runs the restore as a sequence of dialogs. It first waits for the given Qavo process to end and
 * offers to repair what an interrupted restore left behind. It then asks for a backup file again
 * and again until one passes VerifyBackupFile and refuseNewerBackup and the user confirms.
 * RestoreDatabase then runs under a progress dialog and the result is reported. After the wait,
 * every way out goes through startQavoAgain, which relaunches Qavo through the replaceable Starter
 * with the same location, minus its password. The Qavo path is looked up once, in the constructor.
 */
#include "restoreprogram.h"

#include "core/language.h"
#include "core/trtext.h"
#include "core/ui/messagebox.h"
#include "maintenance/backup.h"
#include "maintenance/restore.h"
#include "maintenance/upgradebackup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QThread>

#include <cerrno>
#include <signal.h>

namespace qavo {

namespace {

// QT_TRANSLATE_NOOP only marks these texts for collection under the RestoreProgram context;
// translation happens where they are used.
constexpr TrText Title{"RestoreProgram", QT_TRANSLATE_NOOP("RestoreProgram", "数据全还原")};
constexpr TrText NothingDone{"RestoreProgram", QT_TRANSLATE_NOOP("RestoreProgram", "没有还原数据库，数据库没有任何改动。")};

} // namespace

bool processRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    // Signal 0 only probes the process. EPERM means the process exists but belongs to another
    // user, so it still counts as running; any other failure means it is gone.
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    // "pid (name) Z ...": ended, not yet reaped by its parent.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // When /proc cannot be read, the outcome of kill alone decides, and the process counts as
    // running.
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // The last ')' is used because the process name inside the parentheses may itself contain
        // ')' or blanks. The state letter sits two bytes after it, past one space, so "42 (a) b) Z
        // 1" yields "Z".
        const qsizetype close = line.lastIndexOf(')');
        if (close > 0 && line.mid(close + 2, 1) == "Z")
            return false;
    }
    return true;
}

bool RestoreProgram::waitForQavo()
{
    if (!processRunning(m_pid))
        return true;
    // A range of 0 to 0 shows a busy indicator instead of a percentage, and a minimum duration of
    // 0 shows the dialog at once.
    QProgressDialog wait(tr("正在等待餐厅前台管理系统退出……"), tr("取消"), 0, 0);
    wait.setWindowTitle(Title);
    wait.setMinimumDuration(0);
    wait.show();
    // Handling events keeps the cancel button responsive, and the sleep keeps the poll from
    // spinning while the process lives.
    while (processRunning(m_pid)) {
        QApplication::processEvents(QEventLoop::AllEvents, 100);
        if (wait.wasCanceled())
            return false;
        QThread::msleep(100);
    }
    return true;
}

QString RestoreProgram::chooseFile()
{
    // For SQLite the file dialog opens in the database's own folder; for server databases it opens
    // in the home folder.
    const QString folder = m_location.dialect == Dialect::Sqlite ? QFileInfo(m_location.path).absolutePath() : QDir::homePath();
    return QFileDialog::getOpenFileName(nullptr, tr("选择数据备份文件"), folder,
                                        BackupText::shown(BackupText::FileFilter) + tr(";;所有文件 (*)"));
}

void RestoreProgram::offerRepair()
{
    // The first call, with false, only reports findings. Only after the user agrees is the same
    // call repeated with true to repair.
    const Leftovers found = CleanUpInterruptedWork(m_location, {}, false);
    if (found.findings.isEmpty())
        return;
    const QString question = found.findings.join(QLatin1Char('\n')) + tr("\n是否现在修复？");
    if (!MessageBox::question(nullptr, Title, question))
        return;
    const Leftovers r = CleanUpInterruptedWork(m_location, {}, true);
    // The repair counts as done only when the second call reports no findings left; otherwise its
    // error is shown.
    if (r.findings.isEmpty())
        MessageBox::information(nullptr, Title, r.repaired.join(QLatin1Char('\n')));
    else
        MessageBox::warning(nullptr, Title, tr("修复失败！\n") + r.error);
}

// The default Starter uses QProcess::startDetached, so the relaunched Qavo outlives this tool.
// findQavo uses applicationDirPath, so the QApplication must exist before construction.
RestoreProgram::RestoreProgram(const DbLocation& location, qint64 waitForPid)
    : m_location(location), m_pid(waitForPid), m_qavo(findQavo(QApplication::applicationDirPath())),
      m_start([](const QString& program, const QStringList& arguments) { return QProcess::startDetached(program, arguments); })
{
}

QString RestoreProgram::findQavo(const QString& ownFolder)
{
    // The copy beside this program is tried first. The first candidate that is an executable file
    // wins, and cleanPath removes the "..": "/usr/libexec/qavo/../../bin/qavo" becomes
    // "/usr/bin/qavo".
    for (const QString& candidate : {ownFolder + QStringLiteral("/qavo"), ownFolder + QStringLiteral("/../../bin/qavo")}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return QString();
}

int RestoreProgram::startQavoAgain(int exitCode)
{
    // When no Qavo was found, nothing is started and the exit code is passed through unchanged.
    if (m_qavo.isEmpty())
        return exitCode;
    DbLocation location = m_location;
    location.password.clear(); // comes with the environment it was handed in
    // The language arguments from Language::passOn follow the database URL. A failed start is only
    // reported; the exit code stays as given.
    if (!m_start(m_qavo, QStringList{QStringLiteral("--database"), location.toUrl()} + Language::passOn()))
        MessageBox::critical(nullptr, tr("错误"), tr("指定程序启动失败!"));
    return exitCode;
}

int RestoreProgram::run()
{
    // Qavo still runs: there is nothing to start again.
    if (!waitForQavo()) {
        MessageBox::information(nullptr, Title, NothingDone);
        return 1;
    }
    offerRepair();
    // The loop repeats only after a rejected file; every other branch returns.
    for (;;) {
        const QString file = chooseFile();
        if (file.isEmpty()) {
            MessageBox::information(nullptr, Title, NothingDone);
            return startQavoAgain(1);
        }
        // The wait cursor is restored before any message box, so a refusal is shown with the
        // normal cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const RestoreResult check = VerifyBackupFile(m_location, file);
        QApplication::restoreOverrideCursor();
        if (!check.ok) {
            // Another file may be the right one.
            MessageBox::warning(nullptr, Title, check.message + QLatin1Char('\n') + check.detail);
            continue;
        }
        // A newer release's backup would leave a database this program refuses to start on.
        if (const QString newer = refuseNewerBackup(m_location, file); !newer.isEmpty()) {
            MessageBox::warning(nullptr, Title, newer);
            continue;
        }
        const QString question = tr("确定用备份文件\n%1\n替换数据库\n%2\n吗？当前数据库会先另存为安全副本。")
                                     .arg(QDir::toNativeSeparators(file), m_location.describe());
        // Declining leaves the database untouched, yet Qavo is still started again, with status 1.
        if (!MessageBox::confirmDestructive(nullptr, Title, question)) {
            MessageBox::information(nullptr, Title, NothingDone);
            return startQavoAgain(1);
        }
        RestoreResult r;
        {
            QProgressDialog progress(tr("正在还原，请稍候……"), QString(), 0, 0);
            progress.setWindowTitle(Title);
            // With no cancel button, a running restore cannot be interrupted from this dialog.
            progress.setCancelButton(nullptr);
            progress.setMinimumDuration(0);
            progress.show();
            // One pass of events paints the dialog before RestoreDatabase takes over the thread.
            QApplication::processEvents();
            r = RestoreDatabase(m_location, file, [&progress](const QString& text) {
                progress.setLabelText(text);
                // ExcludeUserInputEvents lets the label repaint while keys and clicks wait, so
                // nothing the user does can act during the restore.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        }
        // A failed restore ends with status 1 and a successful one with 0; Qavo is started again
        // either way.
        if (!r.ok) {
            MessageBox::critical(nullptr, Title, r.message + QLatin1Char('\n') + r.detail);
            return startQavoAgain(1);
        }
        MessageBox::information(nullptr, Title, r.message + QLatin1Char('\n') + r.detail);
        return startQavoAgain(0);
    }
}

} // namespace qavo
