/*
 * Registers the three people-statistics windows under their class names, each factory creating its
 * window with the given parent.
 */
#include "peoplestatforms.h"
#include "reportswindows.h"

#include "core/ui/windowregistry.h"

namespace qavo {

void registerPeopleStatistics()
{
    registerWindowClass(QStringLiteral("TfrmEmpSta"), [](QWidget* parent) { return new TfrmEmpSta(parent); });
    registerWindowClass(QStringLiteral("TfrmSySta"), [](QWidget* parent) { return new TfrmSySta(parent); });
    registerWindowClass(QStringLiteral("TfrmCardSta"), [](QWidget* parent) { return new TfrmCardSta(parent); });
}

} // namespace qavo
