#pragma once
// The column captions of billing's listings: the SQL names its columns with these, and windows,
// rules and receipts find the columns by them. A caption changed here changes both sides.
#include "core/statement.h"

#include <QString>

namespace qavo {

namespace BillColumn {
// The bill-line listings (an account's lines, a period's lines).
inline const QString Row = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "记录号"));
inline const QString Item = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "编号"));
inline const QString ItemName = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "消费项目"));
inline const QString Price = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "单价"));
inline const QString Quantity = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "数量"));
inline const QString Method = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "类别"));
inline const QString Waiter = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "服务员"));
inline const QString HandName = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "手写名称"));
inline const QString Discount = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "折扣费"));
inline const QString Handwritten = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "手写金额"));
inline const QString Source = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "来源"));
// The payment-method summary.
inline const QString Name = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "名称"));
inline const QString Amount = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "金额"));
// The customer's consumption history.
inline const QString Destine = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "预定档案编号"));
inline const QString CustomerName = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "姓名"));
inline const QString Card = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "所持卡"));
inline const QString StartTime = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "开始时间"));
inline const QString RoomName = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "客房名称"));
inline const QString RoomTypeName = QStringLiteral(QT_TRANSLATE_NOOP("Caption", "客房类型名称"));
} // namespace BillColumn

} // namespace qavo
