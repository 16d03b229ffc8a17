#pragma once
// Bill accounts (BILL_ACCOUNT), which group the bills paid together, and the line totals.
#include "billrecords.h"
#include "checkout.h"

#include "core/statement.h"
#include "core/tpublic.h"

namespace qavo {

class TBillAccountInfoObj {
public:
    TBillAccountInfoObj() = default;

    bool AddBillAccount(const TBillAccount& a);
    // The largest account number plus one (1 on an empty table). Call inside the opening
    // transaction: on PostgreSQL it first takes a lock that serialises the numbering until commit.
    qint64 NextAccountNumber(bool* ok = nullptr);
    // True when the bill has been merged into another account; lastOk() tells a failed look-up.
    bool IsMergedBill(qint64 billId);
    // Before an account's own bill goes: the oldest other bill of the account becomes its own
    // bill, unless the going bill was itself merged away.
    bool PromoteOldestMergedBill(qint64 account, qint64 leavingBillId);
    // Every bill of one account moves to another.
    bool MoveAccount(qint64 fromAccount, qint64 toAccount);
    // 帐单流水号, 房间编号 (hidden), 客户, 房间名称 of the bills merged into the account.
    GridListing ListMergedBills(qint64 account);
    // Capacity of the reservation's room; 0 when the room or its capacity is missing.
    int GetRoomCapacity(qint64 destineId);

    LineTotals SumAccount(qint64 account);
    LineTotals SumBill(qint64 billId);
    LineTotals SumByDate(const BillFilter& f);
    LineTotals SumByEarnManager(const BillFilter& f, const QString& staffId = {});
    LineTotals SumByCashier(const BillFilter& f, const QString& cashierId = {});
    LineTotals SumByPayMethod(const BillFilter& f, const QString& methodId = {});
    LineTotals SumByMonth(const QString& month);
    LineTotals SumByItem(const QString& itemId, const BillFilter& f);

    bool lastOk() const { return m_ok; }

private:
    LineTotals totals(const QString& sql, const QVariantList& params);
    LineTotals summed(const Statement& s);
    TPublic m_query;
    bool m_ok = true;
};

} // namespace qavo
