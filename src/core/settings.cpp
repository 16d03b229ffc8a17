/*
 * Defines the program's settings, resolves each one's value and stores and checks them. makeDefs
 * builds the static list of definitions, and every look-up goes through findSettingDef by exact
 * key. resolveSetting takes the first non-empty value from the command line, then the definition's
 * environment variable, the user file, the site file and finally the default. storeSettings runs
 * each value through normalizeSetting before writing any of them to the user file.
 * checkDatabaseLocation probes a database location without creating anything, and its table check
 * sorts the database into complete, empty or partial.
 */
#include "settings.h"

#include "connection.h"
#include "filemodes.h"
#include "provisioning.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace qavo {

namespace {

// Every QSettings in this file is built from these two names, so changing one moves both the user
// and the site file that are read and written.
const QString Organisation = QStringLiteral("qavo");
const QString Application = QStringLiteral("qavo");

// Stores text only when the caller passed somewhere to put it, and always returns false, so
// callers can write "return fail(...)".
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The first folder on the way up that exists: the one a new file's folders would be made in.
QString existingAncestor(QString folder)
{
    // Climbs one level per pass. For example, /home/a/db/new with only /home/a present gives
    // /home/a. The comparison of the path with its parent stops the loop at the top when isRoot
    // does not.
    QFileInfo fi(folder);
    while (!fi.exists() && !fi.isRoot() && fi.absoluteFilePath() != fi.absolutePath()) {
        folder = fi.absolutePath();
        fi = QFileInfo(folder);
    }
    return fi.absoluteFilePath();
}

LocationCheck checked(bool ok, const QString& text)
{
    return LocationCheck{ok, text};
}

// The tables the program would find: all of its own, none (a new database) or a partial set.
LocationCheck checkTables(DbConnection* c, const QString& where)
{
    // Counts over the caller's connection; a negative count means the query failed, and lastError
    // then holds the reason.
    TDataBaseObj probe(c);
    const int found = probe.CountSchemaTables();
    if (found < 0)
        return checked(false, QStringLiteral("无法读取 %1: %2").arg(where, probe.lastError()));
    // Four outcomes: a read failure, all tables (an existing database), none (a new one the start
    // may fill), or a partial set such as 12 of 29, which is refused so the start never builds on
    // top of it.
    if (found == TDataBaseObj::schemaTableCount())
        return checked(true, QStringLiteral("连接成功: %1 是本系统的数据库").arg(where));
    if (found == 0)
        return checked(true, QStringLiteral("连接成功: %1 还是空的，启动时将建立本系统的表").arg(where));
    return checked(false, QStringLiteral("%1 中只有 %2 张表（应有 %3 张），不是完整的本系统数据库")
                              .arg(where)
                              .arg(found)
                              .arg(TDataBaseObj::schemaTableCount()));
}

LocationCheck checkSqlite(const DbLocation& location)
{
    // An existing file must be a readable and writable regular file, and is then opened and its
    // tables counted. A missing file is only judged by whether its nearest existing folder can
    // take it.
    const QFileInfo fi(location.path);
    const QString where = location.describe();
    if (fi.exists()) {
        if (!fi.isFile() || !fi.isReadable() || !fi.isWritable())
            return checked(false, QStringLiteral("%1 不是可读写的文件").arg(where));
        QString error;
        auto c = DbConnection::open(location, QStringLiteral("qavo_location_check"), &error);
        if (!c)
            return checked(false, QStringLiteral("无法打开 %1: %2").arg(where, error));
        return checkTables(c.get(), where);
    }
    // absolutePath is the file's folder, which may not exist yet, so the folder that would
    // actually hold the new folders is checked instead.
    const QFileInfo folder(existingAncestor(fi.absolutePath()));
    if (!folder.isDir() || !folder.isWritable())
        return checked(false, QStringLiteral("无法在 %1 中建立数据库文件").arg(QDir::toNativeSeparators(folder.absoluteFilePath())));
    // Never made by looking at it: the start asks before it makes a new, empty database.
    return checked(true, QStringLiteral("%1 还不存在，启动时将询问是否新建数据库").arg(where));
}

LocationCheck checkPostgres(const DbLocation& location)
{
    const QString where = location.describe();
    QString error;
    if (auto c = DbConnection::open(location, QStringLiteral("qavo_location_check"), &error))
        return checkTables(c.get(), where);
    // Only the server's "database does not exist" error, matched on the quoted database name plus
    // the English or Chinese wording, leads on to the creation check. Any other error is reported
    // with its location passed through DbLocation::redacted.
    const bool missing = error.contains(QStringLiteral("\"%1\"").arg(location.databaseName))
                         && (error.contains(QLatin1String("does not exist")) || error.contains(QLatin1String("不存在")));
    if (!missing)
        return checked(false, QStringLiteral("无法连接 %1: %2").arg(where, DbLocation::redacted(error)));
    // The server answers but the database is missing: the first start creates it when allowed.
    DbLocation server = location;
    // Same server and credentials, but the built-in postgres database, so the user's rights can be
    // asked while the target database does not exist.
    server.databaseName = QStringLiteral("postgres");
    auto maint = DbConnection::open(server, QStringLiteral("qavo_location_check"), &error);
    if (!maint)
        return checked(false, QStringLiteral("无法连接 %1: %2").arg(where, DbLocation::redacted(error)));
    QSqlQuery q(maint->database());
    // No row (no matching role) is treated like a failed query.
    if (!q.exec(QStringLiteral("SELECT rolcreatedb OR rolsuper FROM pg_roles WHERE rolname = current_user")) || !q.next())
        return checked(false, QStringLiteral("无法读取 %1 的用户权限").arg(where));
    if (!q.value(0).toBool())
        return checked(false, QStringLiteral("数据库 %1 不存在，而且该用户无权建立数据库").arg(location.databaseName));
    return checked(true, QStringLiteral("连接成功: 数据库 %1 还不存在，启动时将建立它").arg(location.databaseName));
}

QList<SettingDef> makeDefs()
{
    using T = SettingDef;
    // Each builder starts from text, so every definition holds its default as a string; number
    // adds the accepted range, and choice takes its first option as the default.
    auto text = [](const QString& key, const QString& def, const QString& title) {
        SettingDef d;
        d.key = key;
        d.defaultValue = def;
        d.title = title;
        return d;
    };
    auto number = [&](const QString& key, int def, int lo, int hi, const QString& title) {
        SettingDef d = text(key, QString::number(def), title);
        d.type = T::Int;
        d.minimum = lo;
        d.maximum = hi;
        return d;
    };
    auto choice = [&](const QString& key, const QStringList& choices, const QString& title) {
        SettingDef d = text(key, choices.first(), title);
        d.type = T::Choice;
        d.choices = choices;
        return d;
    };
    // The database default is left empty here because settingDefault works it out when it is asked
    // for.
    SettingDef db = text(SettingKey::Database, QString(), QStringLiteral("数据库位置"));
    db.type = T::Location;
    // Only definitions with an environment name are read from the environment by resolveSetting;
    // here that is the database and the direct-read switch.
    db.environment = QStringLiteral("QAVO_DATABASE");
    SettingDef local = text(SettingKey::CallerIdLocal, QStringLiteral("true"), QStringLiteral("接收 qavoctl call 等程序送来的来电"));
    local.type = T::Bool;
    SettingDef direct = text(SettingKey::DirectRead, QStringLiteral("true"),
                             QStringLiteral("直接从数据库客户端库读取查询结果 (false: 全部经 Qt 读取)"));
    direct.type = T::Bool;
    direct.environment = QStringLiteral("QAVO_DIRECT_READ");
    // The list order is the order settingDefs returns.
    return {
        db,
        direct,
        local,
        text(SettingKey::CallerIdLocalName, QStringLiteral("qavo-calls"), QStringLiteral("本机来电接口的名称")),
        text(SettingKey::CallerIdModem1, QString(), QStringLiteral("线路1 的来电显示猫 (如 /dev/ttyACM0)")),
        text(SettingKey::CallerIdModem2, QString(), QStringLiteral("线路2 的来电显示猫")),
        number(SettingKey::CallerIdModemBaud, 115200, 300, 921600, QStringLiteral("来电显示猫的波特率")),
        text(SettingKey::CallerIdModemInit, QStringLiteral("AT+VCID=1"), QStringLiteral("打开来电显示猫时发送的命令")),
        text(SettingKey::CallerIdNcidHost, QString(), QStringLiteral("NCID 服务器 (空: 不用)")),
        number(SettingKey::CallerIdNcidPort, 3333, 1, 65535, QStringLiteral("NCID 服务器端口")),
        text(SettingKey::CallerIdNcidLine2, QStringLiteral("2"), QStringLiteral("NCID 中线路2 的 LINE 标记")),
        choice(SettingKey::PrintDestination, {QStringLiteral("system"), QStringLiteral("pdf"), QStringLiteral("escpos")},
               QStringLiteral("打印到: system 默认打印机, pdf 文件, escpos 小票打印机")),
        text(SettingKey::PrintPdfFolder, QString(), QStringLiteral("PDF 文件夹 (空: 文档文件夹)")),
        text(SettingKey::PrintEscPosTarget, QString(), QStringLiteral("小票打印机: 主机[:端口] 或设备 (如 /dev/usb/lp0)")),
        choice(SettingKey::PrintEscPosDots, {QStringLiteral("576"), QStringLiteral("384")},
               QStringLiteral("小票宽度: 576 点 (80 mm) 或 384 点 (58 mm)")),
        text(SettingKey::BackupFolder, QString(), QStringLiteral("每日自动备份的文件夹 (空: 默认)")),
        number(SettingKey::BackupKeep, 14, 1, 3650, QStringLiteral("自动备份保留的份数")),
        text(SettingKey::ServeListen, QStringLiteral("127.0.0.1:8780"),
             QStringLiteral("手机点单服务的监听地址:端口 (0.0.0.0:8780: 餐厅网络上的所有手机)")),
        text(SettingKey::ServeTlsCert, QString(), QStringLiteral("手机点单服务的 TLS 证书文件 (PEM; 空: 不加密)")),
        text(SettingKey::ServeTlsKey, QString(), QStringLiteral("手机点单服务的 TLS 私钥文件 (PEM)")),
    };
}

} // namespace

