/*
 * Registers the customer and menu workbook commands and the clearing commands with the main
 * window. Exports ask their question first, then for a save file. Imports ask for an existing
 * file, then for a destructive confirmation. Clearing asks only for the confirmation. Each command
 * runs its work under WaitScope, showing row counts in the please-wait window where a progress
 * callback is given, and reports the MaintenanceOutcome in a box. A declined question or an empty
 * file name returns true with no data touched, so a command returns false only on a failed
 * outcome.
 */
#include "workbookcommands.h"
#include "maintenancewindows.h"

#include "core/codes.h"
#include "core/currentoperator.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/waitwindow.h"
#include "maintenance/clearobj.h"
#include "maintenance/workbookobj.h"

#include <QFileDialog>

namespace qavo {

namespace {

// Box titles, read when a box opens so they follow the language in use.
QString tip() { return QCoreApplication::translate("WorkbookCommands", "提示"); }
QString warning() { return QCoreApplication::translate("WorkbookCommands", "警告"); }

WorkbookFileChooser& fileChooser()
{
    // Save mode asks for a new .xlsx and adds that suffix. Open mode takes an existing .xlsx or
    // .xls. Cancel or no selection gives an empty string.
    static WorkbookFileChooser chooser = [](QWidget* parent, WorkbookFileMode mode) {
        QFileDialog dialog(parent);
        if (mode == WorkbookFileMode::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(QCoreApplication::translate("WorkbookCommands", "Excel文件 (*.xlsx)"));
            dialog.setDefaultSuffix(QStringLiteral("xlsx"));
        } else {
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setNameFilter(QCoreApplication::translate("WorkbookCommands", "Excel文件 (*.xlsx *.xls)"));
        }
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
    };
    return chooser;
}

// Success shows an information box and failure a warning, both titled with tip().
void tell(QWidget* parent, const MaintenanceOutcome& o)
{
    if (o.ok)
        MessageBox::information(parent, tip(), o.message);
    else
        MessageBox::warning(parent, tip(), o.message);
}

// The please-wait window counts the rows as they go.
RowProgress rowsDone(const QString& what)
{
    // The lambda copies what, so the callback stays valid after rowsDone returns. Each call
    // replaces the wait text with the label and the count, for example the label and 1200 after
    // 1200 rows.
    return [what](qint64 rows) { Tfrmwait::instance().ShowWait(QCoreApplication::translate("WorkbookCommands", "%1：已处理 %2 行，请稍候......").arg(what).arg(rows)); };
}

// The question comes before the file choice. Declining either one returns true with nothing
// written.
bool exportTo(QWidget* parent, const QString& question, const std::function<MaintenanceOutcome(const QString&)>& run)
{
    if (!MessageBox::question(parent, tip(), question))
        return true;
    const QString file = fileChooser()(parent, WorkbookFileMode::Save);
    if (file.trimmed().isEmpty())
        return true;
    MaintenanceOutcome o;
    {
        WaitScope wait;
        o = run(file);
    }
    tell(parent, o);
    return o.ok;
}

// Unlike exportTo, the file is picked first, so the destructive warning appears only once there is
// a file to restore from.
bool importFrom(QWidget* parent, const QString& question, const std::function<MaintenanceOutcome(const QString&)>& run)
{
    const QString file = fileChooser()(parent, WorkbookFileMode::Open);
    if (file.trimmed().isEmpty())
        return true;
    // Yes replaces every row: Enter and Esc keep them.
    if (!MessageBox::confirmDestructive(parent, warning(), question))
        return true;
    MaintenanceOutcome o;
    {
        WaitScope wait;
        o = run(file);
    }
    tell(parent, o);
    return o.ok;
}

bool backupCustomers(QWidget* parent)
{
    return exportTo(parent, TWorkbookObj::shown(TWorkbookObj::BackupCustomersQuestion),
                    [](const QString& file) { return TWorkbookObj().BackupCustomers(file, rowsDone(QCoreApplication::translate("WorkbookCommands", "备份客户资料"))); });
}

bool restoreCustomers(QWidget* parent)
{
    return importFrom(parent, TWorkbookObj::shown(TWorkbookObj::RestoreCustomersQuestion),
                      [](const QString& file) { return TWorkbookObj().RestoreCustomers(file, rowsDone(QCoreApplication::translate("WorkbookCommands", "还原客户资料"))); });
}

bool backupMenu(QWidget* parent)
{
    // BackupMenu gets no row callback, so the wait window shows no row count while it runs.
    return exportTo(parent, TWorkbookObj::shown(TWorkbookObj::BackupMenuQuestion), [](const QString& file) { return TWorkbookObj().BackupMenu(file); });
}

bool restoreMenu(QWidget* parent)
{
    return importFrom(parent, TWorkbookObj::shown(TWorkbookObj::RestoreMenuQuestion),
                      [](const QString& file) { return TWorkbookObj().RestoreMenu(file, rowsDone(QCoreApplication::translate("WorkbookCommands", "菜牌还原"))); });
}

// The questions come before any transaction: "No" leaves everything untouched and silent, and
// No is the default so Enter and Esc never destroy data.
bool deleteCustomers(QWidget* parent)
{
    if (!MessageBox::confirmDestructive(parent, warning(), TClearObj::shown(TClearObj::DeleteCustomersQuestion)))
        return true;
    const MaintenanceOutcome o = TClearObj().DeleteCustomers();
    // On success the information box has an empty title, unlike the other commands, which use
    // tip().
    if (o.ok)
        MessageBox::information(parent, QString(), o.message);
    else
        MessageBox::warning(parent, tip(), o.message);
    return o.ok;
}

bool clearMenu(QWidget* parent)
{
    // Clearing the menu uses the tip title and passes Yes/No buttons and a question icon
    // explicitly, rather than using warning() like the other clearing commands.
    if (!MessageBox::confirmDestructive(parent, tip(), TClearObj::shown(TClearObj::ClearMenuQuestion), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question))
        return true;
    const MaintenanceOutcome o = TClearObj().ClearMenu();
    tell(parent, o);
    return o.ok;
}

bool clearDatabase(QWidget* parent)
{
    if (!MessageBox::confirmDestructive(parent, warning(), TClearObj::shown(TClearObj::ClearDatabaseQuestion)))
        return true;
    // The operator at the keyboard stays, so the program can still be used afterwards.
    const MaintenanceOutcome o = TClearObj().ClearDatabase(currentOperator().OperatorId);
    tell(parent, o);
    return o.ok;
}

} // namespace

void setWorkbookFileChooser(WorkbookFileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

void registerWorkbookCommands()
{
    // Each command is keyed by its function's name. Its callback returns false only when the
    // outcome failed.
    TfrmMain::registerMainCommand(functionName(Function::BackupCustomers), backupCustomers);
    TfrmMain::registerMainCommand(functionName(Function::RestoreCustomers), restoreCustomers);
    TfrmMain::registerMainCommand(functionName(Function::DeleteCustomers), deleteCustomers);
    TfrmMain::registerMainCommand(functionName(Function::ClearDatabase), clearDatabase);
    TfrmMain::registerMainCommand(functionName(Function::BackupMenu), backupMenu);
    TfrmMain::registerMainCommand(functionName(Function::RestoreMenu), restoreMenu);
    TfrmMain::registerMainCommand(functionName(Function::ClearMenu), clearMenu);
}

} // namespace qavo
