#pragma once
// The demo restaurant at work: customers, settled visits of the past days, and today's bookings
// and open tables, written through the same actions the windows use.
#include "admin/demodata.h"

#include <QDateTime>

namespace qavo {

// Writes the customers and visits into a database holding the demo's rooms, menu and staff, in
// one transaction (joining the caller's). now decides today and its running day part: today's
// tables sit in that part, a few bookings in the next one, so the board shows every state.
DemoResult fillDemoBusiness(const QDateTime& now = QDateTime::currentDateTime());

// The reference data and then the business, all or nothing. A database holding anything beyond
// what provisioning seeds is left untouched (NotEmpty).
DemoResult fillDemoRestaurant(const QDateTime& now = QDateTime::currentDateTime());

} // namespace qavo
