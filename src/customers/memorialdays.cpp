#include "memorialdays.h"

#include "customers/captions.h"
#include "core/gbk.h"
#include "core/gridtable.h"
#include "lunarcalendar.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace qavo {

namespace {

// Full-width digits and punctuation as typed with a Chinese input method, blanks dropped.
QString normalised(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(c.unicode() - 0xFEE0);
        out += c;
    }
    return out;
}

struct DayText {
    int year = 0; // 0: every year
    int month = 0;
    int day = 0;
    bool lunar = false;
    bool leap = false; // lunar leap month
};

// 1..31 written in Chinese numerals (八, 十六, 二十一, 廿五, 卅); -1 when it is not one.
int chineseNumber(const QString& text)
{
    static const QString Digits = QStringLiteral("〇一二三四五六七八九");
    const auto digit = [](QChar c) { return Digits.indexOf(c); };
    const int n = int(text.size());
    if (n == 0)
        return -1;
    if (n == 1) {
        const int d = digit(text[0]);
        if (d > 0)
            return d;
        if (text[0] == QChar(u'十'))
            return 10;
        if (text[0] == QChar(u'廿'))
            return 20;
        if (text[0] == QChar(u'卅'))
            return 30;
        return -1;
    }
    int tens = -1;
    int rest = 0; // index of the units
    if (text[0] == QChar(u'十')) {
        tens = 1;
        rest = 1;
    } else if (text[0] == QChar(u'廿')) {
        tens = 2;
        rest = 1;
    } else if (text[0] == QChar(u'卅')) {
        tens = 3;
        rest = 1;
    } else if (n >= 2 && digit(text[0]) > 0 && text[1] == QChar(u'十')) {
        tens = digit(text[0]);
        rest = 2;
    }
    if (tens < 0)
        return -1;
    if (rest == n)
        return tens * 10;
    if (rest + 1 != n || digit(text[rest]) <= 0)
        return -1;
    return tens * 10 + digit(text[rest]);
}

// A year of four digits, Arabic or Chinese (一九八〇, 二零零一); 0 when it is not one.
int yearNumber(const QString& text)
{
    static const QString Zh = QStringLiteral("〇一二三四五六七八九");
    if (text.size() != 4)
        return 0;
    int year = 0;
    for (QChar c : text) {
        int d = c.isDigit() ? c.digitValue() : Zh.indexOf(c);
        if (c == QChar(u'零'))
            d = 0;
        if (d < 0)
            return 0;
        year = year * 10 + d;
    }
    return year;
}

// Marks that only a lunar date carries, and the month names it uses.
bool stripLunarWords(QString* text, bool* leap)
{
    bool lunar = false;
    for (const char16_t* marker : {u"农历", u"阴历", u"旧历"}) {
        if (text->contains(QStringView(marker))) {
            text->remove(QString::fromUtf16(marker));
            lunar = true;
        }
    }
    if (text->contains(QChar(u'闰'))) {
        text->remove(QChar(u'闰'));
        *leap = true;
        lunar = true;
    }
    static const QRegularExpression lunarNames(QStringLiteral("正月|冬月|腊月|初[一二三四五六七八九十0-9]|廿|卅"));
    if (text->contains(lunarNames))
        lunar = true;
    text->replace(QStringLiteral("正月"), QStringLiteral("1月"));
    text->replace(QStringLiteral("冬月"), QStringLiteral("11月"));
    text->replace(QStringLiteral("腊月"), QStringLiteral("12月"));
    text->replace(QStringLiteral("元月"), QStringLiteral("1月"));
    return lunar;
}

bool parseDay(const QString& raw, DayText* out)
{
    // year 年 month 月 day, each part in Arabic or Chinese numerals
    static const QRegularExpression chinese(QStringLiteral(
        "^(?:([0-9〇零一二三四五六七八九]{4})年)?([0-9]{1,2}|[一二三四五六七八九十]{1,2})月(?:初)?([0-9]{1,2}|[一二三四五六七八九十廿卅]{1,3})(?:日|号)?$"));
    static const QRegularExpression full(QStringLiteral("^([0-9]{4})([-/.])([0-9]{1,2})\\2([0-9]{1,2})$"));
    static const QRegularExpression short_(QStringLiteral("^([0-9]{1,2})[-/.]([0-9]{1,2})$"));
    const auto number = [](const QString& part) {
        bool ok = false;
        const int n = part.toInt(&ok);
        return ok ? n : chineseNumber(part);
    };
    QString text = normalised(raw);
    DayText d;
    d.lunar = stripLunarWords(&text, &d.leap);
    QRegularExpressionMatch m;
    if ((m = chinese.match(text)).hasMatch()) {
        d.year = m.captured(1).isEmpty() ? 0 : yearNumber(m.captured(1));
        d.month = number(m.captured(2));
        d.day = number(m.captured(3));
    } else if ((m = full.match(text)).hasMatch()) {
        d.year = m.captured(1).toInt();
        d.month = m.captured(3).toInt();
        d.day = m.captured(4).toInt();
    } else if ((m = short_.match(text)).hasMatch()) {
        d.month = m.captured(1).toInt();
        d.day = m.captured(2).toInt();
    } else {
        return false;
    }
    if (d.month < 1 || d.month > 12 || d.day < 1)
        return false;
    bool valid = false;
    if (d.lunar)
        valid = d.day <= 30;
    else // a leap year admits every month and day that can ever occur
        valid = QDate(2000, d.month, d.day).isValid() && (d.year == 0 || QDate(d.year, d.month, d.day).isValid());
    if (valid)
        *out = d;
    return valid;
}

