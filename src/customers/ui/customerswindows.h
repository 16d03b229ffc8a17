#pragma once
#include "core/ui/keyedcontrols.h" // cellId, for the windows that include this

#include <QString>

class QWidget;

namespace qavo {

// Registers the customer windows (embedded by class name) and dialogs (run by name).
void registerCustomersWindows();

// Shows an embedded window in a modal frame until it closes (its own "退 出" included); the
// frame owns the window. Returns QDialog::Accepted when the window closed itself.
int execModal(QWidget* window, QWidget* parent);

} // namespace qavo
