// The lunar calendar against Debian's `lunar` utility, which follows the published calendar:
// every month start of 1950-2049 (lunar/month_starts.txt, made by lunar/make_lunar_tables.py),
// the starts where astronomical calendars are a day off, leap months and short months.
#include "customers/lunarcalendar.h"

#include <QFile>
#include <QTest>

using namespace qavo;

namespace {

// One line of the month-start table: the Gregorian date on which a lunar month begins, and that
// month's day 1 as a lunar date.
struct Start {
    QDate date;
    lunar::LunarDate day1;
};

// Parses lines of the form "yyyy-MM-dd year month leap", skipping blank lines and lines starting
// with '#'. On a missing file or any malformed line it sets *error and returns an empty list, so
// callers must check error before using the result.
QList<Start> readStarts(QString* error)
{
    const QString path = QFINDTESTDATA("lunar/month_starts.txt");
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("lunar/month_starts.txt not found");
        return {};
    }
    QList<Start> out;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList p = line.split(QLatin1Char(' '));
        Start s;
        s.date = QDate::fromString(p.value(0), QStringLiteral("yyyy-MM-dd"));
        // The day is always 1, and leap is true only for the exact field "1". QStringList::value
        // yields an empty string for absent fields, so this is built before the size check without
        // going out of range.
        s.day1 = {p.value(1).toInt(), p.value(2).toInt(), p.value(3) == QLatin1String("1"), 1};
        // A line with extra or missing fields, or an unparseable date, rejects the whole file
        // rather than being skipped.
        if (p.size() != 4 || !s.date.isValid()) {
            *error = QStringLiteral("bad line: ") + line;
            return {};
        }
        out << s;
    }
    return out;
}

// Formats year-month, then "L" for a leap month, then -day; for example {2023, 2, true, 1} gives
// "2023-2L-1". Both sides of each comparison go through this, so failures print readable dates.
QString show(const lunar::LunarDate& d)
{
    return QStringLiteral("%1-%2%3-%4").arg(d.year).arg(d.month).arg(d.leap ? QStringLiteral("L") : QString()).arg(d.day);
}

} // namespace

class TestLunarCalendar : public QObject {
    Q_OBJECT

private slots:
    // Both directions agree with `lunar` on each month start, and the day before a start is
    // the previous month's last day (29 or 30), which day 30 of that month also names.
    void everyMonthStart()
    {
        QString error;
        const QList<Start> starts = readStarts(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The table has to reach back to at least 1950-01-01 and forward to a start on or after
        // 2049-12-01 for the full range to be checked.
        QVERIFY(starts.first().date <= QDate(1950, 1, 1));
        QVERIFY(starts.last().date >= QDate(2049, 12, 1));
        for (int i = 0; i < starts.size(); ++i) {
            const Start& s = starts[i];
            const QString at = s.date.toString(Qt::ISODate);
            QVERIFY2(lunar::toGregorian(s.day1.year, s.day1.month, s.day1.leap, 1) == s.date, qPrintable(at));
            QVERIFY2(show(lunar::fromGregorian(s.date)) == show(s.day1), qPrintable(at + QStringLiteral(" ") + show(lunar::fromGregorian(s.date))));
            if (i == 0)
                continue;
            const Start& before = starts[i - 1];
            // Consecutive starts give the previous month's length. For example, 2023-02-20 to
            // 2023-03-22 is 30 days.
            const int length = int(before.date.daysTo(s.date));
            QVERIFY2(length == 29 || length == 30, qPrintable(at));
            lunar::LunarDate last = before.day1;
            // The day before a start is the previous month's last day, numbered by its length: 29
            // or 30.
            last.day = length;
            QVERIFY2(show(lunar::fromGregorian(s.date.addDays(-1))) == show(last), qPrintable(at));
            // Day 30 is asked for even in a 29-day month, and must land on the same day as its
            // last day.
            QVERIFY2(lunar::toGregorian(last.year, last.month, last.leap, 30) == s.date.addDays(-1), qPrintable(at));
        }
    }

    // Published dates, including the month starts an astronomical calculation puts a day late
    // or early (2012-08-17, 2018-11-08, 2027-02-06, 2030-02-03), a leap month, and a 三十 that
    // a month of 29 days does not have.
    void knownDays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("date");
        QTest::newRow("spring festival 2025") << 2025 << 1 << false << 1 << QDate(2025, 1, 29);
        QTest::newRow("2012 seventh month") << 2012 << 7 << false << 1 << QDate(2012, 8, 17);
        QTest::newRow("2018 tenth month") << 2018 << 10 << false << 1 << QDate(2018, 11, 8);
        QTest::newRow("spring festival 2027") << 2027 << 1 << false << 1 << QDate(2027, 2, 6);
        QTest::newRow("spring festival 2030") << 2030 << 1 << false << 1 << QDate(2030, 2, 3);
        QTest::newRow("mid-autumn 2024") << 2024 << 8 << false << 15 << QDate(2024, 9, 17);
        QTest::newRow("leap second month 2023") << 2023 << 2 << true << 1 << QDate(2023, 3, 22);
        QTest::newRow("second month 2023") << 2023 << 2 << false << 1 << QDate(2023, 2, 20);
        QTest::newRow("third month after the leap") << 2023 << 3 << false << 1 << QDate(2023, 4, 20);
        QTest::newRow("30th of a 29-day month") << 2024 << 12 << false << 30 << QDate(2025, 1, 28);
        QTest::newRow("30th of a 29-day leap month") << 2025 << 6 << true << 30 << QDate(2025, 8, 22);
        // Rows with a default QDate expect toGregorian to reject the input: a leap month absent
        // that year, a day or month out of range, or a year outside the table.
        QTest::newRow("leap month the year lacks") << 2024 << 6 << true << 1 << QDate();
        QTest::newRow("day 31") << 2024 << 1 << false << 31 << QDate();
        QTest::newRow("month 13") << 2024 << 13 << false << 1 << QDate();
        QTest::newRow("before the table") << 1900 << 1 << false << 1 << QDate();
        QTest::newRow("after the table") << 2060 << 1 << false << 1 << QDate();
    }
    void knownDays()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, leap);
        QFETCH(int, day);
        QFETCH(QDate, date);
        QCOMPARE(lunar::toGregorian(year, month, leap, day), date);
        // Invalid rows have no date to convert back. Day 30 is not reverse-checked, because in a
        // 29-day month the same date reads back as day 29.
        if (date.isValid() && day <= 29)
            QCOMPARE(show(lunar::fromGregorian(date)), show({year, month, leap, day}));
    }

    // Dates outside the table, and a null QDate, give an invalid lunar date. The reported year
    // bounds must still span 1949 to 2049.
    void outsideTheTable()
    {
        QVERIFY(!lunar::fromGregorian(QDate(1949, 1, 28)).isValid());
        QVERIFY(!lunar::fromGregorian(QDate(2060, 1, 1)).isValid());
        QVERIFY(!lunar::fromGregorian(QDate()).isValid());
        QVERIFY(lunar::firstYear() <= 1949 && lunar::lastYear() >= 2049);
    }
};

QTEST_GUILESS_MAIN(TestLunarCalendar)
#include "test_lunarcalendar.moc"
