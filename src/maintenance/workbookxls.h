#pragma once
// Legacy .xls workbooks, read in the separate reader program. The program writes what it read
// to its standard output as records, each a type byte and its fields; numbers are 32-bit
// little-endian, texts a length and UTF-8:
//   'S' name            a sheet name, in workbook order, before any row
//   'R' sheet row n n×text   one row (sheet 0-based, row 1-based)
//   'E' text            the file cannot be read: the refusal
//   'Z'                 everything was read
#include "workbook.h"

#include <QByteArray>
#include <QHash>

namespace qavo {

// The number format of each numeric cell is read from the workbook's own records: freexl gives
// a date cell only its day when the format hides the time.
struct LegacyDates {
    bool date1904 = false;
    // Per sheet name: day numbers of the cells with a date format, by row × 256 + column.
    QHash<QString, QHash<quint32, double>> sheets;
};

// False when the compound file or its records are damaged; the dates found so far stay.
bool scanLegacyDates(const QByteArray& file, LegacyDates* out);

// The time the reader may take for a file of that many bytes: freexl needs about 10 s of one
// core for a sheet of 60,000 customers (20 MB), and the machine may be busy.
int legacyReadSeconds(qint64 bytes);

// Reads the .xls in this process, with freexl; onSheets gets the sheet names before any row.
WorkbookReadResult readLegacyHere(const QString& path, const WorkbookRowSink& sink,
                                  const std::function<void(const QStringList&)>& onSheets = {});

} // namespace qavo
