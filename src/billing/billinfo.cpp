/*
 * Reads and writes bills, bill accounts and their listings through the one query object m_query.
 * BILL_ACCOUNT rows tie each bill to an account, and a bill merged into another account keeps its
 * lines but gets that account with GROUP_FLAG '1'. The listings are built as Statement pieces from
 * shared column fragments: lineColumns for bill lines and costHead for cost figures. The period
 * listings narrow them to settled reservations through billing_detail before adding their own key
 * and ordering. Lookups hand the query's success and the value read to resultOf, so callers can
 * tell a failed query from an empty answer.
 */
#include "billinfo.h"

#include "captions.h"
#include "sqlpieces.h"

#include "reservations/destineinfoobj.h"

#include <QCoreApplication>

namespace qavo {

using billing_detail::Statement;

namespace {

using namespace BillColumn;

// The discount a line shows: FEE_CHARGE 0.0 means no rate was applied, not a free line. Otherwise
// it is price times quantity times the part taken off. For example, price 20, quantity 3 and rate
// 0.8 give 20*3*(1-0.8) = 12.
const QString discountColumn =
    QStringLiteral(" CASE A.FEE_CHARGE WHEN 0.0 THEN 0 ELSE B.UNIT_CHARGE*A.RESOURCE_NUM*(1-A.FEE_CHARGE) END") + as(Discount);

// The shared select list, aliased A for the BILL line, B for its RESOURCE and C for CONSUME. Every
// statement that starts with it must join those three aliases.
const QString lineColumns = QStringLiteral("SELECT A.ROW_ID") + as(Row) + QStringLiteral(", C.BILL_ID AS \"BILL_ID\", A.RESOURCE_ID")
                            + as(Item) + QStringLiteral(", A.RESOURCE_NAME") + as(ItemName) + QStringLiteral(", B.UNIT_CHARGE")
                            + as(Price) + QStringLiteral(", A.RESOURCE_NUM") + as(Quantity) + QStringLiteral(", A.DO_METHOD_NAME")
                            + as(Method) + QStringLiteral(", A.SERV_MANAGER_NAME") + as(Waiter) + QStringLiteral(", A.DEPICTION")
                            + as(HandName) + QLatin1Char(',') + discountColumn + QStringLiteral(", A.SERV_CHARGE") + as(Handwritten);

// The period listings' head; payAlias names the joined payment record. The settled reservations
// of the period are found first through the index on their start, then their lines.
QString lineHead(const QString& payAlias)
{
    // The payment alias is where linesWithKey's filters look: it passes "G" so that its pieces
    // "G.EARN_MANAGER", "G.SY_MAN" and "G.PAY_METHOD" resolve. The other listings pass "E". LEFT
    // JOINs keep lines whose item or payment row is missing.
    return lineColumns
        + QStringLiteral(", D.DESTINE_ID AS \"预定编号\", B.RESOURCE_GROUP_ID AS \"RESOURCE_GROUP_ID\""
                         " FROM DESTINE D JOIN CONSUME C ON C.DESTINE_ID=D.DESTINE_ID"
                         " JOIN BILL A ON A.BILL_ID=C.BILL_ID"
                         " LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID"
                         " LEFT JOIN PAY_BILL %1 ON A.BILL_ID=%1.BILL_ID")
              .arg(payAlias);
}

// Hidden by the names the select list gives them, so these must match the as() and inline aliases
// above.
const QStringList lineHidden = {Row, QStringLiteral("BILL_ID"), Waiter, HandName, QStringLiteral("预定编号"),
                                QStringLiteral("RESOURCE_GROUP_ID")};

// Cost and sales per line, with the category reached from the item's group through
// RESOUCE_GROUP_NEXT to RESOURCE_GROUP G. All joins after BILL are LEFT, so a line without an item
// or group still appears with empty figures.
const QString costHead = QStringLiteral(
    "SELECT G.GROUP_NAME AS \"消费类别\", A.RESOURCE_NAME AS \"消费项目\", B.UNIT AS \"单位\", B.CB_CHARGE AS \"成本单价\","
    " B.UNIT_CHARGE AS \"销售单价\", A.RESOURCE_NUM AS \"数量\", B.CB_CHARGE*A.RESOURCE_NUM AS \"成本金额\","
    " B.UNIT_CHARGE*A.RESOURCE_NUM AS \"销售金额\",") + discountColumn + QStringLiteral(
    ", A.SERV_CHARGE") + as(Handwritten) + QStringLiteral(
    " FROM DESTINE D JOIN CONSUME C ON C.DESTINE_ID=D.DESTINE_ID"
    " JOIN BILL A ON A.BILL_ID=C.BILL_ID"
    " LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID"
    " LEFT JOIN PAY_BILL E ON A.BILL_ID=E.BILL_ID"
    " LEFT JOIN RESOUCE_GROUP_NEXT F ON B.RESOURCE_GROUP_ID=F.RESOURCE_GROUP_NEXT_ID"
    " LEFT JOIN RESOURCE_GROUP G ON F.RESOURCE_GROUP_ID=G.RESOURCE_GROUP_ID");

// Settled reservations (alias D) started within the days, then room type, room and customer when given.
Statement& settledInPeriod(Statement& s, const BillFilter& f)
{
    // Fixes the reservation alias to D, which lineHead and costHead both use.
    return billing_detail::settledInPeriod(s, QStringLiteral("D"), f);
}

const QString byName = QStringLiteral(" ORDER BY A.RESOURCE_NAME");

// Column titles the SQL above and below names inline; the grids translate them.
[[maybe_unused]] const char* const inlineCaptions[] = {
    QT_TRANSLATE_NOOP("Caption", "消费类别"), QT_TRANSLATE_NOOP("Caption", "单位"),     QT_TRANSLATE_NOOP("Caption", "成本单价"),
    QT_TRANSLATE_NOOP("Caption", "销售单价"), QT_TRANSLATE_NOOP("Caption", "成本金额"), QT_TRANSLATE_NOOP("Caption", "销售金额"),
    QT_TRANSLATE_NOOP("Caption", "使用单位")};

// Converted listing for small results; the period line listings use runLineListing instead.
GridListing runListing(TPublic& q, const Statement& s, const QStringList& hidden)
{
    return q.OpenListing(s.sql, s.params, hidden);
}

// The period's bill lines run to tens of thousands of rows: read straight into the grid's compact
// table rather than into values converted afterwards.
GridListing runLineListing(TPublic& q, const Statement& s, const QStringList& hidden)
{
    return q.OpenTableListing(s.sql, s.params, hidden);
}

// The key text goes through idValue before binding, and the key piece is appended after the period
// conditions and before the name ordering.
GridListing linesWithKey(TPublic& q, const BillFilter& f, const QString& keyPiece, const QString& key)
{
    Statement s;
    s.add(lineHead(QStringLiteral("G")));
    settledInPeriod(s, f);
    s.add(keyPiece, billing_detail::idValue(key)).add(byName);
    return runLineListing(q, s, lineHidden);
}

} // namespace

// Only the two words ListAccountLines' SQL writes are translated; any other text comes back
// unchanged. QT_TRANSLATE_NOOP only marks them for extraction, so the comparison is against the
// untranslated word.
QString billLineSourceText(const QString& source)
{
    static const char* const words[] = {QT_TRANSLATE_NOOP("BillLines", "本台"), QT_TRANSLATE_NOOP("BillLines", "合并")};
    for (const char* w : words)
        if (source == QString::fromUtf8(w))
            return QCoreApplication::translate("BillLines", w);
    return source;
}

// Single-value lookup: the scalar is read and converted even when the query failed, so the
// returned value only means something when resultOf carries ok as success.
Result<qint64> TBillInfoObj::lookup(const QString& sql, qint64 key)
{
    const bool ok = m_query.OpenQuery(sql, {key});
    return resultOf(m_query, ok, m_query.result().scalar().toLongLong());
}

bool TBillInfoObj::DeleteBillLine(qint64 rowId)
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM BILL WHERE ROW_ID = ?"), {rowId});
}

