// "导出" of a statistics grid: written row by row under the please-wait window with a count,
// read back cell by cell, and read by a spreadsheet program; a failed write leaves no file and
// no blocked input behind.
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/waitwindow.h"
#include "reports/gridexport.h"
#include "reports/ui/exportbutton.h"
#include "support/xlsxsheet.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>


using namespace qavo;

namespace {

using test::Sheet;

// A grid of lines: a code that reads as a number but is text (消费项目 "1982"), amounts, a totals row.
constexpr int Lines = 2500;

void fill(TSumGrid* grid)
{
    SqlResult r;
    r.fields = {QStringLiteral("编号"), QStringLiteral("消费项目"), QStringLiteral("单价"), QStringLiteral("数量")};
    for (int i = 0; i < Lines; ++i)
        r.rows.append({i + 1, i % 2 ? QStringLiteral("清蒸鱼") : QStringLiteral("1982"), 35.5, i % 3 + 1});
    r.rows[0][1] = QStringLiteral("鱼,\"大\""); // a name a CSV must quote
    grid->LoadData(r);
    QVERIFY(grid->AddTotals({3, 4}));
}

// The texts the please-wait window painted, in order.
class WaitTexts : public QObject {
public:
    WaitTexts()
    {
        label = Tfrmwait::instance().findChild<QLabel*>();
        if (label)
            label->installEventFilter(this);
    }
    ~WaitTexts() override
    {
        if (label)
            label->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != label->text()))
            texts << label->text();
        return false;
    }
    QPointer<QLabel> label;
    QStringList texts;
};

struct Window {
    QWidget parent;
    TSumGrid* grid = new TSumGrid(&parent);
    QPushButton* button = nullptr;
    Window()
    {
        fill(grid);
        button = newExportButton(&parent, grid, QStringLiteral("每日营业明细"), [] {
            return QVector<ExportField>{{QStringLiteral("统计日期："), QStringLiteral("2026-03-01 到 2026-03-31")},
                                        {QStringLiteral("总计："), QStringLiteral("4620")}};
        });
    }
};

} // namespace

class TestGridExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MessageBox::setTestMode(true); }
    void init() { MessageBox::shown().clear(); }
    void cleanup() { setExportFileChooser({}); }

    // Which cells become numbers in the sheet: what QString::toDouble reads of the trimmed text,
    // when finite.
    void cellsAsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "12" << true << 12.0;
        QTest::newRow("negative decimal") << "-2.675" << true << -2.675;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("padded") << " 7.25 " << true << 7.25;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("leading zeros") << "0012" << true << 12.0;
        QTest::newRow("minus alone") << "-" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("inner minus") << "1-2" << false << 0.0;
        QTest::newRow("text") << "王" << false << 0.0;
        QTest::newRow("blank") << "  " << false << 0.0;
        QTest::newRow("infinite") << "1e400" << false << 0.0;
    }
    void cellsAsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        double got = 0;
        QCOMPARE(exportNumber(text, &got), number);
        if (number)
            QCOMPARE(got, value);
    }

    // Every row as shown, in order, the totals last; the wait window counted them all and is gone.
    void rowsStreamedUnderTheWaitWindow()
    {
        Window w;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("day.xlsx"));
        setExportFileChooser([&](QWidget*, const QString&) { return path; });
        WaitTexts painted;
        QVERIFY(painted.label);
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(MessageBox::lastText(), ExportDoneText);

        // The count moved on while the rows were written, up to all of them.
        const int total = Lines + 1;
        QVERIFY2(painted.texts.size() >= 2, qPrintable(painted.texts.join(QLatin1Char('|'))));
        QVERIFY(painted.texts.first() != exportProgressText(total, total));
        QCOMPARE(painted.texts.last(), exportProgressText(total, total));
        QCOMPARE(Tfrmwait::instance().message(), exportProgressText(total, total));
        QVERIFY(!Tfrmwait::instance().isBlocking());
        QVERIFY(!Tfrmwait::instance().isVisible());
        // Nothing of the rows waits in the folder beside the workbook.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("day.xlsx")});

        const Sheet sheet = test::readXlsxSheet(path);
        QCOMPARE(sheet.value(0).value(0).value, QStringLiteral("每日营业明细"));
        QCOMPARE(sheet.value(2).value(1).type, QStringLiteral("n"));
        QCOMPARE(sheet.value(2).value(1).value, QStringLiteral("4620"));
        QVERIFY(w.grid->IsTextColumn(2));
        const int header = 4;
        QCOMPARE(sheet.value(header).value(1).value, QStringLiteral("消费项目"));
        QCOMPARE(sheet.lastKey(), header + total);
        for (int r = 1; r <= total; ++r) {
            for (int c = 1; c < w.grid->ColCount(); ++c) {
                const auto cell = sheet.value(header + r).value(c - 1);
                const QString shown = w.grid->Cells(c, r);
                if (shown.trimmed().isEmpty()) {
                    QVERIFY(cell.value.isEmpty());
                    continue;
                }
                // "1982" in a column of names stays a name; amounts are numbers.
                double number = 0;
                if (!w.grid->IsTextColumn(c) && exportNumber(shown, &number)) {
                    QCOMPARE(cell.type, QStringLiteral("n"));
                    QCOMPARE(cell.value.toDouble(), number);
                } else {
                    QVERIFY(cell.type != QLatin1String("n"));
                    QCOMPARE(cell.value, shown);
                }
            }
        }
        QCOMPARE(sheet.value(header + total).value(0).value, TSumGrid::TotalsCaption);
    }

    // A folder that is not there: the operator is told, no file is left, input is free again.
    void failedWriteLeavesNothing()
    {
        Window w;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/day.xlsx"));
        setExportFileChooser([&](QWidget*, const QString&) { return path; });
        QTest::mouseClick(w.button, Qt::LeftButton);
        QVERIFY(MessageBox::lastText().startsWith(ExportFailedText));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!Tfrmwait::instance().isBlocking());
        QVERIFY(!Tfrmwait::instance().isVisible());
    }

    // A spreadsheet program (gnumeric's converter) opens the workbook and finds the same cells.
    void spreadsheetProgramReadsIt()
    {
        const QString ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
        if (ssconvert.isEmpty())
            QSKIP("gnumeric's ssconvert is not installed");
        Window w;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("day.xlsx"));
        setExportFileChooser([&](QWidget*, const QString&) { return path; });
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(MessageBox::lastText(), ExportDoneText);

        const QString csv = dir.filePath(QStringLiteral("day.csv"));
        QProcess p;
        p.start(ssconvert, {path, csv});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // The sheet is four columns wide: shorter lines are filled with empty cells.
        QCOMPARE(lines.value(0), QStringLiteral("每日营业明细,,,"));
        QCOMPARE(lines.value(1), QStringLiteral("统计日期：,\"2026-03-01 到 2026-03-31\",,"));
        QCOMPARE(lines.value(2), QStringLiteral("总计：,4620,,"));
        QCOMPARE(lines.value(3), QStringLiteral(",,,"));
        QCOMPARE(lines.value(4), QStringLiteral("编号,消费项目,单价,数量"));
        QCOMPARE(lines.value(5), QStringLiteral("1,\"鱼,\"\"大\"\"\",35.5,1"));
        QCOMPARE(lines.value(6), QStringLiteral("2,清蒸鱼,35.5,2"));
        QCOMPARE(lines.value(7), QStringLiteral("3,1982,35.5,3"));
        QCOMPARE(lines.size(), 5 + Lines + 1 + 1); // the last line ends too
        QCOMPARE(lines.value(5 + Lines), QStringLiteral("\" 合计\",,88750,4999"));
    }
};

QTEST_MAIN(TestGridExport)
#include "test_gridexport.moc"
