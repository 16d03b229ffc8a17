/*
 * Defines the benchmark cases and runs each one on the measured database and, when a baseline
 * connection is set, on the baseline too. Fixture reads rooms, customers, an operator, a busy slot
 * and the first free writing day once, from the measured database. runCases then registers each
 * case through Runner::add. add filters by name, measures our step, measures the naive step under
 * a ScopedConnection on the baseline, and prints the medians. Writing cases take fresh slots in
 * their setup steps, with separate counters for each database. The reservation and billing
 * sections compile only when those subsystems are built.
 */
#include "cases.h"

#include "naive.h"
#include "shapes.h"

#include "core/codes.h"
#include "core/dayparts.h"
#include "core/provisioning.h"
#include "core/tpublic.h"

#ifdef QAVO_BENCH_HAVE_RESERVATIONS
#include "reservations/destineinfoobj.h"
#endif
#ifdef QAVO_BENCH_HAVE_BILLING
#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/paybillinfo.h"
#endif

#include <QTextStream>

namespace qavo::bench {
namespace {

// Runs a query on a fresh runner and returns the result's scalar, or an invalid QVariant when the
// query fails. toLongLong turns that into 0 and toString into an empty string, so callers see 0 or
// an empty value.
QVariant scalar(const QString& sql, const QVariantList& params = {})
{
    TPublic q;
    return q.OpenQuery(sql, params) ? q.result().scalar() : QVariant();
}

// A room's key, name and type. They are copied together into every reservation and bill the cases
// write.
struct RoomRef {
    qint64 id = 0;
    QString name;
    qint64 type = 0;
};

// What the cases work on, read from the measured database (the baseline is a copy of it).
struct Fixture {
    QDate today = QDate::currentDate();
    QDateTime now = QDateTime::currentDateTime();
    QString partFlag;
    std::vector<RoomRef> rooms;
    qint64 writer = 0;       // the customer of the writing cases, whose history they lengthen
    qint64 regular = 0;      // a customer with many visits
    qint64 occasional = 0;   // a customer who came once or twice lately
    QString servName;
    QString phone;           // a third number of a customer
    qint64 operatorId = 1;
    QDateTime busyStart;     // a slot held by an unsettled reservation
    RoomRef busyRoom;
    QDate writeDay;          // first day free for the writing cases
    QDate lastMonth;         // first day of the last complete month

