#pragma once
// The column captions of the customer listings: the SQL names its columns with these, and the
// windows find a row's customer by them.
#include "core/statement.h"

#include <QString>

namespace qavo::CustomerColumn {
inline const QString Number = QStringLiteral("档案编号"); // the archive number, SERV_ID
} // namespace qavo::CustomerColumn
