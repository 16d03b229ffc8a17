/*
 * Exercises the reservation layer directly against a fresh database, once for each backend dialect
 * that test::backends() lists. Fixture inserts room types and rooms, destine() builds a complete
 * TDestine for a room, and reserve() stores it through AddDestine, so earlier bookings exist
 * before the operation under test runs. Every time-dependent call takes its clock from at(), which
 * ties all cases to the fixed day held in today and its neighbours instead of the wall clock.
 * Results are read back with scalar() on DESTINE and ROOM, and ReportedErrors collects any error
 * reports raised while an operation runs.
 */
#include "reservations/destineinfoobj.h"
#include "reservations/notreceiveinfoobj.h"
#include "reservations/roomchoice.h"
#include "reservations/roominfo.h"

#include "core/codes.h"
#include "support/testdb.h"

#include <QTest>
#include <QThread>

#include <barrier>

using namespace qavo;
using qavo::test::scalar;

// Registers the outcome kind enum with the meta-type system, which QTest::addColumn and QFETCH
// need before they can carry it as a data column.
Q_DECLARE_METATYPE(DestineRecordOutcome::Kind)

namespace {

// "Today" of every test; the clock is handed to the operations.
const QDate today(2030, 6, 15);
// Builds a timestamp relative to the fixed test day. For example, at(1, 15, 59) is the next day at
// 15:59 and at(-1, 9) is the day before at 09:00; the minute defaults to 0.
QDateTime at(int dayOffset, int hour, int minute = 0)
{
    return QDateTime(today.addDays(dayOffset), QTime(hour, minute));
}

// Room types and rooms; rooms are made on demand.
struct Fixture {
    // Type used whenever addRoom is given type 0, so most rooms share it.
    qint64 hallType = 0;
    // Second type, for the rooms that type filters must leave out.
    qint64 otherType = 0;
    TPublic q;

    // Inserts both types as soon as it is constructed, so a Fixture must be made after
    // QAVO_OPEN_FRESH_DB has given the test its database.
    Fixture()
    {
        hallType = addType(QStringLiteral("包间"));
        otherType = addType(QStringLiteral("大厅"));
    }
    qint64 addType(const QString& name)
    {
        // Returns the generated ROOM_TYPE_ID. The row is dated thirty days before the test day and
        // gets state G0A, as opposed to the G0X that the tests use for invalid rooms.
        return q.InsertReturning(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                                 {name, at(-30, 9)}, QStringLiteral("ROOM_TYPE_ID"));
    }
    // In these cases a use state of "0" is free, "1" is what a held room gets and "2" is occupied.
    // Type 0 falls back to hallType, and state G0X makes a room that FillRoomChoice leaves out and
    // IsRoomUsed reports as unused.
    qint64 addRoom(const QString& name, const QString& useState = QStringLiteral("0"), qint64 type = 0,
                   const QString& state = QStringLiteral("G0A"))
    {
        return q.InsertReturning(QStringLiteral("INSERT INTO ROOM(ROOM_NAME, ROOM_TYPE_ID, COMPACITY, CREATE_DATE, STATE, USE_STATE) "
                                                "VALUES(?, ?, 10, ?, ?, ?)"),
                                 {name, type ? type : hallType, at(-30, 9), state, useState}, QStringLiteral("ROOM_ID"));
    }
    // Reads the stored USE_STATE back, so tests see what an operation wrote and not what they
    // passed in.
    QString useState(qint64 room)
    {
        return scalar(QStringLiteral("SELECT USE_STATE FROM ROOM WHERE ROOM_ID = ?"), {room}).toString();
    }
};

// Fills every field a booking needs for the given room and start. RoomTypeId is looked up from
// ROOM, so the room must already exist. ServId 7 and the phone time of the day before at 09:00 are
// what GetLastRoomName(7), QueryReceive and the 预定时间 column later find.
TDestine destine(qint64 roomId, const QString& roomName, const QDateTime& start, const QString& payState = PayState::Reserved)
{
    TDestine d;
    d.DestineNbr = QStringLiteral("13800000000");
    d.PhoneTime = at(-1, 9);
    d.PrepareTime = start;
    d.ServId = 7;
    d.ServName = QStringLiteral("王先生");
    d.Sex = Sex::Male;
    d.Birthday = QDate(1980, 1, 1);
    d.ManagerId = 1;
    d.RoomId = roomId;
    d.RoomName = roomName;
    d.RoomTypeId = scalar(QStringLiteral("SELECT ROOM_TYPE_ID FROM ROOM WHERE ROOM_ID = ?"), {roomId}).toLongLong();
    d.CreateDate = at(-1, 9);
    d.State = State::Valid;
    d.DestineFlag = DestineFlag::Telephone;
    d.PayState = payState;
    return d;
}

// Stores the record as given through AddDestine, which takes no clock, unlike RecordDestine.
// Returns the new DESTINE_ID, which callers check is positive.
qint64 reserve(qint64 roomId, const QString& roomName, const QDateTime& start, const QString& payState = PayState::Reserved)
{
    TDestineInfoObj obj;
    return obj.AddDestine(destine(roomId, roomName, start, payState));
}

// Collects the text of one field from every row in row order, so whole columns can be compared as
// lists.
QStringList column(const SqlResult& r, const QString& field)
{
    QStringList out;
    for (int i = 0; i < r.RecordCount(); ++i)
        out << r.text(i, field);
    return out;
}

} // namespace

