/*
 * Finds rows that break the bill, payment, reservation and room rules, and can set room states
 * back in line with the reservations. Check runs each entry of rules() on the shared m_query and
 * turns every returned row into a finding through that rule's text function. It then adds the room
 * findings of roomFindings and the rooms holding several of today's open bills. The first failed
 * query ends it with ok still false. RepairRoomStates recomputes the room findings inside a
 * transaction and applies each with an UPDATE that repeats its condition, so only rooms still
 * wrong are changed and reported.
 */
#include "consistency.h"

#include "core/dayparts.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace qavo {

namespace {

using Row = QVariantList;

// Keys print as integers; a NULL or non-numeric value prints as 0.
QString n(const QVariant& v) { return QString::number(v.toLongLong()); }
QString t(const QVariant& v) { return v.toString().trimmed(); }

// One check: sql returns only offending rows, and text reads their columns by position, so the
// SELECT list and the arg() calls must change together.
struct Rule {
    const char* name;
    QString sql;
    std::function<QString(const Row&)> text;
};

// Reservations that hold a room besides open bills: today's, once their day part has begun.
TimeRange holdingRange(const QDateTime& now)
{
    // The range runs from midnight to the end of the running day part, so earlier bookings of
    // today count as well, while a booking whose time is at or after part.end does not.
    const TimeRange part = dayPartRange(now.date(), dayPartOf(now));
    return {QDateTime(now.date(), QTime(0, 0)), part.end};
}

// Binds two values, the start and end of holdingRange. 'JF1' reservations hold the room at any
// time, 'JF0' ones only inside the range. The alias r must be the outer ROOM row.
const QString roomHeld = QStringLiteral(
    "EXISTS (SELECT 1 FROM DESTINE d WHERE d.ROOM_ID = r.ROOM_ID AND (d.PAY_STATE = 'JF1' OR "
    "(d.PAY_STATE = 'JF0' AND d.PREPARE_TIME >= ? AND d.PREPARE_TIME < ?)))");
const QString roomOpenBill = QStringLiteral("EXISTS (SELECT 1 FROM DESTINE d WHERE d.ROOM_ID = r.ROOM_ID AND d.PAY_STATE = 'JF1')");

// The slot expression is two GROUP BY terms: the date, and whether the hour is past 15. On SQLite
// both are cut from the stored text, so for 'yyyy-MM-dd 18:00' substr(…, 12, 2) gives 18 and the
// booking falls in the later half, while one at 11:30 falls in the earlier half.
std::vector<Rule> rules(Dialect dialect)
{
    // The slot of a reservation as the unique index of the schema sees it.
    const QString slot = dialect == Dialect::Postgres
                             ? QStringLiteral("CAST(PREPARE_TIME AS DATE), (EXTRACT(HOUR FROM PREPARE_TIME) > 15)")
                             : QStringLiteral("substr(PREPARE_TIME, 1, 10), (CAST(substr(PREPARE_TIME, 12, 2) AS INTEGER) > 15)");
    // QString::arg fills every %1, so each column is compared in both MIN and MAX. NULL counts as
    // 0, so a NULL amount and a 0 amount agree.
    const QString sameAmounts = QStringLiteral("MIN(COALESCE(%1, 0)) <> MAX(COALESCE(%1, 0))");
    // An account is reported when any one of these columns differs between its payment rows.
    QStringList amountTests;
    for (const char* c : {"PAY_METHOD", "CARD_FEE_CHARGE", "ROOM_CHARGE", "PEC_CHARGE", "PEC_FEE_CHARGE", "DUE_CHARGE", "REAL_CHARGE"})
        amountTests << sameAmounts.arg(QLatin1String(c));

    // The rules run in this order, so findings come rule by rule and, within a rule, in its ORDER
    // BY order.
    return {
        {"bill-without-account",
         QStringLiteral("SELECT c.BILL_ID, c.DESTINE_ID FROM CONSUME c WHERE NOT EXISTS "
                        "(SELECT 1 FROM BILL_ACCOUNT a WHERE a.BILL_ID = c.BILL_ID) ORDER BY c.BILL_ID"),
         [](const Row& r) { return TConsistencyObj::tr("帐单没有帐户行: BILL_ID=%1 DESTINE_ID=%2").arg(n(r[0]), n(r[1])); }},
        {"bill-accounts",
         QStringLiteral("SELECT BILL_ID, COUNT(*) FROM BILL_ACCOUNT GROUP BY BILL_ID HAVING COUNT(*) > 1 ORDER BY BILL_ID"),
         [](const Row& r) { return TConsistencyObj::tr("帐单有 %2 个帐户行: BILL_ID=%1").arg(n(r[0]), n(r[1])); }},
        {"account-without-bill",
         QStringLiteral("SELECT a.ROW_ID, a.BILL_ID, a.BILL_ACCOUNT FROM BILL_ACCOUNT a WHERE NOT EXISTS "
                        "(SELECT 1 FROM CONSUME c WHERE c.BILL_ID = a.BILL_ID) ORDER BY a.ROW_ID"),
         [](const Row& r) {
             return TConsistencyObj::tr("帐户行没有帐单: BILL_ACCOUNT.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3").arg(n(r[0]), n(r[1]), n(r[2]));
         }},
        {"line-without-bill",
         QStringLiteral("SELECT b.BILL_ID, COUNT(*) FROM BILL b WHERE NOT EXISTS (SELECT 1 FROM CONSUME c WHERE c.BILL_ID = b.BILL_ID) "
                        "GROUP BY b.BILL_ID ORDER BY b.BILL_ID"),
         [](const Row& r) { return TConsistencyObj::tr("%2 条消费明细没有帐单: BILL_ID=%1").arg(n(r[0]), n(r[1])); }},
        {"bill-without-reservation",
         QStringLiteral("SELECT c.BILL_ID, c.DESTINE_ID FROM CONSUME c WHERE NOT EXISTS "
                        "(SELECT 1 FROM DESTINE d WHERE d.DESTINE_ID = c.DESTINE_ID) ORDER BY c.BILL_ID"),
         [](const Row& r) { return TConsistencyObj::tr("帐单没有预定: BILL_ID=%1 DESTINE_ID=%2").arg(n(r[0]), n(r[1])); }},
        {"reservation-bills",
         QStringLiteral("SELECT d.DESTINE_ID, d.PAY_STATE, COUNT(c.BILL_ID) FROM DESTINE d "
                        "JOIN CONSUME c ON c.DESTINE_ID = d.DESTINE_ID GROUP BY d.DESTINE_ID, d.PAY_STATE "
                        "HAVING COUNT(c.BILL_ID) > 1 OR COALESCE(d.PAY_STATE, '') NOT IN ('JF1', 'JF4') "
                        "UNION ALL SELECT d.DESTINE_ID, d.PAY_STATE, 0 FROM DESTINE d WHERE d.PAY_STATE IN ('JF1', 'JF4') "
                        "AND NOT EXISTS (SELECT 1 FROM CONSUME c WHERE c.DESTINE_ID = d.DESTINE_ID) ORDER BY 1"),
         [](const Row& r) {
             // Two selects are united here. The first gives reservations with more than one bill,
             // or with a bill while their state is neither 'JF1' nor 'JF4' (NULL included through
             // COALESCE). The second gives 'JF1' or 'JF4' reservations with no bill at all, which
             // come back with a count of 0.
             return TConsistencyObj::tr("预定状态 %2 却有 %3 张帐单: DESTINE_ID=%1").arg(n(r[0]), t(r[1]), n(r[2]));
         }},
        {"bill-room",
         QStringLiteral("SELECT c.BILL_ID, c.DESTINE_ID, c.ROOM_ID, d.ROOM_ID FROM CONSUME c JOIN DESTINE d ON d.DESTINE_ID = c.DESTINE_ID "
                        "WHERE c.ROOM_ID <> d.ROOM_ID ORDER BY c.BILL_ID"),
         [](const Row& r) {
             // Rows whose ROOM_ID is NULL on either side compare as unknown and are not reported.
             return TConsistencyObj::tr("帐单与预定不在同一房台: BILL_ID=%1 DESTINE_ID=%2 CONSUME.ROOM_ID=%3 DESTINE.ROOM_ID=%4")
                 .arg(n(r[0]), n(r[1]), n(r[2]), n(r[3]));
         }},
        {"settled-without-payment",
         QStringLiteral("SELECT c.BILL_ID, c.DESTINE_ID FROM CONSUME c JOIN DESTINE d ON d.DESTINE_ID = c.DESTINE_ID "
                        "WHERE d.PAY_STATE = 'JF4' AND NOT EXISTS (SELECT 1 FROM PAY_BILL p WHERE p.BILL_ID = c.BILL_ID) ORDER BY c.BILL_ID"),
         [](const Row& r) { return TConsistencyObj::tr("已结帐单没有付款行: BILL_ID=%1 DESTINE_ID=%2").arg(n(r[0]), n(r[1])); }},
        {"payment-on-unsettled",
         QStringLiteral("SELECT p.ROW_ID, p.BILL_ID, d.DESTINE_ID, d.PAY_STATE FROM PAY_BILL p JOIN CONSUME c ON c.BILL_ID = p.BILL_ID "
                        "JOIN DESTINE d ON d.DESTINE_ID = c.DESTINE_ID WHERE COALESCE(d.PAY_STATE, '') <> 'JF4' ORDER BY p.ROW_ID"),
         [](const Row& r) {
             // A NULL state counts as unsettled through COALESCE, so a payment on such a
             // reservation is reported.
             return TConsistencyObj::tr("未结帐单有付款行: PAY_BILL.ROW_ID=%1 BILL_ID=%2 DESTINE_ID=%3 状态 %4").arg(n(r[0]), n(r[1]), n(r[2]), t(r[3]));
         }},
        {"payment-twice",
         QStringLiteral("SELECT BILL_ID, COUNT(*) FROM PAY_BILL GROUP BY BILL_ID HAVING COUNT(*) > 1 ORDER BY BILL_ID"),
         [](const Row& r) { return TConsistencyObj::tr("帐单付款 %2 次: BILL_ID=%1").arg(n(r[0]), n(r[1])); }},
        {"payment-without-bill",
         QStringLiteral("SELECT p.ROW_ID, p.BILL_ID, p.BILL_ACCOUNT FROM PAY_BILL p WHERE NOT EXISTS "
                        "(SELECT 1 FROM CONSUME c WHERE c.BILL_ID = p.BILL_ID) ORDER BY p.ROW_ID"),
         [](const Row& r) {
             return TConsistencyObj::tr("付款行没有帐单: PAY_BILL.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3").arg(n(r[0]), n(r[1]), n(r[2]));
         }},
        {"payment-account",
         QStringLiteral("SELECT p.BILL_ID, p.BILL_ACCOUNT, a.BILL_ACCOUNT FROM PAY_BILL p JOIN BILL_ACCOUNT a ON a.BILL_ID = p.BILL_ID "
                        "WHERE p.BILL_ACCOUNT <> a.BILL_ACCOUNT ORDER BY p.BILL_ID"),
         [](const Row& r) {
             // A bill with several account rows is joined once per row, so it can appear here more
             // than once; bill-accounts reports that case separately.
             return TConsistencyObj::tr("帐单在别的帐户结帐: BILL_ID=%1 PAY_BILL.BILL_ACCOUNT=%2 BILL_ACCOUNT=%3").arg(n(r[0]), n(r[1]), n(r[2]));
         }},
        {"payment-amounts",
         QStringLiteral("SELECT BILL_ACCOUNT, COUNT(*) FROM PAY_BILL GROUP BY BILL_ACCOUNT HAVING %1 ORDER BY BILL_ACCOUNT")
             .arg(amountTests.join(QStringLiteral(" OR "))),
         [](const Row& r) { return TConsistencyObj::tr("帐户的 %2 个付款行金额不一致: BILL_ACCOUNT=%1").arg(n(r[0]), n(r[1])); }},
        {"account-mixed",
         QStringLiteral("SELECT a.BILL_ACCOUNT, SUM(CASE WHEN d.PAY_STATE = 'JF4' THEN 1 ELSE 0 END), COUNT(*) FROM BILL_ACCOUNT a "
                        "JOIN CONSUME c ON c.BILL_ID = a.BILL_ID JOIN DESTINE d ON d.DESTINE_ID = c.DESTINE_ID GROUP BY a.BILL_ACCOUNT "
                        "HAVING MIN(CASE WHEN d.PAY_STATE = 'JF4' THEN 1 ELSE 0 END) <> MAX(CASE WHEN d.PAY_STATE = 'JF4' THEN 1 ELSE 0 END) "
                        "ORDER BY a.BILL_ACCOUNT"),
         [](const Row& r) {
             // The CASE gives 1 for 'JF4' and 0 otherwise. MIN differing from MAX means the
             // account has both kinds, and r[1] out of r[2] is how many of its bills are 'JF4'.
             return TConsistencyObj::tr("帐户混有已结和未结帐单 (%2/%3 已结): BILL_ACCOUNT=%1").arg(n(r[0]), n(r[1]), n(r[2]));
         }},
        {"account-own-bill",
         QStringLiteral("SELECT BILL_ACCOUNT, SUM(CASE WHEN GROUP_FLAG = '0' THEN 1 ELSE 0 END), COUNT(*) FROM BILL_ACCOUNT "
                        "GROUP BY BILL_ACCOUNT HAVING SUM(CASE WHEN GROUP_FLAG = '0' THEN 1 ELSE 0 END) <> 1 ORDER BY BILL_ACCOUNT"),
         [](const Row& r) {
             // r[1] counts the account's rows with GROUP_FLAG '0', which must be exactly one; none
             // and several get different texts.
             return r[1].toLongLong() == 0
                        ? TConsistencyObj::tr("合并帐单指向没有主帐单的帐户: BILL_ACCOUNT=%1").arg(n(r[0]))
                        : TConsistencyObj::tr("帐户号重复, %2 张主帐单: BILL_ACCOUNT=%1").arg(n(r[0]), n(r[1]));
         }},
        {"slot-twice",
         QStringLiteral("SELECT ROOM_ID, MIN(PREPARE_TIME), COUNT(*), MIN(DESTINE_ID), MAX(DESTINE_ID) FROM DESTINE "
                        "WHERE COALESCE(PAY_STATE, '') <> 'JF4' GROUP BY ROOM_ID, %1 HAVING COUNT(*) > 1 ORDER BY 1, 2")
             .arg(slot),
         [](const Row& r) {
             // %1 is the slot expression, so grouping is by room, date and half of the day. NULL
             // states count as unsettled, and r[3]..r[4] is the id span of the clashing
             // reservations.
             return TConsistencyObj::tr("同一时段有 %3 个未结预定: ROOM_ID=%1 PREPARE_TIME=%2 DESTINE_ID=%4..%5")
                 .arg(n(r[0]), t(r[1]), n(r[2]), n(r[3]), n(r[4]));
         }},
        {"archive-number-twice",
         QStringLiteral("SELECT SERV_ID, COUNT(*) FROM SERVICE GROUP BY SERV_ID HAVING COUNT(*) > 1 ORDER BY SERV_ID"),
         [](const Row& r) { return TConsistencyObj::tr("档案编号重复 %2 次: SERV_ID=%1").arg(n(r[0]), n(r[1])); }},
    };
}

} // namespace

