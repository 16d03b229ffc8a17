// The maintenance commands in another language: with the English catalogue installed the system
// panel's questions and outcomes, the workbook refusals that name a cell, and the backup and
// restore messages come in English; a question keeps its line break.
#include "core/codes.h"
#include "core/connection.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "maintenance/backup.h"
#include "maintenance/restore.h"
#include "maintenance/ui/maintenancewindows.h"
#include "maintenance/ui/workbookcommands.h"
#include "maintenance/workbook.h"
#include "support/testdb.h"
#include "workbookfixture.h"
#include "support/translators.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace qavo;
using qavo::test::writeWorkbook;
using qavo::test::English;
using qavo::test::hasChinese;

namespace {

// A 25-cell customer row in the workbook's column order: number 1, the given name, the two times
// at indices 16 and 17 and State::Valid at 18, the rest empty; with an empty name it is the row
// whose refusal names column B (index 1).
QStringList customerCells(const QString& name)
{
    QStringList cells(25);
    cells[0] = QStringLiteral("1");
    cells[1] = name;
    cells[16] = QStringLiteral("2023-01-01 00:00:00");
    cells[17] = QStringLiteral("2023-01-01 00:00:00");
    cells[18] = State::Valid;
    return cells;
}

} // namespace

class TestMaintenanceLanguage : public QObject {
    Q_OBJECT
private slots:
    // Message boxes are recorded instead of shown, and the record is emptied so each test counts
    // only its own boxes.
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::shown().clear();
    }

    // The button's question first (No keeps everything), then what Yes did, both in English.
    void panelSpeaksEnglish_data()
    {
        QTest::addColumn<QString>("button");
        // An empty list writes no file, for a command that asks for none.
        QTest::addColumn<QList<QList<QStringList>>>("workbook"); // none: the command asks for no file
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("clear menu") << QStringLiteral("b59") << QList<QList<QStringList>>() << QStringLiteral("Notice")
                                    << QStringLiteral("Clear the whole menu?") << QStringLiteral("Cleared!");
        // The first row of Sheet1 has an empty name, so Yes gives the cell-level refusal followed
        // by the overall failure line, both in English.
        QTest::newRow("restore nameless customer")
            << QStringLiteral("b16") << QList<QList<QStringList>>{{customerCells(QString())}} << QStringLiteral("Warning")
            << QStringLiteral("Warning: restoring deletes all current customer records first.\nDo you want to restore?")
            << QStringLiteral("Sheet \"Sheet1\", row 1, column B (SERV_NAME): the customer name must not be empty\n"
                              "Restoring the customer records failed!");
        // Sheet2's row refers to group 7 while Sheet1 holds only group 2, and the third sheet is
        // empty, so the refusal names the missing parent across sheets.
        QTest::newRow("restore menu category of a missing group")
            << QStringLiteral("b58")
            << QList<QList<QStringList>>{{{QStringLiteral("2"), QStringLiteral("热菜"), QStringLiteral("2022-01-01"), State::Valid}},
                                         {{QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("白酒"), QStringLiteral("2022-01-01"), State::Valid}},
                                         {}}
            << QStringLiteral("Warning") << QStringLiteral("Warning: restoring deletes the whole current menu first.\nDo you want to restore?")
            << QStringLiteral("Sheet \"Sheet2\", row 1, column B (RESOURCE_GROUP_ID): sheet \"Sheet1\" has no menu group numbered \"7\"\n"
                              "Restoring the menu failed!");
    }
    void panelSpeaksEnglish()
    {
        QFETCH(QString, button);
        QFETCH(QList<QList<QStringList>>, workbook);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QString, outcome);
        QString error;
        // SQLite only: what is checked is the language of the texts, not the backend.
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("in.xlsx"));
        if (!workbook.isEmpty())
            writeWorkbook(file, workbook);
        // The chooser returns the prepared path without a dialog; when no workbook was written the
        // path simply names no file.
        setWorkbookFileChooser([file](QWidget*, WorkbookFileMode) { return file; });
        English english;
        // loaded confirms the English catalogue was found; without it the comparisons below would
        // fail on Chinese text.
        QVERIFY(english.loaded);
        registerMaintenanceWindows();
        TfrmMain main;
        // The lowest VIP_MANAGER_ID, the operator a fresh database starts with, so the panel's
        // commands run for a known operator.
        const qint64 op = test::scalar(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();
        main.SetOperator(QString::number(op), QStringLiteral("0"), QStringLiteral("A"), QString());
        QToolButton* b = main.findChild<QToolButton*>(button);
        QVERIFY(b);

        // No first: exactly one box must appear, the question with its title and its line break.
        MessageBox::setNextAnswer(false);
        b->click();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().title, title);
        QCOMPARE(MessageBox::shown().first().text, question);

        MessageBox::shown().clear();
        // Then Yes: the last box shows what the command did, here a success or the refusal lines.
        MessageBox::setNextAnswer(true);
        b->click();
        QCOMPARE(MessageBox::lastText(), outcome);
        // Every box of the Yes run, not only the last, must have a title without Chinese
        // characters.
        for (const MessageBox::Shown& s : MessageBox::shown())
            QVERIFY2(!hasChinese(s.title), qPrintable(s.title));
    }

    // What the backup and the restore tell the operator, refused before any work.
    void backupAndRestoreRefusals()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        const DbLocation location = TDataConnPool::instance().main()->location();
        English english;
        QVERIFY(english.loaded);

        // A path of one space counts as no file chosen: the backup is refused with a general
        // message and a detail.
        const BackupResult b = BackupDatabase(location, QStringLiteral(" "));
        QVERIFY(!b.ok);
        QCOMPARE(b.message, QStringLiteral("Backup failed!"));
        QCOMPARE(b.detail, QStringLiteral("No backup file was chosen"));

        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("gone.dat"));
        // A missing backup file is refused before any work: the detail gives the path with native
        // separators and says the database was not changed.
        const RestoreResult r = RestoreDatabase(location, missing);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("Full restore failed!"));
        QCOMPARE(r.detail, QStringLiteral("Backup file not found: %1\nThe database was not changed.").arg(QDir::toNativeSeparators(missing)));
    }
};

// QTEST_MAIN and not the GUI-less form, since TfrmMain and its tool buttons are widgets.
QTEST_MAIN(TestMaintenanceLanguage)
#include "test_maintenancelanguage.moc"
