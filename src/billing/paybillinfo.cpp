/*
 * Writes and reads PAY_BILL rows, and builds a customer's spending figures, a consumption history
 * grid and payment totals from them. Every method goes through the single m_query member, so each
 * call replaces the previous result. The customer figures come from four separate queries over
 * reservations in the 'JF4' pay state whose account's GROUP_FLAG is not '1'. ListConsumeHistory
 * and SumPayments assemble their SQL in a Statement, adding filters and date ranges according to a
 * mode string.
 */
#include "paybillinfo.h"

#include "captions.h"
#include "sqlpieces.h"

#include <QCoreApplication>

namespace qavo {

using billing_detail::Statement;

namespace {
QString amountText(double v)
{
    return QString::number(v, 'g', 15);
}

// Payments of a customer's settled reservations through their account (one "?" for the customer).
const QString customerPayments = QStringLiteral(
    " FROM PAY_BILL A INNER JOIN BILL_ACCOUNT E ON A.BILL_ACCOUNT=E.BILL_ACCOUNT"
    " INNER JOIN CONSUME B ON E.BILL_ID=B.BILL_ID INNER JOIN DESTINE C ON B.DESTINE_ID=C.DESTINE_ID"
    " INNER JOIN SERVICE D ON C.SERV_ID=D.SERV_ID"
    " WHERE C.PAY_STATE='JF4' AND D.SERV_ID = ? AND E.GROUP_FLAG<>'1'");

// Column titles the history's SQL names inline; the grid translates them.
[[maybe_unused]] const char* const historyCaptions[] = {
    QT_TRANSLATE_NOOP("Caption", "档案编号"), QT_TRANSLATE_NOOP("Caption", "来电号码"), QT_TRANSLATE_NOOP("Caption", "消费时间"),
    QT_TRANSLATE_NOOP("Caption", "消费金额"), QT_TRANSLATE_NOOP("Caption", "付款方式"), QT_TRANSLATE_NOOP("Caption", "消费情况")};
} // namespace

QStringList CustomerFigures::entries() const
{
    // average is already text, built in ShowCustomerFigures, so it is inserted as it stands; last
    // and largest go through amountText.
    return {QCoreApplication::translate("CustomerFigures", "最后消费额:%1").arg(amountText(last)),
            QCoreApplication::translate("CustomerFigures", "平均消费额:%1").arg(average),
            QCoreApplication::translate("CustomerFigures", "最大消费额:%1").arg(amountText(largest)),
            QCoreApplication::translate("CustomerFigures", "消费数:%1").arg(count)};
}

QVariant TPayBillInfoObj::scalar(const QString& sql, const QVariantList& params)
{
    if (!m_query.OpenQuery(sql, params))
        return {};
    return m_query.result().scalar();
}

bool TPayBillInfoObj::AddPayBill(const TPayBill& p)
{
    // The sixteen columns and sixteen values are matched by position, so adding a column means
    // changing both lists together.
    return m_query.ExecSql(
        QStringLiteral("INSERT INTO PAY_BILL(BILL_ID, BILL_ACCOUNT, PAY_METHOD, CARD_FEE_CHARGE, ROOM_CHARGE, PEC_CHARGE, "
                       "PEC_FEE_CHARGE, DUE_CHARGE, REAL_CHARGE, EARN_MANAGER, EARN_MANAGER_NAME, CREATE_DATE, STATE, DEPICTION, "
                       "SY_MAN, SY_MAN_NAME) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {p.BILL_ID, p.BILL_ACCOUNT, p.PAY_METHOD, p.CARD_FEE_CHARGE, p.ROOM_CHARGE, p.PEC_CHARGE, p.PEC_FEE_CHARGE, p.DUE_CHARGE,
         p.REAL_CHARGE, p.EARN_MANAGER, p.EARN_MANAGER_NAME, p.CREATE_DATE, p.STATE, p.DEPICTION, p.SY_MAN, p.SY_MAN_NAME});
}

bool TPayBillInfoObj::DeletePayBill(qint64 billId)
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM PAY_BILL WHERE BILL_ID = ?"), {billId});
}