TConsistencyObj::TConsistencyObj(DbConnection* connection) : m_query(connection) {}

// Appends to out without clearing it and returns false at the first failed query, leaving the
// error on m_query for the caller. Rooms marked '1' or '2' that nothing holds get the target '0';
// rooms marked '0' with a 'JF1' reservation get '2'. Each query sorts by ROOM_ID, but the combined
// list is not sorted.
bool TConsistencyObj::roomFindings(const QDateTime& now, QList<RoomFix>* out)
{
    const TimeRange hold = holdingRange(now);
    if (!m_query.OpenQuery(QStringLiteral("SELECT r.ROOM_ID, r.ROOM_NAME, r.USE_STATE FROM ROOM r WHERE r.USE_STATE IN ('1', '2') "
                                          "AND NOT ")
                               + roomHeld + QStringLiteral(" ORDER BY r.ROOM_ID"),
                           {hold.start, hold.end}))
        return false;
    for (const Row& r : m_query.result().rows)
        out->append({r[0].toLongLong(), QStringLiteral("0"),
                     {QStringLiteral("room-not-held"),
                      TConsistencyObj::tr("房台标为%3却没有开台或当前预定: ROOM_ID=%1 %2")
                          .arg(n(r[0]), t(r[1]), t(r[2]) == QLatin1String("2") ? TConsistencyObj::tr("占用") : TConsistencyObj::tr("预留"))}});
    if (!m_query.OpenQuery(QStringLiteral("SELECT r.ROOM_ID, r.ROOM_NAME FROM ROOM r WHERE r.USE_STATE = '0' AND ") + roomOpenBill
                           + QStringLiteral(" ORDER BY r.ROOM_ID")))
        return false;
    for (const Row& r : m_query.result().rows)
        out->append({r[0].toLongLong(), QStringLiteral("2"),
                     {QStringLiteral("open-bill-in-free-room"), TConsistencyObj::tr("空闲房台里有未结帐单: ROOM_ID=%1 %2").arg(n(r[0]), t(r[1]))}});
    return true;
}