Result<qint64> TBillInfoObj::GetBillAccount(qint64 billId)
{
    return lookup(QStringLiteral("SELECT BILL_ACCOUNT FROM BILL_ACCOUNT WHERE BILL_ID = ?"), billId);
}

// Bills in BILL_ACCOUNT row order. A failed query returns the same empty list as an account with
// no bills.
QList<qint64> TBillInfoObj::AccountBills(qint64 account)
{
    QList<qint64> out;
    if (!m_query.OpenQuery(QStringLiteral("SELECT BILL_ID FROM BILL_ACCOUNT WHERE BILL_ACCOUNT = ? ORDER BY ROW_ID"), {account}))
        return out;
    for (const QVariantList& row : m_query.result().rows)
        out << row.value(0).toLongLong();
    return out;
}

// LEFT JOIN to CONSUME: a bill with no consumption header comes back with reservation 0, since a
// null converts to 0.
Result<QList<AccountMember>> TBillInfoObj::AccountMembers(qint64 account)
{
    QList<AccountMember> out;
    const bool ok = m_query.OpenQuery(QStringLiteral("SELECT A.BILL_ID, C.DESTINE_ID FROM BILL_ACCOUNT A LEFT JOIN CONSUME C ON A.BILL_ID=C.BILL_ID"
                                           " WHERE A.BILL_ACCOUNT = ? ORDER BY A.ROW_ID"),
                            {account});
    for (const QVariantList& row : m_query.result().rows)
        out.append({row.value(0).toLongLong(), row.value(1).toLongLong()});
    return resultOf(m_query, ok, out);
}

