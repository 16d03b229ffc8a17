/*
 * Booking rules with no database behind them. Day-part flags map to day parts and time ranges, a
 * start time gets a booking verdict, and that verdict is turned into a window message. Room-choice
 * labels depend on labelSource, which chooses between the room's live state, its reservations, or
 * plain free; roomChoiceNeedsDestined and roomChoiceLabel both call it, so they always agree on
 * when reservations are consulted.
 */
#include "bookingrules.h"

#include <QCoreApplication>

namespace qavo {

QString dayPartFlag(DayPart part)
{
    return part == DayPart::Evening ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<DayPart> dayPartFromFlag(const QString& flag)
{
    if (flag == QLatin1String("0"))
        return DayPart::Noon;
    if (flag == QLatin1String("1"))
        return DayPart::Evening;
    return std::nullopt;
}

TimeRange slotRange(const QDate& day, const QString& flag)
{
    const auto part = dayPartFromFlag(flag);
    // Any flag other than "0" or "1", the empty one included, selects the whole day.
    return part ? dayPartRange(day, *part) : dayRange(day);
}

bool isInCurrentDayPart(const QDateTime& start, const QDateTime& now)
{
    // Worked cases: with now at 16:00, any start today passes. With now at 10:00, a 15:59 start
    // passes (hour 15), but a 16:00 start does not.
    return start.date() == now.date() && (now.time().hour() > 15 || start.time().hour() <= 15);
}

BookingVerdict takenVerdict(const QDateTime& start, const QDate& today)
{
    const bool evening = dayPartOf(start) == DayPart::Evening;
    if (start.date() == today)
        return evening ? BookingVerdict::TakenTodayEvening : BookingVerdict::TakenTodayNoon;
    return evening ? BookingVerdict::TakenLaterEvening : BookingVerdict::TakenLaterNoon;
}

BookingVerdict bookingVerdict(const QDateTime& start, const QDate& today, bool slotTaken)
{
    // A past date outranks a taken slot. An earlier hour of today still counts as today and passes
    // this check.
    if (start.date() < today)
        return BookingVerdict::PastDay;
    return slotTaken ? takenVerdict(start, today) : BookingVerdict::Allowed;
}

BookingMessage bookingMessage(BookingVerdict verdict, const QString& roomName)
{
    BookingMessage m;
    m.verdict = verdict;
    // Every verdict uses this title except PastDay, which replaces it and marks the message as a
    // warning. Allowed keeps an empty text.
    m.title = QCoreApplication::translate("Booking", "提示");
    switch (verdict) {
    case BookingVerdict::Allowed: break;
    case BookingVerdict::PastDay:
        m.title = QCoreApplication::translate("Booking", "提醒");
        m.text = QCoreApplication::translate("Booking", "预定时间小于当前时间,不能预定！");
        m.warning = true;
        break;
    case BookingVerdict::TakenTodayNoon: m.text = QCoreApplication::translate("Booking", "%1客房上午已经预定,当日上午不能再预定！").arg(roomName); break;
    case BookingVerdict::TakenTodayEvening: m.text = QCoreApplication::translate("Booking", "%1客房晚上已经预定,当日晚上不能再预定！").arg(roomName); break;
    case BookingVerdict::TakenLaterNoon: m.text = QCoreApplication::translate("Booking", "%1客房这天上午已经预定,当日上午不能再预定！").arg(roomName); break;
    case BookingVerdict::TakenLaterEvening: m.text = QCoreApplication::translate("Booking", "%1客房这天晚上已经预定,当日晚上不能再预定！").arg(roomName); break;
    }
    return m;
}

QString roomChoiceStateText(const QString& useState)
{
    // Trimmed so that a padded value such as " 1" still matches.
    const QString s = useState.trimmed();
    if (s == QLatin1String("0"))
        return QCoreApplication::translate("RoomChoice", "空闲");
    if (s == QLatin1String("1"))
        return QCoreApplication::translate("RoomChoice", "预定");
    if (s == QLatin1String("2"))
        return QCoreApplication::translate("RoomChoice", "占用");
    return QCoreApplication::translate("RoomChoice", "未知");
}

namespace {
enum class LabelSource { Destined, Live, Free };

LabelSource labelSource(const QDate& date, int hour, const QDateTime& now)
{
    // A past date can never be booked; it is labelled by its reservations like a later one.
    if (date != now.date())
        return LabelSource::Destined;
    // Live state only describes the present day part, so it is used only when the asked hour falls
    // in the same day part as now.
    const bool nowEvening = dayPartOfHour(now.time().hour()) == DayPart::Evening;
    const bool askEvening = dayPartOfHour(hour) == DayPart::Evening;
    if (nowEvening == askEvening)
        return LabelSource::Live;
    // Today's evening asked at noon is still to come; today's noon asked in the evening is over.
    return askEvening ? LabelSource::Destined : LabelSource::Free;
}
} // namespace

bool roomChoiceNeedsDestined(const QDate& date, int hour, const QDateTime& now)
{
    return labelSource(date, hour, now) == LabelSource::Destined;
}

QString roomChoiceLabel(const QDate& date, int hour, const QDateTime& now, const QString& liveStateText, bool destined)
{
    switch (labelSource(date, hour, now)) {
    case LabelSource::Live: return QLatin1Char('[') + liveStateText + QStringLiteral("] ");
    case LabelSource::Free: return QCoreApplication::translate("RoomChoice", "[空闲] ");
    case LabelSource::Destined: break;
    }
    // For any date but today, and for today's evening asked at noon, the label comes from whether
    // the slot holds a reservation.
    return destined ? QCoreApplication::translate("RoomChoice", "[预定] ") : QCoreApplication::translate("RoomChoice", "[空闲] ");
}

QString roomNameOfChoice(const QString& entry)
{
    // Only the first "]" splits the entry. An entry without one is returned whole, trimmed; "[x]
    // 101" gives "101".
    const qsizetype at = entry.indexOf(QLatin1Char(']'));
    return (at < 0 ? entry : entry.mid(at + 1)).trimmed();
}

} // namespace qavo
