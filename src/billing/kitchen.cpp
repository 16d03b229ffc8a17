/*
 * Routes ordered dishes to kitchen stations and runs a database-backed outbox of kitchen tickets
 * that printing workstations take turns sending. Each first-level menu group has a KitchenRoute
 * saying whether its dishes go nowhere, to an ESC/POS printer or to a PDF folder; TKitchenRouteObj
 * reads and writes those rows. TKitchenOutboxObj gathers bill lines into queued tickets through
 * QueueLine, DropLine and DropBill. A sender loops Claim, then prints, then calls MarkSent or
 * MarkFailed, and each claim is guarded by the ATTEMPTS count and a lease held in NEXT_TRY.
 * kitchenTicketLayout and kitchenTicketEscPos turn a claimed ticket into printer bytes.
 */
#include "kitchen.h"

#include "core/codes.h"
#include "core/connection.h"
#include "core/gbk.h"
#include "core/tpublic.h"

#include <QMutex>

#include <algorithm>

namespace qavo {

namespace {

namespace TicketState {
// Codes stored in KITCHEN_TICKET.STATE: Q waits for a sender, S has been printed, X was dropped
// before printing.
const QString Queued = QStringLiteral("Q");
const QString Sent = QStringLiteral("S");
const QString Dropped = QStringLiteral("X");
} // namespace TicketState

// A replaceable time source, empty by default. setKitchenClock fills it, and kitchenNow falls back
// to the system clock while it is empty; both go through clockLock, so one thread can replace it
// while another reads it.
std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> c;
    return c;
}

QMutex& clockLock()
{
    static QMutex m;
    return m;
}

QString day(const QDateTime& t)
{
    return t.date().toString(QStringLiteral("yyyy-MM-dd"));
}

// Up to ten significant digits with no trailing zeros: 2.0 prints as 2 and 1.5 as 1.5.
QString quantityText(double q)
{
    return QString::number(q, 'g', 10);
}

} // namespace

QString KitchenText::notPrinted(int count)
{
    return QCoreApplication::translate("KitchenText", "厨房单未打印 %1").arg(count);
}

int kitchenRetrySeconds(int fails)
{
    // Doubles the first delay once for each failure after the first, stopping at the last delay.
    // For example, fails 1 gives KitchenFirstRetrySeconds and fails 3 gives four times it. No
    // count gives more than KitchenLastRetrySeconds, and counts of 0 or below get the first delay.
    int s = KitchenFirstRetrySeconds;
    for (int i = 1; i < fails && s < KitchenLastRetrySeconds; ++i)
        s *= 2;
    return std::min(s, KitchenLastRetrySeconds);
}

void setKitchenClock(std::function<QDateTime()> c)
{
    QMutexLocker lock(&clockLock());
    clock() = std::move(c);
}

QDateTime kitchenNow()
{
    QMutexLocker lock(&clockLock());
    // A clock set by setKitchenClock wins over the system time; either way, a reading of
    // 12:00:05.730 comes back as 12:00:05.
    const QDateTime t = clock() ? clock()() : QDateTime::currentDateTime();
    // Stored to the second: a comparison must see what was stored.
    return t.addMSecs(-t.time().msec());
}

// These are the DEST_KIND codes. kitchenKindFromCode reads them back, ignoring case and
// surrounding spaces, and gives nothing for an unknown code.
QString kitchenKindCode(KitchenRoute::Kind kind)
{
    switch (kind) {
    case KitchenRoute::Kind::EscPos: return QStringLiteral("escpos");
    case KitchenRoute::Kind::Pdf: return QStringLiteral("pdf");
    case KitchenRoute::Kind::None: break;
    }
    return QStringLiteral("none");
}

std::optional<KitchenRoute::Kind> kitchenKindFromCode(const QString& code)
{
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("none"))
        return KitchenRoute::Kind::None;
    if (c == QLatin1String("escpos"))
        return KitchenRoute::Kind::EscPos;
    if (c == QLatin1String("pdf"))
        return KitchenRoute::Kind::Pdf;
    return std::nullopt;
}

// Inverse of parseKitchenRoute: an ESC/POS route of 384 dots gets the @58 suffix, so parsing the
// text gives the same dots back.
QString kitchenRouteText(const KitchenRoute& r)
{
    switch (r.kind) {
    case KitchenRoute::Kind::None: return QStringLiteral("none");
    case KitchenRoute::Kind::Pdf: return QStringLiteral("pdf:") + r.target;
    case KitchenRoute::Kind::EscPos: return QStringLiteral("escpos:") + r.target + (r.dots == 384 ? QStringLiteral("@58") : QString());
    }
    return {};
}

