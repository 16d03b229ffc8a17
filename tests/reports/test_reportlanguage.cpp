// The statistics windows in another language: with the English catalogue installed no caption,
// button, title or chart heading of theirs stays Chinese, and "导出" writes the English labels of
// the fields shown beside the grid.
#include "core/ui/messagebox.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/windowregistry.h"
#include "reports/ui/exportbutton.h"
#include "reports/ui/reportswindows.h"
#include "reports/ui/statchart.h"
#include "support/testdb.h"
#include "support/xlsxsheet.h"
#include "support/translators.h"

#include <QAbstractButton>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qavo;
using qavo::test::English;
using qavo::test::hasChinese;

namespace {

} // namespace

class TestReportLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Later checks read back the boxes the windows raise through MessageBox::shown() and
        // MessageBox::lastText(), so this runs before any window is built.
        MessageBox::setTestMode(true);
        // This runs before any createWindowByClassName call, so that the class names in the data
        // rows can be turned into windows.
        registerReportsWindows();
        QString error;
        // One fresh SQLite database serves every row of both tests. If it cannot be opened, the
        // whole case stops and prints the error.
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
    }
    // The chooser set in exportedLabels captures that test's local path by reference. Clearing it
    // after every test keeps that reference from outliving the function.
    void cleanup() { setExportFileChooser({}); }

    // Each row names a window class, its expected English title, and the heading its chart shows
    // on opening. An empty chart title means the window must have no TStatChart at all.
    void windowsSpeakEnglish_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("chartTitle"); // of the chart as the window opens
        QTest::newRow("items") << QStringLiteral("TfrmSta") << QStringLiteral("Dishes by room") << QStringLiteral("Top 10 dishes by sales");
        QTest::newRow("days") << QStringLiteral("TfrmDaySta") << QStringLiteral("Daily business") << QStringLiteral("Daily revenue");
        QTest::newRow("months") << QStringLiteral("TfrmMonthSta") << QStringLiteral("Monthly business") << QString();
        QTest::newRow("cost") << QStringLiteral("TfrmCbSta") << QStringLiteral("Cost analysis") << QStringLiteral("Cost and sales by menu group");
        QTest::newRow("staff") << QStringLiteral("TfrmEmpSta") << QStringLiteral("Staff report") << QString();
        QTest::newRow("cashiers") << QStringLiteral("TfrmSySta") << QStringLiteral("Cashier details") << QString();
        QTest::newRow("payments") << QStringLiteral("TfrmCardSta") << QStringLiteral("Payments by method")
                                  << QStringLiteral("Share of each payment method");
    }
    void windowsSpeakEnglish()
    {
        QFETCH(QString, className);
        QFETCH(QString, title);
        QFETCH(QString, chartTitle);
        // The English object is made before the window, so every text the window sets while it is
        // built already sees the catalogue. The test stops if the catalogue did not load.
        English english;
        QVERIFY(english.loaded);
        // The window gets no parent, so the unique_ptr owns it and deletes it when the row ends. A
        // null result means the class name was not recognised.
        const std::unique_ptr<QWidget> w(createWindowByClassName(className, nullptr));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        // All QLabel and QAbstractButton descendants are checked, however deeply nested. A failure
        // prints the offending text.
        for (const QLabel* l : w->findChildren<QLabel*>())
            QVERIFY2(!hasChinese(l->text()), qPrintable(l->text()));
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            QVERIFY2(!hasChinese(b->text()), qPrintable(b->text()));
        // Only the first TStatChart found is compared. A window without one passes only if the row
        // expects no chart title.
        if (const TStatChart* chart = w->findChild<TStatChart*>())
            QCOMPARE(chart->title(), chartTitle);
        else
            QVERIFY(chartTitle.isEmpty());
        // The "All" choice is checked only on the payments window. Other windows may also have a
        // cbChoice, but it is not checked here.
        if (const auto* choice = w->findChild<TComboKeyBox*>(QStringLiteral("cbChoice")); choice && className == QLatin1String("TfrmCardSta"))
            QCOMPARE(choice->currentText(), QStringLiteral("All"));
    }

    // The title, then a label and its value per row, in the window's order.
    void exportedLabels_data()
    {
        // Each row lists the exported column-0 texts from the sheet's first row downward. Rows of
        // the sheet beyond the list are not compared.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("days") << QStringLiteral("TfrmDaySta")
                              << QStringList{QStringLiteral("Daily business"), QStringLiteral("Dates:"), QStringLiteral("Card discount:"),
                                             QStringLiteral("Room fee:"), QStringLiteral("Service charge:"), QStringLiteral("Bill discount:"),
                                             QStringLiteral("Total:")};
        QTest::newRow("staff") << QStringLiteral("TfrmEmpSta")
                               << QStringList{QStringLiteral("Staff report"), QStringLiteral("Dates:"), QStringLiteral("Waiter:"),
                                              QStringLiteral("Card discount:"), QStringLiteral("Room fee:"), QStringLiteral("Service charge:"),
                                              QStringLiteral("Bill discount:"), QStringLiteral("Total:")};
    }
    void exportedLabels()
    {
        QFETCH(QString, className);
        QFETCH(QStringList, labels);
        English english;
        QVERIFY(english.loaded);
        const std::unique_ptr<QWidget> w(createWindowByClassName(className, nullptr));
        QVERIFY(w);
        // The exported workbook lives in a temporary directory that is removed when the row ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.xlsx"));
        // The chooser returns the fixed path in place of asking, so the click writes straight to
        // it.
        setExportFileChooser([&](QWidget*, const QString&) { return path; });
        // Clearing first makes lastText() and last() describe only the boxes raised by this click.
        MessageBox::shown().clear();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnExport")), Qt::LeftButton);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Exported!"));
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("Notice"));

        const test::Sheet sheet = test::readXlsxSheet(path);
        QStringList got;
        // Only the first column is read, one cell per expected label, in row order.
        for (int r = 0; r < labels.size(); ++r)
            got << sheet.value(r).value(0).value;
        QCOMPARE(got, labels);
        // Row 1 pairs the "Dates:" label with its value. The window opens on a one-day range of
        // today, so the value reads as today's date on both sides of "to".
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(sheet.value(1).value(1).value, QStringLiteral("%1 to %1").arg(today));
    }
};

// The test builds and clicks real widgets, so it uses QTEST_MAIN rather than the GUI-less entry
// point.
QTEST_MAIN(TestReportLanguage)
#include "test_reportlanguage.moc"
