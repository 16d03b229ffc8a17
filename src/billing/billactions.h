#pragma once
// The bill actions of the reservation list and the checkout: each runs in one transaction that
// commits everything or nothing, and says which box the window shows.
#include "checkout.h"

#include <QString>
#include <optional>

namespace qavo {

enum class BillMessage {
    None,            // nothing to show
    AlreadySettled,  // "已经结过账！"
    OpenFailed,      // "点单失败！"
    CancelAsk,       // "已经开始消费,确定撤消吗!" (ask, then call again confirmed)
    CancelDone,      // "撤消成功!"
    CancelFailed,    // "撤消失败！"
    AlreadyMerged,   // "已经被合并!" (title "提醒")
    MergeDone,       // "合并成功！"
    MergeFailed,     // "合并失败！"
    TransferDone,    // "转换成功！"
    TransferFailed,  // "转换失败！"
    NoConsumption,   // "注意客户没有消费！" (title "注意")
    SettleDone,      // "结账成功！"
    SettleFailed,    // "结账失败！"
    NotSettled,      // "已经还原或未结账！"
    UndoDone,        // "还原成功！"
    UndoFailed,      // "还原失败！"
    UndoRoomTaken,   // "还原失败！请检查客房编号:" {room} "是否已被占用!"
    MergedCheckout,  // "该客户已被合并买单，不必单独买单！"
    SlotTaken,       // the booking rule's message naming the room (text in the result)
    NegativeDue,     // "应收金额不能为负数！": a discount larger than the bill
};

struct BillActionResult {
    BillMessage message = BillMessage::None;
    QString text;          // exact box text, empty for None
    QString title;         // box title
    bool changed = false;  // the transaction committed
    bool openOrdering = false; // open bill: the ordering window opens next
    bool proceed = false;  // pre-checks and open bill: the window goes on to its next window
    qint64 billId = 0;
    qint64 account = 0;
    qint64 roomId = 0;     // the room an undo or transfer found taken
    CheckoutAmounts amounts; // settle and compute: the figures used
};

QString billMessageText(BillMessage m, qint64 roomId = 0);
QString billMessageTitle(BillMessage m);

// The checkout window's settlement fields.
struct CheckoutFields {
    double card = 0;
    double roomFee = 0;
    double wholeDiscount = 0;
    double rate = 0;
    double servicePercent = 0; // 0 when none is chosen
    std::optional<double> paid;
};

struct SettleRequest {
    qint64 destineId = 0;
    CheckoutFields fields;
    int payMethod = 0;
    qint64 earnManager = 0;
    QString earnManagerName;
    qint64 cashier = 0;
    QString cashierName;
    QString remark;
};

// Every action runs in one transaction (billtransaction.h) and decides on the reservation's state
// as it reads it there, locked by lockReservations (billlocks.h) with every reservation of its
// account, always in ascending id: another workstation's action on them waits or is waited for,
// never in a circle, and never strands a merged bill. A state that no longer holds gives the
// action's refusal or failure message, never what the window showed. A room's use code is decided
// from its reservations under a lock on the room's row, taken last.

// "点单": a reservation "JF0" gets its consumption header, an account numbered largest + 1, its
// room occupied and state "JF1"; one already "JF1" just goes on to ordering.
BillActionResult OpenBillForOrdering(qint64 destineId, qint64 operatorId);
// "撤消预约": with an open bill, the bill rows go too once confirmed, and the oldest bill merged
// into it becomes its account's own bill. A bill opened meanwhile is asked about (CancelAsk) like
// any open bill. The room is freed unless another reservation needs it.
BillActionResult CancelReservation(qint64 destineId, bool confirmedOpenBill);
// "合并": the reservation's open bill (and whatever was merged into it) joins the target bill's
// account. Both accounts are locked whole: a side settled meanwhile makes the merge fail.
BillActionResult MergeBill(qint64 destineId, qint64 targetBillId);
// "转换": the reservation and its consumption header move to a free room, after the booking
// conflict test on it (SlotTaken with its message). The new room must still be free when read
// under its lock. It is occupied for an open bill and held only for a reservation of the running
// day part; the old one is freed unless still needed.
BillActionResult TransferBill(qint64 destineId, qint64 newRoomId, const QString& newRoomName, int newRoomTypeId);

// Pre-checks of the list, run before the checkout window or a chooser opens: proceed tells
// whether it opens; otherwise the message (None: nothing happens, nothing is shown).
// "结帐": "JF0" is left alone; a bill merged into another account is refused.
BillActionResult CheckoutAllowed(qint64 destineId);
// "合并": "已经结过账！" for "JF4", nothing for "JF0", "已经被合并!" for a merged bill.
BillActionResult MergeAllowed(qint64 destineId);
// "转换": "已经结过账！" for "JF4".
BillActionResult TransferAllowed(qint64 destineId);
// "计算金额" over the reservation's whole account.
BillActionResult ComputeCheckout(qint64 destineId, const CheckoutFields& fields);
// "确认帐单": every bill of the account settled with the account's amounts.
BillActionResult SettleAccount(const SettleRequest& request);
// "还原帐单": the whole account back to open, or nothing when any of its rooms is taken
// (UndoRoomTaken) or its slot booked again (SlotTaken, the booking rule's message).
BillActionResult UndoSettlement(qint64 destineId);

} // namespace qavo
