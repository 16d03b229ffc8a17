#include "billactions.h"

#include "billaccountinfo.h"
#include "billinfo.h"
#include "consumeinfo.h"
#include "paybillinfo.h"

#include "core/codes.h"
#include "core/connection.h"
#include "core/sqlerror.h"
#include "reservations/destineinfoobj.h"
#include "reservations/roominfo.h"

#include <QDateTime>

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

} // namespace

BillActionResult OpenBillForOrdering(qint64 destineId, qint64 operatorId)
{
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId);
    if (!d)
        return result(BillMessage::OpenFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState == PayState::Open) {
        BillActionResult r = result(BillMessage::None);
        r.openOrdering = true;
        r.billId = TBillInfoObj().GetBillOfDestine(destineId);
        return r;
    }
    if (d->PayState != PayState::Reserved)
        return result(BillMessage::None);

    Transaction tx;
    if (!tx.started())
        return result(BillMessage::OpenFailed);
    bool claimed = false;
    if (!TDestineInfoObj().ChangePayState(destineId, PayState::Reserved, PayState::Open, &claimed))
        return result(BillMessage::OpenFailed);
    if (!claimed) {
        // Another workstation got there first; go on with its bill.
        tx.rollback();
        return OpenBillForOrdering(destineId, operatorId);
    }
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
    BillActionResult r = result(BillMessage::None, true);
    r.openOrdering = true;
    r.billId = bill;
    r.account = a.BILL_ACCOUNT;
    return r;
}

BillActionResult CancelReservation(qint64 destineId, bool confirmedOpenBill)
{
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId);
    if (!d)
        return result(BillMessage::CancelFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState == PayState::Open && !confirmedOpenBill)
        return result(BillMessage::CancelAsk);

    Transaction tx;
    if (!tx.started())
        return result(BillMessage::CancelFailed);
    QString state = d->PayState;
    if (state == PayState::Open) {
        TConsumeInfoObj consume;
        const qint64 bill = consume.GetDestineBill(destineId);
        if (!consume.lastOk())
            return result(BillMessage::CancelFailed);
        if (bill) {
            TBillInfoObj bills;
            const qint64 account = bills.GetBillAccount(bill);
            if (!bills.lastOk())
                return result(BillMessage::CancelFailed);
            // Bills merged into this one would be left on an account nobody can check out:
            // the oldest of them takes over as the account's own bill.
            if (account && !TBillAccountInfoObj().PromoteOldestMergedBill(account, bill))
                return result(BillMessage::CancelFailed);
            if (!consume.DeleteBillAccountRows(bill) || !consume.DeleteBillLines(bill) || !consume.DeleteConsume(bill))
                return result(BillMessage::CancelFailed);
        }
        bool changed = false;
        if (!TDestineInfoObj().ChangePayState(destineId, PayState::Open, PayState::Reserved, &changed) || !changed)
            return result(BillMessage::CancelFailed);
        state = PayState::Reserved;
    }
    if (state != PayState::Reserved)
        return result(BillMessage::CancelFailed);
    bool ok = false;
    const bool needed = TDestineInfoObj().IsRoomNeededByOthers(d->RoomId, destineId, &ok);
    if (!ok)
        return result(BillMessage::CancelFailed);
    TRoomInfo rooms;
    if (!needed && !roomCall([&] { rooms.SetUseState(d->RoomId, RoomUse::Free); }))
        return result(BillMessage::CancelFailed);
    TDestineInfoObj destines;
    if (!destines.DeleteDestine(destineId) || destines.runner().rowsAffected() != 1)
        return result(BillMessage::CancelFailed);
    if (!tx.commit())
        return result(BillMessage::CancelFailed);
    return result(BillMessage::CancelDone, true);
}

