#include "dblocation.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace qavo {

QString DbLocation::defaultSqlitePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("qavo/qavodatabase.sqlite3"));
}

bool DbLocation::parse(const QString& text, DbLocation* out, QString* error)
{
    const QString t = text.trimmed();
    DbLocation loc;
    if (t.isEmpty()) {
        if (error)
            *error = QStringLiteral("数据库位置为空");
        return false;
    }
    if (t.startsWith(QLatin1String("postgresql://")) || t.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(t);
        if (!url.isValid() || url.host().isEmpty()) {
            if (error)
                *error = QStringLiteral("无法识别的数据库地址: %1").arg(t);
            return false;
        }
        loc.dialect = Dialect::Postgres;
        loc.host = url.host();
        loc.port = url.port(5432);
        loc.user = url.userName();
        loc.password = url.password();
        loc.databaseName = url.path().mid(1);
        if (loc.databaseName.isEmpty())
            loc.databaseName = QStringLiteral("qavodatabase");
        *out = loc;
        return true;
    }
    loc.dialect = Dialect::Sqlite;
    loc.path = t.startsWith(QLatin1String("sqlite:")) ? t.mid(7) : t;
    if (loc.path.startsWith(QLatin1String("//")))
        loc.path = loc.path.mid(2);
    if (loc.path.isEmpty()) {
        if (error)
            *error = QStringLiteral("数据库文件名为空");
        return false;
    }
    *out = loc;
    return true;
}

bool DbLocation::resolve(const QString& commandLineValue, DbLocation* out, QString* error)
{
    if (!commandLineValue.isEmpty())
        return parse(commandLineValue, out, error);
    const QString env = qEnvironmentVariable("QAVO_DATABASE");
    if (!env.isEmpty())
        return parse(env, out, error);
    DbLocation loc;
    loc.path = defaultSqlitePath();
    *out = loc;
    return true;
}

QString DbLocation::describe() const
{
    if (dialect == Dialect::Sqlite)
        return QStringLiteral("SQLite %1").arg(QDir::toNativeSeparators(path));
    return QStringLiteral("PostgreSQL %1@%2:%3/%4").arg(user, host).arg(port).arg(databaseName);
}

QString DbLocation::toUrl() const
{
    if (dialect == Dialect::Sqlite)
        return QStringLiteral("sqlite:") + path;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setHost(host);
    url.setPort(port);
    url.setUserName(user);
    url.setPassword(password);
    url.setPath(QLatin1Char('/') + databaseName);
    return url.toString();
}

} // namespace qavo
