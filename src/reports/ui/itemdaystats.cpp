/*
 * Registers the item, day, month and cost statistics windows under their class names, each created
 * by a factory that makes a new window under the given parent widget.
 */
#include "reportswindows.h"

#include "itemstatform.h"
#include "periodstatforms.h"

#include "core/ui/windowregistry.h"

namespace qavo {

void registerItemAndDayStatistics()
{
    registerWindowClass(QStringLiteral("TfrmSta"), [](QWidget* p) -> QWidget* { return new TfrmSta(p); });
    registerWindowClass(QStringLiteral("TfrmDaySta"), [](QWidget* p) -> QWidget* { return new TfrmDaySta(p); });
    registerWindowClass(QStringLiteral("TfrmMonthSta"), [](QWidget* p) -> QWidget* { return new TfrmMonthSta(p); });
    registerWindowClass(QStringLiteral("TfrmCbSta"), [](QWidget* p) -> QWidget* { return new TfrmCbSta(p); });
}

} // namespace qavo
