#include "core/ui/waitwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QTest>

#include <stdexcept>

using namespace qavo;

class TestWaitWindow : public QObject {
    Q_OBJECT
private slots:
    void showWaitMessage()
    {
        Tfrmwait w;
        w.ShowWait();
        QVERIFY(w.isVisible());
        QCOMPARE(w.message(), QStringLiteral("正在处理，请稍候......"));
        w.ShowWait(QStringLiteral("正在备份"));
        QCOMPARE(w.message(), QStringLiteral("正在备份"));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(qAbs(w.windowOpacity() - 200.0 / 255.0) < 0.01);
    }

    // Input is swallowed while the window is up and reaches the program again after an error.
    void inputBlockedThenReleasedAfterException()
    {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* button = new QPushButton(QStringLiteral("确定"), &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(button, &QPushButton::clicked);
        Tfrmwait w;
        try {
            WaitScope wait(QString(), &w);
            QVERIFY(w.isBlocking());
            QTest::keyClicks(edit, QStringLiteral("abc"));
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(edit->text(), QString());
            QCOMPARE(clicked.size(), 0);
            throw std::runtime_error("failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!w.isBlocking());
        QVERIFY(!w.isVisible());
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(clicked.size(), 1);
    }

    void closingReleases()
    {
        QLineEdit edit;
        Tfrmwait w;
        w.ShowWait();
        w.BlockInput(false);
        w.BlockInput(false); // twice must not need two releases
        w.close();
        QVERIFY(!w.isBlocking());
        QTest::keyClicks(&edit, QStringLiteral("x"));
        QCOMPARE(edit.text(), QStringLiteral("x"));
    }
};

QTEST_MAIN(TestWaitWindow)
#include "test_waitwindow.moc"
