#pragma once
// Records handed to the reservation data objects.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace qavo {

// One reservation as handed to TDestineInfoObj::AddDestine; fields in column order.
struct TDestine {
    qint64 DestineId = 0; // assigned by the database, never written
    QString DestineNbr;   // caller number
    QDateTime PhoneTime;  // call time
    QDateTime PrepareTime; // start time; decides day and day part
    qint64 ServId = 0;
    QString ServName;
    QString Sex;
    QDate Birthday;
    qint64 CardId = 0;
    QString Address;
    QString WorkUnit;
    QString WorkFunction;
    QString Favourite;
    qint64 RecommendId = 0;
    QString RecommendName;
    qint64 ManagerId = 0;
    QString Place;
    qint64 RoomId = 0;
    QString RoomName;
    qint64 RoomTypeId = 0;
    QString PecRecord;    // remark
    QDateTime CreateDate;
    QString State;        // "G0A"
    QString DestineFlag;  // "0": telephone reservation
    QString Depiction;
    QString PayState;     // "JF0" on a new reservation
};

// One logged call.
struct TPNotReceive {
    qint64 RowId = 0; // assigned by the database, never written
    QString DestineNbr;
    QDateTime PhoneTime;
    QDateTime CreateDate;
    QString State; // "0"
};

} // namespace qavo