ConsistencyReport TConsistencyObj::Check(const QDateTime& now)
{
    ConsistencyReport report;
    m_query.setQuiet(true);
    for (const Rule& rule : rules(m_query.dialect())) {
        // A failing rule ends the check at once. Findings of earlier rules stay in the report, but
        // ok remains false.
        if (!m_query.OpenQuery(rule.sql)) {
            report.error = QString::fromLatin1(rule.name) + QStringLiteral(": ") + m_query.lastError().text();
            return report;
        }
        for (const Row& r : m_query.result().rows)
            report.findings.append({QString::fromLatin1(rule.name), rule.text(r)});
    }
    // Only the finding of each entry is reported here; roomId and the target state matter only to
    // RepairRoomStates.
    QList<RoomFix> rooms;
    if (!roomFindings(now, &rooms)) {
        report.error = m_query.lastError().text();
        return report;
    }
    for (const RoomFix& f : rooms)
        report.findings.append(f.finding);
    // Tables are moved only into a free room and undone only into one: two of today's open
    // bills in one room are two tables moved there at once (or a bill opened in the wrong room).
    const TimeRange day = dayRange(now.date());
    // This check uses the whole of today, not holdingRange, and counts only 'JF1' reservations.
    // For example, open bills with ids 40 and 45 in one room give a count of 2 and the span
    // 40..45.
    if (!m_query.OpenQuery(QStringLiteral("SELECT r.ROOM_ID, r.ROOM_NAME, COUNT(*), MIN(d.DESTINE_ID), MAX(d.DESTINE_ID) FROM ROOM r "
                                          "JOIN DESTINE d ON d.ROOM_ID = r.ROOM_ID WHERE d.PAY_STATE = 'JF1' AND d.PREPARE_TIME >= ? "
                                          "AND d.PREPARE_TIME < ? GROUP BY r.ROOM_ID, r.ROOM_NAME HAVING COUNT(*) > 1 ORDER BY r.ROOM_ID"),
                           {day.start, day.end})) {
        report.error = QStringLiteral("room-open-twice: ") + m_query.lastError().text();
        return report;
    }
    for (const Row& r : m_query.result().rows)
        report.findings.append({QStringLiteral("room-open-twice"),
                                TConsistencyObj::tr("房台里有 %3 张今天的未结帐单: ROOM_ID=%1 %2 DESTINE_ID=%4..%5")
                                    .arg(n(r[0]), t(r[1]), n(r[2]), n(r[3]), n(r[4]))});
    report.ok = true;
    return report;
}

