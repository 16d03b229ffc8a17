#include "maintenancewindows.h"

namespace qavo {

void registerWorkbookCommands()
{
}

} // namespace qavo
