/*
 * Shows a result table in a QTableView through a model that reads every cell from the grid when
 * drawn. Grid row 0 is the captions, rows 1 to m_rows are data, and one optional tail row holds
 * the totals. Loading keeps the source table shared and builds only a column-to-field map (key
 * fields get no column), column weights and width samples. Text written with SetCells goes to
 * overlay maps, and sorting replaces only m_order, so cells, keys and written cells follow their
 * source row. Each change goes through SumGridModel's reset, append and dataChanged helpers so the
 * view stays in step.
 */
#include "sumgrid.h"

#include "core/gbk.h"
#include "core/language.h"
#include "core/ui/messagebox.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qavo {

// The leading space is part of the caption shown in column 1 of the totals row.
const TrText TSumGrid::TotalsCaption{"qavo::TSumGrid", QT_TRANSLATE_NOOP("qavo::TSumGrid", " 合计")};

namespace {

// Restores the cursor whatever way the sort ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// Packs the source row into the high 32 bits and the column into the low 32; the quint32 cast
// keeps a column from sign-extending over the row. For example, row 3 and column 2 give
// 0x0000000300000002.
qint64 cellKey(int tableRow, int col)
{
    return (qint64(tableRow) << 32) | quint32(col);
}

// Rows measured for column widths: the first ones and an even spread over the rest.
QVector<int> sampleRows(int rows)
{
    // Grid rows, counted from 1. For 1000 rows the result is 1 to 64, then 64 + 936·i/64 for i
    // from 1 to 64: 78, 93, … ending at 1000, so the last row is always measured. Up to 64 rows,
    // each row is taken.
    constexpr int Head = 64, Spread = 64;
    QVector<int> out;
    for (int r = 1; r <= std::min(rows, Head); ++r)
        out << r;
    if (rows > Head)
        for (int i = 1; i <= Spread; ++i)
            out << Head + int(qint64(rows - Head) * i / Spread);
    return out;
}

} // namespace

// The view's window on the grid: model row r is grid row r + 1, the header is grid row 0. Cells
// are read from the grid when drawn.
class SumGridModel : public QAbstractTableModel {
public:
    explicit SumGridModel(TSumGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    // RowCount() counts the caption row, which the view shows as its header, so the model has one
    // row fewer.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_grid->RowCount() - 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_grid->ColCount(); }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_grid->ColCount())
            return m_grid->Cells(section, 0);
        return QAbstractTableModel::headerData(section, o, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Only column 0 of a data row in a non-empty table gets a check box.
        if (index.column() == 0 && markable(index.row() + 1))
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const int row = index.row() + 1;
        const int col = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return m_grid->Cells(col, row);
        case Qt::CheckStateRole:
            if (col == 0 && markable(row))
                return m_grid->IsRowMarked(row) ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::ForegroundRole:
            return m_grid->textColor(col, row);
        case Qt::BackgroundRole: {
            const QColor c = m_grid->background(col, row);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        case Qt::FontRole:
            // Link cells are underlined in the view's font; textColor() makes them blue.
            if (m_grid->linkCell(col, row)) {
                QFont f = m_grid->font();
                f.setUnderline(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Only a check state in column 0 is accepted, and it goes through SetRowMark() so
        // OnSelectRow is emitted as it is for the menu.
        if (role != Qt::CheckStateRole || index.column() != 0 || !markable(index.row() + 1))
            return false;
        m_grid->SetRowMark(index.row() + 1, value.toInt() == Qt::Checked);
        return true;
    }

    bool markable(int row) const
    {
        // Data rows only, so the totals row is never markable. m_isEmpty is judged on the whole
        // table, not on the rows shown.
        return !m_grid->m_isEmpty && row >= 1 && row <= m_grid->DataRowCount();
    }

    // change() runs between begin and end so the view never reads a half-changed grid.
    void reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

    // Grid row `row` is about to be appended by change().
    void append(int row, const std::function<void()>& change)
    {
        // The model row is the grid row minus one.
        beginInsertRows({}, row - 1, row - 1);
        change();
        endInsertRows();
    }

    void rowsChanged(int first, int last)
    {
        // first and last are grid rows. The guard covers an empty model and an empty range, such
        // as MarkAll() on a grid with no data rows, which passes (1, 0).
        if (rowCount() == 0 || first > last)
            return;
        emit dataChanged(index(first - 1, 0), index(last - 1, columnCount() - 1));
    }

    void cellChanged(int col, int row)
    {
        const QModelIndex i = index(row - 1, col);
        emit dataChanged(i, i);
    }

    void headerChanged(int col) { emit headerDataChanged(Qt::Horizontal, col, col); }

private:
    TSumGrid* m_grid;
};

namespace {
// The current cell shows red text instead of the selection colours.
class SumGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Drops the selected state so no selection background is drawn, and paints the text red
    // instead. The focus frame is dropped on every cell.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state & QStyle::State_Selected) {
            option->state &= ~QStyle::State_Selected;
            option->palette.setColor(QPalette::Text, QColor(0xFF, 0, 0));
            option->palette.setBrush(QPalette::Text, QColor(0xFF, 0, 0));
        }
        option->state &= ~QStyle::State_HasFocus;
    }
};
} // namespace

TSumGrid::TSumGrid(QWidget* parent) : QTableView(parent), m_model(new SumGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new SumGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setMouseTracking(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buildMenu();

    // View rows become grid rows (+1) before the signal goes out.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { emit OnClick(i.column(), i.row() + 1); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // The double-clicked cell is kept in m_dblCliCol/m_dblCliRow for handlers to read after
        // the signal.
        m_dblCliCol = i.column();
        m_dblCliRow = i.row() + 1;
        emit OnDblClick(m_dblCliCol, m_dblCliRow);
    });
}