std::optional<KitchenRoute> parseKitchenRoute(const QString& text, QString* error)
{
    KitchenRoute r;
    const QString t = text.trimmed();
    // Only the first colon separates the kind, so the target may hold colons of its own:
    // "escpos:kitchen:9100@58" gives kind EscPos, target "kitchen:9100" and 384 dots.
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    const auto kind = kitchenKindFromCode(colon < 0 ? t : t.left(colon));
    if (!kind) {
        *error = QCoreApplication::translate("KitchenRoute", "去向应为 none、escpos:打印机 或 pdf:文件夹：%1").arg(text);
        return std::nullopt;
    }
    r.kind = *kind;
    r.target = colon < 0 ? QString() : t.mid(colon + 1).trimmed();
    if (r.kind == KitchenRoute::Kind::EscPos) {
        // @80 is stripped as well but leaves dots as they were, so only @58 changes the paper
        // width.
        if (r.target.endsWith(QLatin1String("@58"))) {
            r.dots = 384;
            r.target.chop(3);
        } else if (r.target.endsWith(QLatin1String("@80"))) {
            r.target.chop(3);
        }
    }
    // A none route needs no target and drops any it was given. The other kinds fail on an empty
    // target, as with "pdf" or "escpos:@58".
    if (r.kind != KitchenRoute::Kind::None && r.target.isEmpty()) {
        *error = QCoreApplication::translate("KitchenRoute", "没有给出打印机或文件夹：%1").arg(text);
        return std::nullopt;
    }
    if (r.kind == KitchenRoute::Kind::None)
        r.target.clear();
    return r;
}

// ---- routes ---------------------------------------------------------------------------------

namespace {

// The LEFT JOIN keeps a group that has no KITCHEN_ROUTE row, with NULL route columns.
const QString RouteColumns = QStringLiteral(
    "SELECT G.RESOURCE_GROUP_ID, G.GROUP_NAME, R.DEST_KIND, R.TARGET, R.PAPER_DOTS FROM RESOURCE_GROUP G "
    "LEFT JOIN KITCHEN_ROUTE R ON R.RESOURCE_GROUP_ID = G.RESOURCE_GROUP_ID");

KitchenRoute routeOf(const SqlResult& rows, int i)
{
    KitchenRoute r;
    r.groupId = rows.value(i, 0).toLongLong();
    r.groupName = rows.value(i, 1).toString();
    // A missing or unknown DEST_KIND reads as None, and any PAPER_DOTS other than 384, NULL
    // included, reads as 576.
    r.kind = kitchenKindFromCode(rows.value(i, 2).toString()).value_or(KitchenRoute::Kind::None);
    r.target = rows.value(i, 3).toString();
    r.dots = rows.value(i, 4).toInt() == 384 ? 384 : 576;
    return r;
}

} // namespace

// Lists every group, routed or not, in id order. out is cleared only after the query succeeds, so
// a failure leaves its old content.
bool TKitchenRouteObj::Routes(QList<KitchenRoute>* out)
{
    TPublic q;
    if (!q.OpenQuery(RouteColumns + QStringLiteral(" ORDER BY G.RESOURCE_GROUP_ID"))) {
        m_error = q.lastError().text();
        return false;
    }
    out->clear();
    for (int i = 0; i < q.RecordCount(); ++i)
        out->append(routeOf(q.result(), i));
    return true;
}

std::optional<KitchenRoute> TKitchenRouteObj::Route(qint64 groupId)
{
    TPublic q;
    if (!q.OpenQuery(RouteColumns + QStringLiteral(" WHERE G.RESOURCE_GROUP_ID = ?"), {groupId})) {
        m_error = q.lastError().text();
        return std::nullopt;
    }
    // When no such group exists, the result is empty and lastError is left as it was; Claim uses
    // this to tell it apart from a failed query.
    if (q.RecordCount() == 0)
        return std::nullopt;
    return routeOf(q.result(), 0);
}

std::optional<KitchenRoute> TKitchenRouteObj::FindGroup(const QString& nameOrId)
{
    TPublic q;
    bool number = false;
    // A text that is not a number binds -1 as the id, so only the name can match. When both a name
    // and an id match, the lowest group id wins.
    const qint64 id = nameOrId.trimmed().toLongLong(&number);
    if (!q.OpenQuery(RouteColumns + QStringLiteral(" WHERE G.GROUP_NAME = ? OR G.RESOURCE_GROUP_ID = ? ORDER BY G.RESOURCE_GROUP_ID"),
                     {nameOrId.trimmed(), number ? id : qint64(-1)})) {
        m_error = q.lastError().text();
        return std::nullopt;
    }
    if (q.RecordCount() == 0) {
        m_error = QCoreApplication::translate("KitchenRoute", "没有这个菜类：%1").arg(nameOrId);
        return std::nullopt;
    }
    return routeOf(q.result(), 0);
}

bool TKitchenRouteObj::SetRoute(const KitchenRoute& r)
{
    // Deleting before inserting keeps one route row per group, and both statements run inside the
    // transaction so they commit together.
    Transaction tx;
    if (!tx.started()) {
        m_error = tx.error();
        return false;
    }
    TPublic q;
    // A none route stores a NULL target, and dots are set to 384 or 576 before they are stored.
    if (!q.ExecSql(QStringLiteral("DELETE FROM KITCHEN_ROUTE WHERE RESOURCE_GROUP_ID = ?"), {r.groupId})
        || !q.ExecSql(QStringLiteral("INSERT INTO KITCHEN_ROUTE (RESOURCE_GROUP_ID, DEST_KIND, TARGET, PAPER_DOTS, CREATE_DATE) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {r.groupId, kitchenKindCode(r.kind), r.kind == KitchenRoute::Kind::None ? QVariant() : QVariant(r.target),
                       r.dots == 384 ? 384 : 576, QDateTime::currentDateTime()})) {
        m_error = q.lastError().text();
        return false;
    }
    if (!tx.commit()) {
        m_error = tx.error();
        return false;
    }
    return true;
}

QString TKitchenRouteObj::lastError() const
{
    return m_error;
}

// ---- the outbox -----------------------------------------------------------------------------

