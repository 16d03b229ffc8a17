/*
 * Runs the workload's reading and writing steps as plain statement sequences: the room board, the
 * day list, the conflict check and booking, phone and customer lookups, opening a bill, adding a
 * line, settling, and the day, month and cost statistics. Each public function returns false as
 * soon as a statement fails, and most discard the rows they read. Dates are bound as text and
 * compared with day, hour and month expressions that the sql:: helpers build around the time
 * columns. The steps that use a Transaction commit only at the end of a fully successful chain,
 * while roomBoard and addLine write without one.
 */
#include "naive.h"

#include "sqltext.h"

#include "core/codes.h"
#include "core/connection.h"
#include "core/sqlresult.h"
#include "core/tpublic.h"

#include <cmath>

namespace qavo::bench::naive {
namespace {

bool exec(const QString& sql, const QVariantList& params = {})
{
    TPublic q;
    return q.ExecSql(sql, params);
}

using sql::open;

QVariant value(const QString& sql, const QVariantList& params, bool* ok)
{
    // *ok reports only whether the query ran. An empty result still sets it true, and the caller
    // then gets scalar() of that empty result.
    SqlResult r;
    *ok = open(sql, params, &r);
    return r.scalar();
}

// Dates go into SQL as yyyy-MM-dd text.
QString dayText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
// Appending 23:59:59 makes a BETWEEN range include the whole last day.
QString dayEnd(const QDate& d) { return dayText(d) + QStringLiteral(" 23:59:59"); }

// The original's day-part condition on the text of the start time.
QString partCond(const QString& col, const QString& flag)
{
    // Flag "0" keeps start hours up to 15 and "1" keeps those after 15; any other flag adds
    // nothing, so the whole day counts. The leading AND lets the result follow another condition.
    // E.g. 15:40 has hour 15 and falls in part "0".
    if (flag == QLatin1String("0"))
        return QStringLiteral(" AND %1<=15 ").arg(sql::hourOf(col));
    if (flag == QLatin1String("1"))
        return QStringLiteral(" AND %1>15 ").arg(sql::hourOf(col));
    return {};
}

// Shared SELECT and joins of the line listing; callers append a WHERE on D, the reservation, and
// their ORDER BY.
const QString LineHead = QStringLiteral(
    " SELECT A.ROW_ID AS \"记录号\",C.BILL_ID,A.RESOURCE_ID AS \"编号\",A.RESOURCE_NAME AS \"消费项目\", B.UNIT_CHARGE AS \"单价\","
    "A.RESOURCE_NUM AS \"数量\", A.DO_METHOD_NAME AS \"类别\",A.SERV_MANAGER_NAME AS \"服务员\",A.DEPICTION AS \"手写名称\", "
    " case A.FEE_CHARGE when 0.0 then 0  else B.UNIT_CHARGE*A.RESOURCE_NUM*(1-A.FEE_CHARGE) end AS \"折扣费\",A.SERV_CHARGE AS \"手写金额\","
    "D.DESTINE_ID AS \"预定编号\",B.RESOURCE_GROUP_ID  FROM BILL A LEFT JOIN CONSUME C ON A.BILL_ID=C.BILL_ID  LEFT JOIN DESTINE D ON "
    "C.DESTINE_ID=D.DESTINE_ID  LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID  LEFT JOIN PAY_BILL E ON A.BILL_ID=E.BILL_ID");

// SumHeadA and SumHeadB select the same six columns, which lineTotals and computeDue read by
// position: 1 quantity, 2 pay type, 3 unit charge. SumHeadA reaches lines through BILL_ACCOUNT
// only; SumHeadB also joins CONSUME and DESTINE as F, so callers can filter on the reservation.
const QString SumHeadA = QStringLiteral(
    " SELECT A.RESOURCE_ID,A.RESOURCE_NUM,B.PAY_TYPE,C.UNIT_CHARGE,  A.FEE_CHARGE,A.SERV_CHARGE  FROM BILL A LEFT JOIN BILL_ACCOUNT D ON "
    "A.BILL_ID=D.BILL_ID  LEFT JOIN DO_METHOD B ON A.DO_METHOD=B.DO_METHOD  LEFT JOIN RESOURCE C ON A.RESOURCE_ID=C.RESOURCE_ID ");

const QString SumHeadB = QStringLiteral(
    " SELECT A.RESOURCE_ID,A.RESOURCE_NUM,B.PAY_TYPE,C.UNIT_CHARGE,  A.FEE_CHARGE,A.SERV_CHARGE  FROM BILL A LEFT JOIN BILL_ACCOUNT D ON "
    "A.BILL_ID=D.BILL_ID  LEFT JOIN CONSUME E ON A.BILL_ID=E.BILL_ID  LEFT JOIN DESTINE F ON E.DESTINE_ID=F.DESTINE_ID  LEFT JOIN "
    "DO_METHOD B ON A.DO_METHOD=B.DO_METHOD  LEFT JOIN RESOURCE C ON A.RESOURCE_ID=C.RESOURCE_ID");

// Already ends with a WHERE on C.PAY_STATE, so callers append their conditions with "and".
const QString PaySums = QStringLiteral(
    " select sum(CARD_FEE_CHARGE) AS \"持卡折扣费\",sum(ROOM_CHARGE) AS \"房间费\",sum(PEC_CHARGE) AS \"服务费\", sum(PEC_FEE_CHARGE) AS "
    "\"特殊折扣费\",sum(DUE_CHARGE) AS \"实收费\"  from PAY_BILL A LEFT JOIN CONSUME B ON A.BILL_ID=B.BILL_ID  LEFT JOIN DESTINE C ON "
    "B.DESTINE_ID=C.DESTINE_ID  WHERE C.PAY_STATE='JF4' ");

// Line totals read row by row, as the original does.
bool lineTotals(const QString& sql, const QVariantList& params)
{
    // Sums quantity × unit charge separately for the charged and the refund pay types, trimming
    // the code and ignoring any other type. The totals aren't returned, only whether the query ran
    // and their difference is finite. E.g. rows of 2 × 10 charged and 1 × 10 refunded give 20 and
    // 10.
    SqlResult r;
    if (!open(sql, params, &r))
        return false;
    double charged = 0, refund = 0;
    for (const auto& row : r.rows) {
        const QString code = row[2].toString().trimmed();
        if (code == PayType::Charged)
            charged += row[1].toDouble() * row[3].toDouble();
        else if (code == PayType::Refund)
            refund += row[1].toDouble() * row[3].toDouble();
    }
    return std::isfinite(charged - refund);
}

// Returns the account's due, rounded with nearbyint, or -1 when any query fails; callers test this
// with < 0.
double computeDue(qint64 account, double rate)
{
    SqlResult lines;
    if (!open(QStringLiteral(
                  " SELECT A.ROW_ID AS \"记录号\",C.BILL_ID,A.RESOURCE_ID AS \"编号\",A.RESOURCE_NAME AS \"消费项目\",B.UNIT_CHARGE AS \"单价\","
                  "A.RESOURCE_NUM AS \"数量\", A.DO_METHOD_NAME AS \"类别\",A.SERV_MANAGER_NAME AS \"服务员\",A.DEPICTION AS \"手写名称\",  "
                  "case A.FEE_CHARGE when 0.0 then 0  else B.UNIT_CHARGE*A.RESOURCE_NUM*(1-A.FEE_CHARGE) end AS \"折扣费\",A.SERV_CHARGE AS "
                  "\"手写金额\",  CASE D.GROUP_FLAG when '0' then '本台' else '合并' end as \"来源\" FROM BILL A LEFT JOIN CONSUME C ON "
                  "A.BILL_ID=C.BILL_ID  LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID  LEFT JOIN BILL_ACCOUNT D ON A.BILL_ID=D.BILL_ID  "
                  "WHERE D.BILL_ACCOUNT=? ORDER BY D.BILL_ID"),
              {account}, &lines))
        return -1;
    SqlResult sums;
    if (!open(SumHeadA + QStringLiteral(" WHERE D.BILL_ACCOUNT=?"), {account}, &sums))
        return -1;
    double goods = 0, x = 0;
    // goods is the signed sum of quantity × unit charge: +1 for charged, −1 for refund, 0 for any
    // other pay type.
    for (const auto& row : sums.rows) {
        const QString code = row[2].toString().trimmed();
        goods += (code == PayType::Charged ? 1 : code == PayType::Refund ? -1 : 0) * row[1].toDouble() * row[3].toDouble();
    }
    x = goods;
    // For each line, adds the handwritten amount (column 10) minus the discount (column 9). For
    // resources whose fee_flag is FeeFlag::Yes it also subtracts unit charge × quantity × (1 −
    // rate), running one fee_flag query per line. E.g. goods of 100 and one flagged line of 2 ×
    // 50, with no handwritten amount or discount, at rate 0.9 give 100 − 10 = 90.
    for (const auto& row : lines.rows) {
        x += row[10].toDouble() - row[9].toDouble();
        bool ok = false;
        const QString flag = value(QStringLiteral(" select fee_flag from resource where resource_id=?"), {row[2]}, &ok).toString();
        if (!ok)
            return -1;
        if (flag == FeeFlag::Yes)
            x -= row[4].toDouble() * row[5].toDouble() * (1 - rate);
    }
    return std::nearbyint(x);
}

} // namespace

bool roomBoard(const QDate& day, const QString& partFlag, const QDateTime& now)
{
    const QString d = sql::dayOf(QStringLiteral("PREPARE_TIME"));
    const QString p = partCond(QStringLiteral("PREPARE_TIME"), partFlag);
    // Rooms with no reservation on the day and part are free ('0'). Rooms with one take the state
    // mapped from the pay state of the reservation that has both the latest start and the largest
    // id that day.
    const QString sql =
        QStringLiteral(" select room_type_id,room_id,room_name AS \"客房名称\", CASE use_state WHEN '0' THEN '空闲' when '1' then '预占' else  '占用' end "
                       "as \"使用状态\" from ( select room_type_id,room_id,room_name,'0' as use_state from room a   where not exists(   select * from "
                       "destine b    where a.room_id=b.room_id    and %1=?%2) union  select room_type_id,room_id,room_name,   case pay_state when "
                       "'JF0' then '1'                   when 'JF1' then '2'                   when 'JF4' then '0'                   else '0' end  "
                       "from  destine a  where  %1=?%2 and PREPARE_TIME= ( select max(PREPARE_TIME) from destine  b  where  %1=?%2 and "
                       "a.room_id=b.room_id ) and destine_id= ( select max(destine_id) from destine  b  where  %1=?%2 and a.room_id=b.room_id )) A  "
                       "ORDER BY room_type_id,room_name ")
            .arg(d, p);
    const QString t = dayText(day);
    // The day text is bound four times, once per %1=? in the statement.
    if (!open(sql, {t, t, t, t}))
        return false;
    SqlResult due;
    // This step looks at the current day and half of now, not the requested ones: it finds 'JF0'
    // reservations on rooms whose USE_STATE is '0'.
    if (!open(QStringLiteral(" Select ROOM_ID from DESTINE WHERE PAY_STATE='JF0'  AND ROOM_ID IN(SELECT ROOM_ID FROM ROOM WHERE USE_STATE='0' )  "
                             "AND %1=?%2")
                  .arg(d, partCond(QStringLiteral("PREPARE_TIME"), now.time().hour() > 15 ? QStringLiteral("1") : QStringLiteral("0"))),
              {dayText(now.date())}, &due))
        return false;
    // Each such room is set to '1' with its own UPDATE, outside any transaction; the first failure
    // stops the rest.
    for (const auto& row : due.rows)
        if (!exec(QStringLiteral(" UPDATE ROOM SET USE_STATE='1' WHERE ROOM_ID=?"), {row[0]}))
            return false;
    return true;
}

bool dayList(const QDate& day, const QString& partFlag)
{
    // One statement joins ROOM to reservations, room types, cards and customers. Both time columns
    // are rendered as text by dateTimeText, and the day and part filters use A.PREPARE_TIME.
    const QString sql =
        QStringLiteral(
            "SELECT A.DESTINE_ID AS \"预定档案编号\",A.DESTINE_NBR AS \"来电号码\",A.SERV_ID AS \"客户编号\",case A.SEX when '0' then '男' else '女' "
            "end as \"性别\",A.BIRTHDAY AS \"生日\",A.CARD_ID AS \"卡号ID\",E.CARD_NAME AS \"所持卡\",A.ADDRESS AS \"地址\",A.WORK_UNIT AS \"单位\","
            "A.WORK_FUNCTION AS \"职务\",A.FAVOURITE AS \"喜好\",A.RECOMMEND_ID AS \"客源ID\",A.RECOMMEND_NAME AS \"客源名称\",A.MANAGER_ID AS "
            "\"操作员\",A.PLACE AS \"登记位置\",A.PEC_RECORD AS \"备注\",A.CREATE_DATE,A.STATE,CASE A.DESTINE_FLAG WHEN '0' THEN '来电预定' else  "
            "'前台预定' end as \"预定标志\",A.DEPICTION,B.CARD_NAME,A.ROOM_ID AS \"客房编号\",A.ROOM_TYPE_ID AS \"客房类型\",F.POST_NBR AS \"邮编\","
            "F.CAR_NBR AS \"车牌号\",A.SERV_NAME AS \"姓名\",D.ROOM_TYPE_NAME AS \"客房类型名称\",A.ROOM_NAME AS \"客房名称\",%1 AS \"预定时间\","
            "%2 AS \"开始时间\",C.COMPACITY AS \"容量\", CASE C.USE_STATE WHEN '0' THEN '空闲' when '1' then '预占' else  '占用' end as \"使用状态\","
            " CASE A.PAY_STATE WHEN 'JF0' THEN '未消费' when 'JF1' then '未结账' when 'JF4' then '已结账' else '未消费'  end as \"消费状态\""
            " FROM ROOM C LEFT JOIN DESTINE A ON C.ROOM_ID=A.ROOM_ID  LEFT JOIN ROOM_TYPE D ON C.ROOM_TYPE_ID=D.ROOM_TYPE_ID  LEFT JOIN CARD B "
            "ON A.CARD_ID=B.CARD_ID  LEFT JOIN CARD E ON A.CARD_ID=E.CARD_ID  LEFT JOIN SERVICE F ON A.SERV_ID=F.SERV_ID where  %3=?%4"
            " ORDER BY D.ROOM_TYPE_NAME,C.ROOM_NAME ")
            .arg(sql::dateTimeText(QStringLiteral("A.PHONE_TIME")), sql::dateTimeText(QStringLiteral("A.PREPARE_TIME")),
                 sql::dayOf(QStringLiteral("A.PREPARE_TIME")), partCond(QStringLiteral("A.PREPARE_TIME"), partFlag));
    return open(sql, {dayText(day)});
}

bool conflict(qint64 roomId, const QDateTime& start, bool* taken)
{
    SqlResult r;
    // The half comes from the start's hour: 16:00 gives flag "1", so only reservations starting
    // after hour 15 on that day can conflict.
    const QString flag = start.time().hour() > 15 ? QStringLiteral("1") : QStringLiteral("0");
    // Any reservation for the room in that slot whose pay state isn't 'JF4' makes it taken. LIMIT
    // 1 stops at the first, and *taken is written only when the query ran.
    if (!open(QStringLiteral(" SELECT * FROM DESTINE  WHERE %1=?%2 AND ROOM_ID=? AND PAY_STATE<>'JF4' LIMIT 1")
                  .arg(sql::dayOf(QStringLiteral("PREPARE_TIME")), partCond(QStringLiteral("PREPARE_TIME"), flag)),
              {dayText(start.date()), roomId}, &r))
        return false;
    *taken = !r.isEmpty();
    return true;
}

bool recordReservation(qint64 roomId, qint64 servId, const QDateTime& start, bool* recorded)
{
    Transaction tx;
    bool taken = true;
    SqlResult room, customer;
    // The conflict check runs inside the transaction, before the room and customer reads. A
    // missing room or customer is a failure, not a "not recorded" result.
    if (!tx.started() || !conflict(roomId, start, &taken)
        || !open(QStringLiteral("SELECT ROOM_NAME,ROOM_TYPE_ID FROM ROOM WHERE ROOM_ID=?"), {roomId}, &room)
        || !open(QStringLiteral("SELECT SERV_NAME,SEX,SERV_NBR FROM SERVICE WHERE SERV_ID=?"), {servId}, &customer) || room.isEmpty()
        || customer.isEmpty())
        return false;
    *recorded = !taken;
    // A taken slot is a success with *recorded false; nothing is inserted and the transaction
    // isn't committed.
    if (taken)
        return true;
    const QDateTime now = QDateTime::currentDateTime();
    // The new reservation copies the customer's name, sex and first phone and the room's name and
    // type. PHONE_TIME and CREATE_DATE are both now, and MANAGER_ID is 1.
    return exec(QStringLiteral("INSERT INTO DESTINE (DESTINE_NBR,PHONE_TIME,PREPARE_TIME,SERV_ID,SERV_NAME,SEX,MANAGER_ID,ROOM_ID,ROOM_NAME,"
                               "ROOM_TYPE_ID,CREATE_DATE,STATE,DESTINE_FLAG,PAY_STATE) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {customer.value(0, 2), now, start, servId, customer.value(0, 0), customer.value(0, 1), 1, roomId, room.value(0, 0),
                 room.value(0, 1), now, State::Valid, DestineFlag::Telephone, PayState::Reserved})
           && tx.commit();
}

bool phoneLookup(const QString& phone)
{
    // Two reads on the customer's three phone columns; the rows are discarded.
    return open(QStringLiteral(" SELECT * FROM SERVICE WHERE  SERV_NBR=? OR SERV_NBR2=? OR SERV_NBR3=?"), {phone, phone, phone})
           && open(QStringLiteral("SELECT SERV_ID AS \"档案编号\",SERV_NAME AS \"客户名称\",SERV_NBR AS \"联系电话1\",SERV_NBR2 AS \"联系电话2\","
                                  "SERV_NBR3 AS \"联系电话3\",CASE SEX WHEN '0' THEN '男' when '1' then '女' else '未知' end  as \"性别\",BIRTHDAY AS "
                                  "\"生日\",WORK_UNIT AS \"单位\",WORK_FUNCTION AS \"职务\",CARD_ID,POST_NBR AS \"邮编\",CAR_NBR AS \"车牌号\","
                                  "FAVOURITE AS \"喜好\",RECOMMEND_ID AS \"客源编号\",DEPICTION AS \"备注\" from SERVICE A  WHERE A.STATE='G0A'  AND "
                                  "SERV_NBR=? OR SERV_NBR2=? OR SERV_NBR3=?"),
                   {phone, phone, phone});
}

bool customerSummary(qint64 servId)
{
    // Covers one customer's 'JF4' reservations whose bill account's GROUP_FLAG isn't '1'. It reads
    // how many there are, their total DUE_CHARGE, then the DUE_CHARGE of the one with the largest
    // DESTINE_ID; that last query binds servId twice.
    return open(QStringLiteral(" Select count(*) from DESTINE A  INNER JOIN CONSUME B ON A.DESTINE_ID=B.DESTINE_ID  INNER JOIN BILL_ACCOUNT C ON "
                               "B.BILL_ID= C.BILL_ID  WHERE A.SERV_ID=? and A.PAY_STATE='JF4'  AND C.GROUP_FLAG<>'1' "),
                {servId})
           && open(QStringLiteral(" SELECT SUM(A.DUE_CHARGE) FROM PAY_BILL A  INNER JOIN BILL_ACCOUNT B ON A.BILL_ID=B.BILL_ID  INNER JOIN CONSUME C "
                                  "ON B.BILL_ID=C.BILL_ID  INNER JOIN DESTINE D ON C.DESTINE_ID=D.DESTINE_ID  WHERE D.SERV_ID=? AND "
                                  "D.PAY_STATE='JF4'  AND B.GROUP_FLAG<>'1' "),
                   {servId})
           && open(QStringLiteral(" SELECT A.DUE_CHARGE from PAY_BILL A INNER JOIN BILL_ACCOUNT E  ON A.BILL_ACCOUNT=E.BILL_ACCOUNT  INNER JOIN "
                                  "CONSUME B  ON E.BILL_ID=B.BILL_ID INNER JOIN DESTINE C  ON B.DESTINE_ID=C.DESTINE_ID INNER JOIN SERVICE D  ON "
                                  "C.SERV_ID=D.SERV_ID  WHERE C.PAY_STATE='JF4' AND D.SERV_ID=? AND E.GROUP_FLAG<>'1'  and C.DESTINE_ID=(SELECT "
                                  "max(DESTINE_ID) FROM DESTINE WHERE PAY_STATE='JF4' and SERV_ID=?)"),
                   {servId, servId});
}

bool openBill(qint64 destineId, qint64 operatorId, qint64* billId)
{
    Transaction tx;
    SqlResult r;
    // All steps share one transaction; an unknown reservation fails before anything is written.
    if (!tx.started()
        || !open(QStringLiteral("SELECT SERV_ID,SERV_NAME,ROOM_ID,ROOM_NAME,ROOM_TYPE_ID FROM DESTINE WHERE DESTINE_ID=?"), {destineId}, &r)
        || r.isEmpty())
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    bool ok = false;
    // A CONSUME row copies the reservation's customer and room; its BILL_ID is then read back by
    // DESTINE_ID.
    if (!exec(QStringLiteral("INSERT INTO CONSUME (DESTINE_ID,SERV_ID,SERV_NAME,ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,MANAGER_ID,CREATE_DATE,STATE,"
                             "DEPICTION) VALUES(?,?,?,?,?,?,?,?,?,?)"),
              {destineId, r.value(0, 0), r.value(0, 1), r.value(0, 2), r.value(0, 3), r.value(0, 4), operatorId, now, State::Valid, QString()}))
        return false;
    *billId = value(QStringLiteral("SELECT BILL_ID FROM CONSUME WHERE DESTINE_ID=?"), {destineId}, &ok).toLongLong();
    if (!ok)
        return false;
    // The next account number is the largest BILL_ACCOUNT plus one, e.g. 41 gives 42, and the new
    // row links it to the bill.
    const qint64 account = value(QStringLiteral("select BILL_ACCOUNT  from BILL_ACCOUNT WHERE BILL_ACCOUNT=(SELECT MAX(BILL_ACCOUNT) FROM "
                                                "BILL_ACCOUNT) LIMIT 1"),
                                 {}, &ok)
                               .toLongLong()
                           + 1;
    // Then the reservation moves to 'JF1' and the room's USE_STATE to '2'. The transaction is
    // committed only when every write succeeded.
    return ok
           && exec(QStringLiteral("INSERT INTO BILL_ACCOUNT (BILL_ID,BILL_ACCOUNT,CREATE_DATE,STATE,GROUP_FLAG) VALUES(?,?,?,?,?)"),
                   {*billId, account, now, State::Valid, GroupFlag::Own})
           && exec(QStringLiteral(" UPDATE DESTINE SET PAY_STATE='JF1' WHERE DESTINE_ID=?"), {destineId})
           && exec(QStringLiteral(" UPDATE ROOM SET USE_STATE='2' WHERE ROOM_ID=?"), {r.value(0, 2)}) && tx.commit();
}

bool addLine(qint64 billId)
{
    // Adds one fixed line to the bill: resource 1, quantity 1, no discount or handwritten amount,
    // stamped with the current time. No transaction is used.
    return exec(QStringLiteral("INSERT INTO BILL (BILL_ID,RESOURCE_ID,RESOURCE_NAME,RESOURCE_NUM,RESOURCE_GROUP_ID,FEE_CHARGE,SERV_CHARGE,"
                               "EARN_MANAGER,EARN_MANAGER_NAME,SERV_MANAGER,SERV_MANAGER_NAME,DO_METHOD,DO_METHOD_NAME,CREATE_DATE,STATE,STA_FLAG,"
                               "DEPICTION) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {billId, 1, QStringLiteral("红烧鲈鱼"), 1.0, 1, 0.0, 0.0, 1, QStringLiteral("张丽"), 1, QStringLiteral("张丽"), 1,
                 QStringLiteral("正常"), QDateTime::currentDateTime(), State::Valid, QStringLiteral("0"), QString()});
}

bool settle(qint64 destineId)
{
    // The discount rate is fixed at 0.9; it is used in computeDue and written as the FEE_CHARGE of
    // flagged lines.
    const double rate = 0.9;
    bool ok = false;
    const qint64 bill = value(QStringLiteral("SELECT BILL_ID FROM CONSUME WHERE DESTINE_ID=?"), {destineId}, &ok).toLongLong();
    if (!ok)
        return false;
    const qint64 account = value(QStringLiteral(" SELECT BILL_ACCOUNT FROM BILL_ACCOUNT WHERE BILL_ID=?"), {bill}, &ok).toLongLong();
    // A failed due computation stops settling before any write.
    if (!ok || computeDue(account, rate) < 0)
        return false;
    SqlResult settled;
    if (!open(QStringLiteral(" SELECT * FROM DESTINE WHERE DESTINE_ID=? AND PAY_STATE=?"), {destineId, PayState::Settled}, &settled))
        return false;
    // The due written to PAY_BILL is computed before the transaction and before FEE_CHARGE
    // changes, so it reflects the lines as they stood.
    const double due = computeDue(account, rate);
    Transaction tx;
    SqlResult bills;
    if (due < 0 || !tx.started() || !open(QStringLiteral(" SELECT BILL_ID FROM BILL_ACCOUNT WHERE BILL_ACCOUNT=?"), {account}, &bills))
        return false;
    // For every bill on the account, the loop marks flagged lines with the rate, frees the room
    // ('0'), inserts a PAY_BILL row carrying the whole account's due and sets the reservation to
    // 'JF4'. Lookups run one query per bill or line, and a single commit ends the loop.
    for (const auto& b : bills.rows) {
        SqlResult items;
        if (!open(QStringLiteral(" select RESOURCE_ID from BILL where BILL_ID=?"), {b[0]}, &items))
            return false;
        for (const auto& item : items.rows) {
            const QString flag = value(QStringLiteral(" select fee_flag from resource where resource_id=?"), {item[0]}, &ok).toString();
            if (!ok || (flag == FeeFlag::Yes && !exec(QStringLiteral(" update BILL set FEE_CHARGE=? where BILL_ID=? and RESOURCE_ID=?"),
                                                      {rate, b[0], item[0]})))
                return false;
        }
        const QVariant room = value(QStringLiteral(" SELECT ROOM_ID FROM CONSUME WHERE BILL_ID=?"), {b[0]}, &ok);
        if (!ok || !exec(QStringLiteral(" UPDATE ROOM SET USE_STATE='0' WHERE ROOM_ID=?"), {room})
            || !exec(QStringLiteral("INSERT INTO PAY_BILL (BILL_ID,BILL_ACCOUNT,PAY_METHOD,CARD_FEE_CHARGE,ROOM_CHARGE,PEC_CHARGE,PEC_FEE_CHARGE,"
                                    "DUE_CHARGE,REAL_CHARGE,EARN_MANAGER,EARN_MANAGER_NAME,CREATE_DATE,STATE,DEPICTION,SY_MAN,SY_MAN_NAME) "
                                    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                     {b[0], account, 1, 0.0, 0.0, 0.0, 0.0, due, 0.0, 1, QStringLiteral("张丽"), QDateTime::currentDateTime(), State::Valid,
                      QString(), 1, QStringLiteral("王芳")}))
            return false;
        const QVariant destine = value(QStringLiteral(" SELECT DESTINE_ID FROM CONSUME WHERE BILL_ID=?"), {b[0]}, &ok);
        if (!ok || !exec(QStringLiteral(" UPDATE DESTINE SET PAY_STATE='JF4' WHERE DESTINE_ID=?"), {destine}))
            return false;
    }
    return tx.commit();
}

bool dayStatistics(const QDate& from, const QDate& to)
{
    // The range runs from the first day's date text to the last day's 23:59:59, and the same two
    // values bind every statement.
    const QVariantList range{dayText(from), dayEnd(to)};
    // The listing, the totals and the payment sums all cover only 'JF4' reservations starting in
    // the range.
    return open(LineHead + QStringLiteral("  WHERE D.PAY_STATE='JF4'  AND D.PREPARE_TIME BETWEEN ? AND ? ORDER BY A.RESOURCE_NAME"), range)
           && lineTotals(SumHeadB + QStringLiteral("  WHERE F.PAY_STATE='JF4'  and F.PREPARE_TIME BETWEEN ? and ?"), range)
           && open(PaySums + QStringLiteral(" and C.PREPARE_TIME BETWEEN ? and ?"), range);
}

bool monthStatistics(const QString& month)
{
    // Runs the same three steps as dayStatistics, with each filter comparing monthOf of that
    // statement's start column against month.
    return open(LineHead + QStringLiteral("  WHERE D.PAY_STATE='JF4'  AND %1=? ORDER BY A.RESOURCE_NAME").arg(sql::monthOf(QStringLiteral("D.PREPARE_TIME"))),
                {month})
           && lineTotals(SumHeadB + QStringLiteral("  WHERE F.PAY_STATE='JF4'  and %1=?").arg(sql::monthOf(QStringLiteral("F.PREPARE_TIME"))), {month})
           && open(PaySums + QStringLiteral(" and %1=?").arg(sql::monthOf(QStringLiteral("C.PREPARE_TIME"))), {month});
}

bool costStatistics(const QDate& from, const QDate& to)
{
    const QVariantList range{dayText(from), dayEnd(to)};
    // Lists lines with cost and sale amounts, named by resource group through the two group
    // tables, then the payment sums over the same range.
    return open(QStringLiteral(
                    " SELECT G.GROUP_NAME AS \"消费类别\", A.RESOURCE_NAME AS \"消费项目\", B.UNIT AS \"单位\", B.CB_CHARGE AS \"成本单价\","
                    "B.UNIT_CHARGE AS \"销售单价\", A.RESOURCE_NUM AS \"数量\", B.CB_CHARGE*A.RESOURCE_NUM AS \"成本金额\", "
                    "B.UNIT_CHARGE*A.RESOURCE_NUM AS \"销售金额\",  case A.FEE_CHARGE when 0.0 then 0  else "
                    "B.UNIT_CHARGE*A.RESOURCE_NUM*(1-A.FEE_CHARGE) end AS \"折扣费\",A.SERV_CHARGE AS \"手写金额\"  FROM BILL A LEFT JOIN CONSUME C "
                    "ON A.BILL_ID=C.BILL_ID  LEFT JOIN DESTINE D ON C.DESTINE_ID=D.DESTINE_ID  LEFT JOIN RESOURCE B ON A.RESOURCE_ID=B.RESOURCE_ID  "
                    "LEFT JOIN PAY_BILL E ON A.BILL_ID=E.BILL_ID  LEFT JOIN RESOUCE_GROUP_NEXT F ON B.RESOURCE_GROUP_ID=F.RESOURCE_GROUP_NEXT_ID  "
                    "LEFT JOIN RESOURCE_GROUP G ON F.RESOURCE_GROUP_ID=G.RESOURCE_GROUP_ID  WHERE D.PAY_STATE='JF4'  AND D.PREPARE_TIME BETWEEN ? "
                    "AND ? ORDER BY G.GROUP_NAME,A.RESOURCE_NAME"),
                range)
           && open(PaySums + QStringLiteral(" and C.PREPARE_TIME BETWEEN ? and ?"), range);
}

bool monthList()
{
    // Distinct months of bill creation dates, newest first; no parameters are bound.
    return open(QStringLiteral("select distinct %1 as stamonth from bill order by stamonth desc").arg(sql::monthOf(QStringLiteral("create_date"))), {});
}

} // namespace qavo::bench::naive
