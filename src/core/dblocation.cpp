#include "dblocation.h"

#include "settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace qavo {

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Values libpq checks itself are checked here too, so a typing error is told at once and never
// quietly weakens the connection (an unknown sslmode would otherwise fail only at connect time).
bool validValue(const QString& name, const QString& value)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (value.isEmpty() || value.contains(QLatin1Char(';')))
        return false; // Qt's driver turns ';' into a separator
    for (const QChar c : value)
        if (c.unicode() < 0x20)
            return false;
    if (name == QLatin1String("sslmode"))
        return QStringList{"disable", "allow", "prefer", "require", "verify-ca", "verify-full"}.contains(value);
    if (name == QLatin1String("channel_binding"))
        return QStringList{"disable", "prefer", "require"}.contains(value);
    if (name == QLatin1String("target_session_attrs"))
        return QStringList{"any", "read-write", "read-only", "primary", "standby", "prefer-standby"}.contains(value);
    if (name == QLatin1String("connect_timeout"))
        return digits.match(value).hasMatch();
    return true;
}

QString enc(const QString& s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// libpq's conninfo quoting: single quotes, with backslash before ' and \.
QString conninfoQuoted(QString v)
{
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

} // namespace

const QList<QPair<QString, QString>>& DbLocation::knownOptions()
{
    static const QList<QPair<QString, QString>> known{
        {QStringLiteral("sslmode"), QStringLiteral("PGSSLMODE")},
        {QStringLiteral("sslrootcert"), QStringLiteral("PGSSLROOTCERT")},
        {QStringLiteral("sslcert"), QStringLiteral("PGSSLCERT")},
        {QStringLiteral("sslkey"), QStringLiteral("PGSSLKEY")},
        {QStringLiteral("sslcrl"), QStringLiteral("PGSSLCRL")},
        {QStringLiteral("channel_binding"), QStringLiteral("PGCHANNELBINDING")},
        {QStringLiteral("service"), QStringLiteral("PGSERVICE")},
        {QStringLiteral("passfile"), QStringLiteral("PGPASSFILE")},
        {QStringLiteral("connect_timeout"), QStringLiteral("PGCONNECT_TIMEOUT")},
        {QStringLiteral("application_name"), QStringLiteral("PGAPPNAME")},
        {QStringLiteral("target_session_attrs"), QStringLiteral("PGTARGETSESSIONATTRS")},
    };
    return known;
}

QString DbLocation::defaultSqlitePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("qavo/qavodatabase.sqlite3"));
}

QString DbLocation::redacted(const QString& text)
{
    const int start = text.indexOf(QLatin1String("://"));
    if (start < 0)
        return text;
    // The user part ends at the last '@' (a password may hold an unescaped one).
    const int at = text.lastIndexOf(QLatin1Char('@'));
    if (at < start)
        return text;
    const int colon = text.indexOf(QLatin1Char(':'), start + 3);
    if (colon < 0 || colon > at)
        return text;
    return text.left(colon + 1) + QStringLiteral("***") + text.mid(at);
}

bool DbLocation::parse(const QString& text, DbLocation* out, QString* error)
{
    const QString t = text.trimmed();
    DbLocation loc;
    if (t.isEmpty())
        return fail(error, QStringLiteral("数据库位置为空"));
    if (t.startsWith(QLatin1String("postgresql://")) || t.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(t, QUrl::StrictMode);
        if (!url.isValid())
            return fail(error, QStringLiteral("无法识别的数据库地址: %1").arg(redacted(t)));
        loc.dialect = Dialect::Postgres;
        loc.host = url.host();
        loc.port = url.port(0);
        loc.user = url.userName();
        loc.password = url.password();
        loc.databaseName = url.path().mid(1);
        if (loc.databaseName.isEmpty())
            loc.databaseName = QStringLiteral("qavodatabase");
        const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        for (const auto& [name, value] : items) {
            // A socket folder has no place in the address part (libpq's own spelling).
            if (name == QLatin1String("host") && loc.host.isEmpty() && value.startsWith(QLatin1Char('/'))) {
                loc.host = value;
                continue;
            }
            const bool known = std::any_of(knownOptions().begin(), knownOptions().end(),
                                           [&key = name](const auto& k) { return k.first == key; });
            if (!known)
                return fail(error, QStringLiteral("数据库地址中有不认识的参数: %1").arg(name));
            if (!loc.option(name).isNull())
                return fail(error, QStringLiteral("数据库地址中的参数 %1 出现了两次").arg(name));
            if (!validValue(name, value))
                return fail(error, QStringLiteral("数据库地址中的参数 %1 的值无效").arg(name));
            loc.options.append({name, value});
        }
        *out = loc;
        return true;
    }
    loc.dialect = Dialect::Sqlite;
    loc.path = t.startsWith(QLatin1String("sqlite:")) ? t.mid(7) : t;
    if (loc.path.startsWith(QLatin1String("//")))
        loc.path = loc.path.mid(2);
    if (loc.path.isEmpty())
        return fail(error, QStringLiteral("数据库文件名为空"));
    *out = loc;
    return true;
}

