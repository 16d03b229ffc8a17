#include "core/ui/waitwindow.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace qavo;

namespace {

// Runs the box modally; answer() is called once it is up. A box that never takes the answer is
// closed by the watchdog with -1, so a swallowed click fails the test instead of hanging it.
int execBox(QMessageBox& box, const std::function<void()>& answer)
{
    QTimer::singleShot(0, &box, answer);
    QTimer::singleShot(5000, &box, [&box] { box.done(-1); });
    return box.exec();
}

} // namespace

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

    // A box shown during the wait (the SQL error box, a question) takes clicks and keys; the wait
    // window steps aside while it is up and input stays blocked afterwards.
    void boxDuringWaitTakesInput_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << QStringLiteral("mouse");
        QTest::newRow("enter") << QStringLiteral("enter");
        QTest::newRow("escape") << QStringLiteral("escape");
    }
    void boxDuringWaitTakesInput()
    {
        QFETCH(QString, how);
        QWidget window;
        auto* edit = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Tfrmwait w;
        WaitScope wait(QString(), &w);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"), QStringLiteral("您输入的SQL语句出错！"), QMessageBox::Ok, &window);
        bool waitHidden = false;
        const int answer = execBox(box, [&] {
            waitHidden = !w.isVisible();
            if (how == QLatin1String("mouse"))
                QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
            else
                QTest::keyClick(&box, how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(answer, int(QMessageBox::Ok));
        QVERIFY(waitHidden);
        QVERIFY(w.isVisible());
        QVERIFY(w.isBlocking());
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QCOMPARE(edit->text(), QString());
    }

    // A dialog that started the long operation stays blocked, also while and after a box is up.
    void dialogThatStartedTheWaitStaysBlocked()
    {
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
        Tfrmwait w;
        WaitScope wait(QString(), &w);
        QTest::keyClicks(edit, QStringLiteral("a"));
        QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), QStringLiteral("继续吗？"), QMessageBox::Yes | QMessageBox::No,
                        &dialog);
        const int answer = execBox(box, [&] { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); });
        QCOMPARE(answer, int(QMessageBox::No));
        QTest::keyClicks(edit, QStringLiteral("b"));
        QCOMPARE(edit->text(), QString());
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
