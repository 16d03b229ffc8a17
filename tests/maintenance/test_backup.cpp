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

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace qavo;
using qavo::test::scalar;

namespace {

DbLocation mainLocation()
{
    return TDataConnPool::instance().main()->location();
}

QStringList everything()
{
    return test::snapshotTables(tableNames());
}

void addCard(const QString& name)
{
    QVERIFY(TPublic().ExecSql(QStringLiteral("INSERT INTO CARD(CARD_NAME,CREATE_DATE,STATE) VALUES(?,'2026-01-01 00:00:00','G0A')"), {name}));
}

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
    for (const auto& p : params)
        q.addBindValue(p);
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
    return QStringLiteral("qavo\\_t\\_%1\\_%").arg(QCoreApplication::applicationPid());
}

QStringList ownExtraDatabases()
{
    return serverList(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE ? ORDER BY 1"), {ownPattern()});
}

void dropOwnExtraDatabases()
{
    for (const QString& name : ownExtraDatabases())
        serverList(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name));
}

struct CtlRun {
    int code;
    QString out;
    QString err;
};

CtlRun qavoctl(const DbLocation& loc, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(QAVOCTL_PATH), QStringList{QStringLiteral("--database"), loc.toUrl()} + args);
    p.waitForFinished(300000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

BackupResult backupVia(bool ctl, const DbLocation& loc, const QString& file)
{
    if (!ctl)
        return BackupDatabase(loc, file);
    const CtlRun r = qavoctl(loc, {QStringLiteral("backup"), file});
    return {r.code == 0, r.code == 0 ? BackupText::Success : BackupText::Failed, r.out + r.err};
}

RestoreResult restoreVia(bool ctl, const DbLocation& loc, const QString& file)
{
    if (!ctl)
        return RestoreDatabase(loc, file);
    const CtlRun r = qavoctl(loc, {QStringLiteral("restore"), file});
    return {r.code == 0, r.code == 0 ? RestoreText::Success : RestoreText::Failed, r.out + r.err, QString()};
}

void reopen(const DbLocation& loc)
{
    QString error;
    QVERIFY2(TDataConnPool::instance().open(loc, &error), qPrintable(error));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        MessageBox::setTestMode(true);
    }
    void init()
    {
        MessageBox::shown().clear();
        QDir d(dir.path());
        d.removeRecursively();
        QDir().mkpath(dir.path());
    }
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
        addCard(QStringLiteral("金卡"));
        addCard(QStringLiteral("O'Brien 卡"));
        const QStringList backedUp = everything();
        const QString file = path(QStringLiteral("全备份.dat"));
        writeFile(file, "an older backup");

        const BackupResult b = backupVia(ctl, loc, file);
        QVERIFY2(b.ok, qPrintable(b.detail));
        QCOMPARE(b.message, BackupText::Success);
        QCOMPARE(backup::fileKind(file), backup::kindFor(loc.dialect));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("全备份.dat")});

        QVERIFY(TPublic().ExecSql(QStringLiteral("DELETE FROM CARD WHERE CARD_NAME = ?"), {QStringLiteral("金卡")}));
        addCard(QStringLiteral("银卡"));
        const QStringList changed = everything();
        QVERIFY(changed != backedUp);

        // The program has ended before a restore.
        TDataConnPool::instance().close();
        const RestoreResult r = restoreVia(ctl, loc, file);
        QVERIFY2(r.ok, qPrintable(r.detail));
        QVERIFY(r.detail.contains(QStringLiteral("已用")));
        reopen(loc);
        QCOMPARE(everything(), backedUp);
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
        QVERIFY(BackupDatabase(loc, file).ok);
        const QByteArray old = readAll(file);
        QString expected = BackupText::Failed;
        QString aim = file;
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
        QVERIFY(QFileInfo(aim).isDir() == (target == QLatin1String("folder")));
        // No half-written file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.dat")});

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
            writeFile(file, (sqlite ? QByteArray("PGDMP") : QByteArray("SQLite format 3", 16)) + QByteArray(4096, '\1'));
        } else if (kind == QLatin1String("text")) {
            writeFile(file, "备份");
        } else if (kind == QLatin1String("cut")) {
            QVERIFY(BackupDatabase(loc, file).ok);
            const QByteArray whole = readAll(file);
            writeFile(file, whole.left(whole.size() / 2));
        } else if (sqlite) {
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
        QVERIFY(r.detail.contains(RestoreText::Unchanged));

        reopen(loc);
        QCOMPARE(everything(), before);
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
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        registerBackupCommands();
        const QString file = chosen.isEmpty() ? QString() : path(chosen);
        setBackupFileChooser([file](QWidget*) { return file; });
        TfrmMain main;
        main.SetOperator(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("A"), QStringLiteral("0"));
        QToolButton* button = main.findChild<QToolButton*>(QStringLiteral("b13"));
        QVERIFY(button);
        button->click();
        if (said.isEmpty()) {
            QVERIFY(MessageBox::shown().isEmpty());
        } else {
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY2(MessageBox::lastText().startsWith(said), qPrintable(MessageBox::lastText()));
        }
        QCOMPARE(!file.isEmpty() && QFileInfo(file).isFile(), said == BackupText::Success);
        QVERIFY(!Tfrmwait::instance().isBlocking());
        QVERIFY(Tfrmwait::instance().isHidden());
    }

    // A database still open elsewhere: SQLite refuses (a replaced file under an open connection
    // would be damaged), PostgreSQL ends the other session and restores.
    void restoreWhileOpen_data() { test::addBackendColumn(); }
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
            QVERIFY(QDir(QFileInfo(loc.path).absolutePath()).entryList({QFileInfo(loc.path).fileName() + QStringLiteral(".before-restore-*")}).isEmpty());
        } else {
            QVERIFY2(r.ok, qPrintable(r.detail));
            QCOMPARE(cards(), QStringList());
        }
    }
};

QTEST_MAIN(TestBackup)
#include "test_backup.moc"
