/*
 * Reads and writes DESTINE reservations and the ROOM use flags, all through the one TPublic runner
 * m_query, whose last result, error and row count every method reads right after its own
 * statement. A booking goes through RecordDestine: validate the start, open a transaction, check
 * the slot, insert unless the slot index refuses the row, hold a free room when the start is in
 * the running day part, commit, then announce on DayChannel. The listings are assembled from
 * shared column lists that name each column by its caption. Room flags follow the reservations:
 * LockRooms, then RoomUseDue and SetRoomUse per room via SetRoomsFromReservations, while
 * MarkDueRooms moves free rooms to held as their day part begins.
 */
#include "destineinfoobj.h"

#include "captions.h"
#include "roominfo.h"

#include "core/changenotice.h"
#include "core/codes.h"
#include "core/sqlerror.h"

#include <algorithm>

#include <QCoreApplication>

namespace qavo {
namespace {

// Qt binds a null QString as NULL; the original wrote empty texts as ''.
QVariant text(const QString& s)
{
    return s.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(s);
}

QVariant dateTime(const QDateTime& t)
{
    // An invalid date-time binds as a null QVariant, so the column gets NULL rather than a
    // malformed time.
    return t.isValid() ? QVariant(t) : QVariant();
}

// "expression AS caption, …" for a listing's columns.
QString selectList(std::initializer_list<std::pair<const char*, QString>> columns)
{
    // Every entry, the last one included, ends in ", ", so a caller appends the next expression
    // directly; for example, detailColumns plus useStateLive is followed straight by the pay-state
    // CASE.
    QString out;
    for (const auto& [expression, caption] : columns)
        out += QString::fromUtf8(expression) + as(caption) + QStringLiteral(", ");
    return out;
}

// Columns of the reservation detail listing up to 容量; the two listings differ in the columns after it.
// The card's name is listed twice from one join: a second join of the same card cost the list's
// reload a fifth of its time on PostgreSQL, which plans the statement afresh for every slot.
const QString detailColumns = QStringLiteral("SELECT ")
    + selectList({{"A.DESTINE_ID", DestineColumn::Destine},
                  {"A.DESTINE_NBR", DestineColumn::Phone},
                  {"A.SERV_ID", DestineColumn::Customer},
                  {"CASE A.SEX WHEN '0' THEN '男' ELSE '女' END", DestineColumn::Sex},
                  {"A.BIRTHDAY", DestineColumn::Birthday},
                  {"A.CARD_ID", DestineColumn::CardId},
                  {"E.CARD_NAME", DestineColumn::Card},
                  {"A.ADDRESS", DestineColumn::Address},
                  {"A.WORK_UNIT", DestineColumn::WorkUnit},
                  {"A.WORK_FUNCTION", DestineColumn::WorkFunction},
                  {"A.FAVOURITE", DestineColumn::Favourite},
                  {"A.RECOMMEND_ID", DestineColumn::SourceId},
                  {"A.RECOMMEND_NAME", DestineColumn::SourceName},
                  {"A.MANAGER_ID", DestineColumn::Operator},
                  {"A.PLACE", DestineColumn::Place},
                  {"A.PEC_RECORD", DestineColumn::Remark},
                  {"A.CREATE_DATE", QStringLiteral("CREATE_DATE")},
                  {"A.STATE", QStringLiteral("STATE")},
                  {"CASE A.DESTINE_FLAG WHEN '0' THEN '来电预定' ELSE '前台预定' END", DestineColumn::Flag},
                  {"A.DEPICTION", QStringLiteral("DEPICTION")},
                  {"E.CARD_NAME", QStringLiteral("CARD_NAME")},
                  {"A.ROOM_ID", DestineColumn::Room},
                  {"A.ROOM_TYPE_ID", DestineColumn::RoomType},
                  {"F.POST_NBR", DestineColumn::PostCode},
                  {"F.CAR_NBR", DestineColumn::CarNumber},
                  {"A.SERV_NAME", DestineColumn::Name},
                  {"D.ROOM_TYPE_NAME", DestineColumn::RoomTypeName},
                  {"A.ROOM_NAME", DestineColumn::RoomName},
                  {"A.PHONE_TIME", DestineColumn::Booked},
                  {"A.PREPARE_TIME", DestineColumn::Start},
                  {"C.COMPACITY", DestineColumn::Capacity}});

// Maps the room's current flag: '0' is 空闲, '1' is 预占, and any other value, NULL included, is 占用.
const QString useStateLive = selectList({{"CASE C.USE_STATE WHEN '0' THEN '空闲' WHEN '1' THEN '预占' ELSE '占用' END", DestineColumn::UseState}});

// Unsettled: anything but "JF4", an empty or missing state included (as the slot index counts it).
const QString unsettled = QStringLiteral("(PAY_STATE IS NULL OR PAY_STATE <> 'JF4')");
// The same in the words of the slot index's condition, which both databases must see to use it.
const QString slotIndexUnsettled = QStringLiteral("COALESCE(PAY_STATE, '') <> 'JF4'");

} // namespace

TDestineInfoObj::TDestineInfoObj(DbConnection* connection) : m_query(connection) {}

// 25 columns against 25 placeholders, bound in destineValues' order; DESTINE_ID is left out and
// comes back from InsertReturning.
const QString insertDestine = QStringLiteral(
        "INSERT INTO DESTINE(DESTINE_NBR, PHONE_TIME, PREPARE_TIME, SERV_ID, SERV_NAME, SEX, BIRTHDAY, CARD_ID, ADDRESS, "
        "WORK_UNIT, WORK_FUNCTION, FAVOURITE, RECOMMEND_ID, RECOMMEND_NAME, MANAGER_ID, PLACE, ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, "
        "PEC_RECORD, CREATE_DATE, STATE, DESTINE_FLAG, DEPICTION, PAY_STATE) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

namespace {
// The order must match insertDestine's column list one to one: ids bind as they are, texts go
// through text() and times through dateTime().
QVariantList destineValues(const TDestine& d)
{
    // The birthday keeps its date only.
    const QVariant birthday = d.Birthday.isValid() ? QVariant(QDateTime(d.Birthday, QTime(0, 0))) : QVariant();
    return {text(d.DestineNbr), dateTime(d.PhoneTime), dateTime(d.PrepareTime), d.ServId, text(d.ServName),
            text(d.Sex), birthday, d.CardId, text(d.Address), text(d.WorkUnit), text(d.WorkFunction),
            text(d.Favourite), d.RecommendId, text(d.RecommendName), d.ManagerId, text(d.Place), d.RoomId,
            text(d.RoomName), d.RoomTypeId, text(d.PecRecord), dateTime(d.CreateDate), text(d.State),
            text(d.DestineFlag), text(d.Depiction), text(d.PayState)};
}
} // namespace

qint64 TDestineInfoObj::AddDestine(const TDestine& d)
{
    return m_query.InsertReturning(insertDestine, destineValues(d), QStringLiteral("DESTINE_ID"));
}

bool TDestineInfoObj::DeleteDestine(qint64 destineId)
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM DESTINE WHERE DESTINE_ID = ?"), {destineId});
}

bool TDestineInfoObj::SetPayState(qint64 destineId, const QString& payState)
{
    return m_query.ExecSql(QStringLiteral("UPDATE DESTINE SET PAY_STATE = ? WHERE DESTINE_ID = ?"), {text(payState), destineId});
}

bool TDestineInfoObj::IsPayState(qint64 destineId, const QString& payState)
{
    if (!m_query.OpenQuery(QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE DESTINE_ID = ? AND PAY_STATE = ?"),
                           {destineId, text(payState)}))
        return false;
    return m_query.result().scalar().toLongLong() > 0;
}

// A compare-and-set: the row changes only if it still holds `from`, so when two workstations race,
// the later one gets true with *changed false. changed must not be null, and it stays false on any
// failure.
bool TDestineInfoObj::ChangePayState(qint64 destineId, const QString& from, const QString& to, bool* changed, bool* slotTaken)
{
    const QString sql = QStringLiteral("UPDATE DESTINE SET PAY_STATE = ? WHERE DESTINE_ID = ? AND PAY_STATE = ?");
    *changed = false;
    if (!execSlotGuarded(sql, {to, destineId, from}, slotTaken))
        return false;
    *changed = m_query.rowsAffected() > 0;
    return true;
}

bool TDestineInfoObj::SetDestineRoom(qint64 destineId, qint64 roomId, qint64 roomTypeId, const QString& roomName, bool* slotTaken)
{
    // Moving a reservation into a room whose slot is already taken is reported through slotTaken
    // rather than as an error.
    return execSlotGuarded(QStringLiteral("UPDATE DESTINE SET ROOM_ID = ?, ROOM_NAME = ?, ROOM_TYPE_ID = ? WHERE DESTINE_ID = ?"),
                           {roomId, text(roomName), roomTypeId, destineId}, slotTaken);
}

bool TDestineInfoObj::execSlotGuarded(const QString& sql, const QVariantList& params, bool* slotTaken)
{
    // With no slotTaken pointer, the runner reports any error itself.
    if (!slotTaken)
        return m_query.ExecSql(sql, params);
    // The slot index refusing the row is the caller's to word; anything else is reported as usual.
    *slotTaken = false;
    m_query.setQuiet(true);
    const bool ok = m_query.ExecSql(sql, params);
    // Quiet mode is switched off before the error is inspected, whatever it was before the call.
    m_query.setQuiet(false);
    if (ok)
        return true;
    if (isUniqueViolation(m_query.lastError()))
        *slotTaken = true;
    else
        reportSqlError({QCoreApplication::translate("TDestineInfoObj", "错误"), TPublic::ExecErrorText, sql, m_query.lastError().text()});
    return false;
}

namespace {
// fromRow reads these fields by position 0 to 6; LockDestines appends DESTINE_ID as position 7.
const QString destineFields = QStringLiteral("PAY_STATE, SERV_ID, SERV_NAME, ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, PREPARE_TIME");
}

TDestine TDestineInfoObj::fromRow(qint64 destineId, const QVariantList& row)
{
    TDestine d;
    d.DestineId = destineId;
    // Trimmed so that surrounding blanks don't defeat comparisons with the pay-state codes.
    d.PayState = row.value(0).toString().trimmed();
    d.ServId = row.value(1).toLongLong();
    d.ServName = row.value(2).toString();
    d.RoomId = row.value(3).toLongLong();
    d.RoomName = row.value(4).toString();
    d.RoomTypeId = row.value(5).toLongLong();
    d.PrepareTime = parseSqlDateTime(row.value(6));
    return d;
}

bool TDestineInfoObj::LockDestines(const QList<qint64>& destineIds, QHash<qint64, TDestine>* out)
{
    // out is emptied first; an empty id list answers true without a statement, and ids with no row
    // are simply absent from out.
    out->clear();
    if (destineIds.isEmpty())
        return true;
    QVariantList ids;
    for (qint64 id : destineIds)
        ids << id;
    QStringList marks(ids.size(), QStringLiteral("?"));
    // The rows are locked as the sorted result hands them over, that is in ascending id.
    QString sql = QStringLiteral("SELECT ") + destineFields + QStringLiteral(", DESTINE_ID FROM DESTINE WHERE DESTINE_ID IN (")
                  + marks.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY DESTINE_ID");
    // FOR UPDATE keeps the rows locked until the surrounding transaction ends; taking the locks in
    // ascending id gives every workstation the same order, which avoids a deadlock between
    // overlapping sets.
    if (m_query.dialect() == Dialect::Postgres)
        sql += QStringLiteral(" FOR UPDATE");
    if (!m_query.OpenQuery(sql, ids))
        return false;
    for (const QVariantList& row : m_query.result().rows)
        out->insert(row.value(7).toLongLong(), fromRow(row.value(7).toLongLong(), row));
    return true;
}

Result<std::optional<TDestine>> TDestineInfoObj::GetDestine(qint64 destineId)
{
    const bool ok = m_query.OpenQuery(QStringLiteral("SELECT ") + destineFields + QStringLiteral(" FROM DESTINE WHERE DESTINE_ID = ?"),
                                      {destineId});
    std::optional<TDestine> d;
    if (ok && m_query.RecordCount() > 0)
        d = fromRow(destineId, m_query.result().rows.first());
    // A missing row leaves the optional empty; only a failed statement makes it a failure.
    return resultOf(m_query, ok, d);
}

Result<BookingMessage> TDestineInfoObj::CheckSlotFree(qint64 roomId, const QString& roomName, const QDateTime& start,
                                                      qint64 destineId, const QDateTime& now)
{
    // The range is the whole day part that contains the start, not only the start minute.
    const TimeRange r = dayPartRange(start.date(), dayPartOf(start));
    // DESTINE_ID <> ? excludes the reservation being edited, so it never collides with itself; a
    // new one passes an id no row has.
    const bool ok = m_query.OpenQuery(QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE ROOM_ID = ? AND DESTINE_ID <> ? "
                                                     "AND PREPARE_TIME >= ? AND PREPARE_TIME < ? AND ")
                                          + unsettled + QStringLiteral(" LIMIT 1"),
                                      {roomId, destineId, r.start, r.end});
    const bool taken = ok && !m_query.result().isEmpty();
    // Only when the slot is taken does takenVerdict word the refusal from the start and today's
    // date.
    return resultOf(m_query, ok, bookingMessage(taken ? takenVerdict(start, now.date()) : BookingVerdict::Allowed, roomName));
}

