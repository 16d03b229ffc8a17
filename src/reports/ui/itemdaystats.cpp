#include "reportswindows.h"

namespace qavo {

void registerItemAndDayStatistics()
{
}

} // namespace qavo
