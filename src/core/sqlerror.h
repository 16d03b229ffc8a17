#pragma once
// Failed statements reach the user through one installable reporter: the program shows a box,
// tests record what was reported, tools print to standard error.
#include <QSqlError>
#include <QString>

#include <functional>
#include <stdexcept>

namespace qavo {

struct SqlErrorReport {
    QString title;      // box title
    QString message;    // the fixed text
    QString sql;        // the statement
    QString reason;     // what the database said

    // Fixed text, then the statement on its own line.
    QString text() const { return message + QLatin1Char('\n') + sql; }
};

using SqlErrorReporter = std::function<void(const SqlErrorReport&)>;

// Returns the reporter that was installed before.
SqlErrorReporter setSqlErrorReporter(SqlErrorReporter reporter);
void reportSqlError(const SqlErrorReport& report);

// Raised by pooled queries, which do not report for themselves.
class SqlException : public std::runtime_error {
public:
    SqlException(const QString& message, const QString& sql, const QSqlError& error);
    QString message;
    QString sql;
    QSqlError error;
};

// A unique index refused the row (SQLite 2067/19, PostgreSQL 23505).
bool isUniqueViolation(const QSqlError& error);

} // namespace qavo
