// A failure escaping a window's handler is shown in the default error box and the program goes on.
#include "core/language.h"
#include "core/sqlerror.h"
#include "core/ui/messagebox.h"
#include "core/ui/qavoapplication.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

using namespace qavo;

namespace {

// Closes the first modal box that comes up, so a shown box never hangs the test.
void closeBoxSoon(QStringList* seen)
{
    // The timer is parented to the application, so it outlives this function and keeps polling
    // every 20 ms until a message box is the active modal widget. Its slot runs inside the event
    // loop that the box's own exec() spins, so it can close a box that is blocking the caller.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *seen << box->windowTitle() + QLatin1Char('|') + box->text();
            // Records "title|text" before closing, so one string comparison checks both the title
            // and the message. Deleting the timer only after a box was closed means an early tick
            // with no box open just waits for the next one.
            box->done(QMessageBox::Ok);
            timer->deleteLater();
        }
    });
    timer->start(20);
}

} // namespace

class TestQavoApplication : public QObject {
    Q_OBJECT
private slots:
    // Two rows throw SqlException, from a click and from a timer, and one throws
    // std::runtime_error from a click. The expected column is both the thrown message and the text
    // the box must show.
    void escapedFailureShowsBox_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("sql");
        QTest::addColumn<QString>("expected");
        const QString server = QStringLiteral("no such table: ROOM_X");
        QTest::newRow("sql failure on a click") << QStringLiteral("click") << true << server;
        QTest::newRow("sql failure on a timer") << QStringLiteral("timer") << true << server;
        QTest::newRow("other failure on a click") << QStringLiteral("click") << false << QStringLiteral("金额格式不对");
    }
    void escapedFailureShowsBox()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, sql);
        QFETCH(QString, expected);
        // Cleared so that last() below can only be the box raised by this row.
        MessageBox::shown().clear();
        int started = 0;
        int finished = 0;
        auto fail = [&] {
            // SqlException carries the message, the statement and a QSqlError built from the
            // message. The other branch turns the same text into a std::string.
            if (sql)
                throw SqlException(expected, QStringLiteral("SELECT * FROM ROOM_X"), QSqlError(expected));
            throw std::runtime_error(expected.toStdString());
        };
        // started counts entries and finished counts completions. Ending with 1 and 0 proves the
        // throw left the handler part-way and nothing retried it.
        auto handler = [&] {
            ++started;
            fail();
            ++finished;
        };
        QPushButton button(QStringLiteral("查询"));
        connect(&button, &QPushButton::clicked, this, handler);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));

        QStringList seen;
        // Armed before the trigger, because the box can come up before mouseClick returns, and its
        // exec() would otherwise block the test for good.
        closeBoxSoon(&seen);
        // The timer row calls the same handler through a zero-delay singleShot, so the exception
        // escapes from a timer event instead of a mouse event.
        if (trigger == QLatin1String("click"))
            QTest::mouseClick(&button, Qt::LeftButton);
        else
            QTimer::singleShot(0, &button, handler);
        // QTRY_COMPARE keeps the event loop running until the closer has recorded the box.
        QTRY_COMPARE(seen.size(), 1);
        QCOMPARE(seen.first(), QavoApplication::ErrorTitle + QLatin1Char('|') + expected);
        QCOMPARE(MessageBox::shown().last().icon, QMessageBox::Critical);
        QCOMPARE(started, 1);
        QCOMPARE(finished, 0);

        // The program lives: the same button works again, and so does an ordinary slot.
        closeBoxSoon(&seen);
        // A fresh closer is needed for the second box because the first timer removed itself after
        // closing one.
        QTest::mouseClick(&button, Qt::LeftButton);
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(started, 2);
        bool ran = false;
        // An ordinary queued slot still runs after two escaped exceptions, which shows the event
        // loop is still dispatching.
        QTimer::singleShot(0, this, [&] { ran = true; });
        QTRY_VERIFY(ran);
    }

    // Qt's own buttons and dialogs speak Chinese once the program has loaded Qt's catalogue.
    void qtOwnTextsInChinese()
    {
        // installTranslations fails when Qt's own catalogue file is not found, and the message
        // names the package that provides it.
        QVERIFY2(installTranslations(Lang::Simplified), "qtbase_zh_CN.qm missing: install qt6-translations-l10n");
        QVERIFY(installTranslations(Lang::Simplified)); // a second call changes nothing

        QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), QStringLiteral("确定吗？"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        QStringList texts;
        // Ampersands are removed so that mnemonic markers do not hide a match.
        for (QAbstractButton* b : box.buttons())
            texts << b->text().remove(QLatin1Char('&'));
        texts.sort();
        for (const QString& english : {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("OK"), QStringLiteral("Cancel")})
            QVERIFY2(!texts.contains(english), qPrintable(texts.join(QLatin1Char(' '))));
        // startsWith lets a translation carry extra text after the Chinese word and still match.
        for (const QString& chinese : {QStringLiteral("是"), QStringLiteral("否"), QStringLiteral("确定"), QStringLiteral("取消")})
            QVERIFY2(std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return t.startsWith(chinese); }),
                     qPrintable(texts.join(QLatin1Char(' '))));

        QFileDialog save(nullptr, QStringLiteral("另存为"));
        // Only the non-native dialog is built from Qt widgets, so only then can findChild reach
        // the label and the button box.
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        auto* lookIn = save.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QVERIFY2(!lookIn->text().contains(QStringLiteral("Look in")), qPrintable(lookIn->text()));
        auto* buttons = save.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        // Uses the Save button when the box has one, otherwise the box's first button.
        const QString accept = buttons->button(QDialogButtonBox::Save) ? buttons->button(QDialogButtonBox::Save)->text()
                                                                        : buttons->buttons().value(0)->text();
        QVERIFY2(accept.contains(QStringLiteral("保存")), qPrintable(accept));
    }
};

int main(int argc, char** argv)
{
    // A QavoApplication, not a plain QApplication, so the escape handling under test is in force
    // for every slot that qExec runs.
    QavoApplication app(argc, argv);
    TestQavoApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_qavoapplication.moc"
