/*
 * Reads and writes the CONSUME headers that tie a reservation to its bill, and deletes that bill's
 * BILL_ACCOUNT and BILL rows. Every method goes through the one TPublic member, so each call
 * replaces the result of the one before. The two lookups share lookup(). Each delete touches a
 * single table, so the order of the deletes and any transaction around them are up to the caller.
 */
#include "consumeinfo.h"

namespace qavo {

Result<qint64> TConsumeInfoObj::lookup(const QString& sql, qint64 key)
{
    // Binds key to the only placeholder; the scalar is read whether or not the query opened, and
    // ok goes to resultOf along with it.
    const bool ok = m_query.OpenQuery(sql, {key});
    return resultOf(m_query, ok, m_query.result().scalar().toLongLong());
}

Result<qint64> TConsumeInfoObj::GetBillDestine(qint64 billId)
{
    return lookup(QStringLiteral("SELECT DESTINE_ID FROM CONSUME WHERE BILL_ID = ?"), billId);
}

Result<qint64> TConsumeInfoObj::GetDestineBill(qint64 destineId)
{
    return lookup(QStringLiteral("SELECT BILL_ID FROM CONSUME WHERE DESTINE_ID = ?"), destineId);
}

qint64 TConsumeInfoObj::AddConsume(const TPConsume& c)
{
    // BILL_ID is left out of the column list: the database assigns it, and InsertReturning hands
    // it back as the new bill number.
    return m_query.InsertReturning(
        QStringLiteral("INSERT INTO CONSUME(DESTINE_ID, SERV_ID, SERV_NAME, ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, MANAGER_ID, "
                       "CREATE_DATE, STATE, DEPICTION) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {c.DESTINE_ID, c.SERV_ID, c.SERV_NAME, c.ROOM_ID, c.ROOM_NAME, c.ROOM_TYPE_ID, c.MANAGER_ID, c.CREATE_DATE, c.STATE,
         c.DEPICTION},
        QStringLiteral("BILL_ID"));
}

bool TConsumeInfoObj::SetConsumeRoom(qint64 destineId, qint64 roomId, int roomTypeId, const QString& roomName)
{
    return m_query.ExecSql(QStringLiteral("UPDATE CONSUME SET ROOM_ID = ?, ROOM_NAME = ?, ROOM_TYPE_ID = ? WHERE DESTINE_ID = ?"),
                           {roomId, roomName, roomTypeId, destineId});
}

bool TConsumeInfoObj::DeleteBillAccountRows(qint64 billId)
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM BILL_ACCOUNT WHERE BILL_ID = ?"), {billId});
}

bool TConsumeInfoObj::DeleteBillLines(qint64 billId)
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM BILL WHERE BILL_ID = ?"), {billId});
}

bool TConsumeInfoObj::DeleteConsume(qint64 billId)
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM CONSUME WHERE BILL_ID = ?"), {billId});
}

} // namespace qavo
