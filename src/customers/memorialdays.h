#pragma once
// Special days are free text ("5月1日", "十二月十六日", "05-01", "5/1", "5.1", "1980-05-01", and
// lunar days such as "农历八月十五", "腊月初八", "闰四月廿三"); these rules find the ones that fall
// soon, so the front desk can call the customers.
#include "core/result.h"
#include "core/tpublic.h"

#include <QDate>
#include <QStringList>

namespace qavo {

// The next date on or after `from` that the text names; invalid when it names none that the
// rules recognise (texts that are not dates are left alone). 29 February falls on 28 February
// in other years. A lunar day falls on its Gregorian date; one kept in a leap month falls in the
// ordinary month of that number in years without that leap month.
QDate nextOccurrence(const QString& text, const QDate& from);

// Whether the text names a lunar day.
bool isLunarDay(const QString& text);

// The text as lists show it when the day falls on `when`: a lunar day carries its Gregorian date,
// "农历八月十五（9月25日）"; other texts stay as they are.
QString specialDayCaption(const QString& text, const QDate& when);

class TSpecialDayObj {
public:
    explicit TSpecialDayObj(DbConnection* connection = nullptr);

    // PEC_ONE_DAY, PEC_TWO_DAY, PEC_THREE_DAY of a customer (three empty texts when none).
    Result<QStringList> SpecialDays(qint64 servId);
    // Customers with a special day within [from, from + days): "档案编号", "客户名称", "联系电话1",
    // "联系电话2", "联系电话3", "特殊纪念日", "日期", in date order.
    GridListing UpcomingSpecialDays(const QDate& from, int days = 7);

private:
    TPublic m_query;
};

} // namespace qavo
