#pragma once
// The column captions of the menu's listings: the SQL names its columns with these, and the
// windows that edit a row find its fields by them; the grid shows them translated.
#include "core/statement.h"

#include <QString>

namespace qavo::ItemColumn {
inline const QString SubGroup = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "资源归属组类型"));
inline const QString Name = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "资源名称"));
inline const QString Unit = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "单位"));
inline const QString Price = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "单价"));
inline const QString Validity = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "状态"));
inline const QString Discountable = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "是否打折"));
inline const QString Cost = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "成本价"));
inline const QString QuickKey = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "快捷键"));
// The stock input listing.
inline const QString Quantity = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "入库数量"));
} // namespace qavo::ItemColumn