TSumGrid::~TSumGrid() = default;

void TSumGrid::buildMenu()
{
    m_menu = new QMenu(this);
    // Actions act on the current cell when triggered; contextMenuEvent() moves it to the clicked
    // cell first.
    m_menu->addAction(tr("降  序"), this, [this] { SortByColumn(Col(), false); });
    m_menu->addAction(tr("升  序"), this, [this] { SortByColumn(Col(), true); });
    m_menu->addSeparator();
    m_menu->addAction(tr("选   择"), this, [this] { markSelection(true); });
    m_menu->addAction(tr("全选"), this, [this] { MarkAll(true); });
    m_menu->addAction(tr("取消选择"), this, [this] {
        if (Row() > 0)
            SetRowMark(Row(), false);
    });
    m_menu->addAction(tr("全部取消"), this, [this] { MarkAll(false); });
    m_menu->addSeparator();
    m_menu->addAction(QString());
}

// --- loading ---------------------------------------------------------------------------------

void TSumGrid::setDataSet(const SqlResult& result)
{
    m_dataSet = result;
}

void TSumGrid::LoadData(const SqlResult& result, int maxRows, const QSet<int>& linkCols, const QSet<int>& keyFields)
{
    // Keeps result as the grid's data set, then loads the table built from it.
    setDataSet(result);
    LoadData(maxRows, linkCols, keyFields);
}

void TSumGrid::LoadData(int maxRows, const QSet<int>& linkCols, const QSet<int>& keyFields)
{
    // Rebuilds the table from m_dataSet, so a second call reloads the same rows, perhaps with
    // another row limit.
    loadTable(GridTable::fromResult(m_dataSet), maxRows, linkCols, keyFields);
}

void TSumGrid::LoadListing(const GridListing& listing, int maxRows, const QSet<int>& linkCols)
{
    // A listing without its own table goes through the data-set path.
    if (!listing.table) {
        LoadData(listing.data, maxRows, linkCols, listing.keyFields());
        return;
    }
    // The rows stay in the listing's table; the data set is not filled for them.
    m_dataSet = SqlResult();
    loadTable(listing.table, maxRows, linkCols, listing.keyFields());
}

