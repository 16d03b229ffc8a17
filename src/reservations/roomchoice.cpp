/*
 * Builds the room choice list for a room type in one half-day slot. It reads the type's valid
 * rooms and, only when roomChoiceNeedsDestined asks for it, the set of those rooms that have a
 * reservation in the slot. roomChoiceLabel then joins the room's use state and that set into the
 * label put before each name.
 */
#include "roomchoice.h"

#include "bookingrules.h"

#include "core/tpublic.h"

#include <QSet>

namespace qavo {

QVector<RoomChoice> FillRoomChoice(const QString& roomTypeId, int hour, const QDate& date, const QDateTime& now)
{
    QVector<RoomChoice> out;
    // No type means no query at all, and a failed room query also gives an empty list.
    if (roomTypeId.trimmed().isEmpty())
        return out;
    const qint64 typeId = roomTypeId.trimmed().toLongLong();
    TPublic q;
    // Ordered by ROOM_ID, so the first entry, which the window selects, is the valid room with the
    // lowest id.
    if (!q.OpenQuery(QStringLiteral("SELECT ROOM_ID, ROOM_NAME, USE_STATE FROM ROOM WHERE ROOM_TYPE_ID = ? AND STATE = 'G0A' ORDER BY ROOM_ID"),
                     {typeId}))
        return out;
    const SqlResult rooms = q.result();

    // One query for the rooms of the type with any reservation in the slot, settled ones included.
    QSet<qint64> destined;
    // When the check is skipped, destined stays empty and every room is labelled as having no
    // reservation in the slot.
    if (roomChoiceNeedsDestined(date, hour, now)) {
        const TimeRange r = dayPartRange(date, dayPartOfHour(hour));
        q.OpenQuery(QStringLiteral("SELECT DISTINCT D.ROOM_ID FROM DESTINE D JOIN ROOM R ON R.ROOM_ID = D.ROOM_ID "
                                   "WHERE R.ROOM_TYPE_ID = ? AND D.PREPARE_TIME >= ? AND D.PREPARE_TIME < ?"),
                    {typeId, r.start, r.end});
        // DISTINCT gives one id per room, however many reservations it has in the slot.
        for (const QVariantList& row : q.result().rows)
            destined.insert(row.value(0).toLongLong());
    }
    for (int i = 0; i < rooms.RecordCount(); ++i) {
        const qint64 id = rooms.integer(i, QStringLiteral("ROOM_ID"));
        const QString label = roomChoiceLabel(date, hour, now, roomChoiceStateText(rooms.text(i, QStringLiteral("USE_STATE"))),
                                              destined.contains(id));
        out.push_back({id, label + rooms.text(i, QStringLiteral("ROOM_NAME"))});
    }
    return out;
}

} // namespace qavo
