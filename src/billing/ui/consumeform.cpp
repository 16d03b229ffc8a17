#include "billingwindows.h"

namespace qavo {

void registerOrderingWindow()
{
}

} // namespace qavo
