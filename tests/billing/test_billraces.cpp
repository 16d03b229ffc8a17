// Two workstations sending bill actions at the same moment, on both databases. A third
// workstation holds rows both need (PostgreSQL: SELECT ... FOR UPDATE in an open transaction;
// SQLite: its write transaction) until both wait, so they meet in the same order every time
// instead of by luck. Whoever wins, every account keeps one own bill, no room shows free under
// an open bill, a free room goes to one table only, and the consistency check stays clean.
#include "billfixture.h"

#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/consumedata.h"
#include "core/dayparts.h"
#include "maintenance/consistency.h"
#include "reservations/destineinfoobj.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <functional>

using namespace qavo;
using qavo::test::scalar;

namespace {

QDateTime today(int hour)
{
    return QDateTime(QDate::currentDate(), QTime(hour, 0));
}

using Action = std::function<BillActionResult()>;

struct Outcome {
    BillActionResult a, b;
    QStringList errors; // SQL errors reported on either workstation (a deadlock shows here)
};

// Waits until n sessions of the database wait for a lock (PostgreSQL), at most a few seconds;
// on SQLite a moment, since its waits cannot be seen.
void awaitLockWaits(int n)
{
    if (TDataConnPool::instance().main()->dialect() != Dialect::Postgres) {
        QThread::msleep(150);
        return;
    }
    // Watched from outside the holder's transaction, which would see the activity of its start only.
    TPublic watch;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        watch.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                       "AND wait_event_type = 'Lock'"));
        if (watch.result().scalar().toInt() >= n)
            return;
        QThread::msleep(10);
    }
}

// Runs a and b on two connections of their own while a third holds the given rows locked;
// the rows are given back once both actions wait (or after a few seconds, when one of them
// needs none of the rows). Staged: b starts only once a waits, so on PostgreSQL a gets the
// rows first.
Outcome race(const QList<QPair<QString, qint64>>& heldRows, const Action& a, const Action& b, bool staged = false)
{
    const DbLocation location = TDataConnPool::instance().main()->location();
    QString error;
    std::unique_ptr<DbConnection> holder = DbConnection::open(location, QStringLiteral("holder"), &error);
    Outcome out;
    if (!holder) {
        out.errors << error;
        return out;
    }
    const bool pg = holder->dialect() == Dialect::Postgres;
    auto held = std::make_unique<Transaction>(holder.get());
    TPublic hq(holder.get());
    for (const auto& [table, id] : heldRows) {
        const QString key = table == QLatin1String("BILL_ACCOUNT") ? QStringLiteral("BILL_ID") : table + QStringLiteral("_ID");
        hq.OpenQuery(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?%3").arg(table, key, pg ? QStringLiteral(" FOR UPDATE") : QString()),
                     {id});
    }

    QMutex lock; // connections are opened one at a time, errors collected from both threads
    const auto station = [&](const Action& action, BillActionResult* into, const QString& name) {
        return QThread::create([&, into, name] {
            std::unique_ptr<DbConnection> c;
            {
                QMutexLocker locker(&lock);
                QString e;
                c = DbConnection::open(location, name, &e);
                if (!c) {
                    out.errors << e;
                    return;
                }
            }
            ScopedConnection scope(c.get());
            *into = action();
        });
    };
    const SqlErrorReporter previous = setSqlErrorReporter([&](const SqlErrorReport& r) {
        QMutexLocker locker(&lock);
        out.errors << r.reason;
    });
    QThread* ta = station(a, &out.a, QStringLiteral("stationA"));
    QThread* tb = station(b, &out.b, QStringLiteral("stationB"));
    ta->start();
    if (staged)
        awaitLockWaits(1);
    tb->start();
    awaitLockWaits(2);
    held->rollback();
    ta->wait();
    tb->wait();
    delete ta;
    delete tb;
    setSqlErrorReporter(previous);
    held.reset();
    return out;
}

// Findings of the consistency check, one line each; empty when clean.
QString findings()
{
    const ConsistencyReport r = TConsistencyObj().Check();
    if (!r.ok)
        return r.error;
    QStringList out;
    for (const ConsistencyFinding& f : r.findings)
        out << QLatin1Char('[') + f.rule + QStringLiteral("] ") + f.text;
    return out.join(QLatin1Char('\n'));
}

SettleRequest settle(qint64 destineId)
{
    SettleRequest r;
    r.destineId = destineId;
    r.fields.roomFee = 20;
    r.fields.paid = 1000;
    r.payMethod = 1;
    return r;
}