// String form of AccountBills, replacing whatever the list held.
void TBillInfoObj::GetAccountBills(qint64 account, QStringList& bills)
{
    bills.clear();
    for (qint64 b : AccountBills(account))
        bills << QString::number(b);
}

// One query gives the reservation's bill, its account and every member of that account. Each row
// repeats the bill and account, so the repeated assignments leave the same values. For example,
// bill 7 in account 3 with bills 7 and 9 gives two rows, bill 7, account 3, and members (7, its
// reservation) and (9, its reservation). A bill without an account row gives account 0 and no
// members. No consumption header gives no rows and the defaults.
Result<TBillInfoObj::DestineAccount> TBillInfoObj::AccountOfDestine(qint64 destineId)
{
    DestineAccount out;
    const bool ok = m_query.OpenQuery(QStringLiteral("SELECT C.BILL_ID, A.BILL_ACCOUNT, M.BILL_ID, MC.DESTINE_ID FROM CONSUME C "
                                           "LEFT JOIN BILL_ACCOUNT A ON A.BILL_ID = C.BILL_ID "
                                           "LEFT JOIN BILL_ACCOUNT M ON M.BILL_ACCOUNT = A.BILL_ACCOUNT "
                                           "LEFT JOIN CONSUME MC ON MC.BILL_ID = M.BILL_ID WHERE C.DESTINE_ID = ? ORDER BY M.ROW_ID"),
                            {destineId});
    for (const QVariantList& row : m_query.result().rows) {
        out.bill = row.value(0).toLongLong();
        out.account = row.value(1).toLongLong();
        if (!row.value(2).isNull())
            out.members.append({row.value(2).toLongLong(), row.value(3).toLongLong()});
    }
    return resultOf(m_query, ok, out);
}

Result<qint64> TBillInfoObj::GetBillOfDestine(qint64 destineId)
{
    return lookup(QStringLiteral("SELECT BILL_ID FROM CONSUME WHERE DESTINE_ID = ?"), destineId);
}

Result<QStringList> TBillInfoObj::ListMonths()
{
    // From the newest line back, one index probe per month: the latest line before the start of
    // the month just found. Years of lines cost as many probes as there are months.
    const bool pg = m_query.dialect() == Dialect::Postgres;
    // The recursion stops when the inner MAX finds nothing earlier and yields NULL. Months with no
    // lines are stepped over by the same probe, so they never appear.
    const QString monthStart = pg ? QStringLiteral("date_trunc('month', m.d)") : QStringLiteral("date(m.d, 'start of month')");
    // Postgres formats the timestamp as year-month. The other dialect takes the first seven
    // characters, which relies on CREATE_DATE being stored as text that starts with year and
    // month.
    const QString month = pg ? QStringLiteral("to_char(d, 'YYYY-MM')") : QStringLiteral("substr(d, 1, 7)");
    QStringList out;
    const bool ok = m_query.OpenQuery(QStringLiteral("WITH RECURSIVE m(d) AS (SELECT MAX(CREATE_DATE) FROM BILL UNION ALL"
                                                     " SELECT (SELECT MAX(CREATE_DATE) FROM BILL WHERE CREATE_DATE < %1) FROM m"
                                                     " WHERE m.d IS NOT NULL)"
                                                     " SELECT %2 AS STAMONTH FROM m WHERE d IS NOT NULL ORDER BY STAMONTH DESC")
                                          .arg(monthStart, month));
    for (const QVariantList& row : m_query.result().rows)
        out << row.value(0).toString();
    return resultOf(m_query, ok, out);
}

