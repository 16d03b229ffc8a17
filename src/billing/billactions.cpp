#include "billactions.h"

#include "billaccountinfo.h"
#include "billinfo.h"
#include "billlocks.h"
#include "billtransaction.h"
#include "captions.h"
#include "consumeinfo.h"
#include "kitchen.h"
#include "paybillinfo.h"

#include "core/codes.h"
#include "reservations/destineinfoobj.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <optional>

namespace qavo {

QString billMessageText(BillMessage m, qint64 roomId)
{
    switch (m) {
    case BillMessage::None: return {};
    case BillMessage::AlreadySettled: return QCoreApplication::translate("BillMessage", "已经结过账！");
    case BillMessage::OpenFailed: return QCoreApplication::translate("BillMessage", "点单失败！");
    case BillMessage::CancelAsk: return QCoreApplication::translate("BillMessage", "已经开始消费,确定撤消吗!");
    case BillMessage::CancelDone: return QCoreApplication::translate("BillMessage", "撤消成功!");
    case BillMessage::CancelFailed: return QCoreApplication::translate("BillMessage", "撤消失败！");
    case BillMessage::AlreadyMerged: return QCoreApplication::translate("BillMessage", "已经被合并!");
    case BillMessage::MergeDone: return QCoreApplication::translate("BillMessage", "合并成功！");
    case BillMessage::MergeFailed: return QCoreApplication::translate("BillMessage", "合并失败！");
    case BillMessage::TransferDone: return QCoreApplication::translate("BillMessage", "转换成功！");
    case BillMessage::TransferFailed: return QCoreApplication::translate("BillMessage", "转换失败！");
    case BillMessage::NoConsumption: return QCoreApplication::translate("BillMessage", "注意客户没有消费！");
    case BillMessage::SettleDone: return QCoreApplication::translate("BillMessage", "结账成功！");
    case BillMessage::SettleFailed: return QCoreApplication::translate("BillMessage", "结账失败！");
    case BillMessage::NotSettled: return QCoreApplication::translate("BillMessage", "已经还原或未结账！");
    case BillMessage::UndoDone: return QCoreApplication::translate("BillMessage", "还原成功！");
    case BillMessage::UndoFailed: return QCoreApplication::translate("BillMessage", "还原失败！");
    case BillMessage::UndoRoomTaken:
        return QCoreApplication::translate("BillMessage", "还原失败！请检查客房编号:%1是否已被占用!").arg(roomId);
    case BillMessage::MergedCheckout: return QCoreApplication::translate("BillMessage", "该客户已被合并买单，不必单独买单！");
    case BillMessage::SlotTaken: return {}; // the booking rule's message, carried in the result
    case BillMessage::NegativeDue: return QCoreApplication::translate("BillMessage", "应收金额不能为负数！");
    }
    return {};
}

QString billMessageTitle(BillMessage m)
{
    switch (m) {
    case BillMessage::None: return {};
    case BillMessage::AlreadyMerged: return QCoreApplication::translate("BillMessage", "提醒");
    case BillMessage::NoConsumption: return QCoreApplication::translate("BillMessage", "注意");
    default: return QCoreApplication::translate("BillMessage", "提示");
    }
}

namespace {

BillActionResult result(BillMessage m, bool changed = false)
{
    BillActionResult r;
    r.message = m;
    r.text = billMessageText(m);
    r.title = billMessageTitle(m);
    r.changed = changed;
    return r;
}

// A bill action: its body runs in one transaction, kept when the body's result says it changed
// something, announced to the other workstations then; failure is the action's failure message.
template <class Body>
BillActionResult billAction(BillMessage failure, Body&& body)
{
    return inTransaction(result(failure), [](const BillActionResult& r) { return r.changed; }, std::forward<Body>(body),
                         Notice::Announce);
}

// The figures "计算金额" reads from the account's line grid and its line totals.
bool loadCheckoutInput(qint64 account, const CheckoutFields& fields, CheckoutInput* in, bool* hasLines)
{
    TBillInfoObj bills;
    const GridListing lines = bills.ListAccountLines(account);
    if (!lines.ok)
        return false;
    *hasLines = lines.data.RecordCount() > 0;
    const Result<QSet<qint64>> discountable = bills.DiscountableItemsOfAccount(account);
    if (!discountable)
        return false;
    const Result<LineTotals> totals = TBillAccountInfoObj().SumAccount(account);
    if (!totals)
        return false;
    const SqlResult& d = lines.data;
    const int price = d.fieldIndex(BillColumn::Price);
    const int qty = d.fieldIndex(BillColumn::Quantity);
    const int item = d.fieldIndex(BillColumn::Item);
    const int disc = d.fieldIndex(BillColumn::Discount);
    const int hand = d.fieldIndex(BillColumn::Handwritten);
    in->goods = totals->goods();
    in->rows.clear();
    for (int r = 0; r < d.RecordCount(); ++r) {
        in->discount += d.value(r, disc).toDouble();
        in->handwritten += d.value(r, hand).toDouble();
        in->rows.append({d.value(r, price).toDouble(), d.value(r, qty).toDouble(),
                         discountable->contains(d.value(r, item).toLongLong())});
    }
    in->card = fields.card;
    in->roomFee = fields.roomFee;
    in->wholeDiscount = fields.wholeDiscount;
    in->rate = fields.rate;
    in->servicePercent = fields.servicePercent;
    in->paid = fields.paid;
    return true;
}

BillActionResult proceed()
{
    BillActionResult r = result(BillMessage::None);
    r.proceed = true;
    return r;
}

BillActionResult ordering(qint64 bill, qint64 account, bool changed)
{
    BillActionResult r = result(BillMessage::None, changed);
    r.openOrdering = true;
    r.proceed = true;
    r.billId = bill;
    r.account = account;
    return r;
}

// The booking rule's own message for a slot another reservation holds.
BillActionResult slotTaken(const BookingMessage& m, qint64 roomId)
{
    BillActionResult r;
    r.message = BillMessage::SlotTaken;
    r.text = m.text;
    r.title = m.title;
    r.roomId = roomId;
    return r;
}

// The slot index refused a write another workstation got in first with: the rule's message for it.
BillActionResult slotTakenMeanwhile(const TDestine& d, qint64 roomId, const QString& roomName, const QDate& today)
{
    return slotTaken(bookingMessage(takenVerdict(d.PrepareTime, today), roomName), roomId);
}

// "点单" on a reservation still "JF0": its consumption header, an account numbered largest + 1,
// its room occupied and its state "JF1".
BillActionResult openNewBill(const TDestine& d, qint64 operatorId)
{
    TDestineInfoObj destines;
    bool claimed = false;
    if (!destines.ChangePayState(d.DestineId, PayState::Reserved, PayState::Open, &claimed) || !claimed)
        return result(BillMessage::OpenFailed);
    TPConsume c;
    c.DESTINE_ID = d.DestineId;
    c.SERV_ID = d.ServId;
    c.SERV_NAME = d.ServName;
    c.ROOM_ID = d.RoomId;
    c.ROOM_NAME = d.RoomName;
    c.ROOM_TYPE_ID = int(d.RoomTypeId);
    c.MANAGER_ID = operatorId;
    c.CREATE_DATE = QDateTime::currentDateTime();
    c.STATE = State::Valid;
    const qint64 bill = TConsumeInfoObj().AddConsume(c);
    if (bill == 0)
        return result(BillMessage::OpenFailed);
    // An open bill occupies its room whatever else the room holds, so nothing needs deciding
    // here.
    if (!destines.SetRoomUse(d.RoomId, RoomUse::Occupied))
        return result(BillMessage::OpenFailed);
    // The account number last: every opening waits for its lock, which is therefore held only
    // for the insert and the commit, never while this one waits for a room another action holds.
    TBillAccountInfoObj accounts;
    const Result<qint64> number = accounts.NextAccountNumber();
    if (!number)
        return result(BillMessage::OpenFailed);
    TBillAccount a;
    a.BILL_ID = bill;
    a.BILL_ACCOUNT = *number;
    a.CREATE_DATE = c.CREATE_DATE;
    a.STATE = State::Valid;
    a.GROUP_FLAG = GroupFlag::Own;
    if (!accounts.AddBillAccount(a))
        return result(BillMessage::OpenFailed);
    return ordering(bill, a.BILL_ACCOUNT, true);
}

// What settling an account writes for each of its bills: the rate on its discountable lines, the
// state "JF4" and a payment record with the account's figures.
bool writePayments(const SettleRequest& req, const SeedBill& a, const QList<TDestine>& accountDestines,
                   const CheckoutAmounts& amounts, const QDateTime& now)
{
    TDestineInfoObj destines;
    TBillInfoObj bills;
    TPayBillInfoObj pays;
    for (int i = 0; i < a.members.size(); ++i) {
        const qint64 bill = a.members[i].bill;
        const TDestine& own = accountDestines[i];
        bool changed = false;
        if (!bills.ApplyDiscountRate(bill, req.fields.rate)
            || !destines.ChangePayState(own.DestineId, PayState::Open, PayState::Settled, &changed) || !changed)
            return false;
        TPayBill p;
        p.BILL_ID = bill;
        p.BILL_ACCOUNT = a.account;
        p.PAY_METHOD = req.payMethod;
        p.CARD_FEE_CHARGE = req.fields.card;
        p.ROOM_CHARGE = req.fields.roomFee;
        p.PEC_CHARGE = amounts.serviceFee;
        p.PEC_FEE_CHARGE = req.fields.wholeDiscount;
        p.DUE_CHARGE = amounts.due;
        p.REAL_CHARGE = 0;
        p.EARN_MANAGER = req.earnManager;
        p.EARN_MANAGER_NAME = req.earnManagerName;
        p.CREATE_DATE = now;
        p.STATE = State::Valid;
        p.DEPICTION = req.remark;
        p.SY_MAN = req.cashier;
        p.SY_MAN_NAME = req.cashierName;
        if (!pays.AddPayBill(p))
            return false;
    }
    return true;
}

QList<qint64> roomsOf(const QList<TDestine>& destines)
{
    QList<qint64> rooms;
    for (const TDestine& d : destines)
        rooms << d.RoomId;
    return rooms;
}

// Rooms last, once every bill of the account is settled: a room goes free only when no other
// reservation still needs it.
bool releaseRooms(const QList<TDestine>& accountDestines, const QDateTime& now)
{
    return TDestineInfoObj().SetRoomsFromReservations(roomsOf(accountDestines), now);
}

// Every slot of an account to be reopened is checked before anything changes: the account comes
// back whole or not at all. None when every slot is free.
std::optional<BillActionResult> slotsTaken(const QList<TDestine>& accountDestines, const QDateTime& now)
{
    TDestineInfoObj destines;
    for (const TDestine& own : accountDestines) {
        const Result<BookingMessage> conflict = destines.CheckSlotFree(own.RoomId, own.RoomName, own.PrepareTime, own.DestineId, now);
        if (!conflict)
            return result(BillMessage::UndoFailed);
        if (!conflict->allowed())
            return slotTaken(*conflict, own.RoomId);
    }
    return std::nullopt;
}

// Each bill of the account back to "JF1", its line rates cleared and its payment record gone.
// None when all went back.
std::optional<BillActionResult> reopenBills(const SeedBill& a, const QList<TDestine>& accountDestines, const QDateTime& now)
{
    TDestineInfoObj destines;
    TBillInfoObj bills;
    TPayBillInfoObj pays;
    for (int i = 0; i < a.members.size(); ++i) {
        const TDestine& own = accountDestines[i];
        bool changed = false;
        bool taken = false;
        // Another workstation may book the slot after the check; the slot index then refuses.
        if (!destines.ChangePayState(own.DestineId, PayState::Settled, PayState::Open, &changed, &taken))
            return taken ? slotTakenMeanwhile(own, own.RoomId, own.RoomName, now.date()) : result(BillMessage::UndoFailed);
        if (!changed || !bills.ApplyDiscountRate(a.members[i].bill, 0.0) || !pays.DeletePayBill(a.members[i].bill))
            return result(BillMessage::UndoFailed);
    }
    return std::nullopt;
}

// The rooms of a reopened account, under their locks: one taken meanwhile leaves the whole account
// settled. None when every room was taken back.
std::optional<BillActionResult> retakeRooms(const QList<TDestine>& accountDestines, const QDateTime& now)
{
    TDestineInfoObj destines;
    const QList<qint64> rooms = roomsOf(accountDestines);
    QHash<qint64, LockedRoom> locked;
    if (!destines.LockRooms(rooms, &locked))
        return result(BillMessage::UndoFailed);
    for (qint64 room : rooms) {
        if (locked.value(room).inUse()) {
            BillActionResult r = result(BillMessage::UndoRoomTaken);
            r.text = billMessageText(BillMessage::UndoRoomTaken, room);
            r.roomId = room;
            return r;
        }
    }
    if (!destines.SetRoomsFromReservations(rooms, now, &locked))
        return result(BillMessage::UndoFailed);
    return std::nullopt;
}

} // namespace

BillActionResult OpenBillForOrdering(qint64 destineId, qint64 operatorId)
{
    return billAction(BillMessage::OpenFailed, [&] {
        const Result<LockedReservations> locks = lockReservations({destineId});
        const TDestine* d = locks ? locks->destine(destineId) : nullptr;
        if (!d)
            return result(BillMessage::OpenFailed);
        if (d->PayState == PayState::Settled)
            return result(BillMessage::AlreadySettled);
        if (d->PayState == PayState::Open) {
            // Already open: ordering goes on with the bill it has.
            const SeedBill& own = locks->bill(destineId);
            return own.bill ? ordering(own.bill, 0, false) : result(BillMessage::OpenFailed);
        }
        if (d->PayState != PayState::Reserved)
            return result(BillMessage::None);
        return openNewBill(*d, operatorId);
    });
}

BillActionResult CancelReservation(qint64 destineId, bool confirmedOpenBill)
{
    return billAction(BillMessage::CancelFailed, [&] {
        // The whole account is locked: a partner cancelled or merged away at the same moment would
        // otherwise leave the account without its own bill.
        const Result<LockedReservations> locks = lockReservations({destineId});
        // Decided on the state read here: a bill opened at another workstation since the list was
        // drawn is asked about (or kept), never deleted unasked.
        const TDestine* found = locks ? locks->destine(destineId) : nullptr;
        if (!found)
            return result(BillMessage::CancelFailed);
        const TDestine d = *found;
        if (d.PayState == PayState::Settled)
            return result(BillMessage::AlreadySettled);
        if (d.PayState == PayState::Open && !confirmedOpenBill)
            return result(BillMessage::CancelAsk);
        TDestineInfoObj destines;
        if (d.PayState == PayState::Open) {
            const SeedBill& own = locks->bill(destineId);
            if (own.bill) {
                TConsumeInfoObj consume;
                // Bills merged into this one would be left on an account nobody can check out:
                // the oldest of them takes over as the account's own bill.
                if (own.account && !TBillAccountInfoObj().PromoteOldestMergedBill(own.account, own.bill))
                    return result(BillMessage::CancelFailed);
                if (!consume.DeleteBillAccountRows(own.bill) || !consume.DeleteBillLines(own.bill) || !consume.DeleteConsume(own.bill)
                    || !TKitchenOutboxObj().DropBill(own.bill))
                    return result(BillMessage::CancelFailed);
            }
            bool changed = false;
            if (!destines.ChangePayState(destineId, PayState::Open, PayState::Reserved, &changed) || !changed)
                return result(BillMessage::CancelFailed);
        } else if (d.PayState != PayState::Reserved) {
            return result(BillMessage::CancelFailed);
        }
        if (!destines.DeleteDestine(destineId) || destines.runner().rowsAffected() != 1)
            return result(BillMessage::CancelFailed);
        // The room goes free unless another reservation still needs it.
        if (!destines.SetRoomsFromReservations({d.RoomId}))
            return result(BillMessage::CancelFailed);
        return result(BillMessage::CancelDone, true);
    });
}

BillActionResult MergeBill(qint64 destineId, qint64 targetBillId)
{
    return billAction(BillMessage::MergeFailed, [&] {
        const qint64 targetDestine = TConsumeInfoObj().GetBillDestine(targetBillId).valueOr(0);
        if (targetDestine == 0 || targetDestine == destineId)
            return result(BillMessage::MergeFailed);
        // Both accounts are locked whole before anything is decided, so a settlement, a cancel or
        // another merge touching either waits for this merge or this merge for it.
        const Result<LockedReservations> locks = lockReservations({destineId, targetDestine});
        const TDestine* d = locks ? locks->destine(destineId) : nullptr;
        if (!d)
            return result(BillMessage::MergeFailed);
        if (d->PayState == PayState::Settled)
            return result(BillMessage::AlreadySettled);
        if (d->PayState != PayState::Open)
            return result(BillMessage::None);
        const SeedBill& own = locks->bill(destineId);
        const Result<BillMerge> merge = TBillAccountInfoObj().MergeOfDestine(destineId);
        if (own.bill == 0 || !merge || *merge == BillMerge::NoBill)
            return result(BillMessage::MergeFailed);
        if (*merge == BillMerge::Merged)
            return result(BillMessage::AlreadyMerged);
        // The target must still be an open bill: a settled account would never be paid again.
        const TDestine* target = locks->destine(targetDestine);
        const SeedBill& targetBill = locks->bill(targetDestine);
        if (!target || target->PayState != PayState::Open || targetBill.bill != targetBillId)
            return result(BillMessage::MergeFailed);
        if (own.account == 0 || targetBill.account == 0 || targetBill.account == own.account)
            return result(BillMessage::MergeFailed);
        if (!TBillInfoObj().MergeBillInto(own.bill, targetBillId))
            return result(BillMessage::MergeFailed);
        // Bills merged into this one earlier follow it, or their account would be left without its own bill.
        if (!TBillAccountInfoObj().MoveAccount(own.account, targetBill.account))
            return result(BillMessage::MergeFailed);
        BillActionResult r = result(BillMessage::MergeDone, true);
        r.billId = own.bill;
        r.account = targetBill.account;
        return r;
    });
}

BillActionResult TransferBill(qint64 destineId, qint64 newRoomId, const QString& newRoomName, int newRoomTypeId)
{
    return billAction(BillMessage::TransferFailed, [&] {
        const Result<LockedReservations> locks = lockReservations({destineId});
        const TDestine* d = locks ? locks->destine(destineId) : nullptr;
        if (!d)
            return result(BillMessage::TransferFailed);
        if (d->PayState == PayState::Settled)
            return result(BillMessage::AlreadySettled);
        if (newRoomId == d->RoomId)
            return result(BillMessage::TransferFailed);
        TDestineInfoObj destines;
        const QDateTime now = QDateTime::currentDateTime();
        // The booking rule holds for the new room too: no second unsettled reservation in its slot.
        const Result<BookingMessage> conflict = destines.CheckSlotFree(newRoomId, newRoomName, d->PrepareTime, destineId, now);
        if (!conflict)
            return result(BillMessage::TransferFailed);
        if (!conflict->allowed())
            return slotTaken(*conflict, newRoomId);
        // The reservation moves before the rooms are locked: a booking of the new slot under way at
        // another workstation is waited for here, while it does not wait for a room this one holds.
        bool taken = false;
        if (!destines.SetDestineRoom(destineId, newRoomId, newRoomTypeId, newRoomName, &taken))
            return taken ? slotTakenMeanwhile(*d, newRoomId, newRoomName, now.date()) : result(BillMessage::TransferFailed);
        if (!TConsumeInfoObj().SetConsumeRoom(destineId, newRoomId, newRoomTypeId, newRoomName)
            || !TKitchenOutboxObj().MoveRoom(destineId, newRoomName))
            return result(BillMessage::TransferFailed);
        // The chooser offered a free room; another workstation may have taken it since. Read under
        // its lock, a room two tables are moved into at once goes to one of them only.
        QHash<qint64, LockedRoom> rooms;
        if (!destines.LockRooms({d->RoomId, newRoomId}, &rooms))
            return result(BillMessage::TransferFailed);
        const LockedRoom target = rooms.value(newRoomId);
        if (!rooms.contains(newRoomId) || target.state != QLatin1String("G0A") || target.use != RoomUse::Free)
            return result(BillMessage::TransferFailed);
        // The new room is occupied by an open bill and held by a reservation of the running day
        // part; the old one is freed unless another reservation still needs it.
        if (!destines.SetRoomsFromReservations({d->RoomId, newRoomId}, now, &rooms))
            return result(BillMessage::TransferFailed);
        return result(BillMessage::TransferDone, true);
    });
}

BillActionResult CheckoutAllowed(qint64 destineId)
{
    // A failed look-up lets nothing happen, like a reservation gone (the failure has been shown).
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId).valueOr(std::nullopt);
    if (!d || (d->PayState != PayState::Open && d->PayState != PayState::Settled))
        return result(BillMessage::None);
    // A failed look-up, like a missing bill, lets nothing happen (the failure has been shown).
    const Result<BillMerge> merge = TBillAccountInfoObj().MergeOfDestine(destineId);
    if (!merge || *merge == BillMerge::NoBill)
        return result(BillMessage::None);
    if (*merge == BillMerge::Merged)
        return result(BillMessage::MergedCheckout);
    return proceed();
}