bool TKitchenOutboxObj::fail(const QString& error)
{
    // Records the reason for lastError and returns false, so a method can end with return
    // fail(...) or chain it after ||.
    m_error = error;
    return false;
}

namespace {

// Inside the caller's transaction: a new ticket of the station for the bill, numbered after the
// station's last one of the day. The route's row is locked first so two workstations numbering
// at once take turns (SQLite's writers take turns anyway).
qint64 newTicket(TPublic& q, qint64 billId, qint64 groupId, const QString& station, bool refund, const QString& waiter,
                 const QDateTime& now, int delaySeconds)
{
    if (q.dialect() == Dialect::Postgres
        && !q.OpenQuery(QStringLiteral("SELECT RESOURCE_GROUP_ID FROM KITCHEN_ROUTE WHERE RESOURCE_GROUP_ID = ? FOR UPDATE"), {groupId}))
        return 0;
    // One query gives both the station's next number for the day and how many order tickets the
    // bill already has at this station. For example, tickets 1 to 7 today make 8, and none yet
    // makes 1.
    if (!q.OpenQuery(QStringLiteral("SELECT COALESCE(MAX(TICKET_NO), 0) + 1, (SELECT COUNT(*) FROM KITCHEN_TICKET "
                                    "WHERE BILL_ID = ? AND RESOURCE_GROUP_ID = ? AND KIND = 'O') FROM KITCHEN_TICKET "
                                    "WHERE RESOURCE_GROUP_ID = ? AND TICKET_DAY = ?"),
                     {billId, groupId, groupId, day(now)}))
        return 0;
    const int number = q.result().value(0, 0).toInt();
    // A second order ticket of the same bill and station is printed as added; a refund ticket
    // never is.
    const bool added = !refund && q.result().value(0, 1).toInt() > 0;
    if (!q.OpenQuery(QStringLiteral("SELECT ROOM_NAME FROM CONSUME WHERE BILL_ID = ?"), {billId}))
        return 0;
    const QString room = q.result().scalar().toString();
    // The ticket starts queued, untouched and not a reprint, due delaySeconds from now so that
    // further lines can still join it. This step returns the new TICKET_ID, and every earlier
    // failure returns 0.
    return q.InsertReturning(
        QStringLiteral("INSERT INTO KITCHEN_TICKET (BILL_ID, RESOURCE_GROUP_ID, STATION_NAME, TICKET_DAY, TICKET_NO, KIND, ADDED, "
                       "ROOM_NAME, WAITER_NAME, CREATE_DATE, LAST_LINE_DATE, STATE, NEXT_TRY, ATTEMPTS, FAILS, REPRINT) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Q', ?, 0, 0, '0')"),
        {billId, groupId, station, day(now), number, refund ? QStringLiteral("R") : QStringLiteral("O"),
         added ? QStringLiteral("1") : QStringLiteral("0"), room, waiter, now, now, now.addSecs(delaySeconds)},
        QStringLiteral("TICKET_ID"));
}

bool addLine(TPublic& q, qint64 ticketId, qint64 billRowId, const KitchenTicketLine& l)
{
    return q.ExecSql(QStringLiteral("INSERT INTO KITCHEN_TICKET_LINE (TICKET_ID, BILL_ROW_ID, RESOURCE_NAME, RESOURCE_NUM, UNIT, "
                                    "DEPICTION) VALUES (?, ?, ?, ?, ?, ?)"),
                     {ticketId, billRowId, l.name, l.quantity, l.unit, l.remark.isEmpty() ? QVariant() : QVariant(l.remark)});
}

// The ticket a line of the bill and station goes on: one no sender has touched yet whose last
// line is recent (the UPDATE decides under the row's lock, so a ticket claimed meanwhile is not
// joined), else a new one. 0 on failure.
qint64 ticketFor(TPublic& q, qint64 billId, qint64 groupId, const QString& station, bool refund, const QString& waiter)
{
    const QDateTime now = kitchenNow();
    // A candidate must still be queued, never claimed (ATTEMPTS 0), not redirected and of the same
    // kind. Its last line must fall within KitchenCoalesceSeconds and its creation within
    // KitchenCoalesceLimitSeconds, and the newest candidate wins.
    if (!q.OpenQuery(QStringLiteral("SELECT TICKET_ID FROM KITCHEN_TICKET WHERE BILL_ID = ? AND RESOURCE_GROUP_ID = ? AND KIND = ? "
                                    "AND STATE = 'Q' AND ATTEMPTS = 0 AND REDIRECT_GROUP_ID IS NULL AND LAST_LINE_DATE >= ? "
                                    "AND CREATE_DATE >= ? ORDER BY TICKET_ID DESC"),
                     {billId, groupId, refund ? QStringLiteral("R") : QStringLiteral("O"), now.addSecs(-KitchenCoalesceSeconds),
                      now.addSecs(-KitchenCoalesceLimitSeconds)}))
        return 0;
    qint64 ticket = q.RecordCount() > 0 ? q.result().scalar().toLongLong() : 0;
    if (ticket != 0) {
        // Joining moves NEXT_TRY another KitchenCoalesceSeconds out, so a steady stream of lines
        // keeps one ticket waiting. Once its creation falls outside KitchenCoalesceLimitSeconds,
        // the next line starts a new ticket.
        if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET LAST_LINE_DATE = ?, NEXT_TRY = ? WHERE TICKET_ID = ? AND STATE = 'Q' "
                                      "AND ATTEMPTS = 0"),
                       {now, now.addSecs(KitchenCoalesceSeconds), ticket}))
            return 0;
        // Zero rows changed means a sender claimed the ticket between the SELECT and the UPDATE,
        // so a new ticket is made instead.
        if (q.rowsAffected() == 1)
            return ticket;
    }
    return newTicket(q, billId, groupId, station, refund, waiter, now, KitchenCoalesceSeconds);
}

} // namespace