void TSumGrid::ClearGrid()
{
    // Leaves two blank columns (row number and one more), a blank tail row and marks sized 2, for
    // the caption row and that tail.
    m_model->reset([this] {
        m_table.reset();
        m_headers = {QString(), QString()};
        m_fieldOfCol = {-1, -1};
        m_keyFieldIndexes.clear();
        m_rows = 0;
        m_order.clear();
        m_written.clear();
        m_writtenNumbers.clear();
        m_tail = {QString(), QString()};
        m_marks.fill(false, 2);
        m_currentSelect = 0;
    });
    // With m_loaded false, AddTotals() does nothing until the next load.
    m_loaded = false;
    m_isEmpty = true;
    m_hasTotals = false;
    m_sumCols.clear();
    m_textCols.clear();
    m_weights.clear();
}

void TSumGrid::loadTable(std::shared_ptr<const GridTable> table, int maxRows, const QSet<int>& linkCols,
                         const QSet<int>& keyFields)
{
    if (!table || table->fieldCount() == 0) {
        // A failed listing names no columns: the grid is cleared.
        ClearGrid();
        m_linkCols.clear();
        m_keyFields.clear();
        return;
    }
    // Disabled while filling; a grid the window disabled stays so.
    const bool wasDisabled = testAttribute(Qt::WA_ForceDisabled);
    setEnabled(false);
    // maxRows clamped to 0 and the table's row count. For example, 500 on a 1200-row table shows
    // 500 rows, and a negative value shows none.
    const int n = std::min(std::max(maxRows, 0), table->rowCount());
    const QStringList& fields = table->fields();
    const QVector<int> samples = sampleRows(n);

    // Column 0 holds row numbers and maps to no field (-1).
    QStringList headers{QStringLiteral(QT_TRANSLATE_NOOP("Caption", "序号"))};
    QVector<int> fieldOfCol{-1};
    QVector<int> keyIndexes;
    QSet<int> textCols;
    QVector<int> weights;
    for (int f = 0; f < fields.size(); ++f) {
        // keyFields counts fields from 1. A key field gets no column but is kept in keyIndexes for
        // GetKeyValue().
        if (keyFields.contains(f + 1)) {
            keyIndexes << f;
            continue;
        }
        const int col = int(headers.size());
        headers << fields[f];
        fieldOfCol << f;
        // Dates, codes and names sort as text; a field is numeric when every value is a number.
        const bool isText = !table->isNumeric(f);
        if (isText)
            textCols.insert(col);
        int widest = 0;
        for (int r : samples)
            widest = std::max(widest, gbkLength(table->view(r - 1, f).toString()));
        // For a text column, a widest sample of 30 gives 20 and one of 2 gives 4. For a numeric
        // column, 5 gives 9 and 12 gives 12. Each weight is then raised to at least the caption's
        // length.
        int weight = isText ? std::min(std::max(widest, 4), 20) : std::max(widest, 9);
        weights << std::max(weight, gbkLength(captionText(fields[f])));
    }

    m_model->reset([&] {
        m_table = std::move(table);
        m_headers = headers;
        m_fieldOfCol = std::move(fieldOfCol);
        m_keyFieldIndexes = std::move(keyIndexes);
        m_rows = n;
        m_order.clear();
        m_written.clear();
        m_writtenNumbers.clear();
        // A blank tail row as wide as the headers, which AddTotals() fills when the grid has no
        // data rows.
        m_tail = QStringList(headers.size(), QString());
        m_marks.fill(false, RowCount());
        m_currentSelect = 0;
    });
    m_loaded = true;
    // Judged on the whole table, so a limit of 0 rows on a non-empty table still counts as not
    // empty.
    m_isEmpty = m_table->rowCount() == 0;
    m_hasTotals = false;
    m_sumCols.clear();
    m_linkCols = linkCols;
    m_keyFields = keyFields;
    m_textCols = std::move(textCols);
    m_weights = std::move(weights);
    fitColumns();
    // Restores the enabled state, leaving a grid the window had disabled still disabled.
    setEnabled(!wasDisabled);
}

bool TSumGrid::numericCell(const QString& text, int col, int row, double* value) const
{
    bool ok = false;
    *value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok)
        return true;
    MessageBox::critical(const_cast<TSumGrid*>(this), tr("错误"),
                         tr("第%1行“%2”列的内容“%3”不是有效的数字！").arg(row).arg(Cells(col, 0).trimmed(), text));
    return false;
}

