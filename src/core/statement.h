#pragma once
// Assembling a statement and its bound values piece by piece.
#include "dayparts.h"

#include <QString>
#include <QVariantList>

namespace qavo {

// " AS \"caption\"": a select-list column named by the caption windows find it by.
inline QString as(const QString& caption)
{
    return QStringLiteral(" AS \"") + caption + QLatin1Char('"');
}

// An id handed in as text: a number binds as an integer, anything else as the text itself;
// an empty text binds NULL and so matches nothing.
QVariant idValue(const QString& text);

struct Statement {
    QString sql;
    QVariantList params;

    Statement& add(const QString& piece) { sql += piece; return *this; }
    Statement& add(const QString& piece, const QVariant& value)
    {
        sql += piece;
        params << value;
        return *this;
    }
    // " AND col >= ? AND col < ?"
    Statement& range(const QString& column, const TimeRange& r);
    // The piece with the id when the text is not empty.
    Statement& optionalId(const QString& piece, const QString& idText);
};

} // namespace qavo