bool TKitchenOutboxObj::QueueLine(const TBill& line)
{
    TPublic q;
    // The station is the line's first-level menu group, reached through its item's sub-group.
    if (!q.OpenQuery(QStringLiteral("SELECT G.RESOURCE_GROUP_ID, G.GROUP_NAME, K.DEST_KIND, R.UNIT, D.PAY_TYPE FROM RESOURCE R "
                                    "INNER JOIN RESOUCE_GROUP_NEXT N ON N.RESOURCE_GROUP_NEXT_ID = R.RESOURCE_GROUP_ID "
                                    "INNER JOIN RESOURCE_GROUP G ON G.RESOURCE_GROUP_ID = N.RESOURCE_GROUP_ID "
                                    "INNER JOIN KITCHEN_ROUTE K ON K.RESOURCE_GROUP_ID = G.RESOURCE_GROUP_ID "
                                    "LEFT JOIN DO_METHOD D ON D.DO_METHOD = ? WHERE R.RESOURCE_ID = ?"),
                     {line.DO_METHOD, line.RESOURCE_ID}))
        return fail(q.lastError().text());
    // Because of the INNER JOIN on KITCHEN_ROUTE, a group with no route row also yields no rows,
    // so its dishes get no ticket, just like a none route.
    if (q.RecordCount() == 0 || q.result().value(0, 2).toString() == kitchenKindCode(KitchenRoute::Kind::None))
        return true; // drinks served at the bar: no ticket
    const qint64 groupId = q.result().value(0, 0).toLongLong();
    const QString station = q.result().value(0, 1).toString();
    const QString unit = q.result().value(0, 3).toString();
    // The line's cooking method decides the kind: a DO_METHOD whose PAY_TYPE is PayType::Refund
    // puts the line on a refund ticket.
    const bool refund = q.result().value(0, 4).toString().trimmed() == PayType::Refund;
    const KitchenTicketLine kl{line.RESOURCE_NAME, line.RESOURCE_NUM, unit, line.DEPICTION.trimmed()};
    // The bill's reservation is locked by the caller, so this is the line just inserted.
    if (!q.OpenQuery(QStringLiteral("SELECT MAX(ROW_ID) FROM BILL WHERE BILL_ID = ?"), {line.BILL_ID}))
        return fail(q.lastError().text());
    const qint64 rowId = q.result().scalar().toLongLong();
    // The service waiter is named when set; otherwise EARN_MANAGER_NAME is used.
    const QString waiter = line.SERV_MANAGER_NAME.trimmed().isEmpty() ? line.EARN_MANAGER_NAME : line.SERV_MANAGER_NAME;

    const qint64 ticket = ticketFor(q, line.BILL_ID, groupId, station, refund, waiter);
    if (ticket == 0)
        return fail(q.lastError().text());
    if (!addLine(q, ticket, rowId, kl))
        return fail(q.lastError().text());
    return true;
}

bool TKitchenOutboxObj::DropLine(qint64 billRowId)
{
    TPublic q;
    if (!q.OpenQuery(QStringLiteral("SELECT L.ROW_ID, L.TICKET_ID, T.STATE, T.CLAIMED_BY, T.KIND, T.BILL_ID, T.RESOURCE_GROUP_ID, "
                                    "T.STATION_NAME, T.WAITER_NAME, L.RESOURCE_NAME, L.RESOURCE_NUM, L.UNIT, L.DEPICTION "
                                    "FROM KITCHEN_TICKET_LINE L INNER JOIN KITCHEN_TICKET T ON T.TICKET_ID = L.TICKET_ID "
                                    "WHERE L.BILL_ROW_ID = ?"),
                     {billRowId}))
        return fail(q.lastError().text());
    // A bill row that never went on a ticket has nothing to undo.
    if (q.RecordCount() == 0)
        return true;
    // Copied before the next queries, which reuse q and would replace its result.
    const SqlResult r = q.result();
    const qint64 lineRow = r.value(0, 0).toLongLong();
    const qint64 ticket = r.value(0, 1).toLongLong();
    // A quick test before locking, for a ticket that is queued and has never been claimed; the
    // UPDATE below repeats it, together with REPRINT, under the row lock.
    const bool unsent = r.value(0, 2).toString().trimmed() == TicketState::Queued && r.value(0, 3).toString().isEmpty();
    if (unsent) {
        // Never reached a printer (no claim under way, none left by a crash, no reprint of a
        // printed one): the line leaves its ticket, and an empty ticket is dropped. Decided
        // under the row's lock, against a sender claiming it meanwhile.
        if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET NEXT_TRY = NEXT_TRY WHERE TICKET_ID = ? AND STATE = 'Q' "
                                      "AND CLAIMED_BY IS NULL AND REPRINT = '0'"),
                       {ticket}))
            return fail(q.lastError().text());
        // The no-op SET NEXT_TRY = NEXT_TRY only takes the row's lock and rechecks the conditions.
        // One row changed means the ticket is still unsent, so the line is deleted and the ticket
        // turns X once no lines remain.
        if (q.rowsAffected() == 1) {
            if (!q.ExecSql(QStringLiteral("DELETE FROM KITCHEN_TICKET_LINE WHERE ROW_ID = ?"), {lineRow})
                || !q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET STATE = 'X' WHERE TICKET_ID = ? AND NOT EXISTS "
                                             "(SELECT 1 FROM KITCHEN_TICKET_LINE L WHERE L.TICKET_ID = ?)"),
                              {ticket, ticket}))
                return fail(q.lastError().text());
            return true;
        }
    }
    // Reached when the ticket was sent, claimed or marked for reprint, or when a sender took it
    // during the check.
    if (r.value(0, 4).toString().trimmed() == QLatin1String("R"))
        return true; // a refund line taken back: the kitchen has nothing to stop
    // The kitchen may be cooking it already: it is told to stop.
    const qint64 refundTicket = ticketFor(q, r.value(0, 5).toLongLong(), r.value(0, 6).toLongLong(), r.value(0, 7).toString(), true,
                                          r.value(0, 8).toString());
    // The refund line copies the dropped line's name, quantity, unit and remark onto a refund
    // ticket of the same bill, station and waiter. ticketFor may join that ticket to a recent one.
    if (refundTicket == 0)
        return fail(q.lastError().text());
    if (!addLine(q, refundTicket, billRowId,
                 {r.value(0, 9).toString(), r.value(0, 10).toDouble(), r.value(0, 11).toString(), r.value(0, 12).toString()}))
        return fail(q.lastError().text());
    return true;
}