    // Fails only when the ROOM query fails or returns no rows. Every other lookup falls back to 0,
    // an empty string or a default slot without reporting.
    bool load(QString* error)
    {
        // Hours 16 to 23 choose the evening part. At 15:59 hour() is 15, so the noon part is
        // chosen.
        partFlag = now.time().hour() > 15 ? QStringLiteral("1") : QStringLiteral("0");
        TPublic q;
        if (!q.OpenQuery(QStringLiteral("SELECT ROOM_ID, ROOM_NAME, ROOM_TYPE_ID FROM ROOM ORDER BY ROOM_ID")) || q.RecordCount() == 0) {
            *error = QStringLiteral("no rooms: generate data first (qavoctl generate)");
            return false;
        }
        for (int i = 0; i < q.RecordCount(); ++i)
            rooms.push_back({q.result().integer(i, QStringLiteral("ROOM_ID")), q.result().text(i, QStringLiteral("ROOM_NAME")),
                             q.result().integer(i, QStringLiteral("ROOM_TYPE_ID"))});
        writer = scalar(QStringLiteral("SELECT MIN(SERV_ID) FROM SERVICE")).toLongLong();
        regular = writer + 1; // the first customers are the regulars
        // Gives 0 when no reservation has the JF4 state.
        occasional = scalar(QStringLiteral("SELECT MAX(SERV_ID) FROM DESTINE WHERE PAY_STATE = 'JF4'")).toLongLong();
        servName = scalar(QStringLiteral("SELECT SERV_NAME FROM SERVICE WHERE SERV_ID = ?"), {writer}).toString();
        // Uses the customer halfway between regular and the highest key. For example, with regular
        // 2 and a maximum of 200001, integer division picks customer 100001.
        phone = scalar(QStringLiteral("SELECT SERV_NBR3 FROM SERVICE WHERE SERV_ID = ?"),
                       {(regular + scalar(QStringLiteral("SELECT MAX(SERV_ID) FROM SERVICE")).toLongLong()) / 2})
                    .toString();
        operatorId = scalar(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();
        // The busy slot is looked for inside the same day part that partFlag chose for the board
        // and list cases.
        const TimeRange part = dayPartRange(today, partFlag == QLatin1String("1") ? DayPart::Evening : DayPart::Noon);
        // Takes the lowest-keyed reservation in that part that is not JF4 as the slot the conflict
        // case expects to find taken.
        if (q.OpenQuery(QStringLiteral("SELECT D.PREPARE_TIME, D.ROOM_ID, R.ROOM_NAME, R.ROOM_TYPE_ID FROM DESTINE D JOIN ROOM R ON "
                                       "R.ROOM_ID = D.ROOM_ID WHERE D.PREPARE_TIME >= ? AND D.PREPARE_TIME < ? AND D.PAY_STATE <> 'JF4' "
                                       "ORDER BY D.DESTINE_ID LIMIT 1"),
                        {part.start, part.end})
            && q.RecordCount() > 0) {
            busyStart = q.result().dateTime(0, QStringLiteral("PREPARE_TIME"));
            busyRoom = {q.result().integer(0, QStringLiteral("ROOM_ID")), q.result().text(0, QStringLiteral("ROOM_NAME")),
                        q.result().integer(0, QStringLiteral("ROOM_TYPE_ID"))};
        } else {
            // When none is found, the fallback is 12:00 or 18:00 today on the first room. The
            // conflict cases report taken only if that room really holds a reservation then.
            busyStart = QDateTime(today, QTime(partFlag == QLatin1String("1") ? 18 : 12, 0));
            busyRoom = rooms.front();
        }
        const QDate last = parseSqlDateTime(scalar(QStringLiteral("SELECT MAX(PREPARE_TIME) FROM DESTINE"))).date();
        // Writing starts at least 200 days ahead and after the last stored reservation. If the
        // latest booking is two years out, writeDay is the day after it.
        writeDay = qMax(today.addDays(200), last.isValid() ? last.addDays(1) : today);
        const QDate thisMonth(today.year(), today.month(), 1);
        // The first day of the previous month. In January, addMonths rolls back to 1 December of
        // the year before.
        lastMonth = thisMonth.addMonths(-1);
        return true;
    }

    // The k-th free slot of a writing case, laid out room by room from a day of its own.
    std::pair<RoomRef, QDateTime> slot(int lane, int k) const
    {
        const int n = int(rooms.size());
        // Lanes start 400 days apart, and k cycles through the rooms before moving to the next
        // day. For example, with 120 rooms, lane 1 and k 250 give room index 10 on writeDay plus
        // 402 days, at noon. Lanes stay apart while k is below 400 times the room count.
        return {rooms[size_t(k % n)], QDateTime(writeDay.addDays(lane * 400 + k / n), QTime(12, 0))};
    }

    // A reservation ready to have its bill opened.
    qint64 reserve(int lane, int k) const
    {
        // Inserts a reserved telephone booking for writer on slot (lane, k) and returns the new
        // DESTINE_ID. Callers treat zero or less as failure.
        const auto [room, start] = slot(lane, k);
        TPublic q;
        return q.InsertReturning(QStringLiteral("INSERT INTO DESTINE (DESTINE_NBR,PHONE_TIME,PREPARE_TIME,SERV_ID,SERV_NAME,SEX,MANAGER_ID,"
                                                "ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,CREATE_DATE,STATE,DESTINE_FLAG,PAY_STATE) "
                                                "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                                 {phone, now, start, writer, servName, Sex::Male, operatorId, room.id, room.name, room.type, now, State::Valid,
                                  DestineFlag::Telephone, PayState::Reserved},
                                 QStringLiteral("DESTINE_ID"));
    }

    // An open bill with lines for a reservation, written plainly (setup, not measured).
    qint64 openWithLines(qint64 destineId, const RoomRef& room, qint64 account, int lines) const
    {
        TPublic q;
        const qint64 bill = q.InsertReturning(
            QStringLiteral("INSERT INTO CONSUME (DESTINE_ID,SERV_ID,SERV_NAME,ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,MANAGER_ID,CREATE_DATE,STATE) "
                           "VALUES(?,?,?,?,?,?,?,?,?)"),
            {destineId, writer, servName, room.id, room.name, room.type, operatorId, now, State::Valid}, QStringLiteral("BILL_ID"));
        // Gives 0, not a negative key, so callers can test for bill > 0.
        if (bill <= 0)
            return 0;
        // An account of 0 asks for a new one: one past the current maximum, or 1 when the table is
        // empty.
        if (account == 0)
            account = scalar(QStringLiteral("SELECT COALESCE(MAX(BILL_ACCOUNT), 0) + 1 FROM BILL_ACCOUNT")).toLongLong();
        // True only when the account passed in already exists, so the second bill of a pair gets
        // the Merged flag. A fresh account equals the next number, so it gets Own.
        const bool merged = account != scalar(QStringLiteral("SELECT COALESCE(MAX(BILL_ACCOUNT), 0) + 1 FROM BILL_ACCOUNT")).toLongLong();
        // The account row, the reservation's move to JF1 and the room's use state '2' follow the
        // bill. The method returns 0 at the first statement that fails.
        if (!q.ExecSql(QStringLiteral("INSERT INTO BILL_ACCOUNT (BILL_ID,BILL_ACCOUNT,CREATE_DATE,STATE,GROUP_FLAG) VALUES(?,?,?,?,?)"),
                       {bill, account, now, State::Valid, merged ? GroupFlag::Merged : GroupFlag::Own})
            || !q.ExecSql(QStringLiteral("UPDATE DESTINE SET PAY_STATE = 'JF1' WHERE DESTINE_ID = ?"), {destineId})
            || !q.ExecSql(QStringLiteral("UPDATE ROOM SET USE_STATE = '2' WHERE ROOM_ID = ?"), {room.id}))
            return 0;
        // Lines are added through the naive path, since this is setup.
        for (int i = 0; i < lines; ++i)
            if (!naive::addLine(bill))
                return 0;
        return bill;
    }
};

// Collects one Row per case that runs. It keeps a reference to the settings, so they must outlive
// it.
class Runner {
public:
    explicit Runner(const Settings& s) : m_s(s) {}

