#pragma once
// The reservation calendar's counts: reservations of a month per day and pay state, read in one
// grouped statement, and the 31 day texts made from those rows.
#include "core/result.h"
#include "core/tpublic.h"

#include <QDate>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qavo {

struct DayStateCount {
    QDate day;
    QString payState; // trimmed
    qint64 count = 0;
};

// Between the parts of a day text: three tabs and six carriage returns.
extern const QString DayTextSeparator;

// One text per day of the month (31, day 1 first): "预定数:" with the reservations waiting (JF0
// and any unknown state), then the separator and "消费数:" for open bills (JF1), then the
// separator and "结帐数:" for settled ones (JF4); a part with no reservations is left out. Counts
// of one day are added up whatever order the rows come in.
QStringList dayCountTexts(const QVector<DayStateCount>& rows);

class TDayCountInfoObj {
public:
    explicit TDayCountInfoObj(DbConnection* connection = nullptr);

    // Reservations starting in the month of `month`, per day and pay state (a failed statement is
    // reported by the runner unless it is quiet).
    Result<QVector<DayStateCount>> CountMonth(const QDate& month);

    TPublic& runner() { return m_query; }

private:
    TPublic m_query;
};

} // namespace qavo
