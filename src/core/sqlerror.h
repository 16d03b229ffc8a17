#pragma once
// Failed statements reach the user through one installable reporter: the program shows a box,
// tests record what was reported, tools print to standard error.
#include "trtext.h"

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

// What went wrong in plain words when it is the disk or the database rather than the statement
// (disk full, a read-only database file or server); empty otherwise. Reports carry it first in
// their reason, and runners report it even when quiet, so the user is never left with no text.
QString sqlFailureCause(const QSqlError& error);
namespace SqlCause {
inline constexpr TrText DiskFull{"SqlError", QT_TRANSLATE_NOOP("SqlError", "磁盘已满，数据没有保存")};
inline constexpr TrText ReadOnlyFile{"SqlError", QT_TRANSLATE_NOOP("SqlError", "数据库文件只读，数据没有保存（请检查数据库文件及其文件夹的写权限）")};
inline constexpr TrText ReadOnlyServer{"SqlError", QT_TRANSLATE_NOOP("SqlError", "数据库服务器只允许读取（可能连到了备用服务器），数据没有保存")};
}

// A unique index refused the row (SQLite 2067/19, PostgreSQL 23505).
bool isUniqueViolation(const QSqlError& error);

} // namespace qavo
