// Two workstations for real: two qavoctl processes on one PostgreSQL database, handed the same
// action at the same moment, round after round: booking one slot, opening one bill and two
// bills, new archive numbers, settling one account, undoing it, cancelling while the other
// opens, merging while the other settles, cancelling two bills of one account, merging into an
// account while it is merged away. Each round must end with one winner where one is due,
// distinct numbers, no double payment and no orphan; the consistency check stays clean.
// QAVO_WORKSTATION_ROUNDS sets the number of rounds (default 100).
#include "support/testdb.h"

#include "maintenance/consistency.h"
#include "maintenance/demobusiness.h"

#include <QProcess>
#include <QTest>

using namespace qavo;

namespace {

struct Answer {
    bool changed = false;
    qint64 id = 0;
    qint64 account = 0;
    QString text;
};

class Workstation {
public:
    bool start(const QString& location)
    {
        m_p.start(QStringLiteral(QAVOCTL_PATH), {QStringLiteral("--database"), location, QStringLiteral("exercise"), QStringLiteral("--serve")});
        return m_p.waitForStarted() && readLine() == QLatin1String("ready");
    }
    void send(const QString& command) { m_p.write(command.toUtf8() + '\n'); }
    Answer answer()
    {
        const QStringList f = readLine().split(QLatin1Char(' '));
        Answer a;
        if (f.size() < 4) {
            a.text = f.join(QLatin1Char(' ')) + QString::fromUtf8(m_p.readAllStandardError());
            return a;
        }
        a.changed = f[0] == QLatin1String("1");
        a.id = f[1].toLongLong();
        a.account = f[2].toLongLong();
        a.text = f.mid(3).join(QLatin1Char(' '));
        return a;
    }
    Answer run(const QString& command)
    {
        send(command);
        return answer();
    }
    void stop()
    {
        send(QStringLiteral("quit"));
        m_p.closeWriteChannel();
        if (!m_p.waitForFinished(10000))
            m_p.kill();
    }

private:
    QString readLine()
    {
        while (!m_p.canReadLine())
            if (!m_p.waitForReadyRead(60000))
                return {};
        return QString::fromUtf8(m_p.readLine()).trimmed();
    }
    QProcess m_p;
};

qint64 count(const QString& sql, const QVariantList& params = {}) { return test::scalar(sql, params).toLongLong(); }

} // namespace

class TestWorkstations : public QObject {
    Q_OBJECT

    Workstation a, b, c; // c only holds rows while a and b race
    QList<qint64> rooms;
    qint64 customer = 0;

    // Both get their command at once; their answers in order.
    QPair<Answer, Answer> both(const QString& forA, const QString& forB)
    {
        a.send(forA);
        b.send(forB);
        return {a.answer(), b.answer()};
    }
    QString slot(int round, int i) const
    {
        // Each round its own day part; one room per reservation, so undo finds its room free.
        const QDate day = QDate::currentDate().addDays(2 + round / 2);
        return QDateTime(day, QTime(round % 2 ? 18 : 11, 30 + i)).toString(Qt::ISODate);
    }
    qint64 book(int round, int i)
    {
        const Answer r = a.run(QStringLiteral("book %1 %2 %3").arg(rooms.at(i)).arg(slot(round, i)).arg(customer));
        return r.changed ? r.id : 0;
    }
    // A table of the round's second day, far from the first, with its bill open and one line:
    // the reservation and its bill.
    // Both get their command at once while c holds the row; c lets go once both wait for a lock.
    QPair<Answer, Answer> bothAgainstHeld(const QString& heldRow, const QString& forA, const QString& forB)
    {
        const Answer h = c.run(QStringLiteral("hold ") + heldRow);
        a.send(forA);
        b.send(forB);
        TPublic watch;
        for (int i = 0; i < 500; ++i) {
            watch.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                           "AND wait_event_type = 'Lock'"));
            if (watch.result().scalar().toInt() >= 2)
                break;
            QTest::qWait(10);
        }
        c.run(QStringLiteral("release"));
        if (!h.changed)
            qWarning("hold %s: %s", qPrintable(heldRow), qPrintable(h.text));
        return {a.answer(), b.answer()};
    }
    QPair<qint64, qint64> openTable(int round, int i, bool evening = false)
    {
        const QDateTime start(QDate::currentDate().addDays(200 + round), QTime(evening ? 18 : 11, 30 + i));
        const Answer r = a.run(QStringLiteral("book %1 %2 %3").arg(rooms.at(i)).arg(start.toString(Qt::ISODate)).arg(customer));
        if (!r.changed)
            return {};
        const Answer o = a.run(QStringLiteral("open %1").arg(r.id));
        if (!o.changed || !a.run(QStringLiteral("lines %1 1").arg(r.id)).changed)
            return {};
        return {r.id, o.id};
    }
    qint64 ownBills(qint64 bill)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM BILL_ACCOUNT WHERE GROUP_FLAG = '0' AND BILL_ACCOUNT = "
                                    "(SELECT BILL_ACCOUNT FROM BILL_ACCOUNT WHERE BILL_ID = ?)"),
                     {bill});
    }

