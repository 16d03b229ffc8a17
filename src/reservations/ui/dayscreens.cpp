#include "reservationswindows.h"

namespace qavo {

void registerDayScreens()
{
}

} // namespace qavo
