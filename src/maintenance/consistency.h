#pragma once
// The consistency check an administrator runs at any time: bills and their accounts, payments,
// merged bills, room states, orphans, booked slots and archive numbers. Each finding names its
// rule and the keys of the rows involved. Room states can be repaired, because the reservations
// say unambiguously what they should be; nothing else is changed.
#include "core/tpublic.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>

namespace qavo {

struct ConsistencyFinding {
    QString rule; // short name of the rule broken, e.g. "bill-without-account"
    QString text; // what is wrong, with the keys of the rows
};

struct ConsistencyReport {
    bool ok = false; // every look-up ran; findings are complete only then
    QString error;
    QList<ConsistencyFinding> findings;
};

struct RoomRepair {
    bool ok = false;
    QString error;
    QList<ConsistencyFinding> fixed; // the room findings that were set right
};

class TConsistencyObj {
    Q_DECLARE_TR_FUNCTIONS(TConsistencyObj)
public:
    explicit TConsistencyObj(DbConnection* connection = nullptr);

    // now decides which reservations hold a room: those of today whose day part has begun.
    ConsistencyReport Check(const QDateTime& now = QDateTime::currentDateTime());
    // Rooms marked held or occupied that nothing holds become free; free rooms with an open bill
    // become occupied. One transaction, decided on what it reads inside it.
    RoomRepair RepairRoomStates(const QDateTime& now = QDateTime::currentDateTime());

private:
    struct RoomFix {
        qint64 roomId;
        QString to;
        ConsistencyFinding finding;
    };
    bool roomFindings(const QDateTime& now, QList<RoomFix>* out);
    TPublic m_query;
};

} // namespace qavo
