#include "billingwindows.h"

namespace qavo {

void registerBillingWindows()
{
    registerOrderingWindow();
    registerCheckoutWindows();
    registerBillChoosers();
}

} // namespace qavo
