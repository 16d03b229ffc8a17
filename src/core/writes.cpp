/*
 * Checks texts against their columns' widths in GBK bytes before a write, trims texts to fit a
 * column, and builds the parts of statements over a list of keys. widthRefusal and
 * firstWidthRefusal return text for the user, or empty when everything fits. cutToWidth keeps
 * whole characters only. deleteKeys joins placeholders and keyParams into one DELETE whose values
 * bind by position.
 */
#include "writes.h"

#include "gbk.h"
#include "schema.h"
#include "tpublic.h"

#include <QCoreApplication>

namespace qavo {

QString widthRefusal(const QString& table, const QString& column, const QString& caption, const QString& text)
{
    const int width = columnWidth(table, column);
    // A width of zero or less means the schema does not know the column, so nothing is refused.
    if (width <= 0 || gbkLength(text) <= width)
        return {};
    return QCoreApplication::translate("Writes", "%1太长：最多 %2 个字节（一个汉字占两个字节），现在是 %3 个字节。").arg(caption).arg(width).arg(gbkLength(text));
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

QString cutToWidth(const QString& text, int maxBytes)
{
    if (gbkLength(text) <= maxBytes)
        return text;
    QString out;
    int used = 0;
    // Example with maxBytes 3 and "a汉字": 'a' uses 1 byte and '汉' brings the total to 3. '字' would
    // make 5, so "a汉" is returned.
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is one character.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, n);
        const int w = gbkLength(ch);
        if (used + w > maxBytes)
            break;
        out += ch;
        used += w;
        i += n;
    }
    return out;
}

QString cutToColumn(const QString& text, const QString& table, const QString& column)
{
    const int width = columnWidth(table, column);
    return width > 0 ? cutToWidth(text, width) : text;
}

QDateTime today()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

QString placeholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    // An n of zero gives an empty text.
    return marks.join(QLatin1Char(','));
}

QVariantList keyParams(const QList<qint64>& keys)
{
    QVariantList params;
    for (qint64 k : keys)
        params << k;
    return params;
}

// The n keys bind to the n question marks in list order. With an empty list no statement runs at
// all.
bool deleteKeys(TPublic& runner, const QString& table, const QString& keyColumn, const QList<qint64>& keys)
{
    // table and keyColumn are fixed names, never user input.
    return keys.isEmpty()
           || runner.ExecSql(QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(table, keyColumn, placeholders(keys.size())), keyParams(keys));
}

} // namespace qavo