bool TSumGrid::AddTotals(const QSet<int>& sumCols)
{
    return AddTotals(sumCols, {});
}

bool TSumGrid::AddTotals(const QSet<int>& sumCols, const QHash<int, double>& known)
{
    if (!m_loaded || m_hasTotals)
        return true; // nothing to total, or totalled already
    const int last = DataRowCount();
    QMap<int, double> totals;
    // Columns whose every cell is a number or empty are read from the table, all in one walk
    // per row and in the same order, without a text per cell.
    QList<int> direct;
    // Precomputed totals from known are used only when nothing was written and no sort happened.
    // Any written cell sends every column through the text path further down.
    const bool asLoaded = m_table && m_written.isEmpty() && m_order.isEmpty();
    if (m_table && m_written.isEmpty())
        for (int c : sumCols)
            if (c >= 1 && c < ColCount() && m_table->isNumeric(m_fieldOfCol[c])) {
                if (asLoaded && known.contains(c))
                    totals[c] = known.value(c);
                else
                    direct << c;
            }
    if (!direct.isEmpty()) {
        std::vector<double> sums(size_t(direct.size()), 0.0);
        std::vector<QStringView> cells(size_t(m_table->fieldCount()));
        for (int r = 1; r <= last; ++r) {
            // sourceRow() maps the position to its table row, and cells() fills one view per field
            // of that row. A cell that numberOf() rejects adds nothing.
            m_table->cells(sourceRow(r), cells.data());
            for (qsizetype i = 0; i < direct.size(); ++i) {
                double v = 0;
                if (GridTable::numberOf(cells[size_t(m_fieldOfCol[direct[i]])], &v))
                    sums[size_t(i)] += v;
            }
        }
        for (qsizetype i = 0; i < direct.size(); ++i)
            totals[direct[i]] = sums[size_t(i)];
    }
    // The remaining columns are summed from their shown text, written cells included. An empty
    // cell counts as 0, while a non-number shows numericCell()'s box and returns false with
    // nothing added to the grid.
    for (int c : sumCols) {
        if (c < 1 || c >= ColCount() || direct.contains(c) || totals.contains(c))
            continue;
        double total = 0;
        for (int r = 1; r <= last; ++r) {
            const QString text = Cells(c, r).trimmed();
            double v = 0;
            if (text.isEmpty())
                continue;
            if (!numericCell(text, c, r, &v))
                return false;
            total += v;
        }
        totals[c] = total;
    }
    // Column 0 stays blank and column 1 carries the caption; the other columns get their total, or
    // a space.
    QStringList line{QString(), TotalsCaption};
    for (int c = 2; c < ColCount(); ++c)
        line << (totals.contains(c) ? plainNumber(totals[c]) : QStringLiteral(" "));
    m_sumCols = sumCols;
    if (m_rows == 0) {
        // The blank row under the captions becomes the totals row.
        m_tail = line;
        m_hasTotals = true;
        m_model->rowsChanged(1, 1);
    } else {
        // Appended as grid row m_rows + 1, which is model row m_rows.
        m_model->append(m_rows + 1, [&] {
            m_tail = line;
            m_hasTotals = true;
        });
    }
    m_marks.resize(RowCount()); // the marks of the data rows stay
    // Stretched columns share out the width by the load's weights; the totals row (no number,
    // no mark) never widens the row-number column, so only measured columns are fitted again.
    if (!m_stretchCol)
        fitColumns();
    return true;
}

// --- reading ---------------------------------------------------------------------------------

int TSumGrid::RowCount() const
{
    // Caption row, data rows, and the tail when there is one. For example, 10 data rows with
    // totals give 12.
    return 1 + m_rows + (hasTail() ? 1 : 0);
}

int TSumGrid::ColCount() const
{
    return int(m_headers.size());
}

int TSumGrid::DataRowCount() const
{
    return m_rows;
}

