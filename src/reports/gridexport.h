#pragma once
// A statistics window's figures as a workbook: its amount fields, then its grid with the
// " 合计" row last. Cells go in as the window shows them; numbers as numbers, texts as texts.
#include <QString>
#include <QStringList>
#include <QVector>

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

// Writes the .xlsx; false with a reason when the file cannot be written.
bool writeGridWorkbook(const QString& path, const GridExport& e, QString* error);

} // namespace qavo
