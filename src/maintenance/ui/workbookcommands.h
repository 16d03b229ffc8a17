#pragma once
// The workbook commands ask for their files through a chooser tests can replace.
#include <QString>

#include <functional>

class QWidget;

namespace qavo {

enum class WorkbookFileMode { Save, Open };
// Returns the chosen file, empty when the user chose none.
using WorkbookFileChooser = std::function<QString(QWidget* parent, WorkbookFileMode mode)>;
void setWorkbookFileChooser(WorkbookFileChooser chooser);

} // namespace qavo
