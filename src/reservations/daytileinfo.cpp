/*
 * Builds one filtered, ordered statement per call and returns the runner's result: the range from
 * slotRange bounds PREPARE_TIME, an optional room-type id narrows the rows, and the same rows feed
 * the optional count label.
 */
#include "daytileinfo.h"

#include "bookingrules.h"
#include "captions.h"

#include <QCoreApplication>

namespace qavo {

TDayTileInfoObj::TDayTileInfoObj(DbConnection* connection) : m_query(connection) {}

SqlResult TDayTileInfoObj::QueryDayTiles(const QString& roomTypeId, const QString& dayPart, const QDate& date, QString* countLabel)
{
    const TimeRange r = slotRange(date, dayPart);
    QString sql = QStringLiteral("SELECT A.DESTINE_ID") + as(DestineColumn::Destine) + QStringLiteral(", D.ROOM_TYPE_NAME")
                  + as(DestineColumn::RoomTypeName) + QStringLiteral(", A.ROOM_NAME") + as(DestineColumn::RoomName)
                  + QStringLiteral(", CASE A.PAY_STATE WHEN 'JF0' THEN '未消费' WHEN 'JF1' THEN '未结账' WHEN 'JF4' THEN '已结账' ELSE '未消费' END")
                  + as(DestineColumn::PayState) + QStringLiteral(", E.CARD_NAME") + as(DestineColumn::Card)
                  + QStringLiteral(", A.PHONE_TIME") + as(DestineColumn::Booked)
                  + QStringLiteral(
        " FROM DESTINE A JOIN ROOM C ON C.ROOM_ID = A.ROOM_ID LEFT JOIN ROOM_TYPE D ON C.ROOM_TYPE_ID = D.ROOM_TYPE_ID "
        "LEFT JOIN CARD E ON A.CARD_ID = E.CARD_ID WHERE A.PREPARE_TIME >= ? AND A.PREPARE_TIME < ?");
    QVariantList params{r.start, r.end};
    // A blank id lists every room type; otherwise the trimmed text is bound as a number, so
    // non-numeric text binds 0.
    if (!roomTypeId.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND D.ROOM_TYPE_ID = ?");
        params << roomTypeId.trimmed().toLongLong();
    }
    sql += QStringLiteral(" ORDER BY D.ROOM_TYPE_NAME, C.ROOM_NAME, A.DESTINE_ID");
    m_query.OpenQuery(sql, params);
    const SqlResult& res = m_query.result();
    if (countLabel) {
        // The count is the row total only when the first row carries a positive reservation id;
        // otherwise it is 0.
        const int n = res.value(0, 0).toLongLong() > 0 ? res.RecordCount() : 0;
        *countLabel = QCoreApplication::translate("TDayTileInfoObj", "当前占用客房数:%1").arg(n);
    }
    return res;
}

} // namespace qavo
