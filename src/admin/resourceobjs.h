#pragma once
// Menu items: the small lookups that ordering uses, the item maintenance and the stock receipts.
#include "core/writes.h"

#include "core/lookups.h"
#include "core/sqlresult.h"
#include "core/tpublic.h"

#include <QCoreApplication>

namespace qavo {

// Lookups of one item by id or quick key.
class TRecourceInfoObj {
public:
    // The item's sub-group key; 0 when there is no such item.
    qint64 GetResourceGroup(qint64 resourceId);
    // True only for an item whose FEE_FLAG is "是".
    bool IsDiscountable(qint64 resourceId);
    QString GetQuickKey(qint64 resourceId);
    // Items whose quick key starts with the prefix, valid or not, in any letter case:
    // RESOURCE_ID (a key field), "名称", "单价".
    SqlResult QueryByQuickKey(const QString& prefix);
    double GetUnitCharge(qint64 resourceId);
    // Whether another item already has this key (letter case ignored); exceptId leaves one item out.
    bool IsQuickKeyUsed(const QString& key, qint64 exceptId = 0);

private:
    TPublic m_runner;
};

struct TResource {
    qint64 groupNextId = 0;
    QString name;
    QString unit;
    double unitCharge = 0;
    double cbCharge = 0;
    QString state;
    QString feeFlag;
    QString quickKey;
};

// A menu item delete; refusal words why it was refused (Referenced).
struct ResourceDeleteResult : DeleteResult {
    QString refusal;
};

// The menu item window's table.
class TResourceInfoObj {
    Q_DECLARE_TR_FUNCTIONS(TResourceInfoObj)
public:
    // Every sub-group, valid or not.
    KeyItems SubGroups();
    // Items with their sub-group; subGroupId > 0 keeps one sub-group. RESOURCE_ID is the key field.
    SqlResult List(qint64 subGroupId = 0);
    // Refused with "此快捷键已经被定义!" when another item has the quick key; the key is stored trimmed
    // (trailing blanks would make an equal key look different). Prices and cost prices are stored
    // to two places, an exact half away from zero.
    WriteResult Add(const TResource& item);
    WriteResult Modify(qint64 key, const TResource& item);
    // Refused, nothing deleted, while one of the items is on a bill not yet settled: the refusal
    // names the item and that bill.
    ResourceDeleteResult Delete(const QList<qint64>& keys);

    // The refusals in the source language; the data object gives them in the user's.
    static const QString QuickKeyUsedText;
    // "消费项目[%1]仍在未结账的帐单中（帐单号：%2），不能删除！"
    static const QString OnOpenBillText;

private:
    QString refusal(const TResource& item, qint64 exceptId);
    TPublic m_runner;
};

// Stock receipts.
class TResourceInputInfoObj {
    Q_DECLARE_TR_FUNCTIONS(TResourceInputInfoObj)
public:
    KeyItems SubGroups();
    // Items of one sub-group.
    KeyItems Items(qint64 subGroupId);
    // ROW_ID and RESOURCE_ID are key fields.
    SqlResult List();
    WriteResult Modify(qint64 rowId, qint64 subGroupId, qint64 resourceId, const QString& resourceName, qint64 quantity,
                       const QString& state);
    DeleteResult Delete(const QList<qint64>& rowIds);

private:
    TPublic m_runner;
};

} // namespace qavo
