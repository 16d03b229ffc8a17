/*
 * Reads and writes bill accounts, which group the bills paid together, and adds up bill lines, all
 * through the one TPublic runner m_query, so each call's result must be read before the next call
 * on the same object. Numbering, merge look-ups, promotion and moves change or read BILL_ACCOUNT
 * rows. The account and bill totals fetch each line and let lineTotals add them in the program.
 * The period totals build a Statement from headB or headC plus a settled-in-period filter, and
 * read the two sums the database returns. resultOf pairs each value with the runner's success or
 * failure.
 */
#include "billaccountinfo.h"

#include "sqlpieces.h"

namespace qavo {

using billing_detail::Statement;

namespace {

// The column order matters: totals() reads column 1 as the quantity, 2 as the pay type and 3 as
// the unit charge.
const QString lineSelect = QStringLiteral(
    "SELECT A.RESOURCE_ID, A.RESOURCE_NUM, B.PAY_TYPE, C.UNIT_CHARGE, A.FEE_CHARGE, A.SERV_CHARGE FROM BILL A");

// The LEFT JOINs keep a line with no pay method or resource; its pay type then reads as an empty
// string and its unit charge as 0.
const QString headA = lineSelect + QStringLiteral(
    " LEFT JOIN BILL_ACCOUNT D ON A.BILL_ID=D.BILL_ID"
    " LEFT JOIN DO_METHOD B ON A.DO_METHOD=B.DO_METHOD"
    " LEFT JOIN RESOURCE C ON A.RESOURCE_ID=C.RESOURCE_ID");

// The period totals are summed by the database: a month of lines never travels to the program.
// The settled reservations of the period come first, found through the index on their start.
const QString headB = QStringLiteral(
    "SELECT SUM(CASE WHEN TRIM(B.PAY_TYPE) = '0' THEN A.RESOURCE_NUM * COALESCE(C.UNIT_CHARGE, 0) ELSE 0 END),"
    " SUM(CASE WHEN TRIM(B.PAY_TYPE) = '2' THEN A.RESOURCE_NUM * COALESCE(C.UNIT_CHARGE, 0) ELSE 0 END)"
    " FROM DESTINE F JOIN CONSUME E ON E.DESTINE_ID=F.DESTINE_ID"
    " JOIN BILL A ON A.BILL_ID=E.BILL_ID"
    " LEFT JOIN DO_METHOD B ON A.DO_METHOD=B.DO_METHOD"
    " LEFT JOIN RESOURCE C ON A.RESOURCE_ID=C.RESOURCE_ID");

// The PAY_BILL join under alias G is what the earn-manager, cashier and pay-method filters refer
// to.
const QString headC = headB + QStringLiteral(" LEFT JOIN PAY_BILL G ON A.BILL_ID=G.BILL_ID");

// Settled reservations started within the days, with the optional room type, room and customer.
Statement periodStatement(const QString& head, const BillFilter& f)
{
    Statement s;
    // "F" is headB's alias for DESTINE, whose start the period filter is applied to.
    billing_detail::settledInPeriod(s.add(head), QStringLiteral("F"), f);
    return s;
}

} // namespace

bool TBillAccountInfoObj::AddBillAccount(const TBillAccount& a)
{
    // Values are bound to the placeholders in the listed column order.
    return m_query.ExecSql(
        QStringLiteral("INSERT INTO BILL_ACCOUNT(BILL_ID, BILL_ACCOUNT, CREATE_DATE, STATE, GROUP_FLAG) VALUES(?, ?, ?, ?, ?)"),
        {a.BILL_ID, a.BILL_ACCOUNT, a.CREATE_DATE, a.STATE, a.GROUP_FLAG});
}

Result<qint64> TBillAccountInfoObj::NextAccountNumber()
{
    // good carries the first failure forward, so the MAX query is skipped when the lock could not
    // be taken.
    bool good = true;
    // Two workstations opening bills at once must not draw the same number; SQLite's
    // BEGIN IMMEDIATE already serialises writers.
    if (m_query.dialect() == Dialect::Postgres)
        good = m_query.ExecSql(QStringLiteral("SELECT pg_advisory_xact_lock(74110301)"));
    // MAX on an empty table is NULL, which reads as 0, so the first account gets 1; with 41 as the
    // largest, the next is 42.
    if (good)
        good = m_query.OpenQuery(QStringLiteral("SELECT MAX(BILL_ACCOUNT) FROM BILL_ACCOUNT"));
    // On failure the value is 0 and the runner's failure goes into the result.
    return resultOf(m_query, good, good ? m_query.result().scalar().toLongLong() + 1 : 0);
}

Result<BillMerge> TBillAccountInfoObj::MergeOfDestine(qint64 destineId)
{
    // A consume row with no account row gives a NULL flag, read as 0, which counts as Own.
    const bool ok = m_query.OpenQuery(QStringLiteral("SELECT C.BILL_ID, CASE WHEN A.GROUP_FLAG = '1' THEN 1 ELSE 0 END"
                                                     " FROM CONSUME C LEFT JOIN BILL_ACCOUNT A ON A.BILL_ID = C.BILL_ID"
                                                     " WHERE C.DESTINE_ID = ? ORDER BY C.BILL_ID"),
                                      {destineId});
    BillMerge m = BillMerge::NoBill;
    // Only the first row, the lowest BILL_ID, decides; no rows means NoBill.
    if (ok && m_query.RecordCount() > 0)
        m = m_query.result().value(0, 1).toInt() == 1 ? BillMerge::Merged : BillMerge::Own;
    return resultOf(m_query, ok, m);
}

bool TBillAccountInfoObj::PromoteOldestMergedBill(qint64 account, qint64 leavingBillId)
{
    // Clears the flag on the lowest ROW_ID among the account's other bills. When the leaving bill
    // is itself flagged '1', NOT EXISTS is false and nothing changes. When the account has no
    // other bill, MIN is NULL and no row matches.
    return m_query.ExecSql(QStringLiteral("UPDATE BILL_ACCOUNT SET GROUP_FLAG = '0' WHERE ROW_ID = (SELECT MIN(ROW_ID) "
                                          "FROM BILL_ACCOUNT WHERE BILL_ACCOUNT = ? AND BILL_ID <> ?) "
                                          "AND NOT EXISTS (SELECT 1 FROM BILL_ACCOUNT WHERE BILL_ID = ? AND GROUP_FLAG = '1')"),
                           {account, leavingBillId, leavingBillId});
}

bool TBillAccountInfoObj::MoveAccount(qint64 fromAccount, qint64 toAccount)
{
    // Every row of fromAccount is renumbered; GROUP_FLAG values are left as they are.
    return m_query.ExecSql(QStringLiteral("UPDATE BILL_ACCOUNT SET BILL_ACCOUNT = ? WHERE BILL_ACCOUNT = ?"), {toAccount, fromAccount});
}

GridListing TBillAccountInfoObj::ListMergedBills(qint64 account)
{
    // Shown as column titles; the grid translates them.
    [[maybe_unused]] static const char* const captions[] = {QT_TRANSLATE_NOOP("Caption", "帐单流水号"), QT_TRANSLATE_NOOP("Caption", "客户"),
                                                            QT_TRANSLATE_NOOP("Caption", "房间名称")};
    GridListing g;
    // The room number column is fetched but kept out of view.
    g.hidden = {QStringLiteral("房间编号")};
    g.ok = m_query.OpenQuery(QStringLiteral("SELECT A.BILL_ID AS \"帐单流水号\", B.ROOM_ID AS \"房间编号\", B.SERV_NAME AS \"客户\","
                                            " B.ROOM_NAME AS \"房间名称\" FROM BILL_ACCOUNT A LEFT JOIN CONSUME B ON A.BILL_ID=B.BILL_ID"
                                            " WHERE A.BILL_ACCOUNT = ? AND A.GROUP_FLAG='1' ORDER BY A.BILL_ID"),
                             {account});
    // The data is taken even when the query failed, so callers must check g.ok.
    g.data = m_query.result();
    return g;
}

int TBillAccountInfoObj::GetRoomCapacity(qint64 destineId)
{
    if (!m_query.OpenQuery(QStringLiteral("SELECT A.COMPACITY FROM ROOM A, DESTINE B WHERE A.ROOM_ID=B.ROOM_ID AND B.DESTINE_ID = ?"),
                           {destineId}))
        return 0;
    // A NULL capacity also reads as 0.
    return m_query.result().scalar().toInt();
}

Result<LineTotals> TBillAccountInfoObj::totals(const QString& sql, const QVariantList& params)
{
    const bool ok = m_query.OpenQuery(sql, params);
    QVector<LineRow> rows;
    const SqlResult& r = m_query.result();
    rows.reserve(r.RecordCount());
    for (const QVariantList& row : r.rows)
        rows.append({row.value(1).toDouble(), row.value(3).toDouble(), row.value(2).toString()});
    return resultOf(m_query, ok, lineTotals(rows));
}

Result<LineTotals> TBillAccountInfoObj::SumAccount(qint64 account)
{
    return totals(headA + QStringLiteral(" WHERE D.BILL_ACCOUNT = ?"), {account});
}

Result<LineTotals> TBillAccountInfoObj::SumBill(qint64 billId)
{
    return totals(headA + QStringLiteral(" WHERE D.BILL_ID = ?"), {billId});
}

Result<LineTotals> TBillAccountInfoObj::summed(const Statement& s)
{
    LineTotals t;
    const bool ok = m_query.OpenQuery(s.sql, s.params);
    // With no settled lines the SUMs are NULL and read as 0.
    if (ok && m_query.RecordCount() > 0) {
        t.charged = m_query.result().value(0, 0).toDouble();
        t.refund = m_query.result().value(0, 1).toDouble();
    }
    return resultOf(m_query, ok, t);
}

Result<LineTotals> TBillAccountInfoObj::SumByDate(const BillFilter& f)
{
    return summed(periodStatement(headB, f));
}

Result<LineTotals> TBillAccountInfoObj::SumByEarnManager(const BillFilter& f, const QString& staffId)
{
    Statement s = periodStatement(headC, f);
    // headC is needed here because the filter is on PAY_BILL's column.
    s.optionalId(QStringLiteral(" AND G.EARN_MANAGER = ?"), staffId);
    return summed(s);
}

Result<LineTotals> TBillAccountInfoObj::SumByCashier(const BillFilter& f, const QString& cashierId)
{
    Statement s = periodStatement(headC, f);
    s.optionalId(QStringLiteral(" AND G.SY_MAN = ?"), cashierId);
    return summed(s);
}

Result<LineTotals> TBillAccountInfoObj::SumByPayMethod(const BillFilter& f, const QString& methodId)
{
    Statement s = periodStatement(headC, f);
    s.optionalId(QStringLiteral(" AND G.PAY_METHOD = ?"), methodId);
    return summed(s);
}

Result<LineTotals> TBillAccountInfoObj::SumByMonth(const QString& month)
{
    Statement s;
    // A month, rather than a range of days, selects the settled reservations.
    billing_detail::settledInMonth(s.add(headB), QStringLiteral("F"), month);
    return summed(s);
}

Result<LineTotals> TBillAccountInfoObj::SumByItem(const QString& itemId, const BillFilter& f)
{
    Statement s = periodStatement(headB, f);
    // The item filter is on the line's resource, after the period filter.
    s.add(QStringLiteral(" AND A.RESOURCE_ID = ?"), billing_detail::idValue(itemId));
    return summed(s);
}

} // namespace qavo
