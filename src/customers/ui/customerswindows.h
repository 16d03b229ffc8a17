#pragma once
#include <QString>

class QWidget;

namespace qavo {

// Registers the customer windows (embedded by class name) and dialogs (run by name).
void registerCustomersWindows();

// Shows an embedded window in a modal frame until it closes (its own "退 出" included); the
// frame owns the window. Returns QDialog::Accepted when the window closed itself.
int execModal(QWidget* window, QWidget* parent);

// A key or archive number read from a grid cell (PostgreSQL may render it as "12.0"); 0 when
// the cell holds none.
qint64 cellId(const QString& text);

} // namespace qavo
