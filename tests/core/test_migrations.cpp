// A database made by an earlier release: brought to the program's version in place, after a
// backup, all or nothing; a newer one refused untouched.
#include "core/migrations.h"
#include "core/provisioning.h"
#include "core/schema.h"
#include "maintenance/backup.h"
#include "maintenance/upgradebackup.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace qavo;
using namespace qavo::test;

namespace {

// The first release's database, as a SQLite file to copy and as a dump for psql.
const QString Release1Sqlite = QStringLiteral(QAVO_TEST_DATA "/release1.sqlite3");
const QString Release1Dump = QStringLiteral(QAVO_TEST_DATA "/release1.sql");

// The summary an upgrade from version 1 reports: the descriptions of steps 2 to 5, joined with
// "；", after a heading naming version 5 while the program is at 5.
QString stepsText()
{
    QStringList done;
    for (const Migration* m : stepsBetween(1, programSchemaVersion()))
        done << m->description;
    return QStringLiteral("从版本 1 升级到版本 %1：%2").arg(programSchemaVersion()).arg(done.join(QStringLiteral("；")));
}

// A program this much newer than the database's version: one past ours.
int newerVersion() { return programSchemaVersion() + 1; }

// Runs a query on the main connection and returns each row as its fields joined with "|". A
// failing query returns the single line "error: …", so a comparison fails and shows the message
// instead of passing on an empty list.
QStringList rows(const QString& sql)
{
    QSqlQuery q(TDataConnPool::instance().main()->database());
    QStringList out;
    if (!q.exec(sql))
        return {QStringLiteral("error: ") + q.lastError().text()};
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i)
            fields << q.value(i).toString();
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

// QVERIFY2 here returns from this helper only; the calling test records the failure and carries
// on.
void exec(const QString& sql)
{
    QSqlQuery q(TDataConnPool::instance().main()->database());
    QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char('\n') + q.lastError().text()));
}

// Read past the SQL runner, so that the fault sweep's count of statements is left alone.
int version()
{
    // SQLite keeps the version in user_version. PostgreSQL keeps it in a table, which a
    // first-release database lacks, so a missing table reads as 0, like SQLite's unset
    // user_version.
    if (TDataConnPool::instance().main()->dialect() == Dialect::Sqlite)
        return rows(QStringLiteral("PRAGMA user_version")).value(0).toInt();
    if (rows(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = current_schema() "
                            "AND table_name = 'qavo_schema_version'")).value(0) == QLatin1String("0"))
        return 0;
    return rows(QStringLiteral("SELECT MAX(VERSION) FROM QAVO_SCHEMA_VERSION")).value(0).toInt();
}

bool hasIndex(const QString& name)
{
    // PostgreSQL folds unquoted names to lower case, so the stored index name is upper-cased
    // before it is compared with names passed in capitals.
    const QString sql = TDataConnPool::instance().main()->dialect() == Dialect::Sqlite
                            ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = '%1'")
                            : QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE schemaname = current_schema() AND upper(indexname) = '%1'");
    return rows(sql.arg(name)).value(0) != QLatin1String("0");
}

// Tables, columns, types, keys, checks and indexes as the database's own catalogue has them.
QStringList catalogue()
{
    // The version leads the list, so two databases alike in everything but their version still
    // compare unequal.
    QStringList out{QStringLiteral("version %1").arg(version())};
    if (TDataConnPool::instance().main()->dialect() == Dialect::Sqlite)
        return out + rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
    return out
           + rows(QStringLiteral("SELECT table_name, column_name, data_type, character_maximum_length, numeric_precision, "
                                 "numeric_scale, is_nullable, column_default, is_identity FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() ORDER BY table_name, column_name"))
           + rows(QStringLiteral("SELECT conrelid::regclass::text, conname, pg_get_constraintdef(oid) FROM pg_constraint "
                                 "WHERE connamespace = current_schema()::regnamespace ORDER BY 1, 2"))
           + rows(QStringLiteral("SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema() ORDER BY 1"));
}


// The folder is taken from a sample backup path; the versions and time given here only shape that
// sample name.
QString backupFolder(const DbLocation& loc)
{
    return QFileInfo(upgradeBackupPath(loc, 1, 2, QDateTime::currentDateTime())).absolutePath();
}

