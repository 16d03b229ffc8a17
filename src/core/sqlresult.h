#pragma once
// A query result read whole. Date-times come back as "yyyy-MM-dd HH:mm:ss" text from both
// databases; field names are found without regard to case (PostgreSQL folds them to lower case).
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace qavo {

class GridTable;

class SqlResult {
public:
    QStringList fields;
    QVector<QVariantList> rows;

    // Reads every remaining row of an executed query.
    static SqlResult read(QSqlQuery& query);

    int RecordCount() const { return int(rows.size()); }
    bool isEmpty() const { return rows.isEmpty(); }
    int fieldIndex(const QString& name) const;

    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& field) const;
    QString text(int row, const QString& field) const { return value(row, field).toString(); }
    double number(int row, const QString& field) const { return value(row, field).toDouble(); }
    qint64 integer(int row, const QString& field) const;
    QDateTime dateTime(int row, const QString& field) const;
    // First field of the first row, or an invalid variant when there is none.
    QVariant scalar() const { return rows.isEmpty() || rows[0].isEmpty() ? QVariant() : rows[0][0]; }
};

// A grid listing: the rows with their captions, and the columns the grid keeps hidden
// (still readable per row by name). Large listings come as a compact table instead of data.
struct GridListing {
    SqlResult data;
    std::shared_ptr<const GridTable> table; // when set, the rows are here and data is empty
    QStringList hidden;
    bool ok = false;
    const QStringList& fields() const;
    int rowCount() const;
    QStringList visibleColumns() const;
    // 1-based field positions of the hidden columns, as the result grid takes its key fields.
    QSet<int> keyFields() const;
};

// Rows sorted by fields in the order staff know names in (GBK bytes: pinyin order), whatever
// the database's collation; a field not marked text compares as a number.
struct SortField {
    int column;
    bool text;
};
void sortRowsGbk(SqlResult& result, const QVector<SortField>& fields);

// "yyyy-MM-dd HH:mm:ss", the form every date-time travels in.
QString sqlDateTime(const QDateTime& t);
QString sqlDate(const QDate& d);
QDateTime parseSqlDateTime(const QVariant& v);

} // namespace qavo