// The target's account is taken first: 0, meaning no account row or a failed lookup, refuses the
// merge. GROUP_FLAG '1' is what ListAccountLines shows as "合并". Requiring a row to change makes a
// bill without its own BILL_ACCOUNT row fail rather than silently do nothing.
bool TBillInfoObj::MergeBillInto(qint64 billId, qint64 targetBillId)
{
    const qint64 account = GetBillAccount(targetBillId).valueOr(0);
    if (account == 0)
        return false;
    return m_query.ExecSql(QStringLiteral("UPDATE BILL_ACCOUNT SET BILL_ACCOUNT = ?, GROUP_FLAG = '1' WHERE BILL_ID = ?"),
                           {account, billId})
        && m_query.rowsAffected() > 0;
}

// The seventeen columns and the seventeen bound values are matched by position, so both lists must
// change together.
bool TBillInfoObj::AddBillLine(const TBill& b)
{
    return m_query.ExecSql(
        QStringLiteral("INSERT INTO BILL(BILL_ID, RESOURCE_ID, RESOURCE_NAME, RESOURCE_NUM, RESOURCE_GROUP_ID, FEE_CHARGE, "
                       "SERV_CHARGE, EARN_MANAGER, EARN_MANAGER_NAME, SERV_MANAGER, SERV_MANAGER_NAME, DO_METHOD, DO_METHOD_NAME, "
                       "CREATE_DATE, STATE, STA_FLAG, DEPICTION) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {b.BILL_ID, b.RESOURCE_ID, b.RESOURCE_NAME, b.RESOURCE_NUM, b.RESOURCE_GROUP_ID, b.FEE_CHARGE, b.SERV_CHARGE,
         b.EARN_MANAGER, b.EARN_MANAGER_NAME, b.SERV_MANAGER, b.SERV_MANAGER_NAME, b.DO_METHOD, b.DO_METHOD_NAME,
         b.CREATE_DATE, b.STATE, b.STA_FLAG, b.DEPICTION});
}

// Discountable means FEE_FLAG equals "是". A failed query answers false, the same as a
// non-discountable item.
bool TBillInfoObj::IsDiscountable(qint64 resourceId)
{
    if (!m_query.OpenQuery(QStringLiteral("SELECT FEE_FLAG FROM RESOURCE WHERE RESOURCE_ID = ?"), {resourceId}))
        return false;
    return m_query.result().scalar().toString() == QStringLiteral("是");
}

// Items of the account's lines that are discountable, each once thanks to DISTINCT.
Result<QSet<qint64>> TBillInfoObj::DiscountableItemsOfAccount(qint64 account)
{
    QSet<qint64> out;
    const bool ok = m_query.OpenQuery(QStringLiteral("SELECT DISTINCT R.RESOURCE_ID FROM BILL_ACCOUNT D INNER JOIN BILL A ON A.BILL_ID=D.BILL_ID"
                                                     " INNER JOIN RESOURCE R ON R.RESOURCE_ID=A.RESOURCE_ID"
                                                     " WHERE D.BILL_ACCOUNT = ? AND R.FEE_FLAG = '是'"),
                                      {account});
    for (const QVariantList& row : m_query.result().rows)
        out.insert(row.value(0).toLongLong());
    return resultOf(m_query, ok, out);
}

// Writes the rate as FEE_CHARGE on every line of the bill whose item is discountable; other lines
// keep theirs. discountColumn then reads it: 0.9 shows a tenth off, and 0 shows no discount.
bool TBillInfoObj::ApplyDiscountRate(qint64 billId, double rate)
{
    return m_query.ExecSql(QStringLiteral("UPDATE BILL SET FEE_CHARGE = ? WHERE BILL_ID = ? AND RESOURCE_ID IN "
                                          "(SELECT RESOURCE_ID FROM RESOURCE WHERE FEE_FLAG = '是')"),
                           {rate, billId});
}

