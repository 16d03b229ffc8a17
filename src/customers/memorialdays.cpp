#include "memorialdays.h"

#include "core/gbk.h"
#include "core/gridtable.h"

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
};

bool parseDay(const QString& raw, DayText* out)
{
    static const QRegularExpression chinese(QStringLiteral("^(?:([0-9]{4})年)?([0-9]{1,2})月([0-9]{1,2})(?:日|号)?$"));
    static const QRegularExpression full(QStringLiteral("^([0-9]{4})([-/.])([0-9]{1,2})\\2([0-9]{1,2})$"));
    static const QRegularExpression short_(QStringLiteral("^([0-9]{1,2})[-/.]([0-9]{1,2})$"));
    const QString text = normalised(raw);
    QRegularExpressionMatch m;
    if ((m = chinese.match(text)).hasMatch())
        *out = {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    else if ((m = full.match(text)).hasMatch())
        *out = {m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
    else if ((m = short_.match(text)).hasMatch())
        *out = {0, m.captured(1).toInt(), m.captured(2).toInt()};
    else
        return false;
    // A leap year admits every month and day that can ever occur.
    if (!QDate(2000, out->month, out->day).isValid())
        return false;
    return out->year == 0 || QDate(out->year, out->month, out->day).isValid();
}

QDate inYear(const DayText& d, int year)
{
    if (d.month == 2 && d.day == 29 && !QDate::isLeapYear(year))
        return QDate(year, 2, 28);
    return QDate(year, d.month, d.day);
}

} // namespace

QDate nextOccurrence(const QString& text, const QDate& from)
{
    DayText d;
    if (!from.isValid() || !parseDay(text, &d))
        return {};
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

TSpecialDayObj::TSpecialDayObj(DbConnection* connection) : m_query(connection) {}

QStringList TSpecialDayObj::SpecialDays(qint64 servId, bool* ok)
{
    const bool good =
        m_query.OpenQuery(QStringLiteral("SELECT PEC_ONE_DAY, PEC_TWO_DAY, PEC_THREE_DAY FROM SERVICE WHERE SERV_ID = ?"), {servId});
    if (ok)
        *ok = good;
    QStringList days;
    const SqlResult& r = m_query.result();
    for (int i = 0; i < 3; ++i)
        days << r.value(0, i).toString();
    return days;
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
    g.data.fields = QStringList{QStringLiteral("档案编号"), QStringLiteral("客户名称"), QStringLiteral("联系电话1"), QStringLiteral("联系电话2"),
                                QStringLiteral("联系电话3"), QStringLiteral("特殊纪念日"), QStringLiteral("日期")};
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
                         {t.text(r, 0).toLongLong(), name, t.text(r, 2), t.text(r, 3), t.text(r, 4), text,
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
