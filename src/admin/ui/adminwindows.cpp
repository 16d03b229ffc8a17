/*
 * Registers each administration window under its class name, so the window registry can build it
 * by that name with a given parent.
 */
#include "adminwindows.h"

#include "deptform.h"
#include "functionform.h"
#include "namedrefforms.h"
#include "refforms.h"
#include "resourceforms.h"

#include "core/ui/windowregistry.h"

namespace qavo {

namespace {
// The factory lambda captures nothing and constructs a W with the parent it is handed. The
// registry stores it under the Latin-1 name.
template <typename W>
void add(const char* className)
{
    registerWindowClass(QString::fromLatin1(className), [](QWidget* parent) -> QWidget* { return new W(parent); });
}
} // namespace

void registerAdminWindows()
{
    add<TfrmRoomType>("TfrmRoomType");
    add<TfrmRoom>("TfrmRoom");
    add<TfrmCardSet>("TfrmCardSet");
    add<TfrmPaySet>("TfrmPaySet");
    add<TfrmDoSet>("TfrmDoSet");
    add<TfrmResourceGroup>("TfrmResourceGroup");
    add<TfrmResourceTwoGroup>("TfrmResourceTwoGroup");
    add<TfrmResource>("TfrmResource");
    add<TfrmResourceInput>("TfrmResourceInput");
    add<TDeptForm>("TDeptForm");
    add<TManagerLeveForm>("TManagerLeveForm");
    add<TfrmFunction>("TfrmFunction");
}

} // namespace qavo
