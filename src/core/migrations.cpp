/*
 * Holds the ordered list of schema migrations and applies the due ones to a SQLite or PostgreSQL
 * database inside one transaction. upgradeSchema reads the stored version (SQLite user_version or
 * the QAVO_SCHEMA_VERSION table) and decides whether it is failed, refused, up to date or due. It
 * then reads the version again inside the transaction, behind a PostgreSQL advisory lock. It may
 * back up the database through a hook or VACUUM INTO, runs each step's statements for the dialect,
 * stamps the program's version and commits. Version 0 means unstamped and is taken as version 1
 * only when every column schemaTables() lists exists.
 */
#include "migrations.h"

#include "log.h"
#include "schema.h"
#include "settings.h"
#include "tpublic.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace qavo {

namespace {

// The same key provisioning takes, so a new database and an upgrade never overlap.
constexpr int SchemaLock = 724641;

// Process-wide. setUpgradeHooks replaces all of it at once.
UpgradeHooks& hooks()
{
    static UpgradeHooks h;
    return h;
}

void tell(const QString& step)
{
    // The progress callback is optional; an empty one is skipped.
    if (hooks().progress)
        hooks().progress(step);
}

bool versionTableExists(TPublic& q, bool* exists)
{
    // PostgreSQL folds unquoted names to lower case, so the table created as QAVO_SCHEMA_VERSION
    // is listed as qavo_schema_version. False means the query failed; *exists is set only on
    // success.
    if (!q.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = current_schema() "
                                    "AND lower(table_name) = ?"),
                     {QStringLiteral("qavo_schema_version")}))
        return false;
    *exists = q.result().scalar().toInt() > 0;
    return true;
}

bool syncToDisk(QFile& f)
{
#ifdef Q_OS_UNIX
    // fsync pushes the data to the disk. QFile::flush only empties Qt's own buffer.
    return ::fsync(f.handle()) == 0;
#else
    return f.flush();
#endif
}

// Core's own backup of a SQLite file, on a second connection: a reader, so it sees the database
// as it was before the upgrade's transaction, which holds only the write lock yet. VACUUM INTO
// wants a new file and does not sync it: it goes to a temporary name, is checked, synced and
// only then given its name.
bool vacuumInto(const DbLocation& location, const QString& file, QString* error)
{
    const QString temp = file + QStringLiteral(".part");
    // VACUUM INTO fails on an existing file, so a leftover part from an earlier attempt is removed
    // first.
    QFile::remove(temp);
    const QString name = QStringLiteral("qavo_upgrade_backup");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(location.path);
        // Read-only. The reader waits up to 30000 ms for a lock instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=30000"));
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            ok = q.prepare(QStringLiteral("VACUUM INTO ?"));
            if (ok) {
                q.addBindValue(temp);
                ok = q.exec();
            }
            if (!ok)
                *error = q.lastError().text();
        }
        db.close();
        if (ok) {
            QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name + QStringLiteral("_check"));
            copy.setDatabaseName(temp);
            copy.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QSqlQuery check(copy);
            // integrity_check returns a single row "ok" for a sound file. Any other first row, or
            // any failure to open or run the check, rejects the copy.
            ok = copy.open() && check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next()
                 && check.value(0).toString() == QLatin1String("ok");
            if (!ok)
                *error = QStringLiteral("备份文件检查未通过: %1").arg(check.lastError().text());
            check.finish();
            copy.close();
        }
    }
    QSqlDatabase::removeDatabase(name + QStringLiteral("_check"));
    QSqlDatabase::removeDatabase(name);
    if (ok) {
        QFile f(temp);
        // The file is opened only to get a handle to sync. The final name is given only after the
        // sync succeeds, so a file under that name is always complete.
        ok = f.open(QIODevice::ReadWrite) && syncToDisk(f) && QFile::rename(temp, file);
        if (!ok)
            *error = QStringLiteral("无法写入 %1").arg(QDir::toNativeSeparators(file));
    }
    // On any failure the partial copy is removed.
    if (!ok)
        QFile::remove(temp);
    return ok;
}

