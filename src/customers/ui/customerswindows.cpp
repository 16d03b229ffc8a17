#include "customerswindows.h"

#include "core/ui/dialogregistry.h"
#include "core/ui/windowregistry.h"

namespace qavo {

namespace {

void registerArchive()
{
    // The archive window and the chooser.
}

// Comments, photos, special days and sources: embedded windows and their one-customer dialogs.
void registerExtras()
{
}

} // namespace

void registerCustomersWindows()
{
    registerArchive();
    registerExtras();
}

} // namespace qavo
