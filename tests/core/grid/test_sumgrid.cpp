/*
 * Exercises TSumGrid and GridTable. TSumGrid shows a result below header row 0, numbers its data
 * rows in column 0 and keeps chosen fields as hidden per-row keys; it can also add a totals row,
 * sort, mark rows and colour cells. GridTable is the compact column store a GridListing may carry.
 * Data goes in through LoadData (an SqlResult, a maximum row count, link columns and 1-based
 * hidden field positions) or through LoadListing. It is read back with Cells(col, row),
 * GetCellText and GetKeyValue, where data rows count from 1 and model rows from 0. MessageBox test
 * mode records the boxes raised on failure, and the database tests run once per backend row.
 */
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "support/testdb.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <limits>

using namespace qavo;

namespace {

// Builds an SqlResult by hand, so most grid tests need no database.
SqlResult result(const QStringList& fields, const QVector<QVariantList>& rows)
{
    SqlResult r;
    r.fields = fields;
    r.rows = rows;
    return r;
}

// Rooms with a hidden id and type id; amounts as the database hands them (numbers).
SqlResult rooms()
{
    // The four amounts sum to 112.5. The third amount is null and shows as an empty cell.
    return result({QStringLiteral("ROOM_ID"), QStringLiteral("客房名称"), QStringLiteral("TYPE_ID"), QStringLiteral("金额")},
                  {{qint64(7), QStringLiteral("张三"), qint64(1), 12.25},
                   {qint64(8), QStringLiteral("李四"), qint64(2), 0.25},
                   {qint64(9), QStringLiteral("王五"), qint64(3), QVariant()},
                   {qint64(10), QStringLiteral("赵六"), qint64(4), 100.0}});
}

// Cells of one column from row 1 to the last row, including the totals row when there is one.
QStringList column(const TSumGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.RowCount(); ++r)
        out << g.Cells(col, r);
    return out;
}

// The grid row whose column 1 holds the name; 0 when none.
int rowOfName(const TSumGrid& g, const QString& name)
{
    for (int r = 1; r < g.RowCount(); ++r)
        if (g.Cells(1, r) == name)
            return r;
    return 0;
}

// Finds a context-menu action by its visible text; gives nullptr when no action has that text.
QAction* menuAction(TSumGrid& g, const QString& text)
{
    for (QAction* a : g.contextMenu()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// English for the grid's own words; everything else stays as written.
class GridEnglish : public QTranslator {
public:
    // Overridden because a QTranslator with nothing loaded reports itself empty.
    bool isEmpty() const override { return false; }
    // Returning an empty string for anything not listed leaves the source text in use, so only the
    // row-number caption and the grid's own words change.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "Caption") == 0 && qstrcmp(source, "序号") == 0)
            return QStringLiteral("No.");
        if (qstrcmp(context, "qavo::TSumGrid") != 0)
            return {};
        // The totals word is mapped both with and without its leading space, since the grid shows
        // both forms.
        static const QHash<QString, QString> words{{QStringLiteral(" 合计"), QStringLiteral(" Total")},
                                                   {QStringLiteral("合计"), QStringLiteral("Total")},
                                                   {QStringLiteral("小计"), QStringLiteral("Subtotal")},
                                                   {QStringLiteral("全选"), QStringLiteral("Mark all")}};
        return words.value(QString::fromUtf8(source));
    }
};

} // namespace

