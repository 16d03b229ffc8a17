// qavoctl backup into a folder: timed names, only the newest N of them kept after a good backup,
// other files never touched, nothing removed when the backup fails; --auto takes the folder and
// the count from the settings.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Outcome of one tool run; code is -1 when QProcess reports a crash exit rather than a normal one.
struct Run {
    int code;
    QString out;
    QString err;
};

// Plain files only, sorted by name; timed names have fixed-width digits from year to second, so
// they sort oldest first.
QStringList sorted(const QDir& dir)
{
    return dir.entryList(QDir::Files, QDir::Name);
}

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only the names and the presence of these files matter, so a few bytes are enough.
    f.write("old");
}

} // namespace

// Each test runs the built qavoctl as a child process against one database that initTestCase
// creates. All tests share m_tmp, so every test or data row uses a folder with its own name.
class TestBackupRotation : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Database file made by init, passed with --database unless a test names another one.
    QString m_db;

    // The tool with its own settings and data folders, never the user's.
    Run qavoctl(const QStringList& args, const QString& database = QString())
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Pointing both XDG folders into m_tmp keeps the settings file and the default --auto
        // folder inside the test folder; without QAVO_DATABASE only --database chooses the
        // database.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tmp.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_tmp.filePath(QStringLiteral("data")));
        env.remove(QStringLiteral("QAVO_DATABASE"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QAVOCTL_PATH), QStringList{QStringLiteral("--database"), database.isEmpty() ? m_db : database} + args);
        p.waitForFinished(120000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // A folder holding three timed backups of past years and files the rotation must leave alone.
    QString folderWithOldBackups(const QString& name)
    {
        const QString dir = m_tmp.filePath(name);
        QDir().mkpath(dir);
        // Three timed backups, plus three files that rotation must leave alone: a note, a copy
        // without a timed name, and a half-written .part file.
        for (const char* f : {"qavo-20230101-233000.dat", "qavo-20240101-233000.dat", "qavo-20250101-233000.dat", "notes.txt",
                              "qavo-before-move.dat", "qavo-20200101-000000.dat.part"})
            touch(dir + QLatin1Char('/') + QLatin1String(f));
        return dir;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_db = m_tmp.filePath(QStringLiteral("qavodatabase.sqlite3"));
        const Run r = qavoctl({QStringLiteral("init")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
    }

    void keepsNewest_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("settings"); // qavo.conf for --auto
        QTest::addColumn<QStringList>("oldKept");

        const QStringList untouched = {QStringLiteral("notes.txt"), QStringLiteral("qavo-20200101-000000.dat.part"),
                                       QStringLiteral("qavo-before-move.dat")};
        // The new backup counts among the kept ones: keep 2 leaves it and the 2025 file, keep 1
        // leaves only the new one, and keep=3 under --auto also leaves 2024.
        QTest::newRow("keep 2") << QStringList{QStringLiteral("--keep"), QStringLiteral("2")} << QString()
                                << QStringList{QStringLiteral("qavo-20250101-233000.dat")} + untouched;
        QTest::newRow("keep 1") << QStringList{QStringLiteral("--keep"), QStringLiteral("1")} << QString() << untouched;
        QTest::newRow("keep more than there are")
            << QStringList{QStringLiteral("--keep"), QStringLiteral("10")} << QString()
            << QStringList{QStringLiteral("qavo-20230101-233000.dat"), QStringLiteral("qavo-20240101-233000.dat"),
                           QStringLiteral("qavo-20250101-233000.dat")} + untouched;
        // Without --keep the old backups all stay, so only the new file is added.
        QTest::newRow("no keep: nothing removed")
            << QStringList() << QString()
            << QStringList{QStringLiteral("qavo-20230101-233000.dat"), QStringLiteral("qavo-20240101-233000.dat"),
                           QStringLiteral("qavo-20250101-233000.dat")} + untouched;
        QTest::newRow("auto from the settings") << QStringList{QStringLiteral("--auto")} << QStringLiteral("keep=3")
                                                << QStringList{QStringLiteral("qavo-20240101-233000.dat"), QStringLiteral("qavo-20250101-233000.dat")} + untouched;
    }

    void keepsNewest()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, settings);
        QFETCH(QStringList, oldKept);
        // The data tag, with spaces turned into underscores, gives each row a fresh folder,
        // because m_tmp lasts across rows.
        const QString dir = folderWithOldBackups(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        QStringList args{QStringLiteral("backup")};
        // Without settings the folder is given with --into. With settings, --auto must find both
        // the folder and the count in qavo.conf under XDG_CONFIG_HOME, which qavoctl() points at
        // m_tmp/config.
        if (settings.isEmpty()) {
            args << QStringLiteral("--into") << dir;
        } else {
            const QString conf = m_tmp.filePath(QStringLiteral("config/qavo/qavo.conf"));
            QDir().mkpath(QFileInfo(conf).path());
            QFile f(conf);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[backup]\nfolder=" + dir.toUtf8() + "\n" + settings.toUtf8() + "\n");
        }
        const Run r = qavoctl(args + options);
        QVERIFY2(r.code == 0, qPrintable(r.err));

        QStringList files = sorted(QDir(dir));
        static const QRegularExpression fresh(QStringLiteral("^qavo-\\d{8}-\\d{6}\\.dat$"));
        // The new backup is told apart from the fixtures by its year: every fixture is from 2025
        // or earlier, so only a name from 2026 on can be the one just made.
        const QStringList made = files.filter(fresh).filter(QRegularExpression(QStringLiteral("^qavo-202[6-9]|^qavo-20[3-9]")));
        QCOMPARE(made.size(), 1);
        QVERIFY(QFileInfo(dir + QLatin1Char('/') + made.first()).size() > 1000); // a real database, not a stub
        // After the new file is taken out, the rest must equal exactly the expected survivors,
        // sorted the same way as sorted() sorts.
        files.removeAll(made.first());
        QStringList expected = oldKept;
        expected.sort();
        QCOMPARE(files, expected);
    }

    void autoDefaultsToDataFolder()
    {
        // An earlier --auto row leaves a qavo.conf behind, so it is removed to test the default
        // folder under XDG_DATA_HOME.
        QFile::remove(m_tmp.filePath(QStringLiteral("config/qavo/qavo.conf")));
        const Run r = qavoctl({QStringLiteral("backup"), QStringLiteral("--auto")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(sorted(QDir(m_tmp.filePath(QStringLiteral("data/qavo/backups")))).size(), 1);
    }

    // A backup of a database file that does not exist must exit with 1, print the failure on
    // stderr and leave the folder unchanged, even with --keep 1.
    void failedBackupRemovesNothing()
    {
        const QString dir = folderWithOldBackups(QStringLiteral("failed"));
        const QStringList before = sorted(QDir(dir));
        const Run r = qavoctl({QStringLiteral("backup"), QStringLiteral("--into"), dir, QStringLiteral("--keep"), QStringLiteral("1")},
                              m_tmp.filePath(QStringLiteral("missing.sqlite3")));
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("数据备份失败！")));
        QCOMPARE(sorted(QDir(dir)), before);
    }

    // A killed qavoctl takes its pg_dump with it, and the next backup into the folder removes the
    // half-written file it left.
    void killedBackupEndsItsDump()
    {
        const QString bin = m_tmp.filePath(QStringLiteral("fakebin"));
        const QString pidFile = m_tmp.filePath(QStringLiteral("dump.pid"));
        QDir().mkpath(bin);
        {
            QFile dump(bin + QStringLiteral("/pg_dump"));
            QVERIFY(dump.open(QIODevice::WriteOnly));
            // exec keeps the shell's pid for sleep, so the pid written to the file is the very
            // process that must end when qavoctl dies.
            dump.write("#!/bin/sh\necho $$ > \"" + pidFile.toUtf8() + "\"\nexec sleep 300\n");
            dump.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QString dir = m_tmp.filePath(QStringLiteral("killed"));
        QDir().mkpath(dir);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Putting the fake folder first in PATH makes qavoctl find this pg_dump before any real
        // one.
        env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tmp.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        // Nothing listens there; the dump tool is the fake one.
        p.start(QStringLiteral(QAVOCTL_PATH), {QStringLiteral("--database"), QStringLiteral("postgresql://qavo@127.0.0.1:1/qavodatabase"),
                                               QStringLiteral("backup"), dir + QStringLiteral("/b.dat")});
        QVERIFY(p.waitForStarted());
        // A non-empty pid file means the fake dump is running, so qavoctl is inside its backup
        // when it is killed.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 60000);
        QFile f(pidFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const pid_t dump = pid_t(f.readAll().trimmed().toLongLong());
        QVERIFY(dump > 0);
        // On Unix kill() sends SIGKILL, so qavoctl runs none of its own handlers; the dump still
        // has to end within 30 seconds.
        p.kill();
        QVERIFY(p.waitForFinished());
        // Signal 0 only checks whether the process exists, so kill fails once the dump is gone.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(dump, 0) != 0, 30000);
        const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        // The leftover is a hidden part file named after the target, so it is listed only with
        // QDir::Hidden.
        QVERIFY2(left.first().startsWith(QStringLiteral(".b.dat.qavo-part-")), qPrintable(left.first()));

        // A second backup to the same target must clear the part file and leave only b.dat.
        const Run r = qavoctl({QStringLiteral("backup"), dir + QStringLiteral("/b.dat")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("b.dat")});
    }

    void refusesWrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        // A folder that cannot exist, so a command line that is wrongly accepted still writes
        // nothing there.
        const QString dir = QStringLiteral("/nonexistent/never-written");
        QTest::newRow("keep zero") << QStringList{QStringLiteral("--into"), dir, QStringLiteral("--keep"), QStringLiteral("0")};
        QTest::newRow("keep not a number") << QStringList{QStringLiteral("--into"), dir, QStringLiteral("--keep"), QStringLiteral("x")};
        QTest::newRow("keep without a folder") << QStringList{QStringLiteral("f.dat"), QStringLiteral("--keep"), QStringLiteral("3")};
        QTest::newRow("file and folder") << QStringList{QStringLiteral("f.dat"), QStringLiteral("--into"), dir};
        QTest::newRow("auto and folder") << QStringList{QStringLiteral("--auto"), QStringLiteral("--into"), dir};
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--every"), QStringLiteral("day")};
    }

    void refusesWrongCommandLines()
    {
        QFETCH(QStringList, args);
        const Run r = qavoctl(QStringList{QStringLiteral("backup")} + args);
        // Exit code 2 marks a command line that is refused, and the usage text on stderr must name
        // the --into form.
        QCOMPARE(r.code, 2);
        QVERIFY(r.err.contains(QStringLiteral("qavoctl backup --into")));
    }
};

// No GUI is needed, because the tests only start processes and look at files.
QTEST_GUILESS_MAIN(TestBackupRotation)
#include "test_backuprotation.moc"
