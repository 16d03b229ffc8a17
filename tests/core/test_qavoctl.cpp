#include "core/cipher.h"
#include "support/testdb.h"

#include <QProcess>
#include <QTest>

using namespace qavo;
using qavo::test::scalar;

namespace {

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
    p.closeWriteChannel();
    p.waitForFinished(60000);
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
        Run first = qavoctl(loc, {QStringLiteral("init")});
        QVERIFY2(first.code == 0, qPrintable(first.err));
        QVERIFY(first.out.contains(QStringLiteral("已创建")));
        Run second = qavoctl(loc, {QStringLiteral("init")});
        QCOMPARE(second.code, 0);
        QVERIFY(second.out.contains(QStringLiteral("无需初始化")));

        QString error;
        QVERIFY(TDataConnPool::instance().open(loc, &error));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION")).toInt(), 43);

        Run info = qavoctl(loc, {QStringLiteral("info")});
        QCOMPARE(info.code, 0);
        QVERIFY(info.out.contains(QStringLiteral("29 / 29")));
    }

    void passwd_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("exitCode");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s ascii", name.constData()) << int(dialect) << QStringLiteral("s3cret") << 0;
            QTest::addRow("%s chinese", name.constData()) << int(dialect) << QStringLiteral("王小明") << 0;
            QTest::addRow("%s nine bytes", name.constData()) << int(dialect) << QStringLiteral("123456789") << 0;
            QTest::addRow("%s ten bytes", name.constData()) << int(dialect) << QStringLiteral("1234567890") << 1;
            QTest::addRow("%s five chinese", name.constData()) << int(dialect) << QStringLiteral("一二三四五") << 1;
            QTest::addRow("%s blank", name.constData()) << int(dialect) << QStringLiteral("  ") << 1;
        }
    }
    void passwd()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, password);
        QFETCH(int, exitCode);
        const DbLocation loc = TDataConnPool::instance().main()->location();
        const QString before = scalar(QStringLiteral("SELECT VIP_MANAGER_PASSWORD_CRYPT FROM VIP_MANAGER_TAB")).toString();
        Run r = qavoctl(loc, {QStringLiteral("passwd"), QStringLiteral("0")}, password.toUtf8() + "\n");
        QCOMPARE(r.code, exitCode);
        const QString after = scalar(QStringLiteral("SELECT VIP_MANAGER_PASSWORD_CRYPT FROM VIP_MANAGER_TAB")).toString();
        if (exitCode == 0) {
            QCOMPARE(after, Encipher(password, PasswordKey));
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
        QVERIFY(r.err.contains(QStringLiteral("nobody")));
    }

    void unknownCommand()
    {
        DbLocation loc;
        loc.path = QStringLiteral("/tmp/unused.sqlite3");
        QCOMPARE(qavoctl(loc, {QStringLiteral("frobnicate")}).code, 2);
    }
};

QTEST_GUILESS_MAIN(TestQavoctl)
#include "test_qavoctl.moc"
