/*
 * Registers both groups of reservation windows, day screens first.
 */
#include "reservationswindows.h"

namespace qavo {

void registerReservationsWindows()
{
    registerDayScreens();
    registerTelephoneDesk();
}

} // namespace qavo
