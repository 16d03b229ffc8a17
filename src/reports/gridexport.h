#pragma once
// A statistics window's figures as a workbook: its amount fields, then its grid with the
// " 合计" row last. Cells go in as the window shows them; numbers as numbers, texts as texts.
// A year of lines is hundreds of thousands of rows: the rows go to disk as they come, so the
// memory used stays the same whatever the size, and none of it is kept afterwards.
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace qavo {

struct ExportField {
    QString label; // "总计：", "统计日期："
    QString value; // as shown; a number goes in as a number
};

struct GridExport {
    QString title;                // sheet name and first line
    QVector<ExportField> fields;  // one line each, above the grid
    QStringList headers;          // the grid's visible columns
    QVector<bool> textColumns;    // per column: always text, even when a cell reads as a number
    QVector<QStringList> rows;    // data rows as shown, the totals row last
};

// A cell that is a number for the workbook: the whole text reads as one. Blank is not a number.
bool exportNumber(const QString& text, double* value);

// Writes a workbook row by row: begin() with the title, fields and headers (the rows of the
// GridExport handed to it are ignored), addRow() for each grid row in order, finish().
// A writer destroyed unfinished leaves no file behind.
class GridWorkbookWriter {
public:
    GridWorkbookWriter();
    ~GridWorkbookWriter();
    GridWorkbookWriter(const GridWorkbookWriter&) = delete;
    GridWorkbookWriter& operator=(const GridWorkbookWriter&) = delete;

    // False with a reason when the file cannot be started.
    bool begin(const QString& path, const GridExport& head, QString* error);
    void addRow(const QStringList& cells);
    int rowsWritten() const;
    // Closes the file; false with a reason when anything could not be written.
    bool finish(QString* error);

private:
    struct State;
    std::unique_ptr<State> d;
};

// Writes the .xlsx in one go; false with a reason when the file cannot be written.
bool writeGridWorkbook(const QString& path, const GridExport& e, QString* error);

// Hands the heap's freed pages back to the system (after a large export or listing).
void releaseFreedMemory();

} // namespace qavo
