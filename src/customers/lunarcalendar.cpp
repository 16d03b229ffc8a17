/*
 * Converts between Gregorian dates and lunar dates using a compiled-in table with one row per
 * lunar year. Each row gives the Gregorian date of the year's first day, its leap month and a bit
 * mask of 30-day months. The mask is indexed by month position, and a leap month takes the
 * position right after its namesake. Both conversions walk these positions from the year's first
 * day, summing month lengths.
 */
#include "lunarcalendar.h"

#include <algorithm>
#include <iterator>

namespace qavo::lunar {

namespace {

struct YearRow {
    int year;
    int startYear, startMonth, startDay; // 正月初一
    int leapMonth; // 0: none
    // Positions run 0..11, or 0..12 in a year with a leap month.
    unsigned bigMonths; // bit i: the i-th month of the year has 30 days
};

constexpr YearRow Years[] = {
#include "lunartable.inc"
};

const YearRow* rowOf(int year)
{
    // Indexing by the difference in years requires the table to list each year once, ascending,
    // with no gaps.
    if (year < Years[0].year || year > std::prev(std::end(Years))->year)
        return nullptr;
    return &Years[year - Years[0].year];
}

int monthCount(const YearRow& r)
{
    return r.leapMonth != 0 ? 13 : 12;
}

int monthLength(const YearRow& r, int index)
{
    return (r.bigMonths >> index) & 1U ? 30 : 29;
}

QDate startOf(const YearRow& r)
{
    return QDate(r.startYear, r.startMonth, r.startDay);
}

} // namespace

int firstYear()
{
    return Years[0].year;
}

int lastYear()
{
    return std::prev(std::end(Years))->year;
}

bool hasLeapMonth(int year, int month)
{
    const YearRow* r = rowOf(year);
    // The month != 0 test keeps month 0 from matching the "no leap month" marker.
    return r && r->leapMonth == month && month != 0;
}

QDate toGregorian(int year, int month, bool leap, int day)
{
    const YearRow* r = rowOf(year);
    if (!r || month < 1 || month > 12 || day < 1 || day > 30)
        return {};
    if (leap && r->leapMonth != month)
        return {};
    // A leap month comes right after its namesake.
    int index = month - 1;
    // Example with leapMonth 4: month 4 is position 3, leap month 4 is position 4, and month 5 is
    // position 5.
    if (r->leapMonth != 0 && (month > r->leapMonth || leap))
        ++index;
    int offset = 0;
    for (int i = 0; i < index; ++i)
        offset += monthLength(*r, i);
    return startOf(*r).addDays(offset + std::min(day, monthLength(*r, index)) - 1);
}

LunarDate fromGregorian(const QDate& date)
{
    if (!date.isValid())
        return {};
    // The last year starting on or before the date.
    const YearRow* r = nullptr;
    // Relies on ascending start dates and stops at the first year that starts after the date. A
    // date before the first row leaves r null.
    for (const YearRow& y : Years) {
        if (startOf(y) > date)
            break;
        r = &y;
    }
    if (!r)
        return {};
    qint64 offset = startOf(*r).daysTo(date);
    for (int i = 0; i < monthCount(*r); ++i) {
        const int length = monthLength(*r, i);
        if (offset < length) {
            LunarDate d;
            d.year = r->year;
            d.leap = r->leapMonth != 0 && i == r->leapMonth;
            // With leapMonth 4, position 4 gives leap month 4 and position 5 gives month 5;
            // without a leap month, position i is month i + 1.
            d.month = (r->leapMonth != 0 && i >= r->leapMonth) ? i : i + 1;
            d.day = int(offset) + 1;
            return d;
        }
        offset -= length;
    }
    return {}; // after the table's last month
}

} // namespace qavo::lunar