bool DbLocation::resolve(const QString& commandLineValue, DbLocation* out, QString* error)
{
    const SettingValue v = resolveSetting(SettingKey::Database, commandLineValue);
    if (v.source == SettingSource::Default) {
        DbLocation loc;
        loc.path = v.value;
        *out = loc;
        return true;
    }
    if (parse(v.value, out, error))
        return true;
    // Say where the bad value came from, so it can be mended there.
    if (error && (v.source == SettingSource::UserFile || v.source == SettingSource::SiteFile))
        *error = QStringLiteral("%1 (%2 中的 %3)")
                     .arg(*error, v.source == SettingSource::UserFile ? userSettingsPath() : siteSettingsPath(), SettingKey::Database);
    return false;
}

QString DbLocation::option(const QString& name) const
{
    for (const auto& [n, v] : options)
        if (n == name)
            return v;
    return QString();
}

QString DbLocation::describe() const
{
    if (dialect == Dialect::Sqlite)
        return QStringLiteral("SQLite %1").arg(QDir::toNativeSeparators(path));
    QString s = QStringLiteral("PostgreSQL ");
    if (!user.isEmpty())
        s += user + QLatin1Char('@');
    s += host.isEmpty() ? QStringLiteral("(默认主机)") : host;
    if (port > 0)
        s += QLatin1Char(':') + QString::number(port);
    s += QLatin1Char('/') + databaseName;
    QStringList opts;
    for (const auto& [n, v] : options)
        opts << n + QLatin1Char('=') + v;
    if (!opts.isEmpty())
        s += QStringLiteral(" (%1)").arg(opts.join(QStringLiteral(", ")));
    return s;
}

QString DbLocation::toUrl() const
{
    // parse() drops the "//" after "sqlite:", so a path beginning with "//" gets another one.
    if (dialect == Dialect::Sqlite)
        return (path.startsWith(QLatin1String("//")) ? QStringLiteral("sqlite://") : QStringLiteral("sqlite:")) + path;
    QString s = QStringLiteral("postgresql://");
    if (!user.isEmpty() || !password.isEmpty()) {
        s += enc(user);
        if (!password.isEmpty())
            s += QLatin1Char(':') + enc(password);
        s += QLatin1Char('@');
    }
    const bool socket = host.startsWith(QLatin1Char('/'));
    if (!socket)
        s += host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    if (port > 0)
        s += QLatin1Char(':') + QString::number(port);
    s += QLatin1Char('/') + enc(databaseName);
    QStringList query;
    if (socket)
        query << QStringLiteral("host=") + enc(host);
    for (const auto& [n, v] : options)
        query << n + QLatin1Char('=') + enc(v);
    if (!query.isEmpty())
        s += QLatin1Char('?') + query.join(QLatin1Char('&'));
    return s;
}

QString DbLocation::connectOptions() const
{
    QStringList parts;
    if (option(QStringLiteral("connect_timeout")).isNull())
        parts << QStringLiteral("connect_timeout=10");
    for (const auto& [n, v] : options)
        parts << n + QLatin1Char('=') + conninfoQuoted(v);
    return parts.join(QLatin1Char(' '));
}

QList<QPair<QString, QString>> DbLocation::clientEnvironment() const
{
    QList<QPair<QString, QString>> env;
    if (!password.isEmpty())
        env.append({QStringLiteral("PGPASSWORD"), password});
    for (const auto& [n, v] : options)
        for (const auto& [name, variable] : knownOptions())
            if (name == n)
                env.append({variable, v});
    return env;
}

} // namespace qavo
