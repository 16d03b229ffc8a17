#pragma once
// Bill lines (BILL), the link of a bill to its account, and every listing of bill lines.
#include "billrecords.h"

#include "core/result.h"
#include "core/tpublic.h"

#include <QSet>

namespace qavo {

struct AccountMember {
    qint64 bill = 0;
    qint64 destine = 0;
};

// The source column of an account's lines ("本台", "合并") as the listing shows it.
QString billLineSourceText(const QString& source);

class TBillInfoObj {
public:
    TBillInfoObj() = default;

    bool DeleteBillLine(qint64 rowId);
    // Account number of a bill, 0 when it has no account row.
    Result<qint64> GetBillAccount(qint64 billId);
    // The list is cleared, then receives every bill of the account as text.
    void GetAccountBills(qint64 account, QStringList& bills);
    QList<qint64> AccountBills(qint64 account);
    // Every bill of the account with its reservation (0 when its header is gone), in account order.
    Result<QList<AccountMember>> AccountMembers(qint64 account);
    // The reservation's bill, 0 when it has none.
    Result<qint64> GetBillOfDestine(qint64 destineId);
    // The reservation's bill, its account number and every bill of that account, in one look-up;
    // zeros and no members when there is no bill or no account row.
    struct DestineAccount {
        qint64 bill = 0;
        qint64 account = 0;
        QList<AccountMember> members;
    };
    Result<DestineAccount> AccountOfDestine(qint64 destineId);
    // "yyyy-MM" of every month with bill lines, newest first.
    Result<QStringList> ListMonths();
    // Re-points the bill's account row to the target bill's account, flagged merged.
    // Refused (false, nothing written) when the target has no account.
    bool MergeBillInto(qint64 billId, qint64 targetBillId);
    bool AddBillLine(const TBill& b);
    bool IsDiscountable(qint64 resourceId);
    // The discountable items among the account's lines, in one look-up.
    Result<QSet<qint64>> DiscountableItemsOfAccount(qint64 account);
    // Writes the rate to the bill's lines of discountable items; other lines keep theirs.
    bool ApplyDiscountRate(qint64 billId, double rate);
    // The rate as typed; text that is not a number writes nothing and gives false.
    bool ApplyDiscountRate(qint64 billId, const QString& rateText);
    // slotTaken given: the slot index refusing the move sets it instead of an error box.
    bool SetDestineRoom(qint64 destineId, qint64 roomId, int roomTypeId, const QString& roomName, bool* slotTaken = nullptr);

    GridListing ListLinesByDate(const BillFilter& f);
    GridListing ListLinesByEarnManager(const BillFilter& f, const QString& staffId);
    GridListing ListLinesByCashier(const BillFilter& f, const QString& cashierId);
    GridListing ListLinesByPayMethod(const BillFilter& f, const QString& methodId);
    GridListing ListLinesByMonth(const QString& month);
    GridListing ListLinesByItem(const QString& itemId, const BillFilter& f);
    GridListing ListCostByDate(const BillFilter& f);
    GridListing ListCostByGroup(const BillFilter& f, const QString& categoryId);
    // Payments settled within the days by method and room; a merged account counts once.
    GridListing ListPayMethodSummary(const QDate& from, const QDate& to);
    GridListing ListAccountLines(qint64 account);
    GridListing ListDestineLines(qint64 destineId);

    // Tables of today the bill in roomId may be merged into: DESTINE_ID and ROOM_NAME.
    SqlResult ListMergeTargets(qint64 roomId, const QDate& today);

private:
    Result<qint64> lookup(const QString& sql, qint64 key);
    TPublic m_query;
};

} // namespace qavo
