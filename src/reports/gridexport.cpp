/*
 * Writes a statistics grid as an .xlsx file through libxlsxwriter in constant-memory mode, where
 * each row is flushed to a temporary file and rows must come in rising order. begin() sets the
 * column widths and writes the title, the label and value lines and the bold header row; addRow()
 * appends one grid row; finish() closes the workbook and deletes the file if any write or the
 * close failed. State carries the next row and the first error across these calls. exportNumber
 * decides, cell by cell, whether a text goes in as a number.
 */
#include "gridexport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <charconv>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qavo {

namespace {

// Excel refuses some sheet names; the title then only heads the sheet.
QByteArray sheetName(lxw_workbook* book, const QString& title)
{
    // Falls back to "Sheet1" when the trimmed title is empty or the library rejects it, for
    // example when it is too long or holds a forbidden character.
    const QByteArray name = title.trimmed().toUtf8();
    if (name.isEmpty() || workbook_validate_sheet_name(book, name.constData()) != LXW_NO_ERROR)
        return QByteArrayLiteral("Sheet1");
    return name;
}

} // namespace

struct GridWorkbookWriter::State {
    QString path;
    QByteArray file;
    QByteArray tmpdir;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* bold = nullptr;
    // row is the next sheet row, head lines included; rows counts only the grid rows given to
    // addRow().
    lxw_row_t row = 0;
    int rows = 0;
    QVector<bool> textColumns;
    // The first failing write; later writes still run but cannot replace it.
    lxw_error error = LXW_NO_ERROR;

    void check(lxw_error e)
    {
        if (error == LXW_NO_ERROR)
            error = e;
    }
    void cell(lxw_row_t r, lxw_col_t c, const QString& text, bool asText, lxw_format* f = nullptr)
    {
        double v = 0;
        // trimmed() is computed only when the first or last character is a blank, so ordinary
        // cells make no copy. Blank cells are left empty.
        if (text.isEmpty() || ((text.front().isSpace() || text.back().isSpace()) && text.trimmed().isEmpty()))
            return;
        // Unless asText, a text that reads as a number goes in as one: "12.50" becomes 12.5, while
        // in a text column it stays "12.50".
        if (!asText && exportNumber(text, &v))
            check(worksheet_write_number(sheet, r, c, v, f));
        else
            check(worksheet_write_string(sheet, r, c, text.toUtf8().constData(), f));
    }
};

GridWorkbookWriter::GridWorkbookWriter() : d(std::make_unique<State>()) {}

GridWorkbookWriter::~GridWorkbookWriter()
{
    if (d->book)
        lxw_workbook_free(d->book); // never closed: the file was never made
}

bool GridWorkbookWriter::begin(const QString& path, const GridExport& head, QString* error)
{
    d->path = path;
    d->file = QFile::encodeName(path);
    // The rows wait in a temporary file until the workbook is packed: beside the target, on its
    // disk, rather than in a /tmp that may live in memory.
    d->tmpdir = QFile::encodeName(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    lxw_workbook_options options{};
    // Rows go to the temporary file as they are written, so widths and head lines come first and
    // d->row only grows.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = d->tmpdir.data();
    d->book = workbook_new_opt(d->file.constData(), &options);
    if (d->book)
        d->sheet = workbook_add_worksheet(d->book, sheetName(d->book, head.title).constData());
    if (!d->book || !d->sheet) {
        if (error)
            *error = QCoreApplication::translate("GridExport", "无法创建文件 %1").arg(path);
        return false;
    }
    d->bold = workbook_add_format(d->book);
    format_set_bold(d->bold);
    d->textColumns = head.textColumns;

    // Column widths belong before the first row.
    for (int c = 0; c < head.headers.size(); ++c)
        d->check(worksheet_set_column(d->sheet, lxw_col_t(c), lxw_col_t(c), c == 0 ? 16 : 12, nullptr));
    d->cell(d->row++, 0, head.title, true, d->bold);
    for (const ExportField& f : head.fields) {
        d->cell(d->row, 0, f.label, true);
        d->cell(d->row, 1, f.value, false);
        ++d->row;
    }
    // For example, a title and two fields fill rows 0 to 2, row 3 stays blank and the headers go
    // on row 4. With no title and no fields, row 0 is left empty and the headers go on row 1.
    if (!head.fields.isEmpty() || !head.title.isEmpty())
        ++d->row; // a blank line before the grid
    for (int c = 0; c < head.headers.size(); ++c)
        d->cell(d->row, lxw_col_t(c), head.headers[c], true, d->bold);
    ++d->row;
    return true;
}

void GridWorkbookWriter::addRow(const QStringList& cells)
{
    // After a failed begin() there is no sheet, and rows are ignored.
    if (!d->sheet)
        return;
    for (int c = 0; c < cells.size(); ++c)
        d->cell(d->row, lxw_col_t(c), cells[c], c < d->textColumns.size() && d->textColumns[c]);
    ++d->row;
    ++d->rows;
}

int GridWorkbookWriter::rowsWritten() const
{
    return d->rows;
}

bool GridWorkbookWriter::finish(QString* error)
{
    if (!d->book) {
        if (error)
            *error = QCoreApplication::translate("GridExport", "无法创建文件 %1").arg(d->path);
        return false;
    }
    const lxw_error closed = workbook_close(d->book); // frees the workbook whatever the outcome
    d->book = nullptr;
    d->sheet = nullptr;
    // A failed cell write takes precedence over the close's own result in the message.
    const lxw_error failed = d->error != LXW_NO_ERROR ? d->error : closed;
    if (failed != LXW_NO_ERROR) {
        QFile::remove(d->path); // half a workbook is worse than none
        if (error)
            *error = QString::fromUtf8(lxw_strerror(failed));
        return false;
    }
    return true;
}

bool exportNumber(const QString& text, double* value)
{
    // The grid's own numbers are plain decimals: read without a trimmed copy.
    char digits[64];
    if (!text.isEmpty() && text.size() < qsizetype(sizeof digits)) {
        bool plain = true;
        for (qsizetype i = 0; i < text.size() && plain; ++i) {
            const char16_t ch = text[i].unicode();
            plain = (ch >= u'0' && ch <= u'9') || ch == u'.' || (ch == u'-' && i == 0);
            digits[i] = char(ch);
        }
        if (plain) {
            double v = 0;
            const auto [end, ec] = std::from_chars(digits, digits + text.size(), v);
            if (ec == std::errc() && end == digits + text.size() && std::isfinite(v)) {
                *value = v;
                return true;
            }
        }
    }
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

bool writeGridWorkbook(const QString& path, const GridExport& e, QString* error)
{
    // The same writer, fed from e.rows in order.
    GridWorkbookWriter w;
    if (!w.begin(path, e, error))
        return false;
    for (const QStringList& cells : e.rows)
        w.addRow(cells);
    return w.finish(error);
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    // Only glibc has this call; elsewhere nothing is done.
    malloc_trim(0);
#endif
}

} // namespace qavo
