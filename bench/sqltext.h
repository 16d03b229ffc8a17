#pragma once
// Pieces of SQL that differ between the two databases, for the current connection.
#include "core/connection.h"
#include "core/tpublic.h"

#include <QString>

namespace qavo::bench::sql {

// Runs a query on the current connection; the rows go to *out when given.
inline bool open(const QString& text, const QVariantList& params, SqlResult* out = nullptr)
{
    TPublic q;
    if (!q.OpenQuery(text, params))
        return false;
    if (out)
        *out = q.result();
    return true;
}

inline bool postgres() { return currentConnection() && currentConnection()->dialect() == Dialect::Postgres; }

// The original's text conversions of a date-time column (which keep indexes out of play).
inline QString dayOf(const QString& col)
{
    return postgres() ? QStringLiteral("to_char(%1,'YYYY-MM-DD')").arg(col) : QStringLiteral("substr(%1,1,10)").arg(col);
}
inline QString hourOf(const QString& col)
{
    return postgres() ? QStringLiteral("CAST(to_char(%1,'HH24') AS INTEGER)").arg(col) : QStringLiteral("CAST(substr(%1,12,2) AS INTEGER)").arg(col);
}
inline QString monthOf(const QString& col)
{
    return postgres() ? QStringLiteral("to_char(%1,'YYYY-MM')").arg(col) : QStringLiteral("substr(%1,1,7)").arg(col);
}
inline QString dateTimeText(const QString& col)
{
    return postgres() ? QStringLiteral("to_char(%1,'YYYY-MM-DD HH24:MI:SS')").arg(col) : QStringLiteral("substr(%1,1,19)").arg(col);
}

} // namespace qavo::bench::sql
