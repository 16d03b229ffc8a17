/*
 * Registers the backup and workbook command groups with the main window.
 */
#include "maintenancewindows.h"

namespace qavo {

void registerMaintenanceWindows()
{
    registerBackupCommands();
    registerWorkbookCommands();
}

} // namespace qavo
