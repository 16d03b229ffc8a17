#pragma once
// A read-only query result kept compact for the result grid: every cell already in the text the
// grid shows, packed row after row into large buffers. A listing of 200,000 customers costs a few
// bytes per cell instead of a QVariant and a QString each.
#include "sqlresult.h"

#include <QStringList>
#include <QStringView>
#include <QVector>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace qavo {

class GridTable {
public:
    const QStringList& fields() const { return m_fields; }
    int fieldCount() const { return int(m_fields.size()); }
    int rowCount() const { return int(m_rows.size()); }
    int fieldIndex(const QString& name) const; // without regard to case; -1 when absent

    // A field is numeric when every value it holds is a number; an all-null field is text.
    bool isNumeric(int field) const { return field >= 0 && field < m_numeric.size() && m_numeric[field]; }

    bool isNull(int row, int field) const;
    // The cell as the grid shows it; empty for null and out of range. The view lives as long
    // as the table.
    QStringView view(int row, int field) const;
    QString text(int row, int field) const { return view(row, field).toString(); }
    // The cell read as a number, as QString::toDouble reads its text; false for null and text.
    bool number(int row, int field, double* value) const;
    // A cell's text read as number() reads it.
    static bool numberOf(QStringView text, double* value);
    // Every cell of a row in one walk (out holds fieldCount() views; null cells give a null view).
    void cells(int row, QStringView* out) const;
    // Walks in a sorted order jump about the table: asking for a row some steps ahead hides
    // the wait for memory.
    void prefetch(int row) const;

    // Rows ordered by a field: its distinct texts (handed over in the order first seen) are put
    // in order by `order`, which false stops (the rows stay as they were); the rows then follow
    // their text, nulls first or last, equal texts keeping their rows' order.
    using TextOrder = std::function<bool(std::vector<QStringView>& texts)>;
    bool sortByTexts(int field, const TextOrder& order, bool nullsFirst);
    // In Unicode code point order (the byte order of UTF-8, SQLite's binary collation), nulls first.
    void sortByText(int field);

    // Reads every remaining row of an executed query. On PostgreSQL and SQLite the cells are
    // taken from the driver's own result, without a QVariant each; the text is the same.
    // Null, with *error set, when the statement fails while its rows are read.
    static std::shared_ptr<GridTable> read(QSqlQuery& query, QSqlError* error = nullptr);
    // The same through Qt's values only.
    static std::shared_ptr<GridTable> readValues(QSqlQuery& query);
    static std::shared_ptr<GridTable> fromResult(const SqlResult& result);

    // Fills a table field by field; values go in as the database hands them.
    class Builder {
    public:
        explicit Builder(const QStringList& fields);
        void add(const QVariant& value); // the next field of the current row
        void addNull();
        // A cell already in the grid's text: digits of an integer, or text.
        void addText(QStringView text, bool number);
        void addUtf8(const char* bytes, qsizetype size);
        void endRow();
        std::shared_ptr<GridTable> finish();

    private:
        void put(QStringView text);
        std::shared_ptr<GridTable> m_table;
        std::u16string m_row; // the row being built, moved into a buffer whole
        std::u16string m_scratch;
        QVector<bool> m_sawNumber, m_sawText;
        int m_field = 0;
    };

private:
    struct RowRef {
        quint32 chunk;
        quint32 offset;
    };
    const char16_t* rowStart(int row) const;

    QStringList m_fields;
    QVector<bool> m_numeric;
    // Each row is its cells one after the other: a length unit (two for long cells, NullMark for
    // null) and the characters. A row never straddles two buffers.
    std::vector<std::u16string> m_chunks;
    std::vector<RowRef> m_rows;
};

// A cheap hash and equality of short texts (a listing's item names), for maps that are asked
// once per row: Qt's seeded string hash costs more than the rest of such a pass.
struct TextViewHash {
    size_t operator()(QStringView v) const noexcept
    {
        size_t h = 1469598103934665603ull;
        for (const QChar c : v)
            h = (h ^ c.unicode()) * 1099511628211ull;
        return h;
    }
};
struct TextViewEqual {
    bool operator()(QStringView a, QStringView b) const noexcept
    {
        return a.size() == b.size() && std::equal(a.utf16(), a.utf16() + a.size(), b.utf16());
    }
};

// Shortest plain decimal of a number: 12.5, 100, 0.3 (never 12.50 or 1e+02).
QString plainNumber(double value);
// The number plainNumber shows: rounded to fifteen significant digits.
double fifteenDigits(double value);
// A value as the grid shows it: numbers plain, bytes as "(BLOB)", date-times as
// "yyyy-MM-dd HH:mm:ss"; null gives a null string.
QString gridCellText(const QVariant& value);
bool isNumericValue(const QVariant& value);

// Reads the remaining rows of an executed PostgreSQL query into *into straight from the
// driver's result: the values SqlResult::read gives, without parsing and printing date-times.
// False when the query is not one it can read (another driver, direct reading off); nothing is
// read then.
bool readPgRows(QSqlQuery& query, SqlResult* into);

// PostgreSQL: two reads sent at once (libpq's pipeline), so that the server runs the second
// while the first's rows are taken in here; the rows are those GridTable::read and
// readPgRows give. Values are bound ones ('?' in the text). False when the pipeline cannot be
// used (another driver, direct reading off, the connection busy or lost, a value or column of
// a kind left to Qt) or a statement failed: nothing is kept then, and the caller runs them one
// after the other through Qt, which reports a failure as usual. Without a second statement the
// first alone is read, whole.
bool readPgPipelined(const QSqlDatabase& db, const QString& firstSql, const QVariantList& firstParams,
                     std::shared_ptr<GridTable>* first, const QString& secondSql, const QVariantList& secondParams,
                     SqlResult* second);

// The listing's table rows ordered as GridTable::sortByTexts orders them; a table shared with
// someone else is copied first. False when the order could not be had.
bool sortListingRows(GridListing& listing, int field, const GridTable::TextOrder& order, bool nullsFirst);
// Texts in Unicode code point order.
bool codePointLess(QStringView a, QStringView b);

// Direct reading: cells taken from libpq's and SQLite's own results (the handles Qt hands out)
// rather than through a QVariant each. On unless the setting database/directRead is false.
bool directReadingEnabled();
void setDirectReading(bool on); // for this process, over the setting
// Whether reads on this database go straight to the client library: direct reading is on, and
// the library linked here is the one Qt's driver uses (checked once per process and driver
// with a statement of its own, so call it before a query of the connection is under way). On
// PostgreSQL such reads take the whole result in one go (the query is not forward-only).
bool readsDirectly(const QSqlDatabase& db);
// Whether this thread has read a large whole PostgreSQL result since the last release: its
// query should not be kept with the result in it (a year of bill lines is over 100 MB of
// libpq's blocks).
bool largeResultRead();
// Once that result is cleared: its memory goes back to the system rather than staying with
// the process.
void releaseLargeResultMemory();

} // namespace qavo
