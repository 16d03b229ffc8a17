/*
 * Runs lookup statements through one TPublic and turns the rows into KeyItems (shown text plus
 * decimal key), grid results or a three-level resource tree. Every statement goes through rows(),
 * which stores in m_ok whether it succeeded and returns an empty result on failure. A failed query
 * therefore looks like an empty table unless the caller checks lastOk() or gets a Result. Several
 * listings are re-sorted after the query with sortRowsGbk, which takes columns by position, so the
 * column order of those SELECTs matters.
 */
#include "lookups.h"

#include "codes.h"
#include "dayparts.h"
#include "gbk.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace qavo {

namespace {

// A null key gives an empty key text rather than "0"; any other value is read as an integer and
// written in decimal.
QString keyText(const SqlResult& r, int row, const QString& field)
{
    const QVariant v = r.value(row, field);
    return v.isNull() ? QString() : QString::number(r.integer(row, field));
}

// The column names of the listings below, which the grid shows translated.
[[maybe_unused]] const char* const Captions[] = {
    QT_TRANSLATE_NOOP("Caption", "客源编号"), QT_TRANSLATE_NOOP("Caption", "客源名称"),
    QT_TRANSLATE_NOOP("Caption", "人员编号"), QT_TRANSLATE_NOOP("Caption", "人员名称"),
    QT_TRANSLATE_NOOP("Caption", "档案编号"), QT_TRANSLATE_NOOP("Caption", "客户姓名"),
    QT_TRANSLATE_NOOP("Caption", "记录号"),   QT_TRANSLATE_NOOP("Caption", "客源"),
    QT_TRANSLATE_NOOP("Caption", "联系电话1"), QT_TRANSLATE_NOOP("Caption", "联系电话2"),
    QT_TRANSLATE_NOOP("Caption", "联系电话3"),
};

} // namespace

TFunction::TFunction(DbConnection* connection) : m_query(connection) {}

SqlResult TFunction::rows(const QString& sql, const QVariantList& params)
{
    // Each query overwrites m_ok, so lastOk() reflects only the most recent statement.
    m_ok = m_query.OpenQuery(sql, params);
    return m_ok ? m_query.result() : SqlResult();
}

KeyItems TFunction::items(const QString& sql, const QVariantList& params, const QString& textField, const QString& keyField)
{
    return toKeyItems(rows(sql, params), textField, keyField);
}

KeyItems toKeyItems(const SqlResult& r, const QString& textField, const QString& keyField)
{
    KeyItems out;
    out.reserve(r.RecordCount());
    for (int i = 0; i < r.RecordCount(); ++i)
        out.append({r.text(i, textField), keyText(r, i, keyField)});
    return out;
}

KeyItems TFunction::FillSex()
{
    return {{QCoreApplication::translate("Lookups", "男"), Sex::Male}, {QCoreApplication::translate("Lookups", "女"), Sex::Female}};
}

KeyItems TFunction::FillCard()
{
    return items(QStringLiteral("SELECT CARD_NAME, CARD_ID FROM CARD WHERE STATE = ? ORDER BY CARD_ID"), {State::Valid},
                 QStringLiteral("CARD_NAME"), QStringLiteral("CARD_ID"));
}

Result<KeyItems> TFunction::FillFreeRoom()
{
    SqlResult r = rows(QStringLiteral("SELECT ROOM_NAME, ROOM_ID, ROOM_TYPE_ID FROM ROOM WHERE STATE = ? AND USE_STATE = ? "
                                      "ORDER BY ROOM_TYPE_ID, ROOM_NAME"),
                       {State::Valid, RoomUse::Free});
    // The positions follow the SELECT: 2 is ROOM_TYPE_ID and 0 is ROOM_NAME. Reordering the
    // columns would change what is sorted.
    sortRowsGbk(r, {{2, false}, {0, true}});
    // m_ok still holds this query's outcome, because sortRowsGbk and toKeyItems run no statement.
    return resultOf(m_query, m_ok, toKeyItems(r, QStringLiteral("ROOM_NAME"), QStringLiteral("ROOM_ID")));
}

