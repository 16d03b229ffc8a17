#include "exportbutton.h"

#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>

namespace qavo {

namespace {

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
    dialog.setNameFilter(QStringLiteral("Excel 工作簿 (*.xlsx)"));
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

GridExport gridExportOf(const TSumGrid* grid, const QString& title, const QVector<ExportField>& fields)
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
    const int last = grid->DataRowCount() + (grid->HasTotals() ? 1 : 0);
    for (int r = 1; r <= last; ++r) {
        QStringList cells;
        for (int c = 1; c < cols; ++c)
            cells << grid->Cells(c, r);
        e.rows << cells;
    }
    return e;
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
    if (!writeGridWorkbook(path, gridExportOf(grid, title, fields), &error)) {
        MessageBox::warning(parent, QStringLiteral("错误"), ExportFailedText + QLatin1Char('\n') + error);
        return false;
    }
    MessageBox::information(parent, QStringLiteral("提示"), ExportDoneText);
    return true;
}

QPushButton* newExportButton(QWidget* parent, const TSumGrid* grid, const QString& title, ExportFields fields)
{
    QPushButton* button = newButton(QStringLiteral("btnExport"), QStringLiteral("导出"), parent);
    QObject::connect(button, &QPushButton::clicked, parent, [parent, grid, title, fields] {
        exportGrid(parent, grid, title, fields ? fields() : QVector<ExportField>{});
    });
    return button;
}

} // namespace qavo