BookingMessage TDestineInfoObj::CheckDestineTime(qint64 roomId, const QString& roomName, const QDateTime& start, const QDateTime& now)
{
    const QDate today = now.date();
    // A past day is refused before any statement runs.
    if (start.date() < today)
        return bookingMessage(BookingVerdict::PastDay, roomName);
    const TimeRange r = dayPartRange(start.date(), dayPartOf(start));
    // The statement's success isn't checked here; RecordDestine reads lastError right after the
    // call to catch a failure.
    m_query.OpenQuery(QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE ROOM_ID = ? AND PREPARE_TIME >= ? AND PREPARE_TIME < ? AND ")
                          + unsettled + QStringLiteral(" LIMIT 1"),
                      {roomId, r.start, r.end});
    return bookingMessage(bookingVerdict(start, today, !m_query.result().isEmpty()), roomName);
}

bool TDestineInfoObj::IsRoomDestined(qint64 roomId, int hour, const QDate& date)
{
    const TimeRange r = dayPartRange(date, dayPartOfHour(hour));
    // Unlike the other checks, this counts every reservation in the day part, settled ones
    // included.
    m_query.OpenQuery(QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE ROOM_ID = ? AND PREPARE_TIME >= ? AND PREPARE_TIME < ? LIMIT 1"),
                      {roomId, r.start, r.end});
    return !m_query.result().isEmpty();
}

