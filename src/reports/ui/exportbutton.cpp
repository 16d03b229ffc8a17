#include "exportbutton.h"

#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/waitwindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>

namespace qavo {

namespace {

// The count on the please-wait window moves on after the first rows, then about ten times a
// second: each update paints and lets events through, which costs more than the rows.
constexpr int ProgressEveryRows = 2000;
constexpr qint64 ProgressEveryMs = 100;

ExportFileChooser& chooser()
{
    static ExportFileChooser c;
    return c;
}

QString askForFile(QWidget* parent, const QString& suggested)
{
    if (chooser())
        return chooser()(parent, suggested);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QCoreApplication::translate("ExportButton", "Excel 工作簿 (*.xlsx)"));
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.selectFile(QDir::home().filePath(suggested));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

ExportFileChooser setExportFileChooser(ExportFileChooser c)
{
    ExportFileChooser previous = std::move(chooser());
    chooser() = std::move(c);
    return previous;
}

GridExport gridExportHead(const TSumGrid* grid, const QString& title, const QVector<ExportField>& fields)
{
    GridExport e;
    e.title = title;
    e.fields = fields;
    const int cols = grid->ColCount();
    for (int c = 1; c < cols; ++c) {
        e.headers << grid->Cells(c, 0);
        e.textColumns << grid->IsTextColumn(c);
    }
    // A grid that was never loaded has no captions and nothing to write.
    if (e.headers.join(QString()).trimmed().isEmpty())
        e.headers.clear();
    return e;
}

int gridExportRowCount(const TSumGrid* grid)
{
    return grid->DataRowCount() + (grid->HasTotals() ? 1 : 0);
}

QStringList gridExportRow(const TSumGrid* grid, int row)
{
    QStringList cells;
    for (int c = 1; c < grid->ColCount(); ++c)
        cells << grid->Cells(c, row);
    return cells;
}

QString exportProgressText(int written, int total)
{
    return QCoreApplication::translate("ExportButton", "正在导出，请稍候......（已写 %1 / %2 行）").arg(written).arg(total);
}

bool exportGrid(QWidget* parent, const TSumGrid* grid, const QString& title, const QVector<ExportField>& fields)
{
    const QString suggested = title + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".xlsx");
    QString path = askForFile(parent, suggested);
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    QString error;
    bool written = false;
    const QPointer<QWidget> owner(parent);
    {
        // Rows go from the grid to the file one at a time, under the please-wait window with a
        // count; the window below keeps painting, the operator's input waits.
        const int total = gridExportRowCount(grid);
        WaitScope wait(exportProgressText(0, total));
        GridWorkbookWriter writer;
        written = writer.begin(path, gridExportHead(grid, title, fields), &error);
        // Events are let through between rows so the screen keeps painting; should anything
        // take the grid away meanwhile, the half-written workbook is dropped.
        const QPointer<const TSumGrid> alive(grid);
        QElapsedTimer shown;
        for (int r = 1; written && r <= total; ++r) {
            writer.addRow(gridExportRow(grid, r));
            if (r % ProgressEveryRows == 0 && (!shown.isValid() || shown.elapsed() >= ProgressEveryMs)) {
                Tfrmwait::instance().ShowWait(exportProgressText(r, total));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                shown.start();
                if (!alive) {
                    written = false;
                    error = QCoreApplication::translate("ExportButton", "窗口已关闭");
                }
            }
        }
        if (written) {
            Tfrmwait::instance().ShowWait(exportProgressText(writer.rowsWritten(), total));
            written = writer.finish(&error);
        }
    }
    releaseFreedMemory();
    if (!written) {
        MessageBox::warning(owner, QCoreApplication::translate("ExportButton", "错误"), QCoreApplication::translate("ExportButton", ExportFailedText.toUtf8().constData()) + QLatin1Char('\n') + error);
        return false;
    }
    MessageBox::information(owner, QCoreApplication::translate("ExportButton", "提示"), QCoreApplication::translate("ExportButton", ExportDoneText.toUtf8().constData()));
    return true;
}

QPushButton* newExportButton(QWidget* parent, const TSumGrid* grid, const QString& title, ExportFields fields)
{
    QPushButton* button = newButton(QStringLiteral("btnExport"), QCoreApplication::translate("ExportButton", "导出"), parent);
    QObject::connect(button, &QPushButton::clicked, parent, [parent, grid, title, fields] {
        exportGrid(parent, grid, title, fields ? fields() : QVector<ExportField>{});
    });
    return button;
}

} // namespace qavo
