// The demo restaurant at work: every state of the day screens, paid visits, all or nothing.
#include "maintenance/demobusiness.h"

#include "core/codes.h"
#include "core/dayparts.h"
#include "core/schema.h"
#include "customers/memorialdays.h"
#include "reservations/destineinfoobj.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QTest>

using namespace qavo;
using qavo::test::scalar;

class TestDemoBusiness : public QObject {
    Q_OBJECT
private:
    static int count(const QString& sql, const QVariantList& params = {}) { return scalar(sql, params).toInt(); }

private slots:
    // Whatever the hour, the running day part has free, held and occupied rooms.
    void fillsEveryState_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QTime>("time");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s morning", name.constData()) << int(dialect) << QTime(8, 5);
            QTest::addRow("%s afternoon", name.constData()) << int(dialect) << QTime(15, 50);
            QTest::addRow("%s late", name.constData()) << int(dialect) << QTime(23, 40);
        }
    }
    void fillsEveryState()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QTime, time);
        const QDateTime now(QDate::currentDate(), time);
        const DemoResult r = fillDemoRestaurant(now);
        QVERIFY2(r.outcome == DemoResult::Filled, qPrintable(r.message));

        const bool evening = time.hour() > 15;
        const QString part = evening ? QStringLiteral("1") : QStringLiteral("0");
        const SqlResult board = TDestineInfoObj().QueryRoomState(QString(), part, now.date(), QStringLiteral("1"));
        QMap<QString, int> states;
        for (int i = 0; i < board.RecordCount(); ++i)
            ++states[board.text(i, QStringLiteral("使用状态"))];
        QCOMPARE(states.keys(), (QStringList{QStringLiteral("占用"), QStringLiteral("空闲"), QStringLiteral("预占")}));

        // The room flags agree with the board: open tables occupy, due bookings hold.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ROOM WHERE USE_STATE = ?"), {RoomUse::Occupied}), states.value(QStringLiteral("占用")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ROOM WHERE USE_STATE = ?"), {RoomUse::Held}), states.value(QStringLiteral("预占")));
        // Open tables have lines on their bill.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE D WHERE PAY_STATE = ? AND NOT EXISTS (SELECT 1 FROM CONSUME C "
                                      "JOIN BILL B ON B.BILL_ID = C.BILL_ID WHERE C.DESTINE_ID = D.DESTINE_ID)"),
                       {PayState::Open}),
                 0);
        // The next day part has bookings too.
        const TimeRange next = dayPartRange(evening ? now.date().addDays(1) : now.date(), evening ? DayPart::Noon : DayPart::Evening);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE PAY_STATE = ? AND PREPARE_TIME >= ? AND PREPARE_TIME < ?"),
                      {PayState::Reserved, next.start, next.end})
                > 0);

        // Customers: sources, comments, and an anniversary in the coming week.
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM SERV_RECOMMEND")) > 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM SERV_COMMENT")) > 0);
        QVERIFY(TSpecialDayObj().UpcomingSpecialDays(now.date(), 7).rowCount() > 0);
    }

    // Settled visits lie on the past days, each bill with its payment row, one account merged.
    void settledVisitsArePaid_data() { test::addBackendColumn(); }
    void settledVisitsArePaid()
    {
        QAVO_OPEN_FRESH_DB();
        const DemoResult r = fillDemoRestaurant();
        QVERIFY2(r.outcome == DemoResult::Filled, qPrintable(r.message));
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE PAY_STATE = ?"), {PayState::Settled}) >= 5);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE PAY_STATE = ? AND PREPARE_TIME >= ?"), {PayState::Settled, today}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE D WHERE PAY_STATE = ? AND NOT EXISTS (SELECT 1 FROM CONSUME C "
                                      "JOIN PAY_BILL P ON P.BILL_ID = C.BILL_ID WHERE C.DESTINE_ID = D.DESTINE_ID)"),
                       {PayState::Settled}),
                 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(DISTINCT PAY_METHOD) FROM PAY_BILL")) >= 3);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM BILL_ACCOUNT WHERE GROUP_FLAG = ?"), {GroupFlag::Merged}) > 0);
        // Bills were opened and paid on the day of their visit, as the history and statistics read them.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CONSUME C JOIN DESTINE D ON D.DESTINE_ID = C.DESTINE_ID "
                                      "JOIN PAY_BILL P ON P.BILL_ID = C.BILL_ID "
                                      "WHERE C.CREATE_DATE <> D.PREPARE_TIME OR P.CREATE_DATE < C.CREATE_DATE OR P.CREATE_DATE >= ?"),
                       {today}),
                 0);

        // A second run finds business data and leaves every table as it was.
        const QStringList before = test::snapshotTables(tableNames());
        const DemoResult again = fillDemoRestaurant();
        QCOMPARE(again.outcome, DemoResult::NotEmpty);
        QCOMPARE(test::snapshotTables(tableNames()), before);
    }

    // Any statement failing leaves the database as it was and says so.
    void faultSweep_data() { test::addBackendColumn(); }
    void faultSweep()
    {
        QAVO_OPEN_FRESH_DB();
        QCOMPARE(fillDemoData().outcome, DemoResult::Filled);
        const QDateTime now = QDateTime::currentDateTime();
        const auto fill = [now] {
            const DemoResult r = fillDemoBusiness(now);
            const bool ok = r.outcome == DemoResult::Filled;
            return test::ActionOutcome{ok, ok ? r.message : QStringLiteral("写入演示数据失败！") + r.message};
        };
        QAVO_FAULT_SWEEP(tableNames(), fill);
    }
};

QTEST_GUILESS_MAIN(TestDemoBusiness)
#include "test_demobusiness.moc"