KeyItems TFunction::FillRoomType()
{
    return items(QStringLiteral("SELECT ROOM_TYPE_NAME, ROOM_TYPE_ID FROM ROOM_TYPE WHERE STATE = ? ORDER BY ROOM_TYPE_ID"),
                 {State::Valid}, QStringLiteral("ROOM_TYPE_NAME"), QStringLiteral("ROOM_TYPE_ID"));
}

KeyItems TFunction::FillRoomAll()
{
    SqlResult r = rows(QStringLiteral("SELECT ROOM_NAME, ROOM_ID, ROOM_TYPE_ID FROM ROOM ORDER BY ROOM_TYPE_ID, ROOM_NAME"));
    sortRowsGbk(r, {{2, false}, {0, true}});
    return toKeyItems(r, QStringLiteral("ROOM_NAME"), QStringLiteral("ROOM_ID"));
}

KeyItems TFunction::FillDoMethod()
{
    // toKeyItems picks the text and key by column name, so the SELECT's column order does not
    // matter here.
    return items(QStringLiteral("SELECT DO_METHOD, DO_METHOD_NAME FROM DO_METHOD WHERE STATE = ? ORDER BY DO_METHOD"),
                 {State::Valid}, QStringLiteral("DO_METHOD_NAME"), QStringLiteral("DO_METHOD"));
}

KeyItems TFunction::FillManager()
{
    SqlResult r = rows(QStringLiteral("SELECT VIP_MANAGER_ID, VIP_MANAGER_NAME FROM VIP_MANAGER_TAB ORDER BY VIP_MANAGER_NAME"));
    // Column 1 is VIP_MANAGER_NAME.
    sortRowsGbk(r, {{1, true}});
    return toKeyItems(r, QStringLiteral("VIP_MANAGER_NAME"), QStringLiteral("VIP_MANAGER_ID"));
}

KeyItems TFunction::FillPayMethodAll()
{
    return items(QStringLiteral("SELECT PAY_METHOD, PAY_METHOD_NAME FROM PAY_METHOD ORDER BY PAY_METHOD"), {},
                 QStringLiteral("PAY_METHOD_NAME"), QStringLiteral("PAY_METHOD"));
}

KeyItems TFunction::FillPayMethodChecks()
{
    return items(QStringLiteral("SELECT PAY_METHOD, PAY_METHOD_NAME FROM PAY_METHOD WHERE STATE = ? ORDER BY PAY_METHOD"),
                 {State::Valid}, QStringLiteral("PAY_METHOD_NAME"), QStringLiteral("PAY_METHOD"));
}

KeyItems TFunction::FillResourceGroup()
{
    return items(QStringLiteral("SELECT RESOURCE_GROUP_ID, GROUP_NAME FROM RESOURCE_GROUP WHERE STATE = ? ORDER BY RESOURCE_GROUP_ID"),
                 {State::Valid}, QStringLiteral("GROUP_NAME"), QStringLiteral("RESOURCE_GROUP_ID"));
}

KeyItems TFunction::FillCustomerSources(qint64 customerId)
{
    return items(QStringLiteral("SELECT A.RECOMMEND_ID, B.VIP_MANAGER_NAME FROM SERV_RECOMMEND A "
                                "LEFT JOIN VIP_MANAGER_TAB B ON A.RECOMMEND_ID = B.VIP_MANAGER_ID "
                                "WHERE A.SERV_ID = ? ORDER BY A.RECOMMEND_ID"),
                 {customerId}, QStringLiteral("VIP_MANAGER_NAME"), QStringLiteral("RECOMMEND_ID"));
}

Result<KeyItems> TFunction::FillMergeRooms(qint64 roomId, const QDate& today)
{
    const TimeRange day = dayRange(today);
    // The nine parameters follow the placeholders in order. The day range is used half-open, from
    // start inclusive to end exclusive, both for the reservation time and for the merged bills.
    // The inner subquery drops any room that already has a consume row on a bill flagged as merged
    // and created today.
    KeyItems found = items(QStringLiteral("SELECT A.DESTINE_ID, B.ROOM_NAME FROM DESTINE A, ROOM B "
                                "WHERE A.STATE = ? AND A.PAY_STATE = ? AND B.USE_STATE = ? AND A.ROOM_ID = B.ROOM_ID "
                                "AND A.PREPARE_TIME >= ? AND A.PREPARE_TIME < ? AND B.ROOM_ID <> ? "
                                "AND B.ROOM_ID NOT IN (SELECT ROOM_ID FROM CONSUME WHERE BILL_ID IN "
                                "(SELECT BILL_ID FROM BILL_ACCOUNT WHERE GROUP_FLAG = ? AND CREATE_DATE >= ? AND CREATE_DATE < ?)) "
                                "ORDER BY A.DESTINE_ID"),
                 {State::Valid, PayState::Open, RoomUse::Occupied, day.start, day.end, roomId, GroupFlag::Merged, day.start,
                  day.end},
                 QStringLiteral("ROOM_NAME"), QStringLiteral("DESTINE_ID"));
    return resultOf(m_query, m_ok, found);
}

