#pragma once
// Cell values as a spreadsheet shows them, shared by the workbook reader and the separate
// legacy .xls reader program (Qt Core only).
#include <QString>
#include <QStringView>

namespace qavo {

// A number's plain digits: a whole number below 10^15 without exponent or ".0", else its
// shortest form of 15 significant digits, as a spreadsheet shows it.
QString numberText(double d);

// A day number with a date format: "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" when it carries a time
// of day, "HH:mm:ss" for a time alone (day 0); 1904-based when the workbook says so. Numbers
// outside the calendar keep their digits.
QString serialDateText(double serial, bool date1904 = false);

// True for the built-in date and time formats (14–22, 45–47, and the Chinese ones 27–36, 50–58).
bool isDateFormatId(int id);
// True when a number format code shows a date or time: d, m, y, h or s outside quotes,
// brackets and escaped characters.
bool isDateFormatCode(QStringView code);

// Control characters are stored escaped as _xHHHH_. False for an escape that stands for no
// character (NUL, or half a surrogate pair without its other half).
bool unescapeCellText(const QString& text, QString* out);

// The start of a long text for a message: at most 40 characters, "…" when cut.
QString quoteStart(QStringView text);

} // namespace qavo
