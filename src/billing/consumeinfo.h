#pragma once
// Consumption headers (CONSUME): one row per reservation whose bill has been opened.
#include "billrecords.h"

#include "core/result.h"
#include "core/tpublic.h"

namespace qavo {

class TConsumeInfoObj {
public:
    TConsumeInfoObj() = default;

    // Reservation of a bill, 0 when there is none.
    Result<qint64> GetBillDestine(qint64 billId);
    // Bill of a reservation, 0 when its bill was never opened.
    Result<qint64> GetDestineBill(qint64 destineId);
    // Inserts the header; gives the bill number the database assigned, 0 on failure.
    qint64 AddConsume(const TPConsume& c);
    bool SetConsumeRoom(qint64 destineId, qint64 roomId, int roomTypeId, const QString& roomName);
    bool DeleteBillAccountRows(qint64 billId);
    bool DeleteBillLines(qint64 billId);
    bool DeleteConsume(qint64 billId);

private:
    Result<qint64> lookup(const QString& sql, qint64 key);
    TPublic m_query;
};

} // namespace qavo
