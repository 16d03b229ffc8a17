// The main window's work area, navigation and keyboard, with stand-in windows.
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowcontracts.h"
#include "core/ui/windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace qavo;

// Embedded window that implements both the day-loading and the reservation-action contracts and
// writes every open, load, action and close into the shared log, so each test can compare the
// exact sequence the main window drove.
class FakeWindow : public QWidget, public DayScreen, public ReservationActions {
    Q_OBJECT
public:
    // Shared by all instances and cleared in init() before each test; entries read "open X", "X
    // load M", "X Action" and "close X", in call order.
    static inline QStringList log;
    // Date given to the latest LoadDay call on any instance; calendarDayListsThatDay compares it
    // with the day the calendar emitted.
    static inline QDate loadedDate;
    // When true, closeEvent ignores the event, so close() returns false and the window stays;
    // registerFake sets it per class.
    bool refuseClose = false;

    // Built without a parent; the "open" entry is written here, so it appears as soon as the
    // registered factory runs.
    explicit FakeWindow(const QString& name) : QWidget(nullptr)
    {
        setObjectName(name);
        // The main window's title is expected to be ProductBanner followed by this title and a
        // space.
        setWindowTitle(name + QStringLiteral("窗口"));
        log << QStringLiteral("open ") + name;
    }
    // Only the mode goes into the log; the date is kept in loadedDate so log comparisons stay
    // independent of it.
    void LoadDay(const QString& mode, const QDate& date) override
    {
        log << objectName() + QStringLiteral(" load ") + mode;
        loadedDate = date;
    }
    void GetBill() override { log << objectName() + QStringLiteral(" GetBill"); }
    void PayBill() override { log << objectName() + QStringLiteral(" PayBill"); }
    void ConvBill() override { log << objectName() + QStringLiteral(" ConvBill"); }
    void GroupBill() override { log << objectName() + QStringLiteral(" GroupBill"); }
    void CancelBill() override { log << objectName() + QStringLiteral(" CancelBill"); }
    void ViewBill() override { log << objectName() + QStringLiteral(" ViewBill"); }

protected:
    // The entry is written before the refusal, so a refused close still leaves "close X" in the
    // log.
    void closeEvent(QCloseEvent* e) override
    {
        log << QStringLiteral("close ") + objectName();
        if (refuseClose)
            e->ignore();
    }
};

// Counts RefreshCounts calls; altCommaIsCheckout expects exactly one after the calendar is opened
// by mouse.
class FakeCalendar : public CalendarBase {
    Q_OBJECT
public:
    int refreshed = 0;
    void RefreshCounts() override { ++refreshed; }
};

namespace {

// The factory ignores the parent it is given and builds a new window on each call, carrying the
// refuse flag captured here.
void registerFake(const QString& name, bool refuse = false)
{
    registerWindowClass(name, [name, refuse](QWidget*) {
        auto* w = new FakeWindow(name);
        w->refuseClose = refuse;
        return w;
    });
}

// Delivers pending deleteLater deletions at once, so QPointer checks see windows the main window
// scheduled for deletion as null.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Finds a tool button by object name; yields nullptr when none has that name.
QToolButton* button(TfrmMain& main, const char* name)
{
    return main.findChild<QToolButton*>(QString::fromLatin1(name));
}

// First searches every QAction below the menu bar, then the bar's own actions and their menus'
// actions, which also finds actions that were added to a menu without being its children; the
// first exact text match wins.
QAction* menuAction(TfrmMain& main, const QString& text)
{
    for (QAction* a : main.menuBar()->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    for (QAction* top : main.menuBar()->actions()) {
        if (top->text() == text)
            return top;
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->text() == text)
                    return a;
    }
    return nullptr;
}

// Runs a real, modal box owned by the embedded window, as the windows' own boxes do; while it
// is up, during() runs from inside its event loop, then the box is closed.
void runBoxOver(QWidget* owner, const std::function<void()>& during)
{
    // QPointer lets the checks tell whether something deleted the box while its loop ran.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("请选择"),
                                                QMessageBox::Ok, owner);
    bool ran = false;
    // The zero timer fires inside the box's own exec loop; with owner as context, destroying the
    // owner drops the call, ran stays false and the test fails.
    QTimer::singleShot(0, owner, [&] {
        // Accepting the box from a guard ends exec even when a QVERIFY below returns early from
        // the lambda, so a failed check cannot leave the test stuck in the box's loop.
        const auto closeBox = qScopeGuard([&] {
            if (box)
                box->accept();
        });
        QVERIFY(QApplication::activeModalWidget() == box.data());
        during();
        ran = true;
    });
    // Blocks in a nested event loop until the guard accepts the box.
    box->exec();
    QVERIFY(ran);
    // Deleting through the QPointer is a no-op if the box is already gone.
    delete box.data();
}

} // namespace