DestineRecordOutcome TDestineInfoObj::RecordDestine(const TDestine& d, const QDateTime& now)
{
    DestineRecordOutcome out;
    // Resets out first so no field set before a failure leaks into the outcome.
    const auto fail = [&out] {
        out = DestineRecordOutcome();
        out.kind = DestineRecordOutcome::Failed;
        out.title = QCoreApplication::translate("TDestineInfoObj", "提示");
        out.text = QCoreApplication::translate("TDestineInfoObj", "保存数据失败！");
        return out;
    };
    if (!d.PrepareTime.isValid())
        return fail();
    // Compares full date-times, so a start even a minute ago gives the StartInPast warning, not a
    // failure.
    if (d.PrepareTime < now) {
        out.kind = DestineRecordOutcome::StartInPast;
        out.title = QCoreApplication::translate("TDestineInfoObj", "提醒");
        out.text = QCoreApplication::translate("TDestineInfoObj", "预定时间不能小于当前时间！");
        out.warning = true;
        return out;
    }
    const auto refuse = [&out](const BookingMessage& m) {
        out.kind = DestineRecordOutcome::Refused;
        out.title = m.title;
        out.text = m.text;
        out.warning = m.warning;
        return out;
    };

    // The check runs inside the transaction; the slot index settles a race the check cannot see.
    Transaction tx(m_query.connection());
    // Each return between here and tx.commit() leaves the transaction uncommitted.
    if (!tx.started())
        return fail();
    const BookingMessage check = CheckDestineTime(d.RoomId, d.RoomName, d.PrepareTime, now);
    if (m_query.lastError().isValid())
        return fail();
    if (!check.allowed())
        return refuse(check);

    // A slot taken by another workstation since the check makes the slot index skip the row; doing
    // nothing (rather than failing) keeps the PostgreSQL transaction usable.
    const qint64 id = m_query.InsertReturning(insertDestine + QStringLiteral(" ON CONFLICT DO NOTHING"), destineValues(d),
                                              QStringLiteral("DESTINE_ID"));
    if (m_query.lastError().isValid())
        return fail();
    // No error and no id means the conflict clause skipped the row, so another workstation took
    // the slot; it is refused with the same wording the check would give.
    if (id <= 0)
        return refuse(bookingMessage(takenVerdict(d.PrepareTime, now.date()), d.RoomName));
    // Only a free room is held: an occupied one keeps the "2" of its open bill.
    bool hold = false;
    // Only a start in the running day part holds the room now; later bookings are held by
    // MarkDueRooms once their day part begins. The USE_STATE = Free condition leaves an occupied
    // or already held room untouched.
    if (isInCurrentDayPart(d.PrepareTime, now)) {
        if (!m_query.ExecSql(QStringLiteral("UPDATE ROOM SET USE_STATE = ? WHERE ROOM_ID = ? AND USE_STATE = ?"),
                             {RoomUse::Held, d.RoomId, RoomUse::Free}))
            return fail();
        hold = m_query.rowsAffected() > 0;
    }
    if (!tx.commit())
        return fail();
    // Announced only after the commit, so workstations that reload on the notice see the new row.
    announceChange(DayChannel, m_query.connection());
    out.kind = DestineRecordOutcome::Recorded;
    out.destineId = id;
    out.roomHeld = hold;
    out.title = QCoreApplication::translate("TDestineInfoObj", "提示");
    out.text = QCoreApplication::translate("TDestineInfoObj", "处理成功！");
    return out;
}