Result<std::optional<TPayBill>> TPayBillInfoObj::GetPayBill(qint64 billId)
{
    const bool ok = m_query.OpenQuery(QStringLiteral("SELECT CARD_FEE_CHARGE, ROOM_CHARGE, PEC_CHARGE, PEC_FEE_CHARGE, DUE_CHARGE, "
                                                     "EARN_MANAGER_NAME, DEPICTION FROM PAY_BILL WHERE BILL_ID = ?"),
                                      {billId});
    // A failed query and a bill with no payment row both take this path, with ok passed on to
    // resultOf.
    if (!ok || m_query.RecordCount() == 0)
        return resultOf(m_query, ok, std::optional<TPayBill>());
    // Only the first row is read, and only seven fields are filled, by position in the SELECT;
    // every other TPayBill field keeps its default.
    const QVariantList& row = m_query.result().rows.first();
    TPayBill p;
    p.CARD_FEE_CHARGE = row.value(0).toDouble();
    p.ROOM_CHARGE = row.value(1).toDouble();
    p.PEC_CHARGE = row.value(2).toDouble();
    p.PEC_FEE_CHARGE = row.value(3).toDouble();
    p.DUE_CHARGE = row.value(4).toDouble();
    p.EARN_MANAGER_NAME = row.value(5).toString();
    p.DEPICTION = row.value(6).toString();
    return Result<std::optional<TPayBill>>::of(p);
}

qint64 TPayBillInfoObj::CountVisits(qint64 customerId)
{
    // This counts rows of the three-table join for the customer.
    return scalar(QStringLiteral("SELECT COUNT(*) FROM DESTINE A INNER JOIN CONSUME B ON A.DESTINE_ID=B.DESTINE_ID"
                                 " INNER JOIN BILL_ACCOUNT C ON B.BILL_ID=C.BILL_ID"
                                 " WHERE A.SERV_ID = ? AND A.PAY_STATE='JF4' AND C.GROUP_FLAG<>'1'"),
                  {customerId})
        .toLongLong();
}

double TPayBillInfoObj::SumCharges(qint64 customerId)
{
    // Here PAY_BILL is joined to BILL_ACCOUNT on BILL_ID, while customerPayments joins them on
    // BILL_ACCOUNT.
    return scalar(QStringLiteral("SELECT SUM(A.DUE_CHARGE) FROM PAY_BILL A INNER JOIN BILL_ACCOUNT B ON A.BILL_ID=B.BILL_ID"
                                 " INNER JOIN CONSUME C ON B.BILL_ID=C.BILL_ID INNER JOIN DESTINE D ON C.DESTINE_ID=D.DESTINE_ID"
                                 " WHERE D.SERV_ID = ? AND D.PAY_STATE='JF4' AND B.GROUP_FLAG<>'1'"),
                  {customerId})
        .toDouble();
}

double TPayBillInfoObj::GetLastCharge(qint64 customerId)
{
    // customerPayments holds one placeholder and the subquery a second, so customerId is bound
    // twice in that order. The subquery picks the customer's highest DESTINE_ID in the 'JF4'
    // state.
    return scalar(QStringLiteral("SELECT A.DUE_CHARGE") + customerPayments
                      + QStringLiteral(" AND C.DESTINE_ID=(SELECT MAX(DESTINE_ID) FROM DESTINE WHERE PAY_STATE='JF4' AND SERV_ID = ?)"),
                  {customerId, customerId})
        .toDouble();
}

double TPayBillInfoObj::GetMaxCharge(qint64 customerId)
{
    return scalar(QStringLiteral("SELECT MAX(A.DUE_CHARGE)") + customerPayments,
                  {customerId})
        .toDouble();
}

CustomerFigures TPayBillInfoObj::ShowCustomerFigures(qint64 customerId)
{
    CustomerFigures f;
    f.last = GetLastCharge(customerId);
    f.count = CountVisits(customerId);
    f.total = SumCharges(customerId);
    // A count below 1 gives "0" and avoids dividing by zero. For example, a total of 250 over 3
    // visits gives amountText(83.333…) = "83.3333333333333".
    f.average = f.count < 1 ? QStringLiteral("0") : amountText(f.total / double(f.count));
    f.largest = GetMaxCharge(customerId);
    return f;
}