bool TKitchenOutboxObj::DropBill(qint64 billId)
{
    TPublic q;
    if (!q.OpenQuery(QStringLiteral("SELECT L.BILL_ROW_ID FROM KITCHEN_TICKET_LINE L INNER JOIN KITCHEN_TICKET T ON T.TICKET_ID = L.TICKET_ID "
                                    "WHERE T.BILL_ID = ? AND T.KIND = 'O' AND T.STATE <> 'X' ORDER BY L.ROW_ID"),
                     {billId}))
        return fail(q.lastError().text());
    // Only lines of live order tickets are dropped, oldest first. Each goes through DropLine, so
    // unsent lines vanish and printed ones get refund lines, and the first failure returns false
    // at once.
    const SqlResult rows = q.result();
    for (int i = 0; i < rows.RecordCount(); ++i)
        if (!DropLine(rows.value(i, 0).toLongLong()))
            return false;
    return true;
}

bool TKitchenOutboxObj::MoveRoom(qint64 destineId, const QString& roomName)
{
    // Only queued tickets take the new room; printed ones keep the room they were printed with.
    TPublic q;
    if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET ROOM_NAME = ? WHERE STATE = 'Q' AND BILL_ID IN "
                                  "(SELECT BILL_ID FROM CONSUME WHERE DESTINE_ID = ?)"),
                   {roomName, destineId}))
        return fail(q.lastError().text());
    return true;
}

namespace {

// Column order matters because ticketOf and listRows read by index: 13 is REDIRECT_GROUP_ID, 14
// the redirect group's name, 15 ATTEMPTS and 16 CLAIMED_BY.
const QString TicketColumns = QStringLiteral(
    "SELECT T.TICKET_ID, T.BILL_ID, T.RESOURCE_GROUP_ID, T.STATION_NAME, T.ROOM_NAME, T.WAITER_NAME, T.CREATE_DATE, T.TICKET_NO, "
    "T.KIND, T.ADDED, T.REPRINT, T.FAILS, T.LAST_ERROR, T.REDIRECT_GROUP_ID, G.GROUP_NAME, T.ATTEMPTS, T.CLAIMED_BY, T.STATE "
    "FROM KITCHEN_TICKET T LEFT JOIN RESOURCE_GROUP G ON G.RESOURCE_GROUP_ID = T.REDIRECT_GROUP_ID");

KitchenTicket ticketOf(const SqlResult& r, int i)
{
    KitchenTicket t;
    t.id = r.value(i, 0).toLongLong();
    t.billId = r.value(i, 1).toLongLong();
    t.groupId = r.value(i, 2).toLongLong();
    t.station = r.value(i, 3).toString();
    t.room = r.value(i, 4).toString();
    t.waiter = r.value(i, 5).toString();
    t.created = r.dateTime(i, QStringLiteral("CREATE_DATE"));
    t.number = r.value(i, 7).toInt();
    // Flags are stored as text codes and trimmed before comparing: KIND R is a refund, while ADDED
    // and REPRINT use '1'.
    t.refund = r.value(i, 8).toString().trimmed() == QLatin1String("R");
    t.added = r.value(i, 9).toString().trimmed() == QLatin1String("1");
    t.reprint = r.value(i, 10).toString().trimmed() == QLatin1String("1");
    return t;
}

bool readLines(TPublic& q, KitchenTicket* t)
{
    if (!q.OpenQuery(QStringLiteral("SELECT RESOURCE_NAME, RESOURCE_NUM, UNIT, DEPICTION FROM KITCHEN_TICKET_LINE WHERE TICKET_ID = ? "
                                    "ORDER BY ROW_ID"),
                     {t->id}))
        return false;
    t->lines.clear();
    for (int i = 0; i < q.RecordCount(); ++i)
        t->lines.append({q.result().value(i, 0).toString(), q.result().value(i, 1).toDouble(), q.result().value(i, 2).toString(),
                         q.result().value(i, 3).toString()});
    return true;
}

} // namespace

