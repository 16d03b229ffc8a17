#include "statinfoobj.h"

#include "billing/sqlpieces.h"
#include "core/statement.h"

namespace qavo {

Result<QList<DayPayments>> TStatInfoObj::PaymentsByDay(const TimeRange& range)
{
    const QString day = m_query.dialect() == Dialect::Postgres ? QStringLiteral("to_char(C.PREPARE_TIME, 'YYYY-MM-DD')")
                                                                : QStringLiteral("substr(C.PREPARE_TIME, 1, 10)");
    Statement s;
    s.add(QStringLiteral("SELECT %1 AS STADAY, SUM(A.CARD_FEE_CHARGE), SUM(A.ROOM_CHARGE), SUM(A.PEC_CHARGE), SUM(A.PEC_FEE_CHARGE),"
                         " SUM(A.DUE_CHARGE) FROM DESTINE C JOIN CONSUME B ON B.DESTINE_ID=C.DESTINE_ID"
                         " JOIN PAY_BILL A ON A.BILL_ID=B.BILL_ID WHERE C.PAY_STATE='JF4' AND ")
              .arg(day)
          + billing_detail::onceAnAccount(QStringLiteral("A")));
    s.range(QStringLiteral("C.PREPARE_TIME"), range);
    s.add(QStringLiteral(" GROUP BY %1 ORDER BY STADAY").arg(day));
    QList<DayPayments> out;
    const bool ok = m_query.OpenQuery(s.sql, s.params);
    if (ok)
        for (const QVariantList& row : m_query.result().rows)
            out.append({QDate::fromString(row.value(0).toString(), QStringLiteral("yyyy-MM-dd")),
                        {row.value(1).toDouble(), row.value(2).toDouble(), row.value(3).toDouble(), row.value(4).toDouble(),
                         row.value(5).toDouble()}});
    return resultOf(m_query, ok, out);
}

Result<QList<QPair<QDate, double>>> TStatInfoObj::RevenueByDay(const TimeRange& range)
{
    const Result<QList<DayPayments>> days = PaymentsByDay(range);
    if (!days)
        return days.failedAs<QList<QPair<QDate, double>>>();
    QList<QPair<QDate, double>> out;
    for (const DayPayments& d : *days)
        out.append({d.day, d.sums.due});
    return Result<QList<QPair<QDate, double>>>::of(out);
}

Result<QList<QPair<QString, double>>> TStatInfoObj::GoodsByItem(const BillFilter& filter, const QString& itemId, const QString& payMethodId)
{
    // The same lines and prices as the period line totals, so the items add up to the goods amount
    // of the total row.
    Statement s;
    s.add(QStringLiteral(
        "SELECT A.RESOURCE_NAME,"
        " SUM(CASE WHEN TRIM(B.PAY_TYPE) = '0' THEN A.RESOURCE_NUM * COALESCE(C.UNIT_CHARGE, 0)"
        " WHEN TRIM(B.PAY_TYPE) = '2' THEN -A.RESOURCE_NUM * COALESCE(C.UNIT_CHARGE, 0) ELSE 0 END)"
        " FROM DESTINE F JOIN CONSUME E ON E.DESTINE_ID=F.DESTINE_ID"
        " JOIN BILL A ON A.BILL_ID=E.BILL_ID"
        " LEFT JOIN DO_METHOD B ON A.DO_METHOD=B.DO_METHOD"
        " LEFT JOIN RESOURCE C ON A.RESOURCE_ID=C.RESOURCE_ID"));
    if (!payMethodId.trimmed().isEmpty())
        s.add(QStringLiteral(" LEFT JOIN PAY_BILL G ON A.BILL_ID=G.BILL_ID"));
    billing_detail::settledInPeriod(s, QStringLiteral("F"), filter);
    if (!itemId.trimmed().isEmpty())
        s.add(QStringLiteral(" AND A.RESOURCE_ID = ?"), idValue(itemId.trimmed()));
    s.optionalId(QStringLiteral(" AND G.PAY_METHOD = ?"), payMethodId.trimmed());
    s.add(QStringLiteral(" GROUP BY A.RESOURCE_NAME"));
    QList<QPair<QString, double>> out;
    const bool ok = m_query.OpenQuery(s.sql, s.params);
    for (const QVariantList& row : m_query.result().rows)
        out.append({row.value(0).toString(), row.value(1).toDouble()});
    return resultOf(m_query, ok, out);
}

} // namespace qavo
