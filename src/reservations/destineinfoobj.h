#pragma once
// Reservations (table DESTINE): insert, delete, state tests and changes, the booking check,
// recording a reservation, and the listings of the reservation list and the room status board.
// Statements go through a TPublic runner: a failure is reported there and the operation returns
// false / an empty result. Listings return a result the result grid loads as it is (no hidden
// columns, no totals).
#include "bookingrules.h"
#include "records.h"

#include "core/result.h"
#include "core/tpublic.h"

#include <QHash>
#include <optional>

namespace qavo {

// A room row as read under its lock.
struct LockedRoom {
    QString state; // STATE, trimmed
    QString use;   // USE_STATE, trimmed
    bool inUse() const { return state == QLatin1String("G0A") && (use == QLatin1String("1") || use == QLatin1String("2")); }
};

// What recording a reservation ended in, and the box the window shows.
struct DestineRecordOutcome {
    enum Kind { Recorded, StartInPast, Refused, Failed };
    Kind kind = Failed;
    qint64 destineId = 0;   // the new reservation when Recorded
    bool roomHeld = false;  // the room was set to "1" (start in the current day part)
    QString title;
    QString text;           // "处理成功！", "预定时间不能小于当前时间！", a booking message or "保存数据失败！"
    bool warning = false;
    bool ok() const { return kind == Recorded; }
};

class TDestineInfoObj {
public:
    explicit TDestineInfoObj(DbConnection* connection = nullptr);

    // Inserts the record (its DestineId is ignored) and gives the new id; 0 on failure.
    qint64 AddDestine(const TDestine& destine);
    bool DeleteDestine(qint64 destineId);
    bool SetPayState(qint64 destineId, const QString& payState);
    bool IsPayState(qint64 destineId, const QString& payState);
    // Moves the reservation from one state to another only if it is still in the first; changed
    // tells whether it was. On PostgreSQL this also locks the row, so a second workstation waits
    // and then sees the change. False when the statement failed. With slotTaken given, the slot
    // index refusing the row (a reservation becoming unsettled again) sets it and reports nothing.
    bool ChangePayState(qint64 destineId, const QString& from, const QString& to, bool* changed, bool* slotTaken = nullptr);
    // The reservation takes another room; slotTaken as for ChangePayState.
    bool SetDestineRoom(qint64 destineId, qint64 roomId, qint64 roomTypeId, const QString& roomName, bool* slotTaken = nullptr);
    // The reservation's pay state (trimmed), customer, room and start; nothing when there is no
    // such reservation. The other fields stay empty.
    Result<std::optional<TDestine>> GetDestine(qint64 destineId);
    // The same for several reservations, read inside the caller's transaction and kept from
    // changing until it ends, in one statement: locked in ascending id on PostgreSQL, so that two
    // workstations never wait for each other in a circle (SQLite's write transaction already
    // excludes other writers). A missing one is left out; false when the statement failed.
    // Bill actions lock through billing's lockReservations, which calls this.
    bool LockDestines(const QList<qint64>& destineIds, QHash<qint64, TDestine>* out);
    // The booking conflict test for a reservation moving into the room's slot of start (or becoming
    // unsettled again there): the slot's booking message naming the room when another unsettled
    // reservation holds it, else Allowed.
    Result<BookingMessage> CheckSlotFree(qint64 roomId, const QString& roomName, const QDateTime& start, qint64 destineId,
                                         const QDateTime& now = QDateTime::currentDateTime());

    // The booking check: Allowed, a past day, or the slot already held by an unsettled
    // reservation. The window shows the returned message; nothing is shown here.
    BookingMessage CheckDestineTime(qint64 roomId, const QString& roomName, const QDateTime& start,
                                    const QDateTime& now = QDateTime::currentDateTime());
    // Any reservation of the room on that date in the day part of hour, settled ones included.
    bool IsRoomDestined(qint64 roomId, int hour, const QDate& date);

    // Records a reservation in one transaction: start not in the past, the booking check, the
    // insert, and the room held ("1") when the start is in the current day part. Two workstations
    // booking the same slot at once: one records, the other gets the slot's booking message.
    DestineRecordOutcome RecordDestine(const TDestine& destine, const QDateTime& now = QDateTime::currentDateTime());

    // The reservation detail listing for one reservation on a date.
    SqlResult QueryDestine(qint64 destineId, const QDate& date);
    // Reservations of a date, optionally of one room type and day part ("0", "1", else whole day).
    // countLabel gets "当前占用客房数:" + the number of listed reservations.
    SqlResult QueryDayDestine(const QString& roomTypeId, const QString& dayPart, const QDate& date, QString* countLabel = nullptr,
                              const QDate& today = QDate::currentDate());
    // Every room with its state in a slot: columns room_type_id, room_id, 客房名称, 使用状态.
    // roomTypeSwitch "0" lists only roomTypeId's rooms. countLabel gets "客房数:" + the row count.
    SqlResult QueryRoomState(const QString& roomTypeId, const QString& dayPart, const QDate& date, const QString& roomTypeSwitch,
                             QString* countLabel = nullptr);
    // Holds ("1") every free room with an unconsumed reservation in the current day part of
    // today. The rooms are locked first, so a reservation cancelled meanwhile at another
    // workstation holds nothing. Gives the number of rooms held, -1 on failure.
    int MarkDueRooms(const QDateTime& now = QDateTime::currentDateTime());

    // Locks the rooms' rows until the caller's transaction ends, always in ascending id so that
    // two workstations never wait for each other in a circle (SQLite's write transaction already
    // excludes other writers), and reads them. A missing room is left out. False on failure.
    bool LockRooms(const QList<qint64>& roomIds, QHash<qint64, LockedRoom>* out);
    // The use code the room's reservations call for, as they stand in the caller's transaction:
    // "2" with an open bill, "1" with an unconsumed reservation of today up to the running day
    // part, else "0". Empty when the look-up failed.
    QString RoomUseDue(qint64 roomId, const QDateTime& now = QDateTime::currentDateTime());
    // Sets the room's use code outright (an open bill occupies its room whatever else it holds).
    bool SetRoomUse(qint64 roomId, const QString& useState);
    // Sets each room's use code to RoomUseDue, deciding under the lock on the room's row: a bill
    // another workstation opens in the room meanwhile is either seen here or sets its room
    // afterwards, and is never overwritten with "free". locked: rows locked by the caller already.
    bool SetRoomsFromReservations(const QList<qint64>& roomIds, const QDateTime& now = QDateTime::currentDateTime(),
                                  const QHash<qint64, LockedRoom>* locked = nullptr);

    TPublic& runner() { return m_query; }

private:
    static TDestine fromRow(qint64 destineId, const QVariantList& row);
    bool execSlotGuarded(const QString& sql, const QVariantList& params, bool* slotTaken);
    TPublic m_query;
};

} // namespace qavo
