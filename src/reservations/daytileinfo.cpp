#include "daytileinfo.h"

#include "bookingrules.h"

namespace qavo {

TDayTileInfoObj::TDayTileInfoObj(DbConnection* connection) : m_query(connection) {}

SqlResult TDayTileInfoObj::QueryDayTiles(const QString& roomTypeId, const QString& dayPart, const QDate& date, QString* countLabel)
{
    const TimeRange r = slotRange(date, dayPart);
    QString sql = QStringLiteral(
        "SELECT A.DESTINE_ID AS \"预定档案编号\", D.ROOM_TYPE_NAME AS \"客房类型名称\", A.ROOM_NAME AS \"客房名称\", "
        "CASE A.PAY_STATE WHEN 'JF0' THEN '未消费' WHEN 'JF1' THEN '未结账' WHEN 'JF4' THEN '已结账' ELSE '未消费' END "
        "AS \"消费状态\", E.CARD_NAME AS \"所持卡\", A.PHONE_TIME AS \"预定时间\" "
        "FROM DESTINE A JOIN ROOM C ON C.ROOM_ID = A.ROOM_ID LEFT JOIN ROOM_TYPE D ON C.ROOM_TYPE_ID = D.ROOM_TYPE_ID "
        "LEFT JOIN CARD E ON A.CARD_ID = E.CARD_ID WHERE A.PREPARE_TIME >= ? AND A.PREPARE_TIME < ?");
    QVariantList params{r.start, r.end};
    if (!roomTypeId.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND D.ROOM_TYPE_ID = ?");
        params << roomTypeId.trimmed().toLongLong();
    }
    sql += QStringLiteral(" ORDER BY D.ROOM_TYPE_NAME, C.ROOM_NAME, A.DESTINE_ID");
    m_query.OpenQuery(sql, params);
    const SqlResult& res = m_query.result();
    if (countLabel) {
        const int n = res.value(0, 0).toLongLong() > 0 ? res.RecordCount() : 0;
        *countLabel = QStringLiteral("当前占用客房数:") + QString::number(n);
    }
    return res;
}

} // namespace qavo
