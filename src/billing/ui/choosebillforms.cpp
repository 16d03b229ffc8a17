#include "billingwindows.h"

namespace qavo {

void registerBillChoosers()
{
}

} // namespace qavo