private slots:
    void initTestCase()
    {
        if (!test::postgresAvailable()) {
            if (test::postgresRequired())
                QFAIL("PostgreSQL was to be provided (QAVO_TEST_REQUIRE_PG=1) but QAVO_TEST_PG is not set");
            QSKIP("no PostgreSQL server: set QAVO_TEST_PG");
        }
        QString error;
        QVERIFY2(test::openFresh(Dialect::Postgres, &error), qPrintable(error));
        QCOMPARE(fillDemoRestaurant().outcome, DemoResult::Filled);
        TPublic q;
        // Rooms nobody sits in or has booked, so the rounds decide alone what happens to them.
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT ROOM_ID FROM ROOM WHERE USE_STATE = '0' AND ROOM_ID NOT IN "
                                           "(SELECT ROOM_ID FROM DESTINE WHERE PAY_STATE <> 'JF4') ORDER BY ROOM_ID")));
        for (const QVariantList& r : q.result().rows)
            rooms << r[0].toLongLong();
        QVERIFY(rooms.size() >= 4);
        customer = count(QStringLiteral("SELECT MIN(SERV_ID) FROM SERVICE"));
        const QString location = TDataConnPool::instance().main()->location().toUrl();
        QVERIFY(a.start(location));
        QVERIFY(b.start(location));
        QVERIFY(c.start(location));
    }
    void cleanupTestCase()
    {
        a.stop();
        b.stop();
        c.stop();
    }

    void rounds()
    {
        const int n = qEnvironmentVariableIsSet("QAVO_WORKSTATION_ROUNDS") ? qEnvironmentVariableIntValue("QAVO_WORKSTATION_ROUNDS") : 100;
        QSet<qint64> accounts;
        QSet<qint64> archive;
        for (int round = 0; round < n; ++round) {
            const QString at = QStringLiteral("round %1").arg(round);
            // The same slot from both: exactly one booking.
            const QString bookIt = QStringLiteral("book %1 %2 %3").arg(rooms.at(0)).arg(slot(round, 0)).arg(customer);
            const auto [ba, bb] = both(bookIt, bookIt);
            QVERIFY2(ba.changed != bb.changed, qPrintable(at + QStringLiteral(": ") + ba.text + QStringLiteral(" / ") + bb.text));
            const qint64 d1 = ba.changed ? ba.id : bb.id;
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE ROOM_ID = ? AND PREPARE_TIME = ?"),
                           {rooms.at(0), QDateTime::fromString(slot(round, 0), Qt::ISODate)}),
                     1);

            // The same reservation opened from both: one bill, one account row.
            const auto [oa, ob] = both(QStringLiteral("open %1").arg(d1), QStringLiteral("open %1").arg(d1));
            QVERIFY2(oa.changed != ob.changed, qPrintable(at));
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CONSUME WHERE DESTINE_ID = ?"), {d1}), 1);
            const qint64 account1 = oa.changed ? oa.account : ob.account;

            // Two reservations opened at once: two account numbers never given before.
            const qint64 d2 = book(round, 1);
            const qint64 d3 = book(round, 2);
            QVERIFY2(d2 && d3, qPrintable(at));
            const auto [o2, o3] = both(QStringLiteral("open %1").arg(d2), QStringLiteral("open %1").arg(d3));
            QVERIFY2(o2.changed && o3.changed, qPrintable(at + o2.text + o3.text));
            for (qint64 acc : {account1, o2.account, o3.account}) {
                QVERIFY2(!accounts.contains(acc), qPrintable(at + QStringLiteral(": account %1 twice").arg(acc)));
                accounts << acc;
            }

            // New customers from both: two archive numbers never given before.
            const auto [ca, cb] = both(QStringLiteral("customer"), QStringLiteral("customer"));
            QVERIFY2(ca.changed && cb.changed && ca.id != cb.id && !archive.contains(ca.id) && !archive.contains(cb.id), qPrintable(at));
            archive << ca.id << cb.id;

            // One account settled from both: paid once; undone from both: undone once.
            QVERIFY(a.run(QStringLiteral("lines %1 2").arg(d1)).changed);
            const auto [sa, sb] = both(QStringLiteral("settle %1").arg(d1), QStringLiteral("settle %1").arg(d1));
            QVERIFY2(sa.changed != sb.changed, qPrintable(at + sa.text + sb.text));
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PAY_BILL WHERE BILL_ACCOUNT = ?"), {account1}), 1);
            const auto [ua, ub] = both(QStringLiteral("undo %1").arg(d1), QStringLiteral("undo %1").arg(d1));
            QVERIFY2(ua.changed != ub.changed, qPrintable(at + ua.text + ub.text));
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PAY_BILL WHERE BILL_ACCOUNT = ?"), {account1}), 0);

            // Cancelled at one workstation while the other opens it: gone whole, or open whole.
            const qint64 d4 = book(round, 3);
            QVERIFY2(d4, qPrintable(at));
            both(QStringLiteral("cancel %1").arg(d4), QStringLiteral("open %1").arg(d4));
            const qint64 left = count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE DESTINE_ID = ?"), {d4});
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CONSUME WHERE DESTINE_ID = ?"), {d4}), left);

            // Merged at one workstation while the other settles the target: either the payment
            // covers both bills, or the merge failed and the merged side is still open on its own.
            QVERIFY(a.run(QStringLiteral("lines %1 1").arg(d2)).changed);
            QVERIFY(a.run(QStringLiteral("lines %1 1").arg(d3)).changed);
            const auto [ma, mb] = both(QStringLiteral("merge %1 %2").arg(d2).arg(o3.id), QStringLiteral("settle %1").arg(d3));
            QVERIFY2(mb.changed, qPrintable(at + mb.text));
            const qint64 paidBills = count(QStringLiteral("SELECT COUNT(*) FROM PAY_BILL WHERE BILL_ACCOUNT = ?"), {o3.account});
            QCOMPARE(paidBills, ma.changed ? 2 : 1);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE DESTINE_ID = ? AND PAY_STATE = 'JF4'"), {d2}), ma.changed ? 1 : 0);

            // The round's tables are paid, so their rooms are free for the next round.
            QVERIFY2(a.run(QStringLiteral("settle %1").arg(d1)).changed, qPrintable(at));
            if (!ma.changed)
                QVERIFY2(a.run(QStringLiteral("settle %1").arg(d2)).changed, qPrintable(at));
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE PAY_STATE = 'JF1' AND DESTINE_ID IN (?, ?, ?)"), {d1, d2, d3}), 0);

            // X and Y merged into T; T cancelled at one workstation while X is at the other: Y
            // becomes the own bill of its account and is paid at its own checkout.
            const auto [t, tBill] = openTable(round, 0);
            const auto [x, xBill] = openTable(round, 1);
            const auto [y, yBill] = openTable(round, 2);
            QVERIFY2(tBill && xBill && yBill, qPrintable(at));
            QVERIFY(a.run(QStringLiteral("merge %1 %2").arg(x).arg(tBill)).changed);
            QVERIFY(a.run(QStringLiteral("merge %1 %2").arg(y).arg(tBill)).changed);
            const auto [cx, ct] = both(QStringLiteral("cancel %1").arg(x), QStringLiteral("cancel %1").arg(t));
            QVERIFY2(cx.changed && ct.changed, qPrintable(at + cx.text + ct.text));
            QCOMPARE(ownBills(yBill), 1);
            QVERIFY2(a.run(QStringLiteral("settle %1").arg(y)).changed, qPrintable(at));

            // X merged into T; W merged into X's bill at one workstation while T is merged into
            // U's at the other: all four on one account with one own bill, paid together.
            const auto [t2, t2Bill] = openTable(round, 0);
            const auto [x2, x2Bill] = openTable(round, 1);
            const auto [w2, w2Bill] = openTable(round, 2);
            const auto [u2, u2Bill] = openTable(round, 3);
            QVERIFY2(t2Bill && x2Bill && w2Bill && u2Bill, qPrintable(at));
            QVERIFY(a.run(QStringLiteral("merge %1 %2").arg(x2).arg(t2Bill)).changed);
            const auto [mw, mt] = both(QStringLiteral("merge %1 %2").arg(w2).arg(x2Bill), QStringLiteral("merge %1 %2").arg(t2).arg(u2Bill));
            QVERIFY2(mw.changed && mt.changed, qPrintable(at + mw.text + mt.text));
            QCOMPARE(ownBills(u2Bill), 1);
            QVERIFY2(a.run(QStringLiteral("settle %1").arg(u2)).changed, qPrintable(at));
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE PAY_STATE = 'JF4' AND DESTINE_ID IN (?, ?, ?, ?)"),
                           {t2, x2, w2, u2}),
                     4);

            // T's bill is open in room R and U is booked there for the evening; T is settled at
            // one workstation while U's bill is opened at the other, a third holding R's row
            // until both wait: R ends occupied.
            const auto [t3, t3Bill] = openTable(round, 0);
            const Answer u3 = a.run(QStringLiteral("book %1 %2 %3")
                                        .arg(rooms.at(0))
                                        .arg(QDateTime(QDate::currentDate().addDays(200 + round), QTime(18, 45)).toString(Qt::ISODate))
                                        .arg(customer));
            QVERIFY2(t3Bill && u3.changed, qPrintable(at));
            const auto [st, ou] = bothAgainstHeld(QStringLiteral("ROOM %1").arg(rooms.at(0)), QStringLiteral("settle %1").arg(t3),
                                                  QStringLiteral("open %1").arg(u3.id));
            QVERIFY2(st.changed && ou.changed, qPrintable(at + st.text + ou.text));
            QCOMPARE(test::scalar(QStringLiteral("SELECT USE_STATE FROM ROOM WHERE ROOM_ID = ?"), {rooms.at(0)}).toString(),
                     QStringLiteral("2"));
            QVERIFY(a.run(QStringLiteral("lines %1 1").arg(u3.id)).changed);
            QVERIFY2(a.run(QStringLiteral("settle %1").arg(u3.id)).changed, qPrintable(at));

            // Two tables of one day, noon and evening, moved into the same free room at once
            // while a third holds its row: one moves, the other stays where it was.
            if (rooms.size() > 4) {
                const auto [p4, p4Bill] = openTable(round, 1);
                const auto [q4, q4Bill] = openTable(round, 2, true);
                QVERIFY2(p4Bill && q4Bill, qPrintable(at));
                const auto [tp, tq] = bothAgainstHeld(QStringLiteral("ROOM %1").arg(rooms.at(4)),
                                                      QStringLiteral("transfer %1 %2").arg(p4).arg(rooms.at(4)),
                                                      QStringLiteral("transfer %1 %2").arg(q4).arg(rooms.at(4)));
                QVERIFY2(tp.changed != tq.changed, qPrintable(at + tp.text + tq.text));
                QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE ROOM_ID = ? AND DESTINE_ID IN (?, ?)"),
                               {rooms.at(4), p4, q4}),
                         1);
                QVERIFY2(a.run(QStringLiteral("settle %1").arg(p4)).changed, qPrintable(at));
                QVERIFY2(a.run(QStringLiteral("settle %1").arg(q4)).changed, qPrintable(at));
            }

            if (round % 10 == 9 || round == n - 1) {
                const ConsistencyReport r = TConsistencyObj().Check();
                QVERIFY2(r.ok, qPrintable(r.error));
                for (const ConsistencyFinding& f : r.findings)
                    qWarning("%s: %s", qPrintable(f.rule), qPrintable(f.text));
                QVERIFY2(r.findings.isEmpty(), qPrintable(at));
            }
        }
        qInfo("%d rounds: every race had one winner, numbers distinct, check clean", n);
    }
};

QTEST_GUILESS_MAIN(TestWorkstations)
#include "test_workstations.moc"
