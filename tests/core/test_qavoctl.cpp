/*
 * Runs the qavoctl program at QAVOCTL_PATH as a child process against test databases and checks
 * its exit codes, its output and its effect on the stored data. The qavoctl helper passes the
 * location as a --database URL built by toUrl, writes any input to standard input and then closes
 * it. The cases cover init twice on an unprovisioned database, info, passwd with accepted and
 * refused passwords, an unknown login, mistyped locations that must leave the working folder
 * empty, and an unknown command. After the child has written, the test reads the database back
 * through its own pool connection.
 */
#include "core/cipher.h"
#include "support/testdb.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Outcome of one run: the exit code, or -1 when the process did not exit normally, plus standard
// output and standard error decoded as UTF-8.
struct Run {
    int code;
    QString out;
    QString err;
};

Run qavoctl(const DbLocation& loc, const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral(QAVOCTL_PATH), QStringList{QStringLiteral("--database"), loc.toUrl()} + args);
    p.waitForStarted();
    p.write(input);
    // Closing the channel signals end of input, so a command that reads a line is not left waiting
    // for more.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    // A crash maps to -1 instead of an exit code, so it can never match an expected code of 0, 1
    // or 2.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestQavoctl : public QObject {
    Q_OBJECT
private slots:
    void initTwice_data() { test::addBackendColumn(); }
    void initTwice()
    {
        QAVO_OPEN_FRESH_DB();
        // Start from an empty database: the fixture provisioned one, so make a new one unprovisioned.
        QFETCH(int, backend);
        const DbLocation loc = test::freshLocation(Dialect(backend));
        // The first init creates the schema and says so; the second finds it in place and still
        // exits 0, so init can be repeated without error.
        Run first = qavoctl(loc, {QStringLiteral("init")});
        QVERIFY2(first.code == 0, qPrintable(first.err));
        QVERIFY(first.out.contains(QStringLiteral("已创建")));
        Run second = qavoctl(loc, {QStringLiteral("init")});
        QCOMPARE(second.code, 0);
        QVERIFY(second.out.contains(QStringLiteral("无需初始化")));

        QString error;
        // The test's pool is opened on the same location so that scalar reads what qavoctl wrote,
        // and the counts show that two inits seeded one manager.
        QVERIFY(TDataConnPool::instance().open(loc, &error));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION")).toInt(), 45);

        Run info = qavoctl(loc, {QStringLiteral("info")});
        QCOMPARE(info.code, 0);
        // info reports present over expected schema tables, so "29 / 29" means the whole schema
        // exists.
        QVERIFY(info.out.contains(QStringLiteral("29 / 29")));
    }

    void passwd_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("exitCode");
        // Every backend gets the same password rows; the expected exit code is 0 when passwd
        // accepts the password and 1 when it refuses it.
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s ascii", name.constData()) << int(dialect) << QByteArray("s3cret") << 0;
            QTest::addRow("%s chinese", name.constData()) << int(dialect) << QStringLiteral("王小明").toUtf8() << 0;
            // These rows bracket a length limit: nine ASCII bytes pass and ten fail, and three
            // Chinese characters (nine UTF-8 bytes) pass while five fail, so counting characters
            // alone would not give these results.
            QTest::addRow("%s nine bytes", name.constData()) << int(dialect) << QByteArray("123456789") << 0;
            QTest::addRow("%s ten bytes", name.constData()) << int(dialect) << QByteArray("1234567890") << 1;
            QTest::addRow("%s five chinese", name.constData()) << int(dialect) << QStringLiteral("一二三四五").toUtf8() << 1;
            // A password made only of blanks is refused.
            QTest::addRow("%s blank", name.constData()) << int(dialect) << QByteArray("  ") << 1;
            // Bytes no keyboard gives: stored, they would lock the operator out.
            QTest::addRow("%s latin-1 byte", name.constData()) << int(dialect) << QByteArray("caf\xe9") << 1;
            // The last two bytes begin a three-byte UTF-8 sequence that never finishes, so the
            // input is not valid UTF-8.
            QTest::addRow("%s cut character", name.constData()) << int(dialect) << QByteArray("ab\xe7\x8e") << 1;
        }
    }
    void passwd()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QByteArray, password);
        QFETCH(int, exitCode);
        const DbLocation loc = TDataConnPool::instance().main()->location();
        const QString before = scalar(QStringLiteral("SELECT VIP_MANAGER_PASSWORD_CRYPT FROM VIP_MANAGER_TAB")).toString();
        // The password is piped with a newline, as if typed at the prompt, for login "0", the
        // seeded manager.
        Run r = qavoctl(loc, {QStringLiteral("passwd"), QStringLiteral("0")}, password + "\n");
        QCOMPARE(r.code, exitCode);
        const QString after = scalar(QStringLiteral("SELECT VIP_MANAGER_PASSWORD_CRYPT FROM VIP_MANAGER_TAB")).toString();
        if (exitCode == 0) {
            // On success the stored value must equal Encipher of the decoded password under
            // PasswordKey; on refusal an error must be printed and the row must be unchanged.
            QCOMPARE(after, Encipher(QString::fromUtf8(password), PasswordKey));
        } else {
            QVERIFY(!r.err.isEmpty());
            QCOMPARE(after, before);
        }
    }

    void passwdUnknownLogin_data() { test::addBackendColumn(); }
    void passwdUnknownLogin()
    {
        QAVO_OPEN_FRESH_DB();
        Run r = qavoctl(TDataConnPool::instance().main()->location(), {QStringLiteral("passwd"), QStringLiteral("nobody")}, "abc\n");
        QCOMPARE(r.code, 1);
        // The error must name the unknown login that was asked for.
        QVERIFY(r.err.contains(QStringLiteral("nobody")));
    }

    // A mistyped location opens nothing and leaves nothing behind: no folder named after a
    // scheme, no new empty database; only init makes one.
    void mistypedLocations_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told");
        // Rows expecting 2 are texts refused as locations; rows expecting 1 are accepted but then
        // fail to open.
        QTest::newRow("scheme with one slash") << QByteArray("postgresql:/127.0.0.1/x") << 2 << "无法识别的数据库地址";
        QTest::newRow("other scheme") << QByteArray("pgsql://h/x") << 2 << "不支持的数据库位置";
        QTest::newRow("other database") << QByteArray("mysql://x/y") << 2 << "不支持的数据库位置";
        QTest::newRow("folder") << QByteArray("data/") << 2 << "文件名";
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9.sqlite3") << 2 << "UTF-8";
        QTest::newRow("missing file") << QByteArray("missing.sqlite3") << 1 << "数据库文件不存在";
        // A scheme in capitals is still read as PostgreSQL; port 1 refuses, connect_timeout bounds
        // the wait, and the error describes the server as user@host:port/name.
        QTest::newRow("scheme in capitals is a server") << QByteArray("PostgreSQL://postgres@127.0.0.1:1/x?connect_timeout=2") << 1
                                                        << "PostgreSQL postgres@127.0.0.1:1/x";
    }
    void mistypedLocations()
    {
        QFETCH(QByteArray, location);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        QTemporaryDir cwd;
        // Through the shell, so bytes that are no UTF-8 reach the program as they are.
        QString octal;
        for (const char c : location)
            octal += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
        QProcess p;
        p.setWorkingDirectory(cwd.path());
        // exec replaces the shell, so the exit code seen is qavoctl's own; $0 is the program path
        // and $1 the escaped text.
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --database \"$(printf \"$1\")\" info"),
                                            QStringLiteral(QAVOCTL_PATH), octal});
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), exitCode);
        QVERIFY2(err.contains(told), qPrintable(err));
        // The temporary working folder must still be empty, hidden entries included: the mistyped
        // text created no file and no folder.
        QCOMPARE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

        if (QTest::currentDataTag() == QByteArray("missing file")) {
            p.start(QStringLiteral(QAVOCTL_PATH), {QStringLiteral("--database"), QString::fromUtf8(location), QStringLiteral("init")});
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitCode(), 0);
            // The relative name resolves against the working folder, so init makes the file there.
            QVERIFY(QFileInfo::exists(cwd.filePath(QString::fromUtf8(location))));
        }
    }

    void unknownCommand()
    {
        DbLocation loc;
        loc.path = QStringLiteral("/tmp/unused.sqlite3");
        // An unknown command exits with 2, the same code the refused locations give.
        QCOMPARE(qavoctl(loc, {QStringLiteral("frobnicate")}).code, 2);
    }
};

QTEST_GUILESS_MAIN(TestQavoctl)
#include "test_qavoctl.moc"
