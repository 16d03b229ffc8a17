#pragma once
// The one way a bill action writes: begun here, committed only when its body says its writes are
// to be kept, rolled back on every other way out (a refusal, a failed statement, an early return),
// and announced to the other workstations once committed. A bill action's body is then only its
// decisions and writes; a write added to an action is one more line inside its body.
#include "core/changenotice.h"
#include "core/connection.h"

#include <utility>

namespace qavo {

enum class Notice {
    Announce, // boards and lists of the other workstations reload
    Quiet,    // nothing they show changed
};

// Runs body() in one transaction on the current connection and gives its result. keep(result)
// decides whether the writes are committed; failing to begin or to commit gives failed.
template <class R, class Keep, class Body>
R inTransaction(const R& failed, Keep&& keep, Body&& body, Notice notice)
{
    Transaction tx;
    if (!tx.started())
        return failed;
    R r = std::forward<Body>(body)();
    if (!keep(std::as_const(r)))
        return r; // rolled back as tx goes
    if (!tx.commit())
        return failed;
    if (notice == Notice::Announce)
        announceChange();
    return r;
}

} // namespace qavo
