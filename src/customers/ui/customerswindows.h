#pragma once

namespace qavo {

// Registers the customer windows (embedded by class name) and dialogs (run by name).
void registerCustomersWindows();

} // namespace qavo
