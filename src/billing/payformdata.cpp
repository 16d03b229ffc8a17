/*
 * Reads back what a settled account was paid with, so the checkout can show it as settled.
 * ReadStoredCheckout runs two queries in turn on the one m_query: first the bill's PAY_BILL
 * record, copied field by field into StoredCheckout::pay, then the FEE_CHARGE of the account's
 * discountable lines, from which settledRate derives the stored rate. The service percentage is
 * not read from the record; servicePercentOf derives it from the stored DUE_CHARGE and PEC_CHARGE.
 */
#include "payformdata.h"

#include "checkout.h"

#include "core/codes.h"

namespace qavo {

Result<std::optional<StoredCheckout>> TPayFormDataObj::ReadStoredCheckout(qint64 billId, qint64 account)
{
    using Stored = std::optional<StoredCheckout>;
    if (!m_query.OpenQuery(QStringLiteral("SELECT BILL_ID, BILL_ACCOUNT, PAY_METHOD, CARD_FEE_CHARGE, ROOM_CHARGE, PEC_CHARGE, "
                                          "PEC_FEE_CHARGE, DUE_CHARGE, REAL_CHARGE, EARN_MANAGER, EARN_MANAGER_NAME, CREATE_DATE, "
                                          "STATE, DEPICTION, SY_MAN, SY_MAN_NAME FROM PAY_BILL WHERE BILL_ID = ? ORDER BY ROW_ID"),
                           {billId}))
        return Result<Stored>::failure(failureText(m_query));
    // No record means the bill is not settled: this is a success carrying nullopt, so callers can
    // tell it from a failed query.
    if (m_query.RecordCount() == 0)
        return Result<Stored>::of(std::nullopt);
    // Only row 0 is read, so with several records for one bill the lowest ROW_ID wins; every field
    // is copied out here because the second OpenQuery reuses m_query.
    const SqlResult& r = m_query.result();
    StoredCheckout s;
    TPayBill& p = s.pay;
    p.BILL_ID = r.integer(0, QStringLiteral("BILL_ID"));
    p.BILL_ACCOUNT = r.integer(0, QStringLiteral("BILL_ACCOUNT"));
    p.PAY_METHOD = int(r.integer(0, QStringLiteral("PAY_METHOD")));
    p.CARD_FEE_CHARGE = r.number(0, QStringLiteral("CARD_FEE_CHARGE"));
    p.ROOM_CHARGE = r.number(0, QStringLiteral("ROOM_CHARGE"));
    p.PEC_CHARGE = r.number(0, QStringLiteral("PEC_CHARGE"));
    p.PEC_FEE_CHARGE = r.number(0, QStringLiteral("PEC_FEE_CHARGE"));
    p.DUE_CHARGE = r.number(0, QStringLiteral("DUE_CHARGE"));
    p.REAL_CHARGE = r.number(0, QStringLiteral("REAL_CHARGE"));
    p.EARN_MANAGER = r.integer(0, QStringLiteral("EARN_MANAGER"));
    p.EARN_MANAGER_NAME = r.text(0, QStringLiteral("EARN_MANAGER_NAME"));
    p.CREATE_DATE = r.dateTime(0, QStringLiteral("CREATE_DATE"));
    p.STATE = r.text(0, QStringLiteral("STATE"));
    p.DEPICTION = r.text(0, QStringLiteral("DEPICTION"));
    p.SY_MAN = r.integer(0, QStringLiteral("SY_MAN"));
    p.SY_MAN_NAME = r.text(0, QStringLiteral("SY_MAN_NAME"));
    s.servicePercent = servicePercentOf(p.DUE_CHARGE, p.PEC_CHARGE);

    // The account's discountable lines in the receipt's order, for the rate settling wrote to them.
    if (!m_query.OpenQuery(QStringLiteral("SELECT A.FEE_CHARGE FROM BILL A INNER JOIN BILL_ACCOUNT D ON A.BILL_ID=D.BILL_ID"
                                          " INNER JOIN RESOURCE R ON R.RESOURCE_ID=A.RESOURCE_ID"
                                          " WHERE D.BILL_ACCOUNT = ? AND R.FEE_FLAG = ? ORDER BY A.BILL_ID, A.ROW_ID"),
                           {account, FeeFlag::Yes}))
        return Result<Stored>::failure(failureText(m_query));
    // The query already keeps only lines whose FEE_FLAG is FeeFlag::Yes, so every line is passed
    // as discountable; with no such lines the rate stays empty.
    QVector<RatedLine> lines;
    for (const QVariantList& row : m_query.result().rows)
        lines.append({true, row.value(0).toDouble()});
    s.rate = settledRate(lines);
    return Result<Stored>::of(s);
}

} // namespace qavo
