#pragma once
// How many connections the workstations of a restaurant take on its PostgreSQL server, and
// whether the server's max_connections leaves room for them.
#include "dblocation.h"

#include <QString>

namespace qavo {

// One workstation holds two connections all day: its change listener and its query pool share
// one, and the kitchen-ticket sender, on a thread of its own, has the other. A backup (pg_dump) and the settings window's location test each hold one more while they
// run, and so does every qavoctl command; the restore program holds two.
constexpr int ConnectionsPerWorkstation = 2;
// Room kept beside the workstations: a backup, a location test and a qavoctl command at once.
constexpr int ConnectionsBeside = 3;

// The max_connections a server needs for this many workstations, with PostgreSQL's slots kept
// for superusers (superuser_reserved_connections) on top.
int connectionsNeeded(int workstations, int superuserReserved = 3);

struct ConnectionBudget {
    bool known = false;     // false: not PostgreSQL, or the server did not say
    int maxConnections = 0;
    int superuserReserved = 0;
    int sessions = 0;       // sessions on this database now, besides the one asking
    int allSessions = 0;    // client sessions on the whole server, besides the one asking

    // The workstations those sessions stand for (a part-started one counts whole).
    int workstations() const { return (sessions + ConnectionsPerWorkstation - 1) / ConnectionsPerWorkstation; }
};

// Reads the server's limit and the sessions on it through a connection of its own.
ConnectionBudget readConnectionBudget(const DbLocation& location);

// A warning when the limit leaves no room for the workstations seen and one more (besides the
// sessions of other databases), else empty.
QString connectionBudgetWarning(const ConnectionBudget& budget);

} // namespace qavo