SqlResult TDestineInfoObj::QueryDestine(qint64 destineId, const QDate& date)
{
    const TimeRange r = dayRange(date);
    // The date bounds the id too: a reservation that starts on another day gives an empty result.
    // LEFT JOIN ROOM keeps a reservation whose room row is gone.
    m_query.OpenQuery(detailColumns + useStateLive
                          + QStringLiteral("CASE A.PAY_STATE WHEN 'JF0' THEN '未消费' WHEN 'JF1' THEN '未结账' ELSE '已结账' END")
                          + as(DestineColumn::PayState)
                          + QStringLiteral(
                              " FROM DESTINE A LEFT JOIN ROOM C ON A.ROOM_ID = C.ROOM_ID "
                              "LEFT JOIN ROOM_TYPE D ON A.ROOM_TYPE_ID = D.ROOM_TYPE_ID LEFT JOIN CARD E ON A.CARD_ID = E.CARD_ID "
                              "LEFT JOIN SERVICE F ON A.SERV_ID = F.SERV_ID "
                              "WHERE A.DESTINE_ID = ? AND A.PREPARE_TIME >= ? AND A.PREPARE_TIME < ? ORDER BY A.DESTINE_ID"),
                      {destineId, r.start, r.end});
    return m_query.result();
}

SqlResult TDestineInfoObj::QueryDayDestine(const QString& roomTypeId, const QString& dayPart, const QDate& date, QString* countLabel,
                                           const QDate& today)
{
    const TimeRange r = slotRange(date, dayPart);
    // A later day's bookings always show as held, whatever the room's flag says now.
    QString sql = detailColumns + (date > today ? selectList({{"'预占'", DestineColumn::UseState}}) : useStateLive)
                  + QStringLiteral("CASE A.PAY_STATE WHEN 'JF0' THEN '未消费' WHEN 'JF1' THEN '未结账' WHEN 'JF4' THEN '已结账' ELSE '未消费' END")
                  + as(DestineColumn::PayState)
                  + QStringLiteral(
                      " FROM DESTINE A JOIN ROOM C ON C.ROOM_ID = A.ROOM_ID "
                      "LEFT JOIN ROOM_TYPE D ON C.ROOM_TYPE_ID = D.ROOM_TYPE_ID LEFT JOIN CARD E ON A.CARD_ID = E.CARD_ID LEFT JOIN SERVICE F ON A.SERV_ID = F.SERV_ID "
                      "WHERE A.PREPARE_TIME >= ? AND A.PREPARE_TIME < ?");
    QVariantList params{r.start, r.end};
    if (!roomTypeId.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND D.ROOM_TYPE_ID = ?");
        params << roomTypeId.trimmed().toLongLong();
    }
    sql += QStringLiteral(" ORDER BY D.ROOM_TYPE_NAME, C.ROOM_NAME, A.DESTINE_ID");
    m_query.OpenQuery(sql, params);
    const SqlResult& res = m_query.result();
    if (countLabel) {
        const int n = res.value(0, 0).toLongLong() > 0 ? res.RecordCount() : 0;
        *countLabel = QCoreApplication::translate("TDestineInfoObj", "当前占用客房数:%1").arg(n);
    }
    return res;
}