bool TKitchenOutboxObj::Claim(const QString& workstation, std::optional<KitchenClaim>* out)
{
    // out is cleared first, so true with an empty out means no ticket was due or another sender
    // got the chosen one.
    out->reset();
    Transaction tx;
    if (!tx.started())
        return fail(tx.error());
    TPublic q;
    const QDateTime now = kitchenNow();
    // PostgreSQL: a ticket another sender holds is passed over, not waited for. SQLite: the
    // immediate transaction already keeps every other writer out.
    const QString lock = q.dialect() == Dialect::Postgres ? QStringLiteral(" FOR UPDATE OF T SKIP LOCKED") : QString();
    // Takes the single ticket that has been due longest, with the lowest id breaking ties.
    if (!q.OpenQuery(TicketColumns + QStringLiteral(" WHERE T.STATE = 'Q' AND T.NEXT_TRY <= ? ORDER BY T.NEXT_TRY, T.TICKET_ID LIMIT 1")
                         + lock,
                     {now}))
        return fail(q.lastError().text());
    if (q.RecordCount() == 0)
        return tx.commit() || fail(tx.error());
    KitchenClaim c;
    c.ticket = ticketOf(q.result(), 0);
    const qint64 redirect = q.result().value(0, 13).toLongLong();
    // attempt is ATTEMPTS plus one, and the UPDATE below applies only while ATTEMPTS is still
    // attempt - 1. A ticket read with ATTEMPTS 2 is claimed as attempt 3 only if nobody has raised
    // it to 3 first.
    c.attempt = q.result().value(0, 15).toInt() + 1;
    c.fails = q.result().value(0, 11).toInt();
    // Claimed before and never marked: the sender may have printed it before it stopped.
    const bool unfinished = !q.result().value(0, 16).toString().isEmpty();
    // NEXT_TRY becomes the end of the lease, now plus KitchenLeaseSeconds. If the sender never
    // marks the ticket, it falls due again then, and the next claim sees CLAIMED_BY set and prints
    // it as a reprint.
    c.ticket.reprint = c.ticket.reprint || unfinished;
    if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET ATTEMPTS = ?, CLAIMED_BY = ?, CLAIMED_AT = ?, NEXT_TRY = ?, REPRINT = ? "
                                  "WHERE TICKET_ID = ? AND ATTEMPTS = ?"),
                   {c.attempt, workstation, now, now.addSecs(KitchenLeaseSeconds),
                    c.ticket.reprint ? QStringLiteral("1") : QStringLiteral("0"), c.ticket.id, c.attempt - 1}))
        return fail(q.lastError().text());
    if (q.rowsAffected() != 1)
        return tx.commit() || fail(tx.error()); // taken by another meanwhile
    if (!readLines(q, &c.ticket))
        return fail(q.lastError().text());
    TKitchenRouteObj routes;
    // A redirect sends the ticket by another group's route. A route that is simply missing, with
    // no error, leaves the default KitchenRoute.
    const auto route = routes.Route(redirect != 0 ? redirect : c.ticket.groupId);
    if (!route && !routes.lastError().isEmpty())
        return fail(routes.lastError());
    c.route = route.value_or(KitchenRoute{});
    if (!tx.commit())
        return fail(tx.error());
    *out = c;
    return true;
}

bool TKitchenOutboxObj::MarkSent(const KitchenClaim& c)
{
    TPublic q;
    if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET STATE = 'S', SENT_DATE = ?, CLAIMED_BY = NULL, LAST_ERROR = NULL "
                                  "WHERE TICKET_ID = ? AND STATE = 'Q' AND ATTEMPTS = ?"),
                   {kitchenNow(), c.ticket.id, c.attempt}))
        return fail(q.lastError().text());
    // Matching on the claimed attempt means a sender whose lease ran out, and whose ticket was
    // claimed again, gets false while the newer claim stays in charge.
    return q.rowsAffected() == 1 || fail(QCoreApplication::translate("KitchenOutbox", "厨房单 %1 已被另一工作站重新领取").arg(c.ticket.id));
}

bool TKitchenOutboxObj::MarkFailed(const KitchenClaim& c, const QString& error)
{
    TPublic q;
    if (!q.OpenQuery(QStringLiteral("SELECT FAILS FROM KITCHEN_TICKET WHERE TICKET_ID = ?"), {c.ticket.id}))
        return fail(q.lastError().text());
    // The failure count is read fresh rather than taken from the claim. Each failure pushes the
    // next try out by kitchenRetrySeconds of the new count, and the stored error is cut to 200
    // characters.
    const int fails = q.result().scalar().toInt() + 1;
    // The printer did not take it: not printed, so the next try is no reprint.
    if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET FAILS = ?, LAST_ERROR = ?, CLAIMED_BY = NULL, NEXT_TRY = ?, REPRINT = ? "
                                  "WHERE TICKET_ID = ? AND STATE = 'Q' AND ATTEMPTS = ?"),
                   {fails, error.left(200), kitchenNow().addSecs(kitchenRetrySeconds(fails)),
                    c.ticket.reprint && !c.ticket.test ? QStringLiteral("1") : QStringLiteral("0"), c.ticket.id, c.attempt}))
        return fail(q.lastError().text());
    return true;
}

