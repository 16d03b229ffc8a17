#pragma once
// The column captions of the menu's listings: the SQL names its columns with these, and the
// windows that edit a row find its fields by them.
#include "core/statement.h"

#include <QString>

namespace qavo::ItemColumn {
inline const QString SubGroup = QStringLiteral("资源归属组类型");
inline const QString Name = QStringLiteral("资源名称");
inline const QString Unit = QStringLiteral("单位");
inline const QString Price = QStringLiteral("单价");
inline const QString Validity = QStringLiteral("状态");
inline const QString Discountable = QStringLiteral("是否打折");
inline const QString Cost = QStringLiteral("成本价");
inline const QString QuickKey = QStringLiteral("快捷键");
// The stock input listing.
inline const QString Quantity = QStringLiteral("入库数量");
} // namespace qavo::ItemColumn
