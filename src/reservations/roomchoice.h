#pragma once
// The room choice list of the reservation window: the valid rooms of a room type, each labelled
// with its state in the requested half-day slot.
#include <QDateTime>
#include <QString>
#include <QVector>

namespace qavo {

struct RoomChoice {
    qint64 roomId = 0;
    QString text; // label + room name, e.g. "[空闲] 牡丹厅"
};

// Empty when no room type is given. The window selects the first entry.
QVector<RoomChoice> FillRoomChoice(const QString& roomTypeId, int hour, const QDate& date,
                                   const QDateTime& now = QDateTime::currentDateTime());

} // namespace qavo
