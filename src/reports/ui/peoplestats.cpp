#include "reportswindows.h"

namespace qavo {

void registerPeopleStatistics()
{
}

} // namespace qavo
