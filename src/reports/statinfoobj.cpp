#include "statinfoobj.h"

#include "billing/sqlpieces.h"
#include "core/statement.h"

namespace qavo {

QList<QPair<QDate, double>> TStatInfoObj::RevenueByDay(const TimeRange& range)
{
    const QString day = m_query.dialect() == Dialect::Postgres ? QStringLiteral("to_char(C.PREPARE_TIME, 'YYYY-MM-DD')")
                                                                : QStringLiteral("substr(C.PREPARE_TIME, 1, 10)");
    Statement s;
    s.add(QStringLiteral("SELECT %1 AS STADAY, SUM(A.DUE_CHARGE) FROM DESTINE C JOIN CONSUME B ON B.DESTINE_ID=C.DESTINE_ID"
                         " JOIN PAY_BILL A ON A.BILL_ID=B.BILL_ID WHERE C.PAY_STATE='JF4' AND ")
              .arg(day)
          + billing_detail::onceAnAccount(QStringLiteral("A")));
    s.range(QStringLiteral("C.PREPARE_TIME"), range);
    s.add(QStringLiteral(" GROUP BY %1 ORDER BY STADAY").arg(day));
    QList<QPair<QDate, double>> out;
    if (m_query.OpenQuery(s.sql, s.params))
        for (const QVariantList& row : m_query.result().rows)
            out.append({QDate::fromString(row.value(0).toString(), QStringLiteral("yyyy-MM-dd")), row.value(1).toDouble()});
    return out;
}

} // namespace qavo
