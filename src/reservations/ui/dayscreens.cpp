#include "reservationswindows.h"

#include "calendarpanel.h"
#include "destinelistform.h"
#include "roomboardform.h"

#include "core/ui/windowregistry.h"

namespace qavo {

void registerDayScreens()
{
    registerWindowClass(QStringLiteral("TfrmDestineList"), [](QWidget* p) -> QWidget* { return new TfrmDestineList(p); });
    registerWindowClass(QStringLiteral("TfrmRoomListNew"), [](QWidget* p) -> QWidget* { return new TfrmRoomListNew(p); });
    registerWindowClass(QStringLiteral("TDatePanel"), [](QWidget* p) -> QWidget* {
        auto* panel = new TDatePanel(p);
        // The main window's calendar wears the tool-tip colour in its title band.
        panel->setTitleBackColor(panel->palette().color(QPalette::ToolTipBase));
        return panel;
    });
}

} // namespace qavo
