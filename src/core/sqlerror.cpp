/*
 * Sends failed statements to one replaceable reporter, guarded by a mutex, after logging each one.
 * It also sorts a database error into a disk-full or read-only cause, or a unique-index refusal,
 * by its native code or its text.
 */
#include "sqlerror.h"

#include "log.h"

#include <QDebug>
#include <QMutex>

namespace qavo {
namespace {

QMutex reporterLock;

SqlErrorReporter& installed()
{
    // Built once on first use; until another reporter is set, reports go to the warning log as
    // title, text and reason.
    static SqlErrorReporter reporter = [](const SqlErrorReport& r) {
        qWarning().noquote() << r.title << r.text() << r.reason;
    };
    return reporter;
}

} // namespace

SqlErrorReporter setSqlErrorReporter(SqlErrorReporter reporter)
{
    QMutexLocker lock(&reporterLock);
    SqlErrorReporter previous = installed();
    installed() = std::move(reporter);
    return previous;
}

QString sqlFailureCause(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    // SQLite's result codes (the low byte is the primary code); PostgreSQL's are five characters.
    bool numeric = false;
    // Codes longer than four characters are not parsed, so a PostgreSQL code never passes as a
    // number. For numeric codes only the low byte is compared, so 269 gives 269 & 0xff = 13 and
    // counts as disk full.
    const int n = code.size() <= 4 ? code.toInt(&numeric) : 0;
    const QString text = error.databaseText();
    if ((numeric && (n & 0xff) == 13) || code == QLatin1String("53100") || text.contains(QLatin1String("database or disk is full")))
        return SqlCause::DiskFull;
    if ((numeric && (n & 0xff) == 8) || text.contains(QLatin1String("readonly database")))
        return SqlCause::ReadOnlyFile;
    if (code == QLatin1String("25006"))
        return SqlCause::ReadOnlyServer;
    return QString();
}

void reportSqlError(const SqlErrorReport& report)
{
    Log::write(Log::Kind::Sql, report.message + QLatin1Char('\n') + report.sql + QLatin1Char('\n') + report.reason);
    // The reporter is copied under the lock and called after the lock is released, so a reporter
    // may install another one without blocking on the mutex.
    SqlErrorReporter r;
    {
        QMutexLocker lock(&reporterLock);
        r = installed();
    }
    if (r)
        r(report);
}

SqlException::SqlException(const QString& m, const QString& s, const QSqlError& e)
    : std::runtime_error((m + QLatin1Char('\n') + e.text()).toStdString()), message(m), sql(s), error(e)
{
}

bool isUniqueViolation(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("23505") || code == QLatin1String("2067") || code == QLatin1String("1555")
           || error.databaseText().contains(QLatin1String("UNIQUE constraint failed"));
}

} // namespace qavo
