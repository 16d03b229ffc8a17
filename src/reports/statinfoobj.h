#pragma once
// The figures the statistics charts need beyond the bill-line listings.
#include "core/dayparts.h"
#include "core/tpublic.h"

#include <QDate>
#include <QList>
#include <QPair>

namespace qavo {

class TStatInfoObj {
public:
    // Amount due of the settled reservations per start day within the range, each account once;
    // days without payments are absent.
    QList<QPair<QDate, double>> RevenueByDay(const TimeRange& range);
    bool lastOk() const { return !m_query.lastError().isValid(); }

private:
    TPublic m_query;
};

} // namespace qavo
