#pragma once
// TSumGrid: the program's one list control. A read-only text grid filled from a query result in
// one call; chosen key fields stay out of sight but readable by field name, a " 合计" totals row
// can be appended, rows carry check marks for multi-row actions, and the context menu sorts.
//
// Numbering follows the grid the windows were written against: row 0 is the header, data rows
// are 1 .. RowCount() - 1 (the totals row, when there is one, is the last); column 0 holds the
// row number and the mark, the query's visible fields are columns 1 .. ColCount() - 1.
//
// The cells are read from the loaded table when drawn, never copied into the view, so a listing
// of every customer opens at once; sorting only reorders an index of the rows.
#include "core/gridtable.h"
#include "core/sqlresult.h"
#include "core/trtext.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QTableView>

#include <functional>
#include <memory>

class QMenu;

namespace qavo {

class SumGridModel;

class TSumGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(bool StretchCol READ StretchCol WRITE setStretchCol)
    Q_PROPERTY(bool MuitSelect READ MuitSelect WRITE setMuitSelect)
    Q_PROPERTY(bool RowColor READ RowColor WRITE setRowColor)

public:
    static constexpr int AllRows = 0x7fffffff;
    static const TrText TotalsCaption;

    explicit TSumGrid(QWidget* parent = nullptr);
    ~TSumGrid() override;

    // --- loading -------------------------------------------------------------------------
    // The result the next LoadData reads.
    void setDataSet(const SqlResult& result);
    const SqlResult& DataSet() const { return m_dataSet; }
    // Fills the grid from the data set: at most maxRows rows; linkCols are visible column
    // numbers (1-based) drawn as links; keyFields are 1-based positions in the result's field
    // list kept out of sight and read back with GetKeyValue.
    void LoadData(int maxRows = AllRows, const QSet<int>& linkCols = {}, const QSet<int>& keyFields = {});
    // setDataSet + LoadData.
    void LoadData(const SqlResult& result, int maxRows = AllRows, const QSet<int>& linkCols = {},
                  const QSet<int>& keyFields = {});
    // Fills the grid from a listing (its compact table when it has one); its hidden fields are
    // the key fields.
    void LoadListing(const GridListing& listing, int maxRows = AllRows, const QSet<int>& linkCols = {});
    // Appends the totals row over the given visible columns (0 in each on an empty result). A
    // non-numeric cell shows an error box and leaves the grid as it was (no totals row); false then.
    bool AddTotals(const QSet<int>& sumCols);
    // The same, with the sums of some of those columns already made (column → sum of the loaded
    // table's cells of the column, in the table's order, as the grid would add them): a month's
    // statistics need not walk their 33,000 lines a second time. Used only while the grid holds
    // the table as loaded; otherwise the grid adds them up itself.
    bool AddTotals(const QSet<int>& sumCols, const QHash<int, double>& known);
    // Two rows, two columns, all cells empty, no marks, no keys.
    void ClearGrid();

    // --- reading -------------------------------------------------------------------------
    int RowCount() const; // header row included; 2 for an empty grid
    int ColCount() const; // row-number column included
    // Rows loaded from the data set (the totals row not counted); 0 when empty.
    int DataRowCount() const;
    bool HasTotals() const { return m_hasTotals; }
    bool isEmpty() const { return m_isEmpty; }
    // Text of a cell; row 0 gives the header.
    QString Cells(int col, int row) const;
    // Writes a cell (row 0: the header). A data cell keeps its text when the rows are sorted;
    // the next load forgets it.
    void SetCells(int col, int row, const QString& text);
    // Value of a hidden key field in a row; empty when the field is not a key field or the
    // row has no keys (the totals row, rows beyond the loaded ones).
    QString GetKeyValue(const QString& fieldName, int row) const;
    // Trimmed text of the cell under the first column whose trimmed header equals the caption;
    // the row-number cell when no header matches.
    QString GetCellText(int row, const QString& caption) const;
    // Visible column number of a caption, -1 when absent.
    int ColumnOf(const QString& caption) const;
    // Column 1.. whose field is compared as text when sorting.
    bool IsTextColumn(int col) const { return m_textCols.contains(col); }

    // --- selected cell -------------------------------------------------------------------
    int Row() const; // row of the current cell, 0 when none
    int Col() const;
    void setCurrentCell(int col, int row);
    int DblCliRow() const { return m_dblCliRow; }
    int DblCliCol() const { return m_dblCliCol; }

