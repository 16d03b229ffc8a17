#pragma once
// TFunction: the lookup statements behind the program's choice lists, check lists and small
// reference grids. It returns plain data; core/ui/lookupfill.h puts it into the controls.
#include "result.h"
#include "tpublic.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qavo {

// One entry of a keyed list: the shown text and the row's key (integers in decimal).
struct KeyItem {
    QString text;
    QString key;
    bool operator==(const KeyItem& o) const { return text == o.text && key == o.key; }
};
using KeyItems = QVector<KeyItem>;

// A node of the menu tree: level 0 item group, 1 sub-group, 2 item (also the picture index).
struct ResourceNode {
    QString text;
    qint64 id = 0;
    int level = 0;
    QVector<ResourceNode> children;
};

class TFunction {
public:
    explicit TFunction(DbConnection* connection = nullptr);

    // Whether the last look-up went through: a failed one gives an empty list like an empty table.
    bool lastOk() const { return m_ok; }

    static KeyItems FillSex(); // "男" / "0", "女" / "1"
    KeyItems FillCard();
    // Free valid rooms by room type and name; empty when no room is free.
    Result<KeyItems> FillFreeRoom();
    KeyItems FillRoomType();
    KeyItems FillRoomAll();
    KeyItems FillDoMethod();
    KeyItems FillManager();       // all staff by name
    KeyItems FillPayMethodAll();  // valid and invalid methods
    KeyItems FillPayMethodChecks();
    KeyItems FillResourceGroup();
    // Sources (staff) recorded for a customer.
    KeyItems FillCustomerSources(qint64 customerId);
    // Today's other open bills that may be merged into the bill of the given room: rooms
    // occupied by a reservation of today whose bill is open, other than the given room, and
    // not already merged today. Keys are reservation ids.
    Result<KeyItems> FillMergeRooms(qint64 roomId, const QDate& today = QDate::currentDate());

    // Highest bill account number, 0 when there is none.
    qint64 GetMaxBillAccount();
    // Payment method name of the bill's payment, empty when it has none.
    QString GetPayMethodName(qint64 billId);
    // Valid item groups > their valid sub-groups > their valid items ("name[编号:id]").
    QVector<ResourceNode> FillResourceTree();

    // Small reference lists shown in grids.
    SqlResult ListSources();
    SqlResult ListStaff();
    // Customers brought by a source; field SourceCustomerRecordField (记录号) is a hidden key.
    SqlResult ListSourceCustomers(qint64 sourceId);
    static constexpr int SourceCustomerRecordField = 3;
    SqlResult ListAllCustomersWithSource();

private:
    KeyItems items(const QString& sql, const QVariantList& params, const QString& textField, const QString& keyField);
    SqlResult rows(const QString& sql, const QVariantList& params = {});
    TPublic m_query;
    bool m_ok = true;
};

// One entry per row: text from textField, key from keyField in decimal.
KeyItems toKeyItems(const SqlResult& result, const QString& textField, const QString& keyField);

// Item id of a menu-tree leaf text "name[编号:id]"; 0 when the text holds none.
qint64 resourceIdOfLeaf(const QString& text);
// The leaf text of an item.
QString resourceLeafText(const QString& name, qint64 id);

} // namespace qavo
