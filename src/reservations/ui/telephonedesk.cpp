#include "reservationswindows.h"

namespace qavo {

void registerTelephoneDesk()
{
}

} // namespace qavo
