#include "billingwindows.h"

namespace qavo {

void registerCheckoutWindows()
{
}

} // namespace qavo
