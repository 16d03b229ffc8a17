/*
 * Checks an order line before it is saved, reads a menu item, and finds items by quick key for the
 * ordering window. Adding or deleting a line runs as one transaction. That transaction locks the
 * reservation, refuses unless its pay state is open and it has a bill, and then writes the line
 * and the kitchen outbox entry together. The transaction is kept only when the result is Done, and
 * only then is the change announced on BillLinesChannel.
 */
#include "consumedata.h"

#include "billinfo.h"
#include "billlocks.h"
#include "billtransaction.h"
#include "captions.h"
#include "kitchen.h"

#include "core/codes.h"
#include "core/writes.h"

namespace qavo {

namespace {

// The bill id is meaningful only when refusal is Done.
struct OpenBill {
    OrderWrite refusal = OrderWrite::Done; // Done: the bill is open
    qint64 bill = 0;
};

// Inside the caller's transaction: the reservation locked and its bill, when it is still open.
OpenBill lockOpenBill(qint64 destineId)
{
    // Also locks every other reservation on the same account, so a concurrent merge or settle
    // waits for this transaction.
    const Result<LockedReservations> locks = lockReservations({destineId});
    if (!locks)
        return {OrderWrite::Failed, 0};
    const TDestine* d = locks->destine(destineId);
    if (!d)
        return {OrderWrite::NotOpen, 0};
    // Settled is reported apart from NotOpen so the caller can tell that the bill was settled
    // meanwhile.
    if (d->PayState == PayState::Settled)
        return {OrderWrite::Settled, 0};
    if (d->PayState != PayState::Open)
        return {OrderWrite::NotOpen, 0};
    const qint64 bill = locks->bill(destineId).bill;
    if (bill == 0)
        return {OrderWrite::NotOpen, 0};
    return {OrderWrite::Done, bill};
}

// A change of an open bill's lines: one transaction, kept only when the change was done. The day
// screens show nothing of the lines, so nobody is told.
template <class Body>
OrderWrite lineChange(Body&& body)
{
    // Quiet skips the general announcement. After a commit only the bill-lines channel is told; a
    // Settled, NotOpen or Failed body is rolled back and nobody is told.
    const OrderWrite w = inTransaction(OrderWrite::Failed, [](OrderWrite w) { return w == OrderWrite::Done; },
                                       std::forward<Body>(body), Notice::Quiet);
    if (w == OrderWrite::Done)
        announceChange(BillLinesChannel);
    return w;
}

QString cut(const QString& text, const char* column)
{
    // Cuts the text to the width of the named BILL column.
    return cutToColumn(text, QStringLiteral("BILL"), QString::fromLatin1(column));
}

} // namespace

const QString BillLinesChannel = QStringLiteral("qavo_bill_lines");

OrderLineCheck checkOrderLine(bool itemChosen, bool methodChosen, const QString& quantityText, double handAmount, double* quantity)
{
    if (!itemChosen)
        return OrderLineCheck::NoItem;
    if (!methodChosen)
        return OrderLineCheck::NoMethod;
    bool numeric = false;
    // The text is trimmed first, so " 3 " reads as 3; empty or non-numeric text leaves numeric
    // false.
    const double q = quantityText.trimmed().toDouble(&numeric);
    if (!numeric)
        return OrderLineCheck::NoQuantity;
    // No table orders ten thousand of anything: a larger figure is a slip of the keyboard.
    if (!(qAbs(q) <= MaxOrderQuantity))
        return OrderLineCheck::QuantityTooLarge;
    if (!(qAbs(handAmount) <= MaxHandAmount))
        return OrderLineCheck::HandAmountTooLarge;
    // The quantity is written out only when every check has passed.
    if (quantity)
        *quantity = q;
    return OrderLineCheck::Ok;
}

QString orderLineCheckText(OrderLineCheck check)
{
    switch (check) {
    case OrderLineCheck::Ok:
        return {};
    case OrderLineCheck::NoItem:
        return OrderText::NoItem;
    case OrderLineCheck::NoMethod:
        return OrderText::NoMethod;
    case OrderLineCheck::NoQuantity:
        return OrderText::NoQuantity;
    case OrderLineCheck::QuantityTooLarge:
        return OrderText::QuantityTooLarge;
    case OrderLineCheck::HandAmountTooLarge:
        return OrderText::HandAmountTooLarge;
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

OrderItem TOrderInfoObj::Item(qint64 resourceId)
{
    OrderItem item;
    // A failed read or no such row gives an item whose id stays 0.
    if (!m_query.OpenQuery(QStringLiteral("SELECT RESOURCE_NAME, UNIT_CHARGE, QUICK_KEY, RESOURCE_GROUP_ID, FEE_FLAG "
                                          "FROM RESOURCE WHERE RESOURCE_ID = ?"),
                           {resourceId})
        || m_query.RecordCount() == 0)
        return item;
    const QVariantList& row = m_query.result().rows.first();
    item.id = resourceId;
    item.name = row.value(0).toString();
    item.price = row.value(1).toDouble();
    item.quickKey = row.value(2).toString().trimmed();
    item.groupId = row.value(3).toLongLong();
    item.discountable = row.value(4).toString().trimmed() == FeeFlag::Yes;
    return item;
}

GridListing TOrderInfoObj::QuickKeyItems(const QString& typed)
{
    // The typed text is matched literally: "%" and "_" are no wildcards here.
    QString pattern = typed.toUpper();
    // Backslashes are escaped first so the ones added for % and _ are not doubled; "a_1" becomes
    // "A\_1", searched as "A\_1%".
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    // A separate quiet runner, so a failed search gives an empty listing without a report.
    TPublic quiet;
    quiet.setQuiet(true);
    return quiet.OpenListing(QStringLiteral("SELECT RESOURCE_ID AS \"RESOURCE_ID\", RESOURCE_NAME") + as(BillColumn::Name)
                                 + QStringLiteral(", UNIT_CHARGE") + as(BillColumn::Price)
                                 + QStringLiteral(" FROM RESOURCE WHERE UPPER(QUICK_KEY) LIKE ? ESCAPE '\\' "
                                                  "ORDER BY QUICK_KEY, RESOURCE_ID"),
                             {pattern + QLatin1Char('%')}, {QStringLiteral("RESOURCE_ID")});
}

OrderWrite TOrderInfoObj::AddOrderLine(qint64 destineId, TBill line, qint64* newRowId)
{
    return lineChange([&] {
        const OpenBill open = lockOpenBill(destineId);
        if (open.refusal != OrderWrite::Done)
            return open.refusal;
        // The bill id comes from the locked reservation, not from whatever the caller put in the
        // line.
        line.BILL_ID = open.bill;
        line.RESOURCE_NAME = cut(line.RESOURCE_NAME, "RESOURCE_NAME");
        line.EARN_MANAGER_NAME = cut(line.EARN_MANAGER_NAME, "EARN_MANAGER_NAME");
        line.SERV_MANAGER_NAME = cut(line.SERV_MANAGER_NAME, "SERV_MANAGER_NAME");
        line.DO_METHOD_NAME = cut(line.DO_METHOD_NAME, "DO_METHOD_NAME");
        line.DEPICTION = cut(line.DEPICTION, "DEPICTION");
        TBillInfoObj bills;
        // The kitchen's ticket goes in with the line: both are saved or neither.
        if (!bills.AddBillLine(line) || !TKitchenOutboxObj().QueueLine(line))
            return OrderWrite::Failed;
        if (newRowId) {
            // The reservation is locked: the bill's last line is the one just added.
            if (!m_query.OpenQuery(QStringLiteral("SELECT MAX(ROW_ID) FROM BILL WHERE BILL_ID = ?"), {line.BILL_ID}))
                return OrderWrite::Failed;
            *newRowId = m_query.result().scalar().toLongLong();
        }
        return OrderWrite::Done;
    });
}

OrderWrite TOrderInfoObj::DeleteOrderLine(qint64 destineId, qint64 rowId)
{
    return lineChange([&] {
        const OpenBill open = lockOpenBill(destineId);
        if (open.refusal != OrderWrite::Done)
            return open.refusal;
        if (!m_query.ExecSql(QStringLiteral("DELETE FROM BILL WHERE ROW_ID = ? AND BILL_ID = ?"), {rowId, open.bill}))
            return OrderWrite::Failed;
        // No row deleted means the line is not on this reservation's bill; NotOpen rolls the
        // transaction back.
        if (m_query.rowsAffected() != 1)
            return OrderWrite::NotOpen;
        // The kitchen entry is dropped only after the line itself has gone.
        if (!TKitchenOutboxObj().DropLine(rowId))
            return OrderWrite::Failed;
        return OrderWrite::Done;
    });
}

} // namespace qavo