QString TSumGrid::Cells(int col, int row) const
{
    // Out-of-range cells read as empty.
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return {};
    // Looked up in order: caption, tail, row number (written or the position), a written cell by
    // source row, then the table text.
    if (row == 0)
        return captionText(m_headers[col]);
    if (row > m_rows)
        return m_tail.value(col);
    if (col == 0) {
        const auto w = m_writtenNumbers.constFind(row);
        // Row numbers belong to positions, so they do not move with a sort.
        return w != m_writtenNumbers.constEnd() ? *w : QString::number(row);
    }
    const int source = sourceRow(row);
    if (!m_written.isEmpty()) {
        const auto w = m_written.constFind(cellKey(source, col));
        if (w != m_written.constEnd())
            return *w;
    }
    return m_table->text(source, m_fieldOfCol[col]);
}

void TSumGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return;
    // Row 0 rewrites the caption itself, so ColumnOf() then finds the new text.
    if (row == 0) {
        m_headers[col] = text;
        m_model->headerChanged(col);
        return;
    }
    if (row > m_rows)
        m_tail[col] = text;
    else if (col == 0)
        m_writtenNumbers[row] = text;
    else
        m_written[cellKey(sourceRow(row), col)] = text;
    m_model->cellChanged(col, row);
}

QString TSumGrid::GetKeyValue(const QString& fieldName, int row) const
{
    // Key names match case-insensitively, ignoring surrounding spaces. The value is read from the
    // source row, so it still fits the row shown after a sort.
    if (row < 1 || row > m_rows || !m_table)
        return {};
    const QString name = fieldName.trimmed();
    for (int f : m_keyFieldIndexes)
        if (m_table->fields()[f].trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return m_table->text(sourceRow(row), f);
    return {};
}

int TSumGrid::ColumnOf(const QString& caption) const
{
    // Windows name columns by their source caption; a title shown translated is found as well.
    const QString wanted = caption.trimmed();
    for (int c = 0; c < ColCount(); ++c)
        if (m_headers[c].trimmed().compare(wanted, Qt::CaseInsensitive) == 0
            || Cells(c, 0).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString TSumGrid::GetCellText(int row, const QString& caption) const
{
    const int c = ColumnOf(caption);
    // An unknown caption reads column 0, the row number.
    return Cells(c < 0 ? 0 : c, row).trimmed();
}

int TSumGrid::Row() const
{
    const QModelIndex i = currentIndex();
    // 0 when there is no current cell, otherwise a grid row.
    return i.isValid() ? i.row() + 1 : 0;
}

int TSumGrid::Col() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void TSumGrid::setCurrentCell(int col, int row)
{
    setCurrentIndex(m_model->index(row - 1, col));
}

// --- row marks -------------------------------------------------------------------------------

void TSumGrid::ensureMarks()
{
    // Any size mismatch clears every mark rather than keeping some.
    if (m_marks.size() != RowCount())
        m_marks.fill(false, RowCount());
}

void TSumGrid::MarkRow(int row, bool selected)
{
    ensureMarks();
    if (row < 1 || row >= RowCount())
        return;
    if (selected) {
        // In single-mark mode (m_muitSelect off), marking a new row clears and repaints the
        // previously marked row held in m_currentSelect.
        if (!m_muitSelect && m_currentSelect > 0 && m_currentSelect != row && m_currentSelect < m_marks.size()) {
            m_marks[m_currentSelect] = false;
            m_model->rowsChanged(m_currentSelect, m_currentSelect);
        }
        m_marks[row] = true;
        m_currentSelect = row;
    } else {
        // Unmarking leaves m_currentSelect as it is.
        m_marks[row] = false;
    }
    m_model->rowsChanged(row, row);
}

void TSumGrid::SetRowMark(int row, bool selected)
{
    // MarkRow() alone is quiet; this also emits OnSelectRow. MarkAll() emits nothing.
    MarkRow(row, selected);
    emit OnSelectRow(row, selected);
}

void TSumGrid::MarkAll(bool selected)
{
    ensureMarks();
    const int last = DataRowCount();
    for (int r = 1; r <= last; ++r)
        m_marks[r] = selected;
    m_model->rowsChanged(1, last);
}

bool TSumGrid::IsRowMarked(int row) const
{
    // Bounded by m_marks, so a mark array of stale size reads as unmarked.
    return row >= 1 && row < m_marks.size() && row <= DataRowCount() && m_marks[row];
}

bool TSumGrid::HasSelectEd() const
{
    return !MarkedRows().isEmpty();
}

QList<int> TSumGrid::MarkedRows() const
{
    QList<int> out;
    for (int r = 1; r <= DataRowCount(); ++r)
        if (IsRowMarked(r))
            out << r;
    return out;
}

void TSumGrid::markSelection(bool selected)
{
    // top starts past the end and bottom at 0. With nothing selected the current row is used, and
    // every row between top and bottom is marked, the totals row excepted.
    int top = RowCount(), bottom = 0;
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) {
        top = std::min(top, i.row() + 1);
        bottom = std::max(bottom, i.row() + 1);
    }
    if (bottom == 0 && Row() > 0)
        top = bottom = Row();
    for (int r = top; r <= bottom; ++r)
        if (r <= DataRowCount())
            SetRowMark(r, selected);
}

// --- sorting ---------------------------------------------------------------------------------

bool TSumGrid::SortByColumn(int col, bool ascending)
{
    const int n = DataRowCount();
    // Nothing to sort for column 0, an unknown column, or fewer than two data rows.
    if (col < 1 || col >= ColCount() || n < 2)
        return true;
    BusyCursor busy;
    struct Entry {
        int index;
        QByteArray text;
        double number;
        bool empty;
    };
    const bool asText = IsTextColumn(col);
    QVector<Entry> entries;
    entries.reserve(n);
    for (int r = 1; r <= n; ++r) {
        const QString cell = Cells(col, r);
        // index is the current position minus one.
        Entry e{r - 1, {}, 0, false};
        if (asText) {
            // Text is compared byte by byte in its GBK encoding.
            e.text = toGbk(cell);
        } else if (cell.trimmed().isEmpty()) {
            e.empty = true;
        } else if (!numericCell(cell, col, r, &e.number)) {
            return false;
        }
        entries << e;
    }
    const auto less = [asText](const Entry& a, const Entry& b) {
        if (asText)
            return a.text < b.text;
        // An empty cell counts as less than any number, so empties come first ascending and last
        // descending.
        if (a.empty || b.empty)
            return a.empty && !b.empty;
        return a.number < b.number;
    };
    // A stable sort keeps equal rows in their current order.
    if (ascending)
        std::stable_sort(entries.begin(), entries.end(), less);
    else
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return less(b, a); });

    // Only the index moves: cells, keys and written cells follow their table row; the row
    // numbers in column 0 and the marks stay with the positions.
    QVector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = sourceRow(entries[i].index + 1);
    m_order = std::move(order);
    m_model->rowsChanged(1, n);
    return true;
}