// Text such as " 0.85 " is trimmed and parsed to 0.85. Text that does not parse returns false
// without touching any line.
bool TBillInfoObj::ApplyDiscountRate(qint64 billId, const QString& rateText)
{
    bool ok = false;
    const double rate = rateText.trimmed().toDouble(&ok);
    return ok && ApplyDiscountRate(billId, rate);
}

// Delegates to the reservation object on the same connection, so its writes share whatever
// transaction that connection has open. slotTaken is passed through unchanged.
bool TBillInfoObj::SetDestineRoom(qint64 destineId, qint64 roomId, int roomTypeId, const QString& roomName, bool* slotTaken)
{
    return TDestineInfoObj(m_query.connection()).SetDestineRoom(destineId, roomId, roomTypeId, roomName, slotTaken);
}

GridListing TBillInfoObj::ListLinesByDate(const BillFilter& f)
{
    Statement s;
    s.add(lineHead(QStringLiteral("E")));
    settledInPeriod(s, f).add(byName);
    return runLineListing(m_query, s, lineHidden);
}

GridListing TBillInfoObj::ListLinesByEarnManager(const BillFilter& f, const QString& staffId)
{
    return linesWithKey(m_query, f, QStringLiteral(" AND G.EARN_MANAGER = ?"), staffId);
}

GridListing TBillInfoObj::ListLinesByCashier(const BillFilter& f, const QString& cashierId)
{
    return linesWithKey(m_query, f, QStringLiteral(" AND G.SY_MAN = ?"), cashierId);
}

GridListing TBillInfoObj::ListLinesByPayMethod(const BillFilter& f, const QString& methodId)
{
    return linesWithKey(m_query, f, QStringLiteral(" AND G.PAY_METHOD = ?"), methodId);
}

// The month text is expected in the form ListMonths returns.
GridListing TBillInfoObj::ListLinesByMonth(const QString& month)
{
    Statement s;
    s.add(lineHead(QStringLiteral("E")));
    billing_detail::settledInMonth(s, QStringLiteral("D"), month).add(byName);
    return runLineListing(m_query, s, lineHidden);
}

GridListing TBillInfoObj::ListLinesByItem(const QString& itemId, const BillFilter& f)
{
    Statement s;
    s.add(lineHead(QStringLiteral("E")));
    settledInPeriod(s, f).add(QStringLiteral(" AND B.RESOURCE_ID = ?"), billing_detail::idValue(itemId)).add(byName);
    return runLineListing(m_query, s, lineHidden);
}

// No hidden columns: every cost figure is shown.
GridListing TBillInfoObj::ListCostByDate(const BillFilter& f)
{
    Statement s;
    s.add(costHead);
    settledInPeriod(s, f).add(QStringLiteral(" ORDER BY G.GROUP_NAME, A.RESOURCE_NAME"));
    return runLineListing(m_query, s, {});
}

// The category condition goes through optionalId before the ordering. The hidden columns drop the
// per-item figures from the grid, though rows stay per line.
GridListing TBillInfoObj::ListCostByGroup(const BillFilter& f, const QString& categoryId)
{
    Statement s;
    s.add(costHead);
    settledInPeriod(s, f).optionalId(QStringLiteral(" AND G.RESOURCE_GROUP_ID = ?"), categoryId);
    s.add(QStringLiteral(" ORDER BY G.GROUP_NAME, A.RESOURCE_NAME"));
    return runLineListing(m_query, s,
                          {QStringLiteral("消费项目"), QStringLiteral("单位"), QStringLiteral("成本单价"), QStringLiteral("销售单价")});
}

