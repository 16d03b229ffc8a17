#pragma once
// "导出" of the statistics windows: the grid as shown and the window's amount fields to an .xlsx
// file the operator names.
#include "reports/gridexport.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace qavo {

class TSumGrid;

// The fields to write, read when the button is pressed (the figures shown at that moment).
using ExportFields = std::function<QVector<ExportField>()>;

// The title, the fields and the grid's visible column captions (no rows).
GridExport gridExportHead(const TSumGrid* grid, const QString& title, const QVector<ExportField>& fields);
// Rows to write: the data rows, then the totals row; row r (1-based) as shown.
int gridExportRowCount(const TSumGrid* grid);
QStringList gridExportRow(const TSumGrid* grid, int row);

// The please-wait window's text while rows are written.
QString exportProgressText(int written, int total);

// Asks for the file and writes it row by row under the please-wait window, which counts the rows
// written; tells the operator how it went. True when written.
bool exportGrid(QWidget* parent, const TSumGrid* grid, const QString& title, const QVector<ExportField>& fields);

// A "导出" button (object name "btnExport") that exports the grid with the fields.
QPushButton* newExportButton(QWidget* parent, const TSumGrid* grid, const QString& title, ExportFields fields);

// Where the file goes: the save dialog, or a test's answer. Empty: the operator cancelled.
using ExportFileChooser = std::function<QString(QWidget* parent, const QString& suggestedName)>;
// Returns the chooser that was set before; an empty function restores the dialog.
ExportFileChooser setExportFileChooser(ExportFileChooser chooser);

// Source texts; the boxes show their translation.
inline const QString ExportDoneText = QString::fromUtf8(QT_TRANSLATE_NOOP("ExportButton", "导出成功！"));
inline const QString ExportFailedText = QString::fromUtf8(QT_TRANSLATE_NOOP("ExportButton", "导出失败！"));

} // namespace qavo
