/*
 * Builds the ReceiptInput of an account from the database with one joined query. The first row
 * supplies the header fields; each row with a line becomes a ReceiptRow and also feeds a
 * CheckoutInput and the list of line rates. A settled account (one whose own bill has a PAY_BILL
 * record) takes its fees, due amount and cashier from that record and recomputes only the rate
 * reduction; an unsettled one takes the caller's fields and runs computeCheckout.
 */
#include "receiptdata.h"

#include "captions.h"
#include "checkout.h"

#include "core/codes.h"
#include "core/gridtable.h"
#include "core/tpublic.h"

#include <QCoreApplication>

namespace qavo {

namespace {

const QStringList ReceiptColumns = {BillColumn::Item, BillColumn::ItemName, BillColumn::Price, BillColumn::Quantity};

// The account's own bill (the one not merged in) with its reservation, room and first payment
// record, joined to every line of every bill of the account in the checkout grid's order. An
// account without lines gives one row whose line columns are NULL.
const QString ReceiptQuery = QStringLiteral(
    "SELECT M.BILL_ID, C.SERV_NAME, COALESCE(D.ROOM_NAME, C.ROOM_NAME), T.ROOM_TYPE_NAME, RM.COMPACITY,"
    " P.ROW_ID, P.CARD_FEE_CHARGE, P.ROOM_CHARGE, P.PEC_CHARGE, P.PEC_FEE_CHARGE, P.DUE_CHARGE, P.SY_MAN_NAME,"
    " L.ROW_ID, L.RESOURCE_ID, L.RESOURCE_NAME, R.UNIT_CHARGE, L.RESOURCE_NUM, L.DO_METHOD_NAME, DM.PAY_TYPE,"
    " R.FEE_FLAG, L.FEE_CHARGE, L.SERV_CHARGE"
    " FROM BILL_ACCOUNT M"
    " LEFT JOIN CONSUME C ON C.BILL_ID = M.BILL_ID"
    " LEFT JOIN DESTINE D ON D.DESTINE_ID = C.DESTINE_ID"
    " LEFT JOIN ROOM_TYPE T ON T.ROOM_TYPE_ID = COALESCE(D.ROOM_TYPE_ID, C.ROOM_TYPE_ID)"
    " LEFT JOIN ROOM RM ON RM.ROOM_ID = D.ROOM_ID"
    " LEFT JOIN PAY_BILL P ON P.ROW_ID = (SELECT MIN(PB.ROW_ID) FROM PAY_BILL PB WHERE PB.BILL_ID = M.BILL_ID)"
    " LEFT JOIN BILL_ACCOUNT X ON X.BILL_ACCOUNT = M.BILL_ACCOUNT"
    " LEFT JOIN BILL L ON L.BILL_ID = X.BILL_ID"
    " LEFT JOIN RESOURCE R ON R.RESOURCE_ID = L.RESOURCE_ID"
    " LEFT JOIN DO_METHOD DM ON DM.DO_METHOD = L.DO_METHOD"
    " WHERE M.ROW_ID = (SELECT A.ROW_ID FROM BILL_ACCOUNT A WHERE A.BILL_ACCOUNT = ?"
    " ORDER BY CASE A.GROUP_FLAG WHEN '1' THEN 1 ELSE 0 END, A.ROW_ID LIMIT 1)"
    " ORDER BY X.BILL_ID, L.ROW_ID");

// Each enumerator is the position of a ReceiptQuery select column, 22 in all, so the two must
// change together; ServiceFee reads PEC_CHARGE, WholeDiscount PEC_FEE_CHARGE, Item RESOURCE_ID,
// LineRate FEE_CHARGE and Handwritten SERV_CHARGE.
enum Col {
    Bill, Customer, RoomName, RoomType, Capacity,
    PayRow, CardFee, RoomFee, ServiceFee, WholeDiscount, Due, Cashier,
    LineRow_, Item, ItemName, Price, Quantity, MethodName, PayTypeCol, FeeFlagCol, LineRate, Handwritten
};

} // namespace

bool receiptFromDatabase(const ReceiptRequest& req, ReceiptInput* out, QString* error)
{
    TPublic q;
    if (!q.OpenQuery(ReceiptQuery, {req.account})) {
        *error = QCoreApplication::translate("Receipt", "无法读取帐号 %1").arg(req.account);
        return false;
    }
    const SqlResult& d = q.result();
    // The query gives a row even for an account without lines, so zero rows means the account has
    // no BILL_ACCOUNT row.
    if (d.RecordCount() == 0) {
        *error = QCoreApplication::translate("Receipt", "没有帐号 %1").arg(req.account);
        return false;
    }
    // Header columns come from the account's own bill and are the same on every row, so the first
    // row is enough.
    const QVariantList& head = d.rows.first();
    ReceiptInput r;
    // A customer name given by the caller replaces the stored one.
    r.customer = req.customer.value_or(head.value(Customer).toString());
    r.printedAt = req.printedAt.isValid() ? req.printedAt : QDateTime::currentDateTime();
    r.billNumber = QString::number(head.value(Bill).toLongLong());
    r.roomName = head.value(RoomName).toString();
    r.roomType = head.value(RoomType).toString();
    r.guests = QString::number(head.value(Capacity).toInt());
    r.titles = ReceiptColumns;
    // The PAY_BILL join found a record for the account's own bill.
    r.settled = !head.value(PayRow).isNull();

    // The same figures "计算金额" takes from the grid and the line totals.
    QVector<LineRow> totals;
    CheckoutInput in;
    QVector<RatedLine> rated;
    for (const QVariantList& row : d.rows) {
        // Skips the single NULL-line row of an account without lines.
        if (row.value(LineRow_).isNull())
            continue;
        const double price = row.value(Price).toDouble();
        const double quantity = row.value(Quantity).toDouble();
        const double lineRate = row.value(LineRate).toDouble();
        const QString payType = row.value(PayTypeCol).toString().trimmed();
        const bool discountable = row.value(FeeFlagCol).toString().trimmed() == FeeFlag::Yes;
        totals.append({quantity, price, payType});
        in.handwritten += row.value(Handwritten).toDouble();
        in.discount += lineRateReduction(price, quantity, lineRate);
        in.rows.append({price, quantity, discountable});
        rated.append({discountable, lineRate});

        ReceiptRow line;
        line.cells << gridCellText(row.value(Item)) << gridCellText(row.value(ItemName)) << gridCellText(row.value(Price))
                   << gridCellText(row.value(Quantity));
        // Trace: price 12, quantity 2 adds 24 when charged, −24 when refunded, and 0 with the
        // method's name as mark otherwise.
        if (payType == PayType::Charged) {
            line.amount = price * quantity;
        } else {
            // Free, refunded or ordered with a method since deleted: the customer sees why the
            // line does not add its price.
            line.amount = payType == PayType::Refund ? -(price * quantity) : 0;
            line.mark = row.value(MethodName).toString().trimmed();
        }
        // A refund with price or quantity 0 gives −0.0, which compares equal to 0 and is replaced
        // by +0.
        if (line.amount == 0)
            line.amount = 0; // never "-0"
        r.rows << line;
    }
    in.goods = lineTotals(totals).goods();
    r.handWrittenTotal = plainNumber(in.handwritten);

    // servicePercent stays 0 here; serviceFee is set instead, so receiptLayout prints the stored
    // service part.
    if (r.settled) {
        r.cardFeeText = plainNumber(head.value(CardFee).toDouble());
        r.roomFeeText = plainNumber(head.value(RoomFee).toDouble());
        r.serviceFee = head.value(ServiceFee).toDouble();
        r.wholeDiscountText = plainNumber(head.value(WholeDiscount).toDouble());
        r.due = head.value(Due).toDouble();
        r.cashierName = head.value(Cashier).toString();
        // The rate is recovered from the rates written to the discountable lines, 0 when there are
        // none.
        in.rate = settledRate(rated).value_or(0);
        r.rateText = plainNumber(in.rate);
        r.rateReduction = computeCheckout(in).rateReduction;
        *out = r;
        return true;
    }

    // Unsettled: the figures the checkout form currently holds, in req.fields.
    const CheckoutFields& f = req.fields;
    r.cashierName = req.cashierName;
    r.cardFeeText = plainNumber(f.card);
    r.roomFeeText = plainNumber(f.roomFee);
    r.wholeDiscountText = plainNumber(f.wholeDiscount);
    r.rateText = plainNumber(f.rate);
    r.servicePercent = f.servicePercent;
    // Without lines the checkout computes nothing and the receipt shows 0.
    if (!in.rows.isEmpty()) {
        in.card = f.card;
        in.roomFee = f.roomFee;
        in.wholeDiscount = f.wholeDiscount;
        in.rate = f.rate;
        in.servicePercent = f.servicePercent;
        const CheckoutAmounts a = computeCheckout(in);
        r.due = a.due;
        r.rateReduction = a.rateReduction;
    }
    *out = r;
    return true;
}

} // namespace qavo