RoomRepair TConsistencyObj::RepairRoomStates(const QDateTime& now)
{
    RoomRepair repair;
    Transaction tx(m_query.connection());
    if (!tx.started()) {
        repair.error = tx.error();
        return repair;
    }
    QList<RoomFix> rooms;
    if (!roomFindings(now, &rooms)) {
        repair.error = m_query.lastError().text();
        return repair;
    }
    // Each change repeats its reason under the room's lock, so a bill opened meanwhile at another
    // workstation keeps its room: a waiting update would judge the room by reservations read
    // before the wait. Ascending ids, as every other action takes room locks.
    if (m_query.dialect() == Dialect::Postgres) {
        // Locks are taken on Postgres only. The room list comes from two separately sorted
        // queries, so it is sorted here to keep the ascending lock order.
        QList<qint64> ids;
        for (const RoomFix& f : rooms)
            ids << f.roomId;
        std::sort(ids.begin(), ids.end());
        for (qint64 id : ids) {
            if (!m_query.OpenQuery(QStringLiteral("SELECT ROOM_ID FROM ROOM WHERE ROOM_ID = ? FOR UPDATE"), {id})) {
                repair.error = m_query.lastError().text();
                return repair;
            }
        }
    }
    // Computed from the same now as in roomFindings, so the UPDATE guards test the same window
    // that produced the findings.
    const TimeRange hold = holdingRange(now);
    for (const RoomFix& f : rooms) {
        const bool freeing = f.to == QLatin1String("0");
        // The UPDATE has no alias r, so the shared subquery's r.ROOM_ID is rewritten to
        // ROOM.ROOM_ID on a copy. The bound values follow the placeholders: room id first, then
        // the holding range.
        const bool done = freeing ? m_query.ExecSql(QStringLiteral("UPDATE ROOM SET USE_STATE = '0' WHERE ROOM_ID = ? AND USE_STATE IN "
                                                                   "('1', '2') AND NOT ")
                                                        + QString(roomHeld).replace(QStringLiteral("r.ROOM_ID"), QStringLiteral("ROOM.ROOM_ID")),
                                                    {f.roomId, hold.start, hold.end})
                                  : m_query.ExecSql(QStringLiteral("UPDATE ROOM SET USE_STATE = '2' WHERE ROOM_ID = ? AND USE_STATE = '0' AND ")
                                                        + QString(roomOpenBill).replace(QStringLiteral("r.ROOM_ID"),
                                                                                        QStringLiteral("ROOM.ROOM_ID")),
                                                    {f.roomId});
        if (!done) {
            repair.error = m_query.lastError().text();
            return repair;
        }
        // No affected row means the room no longer matched, for example because a bill was opened
        // there after the read; such a finding is left out of fixed.
        if (m_query.rowsAffected() > 0)
            repair.fixed.append(f.finding);
    }
    // fixed is emptied here so it never lists changes whose commit failed.
    if (!tx.commit()) {
        repair.error = tx.error();
        repair.fixed.clear();
        return repair;
    }
    repair.ok = true;
    return repair;
}

} // namespace qavo
