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

// Hidden column of the statistics' line listings: the ordering method's pay type, so that the
// line totals are added up from the listing's own rows.
inline const QString LinePayType = QStringLiteral("PAY_TYPE");

// The payment sums per day of a range, asked for with a listing: on PostgreSQL both are read
// in one round trip.
struct PaymentsAlong {
    TimeRange range;
    Result<QList<DayPayments>> days = Result<QList<DayPayments>>::of({});
};

class TStatInfoObj {
public:
    // The settled lines of the period, of one item in the period, or of a "yyyy-MM" month, as
    // the bill-line listings give them ordered by item name, with LinePayType hidden besides.
    // The rows are placed here rather than sorted by the database: on SQLite in its binary
    // order, on PostgreSQL by the database's order (its collation) of the distinct names.
    // With along, its payment sums (as PaymentsByDay gives them) are read as well.
    GridListing ListPeriodLines(const BillFilter& filter, PaymentsAlong* along = nullptr);
    GridListing ListItemLines(const QString& itemId, const BillFilter& filter);
    GridListing ListMonthLines(const QString& month, PaymentsAlong* along = nullptr);
    // The costs and sales of the period's settled lines by menu category and item name, all or
    // of one category (which shows only category, quantity and amounts), ordered as above.
    GridListing ListPeriodCosts(const BillFilter& filter, PaymentsAlong* along = nullptr);
    GridListing ListCategoryCosts(const BillFilter& filter, const QString& categoryId);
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
