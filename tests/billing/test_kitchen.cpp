// Kitchen tickets end to end: dishes saved through the ordering data object reach fake ESC/POS
// printers on loopback, one ticket per station, never lost while a printer is off, never printed
// twice by two workstations, and at most once more after a sender dies between print and mark.
#include "billfixture.h"

#include "billing/billactions.h"
#include "billing/consumedata.h"
#include "billing/kitchen.h"
#include "billing/kitchensender.h"
#include "core/codes.h"
#include "core/gbk.h"
#include "support/faultsweep.h"
#include "support/fakekitchenprinter.h"
#include "support/testdb.h"

#include <QMutex>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace qavo;
using test::ActionOutcome;
using test::FakePrinter;
using test::Slip;
using test::decodeTickets;

namespace {

// A restaurant with three stations: the hot kitchen and the roast counter print, the bar does not.
struct Kitchen {
    // Shared by every test: the fixture supplies rooms, items, pay methods and reservations, and
    // the two fake printers listen on loopback until this Kitchen is destroyed at the end of the
    // test.
    test::BillFixture fx;
    FakePrinter hot, roast;
    qint64 hotGroup = 0, roastGroup = 0, barGroup = 0;
    // Every id starts at 0 and is filled by build(); a test that skips build() or whose build()
    // fails works with zeros.
    qint64 fish = 0, greens = 0, tofu = 0, goose = 0, pork = 0, beer = 0, tea = 0;
    int charged = 0, refund = 0;
    qint64 destine = 0, bill = 0;
    // The one clock the kitchen code sees once build() has run: its installed lambda reads this
    // field, so later() moves kitchen time without any real waiting.
    QDateTime now = QDateTime(QDate::currentDate(), QTime(12, 0));

    // Inserts a group and one sub-group under it and returns the group id, or 0 when the sub-group
    // insert returns 0. Items hang on the sub-group (see subOf), while routes are set on the
    // group.
    qint64 group(const QString& name, const QString& sub)
    {
        TPublic q;
        const qint64 g = q.InsertReturning(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                                           {name, now}, QStringLiteral("RESOURCE_GROUP_ID"));
        return q.InsertReturning(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID, GROUP_NEXT_NAME, CREATE_DATE, STATE) "
                                                "VALUES(?, ?, ?, 'G0A')"),
                                 {g, sub, now}, QStringLiteral("RESOURCE_GROUP_NEXT_ID"))
                   ? g
                   : 0;
    }
    // Reads back the sub-group id; group() creates exactly one sub-group per group, so this is the
    // row it made.
    qint64 subOf(qint64 g) { return test::scalar(QStringLiteral("SELECT RESOURCE_GROUP_NEXT_ID FROM RESOUCE_GROUP_NEXT WHERE RESOURCE_GROUP_ID = ?"), {g}).toLongLong(); }
    // Stores or replaces the group's printer route through the route data object; the test
    // re-routes a group this way mid-test in deviceFile and relies on the new target being used by
    // the next send.
    bool route(qint64 g, KitchenRoute::Kind kind, const QString& target)
    {
        KitchenRoute r;
        r.groupId = g;
        r.kind = kind;
        r.target = target;
        return TKitchenRouteObj().SetRoute(r);
    }

    // The clock is installed first, so every row written and every window opened below is timed by
    // now. It returns true only when the bill, the first hot dish and the first bar dish exist and
    // all three routes are saved.
    bool build()
    {
        setKitchenClock([this] { return now; });
        hotGroup = group(QStringLiteral("中厨"), QStringLiteral("热菜"));
        roastGroup = group(QStringLiteral("烧味档"), QStringLiteral("烧味"));
        barGroup = group(QStringLiteral("酒吧"), QStringLiteral("酒水"));
        fish = fx.item(QStringLiteral("清蒸鱼"), 40, true, subOf(hotGroup));
        greens = fx.item(QStringLiteral("炒菜心"), 20, true, subOf(hotGroup));
        tofu = fx.item(QStringLiteral("麻婆豆腐"), 18, true, subOf(hotGroup));
        goose = fx.item(QStringLiteral("烧鹅"), 68, true, subOf(roastGroup));
        pork = fx.item(QStringLiteral("叉烧"), 48, true, subOf(roastGroup));
        beer = fx.item(QStringLiteral("青岛啤酒"), 10, false, subOf(barGroup));
        tea = fx.item(QStringLiteral("菊花茶"), 8, false, subOf(barGroup));
        // Two ordering methods: order() uses charged unless told otherwise, and passing refund
        // makes a negative-ticket line.
        charged = fx.method(QStringLiteral("点菜"), PayType::Charged);
        refund = fx.method(QStringLiteral("退菜"), PayType::Refund);
        const qint64 room = fx.room(QStringLiteral("牡丹厅"));
        destine = fx.destine(room, now);
        // Opens the bill for the reservation with the fixture's first argument 1; order() then
        // writes lines against destine, and bill is what tickets print as their number line.
        bill = OpenBillForOrdering(destine, 1).billId;
        // The hot kitchen and roast counter route to their fake printers' targets, while the bar
        // gets Kind::None, which is why bar dishes never reach any printer.
        return bill && fish && beer && route(hotGroup, KitchenRoute::Kind::EscPos, hot.target())
               && route(roastGroup, KitchenRoute::Kind::EscPos, roast.target()) && route(barGroup, KitchenRoute::Kind::None, QString());
    }

    // Saves one bill line through the ordering data object, the same path the front end uses, so
    // any kitchen ticket work it triggers runs here too. A method of 0 means charged, and an
    // onDestine of 0 means this Kitchen's reservation.
    OrderWrite order(qint64 item, double quantity, const QString& remark = QString(), int method = 0, qint64 onDestine = 0)
    {
        TOrderInfoObj data;
        const OrderItem it = data.Item(item);
        TBill b;
        b.RESOURCE_ID = item;
        b.RESOURCE_NAME = it.name;
        b.RESOURCE_NUM = quantity;
        b.RESOURCE_GROUP_ID = it.groupId;
        b.DO_METHOD = method ? method : charged;
        // The label is the refund one only when the refund method is passed; a method of 0 or
        // charged both get the order label.
        b.DO_METHOD_NAME = method == refund ? QStringLiteral("退菜") : QStringLiteral("点菜");
        b.SERV_MANAGER = 1;
        b.SERV_MANAGER_NAME = QStringLiteral("李娜");
        b.CREATE_DATE = now;
        b.STATE = State::Valid;
        b.STA_FLAG = QStringLiteral("0");
        b.DEPICTION = remark;
        // Returns the data object's outcome; tests compare it with OrderWrite::Done rather than
        // checking the row.
        return data.AddOrderLine(onDestine ? onDestine : destine, b);
    }
    // The highest ROW_ID on this bill, which the tests use to take back the line they just
    // ordered.
    qint64 lastLine() { return test::scalar(QStringLiteral("SELECT MAX(ROW_ID) FROM BILL WHERE BILL_ID = ?"), {bill}).toLongLong(); }
    // One sending round as workstation "ws1"; tests compare its return with the number of tickets
    // that should have printed in that round.
    int send() { return sendDueKitchenTickets(QStringLiteral("ws1")); }
    // Moves kitchen time forward; because the clock lambda reads now, due windows, retry waits and
    // leases all advance with it.
    void later(int seconds) { now = now.addSecs(seconds); }
};

