#pragma once
// A small, realistic restaurant for trying every window on a new database.
#include <QString>

namespace qavo {

struct DemoResult {
    enum Outcome { Filled, NotEmpty, Failed } outcome = Failed;
    QString message; // what was added, what business data was found, or why it failed
};

// Fills the database of the current connection in one transaction. A database that holds anything
// beyond what provisioning seeds is left untouched.
DemoResult fillDemoData();

} // namespace qavo
