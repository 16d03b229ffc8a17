/*
 * Thin wrappers around single ROOM, CONSUME and DESTINE statements run on one query taken from a
 * pool at construction. Each lookup reads the first value of its result set.
 */
#include "roominfo.h"

namespace qavo {

TRoomInfo::TRoomInfo(TDBPool* pool)
{
    // With no pool given, the object owns one. m_ownPool is declared before m_query, so the query
    // is destroyed before the pool it came from.
    if (!pool) {
        m_ownPool = std::make_unique<TDBPool>();
        pool = m_ownPool.get();
    }
    m_query = pool->GetQuery();
}

void TRoomInfo::SetUseState(qint64 roomId, const QString& useState)
{
    m_query->ExecWith(QStringLiteral("UPDATE ROOM SET USE_STATE = ? WHERE ROOM_ID = ?"), {useState, roomId});
}

bool TRoomInfo::IsRoomUsed(qint64 roomId)
{
    // A row comes back only for a valid room whose use code is "1" or "2"; a missing room counts
    // as not used.
    m_query->OpenWith(QStringLiteral("SELECT ROOM_ID FROM ROOM WHERE ROOM_ID = ? AND STATE = 'G0A' AND USE_STATE IN ('1', '2')"), {roomId});
    return !m_query->DataSet().isEmpty();
}

qint64 TRoomInfo::GetBillRoom(qint64 billId)
{
    m_query->OpenWith(QStringLiteral("SELECT ROOM_ID FROM CONSUME WHERE BILL_ID = ?"), {billId});
    return m_query->DataSet().scalar().toLongLong();
}

qint64 TRoomInfo::GetRoomType(qint64 roomId)
{
    m_query->OpenWith(QStringLiteral("SELECT ROOM_TYPE_ID FROM ROOM WHERE ROOM_ID = ?"), {roomId});
    return m_query->DataSet().scalar().toLongLong();
}

QString TRoomInfo::GetLastRoomName(qint64 servId)
{
    // The inner query picks the highest DESTINE_ID among the customer's JF4 reservations, and the
    // outer one reads that row's room, so servId is bound once for each placeholder.
    m_query->OpenWith(QStringLiteral("SELECT ROOM_NAME FROM DESTINE WHERE SERV_ID = ? AND DESTINE_ID = ("
                                     "SELECT MAX(DESTINE_ID) FROM DESTINE WHERE SERV_ID = ? AND PAY_STATE = 'JF4')"),
                      {servId, servId});
    return m_query->DataSet().scalar().toString();
}

} // namespace qavo
