#pragma once
// The baseline database: a copy of the measured one that keeps only the primary keys, as the
// original schema had, so that the literal query shapes run as they did there.
#include "core/dblocation.h"

#include <QString>

namespace qavo::bench {

// Copies source to target (replacing target) and drops every secondary index of the copy.
bool makeBaseline(const DbLocation& source, const DbLocation& target, QString* error);

// Indexes the hot paths need beyond the schema's own; created on the measured database.
QStringList extraIndexStatements();
QStringList dropExtraIndexStatements();

} // namespace qavo::bench
