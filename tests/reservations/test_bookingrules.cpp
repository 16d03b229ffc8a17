/*
 * Checks the booking rules as plain functions, with no database or widgets. A day splits into a
 * noon part up to 15:59:59 and an evening part from 16:00, and each part has a flag that selects
 * its time range. A booking verdict, built from a start time, today and a taken flag, becomes a
 * message naming the room. Room-choice labels, and the room name read back out of a label, are
 * checked last. Every time is built from one fixed day, so no result depends on the clock.
 */
#include "reservations/bookingrules.h"

#include <QTest>

using namespace qavo;

namespace {
// The fixed day every expected value is derived from; the tests compare against it, never against
// the real date.
const QDate today(2030, 6, 15);
QDateTime at(int dayOffset, int hour, int minute = 0)
{
    // Day offset plus a clock time: at(1, 0) is the midnight that closes today's evening slot, and
    // at(-1, 23) is late yesterday.
    return QDateTime(today.addDays(dayOffset), QTime(hour, minute));
}
} // namespace

class TestBookingRules : public QObject {
    Q_OBJECT
private slots:
    // Rows sit on both sides of the 16:00 boundary: 15:59:59 still belongs to noon, 16:00 exactly
    // and 23:59 to evening, and midnight to noon.
    void dayParts_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("part");
        QTest::newRow("midnight") << QTime(0, 0) << int(DayPart::Noon);
        QTest::newRow("15:59") << QTime(15, 59, 59) << int(DayPart::Noon);
        QTest::newRow("16:00") << QTime(16, 0) << int(DayPart::Evening);
        QTest::newRow("23:59") << QTime(23, 59) << int(DayPart::Evening);
    }
    void dayParts()
    {
        QFETCH(QTime, time);
        QFETCH(int, part);
        const QDateTime t(today, time);
        QCOMPARE(int(dayPartOf(t)), part);
        // The slot of the part contains the time, and the flag round-trips.
        const TimeRange r = slotRange(today, dayPartFlag(DayPart(part)));
        // Half-open check: a part's range includes its start and excludes its end, so 16:00 lies
        // only in the evening range.
        QVERIFY(r.start <= t && t < r.end);
        // The dereference needs a value, so a flag made from a part must always parse back to that
        // same part.
        QCOMPARE(int(*dayPartFromFlag(dayPartFlag(DayPart(part)))), part);
    }

    void flagsSelectRanges()
    {
        // Flag "0" gives the noon range ending at 16:00; flag "1" gives the evening range ending
        // at the next midnight.
        QCOMPARE(slotRange(today, QStringLiteral("0")).end, at(0, 16));
        QCOMPARE(slotRange(today, QStringLiteral("1")).end, at(1, 0));
        // Any other flag is the whole day.
        QCOMPARE(slotRange(today, QString()).start, at(0, 0));
        // "2" and the empty flag both give the whole day, from midnight to the next midnight.
        QCOMPARE(slotRange(today, QStringLiteral("2")).end, at(1, 0));
        // No trimming is done: a leading blank makes the flag unknown, so dayPartFromFlag yields
        // no part.
        QVERIFY(!dayPartFromFlag(QStringLiteral(" 1")));
    }

    void currentDayPart_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("current");
        // Before 16:00 only today's noon starts count as current, even one late in the noon part.
        // From 16:00 on, any start of today does, and a start on another day never does.
        QTest::newRow("noon start at noon") << at(0, 15, 59) << at(0, 9) << true;
        QTest::newRow("evening start at noon") << at(0, 16) << at(0, 15, 59) << false;
        QTest::newRow("evening start in evening") << at(0, 20) << at(0, 16) << true;
        // In the evening any start of today counts, a noon one included.
        QTest::newRow("noon start in evening") << at(0, 11) << at(0, 17) << true;
        QTest::newRow("tomorrow noon") << at(1, 11) << at(0, 9) << false;
    }
    void currentDayPart()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, now);
        QFETCH(bool, current);
        QCOMPARE(isInCurrentDayPart(start, now), current);
    }

    void verdicts_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("free today") << at(0, 18) << false << QString() << QString();
        QTest::newRow("free later") << at(3, 11) << false << QString() << QString();
        // A past start is refused with the warning title whether or not the slot is taken, so the
        // taken flag matters only for today and later.
        QTest::newRow("yesterday free") << at(-1, 23) << false << "提醒" << "预定时间小于当前时间,不能预定！";
        QTest::newRow("yesterday taken") << at(-1, 11) << true << "提醒" << "预定时间小于当前时间,不能预定！";
        // A taken slot today and a taken slot on a later day give different texts, each naming the
        // room and the part the start falls in.
        QTest::newRow("today noon") << at(0, 15, 59) << true << "提示" << "牡丹厅客房上午已经预定,当日上午不能再预定！";
        QTest::newRow("today evening") << at(0, 16) << true << "提示" << "牡丹厅客房晚上已经预定,当日晚上不能再预定！";
        QTest::newRow("later noon") << at(1, 0) << true << "提示" << "牡丹厅客房这天上午已经预定,当日上午不能再预定！";
        QTest::newRow("later evening") << at(1, 23) << true << "提示" << "牡丹厅客房这天晚上已经预定,当日晚上不能再预定！";
    }
    void verdicts()
    {
        QFETCH(QDateTime, start);
        QFETCH(bool, taken);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const BookingMessage m = bookingMessage(bookingVerdict(start, today, taken), QStringLiteral("牡丹厅"));
        // A verdict allows the booking exactly when its text is empty.
        QCOMPARE(m.allowed(), text.isEmpty());
        QCOMPARE(m.text, text);
        // The title is compared only for refusals.
        if (!text.isEmpty())
            QCOMPARE(m.title, title);
        // Only the past-start refusals carry the warning flag.
        QCOMPARE(m.warning, title == QStringLiteral("提醒"));
    }

    void roomChoiceLabels_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("destined");
        QTest::addColumn<QString>("label");
        // The live state text is "占用" in every row: it shows only where the live state counts.
        QTest::newRow("later, destined") << at(0, 9) << 1 << 11 << true << "[预定] ";
        QTest::newRow("later, free") << at(0, 9) << 1 << 20 << false << "[空闲] ";
        // When the asked hour lies in the part running now, the label shows the live state text
        // passed in; otherwise the destined flag chooses between "[预定] " and "[空闲] ". Every label
        // keeps its trailing blank.
        QTest::newRow("noon now, noon asked") << at(0, 15) << 0 << 15 << false << "[占用] ";
        QTest::newRow("noon now, evening asked, destined") << at(0, 15) << 0 << 16 << true << "[预定] ";
        QTest::newRow("noon now, evening asked, free") << at(0, 15) << 0 << 16 << false << "[空闲] ";
        // At 16:00 today's noon part is over, so it shows "[空闲] " even though it is destined.
        QTest::newRow("evening now, noon asked") << at(0, 16) << 0 << 11 << true << "[空闲] ";
        QTest::newRow("evening now, evening asked") << at(0, 16) << 0 << 23 << false << "[占用] ";
    }
    // The second comparison runs only where roomChoiceNeedsDestined says no. It flips destined and
    // expects the same label, which shows the reservation query can be skipped there.
    void roomChoiceLabels()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, dayOffset);
        QFETCH(int, hour);
        QFETCH(bool, destined);
        QFETCH(QString, label);
        QCOMPARE(roomChoiceLabel(today.addDays(dayOffset), hour, now, QStringLiteral("占用"), destined), label);
        // FillRoomChoice skips the reservation query when the label does not depend on it.
        if (!roomChoiceNeedsDestined(today.addDays(dayOffset), hour, now))
            QCOMPARE(roomChoiceLabel(today.addDays(dayOffset), hour, now, QStringLiteral("占用"), !destined), label);
    }

    void roomChoiceTexts()
    {
        // State codes "0", "1" and "2" map to their own texts; any other code, such as "9", gives
        // "未知".
        QCOMPARE(roomChoiceStateText(QStringLiteral("0")), QStringLiteral("空闲"));
        QCOMPARE(roomChoiceStateText(QStringLiteral("1")), QStringLiteral("预定"));
        QCOMPARE(roomChoiceStateText(QStringLiteral("2")), QStringLiteral("占用"));
        QCOMPARE(roomChoiceStateText(QStringLiteral("9")), QStringLiteral("未知"));
        // The room name is what follows the first "]", trimmed.
        QCOMPARE(roomNameOfChoice(QStringLiteral("[空闲] 牡丹厅 ")), QStringLiteral("牡丹厅"));
        // Only the first "]" splits, so a later one stays part of the name; blanks around the name
        // are trimmed.
        QCOMPARE(roomNameOfChoice(QStringLiteral("[预定] A]1")), QStringLiteral("A]1"));
    }
};

// Runs under a core application only, since these rules need no widgets.
QTEST_GUILESS_MAIN(TestBookingRules)
#include "test_bookingrules.moc"
