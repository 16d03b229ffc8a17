// Full backup and restore on both databases: through the data functions the restore program and
// the system panel use, and through qavoctl.
#include "core/schema.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/waitwindow.h"
#include "maintenance/backup.h"
#include "maintenance/restore.h"
#include "maintenance/ui/backupcommands.h"
#include "maintenance/ui/maintenancewindows.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <future>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Returns the location of the pool's main connection; tests read it before closing the pool so
// that the restore and the later reopen() aim at the same database.
DbLocation mainLocation()
{
    return TDataConnPool::instance().main()->location();
}

// Snapshots every table that tableNames() lists, so comparing two snapshots shows a change
// anywhere in the schema, not just in CARD.
QStringList everything()
{
    return test::snapshotTables(tableNames());
}

// The name is bound as a parameter, so a name with an apostrophe needs no escaping. A failing
// QVERIFY here returns only from this helper, though the test is still marked failed.
void addCard(const QString& name)
{
    QVERIFY(TPublic().ExecSql(QStringLiteral("INSERT INTO CARD(CARD_NAME,CREATE_DATE,STATE) VALUES(?,'2026-01-01 00:00:00','G0A')"), {name}));
}

// Sorted by CARD_NAME so that tests can compare against fixed lists whatever order the rows were
// inserted in.
QStringList cards()
{
    TPublic q;
    q.OpenQuery(QStringLiteral("SELECT CARD_NAME FROM CARD ORDER BY CARD_NAME"));
    QStringList names;
    for (const auto& row : q.result().rows)
        names << row.value(0).toString();
    return names;
}

// Runs on the server's maintenance database; for PostgreSQL tests only.
QStringList serverList(const QString& sql, const QVariantList& params = {})
{
    // Connects to the database named "postgres" on the server given by QAVO_TEST_PG, not to a test
    // database, so that test databases can be created, altered and force-dropped from here. A
    // parse error is ignored, and a failed open gives an empty list.
    DbLocation server;
    QString error;
    DbLocation::parse(qEnvironmentVariable("QAVO_TEST_PG"), &server, &error);
    server.databaseName = QStringLiteral("postgres");
    auto c = DbConnection::open(server, QStringLiteral("test_backup_server"), &error);
    QStringList out;
    if (!c)
        return out;
    QSqlQuery q(c->database());
    q.prepare(sql);
    // Parameters are bound in order to the positional ? placeholders.
    for (const auto& p : params)
        q.addBindValue(p);
    // Only the first column of each row is collected. When the prepared statement fails and
    // nothing was bound, the same SQL is executed directly once more and its result is discarded.
    // This is the path that the DDL calls below may take.
    if (q.exec())
        while (q.next())
            out << q.value(0).toString();
    else if (params.isEmpty())
        q.exec(sql);
    return out;
}

// Databases this test program made beside the fresh one (restores, safety copies).
QString ownPattern()
{
    // Underscores are escaped so that LIKE matches them literally, and the trailing % accepts any
    // suffix: for pid 4321 the pattern matches names starting "qavo_t_4321_". roundTrip expects
    // exactly one match after a restore, so the fresh database itself must not match.
    return QStringLiteral("qavo\\_t\\_%1\\_%").arg(QCoreApplication::applicationPid());
}

QStringList ownExtraDatabases()
{
    // Sorted by name, so a list with one entry can be compared with QStringList{working}.
    return serverList(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE ? ORDER BY 1"), {ownPattern()});
}

// WITH (FORCE) ends any session still connected to the database, so an open connection left by a
// failed test does not stop the drop.
void dropOwnExtraDatabases()
{
    for (const QString& name : ownExtraDatabases())
        serverList(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name));
}

// Outcome of one qavoctl run: code is the exit code, or -1 if the process did not exit normally.
// out and err hold the decoded standard output and standard error.
struct CtlRun {
    int code;
    QString out;
    QString err;
};