// Counts occurrences across all slips, not slips containing the text: a dish on two tickets counts
// 2, and one line mentioning it twice counts 2 as well.
int count(const QList<Slip>& slips, const QString& text)
{
    int n = 0;
    for (const Slip& s : slips)
        n += int(s.text().count(text));
    return n;
}

} // namespace

// Each test opens a fresh database and builds its own Kitchen, so no ticket, number or route
// carries over between tests or backend rows.
class TestKitchen : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function: the clock installed by build() captures a Kitchen that is
    // destroyed when the test returns, and a leftover after-send hook would fire in the next
    // test's sends.
    void cleanup()
    {
        setKitchenClock({});
        setKitchenAfterSendHook({});
    }

    // The ticket's text: what the kitchen needs, large, no prices; marks for the special cases.
    void layout_data()
    {
        // Flags go straight onto a hand-built ticket, with no database involved; marks is the
        // exact set of bracketed marks that must appear.
        QTest::addColumn<bool>("refund");
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("reprint");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("dish");
        QTest::newRow("first") << false << false << false << QStringList() << QStringLiteral("清蒸鱼 ×2条");
        QTest::newRow("added") << false << true << false << QStringList{QStringLiteral("【加菜】")} << QStringLiteral("清蒸鱼 ×2条");
        // The refund row also sets added, yet only the refund mark is expected; the absence loop
        // in layout() then proves the added mark is suppressed on a refund ticket.
        QTest::newRow("refund") << true << true << false << QStringList{QStringLiteral("【退菜】")} << QStringLiteral("清蒸鱼 ×-2条");
        // The two marks are expected side by side as one string in that order, reprint first.
        QTest::newRow("reprint of an added ticket")
            << false << true << true << QStringList{QStringLiteral("【重印】【加菜】")} << QStringLiteral("清蒸鱼 ×2条");
    }
    // Renders a ticket directly with kitchenTicketEscPos and reads it back with decodeTickets, so
    // the layout rules are pinned without printers, queues or clock.
    void layout()
    {
        QFETCH(bool, refund);
        QFETCH(bool, added);
        QFETCH(bool, reprint);
        QFETCH(QStringList, marks);
        QFETCH(QString, dish);
        KitchenTicket t;
        t.billId = 1042;
        t.station = QStringLiteral("中厨");
        t.room = QStringLiteral("牡丹厅");
        t.waiter = QStringLiteral("李娜");
        t.created = QDateTime(QDate(2026, 12, 13), QTime(18, 30));
        // The number printed in the header after "No.", joined to the station with two spaces.
        t.number = 7;
        t.refund = refund;
        t.added = added;
        t.reprint = reprint;
        // One line of a quantity of 2 with its unit and a remark; the remark prints on its own
        // indented line in parentheses.
        t.lines = {{QStringLiteral("清蒸鱼"), 2, QStringLiteral("条"), QStringLiteral("少盐")}};
        // Both paper widths must pass every check; the qavoctl test shows a "@58" route stored as
        // 384 dots.
        for (const int dots : {384, 576}) {
            const QList<Slip> slips = decodeTickets(kitchenTicketEscPos(t, dots));
            // Exactly one slip per ticket, and it must end with a cut so the kitchen can tear it
            // off.
            QCOMPARE(slips.size(), 1);
            const Slip& s = slips[0];
            QVERIFY(s.cut);
            QCOMPARE(s.lines.value(0), QStringLiteral("中厨  No.7"));
            for (const QString& m : marks)
                QVERIFY2(s.has(m), qPrintable(s.text()));
            // For each mark word not expected in this row, it must appear nowhere on the slip, so
            // a stray mark in any line fails.
            for (const QString& m : {QStringLiteral("加菜"), QStringLiteral("退菜"), QStringLiteral("重印")})
                if (!marks.join(QString()).contains(m))
                    QVERIFY2(!s.has(m), qPrintable(s.text()));
            QVERIFY(s.lines.contains(QStringLiteral("房间：牡丹厅")));
            QVERIFY(s.lines.contains(QStringLiteral("单号：1042")));
            QVERIFY(s.lines.contains(QStringLiteral("时间：2026-12-13 18:30")));
            QVERIFY(s.lines.contains(QStringLiteral("服务员：李娜")));
            QVERIFY2(s.lines.contains(dish), qPrintable(s.text()));
            QVERIFY(s.lines.contains(QStringLiteral("  (少盐)")));
            // No price text: neither the fish's price from the fixtures nor the currency sign may
            // appear.
            QVERIFY(!s.has(QStringLiteral("40")) && !s.has(QStringLiteral("¥")));
            // Every line fits the paper: double size takes two columns a byte.
            for (const KitchenPrintLine& l : kitchenTicketLayout(t, kitchenColumns(dots)))
                QVERIFY2(gbkLength(l.text) * (l.large ? 2 : 1) <= kitchenColumns(dots), qPrintable(l.text));
        }
        // The raw stream: initialise, Chinese mode, double size for the header.
        const QByteArray raw = kitchenTicketEscPos(t, 576);
        // Only the stream's opening bytes are pinned here; everything after them is checked
        // through decodeTickets above.
        QVERIFY(raw.startsWith(QByteArray("\x1b\x40\x1c\x26\x1d\x21\x11", 7)));
    }

    // The wait after the nth failed try. The checked values fit a doubling from 1 s (1, 2, 4, 8,
    // 16) capped at 30 s from the sixth failure on; printerDown relies on the 1 s and 2 s steps.
    void retryWaits()
    {
        QCOMPARE(kitchenRetrySeconds(1), 1);
        QCOMPARE(kitchenRetrySeconds(2), 2);
        QCOMPARE(kitchenRetrySeconds(5), 16);
        QCOMPARE(kitchenRetrySeconds(6), 30);
        QCOMPARE(kitchenRetrySeconds(40), 30);
    }

    // Route strings as an administrator would type them. The shown column is the text read back
    // after parsing, so "PDF:" must come back in lower case, and an empty escpos target or an
    // unknown scheme is rejected.
    void routeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("shown"); // as read back
        QTest::newRow("none") << QStringLiteral("none") << true << QStringLiteral("none");
        QTest::newRow("80 mm") << QStringLiteral("escpos:10.0.0.9") << true << QStringLiteral("escpos:10.0.0.9");
        QTest::newRow("58 mm") << QStringLiteral("escpos:/dev/usb/lp0@58") << true << QStringLiteral("escpos:/dev/usb/lp0@58");
        QTest::newRow("pdf") << QStringLiteral("PDF:/tmp/k") << true << QStringLiteral("pdf:/tmp/k");
        QTest::newRow("no printer") << QStringLiteral("escpos:") << false << QString();
        QTest::newRow("unknown") << QStringLiteral("lpr:x") << false << QString();
    }
    // Valid means parsing gives a route and leaves the error empty; an invalid text must set the
    // error, so the two checks are tied together.
    void routeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, shown);
        QString error;
        const auto r = parseKitchenRoute(text, &error);
        QCOMPARE(bool(r), valid);
        QCOMPARE(error.isEmpty(), valid);
        if (r)
            QCOMPARE(kitchenRouteText(*r), shown);
    }

    // A mixed order: one ticket per printing station with all its dishes, nothing for the bar;
    // later dishes make an "加菜" ticket, a refund a "退菜" one, a line taken off before it was
    // sent never prints.
    void mixedOrder_data() { test::addBackendColumn(); }
    // Drives the whole path: lines saved, tickets queued per station, windows closed by the clock,
    // and fake printers receiving the result.
    void mixedOrder()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        // Seven dishes over three stations: three hot, two roast (one a half portion) and two bar,
        // with remarks on two of the hot dishes.
        for (const auto& [item, qty, remark] : {std::tuple{k.fish, 1.0, QStringLiteral("少盐")}, {k.beer, 6.0, QString()},
                                                {k.goose, 0.5, QString()}, {k.greens, 2.0, QString()}, {k.tea, 1.0, QString()},
                                                {k.pork, 1.0, QString()}, {k.tofu, 1.0, QStringLiteral("不要辣")}}) {
            QCOMPARE(k.order(item, qty, remark), OrderWrite::Done);
            k.later(1); // keyed one after another
        }
        // The second tofu line is the mistaken one; lastLine() picks it, and removing it before
        // sending must leave tofu printed once (checked below).
        QCOMPARE(k.order(k.tofu, 1), OrderWrite::Done);
        QVERIFY(TOrderInfoObj().DeleteOrderLine(k.destine, k.lastLine()) == OrderWrite::Done); // keyed twice by mistake
        QCOMPARE(k.send(), 0); // still within the window: more dishes may come
        // After the coalescing window the tickets are due, but a ticket only counts as failed for
        // the notice once it is overdue.
        k.later(KitchenCoalesceSeconds);
        QCOMPARE(TKitchenOutboxObj().FailedCount(), 0);
        k.later(KitchenOverdueSeconds + 1); // no sender came by: the notice counts them
        // Two unsent tickets, hot and roast, count as failed even though no send was ever tried:
        // overdue alone is enough for the notice.
        QCOMPARE(TKitchenOutboxObj().FailedCount(), 2);
        // One round prints both due tickets; the bar has a None route, so no ticket is made or
        // sent for it.
        QCOMPARE(k.send(), 2);

        QList<Slip> hot = k.hot.tickets(), roast = k.roast.tickets();
        QCOMPARE(hot.size(), 1);
        QCOMPARE(roast.size(), 1);
        // The first ticket at a station gets number 1.
        QCOMPARE(hot[0].lines.value(0), QStringLiteral("中厨  No.1"));
        for (const QString& dish : {QStringLiteral("清蒸鱼 ×1份"), QStringLiteral("  (少盐)"), QStringLiteral("炒菜心 ×2份"),
                                    QStringLiteral("麻婆豆腐 ×1份"), QStringLiteral("  (不要辣)"), QStringLiteral("房间：牡丹厅"),
                                    QStringLiteral("服务员：李娜"), QStringLiteral("单号：%1").arg(k.bill)})
            QVERIFY2(hot[0].lines.contains(dish), qPrintable(dish + QLatin1Char('\n') + hot[0].text()));
        QCOMPARE(count(hot, QStringLiteral("麻婆豆腐")), 1);
        // Quantities print without trailing zeros: 0.5 stays 0.5, and 1.0 prints as 1.
        QVERIFY(roast[0].lines.contains(QStringLiteral("烧鹅 ×0.5份")) && roast[0].lines.contains(QStringLiteral("叉烧 ×1份")));
        // Bar dishes and both special marks must be missing from every slip printed so far.
        for (const QString& s : {QStringLiteral("啤酒"), QStringLiteral("菊花茶"), QStringLiteral("加菜"), QStringLiteral("退菜")})
            QCOMPARE(count(hot, s) + count(roast, s), 0);

        // Minutes later: one more dish, and a refund of the fish.
        k.later(600);
        // One added dish and one refund in the same window make two hot tickets, numbered 2 and 3.
        // A refund never shares a ticket with added dishes, and the refund ticket carries no added
        // mark.
        QCOMPARE(k.order(k.greens, 1), OrderWrite::Done);
        QCOMPARE(k.order(k.fish, 1, QString(), k.refund), OrderWrite::Done);
        k.later(KitchenCoalesceSeconds);
        // Both new tickets belong to the hot station; the roast counter stays at one ticket.
        QCOMPARE(k.send(), 2);
        hot = k.hot.tickets();
        QCOMPARE(hot.size(), 3);
        QVERIFY2(hot[1].has(QStringLiteral("中厨  No.2")) && hot[1].has(QStringLiteral("【加菜】")) && hot[1].has(QStringLiteral("炒菜心 ×1份")),
                 qPrintable(hot[1].text()));
        QVERIFY2(hot[2].has(QStringLiteral("中厨  No.3")) && hot[2].has(QStringLiteral("【退菜】")) && hot[2].has(QStringLiteral("清蒸鱼 ×-1份"))
                     && !hot[2].has(QStringLiteral("加菜")),
                 qPrintable(hot[2].text()));
        QCOMPARE(k.roast.tickets().size(), 1);

        // A dish taken off after it was sent: the kitchen is told to stop.
        const qint64 sentGreens = test::scalar(QStringLiteral("SELECT MIN(ROW_ID) FROM BILL WHERE RESOURCE_ID = ?"), {k.greens}).toLongLong();
        // The removed line is the first greens line, of quantity 2, already printed on ticket 1.
        // Removing it queues a refund ticket with the negated quantity rather than silently
        // dropping it.
        QCOMPARE(TOrderInfoObj().DeleteOrderLine(k.destine, sentGreens), OrderWrite::Done);
        k.later(KitchenCoalesceSeconds);
        QCOMPARE(k.send(), 1);
        hot = k.hot.tickets();
        QCOMPARE(hot.size(), 4);
        QVERIFY2(hot[3].has(QStringLiteral("【退菜】")) && hot[3].has(QStringLiteral("炒菜心 ×-2份")), qPrintable(hot[3].text()));
        // Nothing left: a second round prints nothing, no ticket is counted as failed and the
        // queue listing is empty.
        QCOMPARE(k.send(), 0);
        QCOMPARE(TKitchenOutboxObj().FailedCount(), 0);
        QList<KitchenQueueRow> queue;
        QVERIFY(TKitchenOutboxObj().Queue(&queue));
        QVERIFY(queue.isEmpty());
    }

    // A printer that is off: the ticket stays queued, is counted for the notice and retried with a
    // growing wait; once the printer is back it prints exactly once. A restart resends it too.
    void printerDown_data() { test::addBackendColumn(); }
    // A down printer must not lose a ticket or block the other station.
    void printerDown()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        // The fake hot printer refuses connections until up() is called.
        k.hot.down();
        QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
        QCOMPARE(k.order(k.goose, 1), OrderWrite::Done);
        k.later(KitchenCoalesceSeconds);
        // The roast ticket prints in the same round in which the hot one fails.
        QCOMPARE(k.send(), 1); // the roast counter's
        QCOMPARE(TKitchenOutboxObj().FailedCount(), 1);
        QList<KitchenQueueRow> queue;
        QVERIFY(TKitchenOutboxObj().Queue(&queue));
        QCOMPARE(queue.size(), 1);
        QCOMPARE(queue[0].station, QStringLiteral("中厨"));
        // The queue row keeps the connection failure text and a short name×quantity summary for
        // the notice.
        QVERIFY2(queue[0].error.contains(QStringLiteral("无法连接")), qPrintable(queue[0].error));
        QCOMPARE(queue[0].summary, QStringLiteral("清蒸鱼×1"));
        // Trace: the first failure at time T sets FAILS to 1 and waits 1 s, so a round at T sends
        // nothing. At T+1 the retry fails, FAILS becomes 2 and the wait is 2 s, so T+2 is still
        // not due, which leaves FAILS at 2.
        QCOMPARE(k.send(), 0); // waits 1 s before the next try
        k.later(1);
        QCOMPARE(k.send(), 0); // fails again, now waits 2 s
        k.later(1);
        QCOMPARE(k.send(), 0);
        QCOMPARE(test::scalar(QStringLiteral("SELECT FAILS FROM KITCHEN_TICKET WHERE STATE = 'Q'")).toInt(), 2);
        // A dish that never reached the printer and is taken off: no ticket, no 退菜.
        QCOMPARE(k.order(k.tofu, 1), OrderWrite::Done);
        k.later(KitchenCoalesceSeconds);
        QCOMPARE(k.send(), 0);
        QCOMPARE(TKitchenOutboxObj().FailedCount(), 2);
        // Taking off a line whose ticket never printed deletes that ticket instead of queuing a
        // refund, so the failed count drops back to 1.
        QCOMPARE(TOrderInfoObj().DeleteOrderLine(k.destine, k.lastLine()), OrderWrite::Done);
        QCOMPARE(TKitchenOutboxObj().FailedCount(), 1);

        k.hot.up();
        // Waiting the longest retry wait makes the queued ticket due whatever its failure count.
        k.later(KitchenLastRetrySeconds);
        QCOMPARE(k.send(), 1);
        QCOMPARE(k.hot.tickets().size(), 1);
        // No reprint mark, because it never reached a printer before this send.
        QVERIFY(!k.hot.tickets()[0].has(KitchenText::Reprint)); // it never reached a printer before
        QVERIFY(!k.hot.tickets()[0].has(QStringLiteral("麻婆豆腐")));
        QCOMPARE(TKitchenOutboxObj().FailedCount(), 0);
        // Three rounds 40 s apart, each longer than the 30 s cap, print nothing: a printed ticket
        // is never sent again.
        for (int i = 0; i < 3; ++i) {
            k.later(40);
            QCOMPARE(k.send(), 0);
        }
        QCOMPARE(k.hot.tickets().size(), 1);
        QCOMPARE(k.roast.tickets().size(), 1);
    }

    // Two workstations' senders on one database, each on its own connection, racing over many
    // tickets: every ticket is printed once.
    void twoSenders_data() { test::addBackendColumn(); }
    // Both senders poll one database at once; claiming must make each ticket go to exactly one of
    // them.
    void twoSenders()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        constexpr int Tickets = 24;
        for (int i = 0; i < Tickets; ++i) {
            // Tickets alternate between fish (hot) and goose (roast), and each carries its index
            // as a remark, so every printed slip can be traced to exactly one ticket.
            QCOMPARE(k.order(i % 2 ? k.fish : k.goose, 1, QStringLiteral("第%1").arg(i)), OrderWrite::Done);
            k.later(KitchenCoalesceSeconds + 1); // each its own ticket
        }
        // Each thread opens its own named connection to the same database, because a Qt SQL
        // connection may only be used from the thread that created it.
        const DbLocation loc = TDataConnPool::instance().main()->location();
        std::atomic<int> sent{0};
        std::atomic<bool> failed{false};
        const auto worker = [&](const QString& ws) {
            QString error;
            auto c = DbConnection::open(loc, QStringLiteral("kitchen_") + ws, &error);
            if (!c) {
                failed = true;
                return;
            }
            {
                ScopedConnection scope(c.get());
                // A worker stops once the shared total reaches all tickets or after 50 rounds, so
                // a stuck claim fails the count rather than hanging.
                for (int round = 0; round < 50 && sent < Tickets; ++round)
                    sent += sendDueKitchenTickets(ws, 3);
            }
            // The connection object is released before removeDatabase, since Qt expects no handle
            // on a connection to remain when it is removed.
            c.reset();
            QSqlDatabase::removeDatabase(QStringLiteral("kitchen_") + ws);
        };
        {
            std::thread a(worker, QStringLiteral("ws-a")), b(worker, QStringLiteral("ws-b"));
            a.join();
            b.join();
        }
        QVERIFY(!failed);
        // The two senders' returns add up to exactly the number of tickets, so no ticket was
        // counted by both.
        QCOMPARE(sent.load(), Tickets);
        const QList<Slip> all = k.hot.tickets() + k.roast.tickets();
        QCOMPARE(all.size(), Tickets);
        for (int i = 0; i < Tickets; ++i)
            QCOMPARE(count(all, QStringLiteral("(第%1)").arg(i)), 1);
        QCOMPARE(count(all, KitchenText::Reprint), 0);
        QCOMPARE(test::scalar(QStringLiteral("SELECT COUNT(*) FROM KITCHEN_TICKET WHERE STATE = 'S'")).toInt(), Tickets);
    }

    // A waiter keying dishes while another workstation's sender prints: a dish either joins a
    // ticket before it is claimed or starts a new one, and every dish is printed exactly once.
    void orderingWhileSending_data() { test::addBackendColumn(); }
    // The clock runs in real time here, so the coalescing window can close while the waiter is
    // still saving lines.
    void orderingWhileSending()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        // Time runs twenty times as fast: windows close while the dishes keep coming.
        QElapsedTimer real;
        real.start();
        const QDateTime base = k.now;
        // At twenty times speed, each 15 ms pause between dishes is at least 300 ms of kitchen
        // time, so the 30 dishes span at least about 9 s of kitchen time.
        setKitchenClock([base, real] { return base.addMSecs(real.elapsed() * 20); });
        const DbLocation loc = TDataConnPool::instance().main()->location();
        constexpr int Dishes = 30;
        std::atomic<bool> ordering{true};
        std::atomic<int> saved{0};
        // Runs work on a connection of its own made for this thread, then releases it in the order
        // worker uses in twoSenders.
        const auto onOwnConnection = [&](const QString& name, const std::function<void()>& work) {
            QString error;
            auto c = DbConnection::open(loc, name, &error);
            if (c) {
                ScopedConnection scope(c.get());
                work();
            }
            c.reset();
            QSqlDatabase::removeDatabase(name);
        };
        std::thread waiter([&] {
            onOwnConnection(QStringLiteral("waiter"), [&] {
                for (int i = 0; i < Dishes; ++i) {
                    // Fish for indices not divisible by 3 and goose for the others, so both
                    // stations get tickets while they are being claimed.
                    saved += k.order(i % 3 ? k.fish : k.goose, 1, QStringLiteral("第%1").arg(i)) == OrderWrite::Done;
                    QThread::msleep(15);
                }
            });
            // Cleared only after the waiter's connection is gone, so the sender keeps polling
            // until every saved line could be queued.
            ordering = false;
        });
        std::thread sender([&] {
            onOwnConnection(QStringLiteral("sender"), [&] {
                QElapsedTimer limit;
                limit.start();
                // Counts queued tickets on the sender thread's own connection; a failed query
                // returns -1, which keeps the loop running until the time limit.
                const auto queued = [] {
                    TPublic q; // this thread's connection
                    return q.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM KITCHEN_TICKET WHERE STATE = 'Q'")) ? q.result().scalar().toInt() : -1;
                };
                // The sender stops only once the waiter is done and nothing is queued, or after 30
                // s of real time.
                while ((ordering || queued() != 0) && limit.elapsed() < 30000) {
                    sendDueKitchenTickets(QStringLiteral("ws2"));
                    QThread::msleep(10);
                }
            });
        });
        waiter.join();
        sender.join();
        QCOMPARE(saved.load(), Dishes);
        const QList<Slip> all = k.hot.tickets() + k.roast.tickets();
        for (int i = 0; i < Dishes; ++i)
            QCOMPARE(count(all, QStringLiteral("(第%1)").arg(i)), 1);
        QCOMPARE(count(all, KitchenText::Reprint), 0);
        // Fewer slips than dishes shows that dishes keyed within one window were merged into
        // shared tickets.
        QVERIFY2(all.size() < Dishes, "dishes keyed together share tickets");
    }

    // Two workstations saving lines for different bills at one station at once: the running
    // numbers stay unique and every line is saved.
    void numbersUnderRace_data() { test::addBackendColumn(); }
    // Both threads save lines for the same station at the same moment, so both compete for the
    // next ticket number.
    void numbersUnderRace()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        // The real clock decides whether lines fall into one window or several, so the ticket
        // count varies between runs and only the numbering is checked.
        setKitchenClock({}); // the real clock: the threads' lines are seconds apart or not
        const qint64 room2 = k.fx.room(QStringLiteral("芙蓉厅"));
        const qint64 destine2 = k.fx.destine(room2, k.now);
        // A second reservation in another room with its own bill, so the two threads write to
        // different bills.
        QVERIFY(OpenBillForOrdering(destine2, 1).billId);
        const DbLocation loc = TDataConnPool::instance().main()->location();
        std::atomic<int> done{0};
        const auto worker = [&](const QString& name, qint64 destine) {
            QString error;
            auto c = DbConnection::open(loc, name, &error);
            if (c) {
                ScopedConnection scope(c.get());
                for (int i = 0; i < 8; ++i)
                    done += k.order(k.fish, 1, QString(), 0, destine) == OrderWrite::Done;
            }
            c.reset();
            QSqlDatabase::removeDatabase(name);
        };
        {
            std::thread a(worker, QStringLiteral("order_a"), k.destine), b(worker, QStringLiteral("order_b"), destine2);
            a.join();
            b.join();
        }
        // All 16 saves succeed despite the contention.
        QCOMPARE(done.load(), 16);
        // Every saved line is attached to exactly one ticket line.
        QCOMPARE(test::scalar(QStringLiteral("SELECT COUNT(*) FROM KITCHEN_TICKET_LINE")).toInt(), 16);
        const int tickets = test::scalar(QStringLiteral("SELECT COUNT(*) FROM KITCHEN_TICKET")).toInt();
        // Numbers at a station count up from 1, as mixedOrder shows, so the highest number is
        // expected to equal the number of tickets.
        QCOMPARE(test::scalar(QStringLiteral("SELECT MAX(TICKET_NO) FROM KITCHEN_TICKET")).toInt(), tickets);
    }

    // A sender killed after the printer took the ticket and before marking it: the restarted
    // sender prints it once more, marked "重印", and never again.
    void killedBetweenPrintAndMark_data() { test::addBackendColumn(); }
    // Printing and marking as sent are two separate steps; this pins what happens when a sender
    // dies between them.
    void killedBetweenPrintAndMark()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        QCOMPARE(k.order(k.fish, 2), OrderWrite::Done);
        k.later(KitchenCoalesceSeconds);
        const DbLocation loc = TDataConnPool::instance().main()->location();
        const QDateTime at = k.now;
        // The forked child plays the dying workstation; it opens its own connection rather than
        // using the parent's.
        const pid_t child = ::fork();
        if (child == 0) {
            // The workstation: its own connection; it dies the moment the printer has the bytes.
            QString error;
            auto c = DbConnection::open(loc, QStringLiteral("kitchen_child"), &error);
            // _exit ends the child without the parent's exit handlers; codes 3 and 4 mark "no
            // connection" and "the hook never fired", and either fails the signal check below.
            if (!c)
                ::_exit(3);
            ScopedConnection scope(c.get());
            setKitchenClock([at] { return at; });
            // Runs after the printer has the bytes and before the ticket is marked, so the kill
            // leaves the ticket claimed by ws1 and not marked sent.
            setKitchenAfterSendHook([](const KitchenClaim&) { ::raise(SIGKILL); });
            sendDueKitchenTickets(QStringLiteral("ws1"));
            ::_exit(4);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // The child must have died from the kill itself, not exited on its own.
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));
        // The printer received the ticket once, without a reprint mark.
        QCOMPARE(k.hot.tickets().size(), 1);
        QVERIFY(!k.hot.tickets()[0].has(KitchenText::Reprint));

        // Another workstation leaves the claim alone until its lease has run out.
        QCOMPARE(sendDueKitchenTickets(QStringLiteral("ws2")), 0);
        // The same workstation started again takes its claims back at once.
        QVERIFY(TKitchenOutboxObj().ReleaseOwnClaims(QStringLiteral("ws1")));
        // Once ws1 releases its own claims the ticket is due again and reprints at once, marked as
        // a reprint, because it may already have printed.
        QCOMPARE(k.send(), 1);
        QCOMPARE(k.hot.tickets().size(), 2);
        QVERIFY2(k.hot.tickets()[1].has(QStringLiteral("【重印】")) && k.hot.tickets()[1].has(QStringLiteral("清蒸鱼 ×2份")),
                 qPrintable(k.hot.tickets()[1].text()));
        // Even after twice the lease, ws2 finds nothing, because the reprint round marked the
        // ticket as sent.
        k.later(KitchenLeaseSeconds * 2);
        QCOMPARE(sendDueKitchenTickets(QStringLiteral("ws2")), 0);
        QCOMPARE(k.hot.tickets().size(), 2);
    }

    // A reservation cancelled with its bill: what was sent is taken back on one "退菜" ticket per
    // station, what was not sent never prints.
    void cancelledBill_data() { test::addBackendColumn(); }
    // Fish and greens print together first; goose is ordered later and is still waiting when the
    // reservation is cancelled.
    void cancelledBill()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
        QCOMPARE(k.order(k.greens, 2), OrderWrite::Done);
        k.later(KitchenCoalesceSeconds);
        QCOMPARE(k.send(), 1);
        QCOMPARE(k.order(k.goose, 1), OrderWrite::Done);
        // The true argument asks for the bill to be cancelled along with the reservation.
        QCOMPARE(CancelReservation(k.destine, true).message, BillMessage::CancelDone);
        k.later(KitchenCoalesceSeconds);
        // Only one ticket prints, the hot refund with both dishes negated. The unsent goose ticket
        // is dropped, so the roast printer gets nothing and no ticket stays queued.
        QCOMPARE(k.send(), 1);
        const QList<Slip> hot = k.hot.tickets();
        QCOMPARE(hot.size(), 2);
        QVERIFY2(hot[1].has(QStringLiteral("【退菜】")) && hot[1].has(QStringLiteral("清蒸鱼 ×-1份")) && hot[1].has(QStringLiteral("炒菜心 ×-2份")),
                 qPrintable(hot[1].text()));
        QVERIFY(k.roast.tickets().isEmpty());
        QCOMPARE(test::scalar(QStringLiteral("SELECT COUNT(*) FROM KITCHEN_TICKET WHERE STATE = 'Q'")).toInt(), 0);
    }

    // A table moved to another room before its ticket printed: the ticket names the new room.
    void movedTable_data() { test::addBackendColumn(); }
    // The line is ordered in one room and the table is moved before the window closes; the printed
    // ticket shows the room at send time.
    void movedTable()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
        const qint64 other = k.fx.room(QStringLiteral("芙蓉厅"));
        QCOMPARE(TransferBill(k.destine, other, QStringLiteral("芙蓉厅"), 1).message, BillMessage::TransferDone);
        k.later(KitchenCoalesceSeconds);
        QCOMPARE(k.send(), 1);
        QVERIFY2(k.hot.tickets().value(0).lines.contains(QStringLiteral("房间：芙蓉厅")), qPrintable(k.hot.tickets().value(0).text()));
    }

    // A printer on a device file gets the same bytes; one that cannot be opened leaves the ticket
    // queued with the reason.
    void deviceFile_data() { test::addBackendColumn(); }
    // Routes accept a file path as well as a network printer; the same ESC/POS bytes are written
    // to the file.
    void deviceFile()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        QTemporaryDir dir;
        const QString device = dir.filePath(QStringLiteral("lp0"));
        // The route points into a directory that does not exist, so opening the device fails.
        QVERIFY(k.route(k.hotGroup, KitchenRoute::Kind::EscPos, dir.filePath(QStringLiteral("missing/lp0"))));
        QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
        k.later(KitchenCoalesceSeconds);
        QCOMPARE(k.send(), 0);
        QList<KitchenQueueRow> queue;
        QVERIFY(TKitchenOutboxObj().Queue(&queue));
        QCOMPARE(queue.size(), 1);
        // The queue row's error names the path that failed.
        QVERIFY2(queue[0].error.contains(QStringLiteral("missing/lp0")), qPrintable(queue[0].error));
        // Creates the device file empty, so the later read holds only what the sender wrote.
        QVERIFY(QFile(device).open(QIODevice::WriteOnly));
        QVERIFY(k.route(k.hotGroup, KitchenRoute::Kind::EscPos, device));
        // The first failure waits 1 s, so one second later the ticket is due again and uses the
        // newly saved route.
        k.later(1);
        QCOMPARE(k.send(), 1);
        QFile f(device);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<Slip> slips = decodeTickets(f.readAll());
        QCOMPARE(slips.size(), 1);
        QVERIFY(slips[0].lines.contains(QStringLiteral("清蒸鱼 ×1份")));
    }

