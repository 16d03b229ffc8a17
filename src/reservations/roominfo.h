#pragma once
// Room occupancy (ROOM.USE_STATE) and small room lookups. Statements go through a pooled query:
// a failure raises SqlException, so callers run these inside their transaction and roll back.
#include "core/dbpool.h"

#include <QString>

namespace qavo {

class TRoomInfo {
public:
    // Takes a query from the pool, or from a pool of its own when none is given.
    explicit TRoomInfo(TDBPool* pool = nullptr);

    void SetUseState(qint64 roomId, const QString& useState);
    // Valid room held ("1") or occupied ("2").
    bool IsRoomUsed(qint64 roomId);
    // Room of a bill, 0 when there is no such bill.
    qint64 GetBillRoom(qint64 billId);
    // Room type of a room, 0 when there is no such room.
    qint64 GetRoomType(qint64 roomId);
    // Room of the customer's latest settled reservation, empty when none.
    QString GetLastRoomName(qint64 servId);

private:
    std::unique_ptr<TDBPool> m_ownPool;
    IDBQueryPtr m_query;
};

} // namespace qavo
