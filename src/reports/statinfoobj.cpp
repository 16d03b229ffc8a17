#include "statinfoobj.h"

#include "billing/captions.h"
#include "billing/sqlpieces.h"
#include "core/gridtable.h"
#include "core/statement.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace qavo {

namespace {

using namespace BillColumn;

// The period's settled reservations (found first through the index on their start), their bills
// with each payment record, and the bills' lines with their items: a line is listed once per
// payment record of its bill (at least once), as always.
//
// On PostgreSQL the period's bills are gathered first, one probe per reservation (LATERAL, kept
// apart by OFFSET 0: left to itself the planner hashes every bill ever made), and their lines are
// then read in one index scan over their sorted numbers, at half the cost of a probe per bill.
// The lines come once each that way; the second part adds a copy for each further payment record
// of a bill, which nearly no bill has.
struct PeriodLines {
    QString columns; // the select list, "SELECT ..."
    QString item = QStringLiteral(" LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID"); // the line's item B
    QString joins;   // after the bill's lines A and their item B
    QString category; // the cost listing's category id, for a filter on it
};

using StatementPiece = std::function<void(Statement&)>;

Statement periodLines(Dialect dialect, const PeriodLines& shape, const StatementPiece& reservations,
                      const StatementPiece& lines = {})
{
    const QString& item = shape.item;
    Statement s;
    if (dialect != Dialect::Postgres) {
        s.add(shape.columns
              + QStringLiteral(" FROM DESTINE D JOIN CONSUME C ON C.DESTINE_ID=D.DESTINE_ID JOIN BILL A ON A.BILL_ID=C.BILL_ID")
              + item + QStringLiteral(" LEFT JOIN PAY_BILL E ON A.BILL_ID=E.BILL_ID") + shape.joins);
        reservations(s);
        if (lines)
            lines(s);
        return s;
    }
    s.add(QStringLiteral("WITH P AS MATERIALIZED (SELECT C.BILL_ID FROM DESTINE D"
                         " JOIN LATERAL (SELECT C.BILL_ID FROM CONSUME C WHERE C.DESTINE_ID=D.DESTINE_ID OFFSET 0) C ON TRUE"));
    reservations(s);
    s.add(QStringLiteral(") ") + shape.columns + QStringLiteral(" FROM BILL A") + item + shape.joins
          + QStringLiteral(" WHERE A.BILL_ID = ANY(ARRAY(SELECT BILL_ID FROM P))"));
    if (lines)
        lines(s);
    s.add(QStringLiteral(" UNION ALL ") + shape.columns
          + QStringLiteral(" FROM P JOIN LATERAL (SELECT E.BILL_ID FROM PAY_BILL E WHERE E.BILL_ID=P.BILL_ID OFFSET 1) E ON TRUE"
                           " JOIN BILL A ON A.BILL_ID=E.BILL_ID")
          + item + shape.joins + QStringLiteral(" WHERE TRUE"));
    if (lines)
        lines(s);
    return s;
}

// The bill-line listing's shown columns, the line's id (a line listed twice counts once) and the
// pay type. The hidden columns no statistics window reads are left out: every cell costs on a
// month's 33,000 lines.
PeriodLines linesShape()
{
    PeriodLines shape;
    shape.columns = QStringLiteral("SELECT A.ROW_ID") + as(Row) + QStringLiteral(", A.RESOURCE_ID") + as(Item)
                    + QStringLiteral(", A.RESOURCE_NAME") + as(ItemName) + QStringLiteral(", B.UNIT_CHARGE") + as(Price)
                    + QStringLiteral(", A.RESOURCE_NUM") + as(Quantity) + QStringLiteral(", A.DO_METHOD_NAME") + as(Method)
                    + QStringLiteral(", CASE A.FEE_CHARGE WHEN 0.0 THEN 0 ELSE B.UNIT_CHARGE*A.RESOURCE_NUM*(1-A.FEE_CHARGE) END") + as(Discount)
                    + QStringLiteral(", A.SERV_CHARGE") + as(Handwritten) + QStringLiteral(", M.PAY_TYPE") + as(LinePayType);
    shape.joins = QStringLiteral(" LEFT JOIN DO_METHOD M ON A.DO_METHOD=M.DO_METHOD");
    return shape;
}

const QStringList linesHidden = {Row, LinePayType};

// The cost listing's columns and joins: the lines' costs and sales by the item's present
// prices, and the top menu category (B.GROUP_NAME, B.CATEGORY_ID) through the item's present
// sub-group. PostgreSQL takes the few hundred items with their categories first and joins each
// line once (the lines' number is not known when it plans, and it joined the three tables to
// every line).
PeriodLines costShape(Dialect dialect)
{
    const bool pg = dialect == Dialect::Postgres;
    PeriodLines shape;
    shape.columns = QStringLiteral(
                        "SELECT %1 AS \"消费类别\", A.RESOURCE_NAME AS \"消费项目\", B.UNIT AS \"单位\", B.CB_CHARGE AS \"成本单价\","
                        " B.UNIT_CHARGE AS \"销售单价\", A.RESOURCE_NUM AS \"数量\", B.CB_CHARGE*A.RESOURCE_NUM AS \"成本金额\","
                        " B.UNIT_CHARGE*A.RESOURCE_NUM AS \"销售金额\", CASE A.FEE_CHARGE WHEN 0.0 THEN 0 ELSE B.UNIT_CHARGE*A.RESOURCE_NUM*(1-A.FEE_CHARGE) END")
                        .arg(pg ? QStringLiteral("B.GROUP_NAME") : QStringLiteral("G.GROUP_NAME"))
                    + as(Discount) + QStringLiteral(", A.SERV_CHARGE") + as(Handwritten);
    const QString categories = QStringLiteral(" LEFT JOIN RESOUCE_GROUP_NEXT F ON B.RESOURCE_GROUP_ID=F.RESOURCE_GROUP_NEXT_ID"
                                              " LEFT JOIN RESOURCE_GROUP G ON F.RESOURCE_GROUP_ID=G.RESOURCE_GROUP_ID");
    if (pg) {
        shape.item = QStringLiteral(" LEFT JOIN (SELECT B.RESOURCE_ID, B.UNIT, B.CB_CHARGE, B.UNIT_CHARGE, G.GROUP_NAME,"
                                    " G.RESOURCE_GROUP_ID AS CATEGORY_ID FROM RESOURCE B")
                     + categories + QStringLiteral(" OFFSET 0) B ON A.RESOURCE_ID=B.RESOURCE_ID");
        shape.category = QStringLiteral("B.CATEGORY_ID");
    } else {
        shape.joins = categories;
        shape.category = QStringLiteral("G.RESOURCE_GROUP_ID");
    }
    return shape;
}

StatementPiece inPeriod(const BillFilter& filter)
{
    return [filter](Statement& s) { billing_detail::settledInPeriod(s, QStringLiteral("D"), filter); };
}

// The listing's rows ordered by the fields (the first the most significant) without a sort of
// every row by the database: SQLite's binary order is UTF-8's byte order, the code point order
// the program sorts in (nulls first); on PostgreSQL, whose order is the database's collation
// (nulls last), the database orders only each field's few hundred distinct texts.
Statement paymentsStatement(Dialect dialect, const TimeRange& range)
{
    // A date, not a text, on PostgreSQL: a year's 50,000 payments are sorted by it.
    const QString day = dialect == Dialect::Postgres ? QStringLiteral("CAST(C.PREPARE_TIME AS DATE)")
                                                     : QStringLiteral("substr(C.PREPARE_TIME, 1, 10)");
    Statement s;
    if (dialect == Dialect::Postgres)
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
    return s;
}

QList<DayPayments> paymentsFrom(const SqlResult& result)
{
    QList<DayPayments> out;
    for (const QVariantList& row : result.rows)
        out.append({row.value(0).toDate(),
                    {row.value(1).toDouble(), row.value(2).toDouble(), row.value(3).toDouble(), row.value(4).toDouble(),
                     row.value(5).toDouble()}});
    return out;
}

GridListing orderedListing(TPublic& q, const Statement& s, const QStringList& hidden, const QStringList& orderBy,
                           PaymentsAlong* along = nullptr)
{
    GridListing g;
    if (along) {
        const Statement p = paymentsStatement(q.dialect(), along->range);
        const bool ok = q.OpenTableListingAndQuery(s.sql, s.params, hidden, &g, p.sql, p.params);
        along->days = resultOf(q, ok, paymentsFrom(q.result())); // before the ordering's reads
    } else {
        g = q.OpenBoundedListing(s.sql, s.params, hidden);
    }
    const bool pg = q.dialect() == Dialect::Postgres;
    const GridTable::TextOrder inProgram = [](std::vector<QStringView>& texts) {
        std::sort(texts.begin(), texts.end(), codePointLess);
        return true;
    };
    const GridTable::TextOrder byDatabase = [&q](std::vector<QStringView>& texts) {
        QJsonArray all;
        for (const QStringView t : texts)
            all.append(t.toString());
        if (!q.OpenQuery(QStringLiteral("SELECT n FROM json_array_elements_text(CAST(? AS json)) AS n ORDER BY n"),
                         {QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact))}))
            return false;
        std::unordered_map<QStringView, QStringView, TextViewHash, TextViewEqual> own;
        for (const QStringView t : texts)
            own.emplace(t, t);
        texts.clear();
        for (const QVariantList& row : q.result().rows) {
            const QString t = row.value(0).toString();
            const auto it = own.find(QStringView(t));
            if (it != own.end())
                texts.push_back(it->second);
        }
        return true;
    };
    // The sort keeps equal texts in order: the least significant field goes first.
    for (qsizetype i = orderBy.size() - 1; i >= 0 && g.ok && g.table; --i)
        g.ok = sortListingRows(g, g.table->fieldIndex(orderBy[i]), pg ? byDatabase : inProgram, !pg);
    return g;
}

