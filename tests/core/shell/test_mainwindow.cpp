// The main window's work area, navigation and keyboard, with stand-in windows.
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qavo;

class FakeWindow : public QWidget {
    Q_OBJECT
public:
    static inline QStringList log;
    bool refuseClose = false;

    explicit FakeWindow(const QString& name) : QWidget(nullptr)
    {
        setObjectName(name);
        setWindowTitle(name + QStringLiteral("窗口"));
        log << QStringLiteral("open ") + name;
    }
    Q_INVOKABLE void LoadRoomBoard(const QString& mode, const QDate&) { log << objectName() + QStringLiteral(" load ") + mode; }
    Q_INVOKABLE void LoadDestineList(const QString& mode, const QDate&) { log << objectName() + QStringLiteral(" load ") + mode; }
    Q_INVOKABLE void GetBill() { log << objectName() + QStringLiteral(" GetBill"); }
    Q_INVOKABLE void PayBill() { log << objectName() + QStringLiteral(" PayBill"); }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        log << QStringLiteral("close ") + objectName();
        if (refuseClose)
            e->ignore();
    }
};

class FakeCalendar : public QWidget {
    Q_OBJECT
public:
    int refreshed = 0;
    Q_INVOKABLE void RefreshCounts() { ++refreshed; }
signals:
    void OnClickDayButton(const QDate& date);
};

namespace {

void registerFake(const QString& name, bool refuse = false)
{
    registerWindowClass(name, [name, refuse](QWidget*) {
        auto* w = new FakeWindow(name);
        w->refuseClose = refuse;
        return w;
    });
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QToolButton* button(TfrmMain& main, const char* name)
{
    return main.findChild<QToolButton*>(QString::fromLatin1(name));
}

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

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmMain> main;

private slots:
    void initTestCase()
    {
        registerFake(QStringLiteral("TfrmRoom"));
        registerFake(QStringLiteral("TfrmRoomType"));
        registerFake(QStringLiteral("TfrmCardSet"), true);
    }
    void init()
    {
        MessageBox::setTestMode(true);
        FakeWindow::log.clear();
        main = std::make_unique<TfrmMain>();
        main->SetOperator(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("A"), QStringLiteral("0"));
    }
    void cleanup()
    {
        MessageBox::setNextAnswer(true);
        main.reset();
        flushDeletes();
    }

    // Runs before the board is registered: the start timer gives up quietly.
    void startTimerWithoutBoard()
    {
        main->StartAfterLogin();
        QTest::qWait(700);
        QVERIFY(!main->CurrentWindow());
        QVERIFY(MessageBox::shown().isEmpty());
    }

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
        QVERIFY(!stubborn->close());
        flushDeletes();
        QCOMPARE(main->CurrentWindow(), stubborn.data());
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        flushDeletes();
        QVERIFY(stubborn.isNull());
        QCOMPARE(main->CurrentWindowClass(), QStringLiteral("TfrmRoom"));
    }

    void windowClosingItselfShowsLastPanel()
    {
        main->ShowPanel(QStringLiteral("paForv"));
        button(*main, "BitBtn12")->click();
        QPointer<QWidget> w = main->CurrentWindow();
        QVERIFY(w);
        QVERIFY(!main->VisiblePanel());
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
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::lastText(), TfrmMain::NotAvailableText);
        QCOMPARE(main->CurrentWindow(), shown);
    }

    // The list and the board are loaded once when opened; the tool-bar bill buttons act on the
    // list that is shown instead of reopening it.
    void loadsAndListActions()
    {
        registerFake(TfrmMain::RoomBoardClass);
        registerFake(TfrmMain::DestineListClass);
        button(*main, "bt63")->click();
        button(*main, "bt63")->click();
        button(*main, "BitBtn6")->click();
        QPointer<QWidget> list = main->CurrentWindow();
        button(*main, "spbGetBill")->click();
        button(*main, "spbPayBill")->click();
        QCOMPARE(main->CurrentWindow(), list.data());
        QCOMPARE(FakeWindow::log, (QStringList{QStringLiteral("open TfrmRoomListNew"), QStringLiteral("TfrmRoomListNew load 1"),
                                               QStringLiteral("close TfrmRoomListNew"), QStringLiteral("open TfrmDestineList"),
                                               QStringLiteral("TfrmDestineList load 1"), QStringLiteral("TfrmDestineList GetBill"),
                                               QStringLiteral("TfrmDestineList PayBill")}));
        // From another window the bill button opens the list.
        FakeWindow::log.clear();
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        button(*main, "spbGetBill")->click();
        QCOMPARE(main->CurrentWindowClass(), TfrmMain::DestineListClass);
        QVERIFY(!FakeWindow::log.contains(QStringLiteral("TfrmDestineList GetBill")));
    }

    void startTimerOpensBoard()
    {
        main->StartAfterLogin();
        QTRY_COMPARE(main->CurrentWindowClass(), TfrmMain::RoomBoardClass);
        QTest::qWait(600);
        QCOMPARE(FakeWindow::log, (QStringList{QStringLiteral("open TfrmRoomListNew"), QStringLiteral("TfrmRoomListNew load 1")}));
    }

    // Enter works as Tab in embedded windows, except in memos; Alt+digit presses a left button.
    void keyboard()
    {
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
        QApplication::setActiveWindow(main.get());
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmSta")));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Enter);
        QVERIFY(memo->hasFocus());
        QTest::keyClick(memo, Qt::Key_Return);
        QVERIFY(memo->hasFocus());
        QCOMPARE(memo->toPlainText(), QStringLiteral("\n"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(clicked);

        QTest::keyClick(main.get(), Qt::Key_2, Qt::AltModifier);
        QTRY_VERIFY(!main->CurrentWindow()); // a mnemonic clicks after a short animation
        QCOMPARE(main->VisiblePanel()->objectName(), QStringLiteral("paServ"));
    }

    // "结帐" and "万年历" both show the accelerator ","; Alt+, presses the checkout only, the
    // calendar opens by mouse.
    void altCommaIsCheckout()
    {
        registerFake(TfrmMain::DestineListClass);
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

        QTest::keyClick(main.get(), Qt::Key_Comma, Qt::AltModifier);
        QTRY_COMPARE(FakeWindow::log, QStringList{QStringLiteral("TfrmDestineList PayBill")});
        QVERIFY(!calendar || !calendar->isVisible());

        QTest::mouseClick(button(*main, "spbWnl"), Qt::LeftButton);
        QVERIFY(calendar);
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->refreshed, 1);
        QCOMPARE(FakeWindow::log, QStringList{QStringLiteral("TfrmDestineList PayBill")});
        QVERIFY(button(*main, "spbWnl")->text().contains(QStringLiteral("&,")));
    }

    void quitQuestion()
    {
        main->show();
        QVERIFY(main->OpenWindow(QStringLiteral("TfrmRoom")));
        QPointer<QWidget> w = main->CurrentWindow();
        MessageBox::setNextAnswer(false);
        QVERIFY(!main->close());
        QCOMPARE(MessageBox::lastText(), QStringLiteral("确定退出本系统吗？"));
        QVERIFY(main->isVisible());
        QCOMPARE(main->CurrentWindow(), w.data());
        MessageBox::setNextAnswer(true);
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
        QVERIFY(texts.contains(QStringLiteral("用户：")));
        QVERIFY(texts.contains(QStringLiteral("王小明")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