UpgradeResult result(UpgradeResult::Outcome outcome, int from, int to, const QString& message = QString(),
                     const QString& reason = QString())
{
    UpgradeResult r;
    r.outcome = outcome;
    r.from = from;
    r.to = to;
    r.message = message;
    r.reason = reason;
    return r;
}

} // namespace

QString UpgradeText::newerDatabase(int database, int program)
{
    return QStringLiteral("数据库版本(%1)比程序新(%2)，请升级程序。").arg(database).arg(program);
}

namespace {

// Two customers could be given one archive number while an import raced a new customer. The
// oldest row keeps it; each later one gets a number above every number ever issued, as a new
// customer would. Then the database itself refuses a second customer with the same number.
QStringList uniqueArchiveNumber(Dialect d)
{
    // The highest value ever handed out by the sequence behind SERVICE's row id (sqlite_sequence
    // on SQLite). It may exceed every stored number, because deleted rows keep their values used.
    const QString everIssued = d == Dialect::Postgres
                                   ? QStringLiteral("SELECT MAX(last_value) FROM pg_sequences WHERE schemaname || '.' || sequencename = "
                                                    "pg_get_serial_sequence('service', 'row_id')")
                                   : QStringLiteral("SELECT MAX(seq) FROM sqlite_sequence WHERE name = 'SERVICE'");
    // The maximum across every table that holds SERV_ID, plus that sequence value. MAX skips the
    // NULLs of empty tables, and COALESCE turns an all-empty result into 0.
    const QString highest =
        QStringLiteral("SELECT COALESCE(MAX(N), 0) FROM (SELECT MAX(SERV_ID) AS N FROM SERVICE UNION ALL SELECT MAX(SERV_ID) FROM DESTINE "
                       "UNION ALL SELECT MAX(SERV_ID) FROM CONSUME UNION ALL SELECT MAX(SERV_ID) FROM SERV_COMMENT "
                       "UNION ALL SELECT MAX(SERV_ID) FROM SERV_PHOTO UNION ALL SELECT MAX(SERV_ID) FROM SERV_RECOMMEND "
                       "UNION ALL ")
        + everIssued + QStringLiteral(") T");
    // Only rows that have an older row with the same SERV_ID are renumbered, numbered in ROW_ID
    // order across all duplicates. Example: SERV_ID 5 on ROW_IDs 10, 12 and 15 with highest 100
    // gives 101 to row 12 and 102 to row 15, while row 10 keeps 5. The unique index is created
    // last; it fails if any duplicate remains, which fails the whole upgrade.
    return {QStringLiteral("CREATE TEMP TABLE QAVO_RENUMBER AS SELECT s.ROW_ID AS ROW_ID, ROW_NUMBER() OVER (ORDER BY s.ROW_ID) + (")
                + highest
                + QStringLiteral(") AS NEW_ID FROM SERVICE s WHERE EXISTS (SELECT 1 FROM SERVICE o WHERE o.SERV_ID = s.SERV_ID "
                                 "AND o.ROW_ID < s.ROW_ID)"),
            QStringLiteral("UPDATE SERVICE SET SERV_ID = (SELECT r.NEW_ID FROM QAVO_RENUMBER r WHERE r.ROW_ID = SERVICE.ROW_ID) "
                           "WHERE ROW_ID IN (SELECT ROW_ID FROM QAVO_RENUMBER)"),
            QStringLiteral("DROP TABLE QAVO_RENUMBER"),
            QStringLiteral("DROP INDEX IF EXISTS IX_SERVICE_SERV_ID"),
            QStringLiteral("CREATE UNIQUE INDEX UX_SERVICE_SERV_ID ON SERVICE (SERV_ID)")};
}

// Kitchen tickets: where each menu group's tickets print, and the outbox a ticket waits in from
// the moment its line is saved until a printer has taken it. The two new permission rows go to
// everyone who may grant permissions, who can hand them on.
QStringList kitchenTickets(Dialect d)
{
    const bool pg = d == Dialect::Postgres;
    const QString id = pg ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    const QString when = pg ? QStringLiteral("TIMESTAMP(0)") : QStringLiteral("DATETIME");
    const QString real = pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    // PostgreSQL gets an identity column and SQLite an AUTOINCREMENT key, each with a named
    // primary-key constraint.
    const auto identity = [&](const QString& table) {
        return pg ? QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY NOT NULL CONSTRAINT PK_%1 PRIMARY KEY").arg(table)
                  : QStringLiteral("INTEGER NOT NULL CONSTRAINT PK_%1 PRIMARY KEY AUTOINCREMENT").arg(table);
    };
    const QString now = pg ? QStringLiteral("LOCALTIMESTAMP(0)") : QStringLiteral("datetime('now', 'localtime')");
    QStringList out{
        QStringLiteral("CREATE TABLE KITCHEN_ROUTE (RESOURCE_GROUP_ID %1 NOT NULL CONSTRAINT PK_KITCHEN_ROUTE PRIMARY KEY, "
                       "DEST_KIND VARCHAR(10) NOT NULL, TARGET VARCHAR(200) NULL, PAPER_DOTS INTEGER NOT NULL, CREATE_DATE %2 NOT NULL)")
            .arg(id, when),
        QStringLiteral("CREATE TABLE KITCHEN_TICKET (TICKET_ID %1, BILL_ID %2 NOT NULL, RESOURCE_GROUP_ID %2 NOT NULL, "
                       "STATION_NAME VARCHAR(30) NOT NULL, TICKET_DAY VARCHAR(10) NOT NULL, TICKET_NO INTEGER NOT NULL, "
                       "KIND CHAR(1) NOT NULL, ADDED CHAR(1) NOT NULL, ROOM_NAME VARCHAR(30) NULL, WAITER_NAME VARCHAR(20) NULL, "
                       "CREATE_DATE %3 NOT NULL, LAST_LINE_DATE %3 NOT NULL, STATE CHAR(1) NOT NULL, NEXT_TRY %3 NOT NULL, "
                       "ATTEMPTS INTEGER NOT NULL, FAILS INTEGER NOT NULL, CLAIMED_BY VARCHAR(100) NULL, CLAIMED_AT %3 NULL, "
                       "REPRINT CHAR(1) NOT NULL, REDIRECT_GROUP_ID %2 NULL, LAST_ERROR VARCHAR(200) NULL, SENT_DATE %3 NULL)")
            .arg(identity(QStringLiteral("KITCHEN_TICKET")), id, when),
        QStringLiteral("CREATE TABLE KITCHEN_TICKET_LINE (ROW_ID %1, TICKET_ID %2 NOT NULL, BILL_ROW_ID %2 NOT NULL, "
                       "RESOURCE_NAME VARCHAR(50) NOT NULL, RESOURCE_NUM %3 NOT NULL, UNIT VARCHAR(10) NULL, DEPICTION VARCHAR(50) NULL)")
            .arg(identity(QStringLiteral("KITCHEN_TICKET_LINE")), id, real),
        // The running number of a station's day is unique whatever two workstations do at once.
        QStringLiteral("CREATE UNIQUE INDEX UX_KITCHEN_TICKET_NO ON KITCHEN_TICKET (RESOURCE_GROUP_ID, TICKET_DAY, TICKET_NO)"),
        QStringLiteral("CREATE INDEX IX_KITCHEN_TICKET_DUE ON KITCHEN_TICKET (STATE, NEXT_TRY)"),
        QStringLiteral("CREATE INDEX IX_KITCHEN_TICKET_BILL_ID ON KITCHEN_TICKET (BILL_ID)"),
        QStringLiteral("CREATE INDEX IX_KITCHEN_TICKET_LINE_TICKET_ID ON KITCHEN_TICKET_LINE (TICKET_ID)"),
        QStringLiteral("CREATE INDEX IX_KITCHEN_TICKET_LINE_BILL_ROW_ID ON KITCHEN_TICKET_LINE (BILL_ROW_ID)"),
    };
    // For each of the two permission names, every manager with an active '操作权限管理' row who lacks
    // that name gets it. DISTINCT gives one row per manager, and NOT EXISTS makes a second run add
    // nothing.
    for (const char* name : {"重印厨房单", "转打厨房单"})
        out << QStringLiteral("INSERT INTO VIP_MANAGER_FUNCTION (VIP_MANAGER_ID, FUNCTION_NAME, READ_FLAG, CREATE_DATE, STATE) "
                              "SELECT DISTINCT F.VIP_MANAGER_ID, '%1', '1', %2, 'G0A' FROM VIP_MANAGER_FUNCTION F "
                              "WHERE F.FUNCTION_NAME = '操作权限管理' AND F.STATE = 'G0A' AND NOT EXISTS (SELECT 1 FROM "
                              "VIP_MANAGER_FUNCTION G WHERE G.VIP_MANAGER_ID = F.VIP_MANAGER_ID AND G.FUNCTION_NAME = '%1')")
                   .arg(QString::fromUtf8(name), now);
    return out;
}

// Tableside ordering: the phones' sessions and the failed logins that throttle guessing, kept in
// the database so that every server process sees the same ones.
QStringList webSessions(Dialect d)
{
    const bool pg = d == Dialect::Postgres;
    const QString id = pg ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    const QString when = pg ? QStringLiteral("TIMESTAMP(0)") : QStringLiteral("DATETIME");
    const QString identity = pg ? QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY NOT NULL CONSTRAINT PK_WEB_LOGIN_FAILURE PRIMARY KEY")
                                : QStringLiteral("INTEGER NOT NULL CONSTRAINT PK_WEB_LOGIN_FAILURE PRIMARY KEY AUTOINCREMENT");
    return {
        QStringLiteral("CREATE TABLE WEB_SESSION (TOKEN_HASH CHAR(64) NOT NULL CONSTRAINT PK_WEB_SESSION PRIMARY KEY, "
                       "VIP_MANAGER_ID %1 NOT NULL, CSRF_TOKEN CHAR(32) NOT NULL, CREATE_DATE %2 NOT NULL, EXPIRES %2 NOT NULL)")
            .arg(id, when),
        QStringLiteral("CREATE INDEX IX_WEB_SESSION_EXPIRES ON WEB_SESSION (EXPIRES)"),
        QStringLiteral("CREATE TABLE WEB_LOGIN_FAILURE (ROW_ID %1, LOGIN VARCHAR(50) NOT NULL, FAIL_DATE %2 NOT NULL)").arg(identity, when),
        QStringLiteral("CREATE INDEX IX_WEB_LOGIN_FAILURE_LOGIN ON WEB_LOGIN_FAILURE (LOGIN, FAIL_DATE)"),
    };
}

} // namespace

