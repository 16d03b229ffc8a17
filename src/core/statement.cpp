/*
 * Builds id values and clauses whose placeholders and bound values are appended together.
 */
#include "statement.h"

namespace qavo {

QVariant idValue(const QString& text)
{
    // Blank text binds a NULL typed as a 64-bit integer; " 42 " binds 42, while "A7" binds the
    // text as given.
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::LongLong));
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(text);
}

Statement& Statement::range(const QString& column, const TimeRange& r)
{
    sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(column);
    params << QVariant(r.start) << QVariant(r.end);
    return *this;
}

Statement& Statement::optionalId(const QString& piece, const QString& idText)
{
    if (!idText.trimmed().isEmpty())
        add(piece, idValue(idText));
    return *this;
}

} // namespace qavo
