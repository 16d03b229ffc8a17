#include "billactions.h"

#include "billaccountinfo.h"
#include "billinfo.h"
#include "consumeinfo.h"
#include "paybillinfo.h"

#include "core/changenotice.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/sqlerror.h"
#include "reservations/destineinfoobj.h"
#include "reservations/roominfo.h"

#include <QDateTime>
#include <QHash>

namespace qavo {

QString billMessageText(BillMessage m, qint64 roomId)
{
    switch (m) {
    case BillMessage::None: return {};
    case BillMessage::AlreadySettled: return QStringLiteral("已经结过账！");
    case BillMessage::OpenFailed: return QStringLiteral("点单失败！");
    case BillMessage::CancelAsk: return QStringLiteral("已经开始消费,确定撤消吗!");
    case BillMessage::CancelDone: return QStringLiteral("撤消成功!");
    case BillMessage::CancelFailed: return QStringLiteral("撤消失败！");
    case BillMessage::AlreadyMerged: return QStringLiteral("已经被合并!");
    case BillMessage::MergeDone: return QStringLiteral("合并成功！");
    case BillMessage::MergeFailed: return QStringLiteral("合并失败！");
    case BillMessage::TransferDone: return QStringLiteral("转换成功！");
    case BillMessage::TransferFailed: return QStringLiteral("转换失败！");
    case BillMessage::NoConsumption: return QStringLiteral("注意客户没有消费！");
    case BillMessage::SettleDone: return QStringLiteral("结账成功！");
    case BillMessage::SettleFailed: return QStringLiteral("结账失败！");
    case BillMessage::NotSettled: return QStringLiteral("已经还原或未结账！");
    case BillMessage::UndoDone: return QStringLiteral("还原成功！");
    case BillMessage::UndoFailed: return QStringLiteral("还原失败！");
    case BillMessage::UndoRoomTaken:
        return QStringLiteral("还原失败！请检查客房编号:") + QString::number(roomId) + QStringLiteral("是否已被占用!");
    case BillMessage::MergedCheckout: return QStringLiteral("该客户已被合并买单，不必单独买单！");
    case BillMessage::SlotTaken: return {}; // the booking rule's message, carried in the result
    }
    return {};
}

QString billMessageTitle(BillMessage m)
{
    switch (m) {
    case BillMessage::None: return {};
    case BillMessage::AlreadyMerged: return QStringLiteral("提醒");
    case BillMessage::NoConsumption: return QStringLiteral("注意");
    default: return QStringLiteral("提示");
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

// Room operations raise on failure; turn that into a plain false.
template <typename F>
bool roomCall(F&& f)
{
    try {
        f();
        return true;
    } catch (const SqlException&) {
        return false;
    }
}

struct AccountOfDestine {
    qint64 bill = 0;
    qint64 account = 0;
    bool ok = true; // false: a look-up failed, the zeros mean nothing
};

AccountOfDestine accountOf(qint64 destineId)
{
    TBillInfoObj bills;
    AccountOfDestine a;
    a.bill = bills.GetBillOfDestine(destineId);
    if (a.bill)
        a.account = bills.GetBillAccount(a.bill);
    a.ok = bills.lastOk();
    return a;
}

// The figures "计算金额" reads from the account's line grid and its line totals.
bool loadCheckoutInput(qint64 account, const CheckoutFields& fields, CheckoutInput* in, bool* hasLines)
{
    TBillInfoObj bills;
    const GridListing lines = bills.ListAccountLines(account);
    if (!lines.ok)
        return false;
    *hasLines = lines.data.RecordCount() > 0;
    const QSet<qint64> discountable = bills.DiscountableItemsOfAccount(account);
    if (!bills.lastOk())
        return false;
    TBillAccountInfoObj accounts;
    const LineTotals totals = accounts.SumAccount(account);
    if (!accounts.lastOk())
        return false;
    const SqlResult& d = lines.data;
    const int price = d.fieldIndex(QStringLiteral("单价"));
    const int qty = d.fieldIndex(QStringLiteral("数量"));
    const int item = d.fieldIndex(QStringLiteral("编号"));
    const int disc = d.fieldIndex(QStringLiteral("折扣费"));
    const int hand = d.fieldIndex(QStringLiteral("手写金额"));
    in->goods = totals.goods();
    in->rows.clear();
    for (int r = 0; r < d.RecordCount(); ++r) {
        in->discount += d.value(r, disc).toDouble();
        in->handwritten += d.value(r, hand).toDouble();
        in->rows.append({d.value(r, price).toDouble(), d.value(r, qty).toDouble(),
                         discountable.contains(d.value(r, item).toLongLong())});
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

struct AccountBill {
    qint64 bill = 0;
    TDestine destine;
};

// Every bill of the account with its reservation, each reservation locked and found in the given
// state (the master's is locked already). Read again until no bill joined meanwhile: a merge that
// committed while a lock was awaited adds one.
bool lockAccount(qint64 account, const TDestine& master, const QString& state, QList<AccountBill>* out)
{
    TBillInfoObj bills;
    TDestineInfoObj destines;
    QHash<qint64, TDestine> locked{{master.DestineId, master}};
    for (;;) {
        bool ok = false;
        const QList<AccountMember> members = bills.AccountMembers(account, &ok);
        if (!ok || members.isEmpty())
            return false;
        bool grew = false;
        out->clear();
        for (const AccountMember& m : members) {
            if (!locked.contains(m.destine)) {
                const std::optional<TDestine> x = destines.LockDestine(m.destine);
                if (!x || x->PayState != state)
                    return false;
                locked.insert(m.destine, *x);
                grew = true;
            }
            out->append({m.bill, locked.value(m.destine)});
        }
        if (!grew)
            return true;
    }
}

} // namespace

BillActionResult OpenBillForOrdering(qint64 destineId, qint64 operatorId)
{
    Transaction tx;
    if (!tx.started())
        return result(BillMessage::OpenFailed);
    TDestineInfoObj destines;
    const std::optional<TDestine> d = destines.LockDestine(destineId);
    if (!d)
        return result(BillMessage::OpenFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState == PayState::Open) {
        const qint64 bill = TBillInfoObj().GetBillOfDestine(destineId);
        if (bill == 0)
            return result(BillMessage::OpenFailed);
        BillActionResult r = result(BillMessage::None);
        r.openOrdering = true;
        r.proceed = true;
        r.billId = bill;
        return r;
    }
    if (d->PayState != PayState::Reserved)
        return result(BillMessage::None);

    bool claimed = false;
    if (!destines.ChangePayState(destineId, PayState::Reserved, PayState::Open, &claimed) || !claimed)
        return result(BillMessage::OpenFailed);
    TPConsume c;
    c.DESTINE_ID = destineId;
    c.SERV_ID = d->ServId;
    c.SERV_NAME = d->ServName;
    c.ROOM_ID = d->RoomId;
    c.ROOM_NAME = d->RoomName;
    c.ROOM_TYPE_ID = int(d->RoomTypeId);
    c.MANAGER_ID = operatorId;
    c.CREATE_DATE = QDateTime::currentDateTime();
    c.STATE = State::Valid;
    const qint64 bill = TConsumeInfoObj().AddConsume(c);
    if (bill == 0)
        return result(BillMessage::OpenFailed);
    TBillAccountInfoObj accounts;
    bool ok = false;
    TBillAccount a;
    a.BILL_ID = bill;
    a.BILL_ACCOUNT = accounts.NextAccountNumber(&ok);
    a.CREATE_DATE = c.CREATE_DATE;
    a.STATE = State::Valid;
    a.GROUP_FLAG = GroupFlag::Own;
    if (!ok || !accounts.AddBillAccount(a))
        return result(BillMessage::OpenFailed);
    TRoomInfo rooms;
    if (!roomCall([&] { rooms.SetUseState(d->RoomId, RoomUse::Occupied); }))
        return result(BillMessage::OpenFailed);
    if (!tx.commit())
        return result(BillMessage::OpenFailed);
    announceChange();
    BillActionResult r = result(BillMessage::None, true);
    r.openOrdering = true;
    r.proceed = true;
    r.billId = bill;
    r.account = a.BILL_ACCOUNT;
    return r;
}

BillActionResult CancelReservation(qint64 destineId, bool confirmedOpenBill)
{
    Transaction tx;
    if (!tx.started())
        return result(BillMessage::CancelFailed);
    TDestineInfoObj destines;
    // Decided on the state read here: a bill opened at another workstation since the list was
    // drawn is asked about (or kept), never deleted unasked.
    const std::optional<TDestine> d = destines.LockDestine(destineId);
    if (!d)
        return result(BillMessage::CancelFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState == PayState::Open && !confirmedOpenBill)
        return result(BillMessage::CancelAsk);
    if (d->PayState == PayState::Open) {
        TConsumeInfoObj consume;
        const qint64 bill = consume.GetDestineBill(destineId);
        if (!consume.lastOk())
            return result(BillMessage::CancelFailed);
        if (bill) {
            TBillInfoObj bills;
            const qint64 account = bills.GetBillAccount(bill);
            // Bills merged into this one would be left on an account nobody can check out:
            // the oldest of them takes over as the account's own bill.
            if (!bills.lastOk() || (account && !TBillAccountInfoObj().PromoteOldestMergedBill(account, bill)))
                return result(BillMessage::CancelFailed);
            if (!consume.DeleteBillAccountRows(bill) || !consume.DeleteBillLines(bill) || !consume.DeleteConsume(bill))
                return result(BillMessage::CancelFailed);
        }
        bool changed = false;
        if (!destines.ChangePayState(destineId, PayState::Open, PayState::Reserved, &changed) || !changed)
            return result(BillMessage::CancelFailed);
    } else if (d->PayState != PayState::Reserved) {
        return result(BillMessage::CancelFailed);
    }
    bool ok = false;
    const bool needed = destines.IsRoomNeededByOthers(d->RoomId, destineId, &ok);
    if (!ok)
        return result(BillMessage::CancelFailed);
    TRoomInfo rooms;
    if (!needed && !roomCall([&] { rooms.SetUseState(d->RoomId, RoomUse::Free); }))
        return result(BillMessage::CancelFailed);
    if (!destines.DeleteDestine(destineId) || destines.runner().rowsAffected() != 1)
        return result(BillMessage::CancelFailed);
    if (!tx.commit())
        return result(BillMessage::CancelFailed);
    announceChange();
    return result(BillMessage::CancelDone, true);
}

BillActionResult MergeBill(qint64 destineId, qint64 targetBillId)
{
    Transaction tx;
    if (!tx.started())
        return result(BillMessage::MergeFailed);
    TBillInfoObj bills;
    TBillAccountInfoObj accounts;
    TDestineInfoObj destines;
    const qint64 targetDestine = TConsumeInfoObj().GetBillDestine(targetBillId);
    if (targetDestine == 0 || targetDestine == destineId)
        return result(BillMessage::MergeFailed);
    // Both sides are locked before anything is decided, so a settlement of either waits for the
    // merge or the merge for it; always the lower id first, so two opposite merges cannot deadlock.
    std::optional<TDestine> d;
    std::optional<TDestine> target;
    if (destineId < targetDestine) {
        d = destines.LockDestine(destineId);
        target = destines.LockDestine(targetDestine);
    } else {
        target = destines.LockDestine(targetDestine);
        d = destines.LockDestine(destineId);
    }
    if (!d)
        return result(BillMessage::MergeFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState != PayState::Open)
        return result(BillMessage::None);
    const qint64 bill = bills.GetBillOfDestine(destineId);
    const bool merged = bill != 0 && accounts.IsMergedBill(bill);
    if (bill == 0 || !accounts.lastOk())
        return result(BillMessage::MergeFailed);
    if (merged)
        return result(BillMessage::AlreadyMerged);
    // The target must still be an open bill: a settled account would never be paid again.
    if (!target || target->PayState != PayState::Open)
        return result(BillMessage::MergeFailed);
    const qint64 own = bills.GetBillAccount(bill);
    const qint64 targetAccount = bills.GetBillAccount(targetBillId);
    if (own == 0 || targetAccount == 0 || targetAccount == own)
        return result(BillMessage::MergeFailed);
    if (!bills.MergeBillInto(bill, targetBillId))
        return result(BillMessage::MergeFailed);
    // Bills merged into this one earlier follow it, or their account would be left without its own bill.
    if (!accounts.MoveAccount(own, targetAccount))
        return result(BillMessage::MergeFailed);
    if (!tx.commit())
        return result(BillMessage::MergeFailed);
    announceChange();
    BillActionResult r = result(BillMessage::MergeDone, true);
    r.billId = bill;
    r.account = targetAccount;
    return r;
}

BillActionResult TransferBill(qint64 destineId, qint64 newRoomId, const QString& newRoomName, int newRoomTypeId)
{
    Transaction tx;
    if (!tx.started())
        return result(BillMessage::TransferFailed);
    TDestineInfoObj destines;
    const std::optional<TDestine> d = destines.LockDestine(destineId);
    if (!d)
        return result(BillMessage::TransferFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (newRoomId == d->RoomId)
        return result(BillMessage::TransferFailed);
    const QDateTime now = QDateTime::currentDateTime();
    // The booking rule holds for the new room too: no second unsettled reservation in its slot.
    bool ok = false;
    const BookingMessage conflict = destines.CheckSlotFree(newRoomId, newRoomName, d->PrepareTime, destineId, &ok, now);
    if (!ok)
        return result(BillMessage::TransferFailed);
    if (!conflict.allowed())
        return slotTaken(conflict, newRoomId);
    // The chooser offered a free room; another workstation may have taken it since.
    TPublic q;
    if (!q.OpenQuery(QStringLiteral("SELECT ROOM_ID FROM ROOM WHERE ROOM_ID = ? AND STATE = 'G0A' AND USE_STATE = '0'"), {newRoomId})
        || q.RecordCount() == 0)
        return result(BillMessage::TransferFailed);
    // A room is held only by a reservation of the running day part, and occupied by an open bill.
    const bool open = d->PayState == PayState::Open;
    const bool holds = open || (d->PayState == PayState::Reserved && isInCurrentDayPart(d->PrepareTime, now));
    TRoomInfo rooms;
    if (holds && !roomCall([&] { rooms.SetUseState(newRoomId, open ? RoomUse::Occupied : RoomUse::Held); }))
        return result(BillMessage::TransferFailed);
    if (holds) {
        const bool needed = destines.IsRoomNeededByOthers(d->RoomId, destineId, &ok, now);
        if (!ok || (!needed && !roomCall([&] { rooms.SetUseState(d->RoomId, RoomUse::Free); })))
            return result(BillMessage::TransferFailed);
    }
    bool taken = false;
    if (!TBillInfoObj().SetDestineRoom(destineId, newRoomId, newRoomTypeId, newRoomName, &taken))
        return taken ? slotTaken(bookingMessage(takenVerdict(d->PrepareTime, now.date()), newRoomName), newRoomId)
                     : result(BillMessage::TransferFailed);
    if (!TConsumeInfoObj().SetConsumeRoom(destineId, newRoomId, newRoomTypeId, newRoomName))
        return result(BillMessage::TransferFailed);
    if (!tx.commit())
        return result(BillMessage::TransferFailed);
    announceChange();
    return result(BillMessage::TransferDone, true);
}

namespace {

// Whether the reservation's bill was merged into another account; nothing when it has no bill
// or the look-up failed (the pre-checks then let nothing happen).
std::optional<bool> isBillOfDestineMerged(qint64 destineId)
{
    const qint64 bill = TBillInfoObj().GetBillOfDestine(destineId);
    if (bill == 0)
        return std::nullopt;
    TBillAccountInfoObj accounts;
    const bool merged = accounts.IsMergedBill(bill);
    if (!accounts.lastOk())
        return std::nullopt;
    return merged;
}

} // namespace

BillActionResult CheckoutAllowed(qint64 destineId)
{
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId);
    if (!d || (d->PayState != PayState::Open && d->PayState != PayState::Settled))
        return result(BillMessage::None);
    const std::optional<bool> merged = isBillOfDestineMerged(destineId);
    if (!merged)
        return result(BillMessage::None);
    if (*merged)
        return result(BillMessage::MergedCheckout);
    return proceed();
}

BillActionResult MergeAllowed(qint64 destineId)
{
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId);
    if (!d)
        return result(BillMessage::None);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState != PayState::Open)
        return result(BillMessage::None);
    const std::optional<bool> merged = isBillOfDestineMerged(destineId);
    if (!merged)
        return result(BillMessage::None);
    if (*merged)
        return result(BillMessage::AlreadyMerged);
    return proceed();
}

BillActionResult TransferAllowed(qint64 destineId)
{
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId);
    if (!d)
        return result(BillMessage::None);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    return proceed();
}

BillActionResult ComputeCheckout(qint64 destineId, const CheckoutFields& fields)
{
    const AccountOfDestine a = accountOf(destineId);
    CheckoutInput in;
    bool hasLines = false;
    if (a.account == 0 || !loadCheckoutInput(a.account, fields, &in, &hasLines) || !hasLines)
        return result(BillMessage::NoConsumption);
    BillActionResult r = result(BillMessage::None);
    r.billId = a.bill;
    r.account = a.account;
    r.amounts = computeCheckout(in);
    return r;
}

BillActionResult SettleAccount(const SettleRequest& req)
{
    Transaction tx;
    if (!tx.started())
        return result(BillMessage::SettleFailed);
    TDestineInfoObj destines;
    const std::optional<TDestine> d = destines.LockDestine(req.destineId);
    if (!d)
        return result(BillMessage::SettleFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    const AccountOfDestine a = accountOf(req.destineId);
    if (!a.ok)
        return result(BillMessage::SettleFailed);
    if (a.account == 0)
        return result(BillMessage::NoConsumption);
    TBillAccountInfoObj accounts;
    const bool merged = accounts.IsMergedBill(a.bill);
    if (!accounts.lastOk())
        return result(BillMessage::SettleFailed);
    if (merged)
        return result(BillMessage::MergedCheckout);
    if (d->PayState != PayState::Open)
        return result(BillMessage::SettleFailed);
    // Every reservation of the account locked, so that no bill joins or leaves it meanwhile; the
    // figures are read after that, so the payment matches the lines it settles.
    QList<AccountBill> accountBills;
    if (!lockAccount(a.account, *d, PayState::Open, &accountBills))
        return result(BillMessage::SettleFailed);
    CheckoutInput in;
    bool hasLines = false;
    if (!loadCheckoutInput(a.account, req.fields, &in, &hasLines))
        return result(BillMessage::SettleFailed);
    if (!hasLines)
        return result(BillMessage::NoConsumption);
    const CheckoutAmounts amounts = computeCheckout(in);

    TBillInfoObj bills;
    TPayBillInfoObj pays;
    TRoomInfo rooms;
    const QDateTime now = QDateTime::currentDateTime();
    for (const AccountBill& ab : accountBills) {
        bool changed = false;
        if (!bills.ApplyDiscountRate(ab.bill, req.fields.rate)
            || !destines.ChangePayState(ab.destine.DestineId, PayState::Open, PayState::Settled, &changed) || !changed)
            return result(BillMessage::SettleFailed);
        TPayBill p;
        p.BILL_ID = ab.bill;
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
            return result(BillMessage::SettleFailed);
    }
    // Rooms last, once every bill of the account is settled: a room goes free only when no other
    // reservation still needs it.
    for (const AccountBill& ab : accountBills) {
        qint64 room = 0;
        if (!roomCall([&] { room = rooms.GetBillRoom(ab.bill); }))
            return result(BillMessage::SettleFailed);
        bool ok = false;
        const bool needed = destines.IsRoomNeededByOthers(room, ab.destine.DestineId, &ok, now);
        if (!ok || (!needed && !roomCall([&] { rooms.SetUseState(room, RoomUse::Free); })))
            return result(BillMessage::SettleFailed);
    }
    if (!tx.commit())
        return result(BillMessage::SettleFailed);
    announceChange();
    BillActionResult r = result(BillMessage::SettleDone, true);
    r.billId = a.bill;
    r.account = a.account;
    r.amounts = amounts;
    return r;
}

BillActionResult UndoSettlement(qint64 destineId)
{
    Transaction tx;
    if (!tx.started())
        return result(BillMessage::UndoFailed);
    TDestineInfoObj destines;
    const std::optional<TDestine> d = destines.LockDestine(destineId);
    if (!d)
        return result(BillMessage::UndoFailed);
    if (d->PayState != PayState::Settled)
        return result(BillMessage::NotSettled);
    const AccountOfDestine a = accountOf(destineId);
    if (a.account == 0)
        return result(BillMessage::UndoFailed);
    QList<AccountBill> accountBills;
    if (!lockAccount(a.account, *d, PayState::Settled, &accountBills))
        return result(BillMessage::UndoFailed);

    TRoomInfo rooms;
    QList<qint64> billRooms;
    const QDateTime now = QDateTime::currentDateTime();
    // Every room and slot is checked before anything changes: the account comes back whole or not at all.
    for (const AccountBill& ab : accountBills) {
        qint64 room = 0;
        bool used = false;
        if (!roomCall([&] { room = rooms.GetBillRoom(ab.bill); used = rooms.IsRoomUsed(room); }))
            return result(BillMessage::UndoFailed);
        if (used) {
            BillActionResult r = result(BillMessage::UndoRoomTaken);
            r.text = billMessageText(BillMessage::UndoRoomTaken, room);
            r.roomId = room;
            return r;
        }
        const TDestine& own = ab.destine;
        bool ok = false;
        const BookingMessage conflict = destines.CheckSlotFree(own.RoomId, own.RoomName, own.PrepareTime, own.DestineId, &ok, now);
        if (!ok)
            return result(BillMessage::UndoFailed);
        if (!conflict.allowed())
            return slotTaken(conflict, own.RoomId);
        billRooms << room;
    }
    TBillInfoObj bills;
    TPayBillInfoObj pays;
    for (int i = 0; i < accountBills.size(); ++i) {
        const qint64 b = accountBills[i].bill;
        const TDestine& own = accountBills[i].destine;
        bool changed = false;
        bool taken = false;
        // Another workstation may book the slot after the check above; the slot index then refuses.
        if (!destines.ChangePayState(own.DestineId, PayState::Settled, PayState::Open, &changed, &taken))
            return taken ? slotTaken(bookingMessage(takenVerdict(own.PrepareTime, now.date()), own.RoomName), own.RoomId)
                         : result(BillMessage::UndoFailed);
        if (!changed || !bills.ApplyDiscountRate(b, 0.0) || !roomCall([&] { rooms.SetUseState(billRooms[i], RoomUse::Occupied); })
            || !pays.DeletePayBill(b))
            return result(BillMessage::UndoFailed);
    }
    if (!tx.commit())
        return result(BillMessage::UndoFailed);
    announceChange();
    BillActionResult r = result(BillMessage::UndoDone, true);
    r.billId = a.bill;
    r.account = a.account;
    return r;
}

} // namespace qavo