// Each slot that has a _data partner runs once per data row, and rows are generated for every
// backend. None of the test bodies QFETCHes the backend column.
class TestDestine : public QObject {
    Q_OBJECT
private slots:
    // Booking at 10:00 "today" next to one existing reservation.
    void booking_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("sameRoom");
        QTest::addColumn<QDateTime>("existing");
        QTest::addColumn<QString>("existingState");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<DestineRecordOutcome::Kind>("kind");
        QTest::addColumn<QString>("text");
        using K = DestineRecordOutcome;
        // With the clock at 10:00 on the test day, starts from 00:00 to 15:59 fall into one day
        // part and starts from 16:00 to 23:59 into the other, so 15:59 and 16:00 on the same day
        // are both accepted. Existing bookings in JF0, JF1 or a blank pay state block their part.
        // JF4 does not block, and neither does a booking of the other room. The refusal text names
        // the room and the part, and its wording differs between today and a later day.
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            QTest::addRow("%s free slot", name.constData()) << b << true << QDateTime() << QString() << at(0, 12) << K::Recorded
                                                             << "处理成功！";
            QTest::addRow("%s other part", name.constData()) << b << true << at(0, 11) << "JF0" << at(0, 18) << K::Recorded << "处理成功！";
            QTest::addRow("%s same part today", name.constData())
                << b << true << at(0, 11) << "JF0" << at(0, 15, 59) << K::Refused << "牡丹厅客房上午已经预定,当日上午不能再预定！";
            // An open bill (JF1) starting at 18:00 still blocks a 16:00 start, because both fall
            // in the evening part.
            QTest::addRow("%s open bill blocks", name.constData())
                << b << true << at(0, 18) << "JF1" << at(0, 16) << K::Refused << "牡丹厅客房晚上已经预定,当日晚上不能再预定！";
            QTest::addRow("%s 15:59 and 16:00", name.constData()) << b << true << at(1, 15, 59) << "JF0" << at(1, 16) << K::Recorded
                                                                   << "处理成功！";
            QTest::addRow("%s same part later", name.constData())
                << b << true << at(1, 16) << "JF1" << at(1, 23, 59) << K::Refused << "牡丹厅客房这天晚上已经预定,当日晚上不能再预定！";
            // 00:00 of the next day lies in the same part as that day's 12:00 booking, and a blank
            // pay state counts as blocking.
            QTest::addRow("%s empty state blocks", name.constData())
                << b << true << at(1, 12) << "" << at(1, 0) << K::Refused << "牡丹厅客房这天上午已经预定,当日上午不能再预定！";
            QTest::addRow("%s settled frees", name.constData()) << b << true << at(1, 12) << "JF4" << at(1, 13) << K::Recorded << "处理成功！";
            QTest::addRow("%s other room", name.constData()) << b << false << at(1, 12) << "JF0" << at(1, 13) << K::Recorded << "处理成功！";
            // This start is one minute before the clock given to RecordDestine. No earlier booking
            // is set up, so only the time check can refuse it.
            QTest::addRow("%s earlier today", name.constData())
                << b << true << QDateTime() << QString() << at(0, 9, 59) << K::StartInPast << "预定时间不能小于当前时间！";
        }
    }
    void booking()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, sameRoom);
        QFETCH(QDateTime, existing);
        QFETCH(QString, existingState);
        QFETCH(QDateTime, start);
        QFETCH(DestineRecordOutcome::Kind, kind);
        QFETCH(QString, text);
        test::ReportedErrors errors;
        Fixture f;
        const qint64 room = f.addRoom(QStringLiteral("牡丹厅"));
        const qint64 other = f.addRoom(QStringLiteral("芙蓉厅"));
        // An invalid existing value means the row has no prior booking. Otherwise the prior
        // booking goes into the booked room or its neighbour, depending on sameRoom.
        if (existing.isValid())
            QVERIFY(reserve(sameRoom ? room : other, QStringLiteral("x"), existing, existingState) > 0);
        // Counted after the setup, so the check below sees only what RecordDestine itself
        // inserted.
        const int before = scalar(QStringLiteral("SELECT COUNT(*) FROM DESTINE")).toInt();

        TDestineInfoObj obj;
        // RecordDestine judges the start against the clock passed in, at(0, 10), not against the
        // wall clock.
        const DestineRecordOutcome out = obj.RecordDestine(destine(room, QStringLiteral("牡丹厅"), start), at(0, 10));
        QCOMPARE(out.kind, kind);
        QCOMPARE(out.text, text);
        // A success adds exactly one row and any refusal adds none.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM DESTINE")).toInt(), before + (out.ok() ? 1 : 0));
        // A newly recorded booking is stored with pay state JF0.
        if (out.ok())
            QCOMPARE(scalar(QStringLiteral("SELECT PAY_STATE FROM DESTINE WHERE DESTINE_ID = ?"), {out.destineId}).toString(),
                     QStringLiteral("JF0"));
        // Refusals come back as outcomes, not errors, so no row may raise an error report.
        QVERIFY(errors.reports.isEmpty());
    }

    void pastDayIsRefused_data() { test::addBackendColumn(); }
    void pastDayIsRefused()
    {
        QAVO_OPEN_FRESH_DB();
        Fixture f;
        const qint64 room = f.addRoom(QStringLiteral("牡丹厅"));
        TDestineInfoObj obj;
        // The last minute of the previous day is checked against a clock at midnight. A start on
        // an earlier day gets the PastDay verdict, with its own text and title.
        const BookingMessage m = obj.CheckDestineTime(room, QStringLiteral("牡丹厅"), at(-1, 23, 59), at(0, 0));
        QCOMPARE(m.verdict, BookingVerdict::PastDay);
        QCOMPARE(m.text, QStringLiteral("预定时间小于当前时间,不能预定！"));
        QCOMPARE(m.title, QStringLiteral("提醒"));
        // A start equal to the clock is allowed, so only a start before the clock is refused.
        QVERIFY(obj.CheckDestineTime(room, QStringLiteral("牡丹厅"), at(0, 0), at(0, 0)).allowed());
    }

    // The room is held at once only for a start in the current day part.
    void recordingHoldsRoom_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("useState");
        for (const auto& [name, dialect] : test::backends()) {
            // At a 10:00 clock, a 12:00 start lies in the current part, so the room is marked 1 at
            // once. An 18:00 start, or one tomorrow, leaves it at 0.
            QTest::addRow("%s noon at noon", name.constData()) << int(dialect) << at(0, 10) << at(0, 12) << "1";
            QTest::addRow("%s evening at noon", name.constData()) << int(dialect) << at(0, 10) << at(0, 18) << "0";
            QTest::addRow("%s tomorrow", name.constData()) << int(dialect) << at(0, 10) << at(1, 11) << "0";
            // At 17:00 the evening part is current, so a 20:00 start holds the room.
            QTest::addRow("%s evening at evening", name.constData()) << int(dialect) << at(0, 17) << at(0, 20) << "1";
        }
    }
    void recordingHoldsRoom()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, start);
        QFETCH(QString, useState);
        Fixture f;
        const qint64 room = f.addRoom(QStringLiteral("牡丹厅"));
        TDestineInfoObj obj;
        const DestineRecordOutcome out = obj.RecordDestine(destine(room, QStringLiteral("牡丹厅"), start), now);
        QVERIFY(out.ok());
        // The outcome's roomHeld flag must agree with the use state actually stored.
        QCOMPARE(out.roomHeld, useState == QLatin1String("1"));
        QCOMPARE(f.useState(room), useState);
    }

    // A failing room update rolls the reservation back.
    void recordingIsAllOrNothing_data() { test::addBackendColumn(); }
    void recordingIsAllOrNothing()
    {
        QAVO_OPEN_FRESH_DB();
        Fixture f;
        // Built before the table is renamed, because destine() reads the room type from ROOM.
        const TDestine record = destine(f.addRoom(QStringLiteral("牡丹厅")), QStringLiteral("牡丹厅"), at(0, 12));
        TPublic q;
        // With ROOM renamed, the room update fails. The 12:00 start against a 10:00 clock makes
        // RecordDestine attempt that update.
        QVERIFY(q.ExecSql(QStringLiteral("ALTER TABLE ROOM RENAME TO ROOM_GONE")));
        test::ReportedErrors errors;
        TDestineInfoObj obj;
        const DestineRecordOutcome out = obj.RecordDestine(record, at(0, 10));
        QCOMPARE(out.kind, DestineRecordOutcome::Failed);
        QCOMPARE(out.text, QStringLiteral("保存数据失败！"));
        // The failure is reported exactly once.
        QCOMPARE(errors.reports.size(), 1);
        // No DESTINE row survives the failed room update.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM DESTINE")).toInt(), 0);
    }

    void markDueRooms_data() { test::addBackendColumn(); }
    void markDueRooms()
    {
        QAVO_OPEN_FRESH_DB();
        Fixture f;
        // Each case gets its own room, named after the case, holding a single booking.
        struct Case {
            const char* name;
            QDateTime start;
            QString payState;
            QString roomState;
            QString expected;
        };
        const QList<Case> cases = {
            {"due 16:00", at(0, 16), "JF0", "0", "1"},
            {"due 18:00", at(0, 18), "JF0", "0", "1"},
            {"due 23:59", at(0, 23, 59), "JF0", "0", "1"},
            {"noon part", at(0, 11), "JF0", "0", "0"},
            {"tomorrow", at(1, 18), "JF0", "0", "0"},
            {"open bill", at(0, 19), "JF1", "0", "0"},
            {"settled", at(0, 19), "JF4", "0", "0"},
            {"occupied room", at(0, 19), "JF0", "2", "2"},
        };
        QList<qint64> rooms;
        // Every room's use state is set before its booking is stored, so MarkDueRooms sees both.
        for (const Case& c : cases) {
            rooms << f.addRoom(QString::fromLatin1(c.name), c.roomState);
            QVERIFY(reserve(rooms.last(), QString::fromLatin1(c.name), c.start, c.payState) > 0);
        }
        TDestineInfoObj obj;
        // With the clock at 17:00, only today's evening JF0 bookings on a free room are marked
        // held. That is three rooms, including the 16:00 start that has already begun. The noon
        // part, tomorrow, the open bill, the settled booking and the occupied room stay as they
        // were, and the return value counts the rooms changed.
        QCOMPARE(obj.MarkDueRooms(at(0, 17)), 3);
        for (int i = 0; i < cases.size(); ++i)
            QVERIFY2(f.useState(rooms[i]) == cases[i].expected, cases[i].name);
        // A second run finds the due rooms already at 1, so repeated calls do not count them
        // again.
        QCOMPARE(obj.MarkDueRooms(at(0, 17)), 0);
    }

    void roomStates_data() { test::addBackendColumn(); }
    void roomStates()
    {
        QAVO_OPEN_FRESH_DB();
        Fixture f;
        // Room names sort in creation order; the last room is of the other type.
        const QDateTime evening = at(1, 18);
        f.addRoom(QStringLiteral("A 空"));
        reserve(f.addRoom(QStringLiteral("B 预定")), QStringLiteral("B"), evening);
        reserve(f.addRoom(QStringLiteral("C 消费中"), QStringLiteral("2")), QStringLiteral("C"), evening, PayState::Open);
        reserve(f.addRoom(QStringLiteral("D 已结")), QStringLiteral("D"), evening, PayState::Settled);
        // Settled late start with the lower id, then an earlier booking: the room keeps its booking.
        const qint64 e = f.addRoom(QStringLiteral("E 结后再订"));
        reserve(e, QStringLiteral("E"), at(1, 21), PayState::Settled);
        reserve(e, QStringLiteral("E"), at(1, 17), PayState::Reserved);
        reserve(f.addRoom(QStringLiteral("F 午")), QStringLiteral("F"), at(1, 12), PayState::Open);
        f.addRoom(QStringLiteral("G 无效"), QStringLiteral("0"), 0, QStringLiteral("G0X"));
        f.addRoom(QStringLiteral("H 大厅"), QStringLiteral("0"), f.otherType);

        TDestineInfoObj obj;
        QString label;
        // An empty type filter lists every room of both types, in name order. Part "1" is the
        // evening of the next day, and the label counts the rows.
        SqlResult r = obj.QueryRoomState(QString(), QStringLiteral("1"), today.addDays(1), QStringLiteral("1"), &label);
        QCOMPARE(r.fields, (QStringList{"room_type_id", "room_id", "客房名称", "使用状态"}));
        // Per room: A has nothing. B's reserved evening booking shows 预占. C's open bill on a room
        // flagged 2 shows 占用. D's settled booking leaves it free. E shows its reserved booking.
        // F's noon booking does not touch the evening. G and H have nothing.
        QCOMPARE(column(r, QStringLiteral("使用状态")), (QStringList{"空闲", "预占", "占用", "空闲", "预占", "空闲", "空闲", "空闲"}));
        QCOMPARE(label, QStringLiteral("客房数:8"));
        // The noon part of the same day.
        r = obj.QueryRoomState(QString(), QStringLiteral("0"), today.addDays(1), QStringLiteral("1"));
        // In the noon part only F's open noon booking shows, as 占用. The evening bookings no longer
        // appear.
        QCOMPARE(column(r, QStringLiteral("使用状态")), (QStringList{"空闲", "空闲", "空闲", "空闲", "空闲", "占用", "空闲", "空闲"}));
        // One room type only.
        r = obj.QueryRoomState(QString::number(f.otherType), QStringLiteral("1"), today.addDays(1), QStringLiteral("0"), &label);
        QCOMPARE(column(r, QStringLiteral("客房名称")), QStringList{"H 大厅"});
        // An unknown type yields no rows, and the label reports 0.
        r = obj.QueryRoomState(QStringLiteral("999"), QStringLiteral("1"), today.addDays(1), QStringLiteral("0"), &label);
        QCOMPARE(label, QStringLiteral("客房数:0"));
    }

    void dayListing_data() { test::addBackendColumn(); }
    void dayListing()
    {
        QAVO_OPEN_FRESH_DB();
        Fixture f;
        const qint64 busy = f.addRoom(QStringLiteral("牡丹厅"), QStringLiteral("2"));
        const qint64 quiet = f.addRoom(QStringLiteral("芙蓉厅"));
        const qint64 hall = f.addRoom(QStringLiteral("大厅1"), QStringLiteral("0"), f.otherType);
        // later is busy's booking for tomorrow evening. It is the one row that the type and part
        // filter below must keep.
        const qint64 later = reserve(busy, QStringLiteral("牡丹厅"), at(1, 18));
        reserve(quiet, QStringLiteral("芙蓉厅"), at(1, 11), PayState::Settled);
        reserve(hall, QStringLiteral("大厅1"), at(1, 19), PayState::Open);
        // Today's open noon booking of busy is what the query for today finds.
        reserve(busy, QStringLiteral("牡丹厅"), at(0, 12), PayState::Open);
        // Two days ahead, outside every date queried here.
        reserve(quiet, QStringLiteral("芙蓉厅"), at(2, 12));

        const QStringList captions{"预定档案编号", "来电号码", "客户编号", "性别", "生日", "卡号ID", "所持卡", "地址", "单位",
                                   "职务", "喜好", "客源ID", "客源名称", "操作员", "登记位置", "备注", "CREATE_DATE", "STATE",
                                   "预定标志", "DEPICTION", "CARD_NAME", "客房编号", "客房类型", "邮编", "车牌号", "姓名",
                                   "客房类型名称", "客房名称", "预定时间", "开始时间", "容量", "使用状态", "消费状态"};
        TDestineInfoObj obj;
        QString label;
        SqlResult r = obj.QueryDayDestine(QString(), QString(), today.addDays(1), &label, today);
        QCOMPARE(r.fields, captions);
        // Ordered by room type name, then room name; a later day always shows as held.
        QCOMPARE(column(r, QStringLiteral("客房名称")), (QStringList{"牡丹厅", "芙蓉厅", "大厅1"}));
        QCOMPARE(column(r, QStringLiteral("使用状态")), (QStringList{"预占", "预占", "预占"}));
        // Reserved, Settled and Open bookings each get their own pay state label.
        QCOMPARE(column(r, QStringLiteral("消费状态")), (QStringList{"未消费", "已结账", "未结账"}));
        QCOMPARE(label, QStringLiteral("当前占用客房数:3"));
        // Times come back as text in yyyy-MM-dd HH:mm:ss form. 预定时间 is the phone time that
        // destine() sets, the day before at 09:00.
        QCOMPARE(r.text(0, QStringLiteral("开始时间")), QStringLiteral("2030-06-16 18:00:00"));
        QCOMPARE(r.text(0, QStringLiteral("预定时间")), QStringLiteral("2030-06-14 09:00:00"));
        QCOMPARE(r.text(0, QStringLiteral("性别")), QStringLiteral("男"));
        QCOMPARE(r.text(0, QStringLiteral("预定标志")), QStringLiteral("来电预定"));

        // Day part and room type filters.
        r = obj.QueryDayDestine(QString::number(f.hallType), QStringLiteral("1"), today.addDays(1), &label, today);
        QCOMPARE(column(r, QStringLiteral("预定档案编号")), QStringList{QString::number(later)});
        // Nothing is booked three days ahead, and the label is updated to 0 as well.
        r = obj.QueryDayDestine(QString(), QStringLiteral("0"), today.addDays(3), &label, today);
        QVERIFY(r.isEmpty());
        QCOMPARE(label, QStringLiteral("当前占用客房数:0"));
        // Today shows the room's own flag.
        r = obj.QueryDayDestine(QString(), QStringLiteral("0"), today, &label, today);
        QCOMPARE(column(r, QStringLiteral("使用状态")), QStringList{"占用"});

        // The detail of one reservation on its date.
        r = obj.QueryDestine(later, today.addDays(1));
        QCOMPARE(r.fields, captions);
        QCOMPARE(r.RecordCount(), 1);
        QCOMPARE(r.text(0, QStringLiteral("客房类型名称")), QStringLiteral("包间"));
        // The same reservation asked for on another date returns nothing.
        QVERIFY(obj.QueryDestine(later, today).isEmpty());
    }

    void stateOperations_data() { test::addBackendColumn(); }
    void stateOperations()
    {
        QAVO_OPEN_FRESH_DB();
        Fixture f;
        const qint64 room = f.addRoom(QStringLiteral("牡丹厅"));
        // A reserved noon booking for tomorrow.
        const qint64 id = reserve(room, QStringLiteral("牡丹厅"), at(1, 12));
        TDestineInfoObj obj;
        QVERIFY(obj.IsPayState(id, PayState::Reserved));
        // SetPayState returns true when it has stored the new state.
        QVERIFY(obj.SetPayState(id, PayState::Settled));
        QVERIFY(!obj.IsPayState(id, PayState::Reserved));
        QVERIFY(obj.IsPayState(id, PayState::Settled));
        // Settled reservations still count as destined.
        QVERIFY(obj.IsRoomDestined(room, 15, today.addDays(1)));
        QVERIFY(!obj.IsRoomDestined(room, 16, today.addDays(1)));
        // After deletion the booking matches no pay state and no longer marks the room as
        // destined.
        QVERIFY(obj.DeleteDestine(id));
        QVERIFY(!obj.IsPayState(id, PayState::Settled));
        QVERIFY(!obj.IsRoomDestined(room, 15, today.addDays(1)));
    }

    void roomInfo_data() { test::addBackendColumn(); }
    void roomInfo()
    {
        QAVO_OPEN_FRESH_DB();
        Fixture f;
        const qint64 room = f.addRoom(QStringLiteral("牡丹厅"));
        const qint64 invalid = f.addRoom(QStringLiteral("旧厅"), QStringLiteral("2"), 0, QStringLiteral("G0X"));
        TRoomInfo info;
        // A new room with use state 0 is not in use.
        QVERIFY(!info.IsRoomUsed(room));
        // Held counts as used.
        info.SetUseState(room, RoomUse::Held);
        QVERIFY(info.IsRoomUsed(room));
        // An invalid room is not reported as used, even though its use state is 2.
        QVERIFY(!info.IsRoomUsed(invalid));
        QCOMPARE(info.GetRoomType(room), f.hallType);
        // An unknown room id gives type 0.
        QCOMPARE(info.GetRoomType(9999), 0);

        // All three bookings belong to ServId 7 through destine(): settled three days back,
        // settled two days back in the invalid room, and open one day back.
        const qint64 first = reserve(room, QStringLiteral("牡丹厅"), at(-3, 12), PayState::Settled);
        reserve(invalid, QStringLiteral("旧厅"), at(-2, 12), PayState::Settled);
        reserve(room, QStringLiteral("牡丹厅"), at(-1, 12), PayState::Open);
        // The name comes from the newer of the two settled bookings. The later open booking is
        // passed over, and the room being invalid does not matter.
        QCOMPARE(info.GetLastRoomName(7), QStringLiteral("旧厅"));
        // A customer with no bookings gets an empty name.
        QCOMPARE(info.GetLastRoomName(8), QString());

        TPublic q;
        // A bill tied to the first booking and to the room; its generated BILL_ID is returned.
        const qint64 bill = q.InsertReturning(QStringLiteral("INSERT INTO CONSUME(DESTINE_ID, SERV_ID, SERV_NAME, ROOM_ID, ROOM_NAME, "
                                                             "ROOM_TYPE_ID, MANAGER_ID, CREATE_DATE, STATE) VALUES(?, 7, 'x', ?, 'x', 1, 1, ?, 'G0A')"),
                                              {first, room, at(-3, 12)}, QStringLiteral("BILL_ID"));
        QCOMPARE(info.GetBillRoom(bill), room);
        // An id with no bill gives 0.
        QCOMPARE(info.GetBillRoom(bill + 1), 0);
        // Failures raise for the caller's roll-back.
        QVERIFY_THROWS_EXCEPTION(SqlException, info.SetUseState(room, QStringLiteral("12")));
    }

    void roomChoice_data() { test::addBackendColumn(); }
    void roomChoice()
    {
        QAVO_OPEN_FRESH_DB();
        Fixture f;
        const qint64 busy = f.addRoom(QStringLiteral("牡丹厅"), QStringLiteral("2"));
        const qint64 booked = f.addRoom(QStringLiteral("芙蓉厅"));
        f.addRoom(QStringLiteral("兰花厅"));
        f.addRoom(QStringLiteral("旧厅"), QStringLiteral("0"), 0, QStringLiteral("G0X"));
        f.addRoom(QStringLiteral("大厅1"), QStringLiteral("0"), f.otherType);
        // booked has a settled booking tomorrow at 11:00 and a reserved one today at 18:00.
        reserve(booked, QStringLiteral("芙蓉厅"), at(1, 11), PayState::Settled);
        reserve(booked, QStringLiteral("芙蓉厅"), at(0, 18));
        // Reduces the choices to their display texts: a bracketed status followed by the room
        // name.
        const auto texts = [](const QVector<RoomChoice>& list) {
            QStringList out;
            for (const RoomChoice& c : list)
                out << c.text;
            return out;
        };
        const QString type = QString::number(f.hallType);
        // Tomorrow at 11:00, busy's own flag 2 is ignored and booked shows its settled booking.
        // The invalid room and the room of the other type are left out.
        QCOMPARE(texts(FillRoomChoice(type, 11, today.addDays(1), at(0, 10))),
                 (QStringList{"[空闲] 牡丹厅", "[预定] 芙蓉厅", "[空闲] 兰花厅"}));
        // Today at 11:00, which is the current part at a 10:00 clock, busy shows its flag as 占用,
        // and booked's evening booking does not count.
        QCOMPARE(texts(FillRoomChoice(type, 11, today, at(0, 10))), (QStringList{"[占用] 牡丹厅", "[空闲] 芙蓉厅", "[空闲] 兰花厅"}));
        // Today at 18:00 busy reads free, so the room's own flag applies only to the part the
        // clock is in. booked shows its evening booking.
        QCOMPARE(texts(FillRoomChoice(type, 18, today, at(0, 10))), (QStringList{"[空闲] 牡丹厅", "[预定] 芙蓉厅", "[空闲] 兰花厅"}));
        // Entries carry the room id; here they come in creation order.
        QCOMPARE(FillRoomChoice(type, 11, today, at(0, 10)).at(0).roomId, busy);
        // Without a room type, no choices are built.
        QVERIFY(FillRoomChoice(QString(), 11, today, at(0, 10)).isEmpty());
    }

    void callLog_data() { test::addBackendColumn(); }
    void callLog()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        // Customer 2 lists 555 as SERV_NBR3, so a call from 555 matches both customers.
        const QString addService = QStringLiteral(
            "INSERT INTO SERVICE(SERV_ID, SERV_NAME, SEX, MANAGER_ID, CREATE_DATE, STATE_TIME, STATE, SERV_NBR, SERV_NBR3) "
            "VALUES(?, ?, '1', 1, ?, ?, 'G0A', ?, ?)");
        QVERIFY(q.ExecSql(addService, {1, QStringLiteral("甲"), at(-9, 9), at(-9, 9), QStringLiteral("555"), QStringLiteral("")}));
        QVERIFY(q.ExecSql(addService, {2, QStringLiteral("乙"), at(-9, 9), at(-9, 9), QStringLiteral("666"), QStringLiteral("555")}));
        TNotReceiveInfoObj calls;
        // Calls from 555 and 777 today and from 666 the next day, all unhandled.
        QVERIFY(calls.AddNotReceive({0, QStringLiteral("555"), at(0, 9), at(0, 9), QStringLiteral("0")}));
        QVERIFY(calls.AddNotReceive({0, QStringLiteral("777"), at(0, 10), at(0, 10), QStringLiteral("0")}));
        QVERIFY(calls.AddNotReceive({0, QStringLiteral("666"), at(1, 0), at(1, 0), QStringLiteral("0")}));

        // Today only: the 555 call appears once per matching customer, followed by 777, which has
        // no customer.
        SqlResult r = calls.QueryNotReceive(QString(), today, today);
        QCOMPARE(r.fields, (QStringList{"来电号码", "来电时间", "处理状态", "档案编号", "客户名称", "性别", "生日", "工作单位", "职务", "喜好"}));
        QCOMPARE(column(r, QStringLiteral("来电号码")), (QStringList{"555", "555", "777"}));
        // mid(2) keeps the third row, the call from 777, whose customer name is empty.
        QCOMPARE(column(r, QStringLiteral("客户名称")).mid(2), QStringList{""});
        // Both customers have SEX '1', and the unmatched caller gets the unknown label.
        QCOMPARE(column(r, QStringLiteral("性别")), (QStringList{"女", "女", "未知"}));
        QCOMPARE(r.text(0, QStringLiteral("处理状态")), QStringLiteral("未处理"));
        // Customer 2 over two days matches 555 through SERV_NBR3 and 666 through SERV_NBR.
        QCOMPARE(calls.QueryNotReceive(QStringLiteral("2"), today, today.addDays(1)).RecordCount(), 2);

        Fixture f;
        // The booking starts two days ahead, but its phone time is the day before at 09:00, which
        // is the day QueryReceive finds it on.
        reserve(f.addRoom(QStringLiteral("牡丹厅")), QStringLiteral("牡丹厅"), at(2, 12));
        r = calls.QueryReceive(QString(), today.addDays(-1), today.addDays(-1));
        QCOMPARE(r.fields, (QStringList{"来电号码", "来电时间", "档案编号", "客户名称", "性别", "生日", "工作单位", "职务", "喜好"}));
        QCOMPARE(column(r, QStringLiteral("客户名称")), QStringList{"王先生"});
        // Customer 8 has no bookings, because destine() uses ServId 7.
        QVERIFY(calls.QueryReceive(QStringLiteral("8"), today.addDays(-1), today).isEmpty());
        // No booking has a phone time today.
        QVERIFY(calls.QueryReceive(QString(), today, today).isEmpty());
    }

    // Two workstations book the same room and day part at the same moment, round after round.
    void concurrentBooking_data() { test::addBackendColumn(); }
    void concurrentBooking()
    {
        QAVO_OPEN_FRESH_DB();
        Fixture f;
        const qint64 room = f.addRoom(QStringLiteral("牡丹厅"));
        // Both stations open their own connections to the location of the main connection.
        const DbLocation location = TDataConnPool::instance().main()->location();
        constexpr int rounds = 40;
        // Both threads arrive here each round, so their RecordDestine calls start together.
        std::barrier sync(2);
        // Records are made here: the helper reads through the main connection.
        QVector<TDestine> records;
        for (int i = 0; i < rounds; ++i)
            records << destine(room, QStringLiteral("牡丹厅"), at(1 + i, 18));
        QVector<DestineRecordOutcome> outcomes[2];
        QString openErrors[2];
        const auto station = [&](int n) {
            QString error;
            // Each thread opens its own named connection. An open failure is kept for the main
            // thread to report after joining.
            auto conn = DbConnection::open(location, QStringLiteral("station%1").arg(n), &error);
            openErrors[n] = error;
            ScopedConnection scope(conn.get());
            for (int i = 0; i < rounds; ++i) {
                // A station without a connection still waits at the barrier every round, so the
                // other is not left waiting. It records a default outcome instead of booking.
                sync.arrive_and_wait();
                if (!conn) {
                    outcomes[n] << DestineRecordOutcome();
                    continue;
                }
                TDestineInfoObj obj;
                outcomes[n] << obj.RecordDestine(records[i], at(0, 10));
            }
        };
        QThread* a = QThread::create(station, 0);
        QThread* b = QThread::create(station, 1);
        a->start();
        b->start();
        // Each thread gets up to ten minutes before the test gives up.
        QVERIFY(a->wait(600000));
        QVERIFY(b->wait(600000));
        delete a;
        delete b;
        QVERIFY2(openErrors[0].isEmpty() && openErrors[1].isEmpty(), qPrintable(openErrors[0] + openErrors[1]));
        for (int i = 0; i < rounds; ++i) {
            const DestineRecordOutcome& x = outcomes[0][i];
            const DestineRecordOutcome& y = outcomes[1][i];
            // In every round exactly one of the two bookings succeeds.
            QVERIFY2(x.ok() != y.ok(), qPrintable(QStringLiteral("round %1: %2 / %3").arg(i).arg(x.text, y.text)));
            const DestineRecordOutcome& refused = x.ok() ? y : x;
            // The losing station sees an ordinary refusal for the later-day evening, not a
            // failure.
            QCOMPARE(refused.kind, DestineRecordOutcome::Refused);
            QCOMPARE(refused.text, QStringLiteral("牡丹厅客房这天晚上已经预定,当日晚上不能再预定！"));
        }
        // One row per round in total.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM DESTINE")).toInt(), rounds);
    }
};

// No widgets are used, so a core application is enough.
QTEST_GUILESS_MAIN(TestDestine)
#include "test_destine.moc"
