#pragma once
// The column captions of billing's listings: the SQL names its columns with these, and windows,
// rules and receipts find the columns by them. A caption changed here changes both sides.
#include "core/statement.h"

#include <QString>

namespace qavo {

namespace BillColumn {
// The bill-line listings (an account's lines, a period's lines).
inline const QString Row = QStringLiteral("记录号");
inline const QString Item = QStringLiteral("编号");
inline const QString ItemName = QStringLiteral("消费项目");
inline const QString Price = QStringLiteral("单价");
inline const QString Quantity = QStringLiteral("数量");
inline const QString Method = QStringLiteral("类别");
inline const QString Waiter = QStringLiteral("服务员");
inline const QString HandName = QStringLiteral("手写名称");
inline const QString Discount = QStringLiteral("折扣费");
inline const QString Handwritten = QStringLiteral("手写金额");
inline const QString Source = QStringLiteral("来源");
// The payment-method summary.
inline const QString Name = QStringLiteral("名称");
inline const QString Amount = QStringLiteral("金额");
// The customer's consumption history.
inline const QString Destine = QStringLiteral("预定档案编号");
inline const QString CustomerName = QStringLiteral("姓名");
inline const QString Card = QStringLiteral("所持卡");
inline const QString StartTime = QStringLiteral("开始时间");
inline const QString RoomName = QStringLiteral("客房名称");
inline const QString RoomTypeName = QStringLiteral("客房类型名称");
} // namespace BillColumn

} // namespace qavo