// roomTypeSwitch "0" restricts the rows to roomTypeId; any other value lists every room.
SqlResult TDestineInfoObj::QueryRoomState(const QString& roomTypeId, const QString& dayPart, const QDate& date,
                                          const QString& roomTypeSwitch, QString* countLabel)
{
    const TimeRange r = slotRange(date, dayPart);
    // A room takes the state of its unsettled reservation in the slot (the latest one when the
    // slot is the whole day); without one it is free. PostgreSQL reads the slot's reservations
    // once and joins them (a probe per room took three times as long); SQLite probes its index.
    QString sql = m_query.dialect() == Dialect::Postgres
                      ? QStringLiteral(
                            "SELECT R.ROOM_TYPE_ID AS room_type_id, R.ROOM_ID AS room_id, R.ROOM_NAME%1, "
                            "CASE S.PAY_STATE WHEN 'JF0' THEN '预占' WHEN 'JF1' THEN '占用' ELSE '空闲' END%2 FROM ROOM R "
                            "LEFT JOIN (SELECT ROOM_ID, PAY_STATE, ROW_NUMBER() OVER (PARTITION BY ROOM_ID ORDER BY PREPARE_TIME DESC, "
                            "DESTINE_ID DESC) AS N FROM DESTINE WHERE PREPARE_TIME >= ? AND PREPARE_TIME < ? "
                            "AND (PAY_STATE IS NULL OR PAY_STATE <> 'JF4')) S ON S.ROOM_ID = R.ROOM_ID AND S.N = 1")
                      : QStringLiteral(
                            "SELECT R.ROOM_TYPE_ID AS room_type_id, R.ROOM_ID AS room_id, R.ROOM_NAME%1, "
                            "CASE (SELECT S.PAY_STATE FROM DESTINE S WHERE S.ROOM_ID = R.ROOM_ID AND S.PREPARE_TIME >= ? AND S.PREPARE_TIME < ? "
                            "AND (S.PAY_STATE IS NULL OR S.PAY_STATE <> 'JF4') ORDER BY S.PREPARE_TIME DESC, S.DESTINE_ID DESC LIMIT 1) "
                            "WHEN 'JF0' THEN '预占' WHEN 'JF1' THEN '占用' ELSE '空闲' END%2 FROM ROOM R");
    // Both captions are substituted in one pass, so a "%" in a caption isn't read as another
    // placeholder.
    sql = sql.arg(as(DestineColumn::RoomName), as(DestineColumn::UseState));
    QVariantList params{r.start, r.end};
    if (roomTypeSwitch == QLatin1String("0")) {
        sql += QStringLiteral(" WHERE R.ROOM_TYPE_ID = ?");
        params << roomTypeId.trimmed().toLongLong();
    }
    sql += QStringLiteral(" ORDER BY R.ROOM_TYPE_ID, R.ROOM_NAME");
    m_query.OpenQuery(sql, params);
    const SqlResult& res = m_query.result();
    if (countLabel) {
        // Rooms are counted only when the first row's room_type_id is non-empty text.
        const bool any = !res.value(0, 0).toString().isEmpty();
        *countLabel = QCoreApplication::translate("TDestineInfoObj", "客房数:%1").arg(any ? res.RecordCount() : 0);
    }
    return res;
}

