#pragma once
// What the reservation list's tiles show, read on every refresh tick: the reservations of a date
// (optionally of one room type and day part) with the five tile lines only, filtered and ordered
// as the reservation listing of a date is. Far fewer columns and joins than the full listing, so
// a tick stays cheap on PostgreSQL too.
#include "core/tpublic.h"

#include <QDate>

namespace qavo {

class TDayTileInfoObj {
public:
    explicit TDayTileInfoObj(DbConnection* connection = nullptr);

    // Columns 预定档案编号, 客房类型名称, 客房名称, 消费状态, 所持卡, 预定时间. countLabel gets
    // "当前占用客房数:" + the number of reservations. An empty result on failure.
    SqlResult QueryDayTiles(const QString& roomTypeId, const QString& dayPart, const QDate& date, QString* countLabel = nullptr);

    TPublic& runner() { return m_query; }

private:
    TPublic m_query;
};

} // namespace qavo
