/*
 * Implements the reference-table data objects on one pattern. A Def gives the table, its key
 * column, the listing SQL and the probes that mark a key as in use, and TRefTableObj runs List and
 * Delete from it through its TPublic runner. TNamedRefObj adds name-and-state inserts and updates,
 * each checked first against the name column's width. The per-table classes only fill in their
 * Def, and Names where they have them, in their constructors. Listings spell status codes as
 * source-language words, which translateListed then puts into the user's language.
 */
#include "referenceobjs.h"

#include "core/codes.h"
#include "core/connection.h"

#include <QSet>

namespace qavo {


namespace {

// Must match the context of the ListedWords entries; under any other context translate() finds no
// translation and returns the source word unchanged.
constexpr const char* ListedContext = "ListedText";

// The words the listings' CASE expressions give, for the catalogue.
[[maybe_unused]] const char* const ListedWords[] = {
    QT_TRANSLATE_NOOP("ListedText", "有效"),   QT_TRANSLATE_NOOP("ListedText", "无效"),   QT_TRANSLATE_NOOP("ListedText", "空闲"),
    QT_TRANSLATE_NOOP("ListedText", "预占"),   QT_TRANSLATE_NOOP("ListedText", "占用"),   QT_TRANSLATE_NOOP("ListedText", "收费"),
    QT_TRANSLATE_NOOP("ListedText", "不收费"), QT_TRANSLATE_NOOP("ListedText", "退费"),   QT_TRANSLATE_NOOP("ListedText", "是"),
    QT_TRANSLATE_NOOP("ListedText", "否"),     QT_TRANSLATE_NOOP("ListedText", "本级负责人"),
};

// Column captions of the listings below; the SQL keeps them as written, the grid shows them translated.
[[maybe_unused]] const char* const ListCaptions[] = {
    QT_TRANSLATE_NOOP("Caption", "客房类别"),   QT_TRANSLATE_NOOP("Caption", "录入时间"),   QT_TRANSLATE_NOOP("Caption", "状态"),
    QT_TRANSLATE_NOOP("Caption", "卡类别"),     QT_TRANSLATE_NOOP("Caption", "付款方式"),   QT_TRANSLATE_NOOP("Caption", "资源类别"),
    QT_TRANSLATE_NOOP("Caption", "级别名称"),   QT_TRANSLATE_NOOP("Caption", "客房类型"),   QT_TRANSLATE_NOOP("Caption", "客房名称"),
    QT_TRANSLATE_NOOP("Caption", "客房容量"),   QT_TRANSLATE_NOOP("Caption", "使用状态"),   QT_TRANSLATE_NOOP("Caption", "点单方式"),
    QT_TRANSLATE_NOOP("Caption", "收费处理"),   QT_TRANSLATE_NOOP("Caption", "二级资源类别"), QT_TRANSLATE_NOOP("Caption", "一级资源类别"),
};

// Probe names here are ASCII literals, so QLatin1String converts them as written.
TRefTableObj::Probe probe(const char* table, const char* column, bool validOnly)
{
    return {QLatin1String(table), QLatin1String(column), validOnly};
}

} // namespace

// The source is the Chinese word exactly as the listing SQL writes it, so that word is the
// catalogue key.
QString listedText(const char* source)
{
    return QCoreApplication::translate(ListedContext, source);
}

void translateListed(SqlResult& result, const QStringList& columns)
{
    for (const QString& column : columns) {
        // A listing without one of the named columns simply skips it, so callers can pass the full
        // set of word columns to every listing.
        const int c = result.fieldIndex(column);
        if (c < 0)
            continue;
        for (QVariantList& row : result.rows) {
            // Cells are looked up by their text, so a word with no translation stays as it was.
            // Null cells, and rows shorter than the column index, are left alone.
            if (c < row.size() && !row[c].isNull())
                row[c] = listedText(row[c].toString().toUtf8().constData());
        }
    }
}

TRefTableObj::TRefTableObj(Def def) : m_def(std::move(def)) {}

SqlResult TRefTableObj::List()
{
    if (!m_runner.OpenQuery(m_def.listSql))
        return {};
    SqlResult r = m_runner.result();
    // These three captions are the only word columns the reference listings produce; listings
    // lacking any of them are unaffected.
    translateListed(r, {QStringLiteral("状态"), QStringLiteral("使用状态"), QStringLiteral("收费处理")});
    return r;
}

WriteResult TRefTableObj::exec(const QString& sql, const QVariantList& params)
{
    // Collapses the runner's boolean into a WriteResult; a database failure gives failed(), never
    // refused().
    return m_runner.ExecSql(sql, params) ? WriteResult::done() : WriteResult::failed();
}

DeleteResult TRefTableObj::Delete(const QList<qint64>& keys)
{
    DeleteResult r;
    // An empty key list counts as deleted without opening a transaction or running any query.
    if (keys.isEmpty()) {
        r.outcome = DeleteResult::Deleted;
        return r;
    }
    // Probe and delete together, so a row cannot become used between the two.
    Transaction t;
    // A transaction that does not start returns the result as constructed, with no outcome set.
    if (!t.started())
        return r;
    // One look-up per probe for all the keys; the first key in use is the one named.
    QSet<qint64> used;
    for (const Probe& p : m_def.probes) {
        // The multi-argument arg() fills %1 with the table, both %2 with the column and %3 with
        // the placeholders for all keys. For example, probe("DESTINE", "ROOM_TYPE_ID", true) with
        // two keys looks up DESTINE.ROOM_TYPE_ID among those two.
        QString sql = QStringLiteral("SELECT DISTINCT %2 FROM %1 WHERE %2 IN (%3)").arg(p.table, p.column, placeholders(keys.size()));
        // validOnly probes only count rows whose STATE is the code the listings show as valid.
        if (p.validOnly)
            sql += QStringLiteral(" AND STATE = 'G0A'");
        // A failed probe returns before any delete, leaving the outcome unset.
        if (!m_runner.OpenQuery(sql, keyParams(keys)))
            return r;
        for (const QVariantList& row : m_runner.result().rows)
            used.insert(row.value(0).toLongLong());
    }
    // Walking the keys in the caller's order makes referencedIndex point at the first in-use key
    // as the caller listed it, not in the order the probes returned them.
    for (int i = 0; i < keys.size(); ++i) {
        if (used.contains(keys[i])) {
            r.outcome = DeleteResult::Referenced;
            r.referencedIndex = i;
            return r;
        }
    }
    // If either the delete or the commit fails, the result returns with its outcome unset.
    if (!deleteKeys(m_runner, m_def.table, m_def.keyColumn, keys) || !t.commit())
        return r;
    r.outcome = DeleteResult::Deleted;
    return r;
}

TNamedRefObj::TNamedRefObj(Def def, Names names) : TRefTableObj(std::move(def)), m_names(std::move(names)) {}

WriteResult TNamedRefObj::Add(const QString& name, const QString& state)
{
    // The name is checked against its column's width before any SQL runs; a non-empty refusal text
    // goes back to the window instead of a write.
    const QString refusal = widthRefusal(m_def.table, m_names.nameColumn, m_names.caption, name);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // Tables whose Names set hasCreateDate false have no CREATE_DATE column, so they take the
    // two-column insert below.
    if (m_names.hasCreateDate)
        return exec(QStringLiteral("INSERT INTO %1(%2,CREATE_DATE,STATE) VALUES(?,?,?)").arg(m_def.table, m_names.nameColumn),
                    {name, today(), state});
    return exec(QStringLiteral("INSERT INTO %1(%2,STATE) VALUES(?,?)").arg(m_def.table, m_names.nameColumn), {name, state});
}

WriteResult TNamedRefObj::Modify(qint64 key, const QString& name, const QString& state)
{
    const QString refusal = widthRefusal(m_def.table, m_names.nameColumn, m_names.caption, name);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // Modify never touches CREATE_DATE, so a row keeps its entry date.
    return exec(QStringLiteral("UPDATE %1 SET %2 = ?, STATE = ? WHERE %3 = ?").arg(m_def.table, m_names.nameColumn, m_def.keyColumn),
                {name, state, key});
}

// Def fields in order are table, key column, listing SQL and probes. A room type is in use while
// any room has it, or while a valid DESTINE row has it.
TRoomTypeInfoObj::TRoomTypeInfoObj()
    : TNamedRefObj({QStringLiteral("ROOM_TYPE"), QStringLiteral("ROOM_TYPE_ID"),
                    QStringLiteral("SELECT ROOM_TYPE_ID, ROOM_TYPE_NAME AS \"客房类别\", CREATE_DATE AS \"录入时间\", "
                                   "CASE STATE WHEN 'G0A' THEN '有效' ELSE '无效' END AS \"状态\" FROM ROOM_TYPE ORDER BY ROOM_TYPE_ID"),
                    // Rooms of the type would drop out of the room list with it.
                    {probe("DESTINE", "ROOM_TYPE_ID", true), probe("ROOM", "ROOM_TYPE_ID", false)}},
                   {QStringLiteral("ROOM_TYPE_NAME"), tr("房台大类名称")})
{
}

// A card type is in use only while a valid SERVICE row holds it.
TCardInfoObj::TCardInfoObj()
    : TNamedRefObj({QStringLiteral("CARD"), QStringLiteral("CARD_ID"),
                    QStringLiteral("SELECT CARD_ID, CARD_NAME AS \"卡类别\", CREATE_DATE AS \"录入时间\", "
                                   "CASE STATE WHEN 'G0A' THEN '有效' ELSE '无效' END AS \"状态\" FROM CARD ORDER BY CARD_ID"),
                    {probe("SERVICE", "CARD_ID", true)}},
                   {QStringLiteral("CARD_NAME"), tr("卡类型")})
{
}

// Here the key column has the same name as the table. A payment method is in use while a valid
// PAY_BILL row holds it.
TPayMethodInfoObj::TPayMethodInfoObj()
    : TNamedRefObj({QStringLiteral("PAY_METHOD"), QStringLiteral("PAY_METHOD"),
                    QStringLiteral("SELECT PAY_METHOD, PAY_METHOD_NAME AS \"付款方式\", CREATE_DATE AS \"录入时间\", "
                                   "CASE STATE WHEN 'G0A' THEN '有效' ELSE '无效' END AS \"状态\" FROM PAY_METHOD ORDER BY PAY_METHOD"),
                    {probe("PAY_BILL", "PAY_METHOD", true)}},
                   {QStringLiteral("PAY_METHOD_NAME"), tr("付款方式")})
{
}

// The probe's table name is spelled RESOUCE_GROUP_NEXT, the same as in the sub-group queries, and
// any row there counts, valid or not.
TResourceGroupInfoObj::TResourceGroupInfoObj()
    : TNamedRefObj({QStringLiteral("RESOURCE_GROUP"), QStringLiteral("RESOURCE_GROUP_ID"),
                    QStringLiteral("SELECT RESOURCE_GROUP_ID, GROUP_NAME AS \"资源类别\", CREATE_DATE AS \"录入时间\", "
                                   "CASE STATE WHEN 'G0A' THEN '有效' ELSE '无效' END AS \"状态\" FROM RESOURCE_GROUP "
                                   "ORDER BY RESOURCE_GROUP_ID"),
                    // Its sub-groups, and their items, would vanish from the menu.
                    {probe("RESOUCE_GROUP_NEXT", "RESOURCE_GROUP_ID", false)}},
                   {QStringLiteral("GROUP_NAME"), tr("酒菜大类名称")})
{
}

// The third Names field is false because VIP_MANAGER_LEVE has no CREATE_DATE, which is also why
// its listing has no entry-date column.
TManagerLeveInfoObj::TManagerLeveInfoObj()
    : TNamedRefObj({QStringLiteral("VIP_MANAGER_LEVE"), QStringLiteral("LEVE_ID"),
                    QStringLiteral("SELECT LEVE_ID, LEVE_NAME AS \"级别名称\", "
                                   "CASE STATE WHEN 'G0A' THEN '有效' ELSE '无效' END AS \"状态\" FROM VIP_MANAGER_LEVE ORDER BY LEVE_ID"),
                    {probe("VIP_MANAGER_TAB", "LEVE_ID", false)}},
                   {QStringLiteral("LEVE_NAME"), tr("人员级别"), false})
{
}

// The inner join drops any room whose ROOM_TYPE_ID matches no room type. USE_STATE '0' and '1' get
// their own words, and every other value lists as the third word.
TRoomSetupObj::TRoomSetupObj()
    : TRefTableObj({QStringLiteral("ROOM"), QStringLiteral("ROOM_ID"),
                    QStringLiteral("SELECT B.ROOM_TYPE_NAME AS \"客房类型\", A.ROOM_ID, A.ROOM_NAME AS \"客房名称\", A.COMPACITY AS \"客房容量\", "
                                   "A.CREATE_DATE AS \"录入时间\", "
                                   "CASE A.USE_STATE WHEN '0' THEN '空闲' WHEN '1' THEN '预占' ELSE '占用' END AS \"使用状态\", "
                                   "CASE A.STATE WHEN 'G0A' THEN '有效' ELSE '无效' END AS \"状态\" "
                                   "FROM ROOM A, ROOM_TYPE B WHERE A.ROOM_TYPE_ID = B.ROOM_TYPE_ID ORDER BY B.ROOM_TYPE_NAME, A.ROOM_ID"),
                    {probe("DESTINE", "ROOM_ID", true)}})
{
}

// Returns an empty list on failure; otherwise the names in key order.
KeyItems TRoomSetupObj::RoomTypes()
{
    if (!m_runner.OpenQuery(QStringLiteral("SELECT ROOM_TYPE_NAME, ROOM_TYPE_ID FROM ROOM_TYPE ORDER BY ROOM_TYPE_ID")))
        return {};
    return toKeyItems(m_runner.result(), QStringLiteral("ROOM_TYPE_NAME"), QStringLiteral("ROOM_TYPE_ID"));
}

WriteResult TRoomSetupObj::Add(const TRoom& room)
{
    const QString refusal = widthRefusal(QStringLiteral("ROOM"), QStringLiteral("ROOM_NAME"), tr("房台名称"), room.name);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // A new room always starts with USE_STATE set to RoomUse::Free, whatever the caller supplies.
    return exec(QStringLiteral("INSERT INTO ROOM(ROOM_NAME,ROOM_TYPE_ID,COMPACITY,CREATE_DATE,STATE,USE_STATE) VALUES(?,?,?,?,?,?)"),
                {room.name, room.roomTypeId, room.capacity, today(), room.state, RoomUse::Free});
}

WriteResult TRoomSetupObj::Modify(qint64 key, const TRoom& room)
{
    const QString refusal = widthRefusal(QStringLiteral("ROOM"), QStringLiteral("ROOM_NAME"), tr("房台名称"), room.name);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // USE_STATE and CREATE_DATE are left as they are, so changing a room's setup never alters its
    // occupancy.
    return exec(QStringLiteral("UPDATE ROOM SET ROOM_TYPE_ID = ?, ROOM_NAME = ?, COMPACITY = ?, STATE = ? WHERE ROOM_ID = ?"),
                {room.roomTypeId, room.name, room.capacity, room.state, key});
}

// PAY_TYPE '0' and '1' get their own words, and any other value lists as the third. An ordering
// method is in use while a valid BILL row holds it.
TDoMethodInfoObj::TDoMethodInfoObj()
    : TRefTableObj({QStringLiteral("DO_METHOD"), QStringLiteral("DO_METHOD"),
                    QStringLiteral("SELECT DO_METHOD, DO_METHOD_NAME AS \"点单方式\", CREATE_DATE AS \"录入时间\", "
                                   "CASE PAY_TYPE WHEN '0' THEN '收费' WHEN '1' THEN '不收费' ELSE '退费' END AS \"收费处理\", "
                                   "CASE STATE WHEN 'G0A' THEN '有效' ELSE '无效' END AS \"状态\" FROM DO_METHOD ORDER BY DO_METHOD"),
                    {probe("BILL", "DO_METHOD", true)}})
{
}

WriteResult TDoMethodInfoObj::Add(const QString& name, const QString& payType, const QString& state)
{
    const QString refusal =
        widthRefusal(QStringLiteral("DO_METHOD"), QStringLiteral("DO_METHOD_NAME"), tr("点单方式"), name);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // The payment type is stored as passed, with no width or value check, only the name is
    // checked.
    return exec(QStringLiteral("INSERT INTO DO_METHOD(DO_METHOD_NAME,PAY_TYPE,CREATE_DATE,STATE) VALUES(?,?,?,?)"),
                {name, payType, today(), state});
}

WriteResult TDoMethodInfoObj::Modify(qint64 key, const QString& name, const QString& payType, const QString& state)
{
    const QString refusal =
        widthRefusal(QStringLiteral("DO_METHOD"), QStringLiteral("DO_METHOD_NAME"), tr("点单方式"), name);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    return exec(QStringLiteral("UPDATE DO_METHOD SET DO_METHOD_NAME = ?, PAY_TYPE = ?, STATE = ? WHERE DO_METHOD = ?"),
                {name, payType, state, key});
}

// The probe reads RESOURCE.RESOURCE_GROUP_ID, which holds the sub-group key, as the item listing's
// join on RESOURCE_GROUP_NEXT_ID shows.
TResourceGroupNextInfoObj::TResourceGroupNextInfoObj()
    : TRefTableObj({QStringLiteral("RESOUCE_GROUP_NEXT"), QStringLiteral("RESOURCE_GROUP_NEXT_ID"),
                    QStringLiteral("SELECT A.RESOURCE_GROUP_NEXT_ID, A.RESOURCE_GROUP_ID, A.GROUP_NEXT_NAME AS \"二级资源类别\", "
                                   "B.GROUP_NAME AS \"一级资源类别\", A.CREATE_DATE AS \"录入时间\", "
                                   "CASE A.STATE WHEN 'G0A' THEN '有效' ELSE '无效' END AS \"状态\" "
                                   "FROM RESOUCE_GROUP_NEXT A, RESOURCE_GROUP B WHERE A.RESOURCE_GROUP_ID = B.RESOURCE_GROUP_ID "
                                   "ORDER BY A.RESOURCE_GROUP_NEXT_ID"),
                    // Its items would vanish from the menu.
                    {probe("RESOURCE", "RESOURCE_GROUP_ID", false)}})
{
}

// Lists every first-level group in key order, or nothing if the query fails.
KeyItems TResourceGroupNextInfoObj::Groups()
{
    if (!m_runner.OpenQuery(QStringLiteral("SELECT GROUP_NAME, RESOURCE_GROUP_ID FROM RESOURCE_GROUP ORDER BY RESOURCE_GROUP_ID")))
        return {};
    return toKeyItems(m_runner.result(), QStringLiteral("GROUP_NAME"), QStringLiteral("RESOURCE_GROUP_ID"));
}

WriteResult TResourceGroupNextInfoObj::Add(qint64 groupId, const QString& name, const QString& state)
{
    const QString refusal = widthRefusal(QStringLiteral("RESOUCE_GROUP_NEXT"), QStringLiteral("GROUP_NEXT_NAME"),
                                                tr("酒菜类别名称"), name);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // groupId is written unchecked; Modify has no such parameter, so the link is set only here.
    return exec(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID,GROUP_NEXT_NAME,CREATE_DATE,STATE) VALUES(?,?,?,?)"),
                {groupId, name, today(), state});
}

WriteResult TResourceGroupNextInfoObj::Modify(qint64 key, const QString& name, const QString& state)
{
    const QString refusal = widthRefusal(QStringLiteral("RESOUCE_GROUP_NEXT"), QStringLiteral("GROUP_NEXT_NAME"),
                                                tr("酒菜类别名称"), name);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // RESOURCE_GROUP_ID is absent from this SET, so the sub-group stays under the group it was
    // added to.
    return exec(QStringLiteral("UPDATE RESOUCE_GROUP_NEXT SET GROUP_NEXT_NAME = ?, STATE = ? WHERE RESOURCE_GROUP_NEXT_ID = ?"),
                {name, state, key});
}

} // namespace qavo
