/*
 * Turns a database location text into a DbLocation and writes it back out in the forms other code
 * needs. parse reads a postgresql URL into user, password, a comma-joined host list, one shared
 * port or a port option, a database name and whitelisted query options, each strictly
 * percent-decoded and checked. Text with no scheme, or with sqlite:, becomes a SQLite file path.
 * resolve takes the text from the settings layers and hands it to parse. toUrl, connectOptions,
 * clientEnvironment and describe turn the fields back into a URL, libpq conninfo text, environment
 * variables and a password-free message; knownOptions maps each option name to its environment
 * variable.
 */
#include "dblocation.h"

#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace qavo {

namespace {

// Stores text in *error only when a slot was given, and returns false so each check can end with
// return fail(...).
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
    // Anchored with \z, so a trailing newline cannot pass as it would with $.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}\\z"));
    if (value.isEmpty() || value.contains(QLatin1Char(';')))
        return false; // Qt's driver turns ';' into a separator
    // Control characters below 0x20, such as a newline or tab, are refused in every value,
    // whatever its name.
    for (const QChar c : value)
        if (c.unicode() < 0x20)
            return false;
    // Options with a fixed set of values must match one exactly and case-sensitively; names
    // without a case here accept any other text.
    if (name == QLatin1String("sslmode"))
        return QStringList{"disable", "allow", "prefer", "require", "verify-ca", "verify-full"}.contains(value);
    if (name == QLatin1String("channel_binding"))
        return QStringList{"disable", "prefer", "require"}.contains(value);
    if (name == QLatin1String("target_session_attrs"))
        return QStringList{"any", "read-write", "read-only", "primary", "standby", "prefer-standby"}.contains(value);
    if (name == QLatin1String("connect_timeout"))
        return digits.match(value).hasMatch();
    if (name == QLatin1String("port")) {
        // Empty entries as in "5432,,5433" are let through because parse builds this list with an
        // empty entry for each host given without a port; every other entry must be 1 to 65535.
        for (const QString& p : value.split(QLatin1Char(',')))
            if (!p.isEmpty() && (!digits.match(p).hasMatch() || p.toInt() < 1 || p.toInt() > 65535))
                return false;
        return true;
    }
    return true;
}

QString enc(const QString& s)
{
    // Percent-encodes every byte of the UTF-8 text except letters, digits and -._~, so the result
    // is plain ASCII.
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// libpq's conninfo quoting: single quotes, with backslash before ' and \.
QString conninfoQuoted(QString v)
{
    // Backslashes are doubled before quotes are escaped, or the backslash added before a quote
    // would be doubled too; O'B\x becomes 'O\'B\\x'.
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// Strict percent-decoding: a '%' not followed by two hex digits is a typing error.
bool decoded(const QString& text, QString* out)
{
    // A '%' without two hex digits after it, as in "50%" or "%G1", fails before any decoding.
    static const QRegularExpression badEscape(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    if (badEscape.match(text).hasMatch())
        return false;
    // The decoded bytes must form valid UTF-8: "caf%C3%A9" gives "café", while a lone "%FF" fails
    // through hasError.
    const QByteArray bytes = QByteArray::fromPercentEncoding(text.toUtf8());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *out = utf8.decode(bytes);
    return !utf8.hasError();
}

// "[v6]:port" or "host:port" → host and port text (empty when not given).
bool splitHostPort(const QString& item, QString* host, QString* port)
{
    QString rest;
    if (item.startsWith(QLatin1Char('['))) {
        // Bracketed form: the host is the text between '[' and the first ']', taken as written
        // without percent-decoding, followed by nothing or ':port'; "[::1]:5433" gives host ::1
        // and port 5433.
        const int close = int(item.indexOf(QLatin1Char(']')));
        if (close < 0)
            return false;
        *host = item.mid(1, close - 1);
        rest = item.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':')))
            return false;
        *port = rest.mid(1);
        // Only hex digits, colons and dots, optionally with a %zone of letters and digits, pass as
        // a bracketed address.
        static const QRegularExpression v6(QStringLiteral("^[0-9A-Fa-f:.]+(%[A-Za-z0-9]+)?\\z"));
        return v6.match(*host).hasMatch();
    }
    // Otherwise the host is the decoded text before the first ':' and the port is everything after
    // it, so "db1:5432" gives db1 and "5432", and a second colon lands in the port, where
    // validPort refuses it.
    const int colon = int(item.indexOf(QLatin1Char(':')));
    if (!decoded(item.left(colon < 0 ? item.size() : colon), host))
        return false;
    *port = colon < 0 ? QString() : item.mid(colon + 1);
    // A socket folder may hold almost anything, but not the list's separator or control characters.
    static const QRegularExpression name(QStringLiteral("^([A-Za-z0-9_.-]*|/[^,\\x00-\\x1f]*)\\z"));
    // A decoded host is either a plain name of letters, digits, '_', '.' and '-' (empty too) or a
    // path starting with '/', so "%2Ftmp" passes as /tmp.
    return name.match(*host).hasMatch();
}