int TDestineInfoObj::MarkDueRooms(const QDateTime& now)
{
    // Returns the number of rooms moved from '0' to '1', 0 when none is due, and -1 on any
    // failure.
    const TimeRange r = dayPartRange(now.date(), dayPartOf(now));
    const QString due = QStringLiteral("USE_STATE = '0' AND ROOM_ID IN ("
                                       "SELECT ROOM_ID FROM DESTINE WHERE PREPARE_TIME >= ? AND PREPARE_TIME < ? AND PAY_STATE = 'JF0')");
    // Every notice reloads every workstation's board: most find nothing due, and one read
    // without a transaction or a lock answers that (the locked pass below checks again).
    if (!m_query.OpenQuery(QStringLiteral("SELECT 1 FROM ROOM WHERE ") + due + QStringLiteral(" LIMIT 1"), {r.start, r.end}))
        return -1;
    if (m_query.RecordCount() == 0)
        return 0;
    Transaction tx(m_query.connection());
    if (!tx.started())
        return -1;
    // A waiting lock hands over the room as the other workstation left it, but not the
    // reservations it changed: the update below reads those afresh.
    if (m_query.dialect() == Dialect::Postgres
        && !m_query.OpenQuery(QStringLiteral("SELECT ROOM_ID FROM ROOM WHERE ") + due + QStringLiteral(" ORDER BY ROOM_ID FOR UPDATE"),
                              {r.start, r.end}))
        return -1;
    // The same condition runs again inside the transaction, so a room changed since the unlocked
    // probe is not overwritten.
    if (!m_query.ExecSql(QStringLiteral("UPDATE ROOM SET USE_STATE = '1' WHERE ") + due, {r.start, r.end}))
        return -1;
    const int held = m_query.rowsAffected();
    if (!tx.commit())
        return -1;
    // No notice when nothing changed, so the board reloads don't trigger further reloads.
    if (held > 0)
        announceChange(DayChannel, m_query.connection());
    return held;
}

