#pragma once
// Payment records (PAY_BILL) written at checkout, and the money questions asked of them.
#include "billrecords.h"

#include "core/result.h"
#include "core/tpublic.h"

#include <optional>

namespace qavo {

// What the customer summaries show: last, average, largest, count, total.
struct CustomerFigures {
    double last = 0;
    QString average;
    double largest = 0;
    qint64 count = 0;
    double total = 0;
    // "最后消费额:…", "平均消费额:…", "最大消费额:…", "消费数:…" in this order.
    QStringList entries() const;
};

class TPayBillInfoObj {
public:
    TPayBillInfoObj() = default;

    bool AddPayBill(const TPayBill& p);
    bool DeletePayBill(qint64 billId);
    // Fills the amounts, EARN_MANAGER_NAME and DEPICTION; false when the bill has no record.
    // The bill's payment record; none while the bill is not settled.
    Result<std::optional<TPayBill>> GetPayBill(qint64 billId);

    // Settled visits of a customer, counting each account once (merged-away bills do not count).
    qint64 CountVisits(qint64 customerId);
    double SumCharges(qint64 customerId);
    // Due amount of the customer's newest settled reservation; 0 when it was merged away.
    double GetLastCharge(qint64 customerId);
    double GetMaxCharge(qint64 customerId);
    CustomerFigures ShowCustomerFigures(qint64 customerId);

    // mode "0": one customer; anything else: all. A null from-date lists every day.
    GridListing ListConsumeHistory(const QString& mode, qint64 customerId, const QDate& from, const QDate& to);
    // mode "D": days; "M": month; else by staff, cashier or method (first given), within the days.
    // A merged account counts once, by the record of its own bill.
    Result<PaymentSums> SumPayments(const QString& mode, const QDate& from, const QDate& to, const QString& month,
                                    const QString& staffId = {}, const QString& cashierId = {}, const QString& methodId = {});

private:
    QVariant scalar(const QString& sql, const QVariantList& params);
    TPublic m_query;
};

} // namespace qavo
