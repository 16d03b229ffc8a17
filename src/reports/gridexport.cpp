#include "gridexport.h"

#include <QFile>

#include <xlsxwriter.h>

#include <cmath>

namespace qavo {

namespace {

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

// Excel refuses some sheet names; the title then only heads the sheet.
QByteArray sheetName(lxw_workbook* book, const QString& title)
{
    const QByteArray name = utf8(title.trimmed());
    if (name.isEmpty() || workbook_validate_sheet_name(book, name.constData()) != LXW_NO_ERROR)
        return QByteArrayLiteral("Sheet1");
    return name;
}

class Writer {
public:
    Writer(lxw_worksheet* sheet, lxw_format* bold) : m_sheet(sheet), m_bold(bold) {}

    void cell(lxw_row_t row, lxw_col_t col, const QString& text, bool asText, lxw_format* f = nullptr)
    {
        double v = 0;
        if (text.trimmed().isEmpty())
            return;
        if (!asText && exportNumber(text, &v))
            check(worksheet_write_number(m_sheet, row, col, v, f));
        else
            check(worksheet_write_string(m_sheet, row, col, utf8(text).constData(), f));
    }
    lxw_format* bold() const { return m_bold; }
    lxw_error error() const { return m_error; }

private:
    void check(lxw_error e)
    {
        if (m_error == LXW_NO_ERROR)
            m_error = e;
    }
    lxw_worksheet* m_sheet;
    lxw_format* m_bold;
    lxw_error m_error = LXW_NO_ERROR;
};

} // namespace

bool exportNumber(const QString& text, double* value)
{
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
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(file.constData());
    if (!book) {
        if (error)
            *error = QStringLiteral("无法创建文件 %1").arg(path);
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName(book, e.title).constData());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    Writer w(sheet, bold);

    lxw_row_t row = 0;
    w.cell(row++, 0, e.title, true, bold);
    for (const ExportField& f : e.fields) {
        w.cell(row, 0, f.label, true);
        w.cell(row, 1, f.value, false);
        ++row;
    }
    if (!e.fields.isEmpty() || !e.title.isEmpty())
        ++row; // a blank line before the grid
    for (int c = 0; c < e.headers.size(); ++c)
        w.cell(row, lxw_col_t(c), e.headers[c], true, bold);
    ++row;
    for (const QStringList& cells : e.rows) {
        for (int c = 0; c < cells.size(); ++c)
            w.cell(row, lxw_col_t(c), cells[c], c < e.textColumns.size() && e.textColumns[c]);
        ++row;
    }
    for (int c = 0; c < e.headers.size(); ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), c == 0 ? 16 : 12, nullptr);

    const lxw_error written = w.error();
    const lxw_error closed = workbook_close(book);
    const lxw_error failed = written != LXW_NO_ERROR ? written : closed;
    if (failed != LXW_NO_ERROR) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(failed));
        return false;
    }
    return true;
}

} // namespace qavo