// Versions must be ascending and without gaps, since programSchemaVersion takes the last entry.
// The optional fifth member, set only on steps 4 and 5, makes newDatabaseStatements include that
// step for a freshly created database.
const std::vector<Migration>& migrations()
{
    // Version 1 is the first release's schema; each later step only adds to it.
    static const std::vector<Migration> list = {
        {1, QStringLiteral("第一版的表结构"), {}, {}},
        {2,
         QStringLiteral("为账单明细和消费单的开单时间建索引（月份统计、消费记录）"),
         // IF NOT EXISTS: earlier notes told administrators to create them by hand.
         {QStringLiteral("CREATE INDEX IF NOT EXISTS IX_BILL_CREATE_DATE ON BILL (CREATE_DATE)"),
          QStringLiteral("CREATE INDEX IF NOT EXISTS IX_CONSUME_CREATE_DATE ON CONSUME (CREATE_DATE)")},
         {QStringLiteral("CREATE INDEX IF NOT EXISTS IX_BILL_CREATE_DATE ON BILL (CREATE_DATE)"),
          QStringLiteral("CREATE INDEX IF NOT EXISTS IX_CONSUME_CREATE_DATE ON CONSUME (CREATE_DATE)")}},
        {3, QStringLiteral("档案编号唯一（重复的编号改为新的编号）"), uniqueArchiveNumber(Dialect::Sqlite),
         uniqueArchiveNumber(Dialect::Postgres)},
        {4, QStringLiteral("厨房单：菜类的厨房打印机、待打印的厨房单，重印和转打厨房单的权限"), kitchenTickets(Dialect::Sqlite),
         kitchenTickets(Dialect::Postgres), true},
        {5, QStringLiteral("手机点单：登录会话和登录失败记录"), webSessions(Dialect::Sqlite), webSessions(Dialect::Postgres), true},
    };
    return list;
}