bool TDestineInfoObj::LockRooms(const QList<qint64>& roomIds, QHash<qint64, LockedRoom>* out)
{
    // Sorted and deduplicated: [7, 3, 7] locks room 3, then room 7, once each. Rooms with no row
    // are absent from out.
    QList<qint64> ids = roomIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // On PostgreSQL each lock lasts until the caller's transaction ends; without FOR UPDATE the
    // rows are only read.
    const QString lock = m_query.dialect() == Dialect::Postgres ? QStringLiteral(" FOR UPDATE") : QString();
    out->clear();
    // One row at a time, in order: a single statement's lock order is the server's choice.
    for (qint64 id : ids) {
        if (!m_query.OpenQuery(QStringLiteral("SELECT STATE, USE_STATE FROM ROOM WHERE ROOM_ID = ?") + lock, {id}))
            return false;
        if (m_query.RecordCount() > 0) {
            const QVariantList& row = m_query.result().rows.first();
            out->insert(id, {row.value(0).toString().trimmed(), row.value(1).toString().trimmed()});
        }
    }
    return true;
}

// Returns '2' if the room has an open bill of any day, otherwise '1' if a waiting reservation
// starts between today's midnight and the end of the running day part, otherwise '0'; an empty
// string means the statement failed. A waiting reservation starting after the running day part
// gives '0'.
QString TDestineInfoObj::RoomUseDue(qint64 roomId, const QDateTime& now)
{
    // Today's reservations hold the room from the start of the day to the end of the running day part.
    const TimeRange part = dayPartRange(now.date(), dayPartOf(now));
    const QDateTime dayStart(now.date(), QTime(0, 0));
    // An open bill of any day: the slot index's own condition lets its partial index serve this,
    // which holds only the room's unsettled reservations; the room's index would read every
    // reservation the room ever had (4,000 and more after ten years, 20 ms at each settlement).
    if (!m_query.OpenQuery(QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM DESTINE WHERE ROOM_ID = ? AND ")
                               + slotIndexUnsettled
                               + QStringLiteral(" AND PAY_STATE = 'JF1') THEN '2' "
                                                "WHEN EXISTS (SELECT 1 FROM DESTINE WHERE ROOM_ID = ? AND ")
                               + unsettled
                               + QStringLiteral(" AND PAY_STATE = 'JF0' AND PREPARE_TIME >= ? AND PREPARE_TIME < ?) THEN '1' "
                                                "ELSE '0' END"),
                           {roomId, roomId, dayStart, part.end})
        || m_query.RecordCount() == 0)
        return {};
    return m_query.result().scalar().toString().trimmed();
}

