#pragma once

namespace qavo {

// The system panel's commands (TfrmMain::registerMainCommand, by function name).
void registerMaintenanceWindows();

// Each group registers its own commands.
void registerBackupCommands();   // full backup, full restore
void registerWorkbookCommands(); // menu and customer workbooks, clearing

} // namespace qavo