// Runs the tool built at QAVOCTL_PATH with "--database <url>" placed before the given arguments.
// It blocks for up to 300000 ms (five minutes) and reads both output channels only after the
// process has finished.
CtlRun qavoctl(const DbLocation& loc, const QStringList& args)
{
    QProcess p;
    // Its own settings: the tool tidies the backup folder named there.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the tool's configuration at a folder under the temp directory keyed by this test's
    // pid, so the user's own settings are neither read nor touched.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::temp().filePath(QStringLiteral("test_backup-config-%1").arg(QCoreApplication::applicationPid())));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QAVOCTL_PATH), QStringList{QStringLiteral("--database"), loc.toUrl()} + args);
    p.waitForFinished(300000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Gives both paths the same result shape so a test can check them alike. With ctl it maps exit
// code 0 to ok and Success and anything else to Failed, and puts stdout and stderr together in the
// detail.
BackupResult backupVia(bool ctl, const DbLocation& loc, const QString& file)
{
    if (!ctl)
        return BackupDatabase(loc, file);
    const CtlRun r = qavoctl(loc, {QStringLiteral("backup"), file});
    return {r.code == 0, r.code == 0 ? BackupText::Success : BackupText::Failed, r.out + r.err};
}

// Same mapping as backupVia for restore. The fourth field of the result is left empty for a
// qavoctl run.
RestoreResult restoreVia(bool ctl, const DbLocation& loc, const QString& file)
{
    if (!ctl)
        return RestoreDatabase(loc, file);
    const CtlRun r = qavoctl(loc, {QStringLiteral("restore"), file});
    return {r.code == 0, r.code == 0 ? RestoreText::Success : RestoreText::Failed, r.out + r.err, QString()};
}

// Opens the pool's main connection on loc; a failure fails the test with the pool's error text.
void reopen(const DbLocation& loc)
{
    QString error;
    QVERIFY2(TDataConnPool::instance().open(loc, &error), qPrintable(error));
}

// A file that cannot be opened reads as an empty array, so a missing file and an empty file
// compare equal here.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates any existing file, so a file that was longer before keeps no old tail.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// All test functions share one temporary directory. init() empties it before each function and
// each data row, so listings of it show only what the current row wrote.
class TestBackup : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // Test mode makes message boxes record what they show in MessageBox::shown(), which
    // panelBackup inspects.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        MessageBox::setTestMode(true);
    }
    // Removes the folder and creates it again at the same path. The QTemporaryDir still owns the
    // path and deletes it at the end of the run.
    void init()
    {
        MessageBox::shown().clear();
        QDir d(dir.path());
        d.removeRecursively();
        QDir().mkpath(dir.path());
    }
    // Runs after every test, failed ones too, so the next test's ownExtraDatabases() starts from
    // none; nothing is done without a PostgreSQL server.
    void cleanup()
    {
        if (test::postgresAvailable())
            dropOwnExtraDatabases();
    }

    // The backup holds what was committed (also what still sits in SQLite's write-ahead log of
    // the open connection); the restore brings exactly that back and keeps the replaced state.
    void roundTrip_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("ctl");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::newRow((name + " data").constData()) << int(dialect) << false;
            QTest::newRow((name + " qavoctl").constData()) << int(dialect) << true;
        }
    }
    void roundTrip()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, ctl);
        const DbLocation loc = mainLocation();
        // A CJK name and a name containing a quote make the backup and restore carry non-ASCII
        // text and quoting intact.
        addCard(QStringLiteral("金卡"));
        addCard(QStringLiteral("O'Brien 卡"));
        const QStringList backedUp = everything();
        const QString file = path(QStringLiteral("全备份.dat"));
        writeFile(file, "an older backup");

        const BackupResult b = backupVia(ctl, loc, file);
        QVERIFY2(b.ok, qPrintable(b.detail));
        QCOMPARE(b.message, BackupText::Success);
        // The written file must be of the kind that backup::kindFor gives for this dialect,
        // whichever path made it.
        QCOMPARE(backup::fileKind(file), backup::kindFor(loc.dialect));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("全备份.dat")});
        // The restore program's check reads the sealed file where it lies and leaves nothing beside it.
        const RestoreResult check = VerifyBackupFile(loc, file);
        QVERIFY2(check.ok, qPrintable(check.detail));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("全备份.dat")});

        QVERIFY(TPublic().ExecSql(QStringLiteral("DELETE FROM CARD WHERE CARD_NAME = ?"), {QStringLiteral("金卡")}));
        addCard(QStringLiteral("银卡"));
        // The database must differ from the backup, otherwise a restore that changed nothing would
        // still pass the later comparison.
        const QStringList changed = everything();
        QVERIFY(changed != backedUp);

        // The program has ended before a restore.
        TDataConnPool::instance().close();
        const RestoreResult r = restoreVia(ctl, loc, file);
        QVERIFY2(r.ok, qPrintable(r.detail));
        // The restore detail must contain this phrase on both paths, including the qavoctl output.
        QVERIFY(r.detail.contains(QStringLiteral("已用")));
        reopen(loc);
        QCOMPARE(everything(), backedUp);
        // Only the two cards from the backup remain: the deleted one is back and the one added
        // after the backup is gone.
        QCOMPARE(cards(), (QStringList{QStringLiteral("O'Brien 卡"), QStringLiteral("金卡")}));

        // The replaced database is kept whole.
        DbLocation safety = loc;
        if (loc.dialect == Dialect::Sqlite) {
            const QDir folder = QFileInfo(loc.path).absoluteDir();
            const QStringList kept = folder.entryList({QFileInfo(loc.path).fileName() + QStringLiteral(".before-restore-*")});
            QCOMPARE(kept.size(), 1);
            safety.path = folder.filePath(kept.first());
        } else {
            const QStringList kept = ownExtraDatabases();
            QCOMPARE(kept.size(), 1);
            QVERIFY(kept.first().contains(QStringLiteral("_before_restore_")));
            safety.databaseName = kept.first();
        }
        TDataConnPool::instance().close();
        reopen(safety);
        // The safety copy holds the state just before the restore, with the deletion and the added
        // card, not the backed-up state.
        QCOMPARE(everything(), changed);
        TDataConnPool::instance().close();
    }

    // A backup that cannot be made leaves the previous file as it was and says so; a path that
    // cannot be replaced is named.
    void failingBackupKeepsOldFile_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("target"); // "file", "folder" (a folder of that name is in the way) or "database"
        for (const auto& [name, dialect] : test::backends()) {
            QTest::newRow((name + " database gone").constData()) << int(dialect) << QStringLiteral("file");
            QTest::newRow((name + " folder in the way").constData()) << int(dialect) << QStringLiteral("folder");
        }
        QTest::newRow("sqlite onto the database itself") << int(Dialect::Sqlite) << QStringLiteral("database");
    }
    void failingBackupKeepsOldFile()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, target);
        DbLocation loc = mainLocation();
        const QString file = path(QStringLiteral("old.dat"));
        // A good backup is written first. Its bytes are what every failed attempt below must leave
        // unchanged.
        QVERIFY(BackupDatabase(loc, file).ok);
        const QByteArray old = readAll(file);
        QString expected = BackupText::Failed;
        QString aim = file;
        // A directory with the target's name blocks the replacement. The expected message is that
        // path followed by BackupText::OverwriteFailed, not the plain failure text.
        if (target == QLatin1String("folder")) {
            aim = path(QStringLiteral("taken.dat"));
            QVERIFY(QDir().mkpath(aim));
            expected = aim + BackupText::OverwriteFailed;
        } else if (target == QLatin1String("database")) {
            aim = loc.path;
            addCard(QStringLiteral("金卡"));
        } else if (loc.dialect == Dialect::Sqlite) {
            loc.path = path(QStringLiteral("gone.sqlite3"));
        } else {
            loc.databaseName += QStringLiteral("_gone");
        }
        const QStringList before = everything();
        const BackupResult r = BackupDatabase(loc, aim);
        QVERIFY(!r.ok);
        QCOMPARE(everything(), before);
        QCOMPARE(r.message, expected);
        QCOMPARE(readAll(file), old);
        // The blocking directory must still exist in the folder case. In the other cases aim must
        // not have turned into a directory.
        QVERIFY(QFileInfo(aim).isDir() == (target == QLatin1String("folder")));
        // No half-written file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.dat")});

        // The same attempt through qavoctl must exit with code 1, print the same message on
        // stderr, and likewise leave the old file and the data alone.
        const CtlRun ctl = qavoctl(loc, {QStringLiteral("backup"), aim});
        QCOMPARE(ctl.code, 1);
        QVERIFY2(ctl.err.contains(expected), qPrintable(ctl.err));
        QCOMPARE(readAll(file), old);
        QCOMPARE(everything(), before);
    }

    // A file that is not a complete backup of this kind of database is refused before anything
    // is replaced: the database, its folder and the server stay as they were.
    void refusedRestoreChangesNothing_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::newRow((name + " wrong kind").constData()) << int(dialect) << QStringLiteral("wrong kind") << QStringLiteral("所选文件是");
            QTest::newRow((name + " not a backup").constData()) << int(dialect) << QStringLiteral("text") << QStringLiteral("不是数据备份文件");
            QTest::newRow((name + " cut short").constData()) << int(dialect) << QStringLiteral("cut") << QStringLiteral("已损坏");
            QTest::newRow((name + " tables missing").constData()) << int(dialect) << QStringLiteral("other database") << QStringLiteral("缺少");
        }
    }
    void refusedRestoreChangesNothing()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, kind);
        QFETCH(QString, said);
        const DbLocation loc = mainLocation();
        const bool sqlite = loc.dialect == Dialect::Sqlite;
        addCard(QStringLiteral("金卡"));
        const QString file = path(QStringLiteral("bad.dat"));
        if (kind == QLatin1String("wrong kind")) {
            // The file starts with the magic bytes of the other backend's backup format, followed
            // by filler. The 16-byte literal keeps the NUL that ends the SQLite header string.
            writeFile(file, (sqlite ? QByteArray("PGDMP") : QByteArray("SQLite format 3", 16)) + QByteArray(4096, '\1'));
        } else if (kind == QLatin1String("text")) {
            writeFile(file, "备份");
        } else if (kind == QLatin1String("cut")) {
            // A genuine backup cut to half its length, e.g. 8192 bytes become the first 4096.
            QVERIFY(BackupDatabase(loc, file).ok);
            const QByteArray whole = readAll(file);
            writeFile(file, whole.left(whole.size() / 2));
        } else if (sqlite) {
            // A valid SQLite database whose only table is a one-column CARD. Copied into the
            // backup file, it is a complete file of the right kind that lacks the schema's tables.
            DbLocation other;
            other.path = path(QStringLiteral("other.sqlite3"));
            {
                auto c = DbConnection::open(other, QStringLiteral("test_backup_other"), nullptr);
                QVERIFY(c);
                QVERIFY(QSqlQuery(c->database()).exec(QStringLiteral("CREATE TABLE CARD(CARD_ID INTEGER)")));
            }
            QString error;
            QVERIFY2(backup::sqliteCopy(other.path, file, &error), qPrintable(error));
            QFile::remove(other.path);
        } else {
            DbLocation other = loc;
            other.databaseName = loc.databaseName + QStringLiteral("_other");
            serverList(QStringLiteral("CREATE DATABASE \"%1\"").arg(other.databaseName));
            const auto dump = backup::runPgTool(QStringLiteral("pg_dump"),
                                                backup::pgConnectionArgs(other) << QStringLiteral("-Fc") << QStringLiteral("-f") << file
                                                                                << QStringLiteral("--dbname=") + other.databaseName,
                                                other);
            QVERIFY2(dump.ok, qPrintable(dump.error));
            dropOwnExtraDatabases();
        }
        const QStringList before = everything();
        const QByteArray bytes = readAll(file);
        const QStringList folder = QDir(QFileInfo(loc.path).absolutePath()).entryList(QDir::Files | QDir::Hidden);

        // The standalone check is asked to refuse every row except a cut PostgreSQL file. That row
        // is only checked through RestoreDatabase.
        if (kind != QLatin1String("cut") || sqlite) {
            const RestoreResult check = VerifyBackupFile(loc, file);
            QVERIFY(!check.ok);
            QVERIFY2(check.detail.contains(said), qPrintable(check.detail));
        }
        TDataConnPool::instance().close();
        const RestoreResult r = RestoreDatabase(loc, file);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, RestoreText::Failed);
        QVERIFY2(r.detail.contains(said), qPrintable(r.detail));
        // Besides the reason, the detail must state RestoreText::Unchanged.
        QVERIFY(r.detail.contains(RestoreText::Unchanged));

        reopen(loc);
        QCOMPARE(everything(), before);
        // The refused file itself is left byte for byte as it was.
        QCOMPARE(readAll(file), bytes);
        if (sqlite)
            QCOMPARE(QDir(QFileInfo(loc.path).absolutePath()).entryList(QDir::Files | QDir::Hidden), folder);
        else
            QCOMPARE(ownExtraDatabases(), QStringList());
    }

    // The system panel's "数据全备份" writes the chosen file behind the please-wait window and
    // lets input through again on every way out; choosing no file does nothing.
    void panelBackup_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("said");
        QTest::newRow("written") << QStringLiteral("panel.dat") << BackupText::Success;
        QTest::newRow("none chosen") << QString() << QString();
        QTest::newRow("folder missing") << QStringLiteral("missing/panel.dat") << BackupText::Failed;
    }
    void panelBackup()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, said);
        QString error;
        // Only SQLite is used here: the test concerns the panel's handling, not the backend.
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        // The backup commands are registered and the file chooser is replaced by one returning a
        // fixed path, or an empty one for "none chosen", so no file dialog opens.
        registerBackupCommands();
        const QString file = chosen.isEmpty() ? QString() : path(chosen);
        setBackupFileChooser([file](QWidget*) { return file; });
        TfrmMain main;
        main.SetOperator(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("A"), QStringLiteral("0"));
        // The panel button is looked up by its object name, b13, and clicked directly.
        QToolButton* button = main.findChild<QToolButton*>(QStringLiteral("b13"));
        QVERIFY(button);
        button->click();
        // Exactly one message box must appear whenever a file was chosen, and its text must begin
        // with the expected outcome.
        if (said.isEmpty()) {
            QVERIFY(MessageBox::shown().isEmpty());
        } else {
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY2(MessageBox::lastText().startsWith(said), qPrintable(MessageBox::lastText()));
        }
        // A file exists at the chosen path exactly when the backup succeeded. In "folder missing"
        // the parent folder is absent, so nothing can be written.
        QCOMPARE(!file.isEmpty() && QFileInfo(file).isFile(), said == BackupText::Success);
        // After each row the please-wait window no longer blocks input and is hidden.
        QVERIFY(!Tfrmwait::instance().isBlocking());
        QVERIFY(Tfrmwait::instance().isHidden());
    }

    // A database still open elsewhere: SQLite refuses (a replaced file under an open connection
    // would be damaged), PostgreSQL ends the other session and restores.
    void restoreWhileOpen_data() { test::addBackendColumn(); }
    // Unlike the other tests, the pool is still open when the restore runs. It is closed and
    // reopened afterwards on both backends so the checks read through a new connection.
    void restoreWhileOpen()
    {
        QAVO_OPEN_FRESH_DB();
        const DbLocation loc = mainLocation();
        const QString file = path(QStringLiteral("open.dat"));
        QVERIFY(BackupDatabase(loc, file).ok);
        addCard(QStringLiteral("银卡"));
        const QStringList changed = everything();

        const RestoreResult r = RestoreDatabase(loc, file);
        TDataConnPool::instance().close();
        reopen(loc);
        if (loc.dialect == Dialect::Sqlite) {
            QVERIFY(!r.ok);
            QVERIFY2(r.detail.contains(QStringLiteral("正在被其他程序使用")), qPrintable(r.detail));
            QCOMPARE(everything(), changed);
            // A refused SQLite restore must not leave a ".before-restore-*" copy beside the
            // database.
            QVERIFY(QDir(QFileInfo(loc.path).absolutePath()).entryList({QFileInfo(loc.path).fileName() + QStringLiteral(".before-restore-*")}).isEmpty());
        } else {
            QVERIFY2(r.ok, qPrintable(r.detail));
            // The backup was taken before any card existed, so the PostgreSQL restore leaves CARD
            // empty.
            QCOMPARE(cards(), QStringList());
        }
    }

    // Every backup ends in a SHA-256 seal of its content. A byte changed inside a row (which the
    // database's own checks accept) or inside the seal refuses the restore before anything is
    // touched; a backup made before the seal existed restores after the content checks.
    void sealedBackup_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("restores");
        QTest::addColumn<bool>("ctl");
        for (const auto& [name, dialect] : test::backends()) {
            for (const bool ctl : {false, true}) {
                const QByteArray via = ctl ? " qavoctl" : " data";
                QTest::newRow((name + " row byte changed" + via).constData()) << int(dialect) << QStringLiteral("row") << false << ctl;
                QTest::newRow((name + " seal byte changed" + via).constData()) << int(dialect) << QStringLiteral("seal") << false << ctl;
                QTest::newRow((name + " made before seals" + via).constData()) << int(dialect) << QStringLiteral("none") << true << ctl;
            }
        }
    }
    void sealedBackup()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, change);
        QFETCH(bool, restores);
        QFETCH(bool, ctl);
        const DbLocation loc = mainLocation();
        const bool sqlite = loc.dialect == Dialect::Sqlite;
        // A name whose last UTF-8 byte, changed by one bit, is still a valid character.
        addCard(QStringLiteral("金卡"));
        const QStringList backedUp = everything();
        const QString file = path(QStringLiteral("sealed.dat"));
        QVERIFY(BackupDatabase(loc, file).ok);

        QByteArray bytes = readAll(file);
        // The seal is a newline, "QAVO-SHA256 ", the 64 hex digits of the SHA-256 of everything
        // before it, and a newline. That is 1 + 12 + 64 + 1 = 78 bytes, which backup::SealSize
        // must equal for this comparison to hold.
        const QByteArray seal = bytes.right(backup::SealSize);
        const QByteArray content = bytes.chopped(backup::SealSize);
        QCOMPARE(seal, "\nQAVO-SHA256 " + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + '\n');
        if (change == QLatin1String("row")) {
            // SQLite keeps the text as it is; PostgreSQL's dump compresses it, so any inner byte.
            const qsizetype at = sqlite ? content.indexOf(QStringLiteral("金卡").toUtf8()) + 5 : content.size() / 2;
            QVERIFY(at > 5);
            // at was computed on content, but content is a prefix of bytes, so the same index hits
            // the same byte.
            bytes[at] = char(bytes.at(at) ^ 1);
        } else if (change == QLatin1String("seal")) {
            // The second-to-last byte is the last hex digit of the digest, just before the closing
            // newline. Switching between '0' and '1', or setting any other digit to '0', always
            // changes it.
            bytes[bytes.size() - 2] = bytes.at(bytes.size() - 2) == '0' ? '1' : '0';
        } else {
            // Dropping the seal gives the shape of a backup written before seals were added.
            bytes.chop(backup::SealSize);
        }
        writeFile(file, bytes);
        if (sqlite && change == QLatin1String("row")) {
            // The database's own checks do not see the change.
            const QString copy = path(QStringLiteral("row-changed.sqlite3"));
            // The changed content without its seal, written out as a standalone database, still
            // passes backup::sqliteVerify. Only the seal can expose the change.
            writeFile(copy, bytes.chopped(backup::SealSize));
            QString error;
            QVERIFY2(backup::sqliteVerify(copy, &error), qPrintable(error));
            QFile::remove(copy);
        }
        // A card added after the backup lets a refused restore, which keeps it, be told apart from
        // one that went through.
        addCard(QStringLiteral("银卡"));
        const QStringList changed = everything();
        const QStringList folder = QDir(QFileInfo(loc.path).absolutePath()).entryList(QDir::Files | QDir::Hidden);

        const RestoreResult check = VerifyBackupFile(loc, file);
        // The standalone check must agree with the restore on every row.
        QCOMPARE(check.ok, restores);
        TDataConnPool::instance().close();
        const RestoreResult r = restoreVia(ctl, loc, file);
        QVERIFY2(r.ok == restores, qPrintable(r.detail));
        reopen(loc);
        if (restores) {
            QCOMPARE(everything(), backedUp);
            return;
        }
        // For both seal failures the check reports exactly RestoreText::Damaged, and the restore's
        // longer detail contains it.
        QCOMPARE(check.detail, RestoreText::Damaged);
        QVERIFY2(r.detail.contains(RestoreText::Damaged), qPrintable(r.detail));
        QCOMPARE(everything(), changed);
        if (sqlite)
            QCOMPARE(QDir(QFileInfo(loc.path).absolutePath()).entryList(QDir::Files | QDir::Hidden), folder);
        else
            QCOMPARE(ownExtraDatabases(), QStringList());
    }

    // Temporaries are recognised by name; only those of processes that no longer run are removed.
    void staleTemporaries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        // A pid is taken from a process that has already ended, so the names below can claim to
        // come from a program that no longer runs.
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForStarted());
        const QString gone = QString::number(ended.processId());
        QVERIFY(ended.waitForFinished());
        // A real temporary name for this process, as backup::siblingTempName produces it.
        const QString own = QFileInfo(backup::siblingTempName(path(QStringLiteral("a.dat")), QStringLiteral("part"))).fileName();
        // ".a.dat.qavo-part-PID-START-RANDOM": the same id with another start time is a later process.
        QStringList parts = own.split(QLatin1Char('-'));
        // Splitting on '-' gives ".a.dat.qavo", "part", the pid, the start time and the random
        // part. Index 3 is the start time, and adding one to it keeps the pid but names another
        // process.
        QCOMPARE(parts.size(), 5);
        parts[3] = QString::number(parts[3].toLongLong() + 1);
        const QString pid = QString::number(QCoreApplication::applicationPid());

        QTest::newRow("this process's") << own << false;
        QTest::newRow("same id, other start") << parts.join(QLatin1Char('-')) << true;
        QTest::newRow("ended process's") << QStringLiteral(".a.dat.qavo-part-%1-123-0badcafe").arg(gone) << true;
        // A restore temporary with a "-journal" suffix is treated like the temporary itself.
        QTest::newRow("ended restore's journal") << QStringLiteral(".qavodatabase.sqlite3.qavo-restore-%1-9-0badcafe-journal").arg(gone) << true;
        // The older "part-PID-RANDOM" form has no start time and is judged by the pid alone: stale
        // when that process has ended, kept while it runs.
        QTest::newRow("older name, ended") << QStringLiteral(".a.dat.part-%1-0badcafe").arg(gone) << true;
        QTest::newRow("older name, running") << QStringLiteral(".a.dat.part-%1-0badcafe").arg(pid) << false;
        // Names without the pid and random part, or without the leading dot, are never treated as
        // temporaries, even when the pid is of an ended process.
        QTest::newRow("user's hidden file") << QStringLiteral(".a.dat.part") << false;
        QTest::newRow("user's backup") << QStringLiteral("qavo-20260101-000000.dat") << false;
        QTest::newRow("not hidden") << QStringLiteral("a.dat.qavo-part-%1-123-0badcafe").arg(gone) << false;
    }
    // The name test and the folder sweep must agree. The sweep returns the full paths it removed,
    // and the neighbouring a.dat always survives.
    void staleTemporaries()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        writeFile(path(name), "half");
        writeFile(path(QStringLiteral("a.dat")), "kept");
        QCOMPARE(backup::isStaleTemporary(name), removed);
        QCOMPARE(backup::removeStaleTemporaries(dir.path()), removed ? QStringList{path(name)} : QStringList());
        QCOMPARE(QFileInfo::exists(path(name)), !removed);
        QVERIFY(QFileInfo::exists(path(QStringLiteral("a.dat"))));
    }

    // The next backup into a folder and the next restore of a database remove what killed ones left.
    void staleTemporariesRemovedByNextRun()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        const DbLocation loc = mainLocation();
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForStarted());
        const qint64 gone = ended.processId();
        QVERIFY(ended.waitForFinished());
        // One leftover sits in the backup folder and one beside the database file. Both are hidden
        // and named for the ended process.
        const QString part = path(QStringLiteral(".b.dat.qavo-part-%1-1-0badcafe").arg(gone));
        const QString dbFolder = QFileInfo(loc.path).absolutePath();
        const QString restore = QDir(dbFolder).filePath(QStringLiteral(".%1.qavo-restore-%2-1-0badcafe").arg(QFileInfo(loc.path).fileName()).arg(gone));
        writeFile(part, "half a backup");
        writeFile(restore, "half a restore");

        // A backup sweeps only the folder it writes into, so the restore leftover beside the
        // database is still there afterwards.
        QVERIFY(BackupDatabase(loc, path(QStringLiteral("b.dat"))).ok);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("b.dat")});
        QVERIFY(QFileInfo::exists(restore));
        TDataConnPool::instance().close();
        // Restoring into that database removes the leftover beside it.
        const RestoreResult r = RestoreDatabase(loc, path(QStringLiteral("b.dat")));
        QVERIFY2(r.ok, qPrintable(r.detail));
        QVERIFY(!QFileInfo::exists(restore));

        // So does qavoctl check, saying what it removed.
        writeFile(restore, "half a restore");
        // "qavoctl check" exits with 0 here, removes the leftover and names it on stdout.
        const CtlRun check = qavoctl(loc, {QStringLiteral("check")});
        QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
        QVERIFY2(check.out.contains(QFileInfo(restore).fileName()), qPrintable(check.out));
        QVERIFY(!QFileInfo::exists(restore));
    }

    // A write-ahead log left by a crash, with nobody using the database, does not stop a restore:
    // what it holds goes into the safety copy, and none of it into the restored database.
    void crashLeftLogDoesNotBlock()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        const DbLocation loc = mainLocation();
        addCard(QStringLiteral("金卡"));
        const QString file = path(QStringLiteral("crash.dat"));
        QVERIFY(BackupDatabase(loc, file).ok);
        const QStringList backedUp = everything();
        addCard(QStringLiteral("银卡"));
        const QStringList changed = everything();
        // The state a killed program leaves: the database file and its log, no one holding them.
        QVERIFY(QFileInfo(loc.path + QStringLiteral("-wal")).size() > 0);
        // Copying the database file and its log to a new path gives a pair that no connection
        // holds, as a killed program would leave them.
        DbLocation crashed = loc;
        crashed.path = path(QStringLiteral("crashed.sqlite3"));
        QVERIFY(QFile::copy(loc.path, crashed.path));
        QVERIFY(QFile::copy(loc.path + QStringLiteral("-wal"), crashed.path + QStringLiteral("-wal")));
        TDataConnPool::instance().close();

        // The restore must go through although a log exists, and it must remove that log. A log
        // left in place would be applied on top of the restored file.
        const RestoreResult r = RestoreDatabase(crashed, file);
        QVERIFY2(r.ok, qPrintable(r.detail));
        QVERIFY(!QFileInfo::exists(crashed.path + QStringLiteral("-wal")));
        reopen(crashed);
        QCOMPARE(everything(), backedUp);
        TDataConnPool::instance().close();
        DbLocation safety = crashed;
        // r.safetyCopy may use native separators and is converted before use as a path. The copy
        // must show the added card, which only the log held.
        safety.path = QDir::fromNativeSeparators(r.safetyCopy);
        reopen(safety);
        QCOMPARE(everything(), changed);
        TDataConnPool::instance().close();
    }

    // A SQLite database another program has open is in use even when it writes nothing.
    void restoreWhileAnotherProgramHoldsIt()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        const DbLocation loc = mainLocation();
        const QString file = path(QStringLiteral("held.dat"));
        QVERIFY(BackupDatabase(loc, file).ok);
        // The pool is closed first, so the exerciser started below is the only program holding the
        // database.
        TDataConnPool::instance().close();
        // The exerciser works on the demo restaurant.
        const CtlRun demo = qavoctl(loc, {QStringLiteral("demo")});
        QVERIFY2(demo.code == 0, qPrintable(demo.err));
        QProcess other;
        // The exerciser is run on the demo database in serve mode. Its stdout is collected until
        // it prints "ready" or exits, and it must still be running before the restore is tried.
        other.start(QStringLiteral(QAVOCTL_PATH), {QStringLiteral("--database"), loc.toUrl(), QStringLiteral("exercise"), QStringLiteral("--serve")});
        QVERIFY(other.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += other.readAllStandardOutput()).contains("ready") || other.state() != QProcess::Running, 60000);
        QCOMPARE(other.state(), QProcess::Running);

        RestoreResult r = RestoreDatabase(loc, file);
        QVERIFY(!r.ok);
        QVERIFY2(r.detail.contains(QStringLiteral("正在被其他程序使用")), qPrintable(r.detail));
        // "quit" on stdin, then closing the channel, makes the exerciser exit. The restore is
        // tried again once it has let go.
        other.write("quit\n");
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(60000));
        r = RestoreDatabase(loc, file);
        QVERIFY2(r.ok, qPrintable(r.detail));
    }

    // The PostgreSQL swap with a workstation starting in its middle: the workstation waits. A
    // restore killed there leaves the old database whole and open to everyone, and the waiting
    // workstation works on it; a restore let go on finishes, and the workstation's next
    // connection finds the new database. qavoctl check reports the working copy a killed restore
    // left (and a database an earlier version locked out) and --repair undoes both; a restore
    // afterwards succeeds.
    void restoreDuringSwap_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("end"); // "kill", "continue", or "locked out" as an earlier version's killed restore left it
        QTest::newRow("postgresql killed during the swap") << int(Dialect::Postgres) << QStringLiteral("kill");
        QTest::newRow("postgresql swap goes on") << int(Dialect::Postgres) << QStringLiteral("continue");
        QTest::newRow("postgresql locked out") << int(Dialect::Postgres) << QStringLiteral("locked out");
    }
    void restoreDuringSwap()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, end);
        const DbLocation loc = mainLocation();
        addCard(QStringLiteral("金卡"));
        const QString file = path(QStringLiteral("swap.dat"));
        QVERIFY(BackupDatabase(loc, file).ok);
        const QStringList backedUp = everything();
        const QStringList backedUpCards = cards();
        addCard(QStringLiteral("银卡"));
        const QStringList changed = everything();
        const QStringList changedCards = cards();
        TDataConnPool::instance().close();
        // The name of the working copy that the restore uses, as checked for below.
        const QString working = loc.databaseName + QStringLiteral("_restoring");
        const auto cardsVia = [](const DbLocation& at, const QString& name) {
            QStringList names;
            QString error;
            auto c = DbConnection::open(at, name, &error);
            if (!c)
                return QStringList{error};
            QSqlQuery q(c->database());
            q.exec(QStringLiteral("SELECT CARD_NAME FROM CARD ORDER BY CARD_NAME"));
            while (q.next())
                names << q.value(0).toString();
            return names;
        };

        if (end == QLatin1String("locked out")) {
            // The working copy exists and the main database refuses new connections, as such a
            // killed restore left them.
            serverList(QStringLiteral("CREATE DATABASE \"%1\"").arg(working));
            serverList(QStringLiteral("ALTER DATABASE \"%1\" WITH ALLOW_CONNECTIONS false").arg(loc.databaseName));
        } else {
            QProcess restore;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // QAVO_RESTORE_STOP_AT=swap makes the restore report on stderr that it stopped there.
            // The test waits up to 60 s for that line, or for the process to end.
            env.insert(QStringLiteral("QAVO_RESTORE_STOP_AT"), QStringLiteral("swap"));
            restore.setProcessEnvironment(env);
            restore.start(QStringLiteral(QAVOCTL_PATH), {QStringLiteral("--database"), loc.toUrl(), QStringLiteral("restore"), file});
            QVERIFY(restore.waitForStarted());
            QByteArray said;
            QTRY_VERIFY_WITH_TIMEOUT((said += restore.readAllStandardError()).contains("restore stopped at swap")
                                         || restore.state() != QProcess::Running,
                                     60000);
            QVERIFY2(said.contains("restore stopped at swap"), said.constData());
            // The workstation connects on another thread, so the test can go on while that
            // connection waits.
            auto workstation = std::async(std::launch::async, cardsVia, loc, QStringLiteral("test_backup_during_swap"));
            // It waits for the swap's lock.
            QTRY_COMPARE_WITH_TIMEOUT(serverList(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'object' AND NOT granted")),
                                      QStringList{QStringLiteral("1")}, 30000);
            if (end == QLatin1String("kill")) {
                // With the restore killed mid-swap, the waiting workstation must get through to
                // the old database with its current cards.
                restore.kill();
                QVERIFY(restore.waitForFinished());
                QCOMPARE(workstation.get(), changedCards);
            } else {
                ::kill(pid_t(restore.processId()), SIGCONT);
                QVERIFY(restore.waitForFinished(60000));
                QVERIFY2(restore.exitCode() == 0, restore.readAllStandardError().constData());
                // The database it waited for was renamed away: it is told so and connects again.
                const QStringList first = workstation.get();
                // The waiting connection either lands on the restored database or fails with an
                // error mentioning "renamed". A connection opened afterwards must then find the
                // restored cards.
                QVERIFY2(first == backedUpCards || first.join(QString()).contains(QStringLiteral("renamed")), qPrintable(first.join(';')));
                QCOMPARE(cardsVia(loc, QStringLiteral("test_backup_after_swap")), backedUpCards);
                QCOMPARE(ownExtraDatabases().filter(QStringLiteral("_restoring")), QStringList());
                return;
            }
        }
        // A killed or locked-out restore leaves the "_restoring" working copy on the server.
        QVERIFY(ownExtraDatabases().contains(working));

        const CtlRun found = qavoctl(loc, {QStringLiteral("check")});
        // check exits with 1 when it finds leftovers. It names the working copy and says the
        // phrase about refusing connections only in the locked-out case.
        QCOMPARE(found.code, 1);
        QVERIFY2(found.out.contains(working), qPrintable(found.out + found.err));
        QCOMPARE(found.out.contains(QStringLiteral("不接受连接")), end == QLatin1String("locked out"));
        // --repair drops the working copy, lets connections in again, and leaves the old data
        // exactly as it was.
        const CtlRun repaired = qavoctl(loc, {QStringLiteral("check"), QStringLiteral("--repair")});
        QVERIFY2(repaired.code == 0, qPrintable(repaired.out + repaired.err));
        QCOMPARE(ownExtraDatabases(), QStringList());
        reopen(loc);
        QCOMPARE(everything(), changed);
        TDataConnPool::instance().close();

        // Once repaired, a normal restore of the same backup succeeds.
        const RestoreResult r = RestoreDatabase(loc, file);
        QVERIFY2(r.ok, qPrintable(r.detail));
        reopen(loc);
        QCOMPARE(everything(), backedUp);
    }

    // One restore of a PostgreSQL database at a time: while another holds it (here a third
    // connection holding its lock), a restore is refused untouched and the repair leaves the
    // other's working copy alone.
    void oneRestoreAtATime_data()
    {
        QTest::addColumn<int>("backend");
        QTest::newRow("postgresql") << int(Dialect::Postgres);
    }
    void oneRestoreAtATime()
    {
        QAVO_OPEN_FRESH_DB();
        const DbLocation loc = mainLocation();
        const QString file = path(QStringLiteral("one.dat"));
        QVERIFY(BackupDatabase(loc, file).ok);
        addCard(QStringLiteral("银卡"));
        const QStringList changed = everything();
        TDataConnPool::instance().close();
        const QString working = loc.databaseName + QStringLiteral("_restoring");
        // A working copy, as if from another restore, exists before this restore starts.
        serverList(QStringLiteral("CREATE DATABASE \"%1\"").arg(working));

        DbLocation server = loc;
        server.databaseName = QStringLiteral("postgres");
        QString error;
        auto other = DbConnection::open(server, QStringLiteral("test_backup_other_restore"), &error);
        QVERIFY2(other, qPrintable(error));
        QSqlQuery hold(other->database());
        // A separate session holds the advisory lock keyed on hashtext of "qavo restore " followed
        // by the database name. The test relies on the restore taking the same key.
        hold.prepare(QStringLiteral("SELECT pg_advisory_lock(hashtext(?))"));
        hold.addBindValue(QStringLiteral("qavo restore ") + loc.databaseName);
        QVERIFY(hold.exec());

        const RestoreResult r = RestoreDatabase(loc, file);
        QVERIFY(!r.ok);
        QVERIFY2(r.detail.contains(QStringLiteral("另一个数据全还原正在进行")), qPrintable(r.detail));
        // While the lock is held, --repair must not drop the other restore's working copy.
        const CtlRun check = qavoctl(loc, {QStringLiteral("check"), QStringLiteral("--repair")});
        QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
        QCOMPARE(ownExtraDatabases(), QStringList{working});
        reopen(loc);
        QCOMPARE(everything(), changed);
        TDataConnPool::instance().close();

        // Once the other has ended, its working copy is a leftover.
        hold.finish();
        other.reset();
        const RestoreResult again = RestoreDatabase(loc, file);
        QVERIFY2(again.ok, qPrintable(again.detail));
        QCOMPARE(ownExtraDatabases().filter(QStringLiteral("_restoring")), QStringList());
    }
};

// QTEST_MAIN builds a main() that creates the application object and runs every private slot of
// TestBackup.
QTEST_MAIN(TestBackup)
#include "test_backup.moc"
