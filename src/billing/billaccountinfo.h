#pragma once
// Bill accounts (BILL_ACCOUNT), which group the bills paid together, and the line totals.
#include "billrecords.h"
#include "checkout.h"

#include "core/result.h"
#include "core/statement.h"
#include "core/tpublic.h"

namespace qavo {

// Where a reservation's bill stands among the accounts.
enum class BillMerge {
    NoBill, // the reservation has no bill (yet, or any more)
    Own,    // its bill is on its own account, or the account's own bill
    Merged, // its bill was merged into another bill's account: that one is checked out
};

class TBillAccountInfoObj {
public:
    TBillAccountInfoObj() = default;

    bool AddBillAccount(const TBillAccount& a);
    // The largest account number plus one (1 on an empty table). Call inside the opening
    // transaction: on PostgreSQL it first takes a lock that serialises the numbering until commit.
    Result<qint64> NextAccountNumber();
    // The one look-up of whether a reservation's bill was merged into another account.
    Result<BillMerge> MergeOfDestine(qint64 destineId);
    // Before an account's own bill goes: the oldest other bill of the account becomes its own
    // bill, unless the going bill was itself merged away.
    bool PromoteOldestMergedBill(qint64 account, qint64 leavingBillId);
    // Every bill of one account moves to another.
    bool MoveAccount(qint64 fromAccount, qint64 toAccount);
    // 帐单流水号, 房间编号 (hidden), 客户, 房间名称 of the bills merged into the account.
    GridListing ListMergedBills(qint64 account);
    // Capacity of the reservation's room; 0 when the room or its capacity is missing.
    int GetRoomCapacity(qint64 destineId);

    Result<LineTotals> SumAccount(qint64 account);
    Result<LineTotals> SumBill(qint64 billId);
    Result<LineTotals> SumByDate(const BillFilter& f);
    Result<LineTotals> SumByEarnManager(const BillFilter& f, const QString& staffId = {});
    Result<LineTotals> SumByCashier(const BillFilter& f, const QString& cashierId = {});
    Result<LineTotals> SumByPayMethod(const BillFilter& f, const QString& methodId = {});
    Result<LineTotals> SumByMonth(const QString& month);
    Result<LineTotals> SumByItem(const QString& itemId, const BillFilter& f);

private:
    Result<LineTotals> totals(const QString& sql, const QVariantList& params);
    Result<LineTotals> summed(const Statement& s);
    TPublic m_query;
};

} // namespace qavo