bool TKitchenOutboxObj::ReleaseOwnClaims(const QString& workstation)
{
    // Makes this workstation's queued claims due now but leaves CLAIMED_BY set, so the next Claim
    // prints them marked as reprints.
    TPublic q;
    if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET NEXT_TRY = ? WHERE STATE = 'Q' AND CLAIMED_BY = ?"),
                   {kitchenNow(), workstation}))
        return fail(q.lastError().text());
    return true;
}

int TKitchenOutboxObj::FailedCount()
{
    // Counts queued tickets that have failed at least once or have waited more than
    // KitchenOverdueSeconds past their NEXT_TRY. On an error it gives 0, with the reason in
    // lastError.
    TPublic q;
    q.setQuiet(true); // asked on a timer: a failure shows as no notice, not a box per tick
    if (!q.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM KITCHEN_TICKET WHERE STATE = 'Q' AND (FAILS > 0 OR NEXT_TRY < ?)"),
                     {kitchenNow().addSecs(-KitchenOverdueSeconds)})) {
        m_error = q.lastError().text();
        return 0;
    }
    return q.result().scalar().toInt();
}

namespace {

bool listRows(TPublic& q, const QString& where, const QVariantList& params, QList<KitchenQueueRow>* out)
{
    if (!q.OpenQuery(TicketColumns + where, params))
        return false;
    // Copied because readLines reopens q for each ticket and would replace the list being walked.
    const SqlResult rows = q.result();
    out->clear();
    for (int i = 0; i < rows.RecordCount(); ++i) {
        KitchenTicket t = ticketOf(rows, i);
        if (!readLines(q, &t))
            return false;
        KitchenQueueRow r;
        r.id = t.id;
        r.station = t.station;
        r.room = t.room;
        r.billId = t.billId;
        r.number = t.number;
        r.created = t.created;
        r.fails = rows.value(i, 11).toInt();
        r.error = rows.value(i, 12).toString();
        r.redirectedTo = rows.value(i, 14).toString();
        QStringList dishes;
        for (const KitchenTicketLine& l : t.lines)
            dishes << QStringLiteral("%1×%2").arg(l.name, quantityText(l.quantity));
        // Pieces of name×quantity are joined by 、, as in A×2、B×1.5. On a refund ticket, the shown
        // refund text and a colon come before them.
        r.summary = (t.refund ? KitchenText::shown(KitchenText::Refund) + QStringLiteral(": ") : QString()) + dishes.join(QStringLiteral("、"));
        out->append(r);
    }
    return true;
}

} // namespace

bool TKitchenOutboxObj::Queue(QList<KitchenQueueRow>* out)
{
    TPublic q;
    // Every queued ticket, claimed or not, oldest first.
    return listRows(q, QStringLiteral(" WHERE T.STATE = 'Q' ORDER BY T.TICKET_ID"), {}, out) || fail(q.lastError().text());
}

bool TKitchenOutboxObj::TicketsOfBill(qint64 billId, QList<KitchenQueueRow>* out)
{
    // All tickets of the bill except dropped ones, newest first.
    TPublic q;
    return listRows(q, QStringLiteral(" WHERE T.BILL_ID = ? AND T.STATE <> 'X' ORDER BY T.TICKET_ID DESC"), {billId}, out)
           || fail(q.lastError().text());
}

bool TKitchenOutboxObj::Retry(qint64 ticketId)
{
    // Only an unclaimed queued ticket is made due now; a claimed one waits for its sender or for
    // its lease to end.
    TPublic q;
    if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET NEXT_TRY = ? WHERE TICKET_ID = ? AND STATE = 'Q' AND CLAIMED_BY IS NULL"),
                   {kitchenNow(), ticketId}))
        return fail(q.lastError().text());
    return true;
}

bool TKitchenOutboxObj::Redirect(qint64 ticketId, qint64 groupId)
{
    TPublic q;
    // A groupId of 0 clears the redirect. Any queued ticket, claimed or not, can be redirected,
    // and no row changed is reported as already printed.
    if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET REDIRECT_GROUP_ID = ?, NEXT_TRY = ? WHERE TICKET_ID = ? AND STATE = 'Q'"),
                   {groupId == 0 ? QVariant() : QVariant(groupId), kitchenNow(), ticketId}))
        return fail(q.lastError().text());
    return q.rowsAffected() == 1 || fail(QCoreApplication::translate("KitchenOutbox", "厨房单已打印"));
}

bool TKitchenOutboxObj::Reprint(qint64 ticketId)
{
    // Only a sent ticket goes back to the queue, flagged as a reprint, due now and with its
    // failures cleared.
    TPublic q;
    if (!q.ExecSql(QStringLiteral("UPDATE KITCHEN_TICKET SET STATE = 'Q', REPRINT = '1', NEXT_TRY = ?, FAILS = 0, LAST_ERROR = NULL "
                                  "WHERE TICKET_ID = ? AND STATE = 'S'"),
                   {kitchenNow(), ticketId}))
        return fail(q.lastError().text());
    return q.rowsAffected() == 1 || fail(QCoreApplication::translate("KitchenOutbox", "厨房单还没有打印"));
}