// Each test gets a fresh main window from init() and loses it in cleanup(); window classes
// registered in one test stay registered for the tests that follow, which run in declaration
// order.
class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmMain> main;

private slots:
    void initTestCase()
    {
        // Registered once for the whole run; TfrmCardSet is the only class whose windows refuse to
        // close.
        registerFake(QStringLiteral("TfrmRoom"));
        registerFake(QStringLiteral("TfrmRoomType"));
        registerFake(QStringLiteral("TfrmCardSet"), true);
    }
    void init()
    {
        // Boxes are then recorded for shown() and lastText(), and questions are answered from
        // setNextAnswer.
        MessageBox::setTestMode(true);
        FakeWindow::log.clear();
        main = std::make_unique<TfrmMain>();
        main->SetOperator(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("A"), QStringLiteral("0"));
    }
    void cleanup()
    {
        // Restores the answer quitQuestion changes, before the main window is destroyed.
        MessageBox::setNextAnswer(true);
        main.reset();
        // Windows the destroyed main window scheduled for deletion go now, before the next test
        // builds its own.
        flushDeletes();
    }

    // Runs before the board is registered: the start timer gives up quietly.
    void startTimerWithoutBoard()
    {
        // The 700 ms wait lets the start timer tick; with no board class registered yet, nothing
        // opens and no box appears.
        main->StartAfterLogin();
        QTest::qWait(700);
        QVERIFY(!main->CurrentWindow());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Asking for the class already shown returns false and builds nothing, whether by call or by
    // its panel button, so the log holds a single open.
    void openingShownWindowDoesNothing()
    {
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        QWidget* first = main->CurrentWindow();
        QVERIFY(!main->OpenWindow(QStringLiteral("TfrmRoom")));
        button(*main, "BitBtn11")->click(); // the panel button of the same window
        QCOMPARE(main->CurrentWindow(), first);
        QCOMPARE(FakeWindow::log, QStringList{QStringLiteral("open TfrmRoom")});
        QCOMPARE(main->windowTitle(), TfrmMain::ProductBanner + QStringLiteral("TfrmRoom窗口 "));
    }

    // The previous window is closed before the next is built, then deleted later, as the log order
    // and the flushed QPointer show.
    void switchingClosesPrevious()
    {
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        QPointer<QWidget> first = main->CurrentWindow();
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoomType")));
        flushDeletes();
        QVERIFY(first.isNull());
        QCOMPARE(main->CurrentWindowClass(), QStringLiteral("TfrmRoomType"));
        QCOMPARE(FakeWindow::log, (QStringList{QStringLiteral("open TfrmRoom"), QStringLiteral("close TfrmRoom"),
                                               QStringLiteral("open TfrmRoomType")}));
    }

    // A window that refuses to close stays when closed directly, but goes when another opens.
    void refusingWindow()
    {
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmCardSet")));
        QPointer<QWidget> stubborn = main->CurrentWindow();
        // The direct close is refused and the window stays current.
        QVERIFY(!stubborn->close());
        flushDeletes();
        QCOMPARE(main->CurrentWindow(), stubborn.data());
        // OpenWindow still succeeds and the refusing window is deleted, so switching does not
        // depend on the window accepting its close event.
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        flushDeletes();
        QVERIFY(stubborn.isNull());
        QCOMPARE(main->CurrentWindowClass(), QStringLiteral("TfrmRoom"));
    }

    void windowClosingItselfShowsLastPanel()
    {
        // paForv is the panel shown before a window is opened; opening one hides every panel.
        main->ShowPanel(QStringLiteral("paForv"));
        button(*main, "BitBtn12")->click();
        QPointer<QWidget> w = main->CurrentWindow();
        QVERIFY(w);
        QVERIFY(!main->VisiblePanel());
        // When the window closes itself, the main window forgets it, shows the last panel again
        // and drops the window's part of the title.
        QVERIFY(w->close());
        flushDeletes();
        QVERIFY(w.isNull());
        QVERIFY(!main->CurrentWindow());
        QCOMPARE(main->VisiblePanel()->objectName(), QStringLiteral("paForv"));
        QCOMPARE(main->windowTitle(), TfrmMain::ProductBanner);
        // Reopening after it closed itself works.
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoomType")));
    }

    // Functions whose windows are not part of this build answer with a box and change nothing.
    void notAvailable_data()
    {
        // Each row fills exactly one of the two columns; the test clicks the button or triggers
        // the menu text.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menu");
        QTest::newRow("panel button") << QStringLiteral("b26") << QString();
        QTest::newRow("panel button with load") << QStringLiteral("BitBtn6") << QString();
        QTest::newRow("tool bar") << QStringLiteral("spbDest") << QString();
        QTest::newRow("tool bar bill button") << QStringLiteral("spbGetBill") << QString();
        QTest::newRow("calendar") << QStringLiteral("spbWnl") << QString();
        QTest::newRow("system command") << QStringLiteral("b13") << QString();
        QTest::newRow("clear database") << QStringLiteral("b30") << QString();
        QTest::newRow("menu") << QString() << QStringLiteral("客户档案编辑");
        QTest::newRow("menu with load") << QString() << QStringLiteral("点菜结帐");
    }
    void notAvailable()
    {
        QFETCH(QString, button);
        QFETCH(QString, menu);
        // A window is open first to show that an unavailable function leaves it in place, even for
        // the rows whose function would normally load a window.
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        QWidget* shown = main->CurrentWindow();
        if (!button.isEmpty()) {
            QToolButton* b = main->findChild<QToolButton*>(button);
            QVERIFY(b);
            b->click();
        } else {
            QAction* a = menuAction(*main, menu);
            QVERIFY(a);
            a->trigger();
        }
        // One trigger gives exactly one box, with the shared not-available text.
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::lastText(), TfrmMain::NotAvailableText);
        QCOMPARE(main->CurrentWindow(), shown);
    }

    // The list and the board are loaded once when opened; the tool-bar bill buttons act on the
    // list that is shown instead of reopening it.
    void loadsAndListActions()
    {
        // These registrations persist, so startTimerOpensBoard, which runs later, finds the board
        // class registered.
        registerFake(TfrmMain::RoomBoardClass);
        registerFake(TfrmMain::DestineListClass);
        // The second click on the board's button neither reopens nor reloads it: the log holds one
        // open and one load.
        button(*main, "bt63")->click();
        button(*main, "bt63")->click();
        // The list replaces the board, which is closed before the list is built; both are loaded
        // with mode "1".
        button(*main, "BitBtn6")->click();
        QPointer<QWidget> list = main->CurrentWindow();
        // With the list shown, the bill buttons call GetBill and PayBill on it and the current
        // window stays the same object.
        button(*main, "spbGetBill")->click();
        button(*main, "spbPayBill")->click();
        QCOMPARE(main->CurrentWindow(), list.data());
        QCOMPARE(FakeWindow::log, (QStringList{QStringLiteral("open TfrmRoomListNew"), QStringLiteral("TfrmRoomListNew load 1"),
                                               QStringLiteral("close TfrmRoomListNew"), QStringLiteral("open TfrmDestineList"),
                                               QStringLiteral("TfrmDestineList load 1"), QStringLiteral("TfrmDestineList GetBill"),
                                               QStringLiteral("TfrmDestineList PayBill")}));
        // From another window the bill button opens the list.
        FakeWindow::log.clear();
        // From another window the bill button only opens the list; GetBill is not called on it.
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        button(*main, "spbGetBill")->click();
        QCOMPARE(main->CurrentWindowClass(), TfrmMain::DestineListClass);
        QVERIFY(!FakeWindow::log.contains(QStringLiteral("TfrmDestineList GetBill")));
    }

    void startTimerOpensBoard()
    {
        main->StartAfterLogin();
        // Relies on the board class registered by loadsAndListActions; QTRY waits for the timer's
        // tick.
        QTRY_COMPARE(main->CurrentWindowClass(), TfrmMain::RoomBoardClass);
        // The further wait shows the board is opened and loaded only once.
        QTest::qWait(600);
        QCOMPARE(FakeWindow::log, (QStringList{QStringLiteral("open TfrmRoomListNew"), QStringLiteral("TfrmRoomListNew load 1")}));
    }

    // Enter works as Tab in embedded windows, except in memos; Alt+digit presses a left button.
    void keyboard()
    {
        // A plain widget with two line edits, a memo and a button, registered as TfrmSta; the
        // factory returns this same widget, so it may be opened only once.
        auto* w = new QWidget;
        auto* first = new QLineEdit(w);
        auto* second = new QLineEdit(w);
        auto* memo = new QPlainTextEdit(w);
        auto* ok = new QPushButton(QStringLiteral("确定"), w);
        auto* layout = new QVBoxLayout(w);
        for (QWidget* c : {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(memo), static_cast<QWidget*>(ok)})
            layout->addWidget(c);
        bool clicked = false;
        connect(ok, &QPushButton::clicked, this, [&] { clicked = true; });
        registerWindowClass(QStringLiteral("TfrmSta"), [w](QWidget*) { return w; });

        main->show();
        // The main window must be the active window for the key clicks and the Alt mnemonic to
        // reach it.
        QApplication::setActiveWindow(main.get());
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmSta")));
        first->setFocus();
        // Return in a line edit moves focus on as Tab would, and the keypad Enter does the same.
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Enter);
        QVERIFY(memo->hasFocus());
        // In the memo, Return stays an edit key: focus stays and a newline is inserted.
        QTest::keyClick(memo, Qt::Key_Return);
        QVERIFY(memo->hasFocus());
        QCOMPARE(memo->toPlainText(), QStringLiteral("\n"));
        ok->setFocus();
        // Return on a focused push button clicks it rather than moving focus.
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(clicked);

        // Alt+2 goes to the main window itself, not to the embedded widget; its left button closes
        // the window and shows paServ.
        QTest::keyClick(main.get(), Qt::Key_2, Qt::AltModifier);
        QTRY_VERIFY(!main->CurrentWindow()); // a mnemonic clicks after a short animation
        QCOMPARE(main->VisiblePanel()->objectName(), QStringLiteral("paServ"));
    }

    // "结帐" and "万年历" both show the accelerator ","; Alt+, presses the checkout only, the
    // calendar opens by mouse.
    void altCommaIsCheckout()
    {
        registerFake(TfrmMain::DestineListClass);
        // Static so the capture-less factory, which stays registered after this test returns,
        // never refers to a dead local; QPointer clears if the calendar is deleted.
        static QPointer<FakeCalendar> calendar;
        registerWindowClass(TfrmMain::CalendarClass, [](QWidget*) -> QWidget* {
            calendar = new FakeCalendar;
            return calendar;
        });
        main->show();
        QApplication::setActiveWindow(main.get());
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QVERIFY(main->OpenWindow(TfrmMain::DestineListClass));
        FakeWindow::log.clear();

        // Alt+, triggers only PayBill on the list; the calendar is either never built or stays
        // hidden.
        QTest::keyClick(main.get(), Qt::Key_Comma, Qt::AltModifier);
        QTRY_COMPARE(FakeWindow::log, QStringList{QStringLiteral("TfrmDestineList PayBill")});
        QVERIFY(!calendar || !calendar->isVisible());

        // A mouse click opens the calendar, which refreshes its counts once and triggers no bill
        // action, although its button shares the same mnemonic.
        QTest::mouseClick(button(*main, "spbWnl"), Qt::LeftButton);
        QVERIFY(calendar);
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->refreshed, 1);
        QCOMPARE(FakeWindow::log, QStringList{QStringLiteral("TfrmDestineList PayBill")});
        QVERIFY(button(*main, "spbWnl")->text().contains(QStringLiteral("&,")));
    }

    // A day clicked in the calendar hides it and lists that day: the list replaces the open
    // window and is loaded with mode "0" and the day.
    void calendarDayListsThatDay()
    {
        registerFake(TfrmMain::DestineListClass);
        static QPointer<FakeCalendar> calendar;
        registerWindowClass(TfrmMain::CalendarClass, [](QWidget*) -> QWidget* { return calendar = new FakeCalendar; });
        main->show();
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        // The calendar is shown over TfrmRoom before a day is picked.
        main->ShowCalendar();
        QVERIFY(calendar && calendar->isVisible());
        FakeWindow::log.clear();

        const QDate day(2024, 2, 29);
        // The signal is emitted directly, as a day click would emit it.
        emit calendar->daySelected(day);
        flushDeletes();
        QVERIFY(!calendar->isVisible());
        QCOMPARE(main->CurrentWindowClass(), TfrmMain::DestineListClass);
        // TfrmRoom closes before the list is built, and the list is loaded with mode "0".
        QCOMPARE(FakeWindow::log, (QStringList{QStringLiteral("close TfrmRoom"), QStringLiteral("open TfrmDestineList"),
                                               QStringLiteral("TfrmDestineList load 0")}));
        QCOMPARE(FakeWindow::loadedDate, day);
    }

    // Whatever asks for another window while the embedded window's box is up gets it at once,
    // but the window under the box stays until the box has closed; then the new one comes
    // forward. What each path leaves on the stage once the box is gone:
    void replacedOnlyAfterModal_data()
    {
        QTest::addColumn<QString>("path");
        // After the box closes, "open twice" ends on the last class asked for, "left" on no window
        // with paServ shown, and "calendar" keeps TfrmRoom with the calendar over it.
        QTest::addColumn<QString>("after");   // class shown afterwards, empty: none
        QTest::addColumn<QString>("panel");   // panel shown afterwards, empty: none
        QTest::newRow("open window") << QStringLiteral("open") << QStringLiteral("TfrmRoomType") << QString();
        QTest::newRow("open twice") << QStringLiteral("open twice") << QStringLiteral("TfrmCardSet") << QString();
        QTest::newRow("left button") << QStringLiteral("left") << QString() << QStringLiteral("paServ");
        QTest::newRow("tool bar") << QStringLiteral("tool bar") << TfrmMain::DestineListClass << QString();
        QTest::newRow("room board") << QStringLiteral("board") << TfrmMain::RoomBoardClass << QString();
        QTest::newRow("calendar") << QStringLiteral("calendar") << QStringLiteral("TfrmRoom") << QString();
    }
    void replacedOnlyAfterModal()
    {
        QFETCH(QString, path);
        QFETCH(QString, after);
        QFETCH(QString, panel);
        registerFake(TfrmMain::RoomBoardClass);
        registerFake(TfrmMain::DestineListClass);
        static QPointer<FakeCalendar> calendar;
        registerWindowClass(TfrmMain::CalendarClass, [](QWidget*) -> QWidget* { return calendar = new FakeCalendar; });
        main->show();
        // The window must be exposed so the childAt hit test below works on real geometry.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        QPointer<QWidget> under = main->CurrentWindow();
        QPointer<QWidget> staged;
        // The request is made from inside the nested loop of a box owned by the window under it.
        runBoxOver(under, [&] {
            if (path == QLatin1String("open")) {
                QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoomType")));
            } else if (path == QLatin1String("open twice")) {
                QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoomType")));
                QVERIFY(main->OpenWindow(QStringLiteral("TfrmCardSet")));
            } else if (path == QLatin1String("left")) {
                button(*main, "btnLeft2")->click();
            } else if (path == QLatin1String("tool bar")) {
                button(*main, "spbGetBill")->click();
            } else if (path == QLatin1String("board")) {
                button(*main, "SpeedButton24")->click();
            } else {
                button(*main, "spbWnl")->click();
            }
            // CurrentWindow already reports the window asked for while the box is still up.
            staged = main->CurrentWindow();
            // Pending deletions and events are run so the checks see anything the request would
            // have done at once.
            flushDeletes();
            QCoreApplication::processEvents();
            // Nothing under the box was closed, deleted or covered.
            QVERIFY(under);
            QVERIFY(under->isVisible());
            QVERIFY(!FakeWindow::log.contains(QStringLiteral("close TfrmRoom")));
            QVERIFY(!main->VisiblePanel());
            QVERIFY(!calendar || !calendar->isVisible());
            // The window asked for waits out of sight, beneath the one under the box.
            QWidget* stage = main->findChild<QWidget*>(QStringLiteral("paStage"));
            // The topmost widget at the stage's centre is the window under the box or one of its
            // children, so the staged window is not yet visible.
            QWidget* seen = stage->childAt(stage->rect().center());
            QVERIFY(seen && (seen == under || under->isAncestorOf(seen)));
            QVERIFY(main->StageChangesPending());
        });
        // Pending stage changes are applied only after the box has closed; QTRY allows for them to
        // arrive through the event loop.
        QTRY_VERIFY(!main->StageChangesPending());
        flushDeletes();
        QCOMPARE(main->CurrentWindowClass(), after);
        if (!after.isEmpty()) {
            QCOMPARE(main->CurrentWindow(), staged.data());
            QVERIFY(main->CurrentWindow()->isVisible());
        }
        // The window under the box is deleted on every path except the calendar one, where the
        // calendar is shown over it.
        if (after != QLatin1String("TfrmRoom"))
            QVERIFY(under.isNull());
        else
            QVERIFY(calendar && calendar->isVisible());
        QCOMPARE(main->VisiblePanel() ? main->VisiblePanel()->objectName() : QString(), panel);
        // Windows opened and dropped while the box was up are gone too.
        QCOMPARE(main->findChildren<FakeWindow*>().size(), after.isEmpty() ? 0 : 1);
    }

    // A call before the start timer's tick opened the desk: the board does not replace it.
    void startTimerKeepsOpenedWindow()
    {
        registerFake(TfrmMain::RoomBoardClass);
        main->StartAfterLogin();
        // Opened before the start timer ticks; after the wait the board has not replaced it.
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        QTest::qWait(700);
        QCOMPARE(main->CurrentWindowClass(), QStringLiteral("TfrmRoom"));
    }

    // The tool bar and Ctrl+X act on the list the clerk sees: it comes forward over the calendar.
    void listComesForwardOverCalendar_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("点单") << QStringLiteral("spbGetBill") << QString() << QStringList{QStringLiteral("TfrmDestineList GetBill")};
        QTest::newRow("结帐") << QStringLiteral("spbPayBill") << QString() << QStringList{QStringLiteral("TfrmDestineList PayBill")};
        // Ctrl+X triggers the 点菜结帐 menu, which brings the list forward and calls no list method.
        QTest::newRow("Ctrl+X") << QString() << QStringLiteral("点菜结帐") << QStringList();
    }
    void listComesForwardOverCalendar()
    {
        QFETCH(QString, button);
        QFETCH(QString, menu);
        QFETCH(QStringList, calls);
        registerFake(TfrmMain::DestineListClass);
        static QPointer<FakeCalendar> calendar;
        registerWindowClass(TfrmMain::CalendarClass, [](QWidget*) -> QWidget* { return calendar = new FakeCalendar; });
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QVERIFY(main->OpenWindow(TfrmMain::DestineListClass));
        QWidget* list = main->CurrentWindow();
        // The calendar is shown over the list that was opened first.
        main->ShowCalendar();
        QVERIFY(calendar->isVisible());
        FakeWindow::log.clear();
        if (!button.isEmpty())
            main->findChild<QToolButton*>(button)->click();
        else
            menuAction(*main, menu)->trigger();
        // Each trigger hides the calendar and reuses the same list object rather than opening a
        // new one.
        QVERIFY(!calendar->isVisible());
        QVERIFY(list->isVisible());
        QCOMPARE(main->CurrentWindow(), list);
        QCOMPARE(FakeWindow::log, calls);
    }

    // Menu keys win over the editing keys of a text field in the embedded window.
    void menuKeysWinInTextFields_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        // Ctrl+A, Z, X, V and C are also select-all, undo, cut, paste and copy in a line edit;
        // each row checks that its menu wins.
        QTest::newRow("Ctrl+A 客户档案编辑") << int(Qt::Key_A) << QStringLiteral("TfrmSevice");
        QTest::newRow("Ctrl+Z 来电预定") << int(Qt::Key_Z) << QStringLiteral("TfrmDestine");
        QTest::newRow("Ctrl+X 点菜结帐") << int(Qt::Key_X) << TfrmMain::DestineListClass;
        QTest::newRow("Ctrl+V 显示桌面") << int(Qt::Key_V) << TfrmMain::RoomBoardClass;
        // The calendar row opens the calendar in front of the current window instead of replacing
        // it.
        QTest::newRow("Ctrl+C 万年历") << int(Qt::Key_C) << TfrmMain::CalendarClass;
    }
    void menuKeysWinInTextFields()
    {
        QFETCH(int, key);
        QFETCH(QString, opens);
        for (const QString& c : {QStringLiteral("TfrmSevice"), QStringLiteral("TfrmDestine"), TfrmMain::DestineListClass,
                                 TfrmMain::RoomBoardClass})
            registerFake(c);
        static QPointer<FakeCalendar> calendar;
        registerWindowClass(TfrmMain::CalendarClass, [](QWidget*) -> QWidget* { return calendar = new FakeCalendar; });
        QPointer<QLineEdit> field;
        // Sets field each time the factory builds the window.
        registerWindowClass(QStringLiteral("TfrmSta"), [&field](QWidget*) {
            auto* w = new QWidget;
            auto* layout = new QVBoxLayout(w);
            field = new QLineEdit(QStringLiteral("1139"), w);
            layout->addWidget(field);
            return w;
        });
        main->show();
        QApplication::setActiveWindow(main.get());
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmSta")));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Filled so that a paste which slipped through would change the field's text.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(field, Qt::Key(key), Qt::ControlModifier);
        if (opens == TfrmMain::CalendarClass) {
            QVERIFY(calendar && calendar->isVisible()); // in front of the window, which stays
            QCOMPARE(main->CurrentWindowClass(), QStringLiteral("TfrmSta"));
        } else {
            QCOMPARE(main->CurrentWindowClass(), opens);
        }
        // Still alive because a replaced window is deleted only later.
        QVERIFY(field); // freed later, by the event loop
        // The text and the empty selection show that no edit key reached the field.
        QCOMPARE(field->text(), QStringLiteral("1139"));
        QVERIFY(field->selectedText().isEmpty());
    }

    // The clipboard keeps the keys no menu takes.
    void clipboardKeysStayInFields()
    {
        QPointer<QLineEdit> field;
        registerWindowClass(QStringLiteral("TfrmSta"), [&field](QWidget*) {
            auto* w = new QWidget;
            auto* layout = new QVBoxLayout(w);
            field = new QLineEdit(w);
            layout->addWidget(field);
            return w;
        });
        main->show();
        QApplication::setActiveWindow(main.get());
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmSta")));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QApplication::clipboard()->setText(QStringLiteral("13700001111"));
        // Shift+Insert, which no menu takes, pastes into the field, and the window stays shown.
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("13700001111"));
        QCOMPARE(main->CurrentWindowClass(), QStringLiteral("TfrmSta"));
    }

    void quitQuestion()
    {
        main->show();
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        QPointer<QWidget> w = main->CurrentWindow();
        MessageBox::setNextAnswer(false);
        // Closing asks the quit question; answering no keeps the main window visible and the
        // embedded window current.
        QVERIFY(!main->close());
        QCOMPARE(MessageBox::lastText(), QStringLiteral("确定退出本系统吗？"));
        QVERIFY(main->isVisible());
        QCOMPARE(main->CurrentWindow(), w.data());
        MessageBox::setNextAnswer(true);
        // Answering yes closes the main window, and its embedded window is deleted once deletions
        // are flushed.
        QVERIFY(main->close());
        flushDeletes();
        QVERIFY(w.isNull());
    }

    void statusBarShowsOperator()
    {
        main->SetOperator(QStringLiteral("7"), QStringLiteral("王小明"), QStringLiteral("B"), QString());
        const auto labels = main->findChildren<QLabel*>();
        QStringList texts;
        for (QLabel* l : labels)
            texts << l->text();
        // The caption and the operator's name are separate labels.
        QVERIFY(texts.contains(QStringLiteral("用户：")));
        QVERIFY(texts.contains(QStringLiteral("王小明")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