int programSchemaVersion()
{
    return migrations().back().version;
}

// The range is half-open, (from, to]: from 1 to 5 yields steps 2, 3, 4 and 5.
std::vector<const Migration*> stepsBetween(int from, int to)
{
    std::vector<const Migration*> out;
    for (const Migration& m : migrations())
        if (m.version > from && m.version <= to)
            out.push_back(&m);
    return out;
}

QStringList newDatabaseStatements(Dialect dialect)
{
    QStringList out;
    for (const Migration& m : migrations())
        if (m.newDatabaseToo)
            out += m.statements(dialect);
    return out;
}

QStringList stampStatements(Dialect dialect, int version)
{
    // The version is the program's own number, never a user's value; PRAGMA takes no parameters.
    if (dialect == Dialect::Sqlite)
        return {QStringLiteral("PRAGMA user_version = %1").arg(version)};
    // The table is cleared before the insert, so it holds one row and readSchemaVersion's MAX
    // reads that row.
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS QAVO_SCHEMA_VERSION (VERSION INTEGER NOT NULL)"),
            QStringLiteral("DELETE FROM QAVO_SCHEMA_VERSION"),
            QStringLiteral("INSERT INTO QAVO_SCHEMA_VERSION (VERSION) VALUES (%1)").arg(version)};
}