QavoSettings::QavoSettings() : QSettings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Application) {}

const QList<SettingDef>& settingDefs()
{
    // Built on first use and kept, so the pointers that findSettingDef returns stay valid.
    static const QList<SettingDef> defs = makeDefs();
    return defs;
}

// Exact, case-sensitive key match; an unknown key gives nullptr.
const SettingDef* findSettingDef(const QString& key)
{
    for (const SettingDef& d : settingDefs())
        if (d.key == key)
            return &d;
    return nullptr;
}

// An unknown key gives an empty string, as does a definition with an empty default.
QString settingDefault(const QString& key)
{
    if (key == SettingKey::Database)
        return DbLocation::defaultSqlitePath();
    const SettingDef* d = findSettingDef(key);
    return d ? d->defaultValue : QString();
}

QString sourceName(SettingSource source)
{
    switch (source) {
    case SettingSource::CommandLine: return QStringLiteral("命令行");
    case SettingSource::Environment: return QStringLiteral("环境变量");
    case SettingSource::UserFile: return QStringLiteral("用户设置");
    case SettingSource::SiteFile: return QStringLiteral("全站设置");
    case SettingSource::Default: return QStringLiteral("默认值");
    }
    return QString();
}

// The QSettings object is made only to learn its file's name; nothing is read or written.
QString userSettingsPath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Application).fileName();
}

