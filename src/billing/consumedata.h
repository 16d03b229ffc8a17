#pragma once
// What the ordering window reads and writes: the menu item it picks, the quick-key search, and
// the lines it adds to or takes off an open bill.
#include "billrecords.h"

#include "core/tpublic.h"

namespace qavo {

// A menu item as stored now.
struct OrderItem {
    qint64 id = 0; // 0: no such item (or the read failed)
    QString name;
    double price = 0;
    QString quickKey;
    qint64 groupId = 0; // sub-category
    bool discountable = false;
};

// The ordering window's texts, shown by the window and sent to the phones alike.
namespace OrderText {
inline const QString NoItem = QStringLiteral("请选择消费项目!");
inline const QString NoMethod = QStringLiteral("请到营业设置设置点单类别！");
inline const QString NoQuantity = QStringLiteral("请输入数量！");
inline const QString QuantityTooLarge = QStringLiteral("数量不能超过9999！");
inline const QString HandAmountTooLarge = QStringLiteral("手写金额不能超过9999999.99！");
inline const QString BillClosed = QStringLiteral("帐单已撤消或不存在，不能点单！");
inline const QString SaveFailed = QStringLiteral("保存失败！");
inline const QString DeleteFailed = QStringLiteral("删除失败！");
} // namespace OrderText

// The checks a line passes before it is saved, in the order the window makes them.
enum class OrderLineCheck { Ok, NoItem, NoMethod, NoQuantity, QuantityTooLarge, HandAmountTooLarge };
constexpr double MaxOrderQuantity = 9999;
constexpr double MaxHandAmount = 9999999.99;
// quantityText is the quantity as typed (an empty or non-numeric text is no quantity); the
// quantity read goes to *quantity.
OrderLineCheck checkOrderLine(bool itemChosen, bool methodChosen, const QString& quantityText, double handAmount,
                              double* quantity = nullptr);
QString orderLineCheckText(OrderLineCheck check); // empty for Ok

// Other workstations' ordering windows reload their bill when a line changes (the day screens
// show no lines, so the day channel is left quiet).
extern const QString BillLinesChannel; // "qavo_bill_lines"

// How a line change ended.
enum class OrderWrite {
    Done,
    Settled, // the reservation has been settled meanwhile
    NotOpen, // reservation gone, not open, or without a bill; for a delete also: no such line on it
    Failed,  // a statement failed (reported by the runner)
};

class TOrderInfoObj {
public:
    TOrderInfoObj() = default;

    OrderItem Item(qint64 resourceId);
    // Items (valid or not) whose quick key begins with the text, in any letter case: RESOURCE_ID
    // hidden, 名称 and 单价 shown. A failed search gives an empty listing and is not reported.
    GridListing QuickKeyItems(const QString& typed);

    // Both decide inside their transaction, on the reservation locked there: the line goes onto
    // (or off) the reservation's bill only while it is open ("JF1") and the bill exists.
    // Names are cut to their columns' widths.
    // newRowId, when given, receives the new line's record number.
    OrderWrite AddOrderLine(qint64 destineId, TBill line, qint64* newRowId = nullptr);
    // Done only when exactly that line of this reservation's bill went.
    OrderWrite DeleteOrderLine(qint64 destineId, qint64 rowId);

private:
    TPublic m_query;
};

} // namespace qavo