    // --- row marks -----------------------------------------------------------------------
    // Marks or unmarks a row, then emits OnSelectRow. With MuitSelect off, marking a row
    // unmarks the previous current select.
    void SetRowMark(int row, bool selected);
    // The same without the signal.
    void MarkRow(int row, bool selected);
    // Marks or unmarks every data row (never the totals row), no signal.
    void MarkAll(bool selected);
    bool IsRowMarked(int row) const;
    bool HasSelectEd() const;
    int CurrentSelect() const { return m_currentSelect; }
    // Marked data rows in grid order.
    QList<int> MarkedRows() const;

    // --- sorting -------------------------------------------------------------------------
    // Sorts the data rows by a visible column; the totals row stays last. Text columns go in
    // GBK byte order, the others as numbers (empty cells first). A non-numeric cell shows an
    // error box and leaves the order unchanged; false then.
    bool SortByColumn(int col, bool ascending);

    // --- properties ----------------------------------------------------------------------
    bool StretchCol() const { return m_stretchCol; }
    void setStretchCol(bool on);
    bool MuitSelect() const { return m_muitSelect; }
    void setMuitSelect(bool on) { m_muitSelect = on; }
    bool RowColor() const { return m_rowColor; }
    void setRowColor(bool on);
    bool IsLinkColumn(int col) const { return m_linkCols.contains(col); }

    // Called for every cell drawn with the row and a colour that starts black; the text takes
    // the colour it leaves (OnDrowRowColor).
    using DrowRowColorHandler = std::function<void(int row, QColor& color)>;
    void setOnDrowRowColor(DrowRowColorHandler handler);

    QMenu* contextMenu() const { return m_menu; }

signals:
    // After SetRowMark (user clicks on the check box and the context menu included).
    void OnSelectRow(int row, bool selected);
    // A cell was clicked / double-clicked; DblCliRow / DblCliCol are set before OnDblClick.
    void OnClick(int col, int row);
    void OnDblClick(int col, int row);

protected:
    // Enter goes on to the next control, as in every window, rather than to the next cell.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class SumGridModel;
    void loadTable(std::shared_ptr<const GridTable> table, int maxRows, const QSet<int>& linkCols, const QSet<int>& keyFields);
    int sourceRow(int row) const { return m_order.isEmpty() ? row - 1 : m_order[row - 1]; }
    bool hasTail() const { return m_hasTotals || m_rows == 0; }
    void buildMenu();
    void stretchColumns();
    void fitColumns();
    int contentWidth(int col, const QVector<int>& rows) const;
    void ensureMarks();
    void markSelection(bool selected);
    bool numericCell(const QString& text, int col, int row, double* value) const;
    QColor textColor(int col, int row) const;
    QColor background(int col, int row) const;
    bool linkCell(int col, int row) const;

    SumGridModel* m_model;
    QMenu* m_menu = nullptr;
    SqlResult m_dataSet;
    std::shared_ptr<const GridTable> m_table;
    QStringList m_headers{QString(), QString()};
    QVector<int> m_fieldOfCol; // table field of each column; -1 for column 0
    QVector<int> m_keyFieldIndexes; // table fields kept out of sight, in field order
    int m_rows = 0;             // data rows shown
    QVector<int> m_order;       // table row of each data row; empty while unsorted
    QHash<qint64, QString> m_written; // cells written by SetCells, by table row and column
    QHash<int, QString> m_writtenNumbers; // column 0 stays with the positions
    // The row after the data: the totals row, or the blank row of a grid without data.
    QStringList m_tail{QString(), QString()};
    bool m_loaded = false; // columns come from a result (not a cleared grid)
    QSet<int> m_linkCols;
    QSet<int> m_keyFields;
    QSet<int> m_textCols;
    QSet<int> m_sumCols;
    QVector<int> m_weights; // per visible column, for StretchCol
    QVector<bool> m_marks;  // per grid row
    int m_currentSelect = 0;
    int m_dblCliRow = 0;
    int m_dblCliCol = 0;
    bool m_isEmpty = true;
    bool m_hasTotals = false;
    bool m_stretchCol = false;
    bool m_muitSelect = true;
    bool m_rowColor = true;
    DrowRowColorHandler m_drowRowColor;
};


} // namespace qavo
