#pragma once
// Workstations simulated against one shared database: each is a thread with a connection of its
// own, refreshing its room status board and reservation list on their timers and serving an
// evening rush of phone look-ups, bookings, bills, bill lines and settlements through the data
// objects.
#include "core/dblocation.h"

#include <QList>
#include <QString>

namespace qavo::bench {

struct WorkstationSettings {
    DbLocation location;
    QList<int> counts;    // one run per number of workstations
    double seconds = 60;  // length of each run
};

// A Markdown table per run, or empty on failure (the reason goes to the standard error).
QString runWorkstations(const WorkstationSettings& settings);

} // namespace qavo::bench
