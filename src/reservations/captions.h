#pragma once
// The column captions of the reservation listings (the day's reservations, one reservation's
// details, the room board): the SQL names its columns with these and the windows find the
// columns by them. A caption changed here changes both sides.
#include "core/statement.h"

#include <QString>

namespace qavo {

namespace DestineColumn {
inline const QString Destine = QStringLiteral("预定档案编号");
inline const QString Phone = QStringLiteral("来电号码");
inline const QString Customer = QStringLiteral("客户编号");
inline const QString Sex = QStringLiteral("性别");
inline const QString Birthday = QStringLiteral("生日");
inline const QString CardId = QStringLiteral("卡号ID");
inline const QString Card = QStringLiteral("所持卡");
inline const QString Address = QStringLiteral("地址");
inline const QString WorkUnit = QStringLiteral("单位");
inline const QString WorkFunction = QStringLiteral("职务");
inline const QString Favourite = QStringLiteral("喜好");
inline const QString SourceId = QStringLiteral("客源ID");
inline const QString SourceName = QStringLiteral("客源名称");
inline const QString Operator = QStringLiteral("操作员");
inline const QString Place = QStringLiteral("登记位置");
inline const QString Remark = QStringLiteral("备注");
inline const QString Flag = QStringLiteral("预定标志");
inline const QString Room = QStringLiteral("客房编号");
inline const QString RoomType = QStringLiteral("客房类型");
inline const QString PostCode = QStringLiteral("邮编");
inline const QString CarNumber = QStringLiteral("车牌号");
inline const QString Name = QStringLiteral("姓名");
inline const QString RoomTypeName = QStringLiteral("客房类型名称");
inline const QString RoomName = QStringLiteral("客房名称");
inline const QString Booked = QStringLiteral("预定时间");
inline const QString Start = QStringLiteral("开始时间");
inline const QString Capacity = QStringLiteral("容量");
inline const QString UseState = QStringLiteral("使用状态");
inline const QString PayState = QStringLiteral("消费状态");
} // namespace DestineColumn

// The room board's tile colours of a held and an occupied room (a free one takes the palette's);
// the phones colour their tables with the same.
namespace BoardColour {
inline const QString Held = QStringLiteral("#A6CAF0");     // 预占
inline const QString Occupied = QStringLiteral("#FF0000"); // 占用
} // namespace BoardColour

} // namespace qavo
