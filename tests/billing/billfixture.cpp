/*
 * Builds the rows the billing tests need (rooms, ordering and payment methods, items, customers,
 * reservations and bill lines) with plain SQL through TPublic, and reads back room, payment and
 * count state for the checks. The inserters pass on the key that InsertReturning gives, so a
 * caller can QVERIFY the id. Bill lines go through TBillInfoObj::AddBillLine and look up the item
 * and method names by id, so item() and method() must run first. refuseInserts installs a
 * per-dialect trigger that makes later writes fail on purpose.
 */
#include "billfixture.h"

#include "billing/billinfo.h"
#include "support/testdb.h"

#include <QTest>

namespace qavo::test {

namespace {
// An id of 0 counts as failure: the driver's last error is logged and the 0 is still returned, so
// the caller decides whether the test stops.
qint64 insert(const QString& sql, const QVariantList& params, const QString& key)
{
    TPublic q;
    const qint64 id = q.InsertReturning(sql, params, key);
    if (id == 0)
        qWarning("fixture insert failed: %s", qPrintable(q.lastError().text()));
    return id;
}
QDateTime now()
{
    return QDateTime::currentDateTime();
}
} // namespace

qint64 BillFixture::room(const QString& name, const QString& useState, int capacity)
{
    // Every room gets ROOM_TYPE_ID 1 and STATE 'G0A'; the capacity goes into the COMPACITY column
    // as the schema spells it.
    return insert(QStringLiteral("INSERT INTO ROOM(ROOM_NAME, ROOM_TYPE_ID, COMPACITY, CREATE_DATE, STATE, USE_STATE) "
                                 "VALUES(?, 1, ?, ?, 'G0A', ?)"),
                  {name, capacity, now(), useState}, QStringLiteral("ROOM_ID"));
}

int BillFixture::method(const QString& name, const QString& payType)
{
    // The key column DO_METHOD is narrowed to int, the type the bill lines and checkout requests
    // carry.
    return int(insert(QStringLiteral("INSERT INTO DO_METHOD(DO_METHOD_NAME, PAY_TYPE, CREATE_DATE, STATE) VALUES(?, ?, ?, 'G0A')"),
                      {name, payType, now()}, QStringLiteral("DO_METHOD")));
}

qint64 BillFixture::item(const QString& name, double price, bool discountable, qint64 group)
{
    // discountable becomes FEE_FLAG '是' or '否', and CB_CHARGE is half the price, e.g. 40 gives 20;
    // QUICK_KEY defaults to 'X', which a test may overwrite.
    return insert(QStringLiteral("INSERT INTO RESOURCE(RESOURCE_NAME, UNIT, UNIT_CHARGE, RESOURCE_GROUP_ID, CREATE_DATE, STATE_TIME, "
                                 "STATE, FEE_FLAG, CB_CHARGE, QUICK_KEY) VALUES(?, '份', ?, ?, ?, ?, 'G0A', ?, ?, 'X')"),
                  {name, price, group, now(), now(), discountable ? QStringLiteral("是") : QStringLiteral("否"), price / 2},
                  QStringLiteral("RESOURCE_ID"));
}

void BillFixture::customer(qint64 servId, const QString& name)
{
    // Only the SERV_ID the caller chose matters afterwards, so the generated ROW_ID is dropped.
    insert(QStringLiteral("INSERT INTO SERVICE(SERV_ID, SERV_NAME, SEX, MANAGER_ID, CREATE_DATE, STATE_TIME, STATE) "
                          "VALUES(?, ?, '0', 1, ?, ?, 'G0A')"),
           {servId, name, now(), now()}, QStringLiteral("ROW_ID"));
}

qint64 BillFixture::destine(qint64 roomId, const QDateTime& start, qint64 servId, const QString& payState)
{
    // The room's name is read first so the reservation's copy of ROOM_NAME matches the ROOM row.
    const QString roomName = scalar(QStringLiteral("SELECT ROOM_NAME FROM ROOM WHERE ROOM_ID = ?"), {roomId}).toString();
    // DESTINE_NBR is the same for every reservation; the customer name is built from the id, e.g.
    // servId 101 gives 客户101, and the default servId 0 gives 客户0.
    return insert(QStringLiteral("INSERT INTO DESTINE(DESTINE_NBR, PHONE_TIME, PREPARE_TIME, SERV_ID, SERV_NAME, SEX, MANAGER_ID, "
                                 "ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, CREATE_DATE, STATE, DESTINE_FLAG, PAY_STATE) "
                                 "VALUES('88001234', ?, ?, ?, ?, '0', 1, ?, ?, 1, ?, 'G0A', '0', ?)"),
                  {now(), start, servId, QStringLiteral("客户%1").arg(servId), roomId, roomName, now(), payState},
                  QStringLiteral("DESTINE_ID"));
}

void BillFixture::line(qint64 bill, qint64 item, double quantity, int method, double handwritten)
{
    TBill b;
    b.BILL_ID = bill;
    b.RESOURCE_ID = item;
    b.RESOURCE_NAME = scalar(QStringLiteral("SELECT RESOURCE_NAME FROM RESOURCE WHERE RESOURCE_ID = ?"), {item}).toString();
    b.RESOURCE_NUM = quantity;
    // The line's group is always 1, whatever group the item was created in.
    b.RESOURCE_GROUP_ID = 1;
    // SERV_CHARGE holds the hand-written amount, 0 unless given.
    b.SERV_CHARGE = handwritten;
    b.DO_METHOD = method;
    b.DO_METHOD_NAME = scalar(QStringLiteral("SELECT DO_METHOD_NAME FROM DO_METHOD WHERE DO_METHOD = ?"), {method}).toString();
    b.CREATE_DATE = now();
    b.STATE = QStringLiteral("G0A");
    b.STA_FLAG = QStringLiteral("0");
    // A refused line only logs a warning; callers see it later in their counts or sums.
    if (!TBillInfoObj().AddBillLine(b))
        qWarning("fixture bill line failed");
}

void BillFixture::refuseInserts(const QString& table, qint64 billId)
{
    TPublic q;
    // Postgres triggers need a separate function, which CREATE OR REPLACE lets several tables
    // share; the WHEN clause limits the refusal to rows of the one bill.
    if (q.dialect() == Dialect::Postgres) {
        q.ExecSql(QStringLiteral("CREATE OR REPLACE FUNCTION refuse_insert() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                                 "END $$ LANGUAGE plpgsql"));
        q.ExecSql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 FOR EACH ROW WHEN (NEW.BILL_ID = %2) "
                                 "EXECUTE FUNCTION refuse_insert()")
                      .arg(table)
                      .arg(billId));
    } else {
        // The SQLite form raises inside the trigger body, which aborts the inserting statement and
        // so the action's transaction.
        q.ExecSql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 WHEN NEW.BILL_ID = %2 "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                      .arg(table)
                      .arg(billId));
    }
}

QString BillFixture::roomUse(qint64 roomId)
{
    // Trimmed so that trailing blanks the column keeps do not spoil comparisons with values such
    // as "2".
    return scalar(QStringLiteral("SELECT USE_STATE FROM ROOM WHERE ROOM_ID = ?"), {roomId}).toString().trimmed();
}

QString BillFixture::payState(qint64 destineId)
{
    // Trimmed for the same reason, so pay states compare as "JF1" or "JF4".
    return scalar(QStringLiteral("SELECT PAY_STATE FROM DESTINE WHERE DESTINE_ID = ?"), {destineId}).toString().trimmed();
}

qint64 BillFixture::count(const QString& table, const QString& where, const QVariantList& params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    // With an empty condition the whole table is counted; params bind only to placeholders in
    // where.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return scalar(sql, params).toLongLong();
}

} // namespace qavo::test
