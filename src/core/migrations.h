#pragma once
// Schema versions and the steps between them. A database made by an earlier release is brought
// to the program's version in place, after a backup, in one transaction: all steps or none.
//
// The version lives in the database itself: SQLite's PRAGMA user_version; on PostgreSQL the
// one-row table QAVO_SCHEMA_VERSION, which travels with pg_dump and changes inside the upgrade's
// transaction (a comment on the database would do neither). A database holding every table but
// no version is the first release's, once its tables and columns are found as the schema has them.
#include "connection.h"
#include "trtext.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <vector>

namespace qavo {

struct Migration {
    int version;         // the version this step brings the database to
    QString description; // one line, for the please-wait window, qavoctl and the log
    QStringList sqlite;
    QStringList postgres;
    // Tables the first schema lacks: a new database runs this step too, right after its tables.
    bool newDatabaseToo = false;
    const QStringList& statements(Dialect d) const { return d == Dialect::Sqlite ? sqlite : postgres; }
};

// In order; the last one's version is the program's.
const std::vector<Migration>& migrations();
int programSchemaVersion();
// The steps that take a database from version `from` to `to`.
std::vector<const Migration*> stepsBetween(int from, int to);

// What a new database runs after the first schema's tables: the steps that add tables.
QStringList newDatabaseStatements(Dialect dialect);

// What marks a database as being at `version`; provisioning runs these on a new database.
QStringList stampStatements(Dialect dialect, int version);

// The version stamped in the database, 0 when there is none; -1 with *error when it cannot be read.
int readSchemaVersion(DbConnection* connection, QString* error);
// Columns of the schema the database lacks, as TABLE.COLUMN; *error when they cannot be read.
QStringList missingSchemaColumns(DbConnection* connection, QString* error);

// Where the backup before an upgrade goes: beside the SQLite file, or into the backup folder of
// the settings for PostgreSQL.
QString upgradeBackupPath(const DbLocation& location, int from, int to, const QDateTime& when);

// Installed by the program, qavoctl and the restore program, which have the full backup; core
// alone backs SQLite up with VACUUM INTO and cannot back PostgreSQL up.
struct UpgradeHooks {
    std::function<bool(const DbLocation& location, const QString& file, QString* error)> backup;
    std::function<void(const QString& step)> progress; // each step, as it starts
};
void setUpgradeHooks(const UpgradeHooks& hooks);

struct UpgradeOptions {
    bool backup = true; // false: the administrator has just made one
};

struct UpgradeResult {
    enum Outcome { UpToDate, Upgraded, Refused, Failed } outcome = Failed;
    int from = 0;
    int to = 0;
    QStringList steps;  // descriptions of the steps run
    QString backupFile; // written before the steps
    QString message;    // the fixed text
    QString reason;     // the failing step and the SQL error, or why the backup failed
    // "从版本 1 升级到版本 2：…"
    QString summary() const;
};

// Before a SQLite file is opened (opening may switch its journal mode, a write): the refusal
// when the version in its header is newer than the program's, else empty.
QString refuseNewerSqliteFile(const DbLocation& location);

// Brings the database to the program's version. Refuses a newer one without writing anything.
UpgradeResult upgradeSchema(DbConnection* connection, const UpgradeOptions& options = {});

namespace UpgradeText {
inline constexpr TrText Failed{"Upgrade", QT_TRANSLATE_NOOP("Upgrade", "数据库升级失败！")};
inline constexpr TrText BackupFailed{"Upgrade", QT_TRANSLATE_NOOP("Upgrade", "升级前备份数据库失败，数据库没有升级。")};
inline constexpr TrText ShapeUnknown{"Upgrade", QT_TRANSLATE_NOOP("Upgrade", "数据库的表结构与本系统不符，无法升级。")};
QString newerDatabase(int database, int program); // "数据库版本(N)比程序新(M)，请升级程序。"
}

} // namespace qavo