// Open tables of today, each in its own room with one line; and a free room F.
struct Tables {
    test::BillFixture fx;
    int charged = 0;
    qint64 wine = 0, roomF = 0;
    QList<qint64> rooms, dests, bills;

    bool build(int n, const QList<QDateTime>& starts = {})
    {
        charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        wine = fx.item(QStringLiteral("黄酒"), 30, false);
        for (int i = 0; i < n; ++i) {
            rooms << fx.room(QStringLiteral("厅%1").arg(i));
            dests << fx.destine(rooms.last(), starts.value(i, today(11)), 100 + i);
            bills << OpenBillForOrdering(dests.last(), 7).billId;
            if (!bills.last())
                return false;
            fx.line(bills.last(), wine, 1, charged);
        }
        roomF = fx.room(QStringLiteral("菊花厅"));
        return true;
    }
    qint64 account(int i) { return TBillInfoObj().GetBillAccount(bills[i]).value(); }
    qint64 ownBills(qint64 account)
    {
        return fx.count(QStringLiteral("BILL_ACCOUNT"), QStringLiteral("BILL_ACCOUNT = ? AND GROUP_FLAG = '0'"), {account});
    }
};

enum class RoomRace { Settle, Cancel, Transfer };

} // namespace

Q_DECLARE_METATYPE(RoomRace)