bool validPort(const QString& port)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}\\z"));
    // Empty means no port was given; otherwise 1 to 5 digits within 1..65535, so "0" and "65536"
    // fail.
    return port.isEmpty() || (digits.match(port).hasMatch() && port.toInt() >= 1 && port.toInt() <= 65535);
}

} // namespace

const QList<QPair<QString, QString>>& DbLocation::knownOptions()
{
    // Also the whitelist of query names that parse accepts, and the source of the variable
    // clientEnvironment sets for each.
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
        // One port per host of a list whose ports differ.
        {QStringLiteral("port"), QStringLiteral("PGPORT")},
    };
    return known;
}

QString DbLocation::defaultSqlitePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The file sits in a qavo folder under the platform's shared data location; nothing here
    // creates that folder.
    return QDir(base).filePath(QStringLiteral("qavo/qavodatabase.sqlite3"));
}

QString DbLocation::redacted(const QString& text)
{
    // Only text containing "://" can carry user info; anything else comes back unchanged.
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
        return fail(error, QCoreApplication::translate("DbLocation", "数据库位置为空"));
    // Bytes that are no UTF-8 reach us as replacement characters: the file they name is another one.
    if (t.contains(QChar::ReplacementCharacter))
        return fail(error, QCoreApplication::translate("DbLocation", "数据库位置不是有效的 UTF-8 文本: %1").arg(redacted(t)));
    static const QRegularExpression schemeRe(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch scheme = schemeRe.match(t);
    const QString schemeName = scheme.hasMatch() ? scheme.captured(1).toLower() : QString();
    if (schemeName == QLatin1String("postgresql") || schemeName == QLatin1String("postgres")) {
        const QString bad = QCoreApplication::translate("DbLocation", "无法识别的数据库地址: %1").arg(redacted(t));
        const int schemeEnd = int(scheme.capturedLength());
        // The "//" is required, so "postgresql:db" is refused rather than read as anything else.
        if (QStringView(t).mid(schemeEnd, 2) != QLatin1String("//"))
            return fail(error, bad);
        const QString rest = t.mid(schemeEnd + 2);
        int authorityEnd = int(rest.size());
        // The authority runs up to the first '/' or '?', so a user or password holding either must
        // be percent-encoded.
        for (int i = 0; i < rest.size(); ++i)
            if (rest[i] == QLatin1Char('/') || rest[i] == QLatin1Char('?')) {
                authorityEnd = i;
                break;
            }
        QString authority = rest.left(authorityEnd);
        // The last '@' ends the user info, so an unescaped '@' can stay in the password; the user
        // ends at the first ':', and both parts are strictly decoded.
        const int at = int(authority.lastIndexOf(QLatin1Char('@')));
        if (at >= 0) {
            const QString userInfo = authority.left(at);
            const int colon = int(userInfo.indexOf(QLatin1Char(':')));
            if (!decoded(userInfo.left(colon < 0 ? userInfo.size() : colon), &loc.user)
                || (colon >= 0 && !decoded(userInfo.mid(colon + 1), &loc.password)))
                return fail(error, bad);
            authority = authority.mid(at + 1);
        }
        // libpq's list of servers, tried in turn ("db1:5432,db2:5432").
        QStringList hosts, ports;
        const QStringList items = authority.split(QLatin1Char(','));
        for (const QString& item : items) {
            QString host, port;
            // A lone item may have an empty host, leaving libpq's default; in a list every host
            // must be named, so "db1,:5433" is refused.
            if (!splitHostPort(item, &host, &port) || !validPort(port) || (items.size() > 1 && host.isEmpty()))
                return fail(error, bad);
            hosts << host;
            ports << port;
        }
        loc.dialect = Dialect::Postgres;
        loc.host = hosts.join(QLatin1Char(','));
        // When every item carries the same port text it becomes port: "db1:5432,db2:5432" gives
        // 5432, and items with no port at all give toInt("") = 0.
        if (ports.count(ports.first()) == ports.size())
            loc.port = ports.first().toInt();
        QString path = rest.mid(authorityEnd);
        QString query;
        const int question = int(path.indexOf(QLatin1Char('?')));
        if (question >= 0) {
            query = path.mid(question + 1);
            path = path.left(question);
        }
        // A non-empty path always starts with '/', which mid(1) drops; a decoded name still
        // holding a '/' is refused.
        if (!decoded(path.mid(1), &loc.databaseName) || loc.databaseName.contains(QLatin1Char('/')))
            return fail(error, bad);
        if (loc.databaseName.isEmpty())
            loc.databaseName = QStringLiteral("qavodatabase");
        // Differing ports travel as one option, one entry per host in order: "db1:5432,db2" gives
        // port 0 and port="5432,". It is added before the query options, so a later port= in the
        // query counts as a repeat.
        if (loc.port == 0 && ports.join(QString()).size() > 0)
            loc.options.append({QStringLiteral("port"), ports.join(QLatin1Char(','))});
        // Each pair needs a name before '='; "=x" and a bare "x" are refused, while empty pairs
        // from "&&" are skipped.
        for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const int eq = int(pair.indexOf(QLatin1Char('=')));
            QString name, value;
            if (eq <= 0 || !decoded(pair.left(eq), &name) || !decoded(pair.mid(eq + 1), &value))
                return fail(error, bad);
            // A socket folder has no place in the address part (libpq's own spelling).
            if (name == QLatin1String("host") && loc.host.isEmpty() && value.startsWith(QLatin1Char('/'))) {
                loc.host = value;
                continue;
            }
            const bool known = std::any_of(knownOptions().begin(), knownOptions().end(),
                                           [&key = name](const auto& k) { return k.first == key; });
            if (!known)
                return fail(error, QCoreApplication::translate("DbLocation", "数据库地址中有不认识的参数: %1").arg(name));
            // option() gives a null QString for an absent name and stored values are never empty,
            // so every repeat is caught; a query port also clashes with a port taken from the
            // authority.
            if (!loc.option(name).isNull() || (name == QLatin1String("port") && loc.port > 0))
                return fail(error, QCoreApplication::translate("DbLocation", "数据库地址中的参数 %1 出现了两次").arg(name));
            if (!validValue(name, value))
                return fail(error, QCoreApplication::translate("DbLocation", "数据库地址中的参数 %1 的值无效").arg(name));
            loc.options.append({name, value});
        }
        *out = loc;
        return true;
    }
    // Any scheme other than the two PostgreSQL spellings and sqlite is refused; text without a
    // scheme is a file path.
    if (scheme.hasMatch() && schemeName != QLatin1String("sqlite"))
        return fail(error, QCoreApplication::translate("DbLocation", "不支持的数据库位置: %1（只能是 SQLite 数据库文件的路径，或 postgresql://…）").arg(redacted(t)));
    loc.dialect = Dialect::Sqlite;
    loc.path = scheme.hasMatch() ? t.mid(7) : t;
    if (loc.path.startsWith(QLatin1String("//")))
        loc.path = loc.path.mid(2);
    if (loc.path.isEmpty())
        return fail(error, QCoreApplication::translate("DbLocation", "数据库文件名为空"));
    // A folder is no database: SQLite would make a file inside or beside it that nobody looks for.
    const QString last = loc.path.section(QLatin1Char('/'), -1);
    // SQLite's ":memory:" is let through; any other path must end in a real name, so "data/",
    // "data/." and "data/.." fail, as does an existing directory.
    if (loc.path != QLatin1String(":memory:")
        && (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..") || QFileInfo(loc.path).isDir()))
        return fail(error, QCoreApplication::translate("DbLocation", "数据库位置必须以文件名结尾: %1").arg(loc.path));
    *out = loc;
    return true;
}

bool DbLocation::resolve(const QString& commandLineValue, DbLocation* out, QString* error)
{
    const SettingValue v = resolveSetting(SettingKey::Database, commandLineValue);
    // The default value becomes the SQLite path as it is, without going through parse.
    if (v.source == SettingSource::Default) {
        DbLocation loc;
        loc.path = v.value;
        *out = loc;
        return true;
    }
    // Errors for a value from the command line or the environment are left as parse wrote them.
    if (parse(v.value, out, error))
        return true;
    // Say where the bad value came from, so it can be mended there.
    if (error && (v.source == SettingSource::UserFile || v.source == SettingSource::SiteFile))
        *error = QCoreApplication::translate("DbLocation", "%1 (%2 中的 %3)")
                     .arg(*error, v.source == SettingSource::UserFile ? userSettingsPath() : siteSettingsPath(), SettingKey::Database);
    return false;
}

QString DbLocation::option(const QString& name) const
{
    // The first matching entry wins; an absent name gives a null QString, which parse relies on to
    // spot repeats.
    for (const auto& [n, v] : options)
        if (n == name)
            return v;
    return QString();
}

QString DbLocation::describe() const
{
    // Example: "PostgreSQL bob@db1,db2:5432/qavodatabase (sslmode=require)"; option values are
    // shown in full.
    if (dialect == Dialect::Sqlite)
        return QStringLiteral("SQLite %1").arg(QDir::toNativeSeparators(path));
    QString s = QStringLiteral("PostgreSQL ");
    if (!user.isEmpty())
        s += user + QLatin1Char('@');
    s += host.isEmpty() ? QCoreApplication::translate("DbLocation", "(默认主机)") : host;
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
    // A password without a user still gets its ':' and '@', with an empty user before them.
    if (!user.isEmpty() || !password.isEmpty()) {
        s += enc(user);
        if (!password.isEmpty())
            s += QLatin1Char(':') + enc(password);
        s += QLatin1Char('@');
    }
    const bool socket = host.startsWith(QLatin1Char('/'));
    // Each host of a list carries the port, so none falls back to the default one.
    const QString portText = port > 0 ? QLatin1Char(':') + QString::number(port) : QString();
    if (!socket) {
        QStringList hosts;
        // This matches splitHostPort, which reads '[...]' without decoding and percent-decodes
        // every other host.
        for (const QString& h : host.split(QLatin1Char(','))) {
            // A socket folder inside a list is escaped; an address with a zone ("fe80::1%eth0") is bracketed too.
            if (h.startsWith(QLatin1Char('/')))
                hosts << enc(h) + portText;
            else if (h.contains(QLatin1Char(':')) || h.contains(QLatin1Char('%')))
                hosts << QLatin1Char('[') + h + QLatin1Char(']') + portText;
            else
                hosts << h + portText;
        }
        s += hosts.join(QLatin1Char(','));
    } else {
        s += portText;
    }
    // The database name and option values are percent-encoded, so a '/', '?' or '&' in them
    // survives parse; option names are written as they are.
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
    // A 10-second connect_timeout comes first unless the options set one; with sslmode=verify-full
    // the text is "connect_timeout=10 sslmode='verify-full'".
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
    // Variables follow the order of options, each found through knownOptions; an option missing
    // from that list adds nothing, and a port option becomes PGPORT.
    for (const auto& [n, v] : options)
        for (const auto& [name, variable] : knownOptions())
            if (name == n)
                env.append({variable, v});
    return env;
}

} // namespace qavo
