#pragma once
// Day parts and the date ranges that day, day-part and month filters use. Ranges are half-open
// [start, end) so that an index on the column serves them.
#include <QDateTime>

namespace qavo {

enum class DayPart { Noon = 0, Evening = 1 };

// Start hour 15 or less is noon, later is evening.
DayPart dayPartOf(const QDateTime& t);
inline DayPart dayPartOfHour(int hour) { return hour > 15 ? DayPart::Evening : DayPart::Noon; }

struct TimeRange {
    QDateTime start;
    QDateTime end; // exclusive
};

TimeRange dayRange(const QDate& day);
TimeRange dayPartRange(const QDate& day, DayPart part);
TimeRange monthRange(int year, int month);
// From the first day's start to the end of the last day, both days included.
TimeRange daysRange(const QDate& first, const QDate& last);

} // namespace qavo