GridListing orderedLines(TPublic& q, const Statement& s, PaymentsAlong* along = nullptr)
{
    return orderedListing(q, s, linesHidden, {ItemName}, along);
}

} // namespace

GridListing TStatInfoObj::ListPeriodLines(const BillFilter& filter, PaymentsAlong* along)
{
    return orderedLines(m_query, periodLines(m_query.dialect(), linesShape(), inPeriod(filter)), along);
}

GridListing TStatInfoObj::ListItemLines(const QString& itemId, const BillFilter& filter)
{
    const QVariant item = idValue(itemId);
    return orderedLines(m_query, periodLines(m_query.dialect(), linesShape(), inPeriod(filter), [&item](Statement& s) {
                            s.add(QStringLiteral(" AND B.RESOURCE_ID = ?"), item);
                        }));
}

GridListing TStatInfoObj::ListMonthLines(const QString& month, PaymentsAlong* along)
{
    const StatementPiece inMonth = [&month](Statement& s) { billing_detail::settledInMonth(s, QStringLiteral("D"), month); };
    return orderedLines(m_query, periodLines(m_query.dialect(), linesShape(), inMonth), along);
}

Result<QList<DayPayments>> TStatInfoObj::PaymentsByDay(const TimeRange& range)
{
    const Statement s = paymentsStatement(m_query.dialect(), range);
    const bool ok = m_query.OpenQuery(s.sql, s.params);
    return resultOf(m_query, ok, ok ? paymentsFrom(m_query.result()) : QList<DayPayments>());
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

GridListing TStatInfoObj::ListPeriodCosts(const BillFilter& filter, PaymentsAlong* along)
{
    return orderedListing(m_query, periodLines(m_query.dialect(), costShape(m_query.dialect()), inPeriod(filter)), {},
                          {QStringLiteral("消费类别"), ItemName}, along);
}

GridListing TStatInfoObj::ListCategoryCosts(const BillFilter& filter, const QString& categoryId)
{
    const PeriodLines shape = costShape(m_query.dialect());
    const Statement s = periodLines(m_query.dialect(), shape, inPeriod(filter), [&](Statement& s) {
        s.optionalId(QStringLiteral(" AND %1 = ?").arg(shape.category), categoryId);
    });
    return orderedListing(m_query, s, {ItemName, QStringLiteral("单位"), QStringLiteral("成本单价"), QStringLiteral("销售单价")},
                          {QStringLiteral("消费类别"), ItemName});
}

} // namespace qavo
