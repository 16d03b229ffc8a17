#pragma once
// The figures the statistics charts need beyond the bill-line listings.
#include "billing/billrecords.h"
#include "core/dayparts.h"
#include "core/result.h"
#include "core/tpublic.h"

#include <QDate>
#include <QList>
#include <QPair>

namespace qavo {

// The payment sums of the settled reservations started on one day, each account once.
struct DayPayments {
    QDate day;
    PaymentSums sums;
};

class TStatInfoObj {
public:
    // The payment sums per start day within the range, in day order; days without payments are
    // absent. One statement gives both the period's amount fields and its revenue chart.
    Result<QList<DayPayments>> PaymentsByDay(const TimeRange& range);
    // Amount due of the settled reservations per start day within the range, each account once;
    // days without payments are absent.
    Result<QList<QPair<QDate, double>>> RevenueByDay(const TimeRange& range);
    // Goods amount (charged − refunded, by the price the line totals use) per item name of the
    // settled lines the filter selects, narrowed to one item and/or one payment method when given.
    // Free lines and lines of a vanished ordering method add nothing. Unordered.
    Result<QList<QPair<QString, double>>> GoodsByItem(const BillFilter& filter, const QString& itemId = {},
                                                      const QString& payMethodId = {});

private:
    TPublic m_query;
};

} // namespace qavo
