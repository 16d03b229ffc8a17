#pragma once
// A query result read whole. Date-times come back as "yyyy-MM-dd HH:mm:ss" text from both
// databases; field names are found without regard to case (PostgreSQL folds them to lower case).
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace qavo {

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

// "yyyy-MM-dd HH:mm:ss", the form every date-time travels in.
QString sqlDateTime(const QDateTime& t);
QString sqlDate(const QDate& d);
QDateTime parseSqlDateTime(const QVariant& v);

} // namespace qavo