int readSchemaVersion(DbConnection* connection, QString* error)
{
    TPublic q(connection);
    q.setQuiet(true);
    // A SQLite file that was never stamped reports user_version 0.
    if (connection->dialect() == Dialect::Sqlite) {
        if (!q.OpenQuery(QStringLiteral("PRAGMA user_version"))) {
            *error = q.lastError().text();
            return -1;
        }
        return q.result().scalar().toInt();
    }
    bool exists = false;
    if (!versionTableExists(q, &exists)) {
        *error = q.lastError().text();
        return -1;
    }
    // A PostgreSQL database without the version table counts as unstamped.
    if (!exists)
        return 0;
    if (!q.OpenQuery(QStringLiteral("SELECT MAX(VERSION) FROM QAVO_SCHEMA_VERSION"))) {
        *error = q.lastError().text();
        return -1;
    }
    return q.result().scalar().toInt();
}

// Returns "TABLE.COLUMN" names from schemaTables() that the database lacks, matched without regard
// to case because PostgreSQL reports lower-case names. A failed query returns an empty list with
// *error set, so callers must check error, not the list.
QStringList missingSchemaColumns(DbConnection* connection, QString* error)
{
    TPublic q(connection);
    q.setQuiet(true);
    const QString sql = connection->dialect() == Dialect::Sqlite
                            ? QStringLiteral("SELECT m.name, p.name FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                                             "WHERE m.type = 'table'")
                            : QStringLiteral("SELECT table_name, column_name FROM information_schema.columns "
                                             "WHERE table_schema = current_schema()");
    if (!q.OpenQuery(sql)) {
        *error = q.lastError().text();
        return {};
    }
    QSet<QString> found;
    const SqlResult& rows = q.result();
    for (int i = 0; i < rows.RecordCount(); ++i)
        found.insert((rows.value(i, 0).toString() + QLatin1Char('.') + rows.value(i, 1).toString()).toUpper());
    QStringList missing;
    for (const TableDef& t : schemaTables())
        for (const ColumnDef& c : t.columns) {
            const QString name = QString::fromLatin1(t.name) + QLatin1Char('.') + QString::fromLatin1(c.name);
            if (!found.contains(name.toUpper()))
                missing << name;
        }
    return missing;
}

QString upgradeBackupPath(const DbLocation& location, int from, int to, const QDateTime& when)
{
    // Example: a SQLite file shop.db upgraded from 1 to 5 gets
    // shop-before-upgrade-v1-to-v5-<yyyyMMdd-HHmmss>.dat in its own folder. completeBaseName drops
    // only the last suffix.
    const QString tail = QStringLiteral("-before-upgrade-v%1-to-v%2-%3.dat").arg(from).arg(to).arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (location.dialect == Dialect::Sqlite) {
        const QFileInfo db(location.path);
        return db.absoluteDir().filePath(db.completeBaseName() + tail);
    }
    // PostgreSQL backups go to the configured backup folder, or else to qavo/backups under the
    // user's data folder.
    QString folder = resolveSetting(SettingKey::BackupFolder).value;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/qavo/backups");
    return QDir(folder).filePath(location.databaseName + tail);
}

QString refuseNewerSqliteFile(const DbLocation& location)
{
    // Only SQLite is checked: the file header is read directly, so a newer file is refused before
    // any connection opens it. An empty result means no objection, including when the file cannot
    // be read or is not SQLite.
    if (location.dialect != Dialect::Sqlite)
        return {};
    // The header's user_version: four bytes, big-endian, at offset 60. A file in use may hold a
    // newer one in its write-ahead log only; upgradeSchema looks again once it is open.
    QFile f(location.path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = f.read(64);
    if (header.size() < 64 || !header.startsWith(QByteArrayLiteral("SQLite format 3")))
        return {};
    const auto* b = reinterpret_cast<const uchar*>(header.constData()) + 60;
    // The four bytes are read big-endian: bytes 00 00 00 05 give version 5.
    const qint32 version = qint32((quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]));
    return version > programSchemaVersion() ? UpgradeText::newerDatabase(version, programSchemaVersion()) : QString();
}

void setUpgradeHooks(const UpgradeHooks& h)
{
    hooks() = h;
}

QString UpgradeResult::summary() const
{
    return QStringLiteral("从版本 %1 升级到版本 %2：%3").arg(from).arg(to).arg(steps.join(QStringLiteral("；")));
}

UpgradeResult upgradeSchema(DbConnection* connection, const UpgradeOptions& options)
{
    const int program = programSchemaVersion();
    QString error;
    // What the version read decides on its own: failed, refused or nothing to do.
    const auto decided = [&](int v) -> std::optional<UpgradeResult> {
        if (v < 0)
            return result(UpgradeResult::Failed, 0, program, UpgradeText::Failed, error);
        if (v > program)
            return result(UpgradeResult::Refused, v, program, UpgradeText::newerDatabase(v, program));
        if (v == program)
            return result(UpgradeResult::UpToDate, v, program);
        return std::nullopt;
    };
    // A first look outside any transaction: a newer database must not even be locked for writing.
    int version = readSchemaVersion(connection, &error);
    if (auto r = decided(version))
        return *r;

    Transaction tx(connection);
    if (!tx.started())
        return result(UpgradeResult::Failed, version, program, UpgradeText::Failed, tx.error());
    if (connection->dialect() == Dialect::Postgres) {
        // Of the workstations starting at once one upgrades; the others wait here, then find it done.
        TPublic lock(connection);
        lock.setQuiet(true);
        // pg_advisory_xact_lock is released when the transaction ends, so the lock covers exactly
        // this upgrade.
        if (!lock.OpenQuery(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {SchemaLock}))
            return result(UpgradeResult::Failed, version, program, UpgradeText::Failed, lock.lastError().text());
    }
    // Another workstation may have upgraded between the first read and the lock, so the version is
    // read again here.
    version = readSchemaVersion(connection, &error);
    if (auto r = decided(version))
        return *r;
    // An unstamped database is accepted as version 1 only when every listed column is present.
    // Otherwise it fails with ShapeUnknown and names the absent columns.
    if (version == 0) {
        const QStringList missing = missingSchemaColumns(connection, &error);
        if (!error.isEmpty())
            return result(UpgradeResult::Failed, 0, program, UpgradeText::Failed, error);
        if (!missing.isEmpty())
            return result(UpgradeResult::Failed, 0, program, UpgradeText::ShapeUnknown,
                          QStringLiteral("缺少的列：%1").arg(missing.join(QStringLiteral(", "))));
        version = 1;
    }

    UpgradeResult r = result(UpgradeResult::Upgraded, version, program);
    const DbLocation& location = connection->location();
    // The backup is taken before any statement runs. If it fails, the function returns before the
    // schema is touched.
    if (options.backup) {
        r.backupFile = upgradeBackupPath(location, version, program, QDateTime::currentDateTime());
        // The name only: a whole path would stretch the please-wait window across the screen.
        tell(QStringLiteral("正在备份数据库：%1").arg(QFileInfo(r.backupFile).fileName()));
        bool written = false;
        // A backup hook, when set, takes precedence for both dialects. Without one, SQLite uses
        // VACUUM INTO and PostgreSQL fails.
        if (!QDir().mkpath(QFileInfo(r.backupFile).absolutePath()))
            error = QStringLiteral("无法创建文件夹: %1").arg(QFileInfo(r.backupFile).absolutePath());
        else if (hooks().backup)
            written = hooks().backup(location, r.backupFile, &error);
        else if (location.dialect == Dialect::Sqlite)
            written = vacuumInto(location, r.backupFile, &error);
        else
            error = QStringLiteral("没有可用的 PostgreSQL 备份程序");
        if (!written) {
            Log::write(Log::Kind::Upgrade, QStringLiteral("%1 %2").arg(UpgradeText::BackupFailed, error));
            return result(UpgradeResult::Failed, version, program, UpgradeText::BackupFailed,
                          QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(r.backupFile), error));
        }
    }

    TPublic run(connection);
    run.setQuiet(true);
    // Statements run in order. The first failure rolls back every earlier step as well, because
    // all of them share one transaction.
    for (const Migration* step : stepsBetween(version, program)) {
        tell(QStringLiteral("正在升级数据库到版本 %1：%2").arg(step->version).arg(step->description));
        for (const QString& sql : step->statements(connection->dialect())) {
            if (!run.ExecSql(sql)) {
                const QString reason = QStringLiteral("升级到版本 %1 的步骤“%2”出错：\n%3\n%4")
                                           .arg(step->version)
                                           .arg(step->description, sql, run.lastError().text());
                tx.rollback();
                Log::write(Log::Kind::Upgrade, QStringLiteral("%1 %2").arg(UpgradeText::Failed, reason));
                return result(UpgradeResult::Failed, version, program, UpgradeText::Failed, reason);
            }
        }
        // Only completed steps are listed, and summary() joins them.
        r.steps << step->description;
    }
    // The version is stamped in the same transaction, so the new schema and its number are
    // committed together or not at all.
    for (const QString& sql : stampStatements(connection->dialect(), program)) {
        if (!run.ExecSql(sql)) {
            tx.rollback();
            return result(UpgradeResult::Failed, version, program, UpgradeText::Failed, run.lastError().text());
        }
    }
    if (!tx.commit())
        return result(UpgradeResult::Failed, version, program, UpgradeText::Failed, tx.error());
    connection->forgetPrepared();
    // The log notes the backup path, or states that no backup was made.
    Log::write(Log::Kind::Upgrade, r.summary() + (r.backupFile.isEmpty() ? QStringLiteral("（未备份）")
                                                                       : QStringLiteral("（备份：%1）").arg(r.backupFile)));
    return r;
}

} // namespace qavo
