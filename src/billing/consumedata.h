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
    OrderWrite AddOrderLine(qint64 destineId, TBill line);
    // Done only when exactly that line of this reservation's bill went.
    OrderWrite DeleteOrderLine(qint64 destineId, qint64 rowId);

private:
    TPublic m_query;
};

} // namespace qavo