QString siteSettingsPath()
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, Organisation, Application).fileName();
}

// The first non-empty source wins. For example, with no command-line value and QAVO_DATABASE set,
// the database location comes from the environment even when both files hold one. Returned values
// are not normalized here.
SettingValue resolveSetting(const QString& key, const QString& commandLineValue)
{
    if (!commandLineValue.isEmpty())
        return {commandLineValue, SettingSource::CommandLine};
    const SettingDef* def = findSettingDef(key);
    if (def && !def->environment.isEmpty()) {
        const QString env = qEnvironmentVariable(def->environment.toLatin1().constData());
        if (!env.isEmpty())
            return {env, SettingSource::Environment};
    }
    // An empty value in a file counts as not set, so a user can clear a key back to the site's.
    const auto stored = [&](QSettings::Scope scope) {
        QSettings s(QSettings::NativeFormat, scope, Organisation, Application);
        // Without this, a user-scope read would fall back to the system scope and return the
        // site's value labelled as UserFile.
        s.setFallbacksEnabled(false);
        // Trimmed, so a value of only spaces also counts as not set.
        return s.value(key).toString().trimmed();
    };
    const QString user = stored(QSettings::UserScope);
    if (!user.isEmpty())
        return {user, SettingSource::UserFile};
    const QString site = stored(QSettings::SystemScope);
    if (!site.isEmpty())
        return {site, SettingSource::SiteFile};
    return {settingDefault(key), SettingSource::Default};
}

