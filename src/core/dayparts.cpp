/*
 * Builds half-open ranges from midnight to midnight for a day, a month or an inclusive span of
 * days, with 16:00 splitting a day into its two parts.
 */
#include "dayparts.h"

namespace qavo {

DayPart dayPartOf(const QDateTime& t)
{
    return dayPartOfHour(t.time().hour());
}

TimeRange dayRange(const QDate& day)
{
    return {QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0))};
}

TimeRange dayPartRange(const QDate& day, DayPart part)
{
    // Noon spans 00:00 to 16:00, so hour 15 is its last hour, as in dayPartOfHour.
    if (part == DayPart::Noon)
        return {QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(16, 0))};
    return {QDateTime(day, QTime(16, 0)), QDateTime(day.addDays(1), QTime(0, 0))};
}

TimeRange monthRange(int year, int month)
{
    const QDate first(year, month, 1);
    return {QDateTime(first, QTime(0, 0)), QDateTime(first.addMonths(1), QTime(0, 0))};
}

TimeRange daysRange(const QDate& first, const QDate& last)
{
    return {QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0))};
}

} // namespace qavo