BillActionResult MergeAllowed(qint64 destineId)
{
    // A failed look-up lets nothing happen, like a reservation gone (the failure has been shown).
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId).valueOr(std::nullopt);
    if (!d)
        return result(BillMessage::None);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState != PayState::Open)
        return result(BillMessage::None);
    const Result<BillMerge> merge = TBillAccountInfoObj().MergeOfDestine(destineId);
    if (!merge || *merge == BillMerge::NoBill)
        return result(BillMessage::None);
    if (*merge == BillMerge::Merged)
        return result(BillMessage::AlreadyMerged);
    return proceed();
}

BillActionResult TransferAllowed(qint64 destineId)
{
    // A failed look-up lets nothing happen, like a reservation gone (the failure has been shown).
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId).valueOr(std::nullopt);
    if (!d)
        return result(BillMessage::None);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    return proceed();
}

BillActionResult ComputeCheckout(qint64 destineId, const CheckoutFields& fields)
{
    const Result<TBillInfoObj::DestineAccount> a = TBillInfoObj().AccountOfDestine(destineId);
    CheckoutInput in;
    bool hasLines = false;
    if (!a || a->account == 0 || !loadCheckoutInput(a->account, fields, &in, &hasLines) || !hasLines)
        return result(BillMessage::NoConsumption);
    BillActionResult r = result(BillMessage::None);
    r.billId = a->bill;
    r.account = a->account;
    r.amounts = computeCheckout(in);
    return r;
}

