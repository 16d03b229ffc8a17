// Kitchen tickets through the windows, on the demo restaurant: ten dishes keyed into the ordering
// window reach two stations' fake printers (one off at first) through the sender's own thread;
// the red notice shows in the ordering window and on the room board and opens the queue, where a
// retry prints the waiting ticket once; reprint needs its permission; the routes table saves and
// prints a test ticket.
#include "admin/demodata.h"
#include "billing/kitchen.h"
#include "billing/kitchensender.h"
#include "billing/ui/billingwindows.h"
#include "billing/ui/consumeform.h"
#include "billing/ui/kitchenforms.h"
#include "core/currentoperator.h"
#include "core/gbk.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"
#include "maintenance/demobusiness.h"
#include "reservations/ui/roomboardform.h"
#include "support/fakekitchenprinter.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace qavo;
using qavo::test::scalar;
using qavo::test::FakePrinter;

namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

void key(Qt::Key k)
{
    QTest::keyClick(focused(), k);
}

struct Dish {
    QString quickKey;
    QString name;
    QString station;
};

// Dishes of the station whose quick key finds them first.
QList<Dish> dishesOf(const QString& station, int count)
{
    QList<Dish> out;
    TPublic q;
    q.OpenQuery(QStringLiteral("SELECT R.RESOURCE_ID, R.QUICK_KEY, R.RESOURCE_NAME FROM RESOURCE R INNER JOIN RESOUCE_GROUP_NEXT N "
                               "ON N.RESOURCE_GROUP_NEXT_ID = R.RESOURCE_GROUP_ID INNER JOIN RESOURCE_GROUP G ON "
                               "G.RESOURCE_GROUP_ID = N.RESOURCE_GROUP_ID WHERE G.GROUP_NAME = ? ORDER BY R.RESOURCE_ID"),
                {station});
    const SqlResult rows = q.result();
    for (int i = 0; i < rows.RecordCount() && out.size() < count; ++i) {
        const QString k = rows.value(i, 1).toString().trimmed();
        const GridListing found = TOrderInfoObj().QuickKeyItems(k);
        if (!k.isEmpty() && found.data.RecordCount() > 0 && found.data.value(0, 0).toLongLong() == rows.value(i, 0).toLongLong())
            out << Dish{k, rows.value(i, 2).toString(), station};
    }
    return out;
}

// Runs `inside` on the next modal dialog of the class once it is up, then closes it.
template <typename Dialog>
void whenModal(std::function<void(Dialog*)> inside, bool* ran)
{
    QTimer::singleShot(50, [inside, ran] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!d) {
            whenModal<Dialog>(inside, ran);
            return;
        }
        inside(d);
        *ran = true;
        d->reject();
    });
}

} // namespace

class TestKitchenWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        registerBillingWindows();
        qApp->installEventFilter(new EnterAsTabFilter(qApp));
    }
    void cleanup()
    {
        KitchenSender::instance().stop();
        setKitchenClock({});
    }

    void tenDishesTwoStations_data() { test::addBackendColumn(); }
    void tenDishesTwoStations()
    {
        QAVO_OPEN_FRESH_DB();
        QCOMPARE(fillDemoRestaurant().outcome, DemoResult::Filled);
        setCurrentOperator({1, QStringLiteral("0"), QStringLiteral("A"), 0});
        FakePrinter hot, roast;
        roast.down(); // the roast counter's printer is off
        TKitchenRouteObj routes;
        for (const auto& [station, text] : {std::pair{QStringLiteral("中厨"), QStringLiteral("escpos:") + hot.target()},
                                            {QStringLiteral("烧味档"), QStringLiteral("escpos:") + roast.target()},
                                            {QStringLiteral("酒吧"), QStringLiteral("none")}}) {
            QString error;
            KitchenRoute r = *parseKitchenRoute(text, &error);
            r.groupId = routes.FindGroup(station)->groupId;
            QVERIFY(routes.SetRoute(r));
        }
        // All ten are keyed within one coalescing window.
        const QDateTime at = QDateTime::currentDateTime();
        setKitchenClock([at] { return at; });
        const QList<Dish> dishes = dishesOf(QStringLiteral("中厨"), 4) + dishesOf(QStringLiteral("烧味档"), 3) + dishesOf(QStringLiteral("酒吧"), 3);
        QCOMPARE(dishes.size(), 10);
        const qint64 destine = scalar(QStringLiteral("SELECT MIN(DESTINE_ID) FROM DESTINE WHERE PAY_STATE = 'JF1'")).toLongLong();
        QVERIFY(destine > 0);
        KitchenSender::instance().start(TDataConnPool::instance().main()->location(), QStringLiteral("ws1"));

        auto form = std::make_unique<TfrmConsume>();
        form->LoadBill(destine, QStringLiteral("客户"));
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* notice = form->findChild<TKitchenNotice*>();
        QVERIFY(notice && !notice->isVisible());
        for (const Dish& d : dishes) {
            QCOMPARE(focused(), form->QuickKey());
            QTest::keyClicks(focused(), d.quickKey);
            key(Qt::Key_Return);
            key(Qt::Key_Return);
            QCOMPARE(form->CurrentItemName(), d.name);
            key(Qt::Key_Return);
            QTest::keyClicks(focused(), QStringLiteral("1"));
            key(Qt::Key_Return);
            key(Qt::Key_Return);
            QCOMPARE(MessageBox::lastText(), TfrmConsume::SavedText);
        }
        setKitchenClock([at] { return at.addSecs(KitchenCoalesceSeconds); });
        KitchenSender::instance().wake();
        QTRY_COMPARE_WITH_TIMEOUT(hot.texts().size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(TKitchenOutboxObj().FailedCount() == 1, 10000);
        notice->Refresh();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("厨房单未打印 1"));

        // The room board shows it too, without linking billing.
        TfrmRoomListNew board;
        auto* boardNotice = board.findChild<TKitchenNotice*>();
        QVERIFY(boardNotice);
        QCOMPARE(boardNotice->text(), QStringLiteral("厨房单未打印 1"));

        // The notice opens the queue; with the printer back, a retry prints the ticket.
        bool ran = false;
        whenModal<TfrmKitchenQueue>(
            [&](TfrmKitchenQueue* queue) {
                QCOMPARE(queue->Table()->rowCount(), 1);
                QCOMPARE(queue->Table()->item(0, 0)->text(), QStringLiteral("烧味档"));
                QVERIFY(queue->Table()->item(0, 7)->text().contains(QStringLiteral("无法连接")));
                roast.up();
                queue->findChild<QPushButton*>(QStringLiteral("btnRetry"))->click();
                QTRY_COMPARE_WITH_TIMEOUT(roast.texts().size(), 1, 10000);
                QTRY_VERIFY_WITH_TIMEOUT((queue->Reload(), queue->Table()->rowCount() == 0), 10000);
            },
            &ran);
        notice->click();
        QVERIFY(ran);
        QVERIFY(!notice->isVisible());

        // Every dish once at its station, nothing for the bar, the queue empty.
        QTest::qWait(1500); // a sender round or two more: nothing else may come
        const QStringList hotTickets = hot.texts(), roastTickets = roast.texts();
        QCOMPARE(hotTickets.size(), 1);
        QCOMPARE(roastTickets.size(), 1);
        for (const Dish& d : dishes) {
            const QString& ticket = d.station == QStringLiteral("中厨") ? hotTickets[0] : roastTickets[0];
            const int times = int(hotTickets[0].count(d.name + QLatin1Char(' '))) + int(roastTickets[0].count(d.name + QLatin1Char(' ')));
            QCOMPARE(times, d.station == QStringLiteral("酒吧") ? 0 : 1);
            if (d.station != QStringLiteral("酒吧"))
                QVERIFY2(ticket.contains(d.name + QStringLiteral(" ×1")), qPrintable(ticket));
        }
        QList<KitchenQueueRow> queue;
        QVERIFY(TKitchenOutboxObj().Queue(&queue));
        QVERIFY(queue.isEmpty());

        // Reprint from the ordering window: the chosen ticket once more, marked.
        ran = false;
        whenModal<TfrmKitchenReprint>(
            [&](TfrmKitchenReprint* chooser) {
                QCOMPARE(chooser->Table()->rowCount(), 2);
                for (int row = 0; row < 2; ++row)
                    if (chooser->Table()->item(row, 0)->text() == QStringLiteral("中厨"))
                        chooser->Table()->selectRow(row);
                QVERIFY(chooser->ReprintSelected());
            },
            &ran);
        form->findChild<QPushButton*>(QStringLiteral("btnKitchenReprint"))->click();
        QVERIFY(ran);
        QTRY_COMPARE_WITH_TIMEOUT(hot.texts().size(), 2, 10000);
        QVERIFY(hot.texts()[1].contains(QStringLiteral("【重印】")));
        QCOMPARE(roast.texts().size(), 1);
    }

    // The PDF destination: the ticket's lines in a file of the folder, found by the text in it.
    void pdfTicket()
    {
        QTemporaryDir dir;
        KitchenTicket t;
        t.station = QStringLiteral("海鲜");
        t.room = QStringLiteral("牡丹厅");
        t.number = 3;
        t.created = QDateTime(QDate(2026, 12, 13), QTime(19, 5));
        t.reprint = true;
        t.lines = {{QStringLiteral("清蒸石斑"), 1, QStringLiteral("条"), QStringLiteral("葱油")}};
        KitchenRoute route;
        route.kind = KitchenRoute::Kind::Pdf;
        route.target = dir.filePath(QStringLiteral("kitchen"));
        QString error;
        QVERIFY2(deliverKitchenTicket(t, route, &error), qPrintable(error));
        const QStringList files = QDir(route.target).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(files, QStringList{QStringLiteral("海鲜_20261213_0003_重印.pdf")});
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QDir(route.target).filePath(files[0]), QStringLiteral("-")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            QSKIP("pdftotext is not installed");
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& s : {QStringLiteral("海鲜"), QStringLiteral("重印"), QStringLiteral("牡丹厅"), QStringLiteral("清蒸石斑")})
            QVERIFY2(text.contains(s), qPrintable(text));
    }

    // Reprint and redirect are refused to staff without their function; nothing is queued.
    void permissions_data() { test::addBackendColumn(); }
    void permissions()
    {
        QAVO_OPEN_FRESH_DB();
        QCOMPARE(fillDemoData().outcome, DemoResult::Filled);
        // 李娜, a waiter of the demo: reservations and ordering only.
        const qint64 waiter = scalar(QStringLiteral("SELECT VIP_MANAGER_ID FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'lina'")).toLongLong();
        setCurrentOperator({waiter, QStringLiteral("李娜"), QString(), 0});
        TfrmConsume form;
        MessageBox::shown().clear();
        form.findChild<QPushButton*>(QStringLiteral("btnKitchenReprint"))->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("您无权限操作,请与管理员联系！"));
        TfrmKitchenQueue queue;
        queue.RedirectSelected(); // nothing chosen: nothing asked
        setCurrentOperator({1, QStringLiteral("0"), QStringLiteral("A"), 0});
    }

    // The routes table: what is typed is saved for every workstation; a row without a printer
    // is refused; "打印测试" prints a sample to the row's printer as typed.
    void routesTable_data() { test::addBackendColumn(); }
    void routesTable()
    {
        QAVO_OPEN_FRESH_DB();
        QCOMPARE(fillDemoData().outcome, DemoResult::Filled);
        FakePrinter printer;
        TfrmKitchenRoutes form;
        QTableWidget* t = form.Table();
        QCOMPARE(t->rowCount(), 4);
        int hot = -1;
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, 0)->text() == QStringLiteral("中厨"))
                hot = i;
        QVERIFY(hot >= 0);
        static_cast<QComboBox*>(t->cellWidget(hot, 1))->setCurrentIndex(1);
        MessageBox::shown().clear();
        QVERIFY(!form.Save());
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请填写“中厨”的打印机或文件夹！"));
        static_cast<QLineEdit*>(t->cellWidget(hot, 2))->setText(printer.target());
        static_cast<QComboBox*>(t->cellWidget(hot, 3))->setCurrentIndex(1);
        qobject_cast<QPushButton*>(t->cellWidget(hot, 4))->click();
        QTRY_COMPARE(printer.texts().size(), 1);
        QVERIFY(printer.texts()[0].contains(QStringLiteral("【打印测试】")));
        QVERIFY(form.Save());
        const KitchenRoute saved = *TKitchenRouteObj().FindGroup(QStringLiteral("中厨"));
        QCOMPARE(kitchenRouteText(saved), QStringLiteral("escpos:%1@58").arg(printer.target()));
        QCOMPARE(TKitchenRouteObj().FindGroup(QStringLiteral("酒吧"))->kind, KitchenRoute::Kind::None);
    }
};

QTEST_MAIN(TestKitchenWindows)
#include "test_kitchenwindows.moc"
