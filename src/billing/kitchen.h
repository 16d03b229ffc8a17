#pragma once
// Kitchen order tickets as data: which printer each menu group (a kitchen station) prints on,
// and the outbox that holds a ticket from the moment its lines are saved until a printer took it.
//
// A ticket is written in the same transaction as the bill line it carries, so a saved dish
// always has its ticket and a failed save leaves none. Lines saved for one bill and station
// within KitchenCoalesceSeconds of each other share a ticket. A sender claims a due ticket
// (recording the attempt), sends it, and marks it sent only once the printer took the bytes. A
// claim that never came back (the sender died between sending and marking) is taken again after
// the lease and printed with "重印": at most one duplicate per crash.
#include "billrecords.h"

#include <QDateTime>
#include <QList>
#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace qavo {

namespace KitchenText {
// Source texts (file names carry them as they are); shown() gives what a person reads.
inline const QString Reprint = QStringLiteral(QT_TRANSLATE_NOOP("KitchenText", "重印"));
inline const QString Refund = QStringLiteral(QT_TRANSLATE_NOOP("KitchenText", "退菜"));
inline const QString Added = QStringLiteral(QT_TRANSLATE_NOOP("KitchenText", "加菜"));
inline const QString TestTicket = QStringLiteral(QT_TRANSLATE_NOOP("KitchenText", "打印测试"));
inline const QString NoPrinter = QStringLiteral(QT_TRANSLATE_NOOP("KitchenText", "未设置厨房打印机"));
inline QString shown(const QString& text)
{
    return QCoreApplication::translate("KitchenText", text.toUtf8().constData());
}
// "厨房单未打印 N"
QString notPrinted(int count);
} // namespace KitchenText

// Functions of the permission store.
namespace KitchenFunction {
inline const QString Reprint = QStringLiteral("重印厨房单");
inline const QString Redirect = QStringLiteral("转打厨房单");
} // namespace KitchenFunction

// Lines saved this close together for one bill and station share a ticket.
constexpr int KitchenCoalesceSeconds = 5;
// A ticket keeps taking lines at most this long after its first one.
constexpr int KitchenCoalesceLimitSeconds = 60;
// A claimed ticket is another sender's to take again once this has passed without a mark.
constexpr int KitchenLeaseSeconds = 60;
// A ticket still waiting this long after it was due counts as not printed.
constexpr int KitchenOverdueSeconds = 30;
// Retries after a failed send: 1 s doubling to 30 s.
constexpr int KitchenFirstRetrySeconds = 1;
constexpr int KitchenLastRetrySeconds = 30;
// The wait before the n-th retry (n from 1).
int kitchenRetrySeconds(int fails);

// The clock of the outbox; tests set their own (an empty function restores the real one).
void setKitchenClock(std::function<QDateTime()> clock);
QDateTime kitchenNow();

struct KitchenRoute {
    enum class Kind { None, EscPos, Pdf };
    qint64 groupId = 0;
    QString groupName;
    Kind kind = Kind::None;
    QString target; // "host", "host:port" (9100), a device path, or the PDF folder
    int dots = 576; // 576 for 80 mm paper, 384 for 58 mm
};
QString kitchenKindCode(KitchenRoute::Kind kind); // "none", "escpos", "pdf"
std::optional<KitchenRoute::Kind> kitchenKindFromCode(const QString& code);
// "none", "pdf:FOLDER", "escpos:TARGET[@58]" as qavoctl reads and shows them.
QString kitchenRouteText(const KitchenRoute& route);
std::optional<KitchenRoute> parseKitchenRoute(const QString& text, QString* error);

class TKitchenRouteObj {
public:
    // Every menu group in id order, with its route (Kind::None when it has none); false on failure.
    bool Routes(QList<KitchenRoute>* out);
    // The group's route; a group without one gives Kind::None. Empty when the group is unknown.
    std::optional<KitchenRoute> Route(qint64 groupId);
    // The group with this name or number.
    std::optional<KitchenRoute> FindGroup(const QString& nameOrId);
    bool SetRoute(const KitchenRoute& route);
    QString lastError() const;

private:
    QString m_error;
};

