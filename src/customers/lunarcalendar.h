#pragma once
// The Chinese lunar calendar as published, for customers who keep their days by it. Month
// lengths and leap months come from a table (lunar years 1949 to 2049), so the dates agree with
// printed calendars, which astronomical calculations miss by a day on some month starts.
#include <QDate>

namespace qavo::lunar {

struct LunarDate {
    int year = 0; // the lunar year, named after the Gregorian year its 正月初一 falls in
    int month = 0; // 1..12
    bool leap = false; // the leap month following the month of the same number
    int day = 0; // 1..30
    bool isValid() const { return year != 0; }
};

int firstYear();
int lastYear();

// The Gregorian date of a lunar day. A day 30 in a month of 29 days falls on the month's last
// day. Invalid outside the table, or for a leap month the year does not have.
QDate toGregorian(int year, int month, bool leap, int day);

// The lunar day of a Gregorian date; invalid outside the table.
LunarDate fromGregorian(const QDate& date);

// Whether the lunar year has a leap month numbered `month`.
bool hasLeapMonth(int year, int month);

} // namespace qavo::lunar
