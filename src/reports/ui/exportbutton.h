#pragma once
// "导出" of the statistics windows: the grid as shown and the window's amount fields to an .xlsx
// file the operator names.
#include "reports/gridexport.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace qavo {

class TSumGrid;

// The fields to write, read when the button is pressed (the figures shown at that moment).
using ExportFields = std::function<QVector<ExportField>()>;

// The grid's visible columns, its data rows and its totals row last, as shown.
GridExport gridExportOf(const TSumGrid* grid, const QString& title, const QVector<ExportField>& fields);

// Asks for the file and writes it; tells the operator how it went. True when written.
bool exportGrid(QWidget* parent, const TSumGrid* grid, const QString& title, const QVector<ExportField>& fields);

// A "导出" button (object name "btnExport") that exports the grid with the fields.
QPushButton* newExportButton(QWidget* parent, const TSumGrid* grid, const QString& title, ExportFields fields);

// Where the file goes: the save dialog, or a test's answer. Empty: the operator cancelled.
using ExportFileChooser = std::function<QString(QWidget* parent, const QString& suggestedName)>;
// Returns the chooser that was set before; an empty function restores the dialog.
ExportFileChooser setExportFileChooser(ExportFileChooser chooser);

inline const QString ExportDoneText = QStringLiteral("导出成功！");
inline const QString ExportFailedText = QStringLiteral("导出失败！");

} // namespace qavo
