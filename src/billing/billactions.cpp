#include "billactions.h"

#include "billaccountinfo.h"
#include "billinfo.h"
#include "consumeinfo.h"
#include "kitchen.h"
#include "paybillinfo.h"

#include "core/changenotice.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/sqlerror.h"
#include "reservations/destineinfoobj.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>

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
    case BillMessage::NegativeDue: return QStringLiteral("应收金额不能为负数！");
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

// A reservation's bill, the account it is on and every bill of that account, as read under the
// locks of lockReservations.
struct SeedBill {
    qint64 bill = 0;
    qint64 account = 0;
    QList<AccountMember> members;
};

struct LockedReservations {
    QHash<qint64, TDestine> destines; // every reservation locked; one deleted meanwhile is missing
    QHash<qint64, SeedBill> of;       // by the reservations asked for
    const SeedBill& bill(qint64 destineId) const { return *of.find(destineId); }
};

bool readSeeds(const QList<qint64>& seeds, QHash<qint64, SeedBill>* out, QSet<qint64>* ids)
{
    TBillInfoObj bills;
    out->clear();
    for (qint64 seed : seeds) {
        ids->insert(seed);
        bool ok = false;
        const TBillInfoObj::DestineAccount a = bills.AccountOfDestine(seed, &ok);
        if (!ok)
            return false;
        for (const AccountMember& m : a.members)
            if (m.destine)
                ids->insert(m.destine);
        out->insert(seed, {a.bill, a.account, a.members});
    }
    return true;
}

// Locks the reservations and every reservation on their bills' accounts, always in ascending id:
// whatever two actions meet, neither holds a lock the other needs while waiting for one of its
// own. Every action that changes an account locks all of it, so the accounts read again under
// these locks stay as read until the transaction ends. When one gained a reservation while a
// lock was awaited (a merge that committed meanwhile), the locks are given back and taken anew
// in order with it. Must come before the transaction's first write.
bool lockReservations(const QList<qint64>& seeds, LockedReservations* out)
{
    TDestineInfoObj destines;
    QSet<qint64> wanted;
    if (!readSeeds(seeds, &out->of, &wanted))
        return false;
    TPublic q;
    // SQLite's write transaction already keeps every account still: one reading is the truth.
    if (q.dialect() != Dialect::Postgres)
        return destines.LockDestines(wanted.values(), &out->destines);
    if (!q.ExecSql(QStringLiteral("SAVEPOINT bill_locks")))
        return false;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!destines.LockDestines(wanted.values(), &out->destines))
            return false;
        QSet<qint64> found;
        if (!readSeeds(seeds, &out->of, &found))
            return false;
        if (wanted.contains(found))
            return true;
        wanted.unite(found);
        if (!q.ExecSql(QStringLiteral("ROLLBACK TO SAVEPOINT bill_locks")))
            return false;
    }
    return false;
}

