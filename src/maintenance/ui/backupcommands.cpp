#include "maintenancewindows.h"

namespace qavo {

void registerBackupCommands()
{
}

} // namespace qavo