BillActionResult SettleAccount(const SettleRequest& req)
{
    return billAction(BillMessage::SettleFailed, [&] {
        // Every reservation of the account locked, so that no bill joins or leaves it meanwhile; the
        // figures are read after that, so the payment matches the lines it settles.
        const Result<LockedReservations> locks = lockReservations({req.destineId});
        const TDestine* d = locks ? locks->destine(req.destineId) : nullptr;
        if (!d)
            return result(BillMessage::SettleFailed);
        if (d->PayState == PayState::Settled)
            return result(BillMessage::AlreadySettled);
        const SeedBill& a = locks->bill(req.destineId);
        if (a.bill == 0 || a.account == 0)
            return result(BillMessage::NoConsumption);
        const Result<BillMerge> merge = TBillAccountInfoObj().MergeOfDestine(req.destineId);
        if (!merge)
            return result(BillMessage::SettleFailed);
        if (*merge == BillMerge::Merged)
            return result(BillMessage::MergedCheckout);
        if (d->PayState != PayState::Open)
            return result(BillMessage::SettleFailed);
        const QList<TDestine> accountDestines = locks->accountIn(req.destineId, PayState::Open);
        if (accountDestines.isEmpty())
            return result(BillMessage::SettleFailed);
        CheckoutInput in;
        bool hasLines = false;
        if (!loadCheckoutInput(a.account, req.fields, &in, &hasLines))
            return result(BillMessage::SettleFailed);
        if (!hasLines)
            return result(BillMessage::NoConsumption);
        const CheckoutAmounts amounts = computeCheckout(in);
        // Checked here too, on the lines as they are now: the window's check may have seen fewer.
        if (amounts.due < 0)
            return result(BillMessage::NegativeDue);
        const QDateTime now = QDateTime::currentDateTime();
        if (!writePayments(req, a, accountDestines, amounts, now) || !releaseRooms(accountDestines, now))
            return result(BillMessage::SettleFailed);
        BillActionResult r = result(BillMessage::SettleDone, true);
        r.billId = a.bill;
        r.account = a.account;
        r.amounts = amounts;
        return r;
    });
}

BillActionResult UndoSettlement(qint64 destineId)
{
    return billAction(BillMessage::UndoFailed, [&] {
        const Result<LockedReservations> locks = lockReservations({destineId});
        const TDestine* d = locks ? locks->destine(destineId) : nullptr;
        if (!d)
            return result(BillMessage::UndoFailed);
        if (d->PayState != PayState::Settled)
            return result(BillMessage::NotSettled);
        const SeedBill& a = locks->bill(destineId);
        if (a.account == 0)
            return result(BillMessage::UndoFailed);
        const QList<TDestine> accountDestines = locks->accountIn(destineId, PayState::Settled);
        if (accountDestines.isEmpty())
            return result(BillMessage::UndoFailed);
        const QDateTime now = QDateTime::currentDateTime();
        if (auto refused = slotsTaken(accountDestines, now))
            return *refused;
        if (auto refused = reopenBills(a, accountDestines, now))
            return *refused;
        if (auto refused = retakeRooms(accountDestines, now))
            return *refused;
        BillActionResult r = result(BillMessage::UndoDone, true);
        r.billId = a.bill;
        r.account = a.account;
        return r;
    });
}

} // namespace qavo