// Trims the value in place and rewrites it to canonical form. An empty value is always accepted,
// because storeSettings reads it as "remove the key".
bool normalizeSetting(const QString& key, QString* value, QString* error)
{
    const SettingDef* def = findSettingDef(key);
    if (!def)
        return fail(error, QStringLiteral("没有这个设置项: %1").arg(key));
    const QString v = value->trimmed();
    *value = v;
    if (v.isEmpty())
        return true;
    // A database location may hold a password, so it is redacted before it can appear in the
    // message.
    const QString bad = QStringLiteral("设置项 %1 的值无效: %2").arg(key, def->type == SettingDef::Location ? DbLocation::redacted(v) : v);
    switch (def->type) {
    case SettingDef::Text:
        return true;
    case SettingDef::Location: {
        DbLocation loc;
        QString why;
        if (!DbLocation::parse(v, &loc, &why))
            return fail(error, why);
        // A location that parses is still refused when it carries a password, so a password never
        // reaches the settings file.
        if (!loc.password.isEmpty())
            return fail(error, QStringLiteral("设置中不保存密码: 请把密码写入 ~/.pgpass 或环境变量 PGPASSWORD，位置中只写用户名"));
        return true;
    }
    case SettingDef::Bool: {
        const QString l = v.toLower();
        // Matched after lowering case: "Yes" and "ON" store "true", "0" stores "false", and
        // anything else fails.
        if (QStringList{"true", "1", "yes", "on"}.contains(l))
            *value = QStringLiteral("true");
        else if (QStringList{"false", "0", "no", "off"}.contains(l))
            *value = QStringLiteral("false");
        else
            return fail(error, bad);
        return true;
    }
    case SettingDef::Int: {
        bool ok = false;
        const int n = v.toInt(&ok);
        // Checked against the definition's range: a baud of 100 fails below 300. The number is
        // stored back as written by QString::number, so "0115200" becomes "115200".
        if (!ok || n < def->minimum || n > def->maximum)
            return fail(error, bad + QStringLiteral(" (%1 到 %2 的整数)").arg(def->minimum).arg(def->maximum));
        *value = QString::number(n);
        return true;
    }
    case SettingDef::Choice:
        // Compared in lower case and stored in lower case: "PDF" becomes "pdf".
        if (!def->choices.contains(v.toLower()))
            return fail(error, bad + QStringLiteral(" (可选: %1)").arg(def->choices.join(QStringLiteral(", "))));
        *value = v.toLower();
        return true;
    }
    return true;
}

// Every value is checked before any is written, so one bad pair leaves the file untouched and
// error holds that pair's message. Only the user file is written.
bool storeSettings(const QList<QPair<QString, QString>>& values, QString* error)
{
    QList<QPair<QString, QString>> normal;
    // Bound by value so normalizeSetting can rewrite each value without touching the caller's
    // list.
    for (auto [key, value] : values) {
        if (!normalizeSetting(key, &value, error))
            return false;
        normal.append({key, value});
    }
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, Organisation, Application);
    for (const auto& [key, value] : normal) {
        // Removing the key, rather than storing "", lets resolveSetting fall through to the site
        // file or the default.
        if (value.isEmpty())
            s.remove(key);
        else
            s.setValue(key, value);
    }
    // Writes now, so that status reflects the write and a failure can be reported.
    s.sync();
    if (s.status() != QSettings::NoError)
        return fail(error, QStringLiteral("无法写入设置文件 %1").arg(s.fileName()));
    makePrivate(s.fileName()); // one written by an older version may be readable by others
    return true;
}

// Anything that is not SQLite is checked as PostgreSQL.
LocationCheck checkDatabaseLocation(const DbLocation& location)
{
    return location.dialect == Dialect::Sqlite ? checkSqlite(location) : checkPostgres(location);
}

} // namespace qavo