    void add(const QString& name, const QString& target, const Step& ours, const Step& base, const Step& oursSetup = {},
             const Step& baseSetup = {})
    {
        // A non-empty only filter skips a case whose name lacks that text, so neither its steps
        // nor its setup run.
        if (!m_s.only.isEmpty() && !name.contains(m_s.only))
            return;
        QTextStream err(stderr);
        err << "  " << name << " ..." << Qt::flush;
        Row r;
        r.name = name;
        r.target = target;
        r.ours = measure(ours, oursSetup, m_s.ours);
        // The baseline is measured only when the case has a naive step and a baseline connection
        // is set. hasBaseline marks which rows carry a second result.
        if (base && m_s.base) {
            ScopedConnection on(m_s.base);
            r.hasBaseline = true;
            r.baseline = measure(base, baseSetup, m_s.baseline);
        }
        err << ' ' << formatMs(r.ours.median()) << " ms";
        if (r.hasBaseline)
            err << " / baseline " << formatMs(r.baseline.median()) << " ms";
        err << '\n';
        rows.push_back(std::move(r));
    }

    std::vector<Row> rows;

private:
    const Settings& m_s;
};

} // namespace

// Returns no rows when the fixture cannot load. Otherwise it returns one row for each case that
// passes the filter, in the order the cases are added.
std::vector<Row> runCases(const Settings& s)
{
    Fixture f;
    QString error;
    if (!f.load(&error)) {
        QTextStream(stderr) << error << '\n';
        return {};
    }
    Runner run(s);
    // Each table shows the targets of its own database; PostgreSQL's bill actions are held to a
    // tighter mark, and its statistics to none.
    const bool pg = TDataConnPool::instance().main()->dialect() == Dialect::Postgres;
    const QString billTarget = pg ? QStringLiteral("< 5 ms") : QStringLiteral("< 10 ms");
    // On PostgreSQL the statistics cases get an empty target.
    const auto sqliteOnly = [pg](const QString& target) { return pg ? QString() : target; };
    const QDate today = f.today;
    const QString flag = f.partFlag;

#ifdef QAVO_BENCH_HAVE_RESERVATIONS
    run.add(QStringLiteral("room status board reload (QueryRoomState + MarkDueRooms)"), QStringLiteral("< 2 ms, ≥ 100×"),
            [&] {
                TDestineInfoObj d;
                d.QueryRoomState(QString(), flag, today, QStringLiteral("1"));
                // Counts as success whenever MarkDueRooms reports zero or more rooms.
                return d.MarkDueRooms(f.now) >= 0;
            },
            [&] { return naive::roomBoard(today, flag, f.now); });
    run.add(QStringLiteral("reservation list reload (QueryDayDestine)"), QStringLiteral("< 2 ms"),
            [&] {
                TDestineInfoObj d;
                d.QueryDayDestine(QString(), flag, today);
                return true;
            },
            [&] { return naive::dayList(today, flag); });
    run.add(QStringLiteral("booking conflict test (CheckDestineTime, slot taken)"), QStringLiteral("< 2 ms"),
            [&] {
                TDestineInfoObj d;
                // Success means the service refused the busy slot.
                return !d.CheckDestineTime(f.busyRoom.id, f.busyRoom.name, f.busyStart, f.now).allowed();
            },
            [&] {
                bool taken = false;
                return naive::conflict(f.busyRoom.id, f.busyStart, &taken) && taken;
            });
    // Each repetition books the next lane-0 slot, and each database keeps its own counter, so no
    // run reuses a slot already taken on that database.
    int recordK = 0, recordBaseK = 0;
    run.add(QStringLiteral("recording a reservation (RecordDestine)"), QString(),
            [&] {
                const auto [room, start] = f.slot(0, recordK++);
                TDestine t;
                t.DestineNbr = f.phone;
                t.PhoneTime = f.now;
                t.PrepareTime = start;
                t.ServId = f.writer;
                t.ServName = f.servName;
                t.Sex = Sex::Male;
                t.ManagerId = f.operatorId;
                t.RoomId = room.id;
                t.RoomName = room.name;
                t.RoomTypeId = room.type;
                t.CreateDate = f.now;
                t.State = State::Valid;
                t.DestineFlag = DestineFlag::Telephone;
                t.PayState = PayState::Reserved;
                return TDestineInfoObj().RecordDestine(t, f.now).ok();
            },
            [&] {
                const auto [room, start] = f.slot(0, recordBaseK++);
                bool recorded = false;
                return naive::recordReservation(room.id, f.writer, start, &recorded) && recorded;
            });
#endif

    run.add(QStringLiteral("phone lookup of an incoming call (IsPhoneKnown + FindServiceByPhone)"), QStringLiteral("< 2 ms, ≥ 100×"),
            [&] { return shapes::phoneLookup(f.phone); }, [&] { return naive::phoneLookup(f.phone); });

#ifdef QAVO_BENCH_HAVE_BILLING
    // Compares two history lengths: regular is the key after writer, and occasional is the highest
    // key with a JF4 reservation.
    for (const auto& [who, id] : {std::pair{QStringLiteral("regular"), f.regular}, std::pair{QStringLiteral("occasional"), f.occasional}}) {
        // A plain copy so the lambdas can capture it by value.
        const qint64 customer = id;
        run.add(QStringLiteral("customer summary, %1 customer (CountVisits + SumCharges + GetLastCharge)").arg(who), QStringLiteral("< 2 ms"),
                [customer] {
                    TPayBillInfoObj p;
                    return p.CountVisits(customer) >= 0 && p.SumCharges(customer) >= 0 && p.GetLastCharge(customer) >= 0;
                },
                [customer] { return naive::customerSummary(customer); });
    }

    // Each database gets its own counters: the writing cases fill fresh slots of their own.
    qint64 pending = 0;
    int openK = 0, openBaseK = 0;
    // Each setup reserves the next lane-1 slot into pending, and the measured step then opens a
    // bill for that reservation.
    run.add(QStringLiteral("opening a bill (OpenBillForOrdering)"), billTarget,
            [&] { return OpenBillForOrdering(pending, f.operatorId).changed; },
            [&] {
                qint64 bill = 0;
                return naive::openBill(pending, f.operatorId, &bill);
            },
            [&] { return (pending = f.reserve(1, openK++)) > 0; }, [&] { return (pending = f.reserve(1, openBaseK++)) > 0; });

    qint64 lineBill = 0, lineBaseBill = 0;
    // Creates one bill per database on the first call, from lane 2's first slot, and reuses it
    // afterwards, so each measured line lands on the same growing bill. A failed setup stores -1,
    // and every later call fails.
    auto billForLines = [&](qint64& bill) {
        if (bill == 0) {
            const qint64 d = f.reserve(2, 0);
            bill = d > 0 ? f.openWithLines(d, f.slot(2, 0).first, 0, 0) : -1;
        }
        return bill > 0;
    };
    run.add(QStringLiteral("adding a bill line (AddBillLine)"), billTarget,
            [&] {
                TBill b;
                b.BILL_ID = lineBill;
                b.RESOURCE_ID = 1;
                b.RESOURCE_NAME = QStringLiteral("红烧鲈鱼");
                b.RESOURCE_NUM = 1;
                b.RESOURCE_GROUP_ID = 1;
                b.EARN_MANAGER = b.SERV_MANAGER = f.operatorId;
                b.DO_METHOD = 1;
                b.DO_METHOD_NAME = QStringLiteral("正常");
                b.CREATE_DATE = f.now;
                b.STATE = State::Valid;
                b.STA_FLAG = QStringLiteral("0");
                return TBillInfoObj().AddBillLine(b);
            },
            [&] { return naive::addLine(lineBaseBill); }, [&] { return billForLines(lineBill); }, [&] { return billForLines(lineBaseBill); });

    // Two tables, eight lines each, the second merged into the first's account.
    int settleK = 0, settleBaseK = 0;
    // Reserves two neighbouring lane-3 slots and opens the first with eight lines on a new
    // account. It reads that account back and opens the second with eight lines merged into it.
    // pending is left on the first reservation for the settle step. next moves on by 2 even on
    // failure.
    auto twoBills = [&](int& next) {
        const int k = next;
        next += 2;
        pending = f.reserve(3, k);
        const qint64 other = f.reserve(3, k + 1);
        if (pending <= 0 || other <= 0)
            return false;
        const qint64 bill = f.openWithLines(pending, f.slot(3, k).first, 0, 8);
        const qint64 account = scalar(QStringLiteral("SELECT BILL_ACCOUNT FROM BILL_ACCOUNT WHERE BILL_ID = ?"), {bill}).toLongLong();
        return bill > 0 && f.openWithLines(other, f.slot(3, k + 1).first, account, 8) > 0;
    };
    run.add(QStringLiteral("settling a two-bill account (SettleAccount)"), billTarget,
            [&] {
                SettleRequest r;
                r.destineId = pending;
                r.fields.rate = 0.9;
                r.payMethod = 1;
                r.earnManager = r.cashier = f.operatorId;
                r.earnManagerName = r.cashierName = QStringLiteral("0");
                return SettleAccount(r).changed;
            },
            [&] { return naive::settle(pending); }, [&] { return twoBills(settleK); }, [&] { return twoBills(settleBaseK); });
#endif

    // One-day statistics use yesterday. The month cases cover the last complete month from its
    // first to its last day, so a 30-day month gives day 1 to day 30.
    const QDate day = today.addDays(-1);
    const QDate monthStart = f.lastMonth, monthEnd = f.lastMonth.addMonths(1).addDays(-1);
    run.add(QStringLiteral("day statistics, one day"), sqliteOnly(QStringLiteral("< 20 ms")), [&] { return shapes::dayStatistics(day, day); },
            [&] { return naive::dayStatistics(day, day); });
    run.add(QStringLiteral("day statistics, one month"), sqliteOnly(QStringLiteral("< 300 ms")), [&] { return shapes::dayStatistics(monthStart, monthEnd); },
            [&] { return naive::dayStatistics(monthStart, monthEnd); });
    run.add(QStringLiteral("month statistics"), sqliteOnly(QStringLiteral("< 300 ms")),
            [&] { return shapes::monthStatistics(monthStart.year(), monthStart.month()); },
            [&] { return naive::monthStatistics(monthStart.toString(QStringLiteral("yyyy-MM"))); });
    run.add(QStringLiteral("cost statistics, one month"), QString(), [&] { return shapes::costStatistics(monthStart, monthEnd); },
            [&] { return naive::costStatistics(monthStart, monthEnd); });
    run.add(QStringLiteral("month list of the month statistics (ListMonths)"), QString(), [&] { return shapes::monthList(); },
            [&] { return naive::monthList(); });

#ifdef QAVO_BENCH_HAVE_RESERVATIONS
    // One booking entered a year ahead stretches PostgreSQL's histogram of start times to it
    // (ANALYZE, as autovacuum would after it): the board and the list must keep their plans.
    {
        const RoomRef& room = f.rooms.back();
        TPublic q;
        const qint64 ahead = q.InsertReturning(
            QStringLiteral("INSERT INTO DESTINE (DESTINE_NBR,PHONE_TIME,PREPARE_TIME,SERV_ID,SERV_NAME,SEX,MANAGER_ID,ROOM_ID,ROOM_NAME,"
                           "ROOM_TYPE_ID,CREATE_DATE,STATE,DESTINE_FLAG,PAY_STATE) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {f.phone, f.now, QDateTime(today.addYears(1).addDays(1), QTime(18, 0)), f.writer, f.servName, Sex::Male, f.operatorId,
             room.id, room.name, room.type, f.now, State::Valid, DestineFlag::Telephone, PayState::Reserved},
            QStringLiteral("DESTINE_ID"));
        // Only PostgreSQL refreshes statistics here. These two cases have no baseline step.
        if (ahead > 0 && pg)
            q.ExecSql(QStringLiteral("ANALYZE DESTINE"));
        if (ahead > 0) {
            run.add(QStringLiteral("room status board reload, a booking a year ahead"), QStringLiteral("< 2 ms"),
                    [&] {
                        TDestineInfoObj d;
                        d.QueryRoomState(QString(), flag, today, QStringLiteral("1"));
                        return d.MarkDueRooms(f.now) >= 0;
                    },
                    {});
            run.add(QStringLiteral("reservation list reload, a booking a year ahead"), QStringLiteral("< 2 ms"),
                    [&] {
                        TDestineInfoObj d;
                        d.QueryDayDestine(QString(), flag, today);
                        return true;
                    },
                    {});
            // Removes the extra booking again, and on PostgreSQL analyzes again, so later cases
            // run without it.
            q.ExecSql(QStringLiteral("DELETE FROM DESTINE WHERE DESTINE_ID = ?"), {ahead});
            if (pg)
                q.ExecSql(QStringLiteral("ANALYZE DESTINE"));
        }
    }
#endif

    // The floor under every case: one look-up by key through the SQL runner.
    run.add(QStringLiteral("one statement: a room by its key (TPublic)"), QString(),
            [&] {
                TPublic q;
                // Succeeds only when exactly one row comes back for the busy room's key.
                return q.OpenQuery(QStringLiteral("SELECT ROOM_NAME FROM ROOM WHERE ROOM_ID = ?"), {f.busyRoom.id}) && q.RecordCount() == 1;
            },
            {});

    // Read once, before the measured step starts closing the pool on every run.
    const DbLocation location = TDataConnPool::instance().main()->location();
    run.add(QStringLiteral("start-up to an open, provisioned database"), QString(),
            [&] {
                // Each run closes the pool and provisions again. It succeeds only when the
                // database is reported as already provisioned.
                TDataConnPool::instance().close();
                return provisionDatabase(location).outcome == ProvisionResult::AlreadyProvisioned;
            },
            {});
    return run.rows;
}

} // namespace qavo::bench
