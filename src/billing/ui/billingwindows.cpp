/*
 * Registers each group of billing windows and dialogs through its own call.
 */
#include "billingwindows.h"

#include "kitchenforms.h"

namespace qavo {

void registerBillingWindows()
{
    registerOrderingWindow();
    registerCheckoutWindows();
    registerBillChoosers();
    registerKitchenWindows();
}

} // namespace qavo