std::optional<KitchenTicket> TKitchenOutboxObj::Ticket(qint64 ticketId)
{
    TPublic q;
    if (!q.OpenQuery(TicketColumns + QStringLiteral(" WHERE T.TICKET_ID = ?"), {ticketId}) || q.RecordCount() == 0) {
        m_error = q.lastError().text();
        return std::nullopt;
    }
    KitchenTicket t = ticketOf(q.result(), 0);
    if (!readLines(q, &t)) {
        m_error = q.lastError().text();
        return std::nullopt;
    }
    return t;
}

// ---- the ticket as printed ------------------------------------------------------------------

int kitchenColumns(int dots)
{
    return dots == 384 ? 32 : 48;
}

namespace {

// Cuts a text into pieces of at most `width` columns (a GBK byte is a column).
QStringList wrap(const QString& text, int width)
{
    QStringList out;
    QString current;
    int used = 0;
    for (const QChar c : text) {
        const int w = gbkLength(QString(c));
        // A character moves on only when the piece already holds something, so a single character
        // wider than width still prints on its own line. For example, width 4 cuts a
        // three-character Chinese name into two characters and then one, each two columns wide.
        if (used + w > width && !current.isEmpty()) {
            out << current;
            current.clear();
            used = 0;
        }
        current += c;
        used += w;
    }
    // An empty text still yields one empty piece, so its line is printed.
    if (!current.isEmpty() || out.isEmpty())
        out << current;
    return out;
}

} // namespace

QVector<KitchenPrintLine> kitchenTicketLayout(const KitchenTicket& t, int columns)
{
    QVector<KitchenPrintLine> out;
    // Double-width lines fit half as many columns, so 48 columns give 24 per large line.
    const int large = columns / 2; // double width
    const auto add = [&out](const QStringList& parts, bool big) {
        for (const QString& p : parts)
            out.append({p, big});
    };
    QStringList marks;
    if (t.test)
        marks << KitchenText::shown(KitchenText::TestTicket);
    if (t.reprint)
        marks << KitchenText::shown(KitchenText::Reprint);
    if (t.refund)
        marks << KitchenText::shown(KitchenText::Refund);
    else if (t.added)
        marks << KitchenText::shown(KitchenText::Added);
    // A test ticket shows only the station, with no number, and it also skips the bill-number
    // line.
    add(wrap(t.test ? t.station : QStringLiteral("%1  No.%2").arg(t.station).arg(t.number), large), true);
    if (!marks.isEmpty())
        add(wrap(QStringLiteral("【%1】").arg(marks.join(QStringLiteral("】【"))), large), true);
    add(wrap(QCoreApplication::translate("KitchenTicket", "房间：%1").arg(t.room), large), true);
    if (!t.test)
        add(wrap(QCoreApplication::translate("KitchenTicket", "单号：%1").arg(t.billId), columns), false);
    add(wrap(QCoreApplication::translate("KitchenTicket", "时间：%1").arg(t.created.toString(QStringLiteral("yyyy-MM-dd HH:mm"))), columns), false);
    add(wrap(QCoreApplication::translate("KitchenTicket", "服务员：%1").arg(t.waiter), columns), false);
    add({QString(columns, QLatin1Char('-'))}, false);
    for (const KitchenTicketLine& l : t.lines) {
        // A refund ticket always shows a negative quantity, whatever the sign stored; for example,
        // 2 of unit 份 prints as ×-2份.
        const QString qty = QStringLiteral("×%1%2").arg(quantityText(t.refund ? -std::abs(l.quantity) : l.quantity), l.unit);
        add(wrap(QStringLiteral("%1 %2").arg(l.name, qty), large), true);
        if (!l.remark.trimmed().isEmpty())
            add(wrap(QStringLiteral("  (%1)").arg(l.remark.trimmed()), large), true);
    }
    add({QString(columns, QLatin1Char('-'))}, false);
    return out;
}

QByteArray kitchenTicketEscPos(const KitchenTicket& t, int dots)
{
    QByteArray out("\x1b\x40", 2); // ESC @: initialise
    out += QByteArray("\x1c\x26", 2); // FS &: Chinese characters (GBK)
    bool big = false;
    // The size command is sent only when a line's size differs from the one before. A large last
    // line is set back to normal before the feed and cut.
    for (const KitchenPrintLine& l : kitchenTicketLayout(t, kitchenColumns(dots))) {
        if (l.large != big) {
            out += QByteArray("\x1d\x21", 2); // GS !: character size
            out += char(l.large ? 0x11 : 0x00);
            big = l.large;
        }
        // Text goes out in GBK, the encoding selected by the FS & command above.
        out += toGbk(l.text);
        out += '\n';
    }
    if (big)
        out += QByteArray("\x1d\x21\x00", 3);
    out += QByteArray("\x1b\x64\x04", 3);     // ESC d 4: feed past the tear bar
    out += QByteArray("\x1d\x56\x42\x00", 4); // GS V 66 0: partial cut
    return out;
}

KitchenTicket kitchenTestTicket(const KitchenRoute& route)
{
    KitchenTicket t;
    t.groupId = route.groupId;
    t.station = route.groupName;
    t.room = QCoreApplication::translate("KitchenTicket", "测试");
    t.created = kitchenNow();
    t.test = true;
    // The single sample line carries the route text as its remark, so the print shows where the
    // station is routed.
    t.lines.append({QCoreApplication::translate("KitchenTicket", "测试菜品"), 1, QCoreApplication::translate("KitchenTicket", "份"), kitchenRouteText(route)});
    return t;
}

} // namespace qavo