struct KitchenTicketLine {
    QString name;
    double quantity = 0;
    QString unit;
    QString remark; // the hand-written name
};

struct KitchenTicket {
    qint64 id = 0;
    qint64 billId = 0;
    qint64 groupId = 0;
    QString station;
    QString room;
    QString waiter;
    QDateTime created;
    int number = 0; // running per station and day
    bool refund = false;
    bool added = false;   // not the bill's first ticket at this station
    bool reprint = false;
    bool test = false;
    QVector<KitchenTicketLine> lines;
};

// A queued ticket as the queue window lists it.
struct KitchenQueueRow {
    qint64 id = 0;
    QString station;
    QString room;
    qint64 billId = 0;
    int number = 0;
    QDateTime created;
    int fails = 0;
    QString error;
    QString redirectedTo; // the station whose printer it goes to instead, empty when its own
    QString summary;      // the dishes, "名×2、名×1"
};

// A ticket taken by a sender: what to print where, and the claim to mark it by.
struct KitchenClaim {
    KitchenTicket ticket;
    KitchenRoute route; // of the station it prints at (its own or the redirect)
    int attempt = 0;
    int fails = 0; // sends that failed before this one
};

class TKitchenOutboxObj {
public:
    // Inside the caller's transaction, right after the line was inserted into the bill: the line
    // joins a ticket of its station (none when the station prints nowhere).
    bool QueueLine(const TBill& line);
    // Inside the caller's transaction, after the bill line went: a line not yet sent leaves its
    // ticket (an emptied ticket is never printed); a line already sent makes a "退菜" ticket.
    bool DropLine(qint64 billRowId);
    // The same for every line of a bill that goes (a reservation cancelled with its bill).
    bool DropBill(qint64 billId);
    // Inside the caller's transaction: the reservation's table moved; tickets not yet printed
    // carry the new room, so the dishes reach the table where it now is.
    bool MoveRoom(qint64 destineId, const QString& roomName);

    // Takes the next due ticket for this workstation; nothing when none is due. False on failure.
    bool Claim(const QString& workstation, std::optional<KitchenClaim>* out);
    // After the printer took the bytes; false when the claim was no longer this sender's.
    bool MarkSent(const KitchenClaim& claim);
    // The send failed: queued again with a growing wait.
    bool MarkFailed(const KitchenClaim& claim, const QString& error);
    // At start: this workstation's own claims from before are due again now (printed "重印").
    bool ReleaseOwnClaims(const QString& workstation);

    // Queued tickets that have failed at least once, or that no sender has taken long after they
    // were due (no sender running, or one stuck): the notice's number.
    int FailedCount();
    // Every queued ticket, oldest first; false on failure.
    bool Queue(QList<KitchenQueueRow>* out);
    // Tickets of a bill, newest first, for the reprint chooser.
    bool TicketsOfBill(qint64 billId, QList<KitchenQueueRow>* out);
    // Due again now.
    bool Retry(qint64 ticketId);
    // Printed at another station's printer from now on (0: its own again).
    bool Redirect(qint64 ticketId, qint64 groupId);
    // Queued again and printed with "重印".
    bool Reprint(qint64 ticketId);
    // The ticket as printed.
    std::optional<KitchenTicket> Ticket(qint64 ticketId);

    QString lastError() const { return m_error; }

private:
    bool fail(const QString& error);
    QString m_error;
};

// The ticket's text, line by line; large lines are printed in double size for the kitchen.
struct KitchenPrintLine {
    QString text;
    bool large = false;
};
// columns: characters of normal size across the paper (32 for 58 mm, 48 for 80 mm).
QVector<KitchenPrintLine> kitchenTicketLayout(const KitchenTicket& ticket, int columns);
int kitchenColumns(int dots);
// ESC @, Chinese mode, the lines in GBK (GS ! for the size), a feed and a partial cut.
QByteArray kitchenTicketEscPos(const KitchenTicket& ticket, int dots);

// A sample ticket for "打印测试" at the group's station.
KitchenTicket kitchenTestTicket(const KitchenRoute& route);

} // namespace qavo