class TestSumGrid : public QObject {
    Q_OBJECT
private slots:
    // Before each test, boxes are recorded rather than shown, and the record is emptied.
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::shown().clear();
    }

    void hiddenKeysAndCaptions()
    {
        TSumGrid g;
        // {1, 3} hides the first and third fields (ROOM_ID, TYPE_ID). That leaves ColCount 3 (row
        // number, name, amount) and RowCount 5 (header plus four rows).
        g.LoadData(rooms(), TSumGrid::AllRows, {}, {1, 3});
        QVERIFY(!g.isEmpty());
        QCOMPARE(g.ColCount(), 3);
        QCOMPARE(g.RowCount(), 5);
        QCOMPARE(g.Cells(0, 0), QStringLiteral("序号"));
        QCOMPARE(g.Cells(1, 0), QStringLiteral("客房名称"));
        QCOMPARE(g.Cells(2, 0), QStringLiteral("金额"));
        // Column 0 numbers the data rows from 1, so row 2 reads "2".
        QCOMPARE(g.Cells(0, 2), QStringLiteral("2"));

        // A key name that ends another key name must not pick up the other one's value.
        QCOMPARE(g.GetKeyValue(QStringLiteral("ROOM_ID"), 2), QStringLiteral("8"));
        QCOMPARE(g.GetKeyValue(QStringLiteral("TYPE_ID"), 2), QStringLiteral("2"));
        QCOMPARE(g.GetKeyValue(QStringLiteral("ID"), 2), QString());
        QCOMPARE(g.GetKeyValue(QStringLiteral("room_id"), 4), QStringLiteral("10")); // PostgreSQL folds names
        QCOMPARE(g.GetKeyValue(QStringLiteral("金额"), 1), QString());                // visible, not a key
        // Row 5 is past the four data rows, so it has no key.
        QCOMPARE(g.GetKeyValue(QStringLiteral("ROOM_ID"), 5), QString());

        // Captions are matched after trimming the name asked for. The null amount of row 3 reads
        // as empty.
        QCOMPARE(g.GetCellText(1, QStringLiteral(" 客房名称 ")), QStringLiteral("张三"));
        QCOMPARE(g.GetCellText(3, QStringLiteral("金额")), QString());
        // An unknown caption gives "3" here, the same text that column 0 shows for row 3.
        QCOMPARE(g.GetCellText(3, QStringLiteral("没有这列")), QStringLiteral("3"));

        // The totals row has no key, and DataRowCount still counts only the four data rows.
        QVERIFY(g.AddTotals({2}));
        QCOMPARE(g.GetKeyValue(QStringLiteral("ROOM_ID"), g.RowCount() - 1), QString());
        QCOMPARE(g.DataRowCount(), 4);
    }

    void maxRowsAndEmpty()
    {
        TSumGrid g;
        // A maximum of 2 keeps the first two data rows only: RowCount 3 is the header plus two.
        g.LoadData(rooms(), 2, {}, {1});
        QCOMPARE(g.RowCount(), 3);
        QCOMPARE(column(g, 1), (QStringList{QStringLiteral("张三"), QStringLiteral("李四")}));

        // An empty result keeps its captions over one blank row; totals show 0 under it.
        g.LoadData(result({QStringLiteral("A"), QStringLiteral("名称"), QStringLiteral("金额")}, {}), TSumGrid::AllRows, {}, {1});
        QVERIFY(g.isEmpty());
        QCOMPARE(g.RowCount(), 2);
        QCOMPARE(g.ColCount(), 3);
        QCOMPARE(g.DataRowCount(), 0);
        QCOMPARE(g.Cells(1, 0), QStringLiteral("名称"));
        QCOMPARE(g.Cells(2, 1), QString());
        QCOMPARE(g.GetKeyValue(QStringLiteral("A"), 1), QString());
        // Mark all over the blank row marks nothing, because it is not a data row.
        g.MarkAll(true);
        QVERIFY(!g.HasSelectEd());
        // The totals replace the blank row instead of adding one, so RowCount stays 2. The label
        // goes in column 1, and the column with no values sums to 0.
        QVERIFY(g.AddTotals({2}));
        QVERIFY(g.HasTotals());
        QCOMPARE(g.RowCount(), 2);
        QCOMPARE(g.Cells(1, 1), QStringLiteral(" 合计"));
        QCOMPARE(g.Cells(2, 1), QStringLiteral("0"));
        // Model row 0 is grid row 1, because the header is not a model row; the totals row there
        // has no check box.
        QVERIFY(!(g.model()->flags(g.model()->index(0, 0)) & Qt::ItemIsUserCheckable));

        // After ClearGrid the grid is a bare header and one blank row, two columns wide, with the
        // captions gone.
        g.ClearGrid();
        QCOMPARE(g.RowCount(), 2);
        QCOMPARE(g.ColCount(), 2);
        QCOMPARE(g.Cells(1, 0), QString());
        QCOMPARE(g.Cells(1, 1), QString());
    }

    void totals_data()
    {
        // Each data row gives the values of one summed column and the text the totals row must
        // show. The total uses the shortest decimal form, so 0.1 + 0.2 reads 0.3. Numeric texts
        // are trimmed, and empty or null cells are skipped.
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("total");
        QTest::newRow("plain shortest") << QVariantList{12.25, 0.25} << QStringLiteral("12.5");
        QTest::newRow("whole") << QVariantList{100.0, 200} << QStringLiteral("300");
        QTest::newRow("binary noise") << QVariantList{0.1, 0.2} << QStringLiteral("0.3");
        QTest::newRow("texts and blanks") << QVariantList{QStringLiteral(" 1.5 "), QString(), QVariant(), QStringLiteral("2")}
                                          << QStringLiteral("3.5");
        QTest::newRow("negative") << QVariantList{-5.5, 2} << QStringLiteral("-3.5");
    }
    void totals()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, total);
        QVector<QVariantList> rows;
        // Each value goes into column 1 and column 3; columns 2 and 4 hold text.
        for (const QVariant& v : values)
            rows << QVariantList{v, QStringLiteral("y"), v, QStringLiteral("z")};
        TSumGrid g;
        // Without the optional arguments nothing is hidden, so the grid shows the four fields
        // after the row-number column.
        g.LoadData(result({QStringLiteral("单价"), QStringLiteral("备注"), QStringLiteral("金额"), QStringLiteral("名称")}, rows));
        QVERIFY(g.AddTotals({1, 3}));
        const int last = g.RowCount() - 1;
        QCOMPARE(last, values.size() + 1);
        QCOMPARE(g.Cells(1, last), QStringLiteral(" 合计")); // the label wins over a summed column 1
        QCOMPARE(g.Cells(2, last), QStringLiteral(" "));
        QCOMPARE(g.Cells(3, last), total);
        QCOMPARE(g.Cells(4, last), QStringLiteral(" "));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Sums made elsewhere over the loaded table stand in the totals row; a grid whose cells
    // were written to since, or a column that is not all numbers, is added up by the grid.
    void knownSums_data()
    {
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("total");
        QTest::newRow("as loaded") << false << QStringLiteral("99");
        QTest::newRow("a cell written") << true << QStringLiteral("13");
    }
    void knownSums()
    {
        QFETCH(bool, written);
        QFETCH(QString, total);
        const QStringList fields{QStringLiteral("名称"), QStringLiteral("金额"), QStringLiteral("备注")};
        TSumGrid g;
        g.LoadListing(GridListing{{}, GridTable::fromResult(result(fields, {{QStringLiteral("a"), 1, QStringLiteral("x")},
                                                                           {QStringLiteral("b"), 2, QStringLiteral("y")}})),
                                  {}, true});
        // Writing 11 over the first amount means the grid must add it up itself: 11 + 2 = 13.
        if (written)
            g.SetCells(2, 1, QStringLiteral("11"));
        // Column 3 holds text, so the whole call fails even with a known sum for it.
        QVERIFY(!g.AddTotals({2, 3}, {{2, 99.0}, {3, 5.0}}));
        QVERIFY(!g.HasTotals()); // the text column still refuses, whatever was known
        MessageBox::shown().clear();
        // With nothing written, the known 99 is shown instead of the grid's own 1 + 2 = 3.
        QVERIFY(g.AddTotals({2}, {{2, 99.0}}));
        QCOMPARE(g.Cells(2, g.RowCount() - 1), total);
    }

    // A smaller load after a larger one with totals leaves no stale row in the view.
    void reloadShrinks()
    {
        TSumGrid g;
        const QStringList fields{QStringLiteral("名称"), QStringLiteral("金额")};
        g.LoadData(result(fields, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}}));
        QVERIFY(g.AddTotals({2}));
        // The model holds the data rows plus totals: 3 + 1 = 4.
        QCOMPARE(g.model()->rowCount(), 4);
        g.LoadData(result(fields, {{QStringLiteral("d"), 4}, {QStringLiteral("e"), 5}}));
        QVERIFY(g.AddTotals({2}));
        // After the smaller load, RowCount is header + 2 + totals = 4. The model has only 3 rows,
        // and its last row is the new totals of 4 + 5 = 9.
        QCOMPARE(g.RowCount(), 4);
        QCOMPARE(g.model()->rowCount(), 3);
        QCOMPARE(g.model()->index(2, 1).data().toString(), QStringLiteral(" 合计"));
        QCOMPARE(g.model()->index(2, 2).data().toString(), QStringLiteral("9"));
    }

    // A bad cell gives a box and leaves the grid as it was, still usable.
    void nonNumericCell()
    {
        TSumGrid g;
        // The amounts arrive as texts: "5" and "1" read as numbers, "abc" does not.
        g.LoadData(result({QStringLiteral("名称"), QStringLiteral("金额")},
                          {{QStringLiteral("b"), QStringLiteral("5")},
                           {QStringLiteral("a"), QStringLiteral("abc")},
                           {QStringLiteral("c"), QStringLiteral("1")}}));
        // One critical box names the bad text. No totals row is added, and RowCount is still the
        // header plus three rows.
        QVERIFY(!g.AddTotals({2}));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].icon, QMessageBox::Critical);
        QVERIFY(MessageBox::shown()[0].text.contains(QStringLiteral("abc")));
        QCOMPARE(g.RowCount(), 4);
        QVERIFY(!g.HasTotals());

        // Still usable: a column of texts sorts as text, and totals can be added afterwards.
        QVERIFY(g.IsTextColumn(2));
        // Column 1 sorts by name.
        QVERIFY(g.SortByColumn(1, true));
        QCOMPARE(column(g, 1), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        MessageBox::shown().clear();
        // Totals over no column still add a labelled row.
        QVERIFY(g.AddTotals({}));
        QCOMPARE(g.Cells(1, g.RowCount() - 1), QStringLiteral(" 合计"));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void sortNumericKeepsTotalsLast()
    {
        TSumGrid g;
        g.LoadData(rooms(), TSumGrid::AllRows, {}, {1, 3});
        // The totals of column 2 are 112.5, and row 1 is marked before the sort.
        QVERIFY(g.AddTotals({2}));
        g.MarkRow(1, true);

        QVERIFY(g.SortByColumn(2, true));
        // Blank first, then by value (100 after 12.25, which a text sort would not give).
        QCOMPARE(column(g, 2), (QStringList{QString(), QStringLiteral("0.25"), QStringLiteral("12.25"), QStringLiteral("100"),
                                            QStringLiteral("112.5")}));
        // Row numbers are rewritten in place after the sort, and the totals row has none.
        QCOMPARE(column(g, 0), (QStringList{"1", "2", "3", "4", ""}));
        QCOMPARE(g.Cells(1, 5), QStringLiteral(" 合计"));
        // Keys travel with their row; the mark stays on the position.
        QCOMPARE(g.GetKeyValue(QStringLiteral("ROOM_ID"), 1), QStringLiteral("9"));
        QCOMPARE(g.GetKeyValue(QStringLiteral("ROOM_ID"), 4), QStringLiteral("10"));
        // The mark on row 1 stays with the position, now the null-amount row.
        QVERIFY(g.IsRowMarked(1));

        // Through the context menu, on the current cell's column.
        g.setCurrentCell(2, 2);
        // setCurrentCell takes (col, row) in grid terms like Cells, so this sorts column 2
        // descending. 100 comes first, and row 1 is now the row with type 4.
        menuAction(g, QStringLiteral("降  序"))->trigger();
        QCOMPARE(column(g, 2).first(), QStringLiteral("100"));
        QCOMPARE(g.Cells(1, 5), QStringLiteral(" 合计"));
        QCOMPARE(g.GetKeyValue(QStringLiteral("TYPE_ID"), 1), QStringLiteral("4"));
    }

    void sortTextInGbkOrder()
    {
        TSumGrid g;
        g.LoadData(rooms(), TSumGrid::AllRows, {}, {1, 3});
        QVERIFY(g.SortByColumn(1, true));
        // GBK puts 李 (C0EE) before 王 (CDF5), 张 (D5C5) and 赵 (D5D4); code point order would not.
        QCOMPARE(column(g, 1), (QStringList{QStringLiteral("李四"), QStringLiteral("王五"), QStringLiteral("张三"),
                                            QStringLiteral("赵六")}));
        // A descending sort reverses the same order.
        QVERIFY(g.SortByColumn(1, false));
        QCOMPARE(column(g, 1).first(), QStringLiteral("赵六"));
    }

    // Number types of real databases decide how columns sort; dates sort as text.
    void typesFromDatabase_data() { test::addBackendColumn(); }
    void typesFromDatabase()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        // Ten groups: one named with a Chinese character and created later than the rest, and nine
        // named g0 to g8 created on successive days.
        const QString insert = QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')");
        QVERIFY(q.ExecSql(insert, {QStringLiteral("九"), QDateTime(QDate(2026, 3, 1), QTime(9, 0))}));
        for (int i = 0; i < 9; ++i)
            QVERIFY(q.ExecSql(insert, {QStringLiteral("g%1").arg(i), QDateTime(QDate(2025, 1, 10 + i), QTime(12, 0))}));
        // Aliases give a numeric id column and two text columns, for name and date.
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT RESOURCE_GROUP_ID AS \"编号\", GROUP_NAME AS \"名称\", CREATE_DATE AS \"日期\" "
                                           "FROM RESOURCE_GROUP ORDER BY GROUP_NAME")));
        TSumGrid g;
        g.LoadData(q.result());
        // IsTextColumn takes grid columns; the id column is numeric from the type the database
        // reports.
        QVERIFY(!g.IsTextColumn(1));
        QVERIFY(g.IsTextColumn(2));
        QVERIFY(g.IsTextColumn(3));
        // A descending numeric sort puts id 10 first; a text sort would put 9 before 10.
        QVERIFY(g.SortByColumn(1, false));
        QCOMPARE(g.GetCellText(1, QStringLiteral("编号")), QStringLiteral("10"));
        // Dates sort in their shown text form: the earliest g row comes first, and the group
        // created later ends on row 10.
        QVERIFY(g.SortByColumn(3, true));
        QCOMPARE(g.GetCellText(1, QStringLiteral("日期")), QStringLiteral("2025-01-10 12:00:00"));
        QCOMPARE(g.GetCellText(10, QStringLiteral("名称")), QStringLiteral("九"));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Cells stored compactly: every length and kind of value reads back as written, and the
    // fields around it are not disturbed, also across the table's buffers.
    // The totals row adds up what the grid shows: the loaded rows only, a written cell instead of
    // the table's value, whatever the order.
    void totalsOfShownCells_data()
    {
        QTest::addColumn<int>("maxRows");
        QTest::addColumn<int>("writtenRow"); // 0: none
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("total");
        // Amounts are 12.25, 0.25, null and 100. All rows give 112.5, and the first two give 12.5.
        // Writing 1000 over 李四's 0.25 gives 1112.25, and writing it into 王五's empty cell gives
        // 1112.5.
        QTest::newRow("all rows") << int(TSumGrid::AllRows) << 0 << false << "112.5";
        QTest::newRow("first two rows") << 2 << 0 << false << "12.5";
        QTest::newRow("a written cell") << int(TSumGrid::AllRows) << 2 << false << "1112.25";
        QTest::newRow("a written cell, sorted") << int(TSumGrid::AllRows) << 2 << true << "1112.25";
        QTest::newRow("written in an empty cell") << int(TSumGrid::AllRows) << 3 << false << "1112.5";
    }
    void totalsOfShownCells()
    {
        QFETCH(int, maxRows);
        QFETCH(int, writtenRow);
        QFETCH(bool, sorted);
        QFETCH(QString, total);
        TSumGrid g;
        // Here the hidden keys are given by field name rather than by position.
        g.LoadListing(GridListing{{}, GridTable::fromResult(rooms()), {QStringLiteral("ROOM_ID"), QStringLiteral("TYPE_ID")}, true},
                      maxRows);
        if (sorted)
            QVERIFY(g.SortByColumn(1, false));
        // The target row is found by name, so after the sort the same data row gets the value.
        if (writtenRow > 0)
            g.SetCells(2, rowOfName(g, rooms().rows[writtenRow - 1][1].toString()), QStringLiteral("1000"));
        QVERIFY(g.AddTotals({2}));
        QCOMPARE(g.Cells(2, g.RowCount() - 1), total);
    }

    // Rows in Unicode code point order (SQLite's binary order of UTF-8), which UTF-16 units
    // alone get wrong beyond U+FFFF; nulls first, equal names in their order.
    void gridTableSortsByCodePoint()
    {
        // Expected order: null (3), empty (8), "B" (4), "a" (9), "a " (6), both "b" in input order
        // (0, 11), both "中" (2, 7), U+E000 (10), U+FF01 (5), and U+20000 (1) last. As UTF-16 units
        // its leading surrogate would sort before U+E000.
        const QList<QVariant> names{QStringLiteral("b"),         QStringLiteral("\U00020000"), QStringLiteral("中"),
                                    QVariant(),                  QStringLiteral("B"),          QStringLiteral("\uFF01"),
                                    QStringLiteral("a "),        QStringLiteral("中"),          QStringLiteral(""),
                                    QStringLiteral("a"),         QStringLiteral("\uE000"),     QStringLiteral("b")};
        // The builder takes the field names; add() appends one cell, endRow() closes a row, and
        // finish() hands back the shared table.
        GridTable::Builder b({QStringLiteral("名"), QStringLiteral("序")});
        for (int i = 0; i < names.size(); ++i) {
            b.add(names[i]);
            b.add(i);
            b.endRow();
        }
        const std::shared_ptr<GridTable> t = b.finish();
        // Sorts by field 0, after which the rows are read back through field 1.
        t->sortByText(0);
        QStringList order;
        for (int r = 0; r < t->rowCount(); ++r)
            order << t->text(r, 1);
        QCOMPARE(order, (QStringList{"3", "8", "4", "9", "6", "0", "11", "2", "7", "10", "5", "1"}));
    }

    void gridTableCells_data()
    {
        // Each row gives the value of the middle field, the text it must read back as, and whether
        // the field counts as numeric. Null and empty text both read as empty, but only null
        // answers isNull. Bytes read as (BLOB).
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("null") << QVariant() << QString() << false;
        QTest::newRow("empty text") << QVariant(QString(QLatin1String(""))) << QString() << false;
        QTest::newRow("chinese") << QVariant(QStringLiteral("张三丰")) << QStringLiteral("张三丰") << false;
        QTest::newRow("longer than a short length") << QVariant(QString(40000, QLatin1Char('x'))) << QString(40000, QLatin1Char('x')) << false;
        QTest::newRow("exactly 0x8000") << QVariant(QString(0x8000, QLatin1Char('y'))) << QString(0x8000, QLatin1Char('y')) << false;
        QTest::newRow("largest integer") << QVariant(std::numeric_limits<qint64>::max()) << QStringLiteral("9223372036854775807") << true;
        QTest::newRow("negative integer") << QVariant(-42) << QStringLiteral("-42") << true;
        QTest::newRow("unsigned") << QVariant(std::numeric_limits<quint64>::max()) << QStringLiteral("18446744073709551615") << true;
        QTest::newRow("amount") << QVariant(12.50) << QStringLiteral("12.5") << true;
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2025, 3, 1), QTime(18, 5, 9))) << QStringLiteral("2025-03-01 18:05:09") << false;
        QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02", 2)) << QStringLiteral("(BLOB)") << false;
    }
    void gridTableCells()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        const int rows = 120; // long values fill more than one buffer
        GridTable::Builder b({QStringLiteral("前"), QStringLiteral("值"), QStringLiteral("后")});
        for (int r = 0; r < rows; ++r) {
            b.add(r);
            b.add(value);
            b.add(QStringLiteral("行%1").arg(r));
            b.endRow();
        }
        const std::shared_ptr<GridTable> t = b.finish();
        QCOMPARE(t->rowCount(), rows);
        QCOMPARE(t->isNumeric(1), numeric);
        QVERIFY(t->isNumeric(0));
        QVERIFY(!t->isNumeric(2));
        // Spot-checks the first, second, middle and last rows.
        for (int r : {0, 1, rows / 2, rows - 1}) {
            QCOMPARE(t->text(r, 0), QString::number(r));
            QCOMPARE(t->text(r, 1), text);
            QCOMPARE(t->isNull(r, 1), value.isNull());
            QCOMPARE(t->text(r, 2), QStringLiteral("行%1").arg(r));
        }
        // A row or field past the end reads as empty.
        QCOMPARE(t->text(rows, 0), QString());
        QCOMPARE(t->text(0, 3), QString());
        // fieldIndex counts fields from 0.
        QCOMPARE(t->fieldIndex(QStringLiteral("值")), 1);
    }

    // A written cell stays with its data row through sorts (written before or after one); the
    // header, the totals row and the row numbers stay in place.
    void setCells_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("sortFirst");
        QTest::addColumn<QString>("followsName"); // empty: the cell keeps its position
        // Before any sort, row 1 is 张三. After the ascending name sort, row 1 is 李四 and row 2 is
        // 王五. Row 5 is the totals row.
        QTest::newRow("header") << 2 << 0 << false << QString();
        QTest::newRow("row number") << 0 << 2 << false << QString();
        QTest::newRow("totals row") << 2 << 5 << false << QString();
        QTest::newRow("totals row, sorted first") << 2 << 5 << true << QString();
        QTest::newRow("data cell") << 2 << 1 << false << QStringLiteral("张三");
        QTest::newRow("data cell, sorted first") << 2 << 1 << true << QStringLiteral("李四");
        QTest::newRow("name column, sorted first") << 1 << 2 << true << QStringLiteral("王五");
    }
    void setCells()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(bool, sortFirst);
        QFETCH(QString, followsName);
        TSumGrid g;
        g.LoadData(rooms(), TSumGrid::AllRows, {}, {1, 3});
        QVERIFY(g.AddTotals({2}));
        if (sortFirst)
            QVERIFY(g.SortByColumn(1, true));
        const QString written = QStringLiteral("5000"); // a number, so that column 2 still sorts
        // The key is read before writing, so the data row can be found again after the sorts.
        const QString key = g.GetKeyValue(QStringLiteral("ROOM_ID"), row);
        g.SetCells(col, row, written);
        QCOMPARE(g.Cells(col, row), written);
        // Row 0 writes the caption, seen through the model's header data; other rows appear at
        // model row - 1.
        if (row == 0)
            QCOMPARE(g.model()->headerData(col, Qt::Horizontal).toString(), written);
        else
            QCOMPARE(g.model()->index(row - 1, col).data().toString(), written);

        // Sorts by name descending, then by amount descending.
        QVERIFY(g.SortByColumn(1, false));
        QVERIFY(g.SortByColumn(2, false)); // a numeric sort over the written text too
        if (followsName.isEmpty()) {
            QCOMPARE(g.Cells(col, row), written);
        } else {
            int at = 0;
            // Finds where the written data row ended up, through its hidden key.
            for (int r = 1; r <= g.DataRowCount(); ++r)
                if (g.GetKeyValue(QStringLiteral("ROOM_ID"), r) == key)
                    at = r;
            QVERIFY(at > 0);
            QCOMPARE(g.Cells(col, at), written);
            if (col != 1)
                QCOMPARE(g.Cells(1, at), followsName);
            // The written text appears exactly once, so it moved with its row rather than staying
            // behind as well.
            QCOMPARE(column(g, col).count(written), 1);
        }
        QCOMPARE(g.Cells(1, 5), QStringLiteral(" 合计"));
        // On the totals row, the written text replaces the total.
        if (row == 5)
            QCOMPARE(g.GetCellText(5, QStringLiteral("金额")), written);

        // The next load forgets what was written.
        g.LoadData(rooms(), TSumGrid::AllRows, {}, {1, 3});
        QVERIFY(!column(g, col).contains(written));
        QVERIFY(g.Cells(col, 0) != written);
    }

    // A listing read into a compact table shows, sorts and keys its rows exactly like the same
    // listing read whole; an empty one keeps its captions.
    void tableListing_data() { test::addBackendColumn(); }
    void tableListing()
    {
        QAVO_OPEN_FRESH_DB();
        TPublic q;
        const QString insert = QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES(?, ?, ?)");
        const QStringList names{QStringLiteral("张三"), QStringLiteral("李四"), QStringLiteral("王五"), QStringLiteral("赵六"), QStringLiteral("g9")};
        // Five groups; the third has a null STATE.
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(q.ExecSql(insert, {names[i], QDateTime(QDate(2025, 1, 10 + i), QTime(12, 0)),
                                       i == 2 ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QStringLiteral("G0A"))}));
        // GID is a hidden key, 编号 is GID * 10 as a computed number column, and the WHERE clause
        // with "-" keeps all five rows.
        const QString sql = QStringLiteral("SELECT RESOURCE_GROUP_ID AS GID, GROUP_NAME AS \"名称\", RESOURCE_GROUP_ID * 10 AS \"编号\", "
                                           "CREATE_DATE AS \"日期\", STATE AS \"状态\" FROM RESOURCE_GROUP WHERE GROUP_NAME <> ? "
                                           "ORDER BY RESOURCE_GROUP_ID");
        const QStringList hidden{QStringLiteral("GID")};

        TSumGrid whole, compact;
        // whole reads the listing as a full result set. compact reads it into a GridTable, and its
        // DataSet stays empty.
        whole.LoadListing(q.OpenListing(sql, {QStringLiteral("-")}, hidden));
        const GridListing listing = q.OpenTableListing(sql, {QStringLiteral("-")}, hidden);
        QVERIFY(listing.ok);
        QVERIFY(listing.table);
        QCOMPARE(listing.rowCount(), names.size());
        compact.LoadListing(listing);
        QVERIFY(compact.DataSet().isEmpty());

        // Compares every cell, the key of every row, and the text or number type of each column.
        const auto same = [&] {
            QCOMPARE(compact.RowCount(), whole.RowCount());
            QCOMPARE(compact.ColCount(), whole.ColCount());
            for (int r = 0; r < whole.RowCount(); ++r) {
                for (int c = 0; c < whole.ColCount(); ++c)
                    QCOMPARE(compact.Cells(c, r), whole.Cells(c, r));
                QCOMPARE(compact.GetKeyValue(QStringLiteral("GID"), r), whole.GetKeyValue(QStringLiteral("GID"), r));
            }
            for (int c = 1; c < whole.ColCount(); ++c)
                QCOMPARE(compact.IsTextColumn(c), whole.IsTextColumn(c));
        };
        same();
        // ColCount 5 is the row-number column plus 名称, 编号, 日期 and 状态, with GID hidden.
        QCOMPARE(compact.ColCount(), 5);
        QVERIFY(!compact.IsTextColumn(2));
        QCOMPARE(compact.GetCellText(1, QStringLiteral("日期")), QStringLiteral("2025-01-10 12:00:00"));

        // Text in GBK order, numbers as numbers; the key follows its row.
        QVERIFY(compact.SortByColumn(1, true) && whole.SortByColumn(1, true));
        // The ASCII name sorts before the Chinese ones, which follow GBK order.
        QCOMPARE(column(compact, 1), (QStringList{QStringLiteral("g9"), QStringLiteral("李四"), QStringLiteral("王五"),
                                                  QStringLiteral("张三"), QStringLiteral("赵六")}));
        // Key names match without regard to case. 赵六 was the fourth insert, so its GID is 4.
        QCOMPARE(compact.GetKeyValue(QStringLiteral("gid"), rowOfName(compact, QStringLiteral("赵六"))), QStringLiteral("4"));
        same();
        QVERIFY(compact.AddTotals({2}) && whole.AddTotals({2}));
        // A descending sort by 编号 puts g9 (GID 5, 50) first. The totals on row 6 are 10 + 20 + 30
        // + 40 + 50 = 150.
        QVERIFY(compact.SortByColumn(2, false) && whole.SortByColumn(2, false));
        QCOMPARE(compact.GetCellText(1, QStringLiteral("名称")), QStringLiteral("g9"));
        QCOMPARE(compact.GetKeyValue(QStringLiteral("GID"), 1), QStringLiteral("5"));
        QCOMPARE(compact.GetCellText(6, QStringLiteral("编号")), QStringLiteral("150"));
        same();

        // No rows: the captions stay, and the totals row shows 0.
        compact.LoadListing(q.OpenTableListing(sql, {QStringLiteral("g9")}, hidden));
        // Excluding g9 still leaves four rows, so the grid is not empty.
        QVERIFY(!compact.isEmpty());
        // LIMIT 0 returns the columns with no rows.
        compact.LoadListing(q.OpenTableListing(sql + QStringLiteral(" LIMIT 0"), {QStringLiteral("g9")}, hidden));
        QVERIFY(compact.isEmpty());
        QCOMPARE(compact.Cells(2, 0), QStringLiteral("编号"));
        QVERIFY(compact.AddTotals({2}));
        // GetCellText gives the totals label without its leading space.
        QCOMPARE(compact.GetCellText(1, QStringLiteral("编号")), QStringLiteral("0"));
        QCOMPARE(compact.GetCellText(1, QStringLiteral("名称")), QStringLiteral("合计"));
        QCOMPARE(compact.GetKeyValue(QStringLiteral("GID"), 1), QString());
        QVERIFY(MessageBox::shown().isEmpty());

        // A failed listing clears the grid.
        test::ReportedErrors errors;
        // The error is reported once, and the grid falls back to the same two-by-two shape as
        // ClearGrid.
        compact.LoadListing(q.OpenTableListing(QStringLiteral("SELECT NO_SUCH_COLUMN FROM RESOURCE_GROUP")));
        QCOMPARE(errors.reports.size(), 1);
        QVERIFY(compact.isEmpty());
        QCOMPARE(compact.ColCount(), 2);
        QCOMPARE(compact.RowCount(), 2);
    }

    // Enter in the grid goes on to the next control; other keys still move the current cell.
    void enterMovesFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("down") << int(Qt::Key_Down) << false;
    }
    void enterMovesFocus()
    {
        QFETCH(int, key);
        QFETCH(bool, leaves);
        QWidget w;
        auto* before = new QLineEdit(&w);
        auto* g = new TSumGrid(&w);
        auto* after = new QLineEdit(&w);
        auto* layout = new QHBoxLayout(&w);
        layout->addWidget(before);
        layout->addWidget(g);
        layout->addWidget(after);
        g->LoadData(rooms(), TSumGrid::AllRows, {}, {1});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        g->setFocus();
        QTRY_VERIFY(g->hasFocus());
        // Column 1, row 2, in the grid's (col, row) order.
        g->setCurrentCell(1, 2);
        QTest::keyClick(g, Qt::Key(key));
        QCOMPARE(after->hasFocus(), leaves);
        QCOMPARE(g->hasFocus(), !leaves);
        // Enter leaves the current cell on row 2, while Down moves it to row 3.
        QCOMPARE(g->Row(), leaves ? 2 : 3);
        QCOMPARE(g->Col(), 1);
    }

    void marks_data()
    {
        QTest::addColumn<bool>("muitSelect");
        QTest::newRow("several") << true;
        QTest::newRow("one at a time") << false;
    }
    void marks()
    {
        QFETCH(bool, muitSelect);
        TSumGrid g;
        g.setMuitSelect(muitSelect);
        g.LoadData(rooms(), TSumGrid::AllRows, {}, {1});
        QVERIFY(g.AddTotals({4}));
        QSignalSpy selected(&g, &TSumGrid::OnSelectRow);

        // Each SetRowMark raises OnSelectRow. With single selection, marking row 3 unmarks row 1,
        // and CurrentSelect is the last row marked.
        g.SetRowMark(1, true);
        g.SetRowMark(3, true);
        QCOMPARE(selected.size(), 2);
        QCOMPARE(g.CurrentSelect(), 3);
        QCOMPARE(g.IsRowMarked(1), muitSelect);
        QVERIFY(g.IsRowMarked(3));
        QCOMPARE(g.MarkedRows(), muitSelect ? (QList<int>{1, 3}) : (QList<int>{3}));

        // MarkRow false unmarks row 3 without an event. In multi-selection, row 1 is still marked.
        g.MarkRow(3, false);
        QCOMPARE(selected.size(), 2); // MarkRow raises no event
        QCOMPARE(g.HasSelectEd(), muitSelect);

        // Mark all never marks the totals row, so actions over marked rows never see it.
        g.MarkAll(true);
        QCOMPARE(g.MarkedRows(), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!g.IsRowMarked(5));
        // A row far past the end is simply not marked.
        QVERIFY(!g.IsRowMarked(99));
        menuAction(g, QStringLiteral("全部取消"))->trigger();
        QVERIFY(!g.HasSelectEd());

        // The check box in column 0 marks through SetRowMark; the totals row has none.
        QVERIFY(g.model()->setData(g.model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(g.IsRowMarked(2));
        QCOMPARE(selected.size(), 3);
        // The signal carries grid row 2 for model row 1.
        QCOMPARE(selected.last().at(0).toInt(), 2);
        QVERIFY(!(g.model()->flags(g.model()->index(4, 0)) & Qt::ItemIsUserCheckable));

        g.setCurrentCell(1, 4);
        // The action marks the current cell's row, 4. In single selection this unmarks row 2.
        menuAction(g, QStringLiteral("选   择"))->trigger();
        QVERIFY(g.IsRowMarked(4));
        QCOMPARE(g.IsRowMarked(2), muitSelect);
        menuAction(g, QStringLiteral("取消选择"))->trigger();
        QVERIFY(!g.IsRowMarked(4));
    }

    // Widths follow the columns' weights; a header longer than its values widens its column.
    void stretchColumns()
    {
        TSumGrid g;
        g.setStretchCol(true);
        g.resize(600, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.LoadData(result({QStringLiteral("很长很长的列标题文字"), QStringLiteral("B")},
                          {{QStringLiteral("a"), QStringLiteral("bbbb")}, {QStringLiteral("c"), QStringLiteral("dd")}}));
        // The expected ratio of 20 to 4 reflects column 1's long caption against column 2's
        // longest four-letter value.
        const double ratio = double(g.columnWidth(1)) / g.columnWidth(2);
        QVERIFY2(qAbs(ratio - 20.0 / 4.0) < 0.2, qPrintable(QString::number(ratio)));
        const int before = g.columnWidth(1);
        g.resize(1000, 200);
        // Widening the grid widens the weighted columns.
        QVERIFY(g.columnWidth(1) > before);

        // In a narrow grid no title is cut, Latin ones (English captions) included.
        TSumGrid narrow;
        narrow.setStretchCol(true);
        narrow.resize(220, 120);
        narrow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&narrow));
        narrow.LoadData(result({QStringLiteral("Bill no."), QStringLiteral("Customer"), QStringLiteral("Room")},
                               {{QStringLiteral("15"), QStringLiteral("王"), QStringLiteral("牡丹厅")}}));
        // Each column is at least as wide as its header's size hint, so no caption is cut.
        for (int c = 1; c < narrow.ColCount(); ++c)
            QVERIFY2(narrow.columnWidth(c) >= narrow.horizontalHeader()->sectionSizeHint(c), qPrintable(narrow.Cells(c, 0)));
    }

    // Reports write their subtotal rows in the language in force: they keep their colour and lose
    // their links as in Chinese, and the totals row is worded in that language.
    void translatedWords()
    {
        GridEnglish english;
        QCoreApplication::installTranslator(&english);
        TSumGrid g;
        // The row named with the translated subtotal word is taken as a subtotal row, and column 2
        // is a link column.
        g.LoadData(result({QStringLiteral("名称"), QStringLiteral("单号")},
                          {{QStringLiteral("甲"), 1}, {QStringLiteral("Subtotal"), 1}, {QStringLiteral("乙"), 2}}),
                   TSumGrid::AllRows, {2});
        QVERIFY(g.AddTotals({2}));
        QCOMPARE(g.Cells(0, 0), QStringLiteral("No."));
        QCOMPARE(g.Cells(1, g.RowCount() - 1), QStringLiteral(" Total"));
        // The sum 4 = 1 + 1 + 2 includes the subtotal row's 1.
        QCOMPARE(g.Cells(2, g.RowCount() - 1), QStringLiteral("4"));
        QVERIFY(menuAction(g, QStringLiteral("Mark all")));
        // Both helpers take a grid row and a model column, hence row - 1.
        const auto fg = [&](int row, int col) { return g.model()->index(row - 1, col).data(Qt::ForegroundRole).value<QColor>(); };
        const auto bg = [&](int row, int col) { return g.model()->index(row - 1, col).data(Qt::BackgroundRole).value<QColor>(); };
        QCOMPARE(fg(1, 2), QColor(0, 0, 0xFF));  // link
        QVERIFY(fg(2, 2) != QColor(0, 0, 0xFF)); // no link on a subtotal row
        QCOMPARE(bg(2, 1), QColor(0xF3, 0xDD, 0xFB));
        QVERIFY(fg(4, 2) != QColor(0, 0, 0xFF)); // nor on the totals row
        // Removed so that the following tests see the Chinese words again.
        QCoreApplication::removeTranslator(&english);
    }

    void doubleClickAndColours()
    {
        TSumGrid g;
        g.LoadData(result({QStringLiteral("名称"), QStringLiteral("单号")},
                          {{QStringLiteral("甲"), 1}, {QStringLiteral("小计"), 1}, {QStringLiteral("乙"), 2}}),
                   TSumGrid::AllRows, {2});
        g.resize(400, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy dbl(&g, &TSumGrid::OnDblClick);
        // Model row 2 is grid row 3, in column 2.
        const QModelIndex cell = g.model()->index(2, 2);
        const QPoint p = g.visualRect(cell).center();
        // A single click first, then the double click: exactly one OnDblClick, which records row
        // 3, column 2.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(dbl.size(), 1);
        QCOMPARE(g.DblCliRow(), 3);
        QCOMPARE(g.DblCliCol(), 2);

        // A click on the check box of column 0 marks the row.
        QSignalSpy marked(&g, &TSumGrid::OnSelectRow);
        const QRect box = g.visualRect(g.model()->index(0, 0));
        // Clicks 10 pixels inside the left edge of row 1's column 0, where its check box lies.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
        QVERIFY(g.IsRowMarked(1));
        QCOMPARE(marked.size(), 1);

        const auto fg = [&](int row, int col) { return g.model()->index(row - 1, col).data(Qt::ForegroundRole).value<QColor>(); };
        const auto bg = [&](int row, int col) { return g.model()->index(row - 1, col).data(Qt::BackgroundRole).value<QColor>(); };
        QCOMPARE(fg(1, 2), QColor(0, 0, 0xFF));  // link
        QVERIFY(fg(2, 2) != QColor(0, 0, 0xFF)); // no link on a subtotal row
        // Plain data cells, the subtotal row and column 0 each get their own background.
        QCOMPARE(bg(1, 1), QColor(0xFE, 0xFF, 0xD9));
        QCOMPARE(bg(2, 1), QColor(0xF3, 0xDD, 0xFB));
        QCOMPARE(bg(2, 0), QColor(0xF5, 0xFA, 0xFA));
        // The callback gets a grid row and the text colour to change; it turns row 3 green.
        g.setOnDrowRowColor([](int row, QColor& c) {
            if (row == 3)
                c = Qt::green;
        });
        QCOMPARE(fg(3, 1), QColor(Qt::green));
        // Once the callback is set, its colour is used for the text of every row, links included:
        // row 1's link cell keeps the black the callback left unchanged.
        QCOMPARE(fg(1, 2), QColor(Qt::black));
    }
};

QTEST_MAIN(TestSumGrid)
#include "test_sumgrid.moc"
