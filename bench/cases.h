#pragma once
// The measured cases: each runs our services on the measured database and the baseline on the
// baseline database, side by side.
#include "harness.h"

#include "core/connection.h"

#include <vector>

namespace qavo::bench {

struct Settings {
    Budget ours{5, 300, 2.0};
    Budget baseline{3, 30, 3.0};
    QString only;               // run the cases whose name contains this text
    DbConnection* base = nullptr; // null: no baseline
};

std::vector<Row> runCases(const Settings& settings);

} // namespace qavo::bench