BillActionResult MergeBill(qint64 destineId, qint64 targetBillId)
{
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId);
    if (!d)
        return result(BillMessage::MergeFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState != PayState::Open)
        return result(BillMessage::None);
    TBillInfoObj bills;
    TBillAccountInfoObj accounts;
    const qint64 bill = bills.GetBillOfDestine(destineId);
    if (bill && accounts.IsMergedBill(bill))
        return result(BillMessage::AlreadyMerged);
    if (!bills.lastOk() || !accounts.lastOk())
        return result(BillMessage::MergeFailed);

    Transaction tx;
    if (!tx.started() || bill == 0 || targetBillId == bill)
        return result(BillMessage::MergeFailed);
    const qint64 own = bills.GetBillAccount(bill);
    const qint64 target = bills.GetBillAccount(targetBillId);
    // The target must still be an open bill; a settled account would never be paid again.
    const qint64 targetDestine = TConsumeInfoObj().GetBillDestine(targetBillId);
    if (own == 0 || target == 0 || target == own || !TDestineInfoObj().IsPayState(targetDestine, PayState::Open))
        return result(BillMessage::MergeFailed);
    if (!bills.MergeBillInto(bill, targetBillId))
        return result(BillMessage::MergeFailed);
    // Bills merged into this one earlier follow it, or their account would be left without its own bill.
    if (!accounts.MoveAccount(own, target))
        return result(BillMessage::MergeFailed);
    if (!tx.commit())
        return result(BillMessage::MergeFailed);
    BillActionResult r = result(BillMessage::MergeDone, true);
    r.billId = bill;
    r.account = target;
    return r;
}

BillActionResult TransferBill(qint64 destineId, qint64 newRoomId, const QString& newRoomName, int newRoomTypeId)
{
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId);
    if (!d)
        return result(BillMessage::TransferFailed);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);

    Transaction tx;
    if (!tx.started() || newRoomId == d->RoomId)
        return result(BillMessage::TransferFailed);
    // The chooser offered a free room; another workstation may have taken it since.
    TPublic q;
    if (!q.OpenQuery(QStringLiteral("SELECT ROOM_ID FROM ROOM WHERE ROOM_ID = ? AND STATE = 'G0A' AND USE_STATE = '0'"), {newRoomId})
        || q.RecordCount() == 0)
        return result(BillMessage::TransferFailed);
    TRoomInfo rooms;
    if (d->PayState == PayState::Reserved || d->PayState == PayState::Open) {
        const QString use = d->PayState == PayState::Reserved ? RoomUse::Held : RoomUse::Occupied;
        if (!roomCall([&] { rooms.SetUseState(newRoomId, use); }))
            return result(BillMessage::TransferFailed);
    }
    bool ok = false;
    const bool needed = TDestineInfoObj().IsRoomNeededByOthers(d->RoomId, destineId, &ok);
    if (!ok || (!needed && !roomCall([&] { rooms.SetUseState(d->RoomId, RoomUse::Free); })))
        return result(BillMessage::TransferFailed);
    if (!TBillInfoObj().SetDestineRoom(destineId, newRoomId, newRoomTypeId, newRoomName)
        || !TConsumeInfoObj().SetConsumeRoom(destineId, newRoomId, newRoomTypeId, newRoomName))
        return result(BillMessage::TransferFailed);
    if (!tx.commit())
        return result(BillMessage::TransferFailed);
    return result(BillMessage::TransferDone, true);
}

