/*
 * Reads a query's rows whole into memory, turning dates and date-times into one text form. Values
 * are looked up by position or by case-insensitive name, and lookups out of range give an invalid
 * variant. A grid listing answers from its compact table when one is set, else from its read rows.
 * Rows can also be reordered by their GBK bytes or by number.
 */
#include "sqlresult.h"

#include "gbk.h"
#include "gridtable.h"

#include <QSqlRecord>

#include <algorithm>

namespace qavo {

QString sqlDateTime(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString sqlDate(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QDateTime parseSqlDateTime(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    QString s = v.toString().trimmed();
    // A 'T' separator becomes a space, and anything past the seconds, such as a fraction or zone,
    // is cut off. If that fails, the first ten characters are tried as a date at midnight; text
    // matching neither form gives an invalid date-time.
    s.replace(QLatin1Char('T'), QLatin1Char(' '));
    QDateTime t = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime(QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return t;
}

namespace {
QVariant normalise(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: return sqlDateTime(v.toDateTime());
    // A date becomes its midnight in the date-time form, so every read value travels as the same
    // text.
    case QMetaType::QDate: return sqlDateTime(QDateTime(v.toDate(), QTime(0, 0)));
    default: return v;
    }
}
} // namespace

SqlResult SqlResult::read(QSqlQuery& query)
{
    SqlResult r;
    const QSqlRecord rec = query.record();
    const int n = rec.count();
    for (int i = 0; i < n; ++i)
        r.fields << rec.fieldName(i);
    while (query.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << normalise(query.value(i));
        r.rows << row;
    }
    return r;
}

int SqlResult::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant SqlResult::value(int row, int column) const
{
    // The column is checked against the row's own length. A name that is not found arrives here as
    // -1 and gives an invalid variant.
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return {};
    return rows[row][column];
}

QVariant SqlResult::value(int row, const QString& field) const
{
    return value(row, fieldIndex(field));
}

qint64 SqlResult::integer(int row, const QString& field) const
{
    const QVariant v = value(row, field);
    // A real is rounded, so 2.5 gives 3; a missing field gives 0.
    if (v.metaType().id() == QMetaType::Double)
        return qRound64(v.toDouble());
    return v.toLongLong();
}

QDateTime SqlResult::dateTime(int row, const QString& field) const
{
    return parseSqlDateTime(value(row, field));
}

const QStringList& GridListing::fields() const
{
    return table ? table->fields() : data.fields;
}

int GridListing::rowCount() const
{
    return table ? table->rowCount() : data.RecordCount();
}

QStringList GridListing::visibleColumns() const
{
    QStringList out;
    for (const QString& f : fields()) {
        bool hide = false;
        for (const QString& h : hidden)
            hide = hide || f.compare(h, Qt::CaseInsensitive) == 0;
        if (!hide)
            out << f;
    }
    return out;
}

QSet<int> GridListing::keyFields() const
{
    QSet<int> out;
    for (const QString& h : hidden) {
        const int i = table ? table->fieldIndex(h) : data.fieldIndex(h);
        if (i >= 0)
            out.insert(i + 1);
    }
    return out;
}

void sortRowsGbk(SqlResult& r, const QVector<SortField>& keys)
{
    struct Row {
        QVariantList values;
        QVector<QByteArray> gbk;
    };
    QVector<Row> rows;
    rows.reserve(r.rows.size());
    for (QVariantList& values : r.rows) {
        // The values are moved out, and each text key is converted to GBK once per row rather than
        // once per comparison. Numeric keys get an empty slot, so slot i always belongs to key i.
        Row row{std::move(values), {}};
        for (const SortField& k : keys)
            row.gbk << (k.text ? toGbk(row.values.value(k.column).toString()) : QByteArray());
        rows << std::move(row);
    }
    // The sort is stable, so rows equal on every key keep their order. A column past a row's end
    // reads as empty text or 0, as does non-numeric text in a number key.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        for (int i = 0; i < keys.size(); ++i) {
            if (keys[i].text) {
                if (a.gbk[i] != b.gbk[i])
                    return a.gbk[i] < b.gbk[i];
            } else {
                const double x = a.values.value(keys[i].column).toDouble();
                const double y = b.values.value(keys[i].column).toDouble();
                if (x != y)
                    return x < y;
            }
        }
        return false;
    });
    r.rows.clear();
    for (Row& row : rows)
        r.rows << std::move(row.values);
}

} // namespace qavo
