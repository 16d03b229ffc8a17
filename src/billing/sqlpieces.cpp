/*
 * Builds reusable pieces of billing statements: reservation filters that open a WHERE clause and
 * bind their values, a subquery test that counts each account once, and the parsing of a month
 * text into a time range.
 */
#include "sqlpieces.h"

namespace qavo::billing_detail {

Statement& settledInPeriod(Statement& s, const QString& d, const BillFilter& f)
{
    // Begins with WHERE, so it must be the first condition added to the statement; the optional
    // pieces after it begin with AND and add nothing when not given.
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

QString onceAnAccount(const QString& p)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM BILL_ACCOUNT X WHERE X.BILL_ID=%1.BILL_ID AND X.GROUP_FLAG='1')").arg(p);
}

TimeRange monthBounds(const QString& month)
{
    const QDate first = QDate::fromString(month.trimmed() + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    // Text that does not parse as a month yields a range whose two ends are the same fixed
    // instant.
    if (!first.isValid()) {
        const QDateTime epoch(QDate(1900, 1, 1), QTime(0, 0));
        return {epoch, epoch};
    }
    return monthRange(first.year(), first.month());
}

} // namespace qavo::billing_detail
