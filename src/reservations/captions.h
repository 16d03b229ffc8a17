#pragma once
// The column captions of the reservation listings (the day's reservations, one reservation's
// details, the room board): the SQL names its columns with these and the windows find the
// columns by them. A caption changed here changes both sides.
#include "core/statement.h"

#include <QString>

namespace qavo {

namespace DestineColumn {
inline const QString Destine = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "预定档案编号"));
inline const QString Phone = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "来电号码"));
inline const QString Customer = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "客户编号"));
inline const QString Sex = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "性别"));
inline const QString Birthday = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "生日"));
inline const QString CardId = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "卡号ID"));
inline const QString Card = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "所持卡"));
inline const QString Address = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "地址"));
inline const QString WorkUnit = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "单位"));
inline const QString WorkFunction = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "职务"));
inline const QString Favourite = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "喜好"));
inline const QString SourceId = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "客源ID"));
inline const QString SourceName = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "客源名称"));
inline const QString Operator = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "操作员"));
inline const QString Place = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "登记位置"));
inline const QString Remark = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "备注"));
inline const QString Flag = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "预定标志"));
inline const QString Room = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "客房编号"));
inline const QString RoomType = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "客房类型"));
inline const QString PostCode = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "邮编"));
inline const QString CarNumber = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "车牌号"));
inline const QString Name = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "姓名"));
inline const QString RoomTypeName = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "客房类型名称"));
inline const QString RoomName = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "客房名称"));
inline const QString Booked = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "预定时间"));
inline const QString Start = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "开始时间"));
inline const QString Capacity = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "容量"));
inline const QString UseState = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "使用状态"));
inline const QString PayState = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "消费状态"));
} // namespace DestineColumn

// The room board's tile colours of a held and an occupied room (a free one takes the palette's);
// the phones colour their tables with the same.
namespace BoardColour {
inline const QString Held = QStringLiteral("#A6CAF0");     // 预占
inline const QString Occupied = QStringLiteral("#FF0000"); // 占用
} // namespace BoardColour

} // namespace qavo
