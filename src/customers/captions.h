#pragma once
// The column captions of the customer listings: the SQL names its columns with these, and the
// windows find a row's customer by them; the grid shows them translated.
#include "core/statement.h"

#include <QString>

namespace qavo::CustomerColumn {
inline const QString Number = QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "档案编号")); // the archive number, SERV_ID
} // namespace qavo::CustomerColumn
