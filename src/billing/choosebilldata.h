#pragma once
// What the merge and transfer choosers offer.
#include "core/lookups.h"
#include "core/result.h"
#include "core/tpublic.h"

#include <QDate>

namespace qavo {

class TChooseBillObj {
public:
    TChooseBillObj() = default;

    // Tables of the day whose open bill the bill in roomId may join: a valid reservation starting
    // that day with its bill open, in an occupied room other than roomId, and a bill that is still
    // its account's own (one merged away is paid elsewhere). Keys are reservation ids; rooms in
    // name order.
    Result<KeyItems> MergeTargets(qint64 roomId, const QDate& day = QDate::currentDate());
    // Room type of a room, 0 when there is no such room.
    Result<qint64> RoomType(qint64 roomId);

private:
    TPublic m_query;
};

} // namespace qavo