// --- look ------------------------------------------------------------------------------------

void TSumGrid::setStretchCol(bool on)
{
    m_stretchCol = on;
    // Refits at once, by weights when stretching and by measured content otherwise.
    fitColumns();
}

void TSumGrid::setRowColor(bool on)
{
    m_rowColor = on;
    viewport()->update();
}

void TSumGrid::setOnDrowRowColor(DrowRowColorHandler handler)
{
    // The handler takes the grid row and a colour to set; see textColor().
    m_drowRowColor = std::move(handler);
    viewport()->update();
}

// Subtotal and totals rows carry these words, as written or in the language in force.
static bool sumRowText(const QString& text)
{
    static const char* const words[] = {QT_TRANSLATE_NOOP("qavo::TSumGrid", "小计"), QT_TRANSLATE_NOOP("qavo::TSumGrid", "合计")};
    for (const char* w : words)
        if (text.contains(QString::fromUtf8(w)) || text.contains(TSumGrid::tr(w)))
            return true;
    return false;
}

bool TSumGrid::linkCell(int col, int row) const
{
    // Link columns on data rows only, unless the row's column 1 names a subtotal or a total.
    if (!m_linkCols.contains(col) || row < 1 || row > DataRowCount())
        return false;
    const QString first = Cells(1, row);
    return !sumRowText(first);
}