#ifdef QAVOCTL_PATH
    // An administrator without a desktop: qavoctl routes a group (kept in the database) and
    // prints a test ticket there; the bar prints nowhere.
    void qavoctlCommands_data() { test::addBackendColumn(); }
    // Only compiled when the build defines the command-line tool's path; it runs the tool as a
    // child process against this test's database.
    void qavoctlCommands()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        const QString location = TDataConnPool::instance().main()->location().toUrl();
        // Runs the tool with a 60 s limit and returns its exit code along with stdout and stderr
        // joined into one text.
        const auto run = [&](const QStringList& args) {
            QProcess p;
            p.start(QStringLiteral(QAVOCTL_PATH), QStringList{QStringLiteral("--database"), location} + args);
            p.waitForFinished(60000);
            return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
        };
        // With the hot printer down, a test print can only succeed if it goes to the newly
        // configured printer.
        k.hot.down();
        FakePrinter fresh;
        // The tool echoes station and route separated by a tab; the "@58" suffix is stored as 384
        // dots.
        auto r = run({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("kitchen/中厨"), QStringLiteral("escpos:") + fresh.target() + QStringLiteral("@58")});
        QVERIFY2(r.first == 0 && r.second.contains(QStringLiteral("中厨\tescpos:%1@58").arg(fresh.target())), qPrintable(r.second));
        QCOMPARE(TKitchenRouteObj().Route(k.hotGroup)->dots, 384);
        r = run({QStringLiteral("kitchen-test"), QStringLiteral("中厨")});
        QVERIFY2(r.first == 0, qPrintable(r.second));
        QCOMPARE(fresh.tickets().size(), 1);
        QVERIFY(fresh.tickets()[0].has(QStringLiteral("【打印测试】")));
        // The bar's None route gives exit code 1 and the no-printer text.
        r = run({QStringLiteral("kitchen-test"), QStringLiteral("酒吧")});
        QVERIFY2(r.first == 1 && r.second.contains(KitchenText::NoPrinter), qPrintable(r.second));
        // An unknown route scheme is rejected with exit code 2.
        r = run({QStringLiteral("kitchen-config"), QStringLiteral("中厨"), QStringLiteral("lpr:x")});
        QCOMPARE(r.first, 2);
        // Dishes queued, then sent by one round from the command line.
        QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
        setKitchenClock({});
        r = run({QStringLiteral("kitchen-queue")});
        // The queue listing shows the waiting dish as its summary.
        QVERIFY2(r.second.contains(QStringLiteral("清蒸鱼×1")), qPrintable(r.second));
    }
