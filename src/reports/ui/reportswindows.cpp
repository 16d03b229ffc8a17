/*
 * Registers every reports window group in one call.
 */
#include "reportswindows.h"

namespace qavo {

void registerReportsWindows()
{
    registerItemAndDayStatistics();
    registerPeopleStatistics();
}

} // namespace qavo
