#pragma once
// Booking rules without a database: day parts, the current-day-part test, the booking decision
// and its messages, and the labels of the room choice list.
#include "core/dayparts.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qavo {

// "0" noon, "1" evening, as the day-part choices key them.
QString dayPartFlag(DayPart part);
// Empty for anything but "0" or "1" (no day-part condition).
std::optional<DayPart> dayPartFromFlag(const QString& flag);
// The range a day-part flag selects on a day: the day part, or the whole day for any other flag.
TimeRange slotRange(const QDate& day, const QString& dayPartFlag);

// True when start lies in today's day part as it is at now: the start's date is today and either
// the present hour is above 15 or the start's hour is 15 or less.
bool isInCurrentDayPart(const QDateTime& start, const QDateTime& now);

enum class BookingVerdict {
    Allowed,
    PastDay,            // "预定时间小于当前时间,不能预定！"
    TakenTodayNoon,     // "上午已经预定,当日上午不能再预定！"
    TakenTodayEvening,  // "晚上已经预定,当日晚上不能再预定！"
    TakenLaterNoon,     // "这天上午已经预定,当日上午不能再预定！"
    TakenLaterEvening,  // "这天晚上已经预定,当日晚上不能再预定！"
};

// The decision of the booking check for a start time, today's date and whether an unsettled
// reservation already holds the slot.
BookingVerdict bookingVerdict(const QDateTime& start, const QDate& today, bool slotTaken);
// The slot-taken verdict for a start time (used when the database refuses a second booking).
BookingVerdict takenVerdict(const QDateTime& start, const QDate& today);

// What a window shows for a verdict; empty text for Allowed.
struct BookingMessage {
    BookingVerdict verdict = BookingVerdict::Allowed;
    QString title; // "提醒" (warning box) for a past day, "提示" (information box) otherwise
    QString text;  // a taken slot: room name + "客房" + the day-part text
    bool warning = false;
    bool allowed() const { return verdict == BookingVerdict::Allowed; }
};
BookingMessage bookingMessage(BookingVerdict verdict, const QString& roomName);

// Room choice list: the live use-state text of a room ("空闲", "预定", "占用", else "未知").
QString roomChoiceStateText(const QString& useState);
// The label before the room name, e.g. "[空闲] ", for a requested date and hour at now.
// liveStateText is the room's live text, destined whether the room has any reservation in the
// requested slot (settled ones included).
QString roomChoiceLabel(const QDate& date, int hour, const QDateTime& now, const QString& liveStateText, bool destined);
// Whether roomChoiceLabel needs the destined answer for this date and hour at now.
bool roomChoiceNeedsDestined(const QDate& date, int hour, const QDateTime& now);
// The room name of a choice entry: the text after its first "]", trimmed.
QString roomNameOfChoice(const QString& entry);

} // namespace qavo