#endif

    // Reprint and redirect from the queue.
    void reprintAndRedirect_data() { test::addBackendColumn(); }
    // Manual actions on tickets from the queue listing.
    void reprintAndRedirect()
    {
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
        k.later(KitchenCoalesceSeconds);
        QCOMPARE(k.send(), 1);
        QList<KitchenQueueRow> tickets;
        QVERIFY(TKitchenOutboxObj().TicketsOfBill(k.bill, &tickets));
        QCOMPARE(tickets.size(), 1);
        TKitchenOutboxObj outbox;
        // Reprint queues a printed ticket again; the next round prints it once more with the
        // reprint mark.
        QVERIFY(outbox.Reprint(tickets[0].id));
        QCOMPARE(k.send(), 1);
        QCOMPARE(k.hot.tickets().size(), 2);
        QVERIFY(k.hot.tickets()[1].has(QStringLiteral("【重印】")));

        // The hot kitchen's printer breaks: its ticket goes to the roast counter's printer.
        k.hot.down();
        k.later(60);
        QCOMPARE(k.order(k.greens, 1), OrderWrite::Done);
        k.later(KitchenCoalesceSeconds);
        QCOMPARE(k.send(), 0);
        QVERIFY(TKitchenOutboxObj().Queue(&tickets));
        QCOMPARE(tickets.size(), 1);
        // A redirect sends the queued ticket to the roast group's printer. The slip keeps the hot
        // station's name and number 2, and the queue row shows where it was sent.
        QVERIFY(outbox.Redirect(tickets[0].id, k.roastGroup));
        QVERIFY(TKitchenOutboxObj().Queue(&tickets));
        QCOMPARE(tickets[0].redirectedTo, QStringLiteral("烧味档"));
        QCOMPARE(k.send(), 1);
        QCOMPARE(k.roast.tickets().size(), 1);
        QVERIFY2(k.roast.tickets()[0].has(QStringLiteral("中厨  No.2")) && k.roast.tickets()[0].has(QStringLiteral("炒菜心")),
                 qPrintable(k.roast.tickets()[0].text()));
        // Reprint of id 0 fails: no such ticket exists.
        QVERIFY(!outbox.Reprint(0));
    }

    // Saving a line with its ticket, and taking one off, with each statement failing in turn:
    // the bill and the outbox are as before and the user hears of the failure.
    void faultSweep_data()
    {
        // One row per backend and action; each row reruns the whole setup on a fresh database.
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("action");
        for (const auto& [name, dialect] : test::backends()) {
            for (const char* action : {"new ticket", "joins a ticket", "refund ticket", "line off an unsent ticket", "line off a sent ticket",
                                       "bill cancelled"})
                QTest::newRow(name + ", " + action) << int(dialect) << QString::fromLatin1(action);
        }
    }
    void faultSweep()
    {
        QFETCH(QString, action);
        QAVO_OPEN_FRESH_DB();
        Kitchen k;
        QVERIFY(k.build());
        // The tables whose contents must be unchanged after a failed step; cancelling also touches
        // the reservation, consumption and room tables.
        QStringList tables{QStringLiteral("BILL"), QStringLiteral("KITCHEN_TICKET"), QStringLiteral("KITCHEN_TICKET_LINE")};
        std::function<ActionOutcome()> run;
        // Map the data object's outcome to the message the user sees, so the sweep can check both
        // success and the failure text.
        const auto saved = [](OrderWrite w) {
            return w == OrderWrite::Done ? ActionOutcome{true, QStringLiteral("保存成功！")} : ActionOutcome{false, QStringLiteral("保存失败！")};
        };
        const auto deleted = [](OrderWrite w) {
            return w == OrderWrite::Done ? ActionOutcome{true, QStringLiteral("删除成功！")} : ActionOutcome{false, QStringLiteral("删除失败！")};
        };
        if (action == QLatin1String("new ticket")) {
            run = [&] { return saved(k.order(k.fish, 1)); };
        } else if (action == QLatin1String("joins a ticket")) {
            QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
            run = [&] { return saved(k.order(k.greens, 1)); };
        } else if (action == QLatin1String("refund ticket")) {
            QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
            run = [&] { return saved(k.order(k.fish, 1, QString(), k.refund)); };
        } else if (action == QLatin1String("bill cancelled")) {
            tables << QStringLiteral("DESTINE") << QStringLiteral("CONSUME") << QStringLiteral("ROOM");
            QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
            k.later(KitchenCoalesceSeconds);
            QCOMPARE(k.send(), 1);
            QCOMPARE(k.order(k.greens, 1), OrderWrite::Done);
            QCOMPARE(k.order(k.goose, 1), OrderWrite::Done);
            run = [&] {
                const BillActionResult r = CancelReservation(k.destine, true);
                return ActionOutcome{r.changed, r.text};
            };
        } else {
            QCOMPARE(k.order(k.fish, 1), OrderWrite::Done);
            QCOMPARE(k.order(k.greens, 1), OrderWrite::Done);
            if (action == QLatin1String("line off a sent ticket")) {
                k.later(KitchenCoalesceSeconds);
                QCOMPARE(k.send(), 1);
            }
            // The id is captured by value, since run is called later and lastLine() would then
            // return another row.
            const qint64 line = k.lastLine();
            run = [&, line] { return deleted(TOrderInfoObj().DeleteOrderLine(k.destine, line)); };
        }
        // The setup orders and sends happen outside run, so only the action itself is swept.
        QAVO_FAULT_SWEEP(tables, run);
    }
};

// Test main without a GUI application object.
QTEST_GUILESS_MAIN(TestKitchen)
#include "test_kitchen.moc"