// Matches "<name>-before-upgrade-v1-to-v5-" followed by an 8-digit date, a 6-digit time and ".dat"
// while the program is at version 5. The name is the SQLite file's base name, or the PostgreSQL
// database's name, escaped for the pattern. Only backups taken before an upgrade from version 1
// are counted.
QStringList upgradeBackups(const DbLocation& loc)
{
    const QString prefix = loc.dialect == Dialect::Sqlite ? QFileInfo(loc.path).completeBaseName() : loc.databaseName;
    const QRegularExpression re(QStringLiteral("^%1-before-upgrade-v1-to-v%2-\\d{8}-\\d{6}\\.dat$")
                                    .arg(QRegularExpression::escape(prefix))
                                    .arg(programSchemaVersion()));
    QStringList found;
    for (const QString& name : QDir(backupFolder(loc)).entryList(QDir::Files))
        if (re.match(name).hasMatch())
            found << name;
    return found;
}

struct Run {
    int code;
    QString out, err;
};

// The location goes first, so every run below works on loc and not on a database taken from
// settings.
QStringList ctlArgs(const DbLocation& loc, const QStringList& args)
{
    return QStringList{QStringLiteral("--database"), loc.toUrl()} + args;
}

// Waits up to 120 seconds for the run to end; a crash gives -1.
Run qavoctl(const DbLocation& loc, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(QAVOCTL_PATH), ctlArgs(loc, args));
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Installs the real upgrade backup. When a function is given, the hooks are then set with that
// function as the backup and the other hook fields left at their defaults.
void installBackup(std::function<bool(const DbLocation&, const QString&, QString*)> backup = {})
{
    installUpgradeBackup();
    if (backup) {
        UpgradeHooks h;
        h.backup = backup;
        setUpgradeHooks(h);
    }
}

} // namespace

// Skips a PostgreSQL row when no server was given, fails it when one was to be.
#define SKIP_WITHOUT_SERVER(dialect)                                                                                    \
    do {                                                                                                                \
        if ((dialect) == Dialect::Postgres && !postgresAvailable()) {                                                   \
            if (postgresRequired())                                                                                     \
                QFAIL("PostgreSQL was to be provided (QAVO_TEST_REQUIRE_PG=1) but QAVO_TEST_PG is not set");            \
            QSKIP("no PostgreSQL server: set QAVO_TEST_PG");                                                            \
        }                                                                                                               \
    } while (0)