qint64 TFunction::GetMaxBillAccount()
{
    const SqlResult r = rows(QStringLiteral("SELECT MAX(BILL_ACCOUNT) FROM BILL_ACCOUNT"));
    // MAX over an empty table yields NULL, which becomes 0 here.
    return r.scalar().isNull() ? 0 : r.scalar().toLongLong();
}

QString TFunction::GetPayMethodName(qint64 billId)
{
    // The WHERE on B.BILL_ID keeps only methods used by this bill, so the LEFT JOIN acts as an
    // inner join. A bill without a payment gives no row and so an empty name.
    const SqlResult r = rows(QStringLiteral("SELECT A.PAY_METHOD_NAME FROM PAY_METHOD A "
                                            "LEFT JOIN PAY_BILL B ON A.PAY_METHOD = B.PAY_METHOD WHERE B.BILL_ID = ? "
                                            "ORDER BY B.ROW_ID"),
                             {billId});
    return r.scalar().toString();
}

QVector<ResourceNode> TFunction::FillResourceTree()
{
    // Three reads instead of one per group and sub-group; the tree comes out the same.
    const SqlResult groups = rows(QStringLiteral("SELECT RESOURCE_GROUP_ID, GROUP_NAME FROM RESOURCE_GROUP WHERE STATE = ? "
                                                 "ORDER BY RESOURCE_GROUP_ID"),
                                  {State::Valid});
    // Each stage stops at the first failed read and returns an empty tree; lastOk() then reports
    // false.
    if (!m_ok)
        return {};
    const SqlResult subs = rows(QStringLiteral("SELECT RESOURCE_GROUP_NEXT_ID, RESOURCE_GROUP_ID, GROUP_NEXT_NAME "
                                               "FROM RESOUCE_GROUP_NEXT WHERE STATE = ? ORDER BY RESOURCE_GROUP_NEXT_ID"),
                                {State::Valid});
    if (!m_ok)
        return {};
    const SqlResult leaves = rows(QStringLiteral("SELECT RESOURCE_ID, RESOURCE_GROUP_ID, RESOURCE_NAME FROM RESOURCE "
                                                 "WHERE STATE = ? ORDER BY RESOURCE_ID"),
                                  {State::Valid});
    if (!m_ok)
        return {};

    // For RESOURCE, the RESOURCE_GROUP_ID column is the sub-group id, so the items are keyed by
    // sub-group.
    QHash<qint64, QVector<ResourceNode>> itemsOf; // by sub-group id
    for (int i = 0; i < leaves.RecordCount(); ++i) {
        const qint64 id = leaves.integer(i, QStringLiteral("RESOURCE_ID"));
        // Rows are appended in query order, so the items in each list stay in RESOURCE_ID order.
        itemsOf[leaves.integer(i, QStringLiteral("RESOURCE_GROUP_ID"))].append(
            {resourceLeafText(leaves.text(i, QStringLiteral("RESOURCE_NAME")), id), id, 2, {}});
    }
    QHash<qint64, QVector<ResourceNode>> subsOf; // by group id
    for (int i = 0; i < subs.RecordCount(); ++i) {
        const qint64 id = subs.integer(i, QStringLiteral("RESOURCE_GROUP_NEXT_ID"));
        subsOf[subs.integer(i, QStringLiteral("RESOURCE_GROUP_ID"))].append(
            {subs.text(i, QStringLiteral("GROUP_NEXT_NAME")), id, 1, itemsOf.value(id)});
    }
    QVector<ResourceNode> tree;
    for (int i = 0; i < groups.RecordCount(); ++i) {
        const qint64 id = groups.integer(i, QStringLiteral("RESOURCE_GROUP_ID"));
        // Sub-groups whose group is not a valid group are likewise left out. Levels 0, 1 and 2
        // mark group, sub-group and item.
        tree.append({groups.text(i, QStringLiteral("GROUP_NAME")), id, 0, subsOf.value(id)});
    }
    return tree;
}

