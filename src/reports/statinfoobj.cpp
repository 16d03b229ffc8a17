#include "statinfoobj.h"

#include "billing/captions.h"
#include "billing/sqlpieces.h"
#include "core/gridtable.h"
#include "core/statement.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <unordered_map>

namespace qavo {

namespace {

using namespace BillColumn;

// The bill-line listing's columns and joins, and the pay type. The settled reservations of the
// period are found first through the index on their start, then their bills and lines. On
// PostgreSQL the bill and its payment records are probed per reservation (LATERAL, kept apart by
// OFFSET 0): left to itself the planner hashes every bill and every payment record ever made,
// which grows with the years kept rather than with the period.
QString linesHead(Dialect dialect)
{
    const QString columns = QStringLiteral("SELECT A.ROW_ID") + as(Row) + QStringLiteral(", C.BILL_ID AS \"BILL_ID\", A.RESOURCE_ID") + as(Item)
        + QStringLiteral(", A.RESOURCE_NAME") + as(ItemName) + QStringLiteral(", B.UNIT_CHARGE") + as(Price)
        + QStringLiteral(", A.RESOURCE_NUM") + as(Quantity) + QStringLiteral(", A.DO_METHOD_NAME") + as(Method)
        + QStringLiteral(", A.SERV_MANAGER_NAME") + as(Waiter) + QStringLiteral(", A.DEPICTION") + as(HandName)
        + QStringLiteral(", CASE A.FEE_CHARGE WHEN 0.0 THEN 0 ELSE B.UNIT_CHARGE*A.RESOURCE_NUM*(1-A.FEE_CHARGE) END") + as(Discount)
        + QStringLiteral(", A.SERV_CHARGE") + as(Handwritten)
        + QStringLiteral(", D.DESTINE_ID AS \"预定编号\", B.RESOURCE_GROUP_ID AS \"RESOURCE_GROUP_ID\", M.PAY_TYPE") + as(LinePayType);
    if (dialect == Dialect::Postgres)
        return columns
            + QStringLiteral(" FROM DESTINE D JOIN LATERAL (SELECT C.BILL_ID FROM CONSUME C WHERE C.DESTINE_ID=D.DESTINE_ID OFFSET 0) C ON TRUE"
                             " JOIN BILL A ON A.BILL_ID=C.BILL_ID"
                             " LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID"
                             " LEFT JOIN LATERAL (SELECT 1 AS PAID FROM PAY_BILL E WHERE E.BILL_ID=C.BILL_ID OFFSET 0) E ON TRUE"
                             " LEFT JOIN DO_METHOD M ON A.DO_METHOD=M.DO_METHOD");
    return columns
        + QStringLiteral(" FROM DESTINE D JOIN CONSUME C ON C.DESTINE_ID=D.DESTINE_ID"
                         " JOIN BILL A ON A.BILL_ID=C.BILL_ID"
                         " LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID"
                         " LEFT JOIN PAY_BILL E ON A.BILL_ID=E.BILL_ID"
                         " LEFT JOIN DO_METHOD M ON A.DO_METHOD=M.DO_METHOD");
}

const QStringList linesHidden = {Row, QStringLiteral("BILL_ID"), Waiter, HandName, QStringLiteral("预定编号"),
                                 QStringLiteral("RESOURCE_GROUP_ID"), LinePayType};

// The rows by item name without a sort of every row by the database: SQLite's binary order is
// UTF-8's byte order, the code point order the program sorts in; on PostgreSQL, whose order is
// the database's collation, the database orders only the few hundred distinct names.
GridListing orderedLines(TPublic& q, const Statement& s)
{
    GridListing g = q.OpenTableListing(s.sql, s.params, linesHidden);
    if (!g.ok || !g.table)
        return g;
    const int name = g.table->fieldIndex(ItemName);
    if (q.dialect() != Dialect::Postgres) {
        sortListingRows(g, name, [](std::vector<QStringView>& names) {
            std::sort(names.begin(), names.end(), codePointLess);
            return true;
        }, true);
        return g;
    }
    g.ok = sortListingRows(g, name, [&q](std::vector<QStringView>& names) {
        QJsonArray all;
        for (const QStringView n : names)
            all.append(n.toString());
        if (!q.OpenQuery(QStringLiteral("SELECT n FROM json_array_elements_text(CAST(? AS json)) AS n ORDER BY n"),
                         {QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact))}))
            return false;
        std::unordered_map<QStringView, QStringView, TextViewHash, TextViewEqual> own;
        for (const QStringView n : names)
            own.emplace(n, n);
        const SqlResult& sorted = q.result();
        names.clear();
        for (const QVariantList& row : sorted.rows) {
            const QString n = row.value(0).toString();
            const auto it = own.find(QStringView(n));
            if (it != own.end())
                names.push_back(it->second);
        }
        return true;
    }, false); // PostgreSQL puts nulls last
    return g;
}

} // namespace

GridListing TStatInfoObj::ListPeriodLines(const BillFilter& filter)
{
    Statement s;
    billing_detail::settledInPeriod(s.add(linesHead(m_query.dialect())), QStringLiteral("D"), filter);
    return orderedLines(m_query, s);
}

GridListing TStatInfoObj::ListItemLines(const QString& itemId, const BillFilter& filter)
{
    Statement s;
    billing_detail::settledInPeriod(s.add(linesHead(m_query.dialect())), QStringLiteral("D"), filter);
    s.add(QStringLiteral(" AND B.RESOURCE_ID = ?"), idValue(itemId));
    return orderedLines(m_query, s);
}

GridListing TStatInfoObj::ListMonthLines(const QString& month)
{
    Statement s;
    s.add(linesHead(m_query.dialect()));
    billing_detail::settledInMonth(s, QStringLiteral("D"), month);
    return orderedLines(m_query, s);
}

Result<QList<DayPayments>> TStatInfoObj::PaymentsByDay(const TimeRange& range)
{
    const QString day = m_query.dialect() == Dialect::Postgres ? QStringLiteral("to_char(C.PREPARE_TIME, 'YYYY-MM-DD')")
                                                                : QStringLiteral("substr(C.PREPARE_TIME, 1, 10)");
    Statement s;
    if (m_query.dialect() == Dialect::Postgres)
        // The period's bills and their merge flags probed per reservation, as in the line listing:
        // an anti-join would hash every merged bill ever made.
        s.add(QStringLiteral("SELECT %1 AS STADAY, SUM(A.CARD_FEE_CHARGE), SUM(A.ROOM_CHARGE), SUM(A.PEC_CHARGE), SUM(A.PEC_FEE_CHARGE),"
                             " SUM(A.DUE_CHARGE) FROM DESTINE C"
                             " JOIN LATERAL (SELECT B.BILL_ID FROM CONSUME B WHERE B.DESTINE_ID=C.DESTINE_ID OFFSET 0) B ON TRUE"
                             " JOIN PAY_BILL A ON A.BILL_ID=B.BILL_ID WHERE C.PAY_STATE='JF4'"
                             " AND (SELECT 1 FROM BILL_ACCOUNT X WHERE X.BILL_ID=A.BILL_ID AND X.GROUP_FLAG='1' LIMIT 1) IS NULL")
                  .arg(day));
    else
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
