#pragma once
// Reads the first sheet of an .xlsx as it is stored, without the program's own reader.
#include <QMap>
#include <QString>

namespace qavo::test {

// A workbook cell: "s" shared text, "n" number, "str"/"inlineStr" text.
struct Cell {
    QString type;
    QString value;
};
using Sheet = QMap<int, QMap<int, Cell>>; // row → column → cell, both from 0

Sheet readXlsxSheet(const QString& path);

} // namespace qavo::test