// m_home is the XDG home for this process and every qavoctl it starts, so backups land in a folder
// the test can list.
class TestMigrations : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    // A fresh location holding the first release's database, not opened.
    bool release1(Dialect dialect, DbLocation* loc)
    {
        *loc = freshLocation(dialect);
        // PostgreSQL's test database keeps its name, so its backups are counted from none.
        for (const QString& name : upgradeBackups(*loc))
            QFile::remove(QDir(backupFolder(*loc)).filePath(name));
        // QFile::copy does not overwrite, so this relies on freshLocation giving an unused path.
        if (dialect == Dialect::Sqlite)
            return QFile::copy(Release1Sqlite, loc->path);
        // psql runs with the location's client environment and connection options, so it loads the
        // dump into the same database the pool opens.
        QProcess psql;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : loc->clientEnvironment())
            env.insert(name, value);
        psql.setProcessEnvironment(env);
        // ON_ERROR_STOP=1 makes psql exit non-zero on the first failing statement, so a
        // half-loaded dump fails here instead of going unnoticed.
        QStringList args{QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"),
                         loc->databaseName, QStringLiteral("-f"), Release1Dump};
        if (!loc->host.isEmpty())
            args << QStringLiteral("-h") << loc->host;
        if (loc->port)
            args << QStringLiteral("-p") << QString::number(loc->port);
        if (!loc->user.isEmpty())
            args << QStringLiteral("-U") << loc->user;
        psql.start(QStringLiteral("psql"), args);
        psql.waitForFinished(120000);
        // psql's error output is printed so a failed load shows its cause.
        if (psql.exitCode() != 0)
            qWarning("%s", psql.readAllStandardError().constData());
        return psql.exitStatus() == QProcess::NormalExit && psql.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        // Backups of PostgreSQL go to the default backup folder of a settings-free home.
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        // The config home is moved too, so no settings of the machine point backups elsewhere.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    }

    // Each test starts with empty hooks, so a failing backup set by one test cannot reach the
    // next.
    void init() { setUpgradeHooks({}); }

    void stepsRunInOrder()
    {
        // Versions run 1, 2, 3… with no gap or repeat.
        int expected = 1;
        for (const Migration& m : migrations()) {
            QCOMPARE(m.version, expected++);
            QVERIFY(!m.description.isEmpty());
            // A step has statements for both dialects or for neither.
            QCOMPARE(m.sqlite.isEmpty(), m.postgres.isEmpty());
        }
        QCOMPARE(programSchemaVersion(), 5);
        // From 0 all five steps run; from 1 four run, starting with step 2.
        QCOMPARE(stepsBetween(0, 5).size(), size_t(5));
        QCOMPARE(stepsBetween(1, 5).size(), size_t(4));
        QCOMPARE(stepsBetween(1, 5).front()->version, 2);
        QCOMPARE(stepsBetween(2, 5).front()->version, 3);
        QCOMPARE(stepsBetween(3, 5).front()->version, 4);
        QCOMPARE(stepsBetween(4, 5).front()->version, 5);
        QVERIFY(stepsBetween(5, 5).empty());
        // The refusal names the database's version first and the program's second.
        QCOMPARE(UpgradeText::newerDatabase(6, 5), QStringLiteral("数据库版本(6)比程序新(5)，请升级程序。"));
        // Only a step adding tables the first schema lacks runs on a new database as well.
        QCOMPARE(newDatabaseStatements(Dialect::Sqlite), migrations()[3].sqlite + migrations()[4].sqlite);
        QCOMPARE(newDatabaseStatements(Dialect::Postgres), migrations()[3].postgres + migrations()[4].postgres);
    }

    // Upgrading gives the schema of a new database, keeps every row, and writes the backup first.
    void release1MatchesNewDatabase_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("fullBackup"); // false: core's own copy of a SQLite file
        QTest::newRow("sqlite") << int(Dialect::Sqlite) << true;
        QTest::newRow("sqlite, core's copy") << int(Dialect::Sqlite) << false;
        QTest::newRow("postgresql") << int(Dialect::Postgres) << true;
    }
    void release1MatchesNewDatabase()
    {
        QFETCH(int, backend);
        QFETCH(bool, fullBackup);
        // The data column holds the dialect as an int and is cast back here.
        const auto dialect = static_cast<Dialect>(backend);
        SKIP_WITHOUT_SERVER(dialect);
        QString error;
        // A fresh database gives the schema the upgrade must reproduce.
        QVERIFY2(openFresh(dialect, &error), qPrintable(error));
        const QStringList fresh = catalogue();
        QCOMPARE(fresh.first(), QStringLiteral("version %1").arg(programSchemaVersion()));
        // A fresh database is already at the program's version, so there is nothing to upgrade.
        QCOMPARE(upgradeSchema(TDataConnPool::instance().main()).outcome, UpgradeResult::UpToDate);

        DbLocation loc;
        QVERIFY(release1(dialect, &loc));
        QVERIFY2(TDataConnPool::instance().open(loc, &error), qPrintable(error));
        // The permission rows gain the kitchen's two functions; every other row stays.
        QStringList tables = tableNames();
        // This table is snapshotted on its own, because the upgrade adds rows to it.
        tables.removeAll(QStringLiteral("VIP_MANAGER_FUNCTION"));
        const QStringList before = snapshotTables(tables);
        const QStringList grantsBefore = snapshotTables({QStringLiteral("VIP_MANAGER_FUNCTION")});
        // The managers who hold the function named here in state G0A; each must gain the two
        // kitchen functions.
        const QStringList granters = rows(QStringLiteral("SELECT DISTINCT VIP_MANAGER_ID FROM VIP_MANAGER_FUNCTION WHERE "
                                                         "FUNCTION_NAME = '操作权限管理' AND STATE = 'G0A' ORDER BY 1"));
        QVERIFY(!granters.isEmpty());
        QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM BILL")).toInt() > 0);
        // The first release stored no version, so it reads as 0.
        QCOMPARE(version(), 0);
        QVERIFY(!hasIndex(QStringLiteral("IX_BILL_CREATE_DATE")));
        QVERIFY(!hasIndex(QStringLiteral("IX_CONSUME_CREATE_DATE")));

        QStringList shown; // what the please-wait window would show
        const auto show = [&shown](const QString& step) { shown << step; };
        // With the full backup, progress goes to show. Otherwise the hooks hold only show and no
        // backup function, and core's own copy of the SQLite file serves as the backup.
        if (fullBackup)
            installUpgradeBackup(show);
        else
            setUpgradeHooks({{}, show});
        // The bill count before the upgrade, to compare with the backup later.
        const QString bills = scalar(QStringLiteral("SELECT COUNT(*) FROM BILL")).toString();
        // On an existing database, provisioning upgrades it and reports it as already provisioned,
        // with the upgrade summary in upgraded.
        const ProvisionResult r = provisionSchema(TDataConnPool::instance().main());
        QVERIFY2(r.outcome == ProvisionResult::AlreadyProvisioned, qPrintable(r.message + r.reason));
        QCOMPARE(r.upgraded, stepsText());
        QCOMPARE(catalogue(), fresh);
        QCOMPARE(snapshotTables(tables), before);
        for (const QString& name : {QStringLiteral("重印厨房单"), QStringLiteral("转打厨房单")})
            QCOMPARE(rows(QStringLiteral("SELECT VIP_MANAGER_ID FROM VIP_MANAGER_FUNCTION WHERE FUNCTION_NAME = '%1' AND "
                                         "READ_FLAG = '1' AND STATE = 'G0A' ORDER BY 1").arg(name)),
                     granters);
        // With, say, 3 granters and N rows before, the table now holds N + 6: two new functions
        // for each granter.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION")).toInt(), grantsBefore.size() + 2 * granters.size());
        QCOMPARE(upgradeBackups(loc).size(), 1);
        // The backup message comes first, then one message per step: 1 + 4 = 5 messages at version
        // 5.
        QCOMPARE(shown.size(), 1 + int(stepsBetween(1, programSchemaVersion()).size())); // the backup, then each step
        QVERIFY2(shown[0].startsWith(QStringLiteral("正在备份数据库：")) && shown[0].contains(upgradeBackups(loc).first()), qPrintable(shown[0]));
        // A step's index is its version less one, so for version 2 this compares shown[1] with
        // migrations()[1].
        for (int v = 2; v <= programSchemaVersion(); ++v)
            QCOMPARE(shown[v - 1], QStringLiteral("正在升级数据库到版本 %1：").arg(v) + migrations()[size_t(v - 1)].description);
        if (dialect == Dialect::Sqlite) {
            // The backup is the database as it was before the upgrade, under its own name only.
            QCOMPARE(QDir(backupFolder(loc)).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
            DbLocation copy;
            copy.path = QDir(backupFolder(loc)).filePath(upgradeBackups(loc).first());
            // The backup is opened under its own connection name, so the pool's main connection
            // stays as it is.
            auto c = DbConnection::open(copy, QStringLiteral("qavo_test_backup"), &error);
            QVERIFY2(c, qPrintable(error));
            // The copy still reads version 0, so it was taken before the first step ran.
            QCOMPARE(readSchemaVersion(c.get(), &error), 0);
            QSqlQuery q(c->database());
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM BILL")) && q.next());
            QCOMPARE(q.value(0).toString(), bills);
        }

        // A second provisioning finds nothing to do: no summary and no new backup.
        const ProvisionResult again = provisionSchema(TDataConnPool::instance().main());
        QCOMPARE(again.outcome, ProvisionResult::AlreadyProvisioned);
        QVERIFY(again.upgraded.isEmpty());
        QCOMPARE(upgradeBackups(loc).size(), 1);

        // The command-line check must report zero problems on the upgraded database.
        const Run check = qavoctl(loc, {QStringLiteral("check")});
        QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
        QVERIFY2(check.out.contains(QStringLiteral("发现问题: 0")), qPrintable(check.out));
        TDataConnPool::instance().close();
    }

    // Two customers holding one archive number (an import that raced a new customer): the older
    // keeps it, the newer gets one above every number issued, and from then on the database
    // itself refuses a second customer with a number already held.
    void duplicateArchiveNumbersRenumbered_data() { addBackendColumn(); }
    void duplicateArchiveNumbersRenumbered()
    {
        QFETCH(int, backend);
        const auto dialect = static_cast<Dialect>(backend);
        SKIP_WITHOUT_SERVER(dialect);
        DbLocation loc;
        QVERIFY(release1(dialect, &loc));
        QString error;
        QVERIFY2(TDataConnPool::instance().open(loc, &error), qPrintable(error));
        // Inserts a copy of the given customer with the same SERV_ID under a marker name, so the
        // copies can be picked out afterwards.
        const QString copy = QStringLiteral(
            "INSERT INTO SERVICE (SERV_ID, SERV_NAME, SEX, MANAGER_ID, CREATE_DATE, STATE_TIME, STATE) "
            "SELECT SERV_ID, '重号客户', SEX, MANAGER_ID, CREATE_DATE, STATE_TIME, STATE FROM SERVICE WHERE ROW_ID = %1");
        // The oldest row must keep its number through the upgrade.
        const qint64 oldest = scalar(QStringLiteral("SELECT MIN(ROW_ID) FROM SERVICE")).toLongLong();
        const qint64 number = scalar(QStringLiteral("SELECT SERV_ID FROM SERVICE WHERE ROW_ID = ?"), {oldest}).toLongLong();
        // The largest number issued before the copies exist.
        const qint64 highest = scalar(QStringLiteral("SELECT MAX(SERV_ID) FROM SERVICE")).toLongLong();
        exec(copy.arg(oldest));
        // Two copies make three rows sharing one number.
        exec(copy.arg(oldest));
        const qint64 rowCounter = scalar(QStringLiteral("SELECT MAX(ROW_ID) FROM SERVICE")).toLongLong();

        const UpgradeResult r = upgradeSchema(TDataConnPool::instance().main(), UpgradeOptions{false});
        QVERIFY2(r.outcome == UpgradeResult::Upgraded, qPrintable(r.message + r.reason));
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_ID FROM SERVICE WHERE ROW_ID = ?"), {oldest}).toLongLong(), number);
        // New numbers start above both the largest SERV_ID and the largest ROW_ID. For example,
        // with 40 and 42 the two copies get 43 and 44, in ROW_ID order.
        const qint64 above = qMax(highest, rowCounter);
        QCOMPARE(rows(QStringLiteral("SELECT SERV_ID FROM SERVICE WHERE SERV_NAME = '重号客户' ORDER BY ROW_ID")),
                 (QStringList{QString::number(above + 1), QString::number(above + 2)}));
        // No SERV_ID is held by more than one row.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT SERV_ID FROM SERVICE GROUP BY SERV_ID HAVING COUNT(*) > 1) T")).toInt(), 0);

        QSqlQuery again(TDataConnPool::instance().main()->database());
        // The same insert now fails, because the database itself refuses the duplicate.
        QVERIFY(!again.exec(copy.arg(oldest)));
        TDataConnPool::instance().close();
    }

    // Each statement of the upgrade failing in turn leaves the first release's database as it was.
    void upgradeIsAllOrNothing_data() { addBackendColumn(); }
    void upgradeIsAllOrNothing()
    {
        QFETCH(int, backend);
        DbLocation loc;
        SKIP_WITHOUT_SERVER(static_cast<Dialect>(backend));
        QVERIFY(release1(static_cast<Dialect>(backend), &loc));
        QString error;
        QVERIFY2(TDataConnPool::instance().open(loc, &error), qPrintable(error));
        QStringList findings;
        bool stepFailed = false;
        // Called by the sweep once per run. Any outcome other than Upgraded must be Failed with
        // the generic message, and the database must still look like the first release. That means
        // version 0, none of the new indexes, the old IX_SERVICE_SERV_ID still present, and
        // neither unique index.
        const auto upgrade = [&] {
            const UpgradeResult r = upgradeSchema(TDataConnPool::instance().main(), UpgradeOptions{false});
            if (r.outcome != UpgradeResult::Upgraded) {
                if (r.outcome != UpgradeResult::Failed || r.message != UpgradeText::Failed)
                    findings << QStringLiteral("outcome %1: %2").arg(r.outcome).arg(r.message);
                if (version() != 0 || hasIndex(QStringLiteral("IX_BILL_CREATE_DATE")) || hasIndex(QStringLiteral("IX_CONSUME_CREATE_DATE"))
                    || hasIndex(QStringLiteral("UX_SERVICE_SERV_ID")) || !hasIndex(QStringLiteral("IX_SERVICE_SERV_ID"))
                    || hasIndex(QStringLiteral("UX_KITCHEN_TICKET_NO")))
                    findings << QStringLiteral("changed after: ") + r.reason;
                // Becomes true once a failure reason names a step's description together with the
                // first 20 characters of that step's first statement for this dialect.
                for (const Migration* m : stepsBetween(1, programSchemaVersion()))
                    stepFailed = stepFailed
                                 || (r.reason.contains(m->description) && r.reason.contains(m->statements(loc.dialect).first().left(20)));
            }
            // Reports success with the summary, or failure with the message, in the form the sweep
            // expects.
            return ActionOutcome{r.outcome == UpgradeResult::Upgraded, r.outcome == UpgradeResult::Upgraded ? r.summary() : r.message};
        };
        // The checks after the sweep expect the database fully upgraded, so the sweep ends with a
        // run that succeeds.
        QAVO_FAULT_SWEEP(tableNames(), upgrade);
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
        QVERIFY2(stepFailed, "no failure named the failing step and its statement");
        QCOMPARE(version(), programSchemaVersion());
        QVERIFY(hasIndex(QStringLiteral("IX_BILL_CREATE_DATE")));
        QVERIFY(hasIndex(QStringLiteral("IX_CONSUME_CREATE_DATE")));
        TDataConnPool::instance().close();
    }

    // A backup that cannot be written stops the upgrade before it starts; an administrator who
    // has just made one upgrades without.
    void backupFirst_data() { addBackendColumn(); }
    void backupFirst()
    {
        QFETCH(int, backend);
        DbLocation loc;
        SKIP_WITHOUT_SERVER(static_cast<Dialect>(backend));
        QVERIFY(release1(static_cast<Dialect>(backend), &loc));
        QString error;
        QVERIFY2(TDataConnPool::instance().open(loc, &error), qPrintable(error));
        // A backup that always fails with a disk-full message.
        installBackup([](const DbLocation&, const QString&, QString* error) {
            *error = QStringLiteral("磁盘已满");
            return false;
        });
        const ProvisionResult r = provisionSchema(TDataConnPool::instance().main());
        QCOMPARE(r.outcome, ProvisionResult::Failed);
        QCOMPARE(r.message, UpgradeText::BackupFailed);
        // The reason carries both the backup's error and the name the backup would have had.
        QVERIFY2(r.reason.contains(QStringLiteral("磁盘已满")) && r.reason.contains(QStringLiteral("-before-upgrade-v1-to-v%1-").arg(programSchemaVersion())),
                 qPrintable(r.reason));
        // Nothing was changed: still version 0 and no new index.
        QCOMPARE(version(), 0);
        QVERIFY(!hasIndex(QStringLiteral("IX_BILL_CREATE_DATE")));
        TDataConnPool::instance().close();

        // --without-backup upgrades with the upgrade summary on output and writes no backup file.
        const Run upgrade = qavoctl(loc, {QStringLiteral("upgrade"), QStringLiteral("--without-backup")});
        QVERIFY2(upgrade.code == 0, qPrintable(upgrade.out + upgrade.err));
        QVERIFY2(upgrade.out.contains(stepsText()), qPrintable(upgrade.out));
        QVERIFY(upgradeBackups(loc).isEmpty());
        const Run info = qavoctl(loc, {QStringLiteral("info")});
        // The command-line info reports the program's version 5.
        QVERIFY2(info.out.contains(QStringLiteral("表结构版本: 5\n")), qPrintable(info.out + info.err));
        const Run twice = qavoctl(loc, {QStringLiteral("upgrade")});
        // A second upgrade reports nothing to do and writes no backup either.
        QVERIFY2(twice.code == 0 && twice.out.contains(QStringLiteral("无需升级")), qPrintable(twice.out + twice.err));
        QVERIFY(upgradeBackups(loc).isEmpty());
    }

    // qavoctl upgrade works on an existing database only; it makes no file where there was none.
    void upgradeNeedsADatabase()
    {
        DbLocation loc;
        // A SQLite path that does not exist.
        loc.path = m_home.filePath(QStringLiteral("missing.sqlite3"));
        const Run run = qavoctl(loc, {QStringLiteral("upgrade")});
        QCOMPARE(run.code, 1);
        // The error names the location that was asked for.
        QVERIFY2(run.err.contains(loc.describe()), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(loc.path));
    }

    // A database without a version whose tables lack a column is not the first release's: it is
    // neither changed nor backed up.
    void unknownShapeLeftAlone_data() { addBackendColumn(); }
    void unknownShapeLeftAlone()
    {
        // Opens a fresh database for the backend of this row.
        QAVO_OPEN_FRESH_DB();
        // Backups left by other tests are removed, so any found afterwards came from this
        // provisioning.
        for (const QString& name : upgradeBackups(TDataConnPool::instance().main()->location()))
            QFile::remove(QDir(backupFolder(TDataConnPool::instance().main()->location())).filePath(name));
        const bool sqlite = TDataConnPool::instance().main()->dialect() == Dialect::Sqlite;
        // Removes the version marker, so the database looks like one without a version.
        exec(sqlite ? QStringLiteral("PRAGMA user_version = 0") : QStringLiteral("DROP TABLE QAVO_SCHEMA_VERSION"));
        // Drops a column the first release has, so the shape matches no known release.
        exec(QStringLiteral("ALTER TABLE ROOM DROP COLUMN COMPACITY"));
        // The index is dropped, so an upgrade that started anyway would show by creating it again.
        exec(QStringLiteral("DROP INDEX IX_BILL_CREATE_DATE"));
        // The real backup is installed, so a backup taken by mistake would appear in the folder.
        installBackup();
        const ProvisionResult r = provisionSchema(TDataConnPool::instance().main());
        QCOMPARE(r.outcome, ProvisionResult::Failed);
        QCOMPARE(r.message, UpgradeText::ShapeUnknown);
        // The reason names the missing column as table.column.
        QVERIFY2(r.reason.contains(QStringLiteral("ROOM.COMPACITY")), qPrintable(r.reason));
        QCOMPARE(version(), 0);
        QVERIFY(!hasIndex(QStringLiteral("IX_BILL_CREATE_DATE")));
        QVERIFY(upgradeBackups(TDataConnPool::instance().main()->location()).isEmpty());
        TDataConnPool::instance().close();
    }

    // A program older than its database writes nothing to it.
    void newerDatabaseRefused_data() { addBackendColumn(); }
    void newerDatabaseRefused()
    {
        QFETCH(int, backend);
        const auto dialect = static_cast<Dialect>(backend);
        DbLocation loc;
        SKIP_WITHOUT_SERVER(dialect);
        QVERIFY(release1(dialect, &loc));
        QString error;
        QVERIFY2(TDataConnPool::instance().open(loc, &error), qPrintable(error));
        // Stamps the database one version past the program's.
        for (const QString& sql : stampStatements(dialect, newerVersion()))
            exec(sql);
        // The catalogue is recorded before closing, to compare after the refused runs.
        const QStringList before = catalogue();
        TDataConnPool::instance().close();
        QByteArray bytes;
        QStringList files;
        if (dialect == Dialect::Sqlite) {
            // Without write-ahead logging, so that even switching to it would show as a write.
            {
                // The raw connection lives in its own block, so it and its query are gone before
                // removeDatabase, which Qt needs.
                QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("qavo_test_raw"));
                raw.setDatabaseName(loc.path);
                QVERIFY(raw.open());
                QSqlQuery q(raw);
                QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) && q.next());
                QCOMPARE(q.value(0).toString(), QStringLiteral("delete"));
                q.finish();
                raw.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("qavo_test_raw"));
            QFile f(loc.path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The whole file is kept, so any write at all would show as a difference.
            bytes = f.readAll();
            // The backup folder's listing, so a backup file appearing would also show.
            files = QDir(backupFolder(loc)).entryList(QDir::Files);
        }

        // Both commands must refuse with exit code 1 and the newer-database message.
        for (const QString& command : {QStringLiteral("init"), QStringLiteral("upgrade")}) {
            const Run run = qavoctl(loc, {command});
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.contains(UpgradeText::newerDatabase(newerVersion(), programSchemaVersion())), qPrintable(run.err));
        }
        QVERIFY(upgradeBackups(loc).isEmpty());
        if (dialect == Dialect::Sqlite) {
            QFile f(loc.path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Byte for byte the same file.
            QVERIFY2(f.readAll() == bytes, "the newer database was written to");
            QCOMPARE(QDir(backupFolder(loc)).entryList(QDir::Files), files);
        }
        QVERIFY2(TDataConnPool::instance().open(loc, &error), qPrintable(error));
        // On PostgreSQL the catalogue stands in for the file bytes.
        QCOMPARE(catalogue(), before);
        TDataConnPool::instance().close();
    }

    // The restore program and qavoctl turn away a full backup of a newer release, and take this one's.
    void newerBackupRefused_data() { addBackendColumn(); }
    void newerBackupRefused()
    {
        QAVO_OPEN_FRESH_DB();
        const DbLocation loc = TDataConnPool::instance().main()->location();
        // The backend rows share m_home, so files left by an earlier row are removed first.
        const QString current = m_home.filePath(QStringLiteral("current.dat"));
        const QString newer = m_home.filePath(QStringLiteral("newer.dat"));
        QFile::remove(current);
        QFile::remove(newer);
        // A backup at the program's own version.
        BackupResult b = BackupDatabase(loc, current);
        QVERIFY2(b.ok, qPrintable(b.detail));
        // Stamped newer after the first backup, so the second one carries the newer version.
        for (const QString& sql : stampStatements(loc.dialect, newerVersion()))
            exec(sql);
        b = BackupDatabase(loc, newer);
        QVERIFY2(b.ok, qPrintable(b.detail));
        // An empty string means the backup is accepted.
        QCOMPARE(refuseNewerBackup(loc, current), QString());
        QCOMPARE(refuseNewerBackup(loc, newer), UpgradeText::newerDatabase(newerVersion(), programSchemaVersion()));
        TDataConnPool::instance().close();
        // qavoctl restore turns it away too, before touching the database.
        const Run run = qavoctl(loc, {QStringLiteral("restore"), newer});
        // The restore is refused with exit code 1 and the same message the program gives.
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(UpgradeText::newerDatabase(newerVersion(), programSchemaVersion())), qPrintable(run.err));
    }

    // Ten workstations starting at once on a first-release database: one upgrades and backs up,
    // the others wait and find it done.
    void tenStartsUpgradeOnce_data() { addBackendColumn(); }
    void tenStartsUpgradeOnce()
    {
        QFETCH(int, backend);
        DbLocation loc;
        SKIP_WITHOUT_SERVER(static_cast<Dialect>(backend));
        QVERIFY(release1(static_cast<Dialect>(backend), &loc));
        std::vector<std::unique_ptr<QProcess>> starts;
        // All ten are started before any is waited for, so their start-ups overlap.
        for (int i = 0; i < 10; ++i) {
            starts.push_back(std::make_unique<QProcess>());
            starts.back()->start(QStringLiteral(QAVOCTL_PATH), ctlArgs(loc, {QStringLiteral("init")}));
        }
        int upgraded = 0;
        for (auto& p : starts) {
            QVERIFY(p->waitForFinished(120000));
            const QString out = QString::fromUtf8(p->readAllStandardOutput());
            QVERIFY2(p->exitCode() == 0, qPrintable(out + QString::fromUtf8(p->readAllStandardError())));
            QVERIFY2(out.contains(QStringLiteral("数据库已就绪")), qPrintable(out));
            // Counts the runs that reported the upgrade summary; exactly one may have done the
            // upgrade.
            upgraded += out.contains(stepsText());
        }
        QCOMPARE(upgraded, 1);
        // Only the upgrading run wrote a backup.
        QCOMPARE(upgradeBackups(loc).size(), 1);
        QString error;
        QVERIFY2(TDataConnPool::instance().open(loc, &error), qPrintable(error));
        QCOMPARE(version(), programSchemaVersion());
        QVERIFY(hasIndex(QStringLiteral("IX_CONSUME_CREATE_DATE")));
        TDataConnPool::instance().close();
    }
};

// No QApplication is needed: the migration tests use no windows.
QTEST_GUILESS_MAIN(TestMigrations)
#include "test_migrations.moc"