class TestBillRaces : public QObject {
    Q_OBJECT
private slots:
    // X and Y merged into T; T cancelled at one workstation while X is at the other. Y must end
    // as the own bill of its account, payable at its own checkout.
    void cancelMainAndMergedBill_data() { test::addBackendColumn(); }
    void cancelMainAndMergedBill()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build(3));
        const qint64 T = t.dests[0], X = t.dests[1], Y = t.dests[2];
        QVERIFY(MergeBill(X, t.bills[0]).changed);
        QVERIFY(MergeBill(Y, t.bills[0]).changed);
        const Outcome o = race({{QStringLiteral("DESTINE"), T}, {QStringLiteral("DESTINE"), X}},
                               [&] { return CancelReservation(T, true); }, [&] { return CancelReservation(X, true); });
        QVERIFY2(o.errors.isEmpty(), qPrintable(o.errors.join(QLatin1Char('\n'))));
        QCOMPARE(o.a.text, QStringLiteral("撤消成功!"));
        QCOMPARE(o.b.text, QStringLiteral("撤消成功!"));
        QCOMPARE(t.ownBills(t.account(2)), 1);
        QCOMPARE(CheckoutAllowed(Y).message, BillMessage::None);
        QVERIFY(CheckoutAllowed(Y).proceed);
        const QString found = findings();
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QCOMPARE(SettleAccount(settle(Y)).text, QStringLiteral("结账成功！"));
    }

    // X merged into T; W merged into X's bill at one workstation while T is merged into U's at
    // the other. Whichever goes first, all four end on U's account with U as its own bill.
    void mergeIntoAccountBeingMoved_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("movedFirst");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s joined first", name.constData()) << int(dialect) << false;
            QTest::addRow("%s moved first", name.constData()) << int(dialect) << true;
        }
    }
    void mergeIntoAccountBeingMoved()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, movedFirst);
        Tables t;
        QVERIFY(t.build(4));
        const qint64 T = t.dests[0], X = t.dests[1], W = t.dests[2], U = t.dests[3];
        QVERIFY(MergeBill(X, t.bills[0]).changed);
        const Action join = [&] { return MergeBill(W, t.bills[1]); };
        const Action move = [&] { return MergeBill(T, t.bills[3]); };
        const QList<QPair<QString, qint64>> held = {{QStringLiteral("DESTINE"), T}, {QStringLiteral("DESTINE"), X}};
        const Outcome o = movedFirst ? race(held, move, join, true) : race(held, join, move, true);
        QVERIFY2(o.errors.isEmpty(), qPrintable(o.errors.join(QLatin1Char('\n'))));
        QCOMPARE(o.a.text, QStringLiteral("合并成功！"));
        QCOMPARE(o.b.text, QStringLiteral("合并成功！"));
        const qint64 account = t.account(3);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(t.account(i), account);
        QCOMPARE(t.ownBills(account), 1);
        const QString found = findings();
        QVERIFY2(found.isEmpty(), qPrintable(found));
        const BillActionResult paid = SettleAccount(settle(U));
        QCOMPARE(paid.text, QStringLiteral("结账成功！"));
        QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL"), QStringLiteral("BILL_ACCOUNT = ?"), {account}), 4);
        for (qint64 d : {T, X, W, U})
            QCOMPARE(t.fx.payState(d), QStringLiteral("JF4"));
    }

    // X merged into T; T settled at one workstation while W, older than both, is merged into
    // X's bill at the other. No deadlock, whichever order: either the payment covers W too, or
    // the merge is refused and W stays open on its own. With the merge first, the settlement
    // finds a reservation below the ones it locked and takes its locks anew in order.
    void settleWhileMergingIntoPartner_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("mergeFirst");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s settle first", name.constData()) << int(dialect) << false;
            QTest::addRow("%s merge first", name.constData()) << int(dialect) << true;
        }
    }
    void settleWhileMergingIntoPartner()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, mergeFirst);
        Tables t;
        QVERIFY(t.build(3));
        const qint64 W = t.dests[0], X = t.dests[1], T = t.dests[2];
        QVERIFY(MergeBill(X, t.bills[2]).changed);
        const Action settleT = [&] { return SettleAccount(settle(T)); };
        const Action mergeW = [&] { return MergeBill(W, t.bills[1]); };
        const Outcome o = mergeFirst ? race({{QStringLiteral("DESTINE"), X}}, mergeW, settleT, true)
                                     : race({{QStringLiteral("DESTINE"), X}}, settleT, mergeW, true);
        QVERIFY2(o.errors.isEmpty(), qPrintable(o.errors.join(QLatin1Char('\n'))));
        const BillActionResult& paid = mergeFirst ? o.b : o.a;
        const BillActionResult& merge = mergeFirst ? o.a : o.b;
        QCOMPARE(paid.text, QStringLiteral("结账成功！"));
        const bool merged = merge.changed;
        if (!merged)
            QCOMPARE(merge.text, QStringLiteral("合并失败！"));
        // The other workstation got the rows first on PostgreSQL, where waiting is in turn.
        if (TDataConnPool::instance().main()->dialect() == Dialect::Postgres)
            QCOMPARE(merged, mergeFirst);
        QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL")), merged ? 3 : 2);
        QCOMPARE(paid.amounts.due, merged ? 110.0 : 80.0);
        QCOMPARE(t.fx.payState(W), merged ? QStringLiteral("JF4") : QStringLiteral("JF1"));
        const QString found = findings();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // The account owned by T, with X (the lower id) merged in, settled at one workstation while U
    // is merged into T's bill at the other: both actions need X and T. Locking an account in the
    // order its bills joined it took T before X, the merge X before T, and on PostgreSQL they
    // waited for each other for good. Both lock in ascending id now: whichever gets X first
    // finishes, and the other decides on what it left.
    void settleOwnerWhileMergingIntoIt_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("mergeFirst");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s settle first", name.constData()) << int(dialect) << false;
            QTest::addRow("%s merge first", name.constData()) << int(dialect) << true;
        }
    }
    void settleOwnerWhileMergingIntoIt()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, mergeFirst);
        Tables t;
        QVERIFY(t.build(3));
        const qint64 X = t.dests[0], T = t.dests[1], U = t.dests[2];
        QVERIFY(X < T);
        QVERIFY(MergeBill(X, t.bills[1]).changed);
        const Action settleT = [&] { return SettleAccount(settle(T)); };
        const Action mergeU = [&] { return MergeBill(U, t.bills[1]); };
        const QList<QPair<QString, qint64>> held = {{QStringLiteral("DESTINE"), X}, {QStringLiteral("DESTINE"), T}};
        const Outcome o = mergeFirst ? race(held, mergeU, settleT, true) : race(held, settleT, mergeU, true);
        QVERIFY2(o.errors.isEmpty(), qPrintable(o.errors.join(QLatin1Char('\n'))));
        const BillActionResult& paid = mergeFirst ? o.b : o.a;
        const BillActionResult& merge = mergeFirst ? o.a : o.b;
        QCOMPARE(paid.text, QStringLiteral("结账成功！"));
        const bool merged = merge.changed;
        QCOMPARE(merge.text, merged ? QStringLiteral("合并成功！") : QStringLiteral("合并失败！"));
        if (TDataConnPool::instance().main()->dialect() == Dialect::Postgres)
            QCOMPARE(merged, mergeFirst);
        QCOMPARE(t.fx.count(QStringLiteral("PAY_BILL")), merged ? 3 : 2);
        QCOMPARE(paid.amounts.due, merged ? 110.0 : 80.0);
        QCOMPARE(t.fx.payState(X), QStringLiteral("JF4"));
        QCOMPARE(t.fx.payState(U), merged ? QStringLiteral("JF4") : QStringLiteral("JF1"));
        QCOMPARE(t.ownBills(t.account(1)), 1);
        const QString found = findings();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // A line ordered for X, merged into T's account, at one workstation while T is settled at
    // the other. The line locks X's whole account like every bill action: either it is on the
    // bill before the payment is reckoned and is paid with it, or it is refused as settled. A
    // line never lands on a settled bill unpaid.
    void orderLineWhileSettling_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("lineFirst");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s settle first", name.constData()) << int(dialect) << false;
            QTest::addRow("%s line first", name.constData()) << int(dialect) << true;
        }
    }
    void orderLineWhileSettling()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, lineFirst);
        Tables t;
        QVERIFY(t.build(2));
        const qint64 X = t.dests[0], T = t.dests[1];
        QVERIFY(MergeBill(X, t.bills[1]).changed);
        TBill line;
        line.RESOURCE_ID = t.wine;
        line.RESOURCE_NAME = QStringLiteral("黄酒");
        line.RESOURCE_NUM = 1;
        line.RESOURCE_GROUP_ID = 1;
        line.DO_METHOD = t.charged;
        line.DO_METHOD_NAME = QStringLiteral("点菜");
        line.CREATE_DATE = QDateTime::currentDateTime();
        line.STATE = QStringLiteral("G0A");
        line.STA_FLAG = QStringLiteral("0");
        const Action order = [&] {
            BillActionResult r;
            const OrderWrite w = TOrderInfoObj().AddOrderLine(X, line);
            r.changed = w == OrderWrite::Done;
            r.text = w == OrderWrite::Settled ? QStringLiteral("settled") : QString();
            return r;
        };
        const Action settleT = [&] { return SettleAccount(settle(T)); };
        const QList<QPair<QString, qint64>> held = {{QStringLiteral("DESTINE"), X}};
        const Outcome o = lineFirst ? race(held, order, settleT, true) : race(held, settleT, order, true);
        QVERIFY2(o.errors.isEmpty(), qPrintable(o.errors.join(QLatin1Char('\n'))));
        const BillActionResult& paid = lineFirst ? o.b : o.a;
        const BillActionResult& ordered = lineFirst ? o.a : o.b;
        QCOMPARE(paid.text, QStringLiteral("结账成功！"));
        if (TDataConnPool::instance().main()->dialect() == Dialect::Postgres)
            QCOMPARE(ordered.changed, lineFirst);
        if (!ordered.changed)
            QCOMPARE(ordered.text, QStringLiteral("settled"));
        QCOMPARE(t.fx.count(QStringLiteral("BILL")), ordered.changed ? 3 : 2);
        QCOMPARE(paid.amounts.due, ordered.changed ? 110.0 : 80.0);
        const QString found = findings();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // Table D1 sits in room R, D2 is booked in R for tomorrow; D1 is settled, cancelled or moved
    // out at one workstation while D2's bill is opened at the other: R must end occupied.
    void roomStaysOccupiedByBillOpenedMeanwhile_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<RoomRace>("action");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s settle", name.constData()) << int(dialect) << RoomRace::Settle;
            QTest::addRow("%s cancel", name.constData()) << int(dialect) << RoomRace::Cancel;
            QTest::addRow("%s transfer", name.constData()) << int(dialect) << RoomRace::Transfer;
        }
    }
    void roomStaysOccupiedByBillOpenedMeanwhile()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(RoomRace, action);
        Tables t;
        QVERIFY(t.build(1));
        const qint64 R = t.rooms[0], D1 = t.dests[0];
        const qint64 D2 = t.fx.destine(R, today(12).addDays(1), 200);
        const Action first = [&] {
            switch (action) {
            case RoomRace::Settle: return SettleAccount(settle(D1));
            case RoomRace::Cancel: return CancelReservation(D1, true);
            case RoomRace::Transfer: return TransferBill(D1, t.roomF, QStringLiteral("菊花厅"), 1);
            }
            return BillActionResult();
        };
        const Outcome o = race({{QStringLiteral("ROOM"), R}}, first, [&] { return OpenBillForOrdering(D2, 7); });
        QVERIFY2(o.errors.isEmpty(), qPrintable(o.errors.join(QLatin1Char('\n'))));
        QVERIFY2(o.a.changed, qPrintable(o.a.text));
        QVERIFY(o.b.changed && o.b.openOrdering);
        QCOMPARE(t.fx.roomUse(R), QStringLiteral("2"));
        QCOMPARE(t.fx.roomUse(t.roomF), action == RoomRace::Transfer ? QStringLiteral("2") : QStringLiteral("0"));
        const QString found = findings();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // Two of today's open tables, lunch and evening, moved into the same free room at once:
    // one is moved, the other is refused and stays where it was.
    void twoTablesIntoOneFreeRoom_data() { test::addBackendColumn(); }
    void twoTablesIntoOneFreeRoom()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build(2, {today(11), today(18)}));
        const auto move = [&](int i) { return [&t, i] { return TransferBill(t.dests[i], t.roomF, QStringLiteral("菊花厅"), 1); }; };
        const Outcome o = race({{QStringLiteral("ROOM"), t.roomF}}, move(0), move(1));
        QVERIFY2(o.errors.isEmpty(), qPrintable(o.errors.join(QLatin1Char('\n'))));
        QCOMPARE(int(o.a.changed) + int(o.b.changed), 1);
        const BillActionResult& refused = o.a.changed ? o.b : o.a;
        QCOMPARE(refused.text, QStringLiteral("转换失败！"));
        const int stayed = o.a.changed ? 1 : 0;
        QCOMPARE(scalar(QStringLiteral("SELECT ROOM_ID FROM DESTINE WHERE DESTINE_ID = ?"), {t.dests[stayed]}).toLongLong(), t.rooms[stayed]);
        QCOMPARE(scalar(QStringLiteral("SELECT ROOM_ID FROM CONSUME WHERE DESTINE_ID = ?"), {t.dests[stayed]}).toLongLong(), t.rooms[stayed]);
        QCOMPARE(t.fx.roomUse(t.rooms[stayed]), QStringLiteral("2"));
        QCOMPARE(t.fx.roomUse(t.rooms[1 - stayed]), QStringLiteral("0"));
        QCOMPARE(t.fx.roomUse(t.roomF), QStringLiteral("2"));
        const QString found = findings();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // A reservation of the running day part cancelled at one workstation while another holds
    // the day's due rooms: in either order the room ends free, not held for nobody.
    void dueRoomsMeetCancel_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("cancelFirst");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s cancel first", name.constData()) << int(dialect) << true;
            QTest::addRow("%s holding first", name.constData()) << int(dialect) << false;
        }
    }
    void dueRoomsMeetCancel()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, cancelFirst);
        test::BillFixture fx;
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 R = fx.room(QStringLiteral("牡丹厅"));
        const qint64 D = fx.destine(R, dayPartRange(now.date(), dayPartOf(now)).start.addSecs(1800));
        const Action cancel = [&] { return CancelReservation(D, false); };
        const Action markDue = [] {
            BillActionResult r;
            r.changed = TDestineInfoObj().MarkDueRooms() >= 0;
            return r;
        };
        const Outcome o = cancelFirst ? race({{QStringLiteral("ROOM"), R}}, cancel, markDue, true)
                                      : race({{QStringLiteral("ROOM"), R}}, markDue, cancel, true);
        QVERIFY2(o.errors.isEmpty(), qPrintable(o.errors.join(QLatin1Char('\n'))));
        QVERIFY(o.a.changed && o.b.changed);
        QCOMPARE(fx.count(QStringLiteral("DESTINE")), 0);
        QCOMPARE(fx.roomUse(R), QStringLiteral("0"));
        const QString found = findings();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // The cancel that hands a three-bill account to its oldest merged bill, with each statement
    // failing in turn: all or nothing.
    void cancelMainBillFaults_data() { test::addBackendColumn(); }
    void cancelMainBillFaults()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        QVERIFY(t.build(3));
        QVERIFY(MergeBill(t.dests[1], t.bills[0]).changed);
        QVERIFY(MergeBill(t.dests[2], t.bills[0]).changed);
        const QStringList tables = {QStringLiteral("DESTINE"), QStringLiteral("CONSUME"), QStringLiteral("BILL"),
                                    QStringLiteral("BILL_ACCOUNT"), QStringLiteral("ROOM")};
        QAVO_FAULT_SWEEP(tables, ([&] {
                             const BillActionResult r = CancelReservation(t.dests[0], true);
                             return test::ActionOutcome{r.changed, r.text};
                         }));
        QCOMPARE(t.ownBills(t.account(1)), 1);
    }
};

QTEST_GUILESS_MAIN(TestBillRaces)
#include "test_billraces.moc"