QColor TSumGrid::textColor(int col, int row) const
{
    // Later rules win: blue for a link, then the totals-row colour, then red for a marked row's
    // number. A handler, when set, overrides them all, starting from black.
    QColor c = palette().color(QPalette::Text);
    if (linkCell(col, row))
        c = QColor(0, 0, 0xFF);
    if (HasTotals() && row == RowCount() - 1)
        c = QColor(0, 0x80, 0x80);
    if (col == 0 && IsRowMarked(row))
        c = QColor(0xFF, 0, 0);
    if (m_drowRowColor) {
        QColor custom(Qt::black);
        m_drowRowColor(row, custom);
        c = custom;
    }
    return c;
}

QColor TSumGrid::background(int col, int row) const
{
    // Only when row colouring is on. Subtotal rows, whose column 1 contains the word, get their
    // own colour except in column 0; other rows alternate by odd and even number.
    if (!m_rowColor || row < 1)
        return {};
    if (col != 0 && (Cells(1, row).contains(QStringLiteral("小计")) || Cells(1, row).contains(tr("小计"))))
        return QColor(0xF3, 0xDD, 0xFB);
    return row % 2 ? QColor(0xFE, 0xFF, 0xD9) : QColor(0xF5, 0xFA, 0xFA);
}

void TSumGrid::fitColumns()
{
    if (m_stretchCol) {
        stretchColumns();
        return;
    }
    // Each column gets the widest sampled content or its header hint, plus 8, capped at 300.
    const QVector<int> samples = sampleRows(RowCount() - 1);
    for (int c = 0; c < ColCount(); ++c)
        setColumnWidth(c, std::min(contentWidth(c, samples) + 8, 300));
}

// Measured over sampled rows only, so a listing of any length sizes at once (the view's own
// fitting lays out the text of a thousand rows).
int TSumGrid::contentWidth(int col, const QVector<int>& rows) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = 0;
    for (int r : rows) {
        const QModelIndex i = m_model->index(r - 1, col);
        width = std::max(width, itemDelegateForIndex(i)->sizeHint(option, i).width());
    }
    return std::max(horizontalHeader()->sectionSizeHint(col), width);
}

void TSumGrid::stretchColumns()
{
    // There are no weights before a load.
    if (m_weights.isEmpty())
        return;
    // The row numbers: the samples hold the last, widest one (and the grid's line, as the view
    // counts it).
    setColumnWidth(0, std::max(contentWidth(0, sampleRows(RowCount() - 1)) + (showGrid() ? 1 : 0), 50));
    int sum = 0;
    for (int w : m_weights)
        sum += w;
    // The width left after column 0 and a 50-pixel margin. For example, weights 10 and 30 with 400
    // pixels of room give 100 and 300, each raised to at least 20 and to its header hint.
    const int room = std::max(viewport()->width() - columnWidth(0) - 50, 0);
    // Never narrower than its title: Latin letters take more room per byte than the Chinese weighed.
    for (int j = 0; j < m_weights.size() && j + 1 < ColCount(); ++j)
        setColumnWidth(j + 1, std::max({int(std::lround(double(m_weights[j]) * room / std::max(sum, 1))), 20,
                                        horizontalHeader()->sectionSizeHint(j + 1)}));
}

void TSumGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Past the item view's own focusNextPrevChild, which would walk the cells like Tab.
        QAbstractScrollArea::focusNextPrevChild(true);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TSumGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Stretched columns are shared out again at each new width.
    if (m_stretchCol)
        stretchColumns();
}

void TSumGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    // A hand over any cell of a link column, tested by column only.
    viewport()->setCursor(i.isValid() && m_linkCols.contains(i.column()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTableView::mouseMoveEvent(event);
}

void TSumGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex i = indexAt(event->pos());
    // A right-click on an unselected cell makes it current so the menu acts on it; on a selected
    // cell the selection stays for markSelection().
    if (i.isValid() && !selectionModel()->isSelected(i))
        setCurrentIndex(i);
    m_menu->popup(event->globalPos());
}

} // namespace qavo
