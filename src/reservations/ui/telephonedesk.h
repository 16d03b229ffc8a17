#pragma once
// Calls from the caller-ID sources reach the telephone desk here.
#include "reservations/callerid/callsources.h"

namespace qavo {

// Puts the call into the shown desk's panel of its line, opening the desk in the main window
// when another window is shown; while a box or dialog is up over that window the call waits
// until it closes. False when there is nowhere to put it (nobody logged in).
bool presentIncomingCall(const IncomingCall& call);

} // namespace qavo
