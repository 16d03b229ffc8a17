// The restore program as the administrator meets it: the real file dialog, its questions, and
// Qavo started again on every way out once Qavo had ended for the restore.
#include "restoreprogram.h"

#include "core/ui/messagebox.h"
#include "maintenance/backup.h"
#include "maintenance/restore.h"
#include "support/testdb.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qavo;
using qavo::test::scalar;

namespace {

const QString Marker = QStringLiteral("还原前加的包间");

int markers()
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM_TYPE WHERE ROOM_TYPE_NAME = ?"), {Marker}).toInt();
}

// Answers the file dialog once it is up: the file, or Cancel when empty.
void answerFileDialog(const QString& file)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->deleteLater();
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed as the administrator would; the folder's listing loads in the background.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(file);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own accept checks the file
    });
    timer->start(20);
}

} // namespace

class TestRestoreProgram : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void init() { MessageBox::setTestMode(true); }
    void cleanup() { MessageBox::setTestMode(false); }

    void qavoComesBack_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("answer"); // "cancel": the file dialog; "no", "yes": the question
        QTest::addColumn<int>("exitCode");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s file dialog cancelled", name.constData()) << int(dialect) << QStringLiteral("cancel") << 1;
            QTest::addRow("%s replacing refused", name.constData()) << int(dialect) << QStringLiteral("no") << 1;
            QTest::addRow("%s restored", name.constData()) << int(dialect) << QStringLiteral("yes") << 0;
        }
    }
    void qavoComesBack()
    {
        QFETCH(QString, answer);
        QFETCH(int, exitCode);
        QAVO_OPEN_FRESH_DB();
        const DbLocation location = TDataConnPool::instance().main()->location();
        const QString file = m_dir.filePath(QStringLiteral("全备份%1.dat").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        QVERIFY(BackupDatabase(location, file).ok);
        TPublic().ExecSql(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                          {Marker, QDateTime::currentDateTime()});
        QCOMPARE(markers(), 1);
        // Qavo has ended before the restore program goes on.
        TDataConnPool::instance().close();

        RestoreProgram program(location, 0);
        QStringList started;
        program.setQavoProgram(QStringLiteral("/opt/qavo/bin/qavo"));
        program.setStarter([&](const QString& p, const QStringList& args) {
            started << p + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            return true;
        });
        answerFileDialog(answer == QLatin1String("cancel") ? QString() : file);
        MessageBox::setNextAnswer(answer == QLatin1String("yes"));
        QCOMPARE(program.run(), exitCode);

        DbLocation withoutPassword = location;
        withoutPassword.password.clear();
        QCOMPARE(started, QStringList{QStringLiteral("/opt/qavo/bin/qavo --database ") + withoutPassword.toUrl()});
        // The question that replaces the database keeps it on Enter and Esc.
        if (answer != QLatin1String("cancel")) {
            QCOMPARE(MessageBox::shown().size(), 2);
            QCOMPARE(MessageBox::shown().first().defaultButton, QMessageBox::No);
            QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("替换数据库")));
        }
        QString error;
        QVERIFY2(TDataConnPool::instance().open(location, &error), qPrintable(error));
        QCOMPARE(markers(), answer == QLatin1String("yes") ? 0 : 1);
    }

    // While Qavo still runs and the administrator gives up waiting, no second Qavo is started.
    void waitingCancelledStartsNothing()
    {
        DbLocation location;
        location.path = m_dir.filePath(QStringLiteral("none.sqlite3"));
        RestoreProgram program(location, QCoreApplication::applicationPid());
        bool startedQavo = false;
        program.setQavoProgram(QStringLiteral("/opt/qavo/bin/qavo"));
        program.setStarter([&](const QString&, const QStringList&) { return startedQavo = true; });
        QTimer::singleShot(100, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* wait = qobject_cast<QProgressDialog*>(w); wait && wait->isVisible())
                    wait->cancel();
        });
        QCOMPARE(program.run(), 1);
        QVERIFY(!startedQavo);
    }

    void findsQavoBesideOrInstalled()
    {
        const QString root = m_dir.filePath(QStringLiteral("prefix"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/bin")));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/libexec/qavo")));
        QCOMPARE(RestoreProgram::findQavo(root + QStringLiteral("/libexec/qavo")), QString());
        QFile qavo(root + QStringLiteral("/bin/qavo"));
        QVERIFY(qavo.open(QIODevice::WriteOnly));
        qavo.close();
        QVERIFY(qavo.setPermissions(qavo.permissions() | QFileDevice::ExeOwner));
        QCOMPARE(RestoreProgram::findQavo(root + QStringLiteral("/libexec/qavo")), root + QStringLiteral("/bin/qavo"));
        QCOMPARE(RestoreProgram::findQavo(root + QStringLiteral("/bin")), root + QStringLiteral("/bin/qavo"));
    }
};

QTEST_MAIN(TestRestoreProgram)
#include "test_restoreprogram.moc"
