/*
 * Per-thread counters pick the failing statement: after failStatement(3), calls one and two pass,
 * the third fails, and later ones pass again.
 */
#include "faultinjection.h"

namespace qavo::faults {
namespace {
thread_local int armedAt = 0;
thread_local int counted = 0;
} // namespace

void failStatement(int n)
{
    armedAt = n;
    counted = 0;
}

int statementsRun()
{
    return counted;
}

bool armed()
{
    return armedAt > 0 && counted < armedAt;
}

bool nextStatementFails()
{
    ++counted;
    return armedAt > 0 && counted == armedAt;
}

} // namespace qavo::faults