// Payment records of the days, summed as DUE_CHARGE and counted per method, method name and room.
// The onceAnAccount condition is placed right after WHERE, so the date range is appended after it.
// The method id is grouped on but hidden.
GridListing TBillInfoObj::ListPayMethodSummary(const QDate& from, const QDate& to)
{
    Statement s;
    s.add(QStringLiteral("SELECT A.PAY_METHOD AS \"PAY_METHOD\", B.PAY_METHOD_NAME") + as(Name)
          + QStringLiteral(", C.ROOM_NAME AS \"使用单位\", SUM(A.DUE_CHARGE)") + as(Amount) + QStringLiteral(", COUNT(*)") + as(Quantity)
          + QStringLiteral(" FROM PAY_BILL A LEFT JOIN PAY_METHOD B ON A.PAY_METHOD=B.PAY_METHOD"
                         " LEFT JOIN CONSUME C ON A.BILL_ID=C.BILL_ID WHERE ")
          + billing_detail::onceAnAccount(QStringLiteral("A")));
    s.range(QStringLiteral("A.CREATE_DATE"), daysRange(from, to));
    s.add(QStringLiteral(" GROUP BY A.PAY_METHOD, B.PAY_METHOD_NAME, C.ROOM_NAME ORDER BY A.PAY_METHOD, B.PAY_METHOD_NAME"));
    return runListing(m_query, s, {QStringLiteral("PAY_METHOD")});
}

// The INNER JOIN to BILL_ACCOUNT keeps only the account's bills. Ordering by bill and then row
// keeps each bill's lines together. GROUP_FLAG '0' marks the account's own bill and any other
// value a merged one.
GridListing TBillInfoObj::ListAccountLines(qint64 account)
{
    Statement s;
    s.add(lineColumns
              + QStringLiteral(", CASE D.GROUP_FLAG WHEN '0' THEN '本台' ELSE '合并' END") + as(Source)
              + QStringLiteral(" FROM BILL A LEFT JOIN CONSUME C ON A.BILL_ID=C.BILL_ID"
                               " LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID"
                               " INNER JOIN BILL_ACCOUNT D ON A.BILL_ID=D.BILL_ID"
                               " WHERE D.BILL_ACCOUNT = ? ORDER BY D.BILL_ID, A.ROW_ID"),
          account);
    GridListing g = runListing(m_query, s, {QStringLiteral("记录号"), QStringLiteral("BILL_ID")});
    // Where a line comes from is a word the SQL writes: shown in the language of the program.
    const int c = g.data.fieldIndex(Source);
    // The bounds test covers a listing without the source column (index -1) and short rows.
    for (QVariantList& row : g.data.rows)
        if (c >= 0 && c < row.size())
            row[c] = billLineSourceText(row[c].toString());
    return g;
}

GridListing TBillInfoObj::ListDestineLines(qint64 destineId)
{
    Statement s;
    s.add(lineColumns
              + QStringLiteral(" FROM BILL A LEFT JOIN CONSUME C ON A.BILL_ID=C.BILL_ID"
                               " LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID"
                               " WHERE C.DESTINE_ID = ? ORDER BY A.ROW_ID"),
          destineId);
    return runListing(m_query, s, {QStringLiteral("记录号"), QStringLiteral("BILL_ID")});
}

// Candidates for a merge today: reservations of the day in state G0A with bill state JF1, in rooms
// with USE_STATE '2'. The reservation's own room is excluded, as are rooms whose consumption
// belongs to a bill merged (GROUP_FLAG '1') today.
SqlResult TBillInfoObj::ListMergeTargets(qint64 roomId, const QDate& today)
{
    Statement s;
    s.add(QStringLiteral("SELECT A.DESTINE_ID AS \"DESTINE_ID\", B.ROOM_NAME AS \"ROOM_NAME\" FROM DESTINE A, ROOM B"
                         " WHERE A.STATE='G0A' AND A.PAY_STATE='JF1' AND B.USE_STATE='2' AND A.ROOM_ID=B.ROOM_ID"));
    s.range(QStringLiteral("A.PREPARE_TIME"), dayRange(today));
    // The IN subqueries opened here are closed only by the "))" added after the date range on
    // CREATE_DATE, so that range lands inside the innermost subquery.
    s.add(QStringLiteral(" AND B.ROOM_ID <> ? AND B.ROOM_ID NOT IN (SELECT ROOM_ID FROM CONSUME WHERE BILL_ID IN"
                         " (SELECT BILL_ID FROM BILL_ACCOUNT WHERE GROUP_FLAG='1'"),
          roomId);
    s.range(QStringLiteral("CREATE_DATE"), dayRange(today)).add(QStringLiteral("))"));
    m_query.OpenQuery(s.sql, s.params);
    return m_query.result();
}

} // namespace qavo