// The account's reservations, each locked and found in the given state.
bool accountInState(const LockedReservations& locks, qint64 destineId, const QString& state, QList<TDestine>* out)
{
    out->clear();
    for (const AccountMember& m : locks.bill(destineId).members) {
        const auto d = locks.destines.find(m.destine);
        if (d == locks.destines.end() || d->PayState != state)
            return false;
        out->append(*d);
    }
    return !out->isEmpty();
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
    // An open bill occupies its room whatever else the room holds, so nothing needs deciding
    // here; the room comes last, its lock the last one this transaction waits for.
    if (!destines.SetRoomUse(d->RoomId, RoomUse::Occupied))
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
    // The whole account is locked: a partner cancelled or merged away at the same moment would
    // otherwise leave the account without its own bill.
    LockedReservations locks;
    if (!lockReservations({destineId}, &locks))
        return result(BillMessage::CancelFailed);
    // Decided on the state read here: a bill opened at another workstation since the list was
    // drawn is asked about (or kept), never deleted unasked.
    const auto found = locks.destines.constFind(destineId);
    if (found == locks.destines.cend())
        return result(BillMessage::CancelFailed);
    const TDestine d = *found;
    if (d.PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d.PayState == PayState::Open && !confirmedOpenBill)
        return result(BillMessage::CancelAsk);
    TDestineInfoObj destines;
    if (d.PayState == PayState::Open) {
        const SeedBill& own = locks.bill(destineId);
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
    TBillAccountInfoObj accounts;
    const qint64 targetDestine = TConsumeInfoObj().GetBillDestine(targetBillId);
    if (targetDestine == 0 || targetDestine == destineId)
        return result(BillMessage::MergeFailed);
    // Both accounts are locked whole before anything is decided, so a settlement, a cancel or
    // another merge touching either waits for this merge or this merge for it.
    LockedReservations locks;
    if (!lockReservations({destineId, targetDestine}, &locks))
        return result(BillMessage::MergeFailed);
    const auto d = locks.destines.constFind(destineId);
    if (d == locks.destines.cend())
        return result(BillMessage::MergeFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState != PayState::Open)
        return result(BillMessage::None);
    const SeedBill& own = locks.bill(destineId);
    const bool merged = own.bill != 0 && accounts.IsMergedBill(own.bill);
    if (own.bill == 0 || !accounts.lastOk())
        return result(BillMessage::MergeFailed);
    if (merged)
        return result(BillMessage::AlreadyMerged);
    // The target must still be an open bill: a settled account would never be paid again.
    const auto target = locks.destines.constFind(targetDestine);
    const SeedBill& targetBill = locks.bill(targetDestine);
    if (target == locks.destines.cend() || target->PayState != PayState::Open || targetBill.bill != targetBillId)
        return result(BillMessage::MergeFailed);
    if (own.account == 0 || targetBill.account == 0 || targetBill.account == own.account)
        return result(BillMessage::MergeFailed);
    if (!TBillInfoObj().MergeBillInto(own.bill, targetBillId))
        return result(BillMessage::MergeFailed);
    // Bills merged into this one earlier follow it, or their account would be left without its own bill.
    if (!accounts.MoveAccount(own.account, targetBill.account))
        return result(BillMessage::MergeFailed);
    if (!tx.commit())
        return result(BillMessage::MergeFailed);
    announceChange();
    BillActionResult r = result(BillMessage::MergeDone, true);
    r.billId = own.bill;
    r.account = targetBill.account;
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
    // The reservation moves before the rooms are locked: a booking of the new slot under way at
    // another workstation is waited for here, while it does not wait for a room this one holds.
    bool taken = false;
    if (!destines.SetDestineRoom(destineId, newRoomId, newRoomTypeId, newRoomName, &taken))
        return taken ? slotTaken(bookingMessage(takenVerdict(d->PrepareTime, now.date()), newRoomName), newRoomId)
                     : result(BillMessage::TransferFailed);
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
    // Every reservation of the account locked, so that no bill joins or leaves it meanwhile; the
    // figures are read after that, so the payment matches the lines it settles.
    LockedReservations locks;
    if (!lockReservations({req.destineId}, &locks))
        return result(BillMessage::SettleFailed);
    const auto d = locks.destines.constFind(req.destineId);
    if (d == locks.destines.cend())
        return result(BillMessage::SettleFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    const SeedBill& a = locks.bill(req.destineId);
    if (a.bill == 0 || a.account == 0)
        return result(BillMessage::NoConsumption);
    TBillAccountInfoObj accounts;
    const bool merged = accounts.IsMergedBill(a.bill);
    if (!accounts.lastOk())
        return result(BillMessage::SettleFailed);
    if (merged)
        return result(BillMessage::MergedCheckout);
    if (d->PayState != PayState::Open)
        return result(BillMessage::SettleFailed);
    QList<TDestine> accountDestines;
    if (!accountInState(locks, req.destineId, PayState::Open, &accountDestines))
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

    TDestineInfoObj destines;
    TBillInfoObj bills;
    TPayBillInfoObj pays;
    const QDateTime now = QDateTime::currentDateTime();
    QList<qint64> rooms;
    for (int i = 0; i < a.members.size(); ++i) {
        const qint64 bill = a.members[i].bill;
        const TDestine& own = accountDestines[i];
        bool changed = false;
        if (!bills.ApplyDiscountRate(bill, req.fields.rate)
            || !destines.ChangePayState(own.DestineId, PayState::Open, PayState::Settled, &changed) || !changed)
            return result(BillMessage::SettleFailed);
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
            return result(BillMessage::SettleFailed);
        rooms << own.RoomId;
    }
    // Rooms last, once every bill of the account is settled: a room goes free only when no other
    // reservation still needs it.
    if (!destines.SetRoomsFromReservations(rooms, now))
        return result(BillMessage::SettleFailed);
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
    LockedReservations locks;
    if (!lockReservations({destineId}, &locks))
        return result(BillMessage::UndoFailed);
    const auto d = locks.destines.constFind(destineId);
    if (d == locks.destines.cend())
        return result(BillMessage::UndoFailed);
    if (d->PayState != PayState::Settled)
        return result(BillMessage::NotSettled);
    const SeedBill& a = locks.bill(destineId);
    if (a.account == 0)
        return result(BillMessage::UndoFailed);
    QList<TDestine> accountDestines;
    if (!accountInState(locks, destineId, PayState::Settled, &accountDestines))
        return result(BillMessage::UndoFailed);

    TDestineInfoObj destines;
    const QDateTime now = QDateTime::currentDateTime();
    // Every slot is checked before anything changes: the account comes back whole or not at all.
    for (const TDestine& own : accountDestines) {
        bool ok = false;
        const BookingMessage conflict = destines.CheckSlotFree(own.RoomId, own.RoomName, own.PrepareTime, own.DestineId, &ok, now);
        if (!ok)
            return result(BillMessage::UndoFailed);
        if (!conflict.allowed())
            return slotTaken(conflict, own.RoomId);
    }
    TBillInfoObj bills;
    TPayBillInfoObj pays;
    QList<qint64> rooms;
    for (int i = 0; i < a.members.size(); ++i) {
        const qint64 b = a.members[i].bill;
        const TDestine& own = accountDestines[i];
        bool changed = false;
        bool taken = false;
        // Another workstation may book the slot after the check above; the slot index then refuses.
        if (!destines.ChangePayState(own.DestineId, PayState::Settled, PayState::Open, &changed, &taken))
            return taken ? slotTaken(bookingMessage(takenVerdict(own.PrepareTime, now.date()), own.RoomName), own.RoomId)
                         : result(BillMessage::UndoFailed);
        if (!changed || !bills.ApplyDiscountRate(b, 0.0) || !pays.DeletePayBill(b))
            return result(BillMessage::UndoFailed);
        rooms << own.RoomId;
    }
    // The rooms last, under their locks: one taken meanwhile leaves the whole account settled.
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
    if (!tx.commit())
        return result(BillMessage::UndoFailed);
    announceChange();
    BillActionResult r = result(BillMessage::UndoDone, true);
    r.billId = a.bill;
    r.account = a.account;
    return r;
}

} // namespace qavo