GridListing TPayBillInfoObj::ListConsumeHistory(const QString& mode, qint64 customerId, const QDate& from, const QDate& to)
{
    Statement s;
    using namespace BillColumn;
    // The quoted Chinese aliases serve as both the grid's titles and its lookup keys; as() names
    // the columns that are hidden later.
    s.add(QStringLiteral("SELECT A.SERV_ID AS \"档案编号\", A.SERV_NAME") + as(CustomerName)
          + QStringLiteral(", A.DESTINE_NBR AS \"来电号码\", B.CREATE_DATE AS \"消费时间\", D.DUE_CHARGE AS \"消费金额\","
                           " E.PAY_METHOD_NAME AS \"付款方式\", '查看消费情况' AS \"消费情况\", A.DESTINE_ID")
          + as(Destine) + QStringLiteral(", A.PREPARE_TIME") + as(StartTime) + QStringLiteral(", F.ROOM_TYPE_NAME") + as(RoomTypeName)
          + QStringLiteral(", A.ROOM_NAME") + as(RoomName) + QStringLiteral(", G.CARD_NAME") + as(Card)
          + QStringLiteral(" FROM DESTINE A INNER JOIN CONSUME B ON A.DESTINE_ID=B.DESTINE_ID"
                           " INNER JOIN BILL_ACCOUNT C ON B.BILL_ID=C.BILL_ID INNER JOIN PAY_BILL D ON C.BILL_ID=D.BILL_ID"
                           " LEFT JOIN PAY_METHOD E ON D.PAY_METHOD=E.PAY_METHOD LEFT JOIN ROOM_TYPE F ON A.ROOM_TYPE_ID=F.ROOM_TYPE_ID"
                           " LEFT JOIN CARD G ON A.CARD_ID=G.CARD_ID WHERE A.PAY_STATE='JF4' AND C.GROUP_FLAG<>'1'"));
    // Mode "0" (after trimming) limits the list to one customer; any other mode lists every
    // customer, and customerId is then never bound.
    if (mode.trimmed() == QStringLiteral("0"))
        s.add(QStringLiteral(" AND A.SERV_ID = ?"), customerId);
    // A null from means no date filter, whatever to holds.
    if (!from.isNull())
        s.range(QStringLiteral("B.CREATE_DATE"), daysRange(from, to));
    s.add(QStringLiteral(" ORDER BY B.CREATE_DATE"));
    GridListing g;
    g.hidden = {Destine, StartTime, RoomTypeName, RoomName, Card};
    g.ok = m_query.OpenQuery(s.sql, s.params);
    g.data = m_query.result();
    // The link's words come from the SQL: shown in the language of the program.
    const QString link = QCoreApplication::translate("ConsumeHistory", "查看消费情况");
    // Rows stay untouched when the column is not found (c < 0); the size check also guards rows
    // that are too short.
    const int c = g.data.fieldIndex(QStringLiteral("消费情况"));
    for (QVariantList& row : g.data.rows)
        if (c >= 0 && c < row.size())
            row[c] = link;
    return g;
}

Result<PaymentSums> TPayBillInfoObj::SumPayments(const QString& mode, const QDate& from, const QDate& to, const QString& month,
                                                 const QString& staffId, const QString& cashierId, const QString& methodId)
{
    Statement s;
    // The WHERE clause continues with the condition onceAnAccount builds for alias A.
    s.add(QStringLiteral("SELECT SUM(CARD_FEE_CHARGE) AS \"持卡折扣费\", SUM(ROOM_CHARGE) AS \"房间费\", SUM(PEC_CHARGE) AS \"服务费\","
                         " SUM(PEC_FEE_CHARGE) AS \"特殊折扣费\", SUM(DUE_CHARGE) AS \"实收费\""
                         " FROM DESTINE C JOIN CONSUME B ON B.DESTINE_ID=C.DESTINE_ID"
                         " JOIN PAY_BILL A ON A.BILL_ID=B.BILL_ID WHERE C.PAY_STATE='JF4' AND ")
          + billing_detail::onceAnAccount(QStringLiteral("A")));
    const QString m = mode.trimmed();
    const TimeRange days = daysRange(from, to);
    // "D" filters by the day range and "M" by the bounds of month. Any other mode filters by one
    // id and then the day range, with staff taking precedence over cashier and cashier over
    // method. For example, staffId "12" with cashierId "3" filters on EARN_MANAGER alone.
    if (m == QStringLiteral("D"))
        s.range(QStringLiteral("C.PREPARE_TIME"), days);
    else if (m == QStringLiteral("M"))
        s.range(QStringLiteral("C.PREPARE_TIME"), billing_detail::monthBounds(month));
    else {
        if (!staffId.trimmed().isEmpty())
            s.optionalId(QStringLiteral(" AND A.EARN_MANAGER = ?"), staffId);
        else if (!cashierId.trimmed().isEmpty())
            s.optionalId(QStringLiteral(" AND A.SY_MAN = ?"), cashierId);
        else
            s.optionalId(QStringLiteral(" AND A.PAY_METHOD = ?"), methodId);
        s.range(QStringLiteral("C.PREPARE_TIME"), days);
    }
    PaymentSums sums;
    const bool ok = m_query.OpenQuery(s.sql, s.params);
    // Aggregates without GROUP BY give one row, and a NULL sum reads as 0.0. On failure the fields
    // keep the values PaymentSums starts with.
    if (ok && m_query.RecordCount() > 0) {
        const QVariantList& row = m_query.result().rows.first();
        sums.card = row.value(0).toDouble();
        sums.room = row.value(1).toDouble();
        sums.service = row.value(2).toDouble();
        sums.special = row.value(3).toDouble();
        sums.due = row.value(4).toDouble();
    }
    return resultOf(m_query, ok, sums);
}

} // namespace qavo
