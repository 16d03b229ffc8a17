/*
 * Registers the system panel's full backup command. The command asks a replaceable chooser for a
 * target file, backs up the main connection's database there while the please-wait window shows
 * each step, and reports the result in a message box. The chooser is a function-local static, so
 * setBackupFileChooser can swap it, and each run reads it anew.
 */
#include "backupcommands.h"
#include "maintenancewindows.h"

#include "core/codes.h"
#include "core/connection.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/waitwindow.h"
#include "maintenance/backup.h"

#include <QFileDialog>

namespace qavo {

namespace {

BackupFileChooser& fileChooser()
{
    // The default chooser is a save dialog that adds a .dat suffix. It returns an empty string on
    // cancel or when nothing is selected.
    static BackupFileChooser chooser = [](QWidget* parent) {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(BackupText::shown(BackupText::FileFilter));
        dialog.setDefaultSuffix(QStringLiteral("dat"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
    };
    return chooser;
}

bool fullBackup(QWidget* parent)
{
    const QString file = fileChooser()(parent);
    // A blank or whitespace-only name counts as a cancel: nothing is shown and the command returns
    // true, so it is not reported as a failure.
    if (file.trimmed().isEmpty())
        return true;
    const DbConnection* connection = TDataConnPool::instance().main();
    if (!connection) {
        MessageBox::warning(parent, QCoreApplication::translate("BackupCommands", "提示"), BackupText::shown(BackupText::Failed));
        return false;
    }
    BackupResult r;
    {
        // The inner block limits WaitScope to the backup call, so it ends before either result box
        // opens.
        WaitScope wait;
        r = BackupDatabase(connection->location(), file, [](const QString& text) { Tfrmwait::instance().ShowWait(text); });
    }
    if (r.ok)
        MessageBox::information(parent, QCoreApplication::translate("BackupCommands", "提示"), r.message);
    else
        MessageBox::warning(parent, QCoreApplication::translate("BackupCommands", "提示"), r.message + QLatin1Char('\n') + r.detail);
    return r.ok;
}

} // namespace

void setBackupFileChooser(BackupFileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

// The full restore itself is the main window's: it hands over to the restore program and ends.
void registerBackupCommands()
{
    TfrmMain::registerMainCommand(functionName(Function::FullBackup), fullBackup);
}

} // namespace qavo
