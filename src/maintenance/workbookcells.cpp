/*
 * Turns raw cell values into the text a spreadsheet shows, and decodes stored cell text. Whole
 * numbers become plain digits, day numbers become dates or times counted from a base date, and
 * format ids or codes decide whether a number is a date. The _xHHHH_ escapes are decoded with
 * surrogate pairs checked, and long texts are cut for messages. The functions share no state.
 */
#include "workbookcells.h"

#include <QDate>

#include <cmath>
#include <cstdio>

namespace qavo {

QString numberText(double d)
{
    // Below 10^15 a whole double converts to qint64 exactly, so 3.0 gives "3"; NaN, infinities and
    // larger values take the 'g' form.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

QString serialDateText(double serial, bool date1904)
{
    // Up to 9999-12-31; a negative day number is no date a spreadsheet shows.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466)
        return numberText(serial);
    // Rounding to whole seconds first lets a fraction just under a day reach the next midnight;
    // 45000.5 gives 3888043200 seconds, so day 45000 at 12:00:00.
    const qint64 seconds = std::llround(serial * 86400.0);
    const qint64 days = seconds / 86400;
    const int inDay = int(seconds % 86400);
    char buf[32];
    const int h = inDay / 3600, mi = inDay / 60 % 60, s = inDay % 60;
    if (days == 0) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, mi, s);
        return QString::fromLatin1(buf);
    }
    // Day 1 is 1900-01-01, and the 1900 system counts a 29 February 1900 that never was: from
    // day 61 on the days are one further on.
    const QDate base = date1904 ? QDate(1904, 1, 1) : days >= 61 ? QDate(1899, 12, 30) : QDate(1899, 12, 31);
    const QDate d = base.addDays(days);
    if (inDay == 0)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), h, mi, s);
    return QString::fromLatin1(buf);
}

bool isDateFormatId(int id)
{
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

bool isDateFormatCode(QStringView code)
{
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const char16_t c = code[i].unicode();
        if (quoted) {
            quoted = c != u'"';
            continue;
        }
        if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            // Text in brackets never counts, so "[Red]0.00" is no date while "yyyy" is; an
            // unmatched ']' is clamped at zero.
            ++bracket;
        } else if (c == u']') {
            bracket = qMax(0, bracket - 1);
        } else if (bracket > 0) {
            continue;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // Together with the loop's own ++i this skips exactly one character, so "\d" shows a
            // literal d.
            ++i; // the next character is shown as it is, or is a padding
        } else {
            switch (c) {
            case u'd': case u'D': case u'm': case u'M': case u'y': case u'Y':
            case u'h': case u'H': case u's': case u'S': return true;
            default: break;
            }
        }
    }
    return false;
}

namespace {

// The character of the escape _xHHHH_ at i; false when there is none.
bool escapeAt(const QString& text, qsizetype i, char16_t* value)
{
    // An escape is exactly seven characters long, "_x", four hex digits and "_".
    if (i + 7 > text.size() || text[i] != u'_' || text[i + 1] != u'x' || text[i + 6] != u'_')
        return false;
    char16_t v = 0;
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        const char16_t u = text[k].unicode();
        const int digit = u >= u'0' && u <= u'9' ? u - u'0' : u >= u'a' && u <= u'f' ? u - u'a' + 10 : u >= u'A' && u <= u'F' ? u - u'A' + 10 : -1;
        if (digit < 0)
            return false;
        v = char16_t(v * 16 + digit);
    }
    *value = v;
    return true;
}

} // namespace

bool unescapeCellText(const QString& text, QString* out)
{
    // Without "_x" no escape can match, so the text is taken as it is.
    if (!text.contains(QLatin1String("_x"))) {
        *out = text;
        return true;
    }
    QString r;
    r.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        char16_t v = 0;
        if (!escapeAt(text, i, &v)) {
            r += text[i++];
            continue;
        }
        // A NUL or a lone low half fails the whole text.
        if (v == 0 || QChar::isLowSurrogate(v))
            return false;
        if (QChar::isHighSurrogate(v)) {
            char16_t low = 0;
            if (!escapeAt(text, i + 7, &low) || !QChar::isLowSurrogate(low))
                return false;
            r += QChar(v);
            r += QChar(low);
            // Two seven-character escapes, high then low.
            i += 14;
            continue;
        }
        r += QChar(v);
        i += 7;
    }
    *out = r;
    return true;
}

QString quoteStart(QStringView text)
{
    constexpr qsizetype Shown = 40;
    if (text.size() <= Shown)
        return text.toString();
    // Never cut a surrogate pair in two.
    qsizetype n = Shown - 1;
    // Cutting at 39 leaves room for "…" (40 in all); a high surrogate at index 38 is dropped too,
    // leaving 38.
    if (QChar::isHighSurrogate(text[n - 1].unicode()))
        --n;
    return text.left(n).toString() + QChar(0x2026);
}

} // namespace qavo