QDate inYear(const DayText& d, int year)
{
    if (d.month == 2 && d.day == 29 && !QDate::isLeapYear(year))
        return QDate(year, 2, 28);
    return QDate(year, d.month, d.day);
}

// A day kept in a leap month falls in the ordinary month of that number in years without it.
QDate inLunarYear(const DayText& d, int year)
{
    return lunar::toGregorian(year, d.month, d.leap && lunar::hasLeapMonth(year, d.month), d.day);
}

QDate nextLunarOccurrence(const DayText& d, const QDate& from)
{
    const lunar::LunarDate today = lunar::fromGregorian(from);
    if (!today.isValid())
        return {};
    // A day still to come for the first time falls in that very year.
    const int first = std::max(today.year, d.year);
    for (int year = first; year <= first + 1; ++year) {
        const QDate when = inLunarYear(d, year);
        if (when.isValid() && when >= from)
            return when;
    }
    return {};
}

} // namespace

QDate nextOccurrence(const QString& text, const QDate& from)
{
    DayText d;
    if (!from.isValid() || !parseDay(text, &d))
        return {};
    if (d.lunar)
        return nextLunarOccurrence(d, from);
    QDate next = inYear(d, from.year());
    if (next < from)
        next = inYear(d, from.year() + 1);
    // A day still to come for the first time falls on that very date.
    if (d.year != 0) {
        const QDate first(d.year, d.month, d.day);
        if (first > next)
            next = first;
    }
    return next;
}

bool isLunarDay(const QString& text)
{
    DayText d;
    return parseDay(text, &d) && d.lunar;
}

QString specialDayCaption(const QString& text, const QDate& when)
{
    if (!when.isValid() || !isLunarDay(text))
        return text;
    return QCoreApplication::translate("SpecialDays", "%1（%2月%3日）").arg(text.trimmed()).arg(when.month()).arg(when.day());
}

TSpecialDayObj::TSpecialDayObj(DbConnection* connection) : m_query(connection) {}

Result<QStringList> TSpecialDayObj::SpecialDays(qint64 servId)
{
    const bool ok =
        m_query.OpenQuery(QStringLiteral("SELECT PEC_ONE_DAY, PEC_TWO_DAY, PEC_THREE_DAY FROM SERVICE WHERE SERV_ID = ?"), {servId});
    QStringList days;
    const SqlResult& r = m_query.result();
    for (int i = 0; i < 3; ++i)
        days << r.value(0, i).toString();
    return resultOf(m_query, ok, days);
}

GridListing TSpecialDayObj::UpcomingSpecialDays(const QDate& from, int days)
{
    // Every customer with a special day is read, in the compact form: the texts are free and
    // only these rules can tell which of them fall soon.
    const GridListing all = m_query.OpenTableListing(
        QStringLiteral("SELECT SERV_ID, SERV_NAME, SERV_NBR, SERV_NBR2, SERV_NBR3, PEC_ONE_DAY, PEC_TWO_DAY, PEC_THREE_DAY FROM SERVICE "
                       "WHERE STATE = 'G0A' AND (PEC_ONE_DAY <> '' OR PEC_TWO_DAY <> '' OR PEC_THREE_DAY <> '')"));
    GridListing g;
    g.ok = all.ok;
    // Source captions: the grid shows them translated and windows find cells by them.
    g.data.fields = QStringList{CustomerColumn::Number,
                                QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "客户名称")),
                                QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "联系电话1")),
                                QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "联系电话2")),
                                QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "联系电话3")),
                                QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "特殊纪念日")),
                                QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "日期"))};
    const QDate end = from.addDays(days);
    struct Hit {
        QDate date;
        QByteArray name;
        QVariantList row;
    };
    QVector<Hit> hits;
    const GridTable& t = *all.table;
    for (int r = 0; r < t.rowCount(); ++r) {
        for (int field = 5; field < 8; ++field) {
            const QString text = t.text(r, field);
            const QDate when = nextOccurrence(text, from);
            if (!when.isValid() || when >= end)
                continue;
            const QString name = t.text(r, 1);
            hits.append({when, toGbk(name),
                         {t.text(r, 0).toLongLong(), name, t.text(r, 2), t.text(r, 3), t.text(r, 4), specialDayCaption(text, when),
                          when.toString(QStringLiteral("yyyy-MM-dd"))}});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.date != b.date ? a.date < b.date : a.name < b.name;
    });
    for (Hit& h : hits)
        g.data.rows << std::move(h.row);
    return g;
}

} // namespace qavo
