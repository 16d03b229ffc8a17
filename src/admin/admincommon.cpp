/*
 * Shared helpers for the admin windows: refusals for text wider than its column, with the width
 * counted in GBK bytes, the start of today, and the placeholder and parameter lists behind a batch
 * delete by key.
 */
#include "admincommon.h"

#include "core/gbk.h"
#include "core/schema.h"
#include "core/tpublic.h"

namespace qavo::admin {

QString widthRefusal(const QString& table, const QString& column, const QString& caption, const QString& text)
{
    const int width = columnWidth(table, column);
    // A width of zero or less means no limit is known, so nothing is refused; with a width of 10,
    // four Chinese characters (8 bytes) pass and six (12 bytes) are refused.
    if (width <= 0 || gbkLength(text) <= width)
        return {};
    return QStringLiteral("%1太长：最多 %2 个字节（一个汉字占两个字节），现在是 %3 个字节。").arg(caption).arg(width).arg(gbkLength(text));
}

QString firstWidthRefusal(const QList<WidthCheck>& checks)
{
    for (const WidthCheck& c : checks) {
        const QString r = widthRefusal(QString::fromLatin1(c.table), QString::fromLatin1(c.column), c.caption, c.text);
        if (!r.isEmpty())
            return r;
    }
    return {};
}

QDateTime today()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

QString placeholders(qsizetype n)
{
    QStringList marks;
    // An n of 3 gives "?,?,?"; an n of 0 gives an empty string.
    for (qsizetype i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

QVariantList keyParams(const QList<qint64>& keys)
{
    QVariantList params;
    for (qint64 k : keys)
        params << k;
    return params;
}

// An empty key list returns true without running anything, so an empty IN list is never built.
bool deleteKeys(TPublic& runner, const QString& table, const QString& keyColumn, const QList<qint64>& keys)
{
    // table and keyColumn are fixed names, never user input.
    return keys.isEmpty()
           || runner.ExecSql(QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(table, keyColumn, placeholders(keys.size())), keyParams(keys));
}

} // namespace qavo::admin