bool TDestineInfoObj::SetRoomUse(qint64 roomId, const QString& useState)
{
    // Writes the flag unconditionally; SetRoomsFromReservations calls it only when the flag
    // differs.
    return m_query.ExecSql(QStringLiteral("UPDATE ROOM SET USE_STATE = ? WHERE ROOM_ID = ?"), {useState, roomId});
}

bool TDestineInfoObj::SetRoomsFromReservations(const QList<qint64>& roomIds, const QDateTime& now,
                                               const QHash<qint64, LockedRoom>* locked)
{
    QHash<qint64, LockedRoom> own;
    // A caller that already locked the rooms in its transaction passes them in; otherwise the
    // rooms are locked here, which needs a surrounding transaction to hold on PostgreSQL.
    if (!locked) {
        if (!LockRooms(roomIds, &own))
            return false;
        locked = &own;
    }
    QList<qint64> ids = locked->keys();
    std::sort(ids.begin(), ids.end());
    for (qint64 id : ids) {
        // Rooms locked but not asked for are skipped, as are rooms asked for that have no row.
        if (!roomIds.contains(id))
            continue;
        const QString use = RoomUseDue(id, now);
        // A failed read stops the loop with false; rooms handled earlier in the loop may already
        // be written.
        if (use.isEmpty())
            return false;
        // Compared with the flag read under the lock, so an unchanged room is not written again.
        if (use != locked->value(id).use && !SetRoomUse(id, use))
            return false;
    }
    return true;
}

} // namespace qavo