SqlResult TFunction::ListSources()
{
    // The quoted aliases become the grid's column names. The same texts are listed in Captions so
    // that translation tools pick them up.
    SqlResult r = rows(QStringLiteral("SELECT VIP_MANAGER_ID AS \"客源编号\", VIP_MANAGER_NAME AS \"客源名称\" "
                                      "FROM VIP_MANAGER_TAB ORDER BY VIP_MANAGER_NAME"));
    sortRowsGbk(r, {{1, true}});
    return r;
}

SqlResult TFunction::ListStaff()
{
    SqlResult r = rows(QStringLiteral("SELECT VIP_MANAGER_ID AS \"人员编号\", VIP_MANAGER_NAME AS \"人员名称\" "
                                      "FROM VIP_MANAGER_TAB ORDER BY VIP_MANAGER_NAME"));
    sortRowsGbk(r, {{1, true}});
    return r;
}

SqlResult TFunction::ListSourceCustomers(qint64 sourceId)
{
    SqlResult r = rows(QStringLiteral("SELECT A.SERV_ID AS \"档案编号\", A.SERV_NAME AS \"客户姓名\", B.ROW_ID AS \"记录号\", "
                                      "C.VIP_MANAGER_NAME AS \"客源\", A.SERV_NBR AS \"联系电话1\", A.SERV_NBR2 AS \"联系电话2\", "
                                      "A.SERV_NBR3 AS \"联系电话3\" FROM SERVICE A "
                                      "INNER JOIN SERV_RECOMMEND B ON A.SERV_ID = B.SERV_ID "
                                      "LEFT JOIN VIP_MANAGER_TAB C ON C.VIP_MANAGER_ID = B.RECOMMEND_ID "
                                      "WHERE B.RECOMMEND_ID = ? ORDER BY A.SERV_NAME"),
                       {sourceId});
    // Column 1 is the customer name.
    sortRowsGbk(r, {{1, true}});
    return r;
}

SqlResult TFunction::ListAllCustomersWithSource()
{
    SqlResult r = rows(QStringLiteral("SELECT A.SERV_ID AS \"档案编号\", A.SERV_NAME AS \"客户姓名\", C.VIP_MANAGER_NAME AS \"客源\", "
                                      "A.SERV_NBR AS \"联系电话1\", A.SERV_NBR2 AS \"联系电话2\", A.SERV_NBR3 AS \"联系电话3\" "
                                      "FROM SERVICE A LEFT JOIN SERV_RECOMMEND B ON A.SERV_ID = B.SERV_ID "
                                      "LEFT JOIN VIP_MANAGER_TAB C ON B.RECOMMEND_ID = C.VIP_MANAGER_ID ORDER BY A.SERV_NAME"));
    sortRowsGbk(r, {{1, true}});
    return r;
}

QString resourceLeafText(const QString& name, qint64 id)
{
    // The marker is translated. resourceIdOfLeaf looks for the same translated marker, so both
    // must run under the same loaded translation.
    return name + QCoreApplication::translate("Lookups", "[编号:") + QString::number(id) + QLatin1Char(']');
}

qint64 resourceIdOfLeaf(const QString& text)
{
    // The last marker counts: an item name may itself hold brackets.
    const QString marker = QCoreApplication::translate("Lookups", "[编号:");
    // Example: for "A[编号:1] B[编号:9]" the last marker is found, the digits run from just after it
    // to the next ']', and the result is 9.
    const int at = text.lastIndexOf(marker);
    if (at < 0)
        return 0;
    const int from = at + int(marker.size());
    const int end = text.indexOf(QLatin1Char(']'), from);
    if (end < 0)
        return 0;
    // Text that is not a number makes toLongLong return 0, the same as no marker.
    return text.mid(from, end - from).trimmed().toLongLong();
}

} // namespace qavo
