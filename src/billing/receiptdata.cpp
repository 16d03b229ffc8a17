#include "receiptdata.h"

#include "billaccountinfo.h"
#include "billinfo.h"

#include "core/gridtable.h"
#include "core/tpublic.h"

namespace qavo {

namespace {

const QStringList ReceiptColumns = {QStringLiteral("编号"), QStringLiteral("消费项目"), QStringLiteral("单价"), QStringLiteral("数量")};

// The account's own bill (the one not merged in), with its reservation, customer and room.
bool readHeader(qint64 account, qint64* bill, qint64* destine, ReceiptInput* r, QString* error)
{
    TPublic q;
    if (!q.OpenQuery(QStringLiteral("SELECT A.BILL_ID, C.DESTINE_ID, C.SERV_NAME, COALESCE(D.ROOM_NAME, C.ROOM_NAME),"
                                    " T.ROOM_TYPE_NAME FROM BILL_ACCOUNT A"
                                    " LEFT JOIN CONSUME C ON A.BILL_ID=C.BILL_ID"
                                    " LEFT JOIN DESTINE D ON C.DESTINE_ID=D.DESTINE_ID"
                                    " LEFT JOIN ROOM_TYPE T ON T.ROOM_TYPE_ID=COALESCE(D.ROOM_TYPE_ID, C.ROOM_TYPE_ID)"
                                    " WHERE A.BILL_ACCOUNT = ?"
                                    " ORDER BY CASE A.GROUP_FLAG WHEN '1' THEN 1 ELSE 0 END, A.ROW_ID"),
                     {account})) {
        *error = QStringLiteral("无法读取帐号 %1").arg(account);
        return false;
    }
    if (q.RecordCount() == 0) {
        *error = QStringLiteral("没有帐号 %1").arg(account);
        return false;
    }
    const QVariantList& row = q.result().rows.first();
    *bill = row.value(0).toLongLong();
    *destine = row.value(1).toLongLong();
    if (r->customer.isNull())
        r->customer = row.value(2).toString();
    r->roomName = row.value(3).toString();
    r->roomType = row.value(4).toString();
    r->billNumber = QString::number(*bill);
    return true;
}

// The settlement stored for the bill; false when there is none.
bool readPayment(qint64 bill, ReceiptInput* r, bool* settled)
{
    TPublic q;
    if (!q.OpenQuery(QStringLiteral("SELECT CARD_FEE_CHARGE, ROOM_CHARGE, PEC_CHARGE, PEC_FEE_CHARGE, DUE_CHARGE, SY_MAN_NAME"
                                    " FROM PAY_BILL WHERE BILL_ID = ? ORDER BY ROW_ID"),
                     {bill}))
        return false;
    *settled = q.RecordCount() > 0;
    if (!*settled)
        return true;
    const QVariantList& row = q.result().rows.first();
    r->cardFeeText = plainNumber(row.value(0).toDouble());
    r->roomFeeText = plainNumber(row.value(1).toDouble());
    r->serviceFee = row.value(2).toDouble();
    r->wholeDiscountText = plainNumber(row.value(3).toDouble());
    r->due = row.value(4).toDouble();
    r->cashierName = row.value(5).toString();
    return true;
}

// The rate the settlement wrote into the account's discountable lines (0 when it has none).
bool readSettledRate(qint64 account, double* rate)
{
    TPublic q;
    if (!q.OpenQuery(QStringLiteral("SELECT A.FEE_CHARGE FROM BILL A INNER JOIN BILL_ACCOUNT D ON A.BILL_ID=D.BILL_ID"
                                    " INNER JOIN RESOURCE R ON R.RESOURCE_ID=A.RESOURCE_ID"
                                    " WHERE D.BILL_ACCOUNT = ? AND R.FEE_FLAG = '是' ORDER BY A.ROW_ID"),
                     {account}))
        return false;
    *rate = q.result().scalar().toDouble();
    return true;
}

} // namespace

bool receiptFromDatabase(const ReceiptRequest& req, ReceiptInput* out, QString* error)
{
    ReceiptInput r;
    r.customer = req.customer;
    r.printedAt = req.printedAt.isValid() ? req.printedAt : QDateTime::currentDateTime();
    qint64 bill = 0, destine = 0;
    if (!readHeader(req.account, &bill, &destine, &r, error))
        return false;
    TBillAccountInfoObj accounts;
    r.guests = QString::number(accounts.GetRoomCapacity(destine));

    TBillInfoObj bills;
    const GridListing lines = bills.ListAccountLines(req.account);
    const QSet<qint64> discountable = bills.DiscountableItemsOfAccount(req.account);
    if (!lines.ok || !bills.lastOk()) {
        *error = QStringLiteral("无法读取帐号 %1 的消费明细").arg(req.account);
        return false;
    }
    const SqlResult& d = lines.data;
    r.titles = ReceiptColumns;
    double handwritten = 0;
    for (int i = 0; i < d.RecordCount(); ++i) {
        QStringList cells;
        for (const QString& c : ReceiptColumns)
            cells << gridCellText(d.value(i, c));
        r.rows << cells;
        handwritten += d.number(i, QStringLiteral("手写金额"));
    }
    r.handWrittenTotal = plainNumber(handwritten);

    bool settled = false;
    if (!readPayment(bill, &r, &settled)) {
        *error = QStringLiteral("无法读取帐号 %1 的结帐记录").arg(req.account);
        return false;
    }
    if (settled) {
        double rate = 0;
        if (!readSettledRate(req.account, &rate)) {
            *error = QStringLiteral("无法读取帐号 %1 的折扣率").arg(req.account);
            return false;
        }
        r.rateText = plainNumber(rate);
        if (rate > 0)
            for (int i = 0; i < d.RecordCount(); ++i)
                if (discountable.contains(d.integer(i, QStringLiteral("编号"))))
                    r.rateReduction += d.number(i, QStringLiteral("单价")) * d.number(i, QStringLiteral("数量")) * (1 - rate);
        return *out = r, true;
    }

    const CheckoutFields& f = req.fields;
    r.cashierName = req.cashierName;
    r.cardFeeText = plainNumber(f.card);
    r.roomFeeText = plainNumber(f.roomFee);
    r.wholeDiscountText = plainNumber(f.wholeDiscount);
    r.rateText = plainNumber(f.rate);
    r.servicePercent = f.servicePercent;
    // Without lines the checkout computes nothing and the receipt shows 0.
    const BillActionResult computed = ComputeCheckout(destine, f);
    if (computed.message == BillMessage::None) {
        r.due = computed.amounts.due;
        r.rateReduction = computed.amounts.rateReduction;
    }
    *out = r;
    return true;
}

} // namespace qavo
