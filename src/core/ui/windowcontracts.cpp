#include "windowcontracts.h"

namespace qavo {

// Out of line, so each contract's type information lives once, in this library.
LoadableWindow::~LoadableWindow() = default;
DayScreen::~DayScreen() = default;
ReservationActions::~ReservationActions() = default;
CalendarBase::~CalendarBase() = default;

} // namespace qavo
