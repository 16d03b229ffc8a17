/*
 * Turns a month of reservations into the calendar's day texts in two steps:
 * TDayCountInfoObj::CountMonth reads one grouped row per start day and pay state through its
 * TPublic runner, and dayCountTexts folds those rows into 31 fixed slots and words them. The two
 * steps share only the DayStateCount rows, so the text step accepts rows from any source, in any
 * order.
 */
#include "daycounts.h"

#include "core/codes.h"
#include "core/dayparts.h"

#include <QCoreApplication>

namespace qavo {

const QString DayTextSeparator = QStringLiteral("\t\t\t\r\r\r\r\r\r");

QStringList dayCountTexts(const QVector<DayStateCount>& rows)
{
    struct Counts {
        qint64 waiting = 0, consuming = 0, settled = 0;
    };
    // Indexed by day of month minus one; the member defaults start every slot at zero, so a month
    // shorter than 31 days gets empty texts in its last slots.
    Counts days[31];
    for (const DayStateCount& r : rows) {
        const int d = r.day.day();
        // Rows with an invalid date or a day outside 1..31 are dropped rather than indexing
        // outside the array.
        if (!r.day.isValid() || d < 1 || d > 31)
            continue;
        Counts& c = days[d - 1];
        // For example, day 5 with rows (Open, 2) and (Settled, 1) leaves days[4] at waiting 0,
        // consuming 2, settled 1.
        if (r.payState == PayState::Open)
            c.consuming += r.count;
        else if (r.payState == PayState::Settled)
            c.settled += r.count;
        else
            c.waiting += r.count;
    }
    QStringList texts;
    for (const Counts& c : days) {
        QString t;
        if (c.waiting > 0)
            t = QCoreApplication::translate("DayCounts", "预定数:%1").arg(c.waiting);
        if (c.consuming > 0)
            t += DayTextSeparator + QCoreApplication::translate("DayCounts", "消费数:%1").arg(c.consuming);
        if (c.settled > 0)
            t += DayTextSeparator + QCoreApplication::translate("DayCounts", "结帐数:%1").arg(c.settled);
        texts << t;
    }
    return texts;
}

TDayCountInfoObj::TDayCountInfoObj(DbConnection* connection) : m_query(connection) {}

Result<QVector<DayStateCount>> TDayCountInfoObj::CountMonth(const QDate& month)
{
    const TimeRange r = monthRange(month.year(), month.month());
    // The start day is cut from PREPARE_TIME as YYYY-MM-DD text; the same expression fills both
    // %1, so the selected column and the grouping agree.
    const QString day = m_query.dialect() == Dialect::Postgres ? QStringLiteral("to_char(PREPARE_TIME, 'YYYY-MM-DD')")
                                                               : QStringLiteral("substr(PREPARE_TIME, 1, 10)");
    if (!m_query.OpenQuery(QStringLiteral("SELECT %1 AS PREPARE_TIME, PAY_STATE, COUNT(*) AS DESTINE_COUNT FROM DESTINE "
                                          "WHERE PREPARE_TIME >= ? AND PREPARE_TIME < ? GROUP BY %1, PAY_STATE")
                               .arg(day),
                           {r.start, r.end}))
        return Result<QVector<DayStateCount>>::failure(failureText(m_query));
    QVector<DayStateCount> out;
    const SqlResult& res = m_query.result();
    out.reserve(res.RecordCount());
    for (int i = 0; i < res.RecordCount(); ++i)
        out.append({QDate::fromString(res.value(i, 0).toString().left(10), QStringLiteral("yyyy-MM-dd")),
                    res.value(i, 1).toString().trimmed(), res.value(i, 2).toLongLong()});
    return Result<QVector<DayStateCount>>::of(out);
}

} // namespace qavo
