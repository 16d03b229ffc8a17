/*
 * Data objects for menu items and their stock receipts. TRecourceInfoObj answers single-item
 * look-ups by key or quick-key prefix. TResourceInfoObj lists, adds, modifies and deletes items,
 * with width, price and quick-key checks done inside the same transaction as the write.
 * TResourceInputInfoObj lists, modifies and deletes stock receipts. All of them share the
 * file-local query helpers and the sub-group list.
 */
#include "resourceobjs.h"

#include "captions.h"
#include "referenceobjs.h"

#include "core/codes.h"
#include "core/connection.h"

#include <cmath>

namespace qavo {

namespace {

// The largest price refusal() accepts, for both the selling price and the cost.
constexpr double MaxPrice = 9999999.99;

// Prices are decimal(18, 2): kept to two places, an exact half away from zero as the server's
// decimal rounds, so every database stores and bills the same price. The value is first taken to
// the nearest millionth of a cent: 12.345 as typed is a half, not the 12.34499... of its double.
double priceInCents(double value)
{
    // NaN and infinities are returned unchanged, since rounding cannot change them.
    if (!std::isfinite(value))
        return value;
    // Trace 2.675, stored just below as 2.67499999...: times 1e8 it rounds to 267500000, over 1e6
    // that is 267.5, which std::round takes away from zero to 268, giving 2.68. In the same way,
    // -2.675 gives -2.68.
    return std::round(std::round(value * 1e8) / 1e6) / 100;
}

using namespace ItemColumn;

// Captions the SQL below writes inline.
[[maybe_unused]] const char* const InlineCaptions[] = {QT_TRANSLATE_NOOP("Caption", "录入时间"), QT_TRANSLATE_NOOP("Caption", "修改时间"),
                                                       QT_TRANSLATE_NOOP("Caption", "入库时间"), QT_TRANSLATE_NOOP("Caption", "名称"),
                                                       QT_TRANSLATE_NOOP("Caption", "单价")};

// Item columns are aliased through as() with ItemColumn names, the same names List hands to
// translateListed. The WHERE clause joins on the sub-group key, so List can append either an AND
// filter or the ORDER BY directly.
const QString ItemListSql =
    QStringLiteral("SELECT B.GROUP_NEXT_NAME") + as(SubGroup) + QStringLiteral(", A.RESOURCE_ID, A.RESOURCE_NAME") + as(Name)
    + QStringLiteral(", A.UNIT") + as(Unit) + QStringLiteral(", A.UNIT_CHARGE") + as(Price)
    + QStringLiteral(", A.CREATE_DATE AS \"录入时间\", A.STATE_TIME AS \"修改时间\", CASE A.STATE WHEN 'G0A' THEN '有效' ELSE '无效' END")
    + as(Validity) + QStringLiteral(", A.FEE_FLAG") + as(Discountable) + QStringLiteral(", A.CB_CHARGE") + as(Cost)
    + QStringLiteral(", A.QUICK_KEY") + as(QuickKey)
    + QStringLiteral(" FROM RESOURCE A, RESOUCE_GROUP_NEXT B WHERE A.RESOURCE_GROUP_ID = B.RESOURCE_GROUP_NEXT_ID");

const QString SubGroupSql =
    QStringLiteral("SELECT GROUP_NEXT_NAME, RESOURCE_GROUP_NEXT_ID FROM RESOUCE_GROUP_NEXT ORDER BY RESOURCE_GROUP_NEXT_ID");

// Returns an empty result on failure, so callers cannot tell a failed query from an empty table.
SqlResult open(TPublic& runner, const QString& sql, const QVariantList& params = {})
{
    if (!runner.OpenQuery(sql, params))
        return {};
    return runner.result();
}

// Shared by the item and stock-receipt windows, so both offer every sub-group in key order, valid
// or not.
KeyItems subGroups(TPublic& runner)
{
    return toKeyItems(open(runner, SubGroupSql), QStringLiteral("GROUP_NEXT_NAME"), QStringLiteral("RESOURCE_GROUP_NEXT_ID"));
}

QString likePrefix(const QString& prefix)
{
    QString p = prefix;
    // The backslash is doubled first so the escapes added for % and _ are not doubled again. For
    // example, a_1% becomes a\_1\%% and matches only keys starting with that literal text.
    p.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return p + QLatin1Char('%');
}

} // namespace

const QString TResourceInfoObj::QuickKeyUsedText = QStringLiteral("此快捷键已经被定义!");
const QString TResourceInfoObj::OnOpenBillText = QStringLiteral("消费项目[%1]仍在未结账的帐单中（帐单号：%2），不能删除！");

qint64 TRecourceInfoObj::GetResourceGroup(qint64 resourceId)
{
    // A failed query gives 0 here.
    if (!m_runner.OpenQuery(QStringLiteral("SELECT RESOURCE_GROUP_ID FROM RESOURCE WHERE RESOURCE_ID = ?"), {resourceId}))
        return 0;
    return m_runner.result().scalar().toLongLong();
}

bool TRecourceInfoObj::IsDiscountable(qint64 resourceId)
{
    if (!m_runner.OpenQuery(QStringLiteral("SELECT FEE_FLAG FROM RESOURCE WHERE RESOURCE_ID = ?"), {resourceId}))
        return false;
    // A failed query reads as not discountable.
    return m_runner.result().scalar().toString() == FeeFlag::Yes;
}

QString TRecourceInfoObj::GetQuickKey(qint64 resourceId)
{
    if (!m_runner.OpenQuery(QStringLiteral("SELECT QUICK_KEY FROM RESOURCE WHERE RESOURCE_ID = ?"), {resourceId}))
        return {};
    return m_runner.result().scalar().toString();
}

SqlResult TRecourceInfoObj::QueryByQuickKey(const QString& prefix)
{
    // The ESCAPE clause names the backslash that likePrefix uses, and ordering by QUICK_KEY puts
    // the closest matches first.
    return open(m_runner,
                QStringLiteral("SELECT RESOURCE_ID, RESOURCE_NAME AS \"名称\", UNIT_CHARGE AS \"单价\" FROM RESOURCE "
                               "WHERE QUICK_KEY LIKE ? ESCAPE '\\' ORDER BY QUICK_KEY, RESOURCE_ID"),
                {likePrefix(prefix)});
}

double TRecourceInfoObj::GetUnitCharge(qint64 resourceId)
{
    if (!m_runner.OpenQuery(QStringLiteral("SELECT UNIT_CHARGE FROM RESOURCE WHERE RESOURCE_ID = ?"), {resourceId}))
        return 0;
    return m_runner.result().scalar().toDouble();
}

// Passing exceptId 0 tests against every item, which is how Add uses it.
bool TRecourceInfoObj::IsQuickKeyUsed(const QString& key, qint64 exceptId)
{
    // The column compares without regard to letter case on both databases.
    if (!m_runner.OpenQuery(QStringLiteral("SELECT QUICK_KEY FROM RESOURCE WHERE QUICK_KEY = ? AND RESOURCE_ID <> ? LIMIT 1"),
                            {key, exceptId}))
        return false;
    // A failed look-up returns false, reporting the key as free; otherwise any returned key means
    // it is taken.
    return !m_runner.result().scalar().toString().isEmpty();
}

KeyItems TResourceInfoObj::SubGroups()
{
    return subGroups(m_runner);
}

SqlResult TResourceInfoObj::List(qint64 subGroupId)
{
    // A sub-group id of 0 or less lists all items, ordered by sub-group first.
    SqlResult r = subGroupId > 0
                      ? open(m_runner, ItemListSql + QStringLiteral(" AND B.RESOURCE_GROUP_NEXT_ID = ? ORDER BY A.RESOURCE_ID"), {subGroupId})
                      : open(m_runner, ItemListSql + QStringLiteral(" ORDER BY B.RESOURCE_GROUP_NEXT_ID, A.RESOURCE_ID"));
    translateListed(r, {Validity, Discountable});
    return r;
}

QString TResourceInfoObj::refusal(const TResource& item, qint64 exceptId)
{
    // firstWidthRefusal returns the text for the first field that does not fit, in the order name,
    // unit, quick key.
    const QString widths = firstWidthRefusal({{"RESOURCE", "RESOURCE_NAME", tr("酒菜名称"), item.name},
                                                     {"RESOURCE", "UNIT", tr("酒菜单位"), item.unit},
                                                     {"RESOURCE", "QUICK_KEY", tr("拼音快捷方式"), item.quickKey}});
    if (!widths.isEmpty())
        return widths;
    // The columns hold more, but no dish costs ten million: a larger figure is a slip of the keyboard.
    if (!(item.unitCharge <= MaxPrice))
        return tr("酒菜价格不能超过9999999.99！");
    if (!(item.cbCharge <= MaxPrice))
        return tr("酒菜成本价不能超过9999999.99！");
    const QString key = item.quickKey.trimmed();
    // A blank or all-space key is never tested, so many items may have none. The key is trimmed
    // the same way the writes below store it.
    if (!key.isEmpty() && TRecourceInfoObj().IsQuickKeyUsed(key, exceptId))
        return tr("此快捷键已经被定义!");
    return {};
}

WriteResult TResourceInfoObj::Add(const TResource& item)
{
    // Test and insert together, so two workstations cannot both take one key.
    Transaction t;
    if (!t.started())
        return WriteResult::failed();
    // The check runs after the transaction starts, so the quick-key test and the insert happen
    // together.
    const QString why = refusal(item, 0);
    if (!why.isEmpty())
        return WriteResult::refused(why);
    // Creation and change times both start at the same day.
    const QDateTime day = today();
    if (!m_runner.ExecSql(QStringLiteral("INSERT INTO RESOURCE(RESOURCE_NAME,UNIT,UNIT_CHARGE,RESOURCE_GROUP_ID,CREATE_DATE,STATE_TIME,"
                                         "STATE,FEE_FLAG,CB_CHARGE,QUICK_KEY) VALUES(?,?,?,?,?,?,?,?,?,?)"),
                          {item.name, item.unit, priceInCents(item.unitCharge), item.groupNextId, day, day, item.state, item.feeFlag,
                           priceInCents(item.cbCharge), item.quickKey.trimmed()}))
        return WriteResult::failed();
    return t.commit() ? WriteResult::done() : WriteResult::failed();
}

WriteResult TResourceInfoObj::Modify(qint64 key, const TResource& item)
{
    Transaction t;
    if (!t.started())
        return WriteResult::failed();
    // The item keeps its own key without objection.
    const QString why = refusal(item, key);
    if (!why.isEmpty())
        return WriteResult::refused(why);
    // CREATE_DATE is left out, so only the change time moves. Prices are rounded here, after
    // refusal() checked the raw values.
    if (!m_runner.ExecSql(QStringLiteral("UPDATE RESOURCE SET RESOURCE_GROUP_ID = ?, RESOURCE_NAME = ?, UNIT = ?, UNIT_CHARGE = ?, "
                                         "STATE_TIME = ?, STATE = ?, FEE_FLAG = ?, CB_CHARGE = ?, QUICK_KEY = ? WHERE RESOURCE_ID = ?"),
                          {item.groupNextId, item.name, item.unit, priceInCents(item.unitCharge), today(), item.state, item.feeFlag,
                           priceInCents(item.cbCharge), item.quickKey.trimmed(), key}))
        return WriteResult::failed();
    return t.commit() ? WriteResult::done() : WriteResult::failed();
}

ResourceDeleteResult TResourceInfoObj::Delete(const QList<qint64>& keys)
{
    ResourceDeleteResult r;
    if (keys.isEmpty()) {
        r.outcome = DeleteResult::Deleted;
        return r;
    }
    // Settled bills keep their own copy of the item's name, so they still read; an unsettled bill
    // would lose the line's price at checkout. Test and delete together, so no line slips in between.
    Transaction t;
    if (!t.started())
        return r;
    // LIMIT 1 with ORDER BY BILL_ID reports only the lowest open bill number, even when several
    // keys or bills are involved.
    if (!m_runner.OpenQuery(QStringLiteral("SELECT A.RESOURCE_ID, R.RESOURCE_NAME, A.BILL_ID FROM BILL A "
                                           "JOIN CONSUME C ON C.BILL_ID = A.BILL_ID JOIN DESTINE D ON D.DESTINE_ID = C.DESTINE_ID "
                                           "JOIN RESOURCE R ON R.RESOURCE_ID = A.RESOURCE_ID "
                                           "WHERE (D.PAY_STATE IS NULL OR D.PAY_STATE <> 'JF4') AND A.RESOURCE_ID IN (%1) "
                                           "ORDER BY A.BILL_ID LIMIT 1")
                                .arg(placeholders(keys.size())),
                            keyParams(keys)))
        return r;
    if (!m_runner.result().isEmpty()) {
        const QVariantList& row = m_runner.result().rows.first();
        r.outcome = DeleteResult::Referenced;
        // The IN list guarantees the row's RESOURCE_ID is one of the keys, so indexOf finds it;
        // with duplicate keys it names the first.
        r.referencedIndex = int(keys.indexOf(row.value(0).toLongLong()));
        r.refusal = tr("消费项目[%1]仍在未结账的帐单中（帐单号：%2），不能删除！").arg(row.value(1).toString().trimmed(), QString::number(row.value(2).toLongLong()));
        return r;
    }
    // The outcome is set only when both the delete and the commit succeed.
    if (deleteKeys(m_runner, QStringLiteral("RESOURCE"), QStringLiteral("RESOURCE_ID"), keys) && t.commit())
        r.outcome = DeleteResult::Deleted;
    return r;
}

KeyItems TResourceInputInfoObj::SubGroups()
{
    return subGroups(m_runner);
}

KeyItems TResourceInputInfoObj::Items(qint64 subGroupId)
{
    // Items of one sub-group in key order, valid or not; an id that matches nothing gives an empty
    // list.
    return toKeyItems(open(m_runner,
                           QStringLiteral("SELECT DISTINCT RESOURCE_NAME, RESOURCE_ID FROM RESOURCE WHERE RESOURCE_GROUP_ID = ? "
                                          "ORDER BY RESOURCE_ID"),
                           {subGroupId}),
                      QStringLiteral("RESOURCE_NAME"), QStringLiteral("RESOURCE_ID"));
}

SqlResult TResourceInputInfoObj::List()
{
    // Receipts are listed oldest first, with ROW_ID breaking ties between receipts of the same
    // time.
    SqlResult r = open(m_runner,
                QStringLiteral("SELECT B.GROUP_NEXT_NAME") + as(SubGroup) + QStringLiteral(", A.ROW_ID, A.RESOURCE_ID, A.RESOURCE_NAME")
                    + as(Name) + QStringLiteral(", A.INPUT_NUM") + as(Quantity)
                    + QStringLiteral(", A.INPUT_DATE AS \"入库时间\", CASE A.STATE WHEN 'G0A' THEN '有效' ELSE '无效' END") + as(Validity)
                    + QStringLiteral(" FROM RESOURCE_INPUT A, RESOUCE_GROUP_NEXT B WHERE A.RESOURCE_GROUP_ID = B.RESOURCE_GROUP_NEXT_ID "
                               "ORDER BY A.INPUT_DATE, A.ROW_ID"));
    translateListed(r, {Validity});
    return r;
}

WriteResult TResourceInputInfoObj::Modify(qint64 rowId, qint64 subGroupId, qint64 resourceId, const QString& resourceName,
                                          qint64 quantity, const QString& state)
{
    // Only the name is width-checked; the ids and quantity are written as passed.
    const QString why = widthRefusal(QStringLiteral("RESOURCE_INPUT"), QStringLiteral("RESOURCE_NAME"), tr("资源名称"),
                                            resourceName);
    if (!why.isEmpty())
        return WriteResult::refused(why);
    return m_runner.ExecSql(QStringLiteral("UPDATE RESOURCE_INPUT SET RESOURCE_GROUP_ID = ?, RESOURCE_ID = ?, RESOURCE_NAME = ?, "
                                           "INPUT_NUM = ?, STATE = ? WHERE ROW_ID = ?"),
                            {subGroupId, resourceId, resourceName, quantity, state, rowId})
               ? WriteResult::done()
               : WriteResult::failed();
}

DeleteResult TResourceInputInfoObj::Delete(const QList<qint64>& rowIds)
{
    DeleteResult r;
    // A stock receipt is referred to by nothing.
    if (deleteKeys(m_runner, QStringLiteral("RESOURCE_INPUT"), QStringLiteral("ROW_ID"), rowIds))
        r.outcome = DeleteResult::Deleted;
    return r;
}

} // namespace qavo
