#include "sqlerror.h"

#include <QDebug>
#include <QMutex>

namespace qavo {
namespace {

QMutex reporterLock;

SqlErrorReporter& installed()
{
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

void reportSqlError(const SqlErrorReport& report)
{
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
