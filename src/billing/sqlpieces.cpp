#include "sqlpieces.h"

namespace qavo::billing_detail {

QVariant idValue(const QString& text)
{
    // An empty key matches nothing rather than breaking the statement.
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

Statement& settledInPeriod(Statement& s, const QString& d, const BillFilter& f)
{
    s.add(QStringLiteral(" WHERE %1.PAY_STATE='JF4'").arg(d)).range(d + QStringLiteral(".PREPARE_TIME"), daysRange(f.from, f.to));
    s.optionalId(QStringLiteral(" AND %1.ROOM_TYPE_ID = ?").arg(d), f.roomType);
    s.optionalId(QStringLiteral(" AND %1.ROOM_ID = ?").arg(d), f.room);
    s.optionalId(QStringLiteral(" AND %1.SERV_ID = ?").arg(d), f.customer);
    return s;
}

Statement& settledInMonth(Statement& s, const QString& d, const QString& month)
{
    return s.add(QStringLiteral(" WHERE %1.PAY_STATE='JF4'").arg(d)).range(d + QStringLiteral(".PREPARE_TIME"), monthBounds(month));
}

TimeRange monthBounds(const QString& month)
{
    const QDate first = QDate::fromString(month.trimmed() + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!first.isValid()) {
        const QDateTime epoch(QDate(1900, 1, 1), QTime(0, 0));
        return {epoch, epoch};
    }
    return monthRange(first.year(), first.month());
}

} // namespace qavo::billing_detail