BillActionResult CheckoutAllowed(qint64 destineId)
{
    const qint64 bill = TBillInfoObj().GetBillOfDestine(destineId);
    if (bill && TBillAccountInfoObj().IsMergedBill(bill))
        return result(BillMessage::MergedCheckout);
    return result(BillMessage::None);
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
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(req.destineId);
    const AccountOfDestine a = accountOf(req.destineId);
    if (!d || !a.ok)
        return result(BillMessage::SettleFailed);
    if (a.account == 0)
        return result(BillMessage::NoConsumption);
    TBillAccountInfoObj merged;
    if (merged.IsMergedBill(a.bill))
        return result(BillMessage::MergedCheckout);
    if (!merged.lastOk())
        return result(BillMessage::SettleFailed);

    Transaction tx;
    if (!tx.started())
        return result(BillMessage::SettleFailed);
    // Figures read inside the transaction, so the payment matches the lines it settles.
    CheckoutInput in;
    bool hasLines = false;
    if (!loadCheckoutInput(a.account, req.fields, &in, &hasLines))
        return result(BillMessage::SettleFailed);
    if (!hasLines)
        return result(BillMessage::NoConsumption);
    if (d->PayState == PayState::Settled)
        return result(BillMessage::AlreadySettled);
    if (d->PayState != PayState::Open)
        return result(BillMessage::SettleFailed);
    bool claimed = false;
    if (!TDestineInfoObj().ChangePayState(req.destineId, PayState::Open, PayState::Settled, &claimed))
        return result(BillMessage::SettleFailed);
    if (!claimed)
        return result(BillMessage::AlreadySettled);
    const CheckoutAmounts amounts = computeCheckout(in);

    TBillInfoObj bills;
    TConsumeInfoObj consume;
    TPayBillInfoObj pays;
    TDestineInfoObj destines;
    TRoomInfo rooms;
    const QList<qint64> accountBills = bills.AccountBills(a.account);
    if (accountBills.isEmpty())
        return result(BillMessage::SettleFailed);
    const QDateTime now = QDateTime::currentDateTime();
    for (qint64 b : accountBills) {
        if (!bills.ApplyDiscountRate(b, req.fields.rate))
            return result(BillMessage::SettleFailed);
        qint64 room = 0;
        if (!roomCall([&] { room = rooms.GetBillRoom(b); }) || !roomCall([&] { rooms.SetUseState(room, RoomUse::Free); }))
            return result(BillMessage::SettleFailed);
        TPayBill p;
        p.BILL_ID = b;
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
        const qint64 destine = consume.GetBillDestine(b);
        if (!consume.lastOk() || (destine != req.destineId && !destines.SetPayState(destine, PayState::Settled)))
            return result(BillMessage::SettleFailed);
    }
    if (!tx.commit())
        return result(BillMessage::SettleFailed);
    BillActionResult r = result(BillMessage::SettleDone, true);
    r.billId = a.bill;
    r.account = a.account;
    r.amounts = amounts;
    return r;
}

BillActionResult UndoSettlement(qint64 destineId)
{
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(destineId);
    if (!d)
        return result(BillMessage::UndoFailed);
    if (d->PayState != PayState::Settled)
        return result(BillMessage::NotSettled);
    const AccountOfDestine a = accountOf(destineId);
    if (!a.ok || a.account == 0)
        return result(BillMessage::UndoFailed);

    Transaction tx;
    if (!tx.started())
        return result(BillMessage::UndoFailed);
    TBillInfoObj bills;
    TRoomInfo rooms;
    const QList<qint64> accountBills = bills.AccountBills(a.account);
    if (!bills.lastOk() || accountBills.isEmpty())
        return result(BillMessage::UndoFailed);
    QList<qint64> billRooms;
    // Every room is checked before anything changes: the account comes back whole or not at all.
    for (qint64 b : accountBills) {
        qint64 room = 0;
        bool used = false;
        if (!roomCall([&] { room = rooms.GetBillRoom(b); used = rooms.IsRoomUsed(room); }))
            return result(BillMessage::UndoFailed);
        if (used) {
            BillActionResult r = result(BillMessage::UndoRoomTaken);
            r.text = billMessageText(BillMessage::UndoRoomTaken, room);
            r.roomId = room;
            return r;
        }
        billRooms << room;
    }
    bool claimed = false;
    if (!TDestineInfoObj().ChangePayState(destineId, PayState::Settled, PayState::Open, &claimed))
        return result(BillMessage::UndoFailed);
    if (!claimed)
        return result(BillMessage::NotSettled);
    TConsumeInfoObj consume;
    TPayBillInfoObj pays;
    TDestineInfoObj destines;
    for (int i = 0; i < accountBills.size(); ++i) {
        const qint64 b = accountBills[i];
        if (!bills.ApplyDiscountRate(b, 0.0) || !roomCall([&] { rooms.SetUseState(billRooms[i], RoomUse::Occupied); })
            || !pays.DeletePayBill(b))
            return result(BillMessage::UndoFailed);
        const qint64 destine = consume.GetBillDestine(b);
        if (!consume.lastOk() || (destine != destineId && !destines.SetPayState(destine, PayState::Open)))
            return result(BillMessage::UndoFailed);
    }
    if (!tx.commit())
        return result(BillMessage::UndoFailed);
    BillActionResult r = result(BillMessage::UndoDone, true);
    r.billId = a.bill;
    r.account = a.account;
    return r;
}

} // namespace qavo
