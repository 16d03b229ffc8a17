// Settings: where each value comes from, what the settings window and qavoctl config accept, the log.
#include "core/connectionbudget.h"
#include "core/currentoperator.h"
#include "core/language.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/sqlerror.h"
#include "core/ui/messagebox.h"
#include "core/ui/settingsform.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace qavo;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

struct Run {
    int code;
    QString out;
    QString err;
};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString userFile() const { return m_tmp.filePath(QStringLiteral("user/qavo/qavo.conf")); }
    QString siteFile() const { return m_tmp.filePath(QStringLiteral("site/qavo/qavo.conf")); }

    Run qavoctl(const QStringList& args, const QMap<QString, QString>& env = {})
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("QAVO_DATABASE"));
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tmp.filePath(QStringLiteral("user")));
        e.insert(QStringLiteral("XDG_DATA_HOME"), m_tmp.filePath(QStringLiteral("data")));
        for (auto it = env.cbegin(); it != env.cend(); ++it)
            e.insert(it.key(), it.value());
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(QAVOCTL_PATH), args);
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    // A workstation holds two connections; the limit must leave room for the workstations seen,
    // one more, the backup and tools, the superusers' slots and other databases' sessions.
    void connectionBudget_data()
    {
        QTest::addColumn<int>("maxConnections");
        QTest::addColumn<int>("sessions");
        QTest::addColumn<int>("allSessions");
        QTest::addColumn<bool>("warned");
        QTest::newRow("ample") << 100 << 20 << 20 << false;
        QTest::newRow("exactly enough") << 106 << 98 << 98 << false;
        QTest::newRow("one short") << 105 << 98 << 98 << true;
        QTest::newRow("a workstation still starting") << 106 << 97 << 97 << false;
        QTest::newRow("other databases count") << 106 << 98 << 101 << true;
        QTest::newRow("the default for fifty") << 100 << 98 << 98 << true;
    }
    void connectionBudget()
    {
        QFETCH(int, maxConnections);
        QFETCH(int, sessions);
        QFETCH(int, allSessions);
        QFETCH(bool, warned);
        QCOMPARE(connectionsNeeded(10), 26);
        QCOMPARE(connectionsNeeded(50), 106);
        ConnectionBudget b{true, maxConnections, 3, sessions, allSessions};
        const QString warning = connectionBudgetWarning(b);
        QCOMPARE(!warning.isEmpty(), warned);
        if (warned)
            QVERIFY2(warning.contains(QStringLiteral("max_connections 为 %1").arg(maxConnections)), qPrintable(warning));
        b.known = false;
        QVERIFY(connectionBudgetWarning(b).isEmpty());
    }

    // The server's own figures, read through a connection of the budget's own.
    void connectionBudgetRead()
    {
        if (!test::postgresAvailable())
            QSKIP("no PostgreSQL server: set QAVO_TEST_PG");
        QString error;
        QVERIFY2(test::openFresh(Dialect::Postgres, &error), qPrintable(error));
        const ConnectionBudget b = readConnectionBudget(TDataConnPool::instance().main()->location());
        QVERIFY(b.known);
        QVERIFY(b.maxConnections > 0);
        QVERIFY(b.sessions >= 1); // the main connection of this test
        QVERIFY(b.allSessions >= b.sessions);
    }

    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_tmp.filePath(QStringLiteral("user")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_tmp.filePath(QStringLiteral("site")));
        qunsetenv("QAVO_DATABASE");
        MessageBox::setTestMode(true);
    }

    void init()
    {
        QFile::remove(userFile());
        QFile::remove(siteFile());
        MessageBox::shown().clear();
    }

    void cleanup() { qunsetenv("QAVO_DATABASE"); }

    // Command line, then environment, then the user's file, then the site's file, then the default.
    void precedence_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("expected"); // "default": the key's default
        QTest::addColumn<int>("source");
        const QString db = SettingKey::Database;
        const QString c = QStringLiteral("/cmd.db"), e = QStringLiteral("/env.db"), u = QStringLiteral("/user.db"), s = QStringLiteral("/site.db");
        QTest::newRow("command line over all") << db << c << e << u << s << c << int(SettingSource::CommandLine);
        QTest::newRow("environment over files") << db << "" << e << u << s << e << int(SettingSource::Environment);
        QTest::newRow("user over site") << db << "" << "" << u << s << u << int(SettingSource::UserFile);
        QTest::newRow("site alone") << db << "" << "" << "" << s << s << int(SettingSource::SiteFile);
        QTest::newRow("blank user value falls to site") << db << "" << "" << "  " << s << s << int(SettingSource::SiteFile);
        QTest::newRow("nothing: default file") << db << "" << "" << "" << "" << "default" << int(SettingSource::Default);
        const QString dest = SettingKey::PrintDestination;
        QTest::newRow("printing: user over site") << dest << "" << "" << "pdf" << "escpos" << "pdf" << int(SettingSource::UserFile);
        QTest::newRow("printing: site") << dest << "" << "" << "" << "escpos" << "escpos" << int(SettingSource::SiteFile);
        QTest::newRow("printing: default") << dest << "" << "" << "" << "" << "system" << int(SettingSource::Default);
    }
    void precedence()
    {
        QFETCH(QString, key);
        QFETCH(QString, commandLine);
        QFETCH(QString, environment);
        QFETCH(QString, user);
        QFETCH(QString, site);
        QFETCH(QString, expected);
        QFETCH(int, source);
        if (!environment.isEmpty())
            qputenv("QAVO_DATABASE", environment.toUtf8());
        const auto put = [&](const QString& file, const QString& value) {
            if (!value.isEmpty()) {
                QSettings s(file, QSettings::IniFormat);
                s.setValue(key, value);
            }
        };
        put(userFile(), user);
        put(siteFile(), site);
        if (expected == QLatin1String("default"))
            expected = settingDefault(key);

        const SettingValue v = resolveSetting(key, commandLine);
        QCOMPARE(v.value, expected);
        QCOMPARE(int(v.source), source);
        // The file the program's readers open sees the same layering (a blank value aside, which
        // those readers take as "none" themselves).
        if ((source == int(SettingSource::UserFile) || source == int(SettingSource::SiteFile)) && user.trimmed() == user)
            QCOMPARE(QavoSettings().value(key).toString(), expected);
        if (key == SettingKey::Database) {
            DbLocation loc;
            QString error;
            QVERIFY2(DbLocation::resolve(commandLine, &loc, &error), qPrintable(error));
            QCOMPARE(loc.dialect, Dialect::Sqlite);
            QCOMPARE(loc.path, expected);
        }
    }

    void badLocationInFileNamesTheFile()
    {
        writeFile(userFile(), "[database]\nlocation=\"postgresql://u@h/db?sslmode=sometimes\"\n");
        DbLocation loc;
        QString error;
        QVERIFY(!DbLocation::resolve(QString(), &loc, &error));
        QVERIFY2(error.contains(userFile()) && error.contains(SettingKey::Database), qPrintable(error));
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("stored");
        QTest::newRow("bool word") << SettingKey::CallerIdLocal << " Yes " << true << "true";
        QTest::newRow("bool zero") << SettingKey::CallerIdLocal << "0" << true << "false";
        QTest::newRow("bool other") << SettingKey::CallerIdLocal << "maybe" << false << "";
        QTest::newRow("port in range") << SettingKey::CallerIdNcidPort << "3334" << true << "3334";
        QTest::newRow("port too big") << SettingKey::CallerIdNcidPort << "65536" << false << "";
        QTest::newRow("keep not a number") << SettingKey::BackupKeep << "7x" << false << "";
        QTest::newRow("choice any case") << SettingKey::PrintDestination << "EscPos" << true << "escpos";
        QTest::newRow("choice unknown") << SettingKey::PrintDestination << "fax" << false << "";
        QTest::newRow("dots 58 mm") << SettingKey::PrintEscPosDots << "384" << true << "384";
        QTest::newRow("language kept as spelt") << SettingKey::Language << "ZH_tw" << true << "zh_TW";
        QTest::newRow("language system") << SettingKey::Language << "System" << true << "system";
        QTest::newRow("language unknown") << SettingKey::Language << "fr" << false << "";
        QTest::newRow("dots other") << SettingKey::PrintEscPosDots << "500" << false << "";
        QTest::newRow("empty means default") << SettingKey::BackupKeep << "" << true << "";
        QTest::newRow("location with tls") << SettingKey::Database << "postgresql://qavo@db.lan/qavodatabase?sslmode=verify-full"
                                           << true << "postgresql://qavo@db.lan/qavodatabase?sslmode=verify-full";
        QTest::newRow("location with password") << SettingKey::Database << "postgresql://qavo:s3cr3t@db.lan/qavodatabase" << false << "";
        QTest::newRow("location unknown option") << SettingKey::Database << "postgresql://db.lan/x?sslmod=require" << false << "";
        QTest::newRow("unknown key") << "printing/colour" << "red" << false << "";
    }
    void normalize()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(QString, stored);
        QString error;
        QCOMPARE(normalizeSetting(key, &value, &error), ok);
        if (ok)
            QCOMPARE(value, stored);
        else
            QVERIFY(!error.isEmpty() && !error.contains(QLatin1String("s3cr3t")));
        // storeSettings takes the same decision and writes nothing when it refuses.
        QCOMPARE(storeSettings({{SettingKey::PrintEscPosTarget, QStringLiteral("lp:9100")}, {key, value}}, &error), ok);
        QCOMPARE(QavoSettings().value(SettingKey::PrintEscPosTarget).toString(), ok ? QStringLiteral("lp:9100") : QString());
    }

    // The window checks a changed location before it writes anything.
    void windowTestsLocation_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("saved");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s new database", name.constData()) << int(dialect) << "new" << true;
            QTest::addRow("%s provisioned database", name.constData()) << int(dialect) << "provisioned" << true;
            QTest::addRow("%s partial tables", name.constData()) << int(dialect) << "partial" << false;
        }
        QTest::newRow("sqlite not a database") << int(Dialect::Sqlite) << "notdb" << false;
        QTest::newRow("sqlite folder cannot be made") << int(Dialect::Sqlite) << "badfolder" << false;
        QTest::newRow("postgresql missing database") << int(Dialect::Postgres) << "missing" << true;
        QTest::newRow("postgresql nobody listening") << int(Dialect::Postgres) << "unreachable" << false;
        QTest::newRow("postgresql unknown user") << int(Dialect::Postgres) << "nouser" << false;
        QTest::newRow("password in the location") << int(Dialect::Sqlite) << "password" << false;
        QTest::newRow("not a location") << int(Dialect::Sqlite) << "garbage" << false;
        QTest::newRow("mistyped scheme") << int(Dialect::Sqlite) << "mistyped" << false;
        QTest::newRow("postgresql standby pair, first one down") << int(Dialect::Postgres) << "pair" << true;
    }
    void windowTestsLocation()
    {
        QFETCH(int, backend);
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        const auto dialect = Dialect(backend);
        if (dialect == Dialect::Postgres && !test::postgresAvailable()) {
            if (test::postgresRequired())
                QFAIL("PostgreSQL was to be provided (QAVO_TEST_REQUIRE_PG=1) but QAVO_TEST_PG is not set");
            QSKIP("no PostgreSQL server: set QAVO_TEST_PG");
        }
        DbLocation loc = test::freshLocation(dialect);
        QString text = loc.toUrl();
        if (kind == QLatin1String("provisioned")) {
            QString error;
            QVERIFY2(test::openFresh(dialect, &error), qPrintable(error));
            text = TDataConnPool::instance().main()->location().toUrl();
            TDataConnPool::instance().close();
        } else if (kind == QLatin1String("partial")) {
            auto c = DbConnection::open(loc, QStringLiteral("partial"), nullptr);
            QVERIFY(c);
            QVERIFY(QSqlQuery(c->database()).exec(QStringLiteral("CREATE TABLE VIP_MANAGER_TAB (VIP_MANAGER_ID INTEGER)")));
        } else if (kind == QLatin1String("notdb")) {
            writeFile(loc.path, QByteArray("these are notes, not a database\n").repeated(200));
        } else if (kind == QLatin1String("badfolder")) {
            writeFile(m_tmp.filePath(QStringLiteral("plainfile")), "x");
            text = m_tmp.filePath(QStringLiteral("plainfile/sub/qavodatabase.sqlite3"));
        } else if (kind == QLatin1String("missing")) {
            loc.databaseName += QStringLiteral("_missing");
            text = loc.toUrl();
        } else if (kind == QLatin1String("unreachable")) {
            text = QStringLiteral("postgresql://postgres@127.0.0.1:1/qavodatabase?connect_timeout=3");
        } else if (kind == QLatin1String("nouser")) {
            loc.user = QStringLiteral("qavo_nobody_here");
            text = loc.toUrl();
        } else if (kind == QLatin1String("password")) {
            text = QStringLiteral("postgresql://postgres:s3cr3t@127.0.0.1/qavodatabase");
        } else if (kind == QLatin1String("garbage")) {
            text = QStringLiteral("postgresql://[::1");
        } else if (kind == QLatin1String("mistyped")) {
            text = QStringLiteral("PostgreSQL:/127.0.0.1/qavodatabase");
        } else if (kind == QLatin1String("pair")) {
            // Nobody on port 1: libpq goes on to the second host, which takes writes.
            text = QStringLiteral("postgresql://") + (loc.user.isEmpty() ? QString() : loc.user + QLatin1Char('@'))
                   + QStringLiteral("127.0.0.1:1,%1:%2/%3?target_session_attrs=read-write&connect_timeout=3")
                         .arg(loc.host)
                         .arg(loc.port > 0 ? loc.port : 5432)
                         .arg(loc.databaseName);
        }
        writeFile(userFile(), "[printing]\ndestination=system\n");
        const QByteArray before = readAll(userFile());

        TfrmSettings form;
        form.findChild<QLineEdit*>(SettingKey::Database)->setText(text);
        // Another change in the same window is saved with the location or not at all.
        form.findChild<QComboBox*>(SettingKey::PrintDestination)->setCurrentIndex(1);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);

        QCOMPARE(form.result(), saved ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(MessageBox::shown().size(), 1);
        const QString told = MessageBox::lastText();
        QVERIFY(!told.contains(QLatin1String("s3cr3t")));
        if (saved) {
            QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Information);
            QavoSettings s;
            QCOMPARE(s.value(SettingKey::Database).toString(), text);
            QCOMPARE(s.value(SettingKey::PrintDestination).toString(), QStringLiteral("pdf"));
            QCOMPARE(QFile::permissions(userFile()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        } else {
            QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Warning);
            QVERIFY2(told.contains(QStringLiteral("没有保存")), qPrintable(told));
            QCOMPARE(readAll(userFile()), before);
        }
        // The location was never created by looking at it.
        if (kind == QLatin1String("new") && dialect == Dialect::Sqlite)
            QVERIFY(!QFileInfo::exists(loc.path));
        // Nor a folder named after a mistyped scheme.
        QVERIFY(!QFileInfo::exists(QStringLiteral("PostgreSQL:")));
    }

    void qavoctlConfig()
    {
        Run r = qavoctl({QStringLiteral("config"), QStringLiteral("set"), SettingKey::PrintEscPosDots, QStringLiteral("384")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        r = qavoctl({QStringLiteral("config"), QStringLiteral("get"), SettingKey::PrintEscPosDots});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("384\n"));
        QCOMPARE(QavoSettings().value(SettingKey::PrintEscPosDots).toInt(), 384);
        QCOMPARE(QFile::permissions(userFile()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        // Refused values leave the file as it was.
        const QByteArray before = readAll(userFile());
        const struct {
            QStringList args;
            int code;
        } refused[] = {
            {{QStringLiteral("set"), SettingKey::PrintEscPosDots, QStringLiteral("500")}, 1},
            {{QStringLiteral("set"), SettingKey::Database, QStringLiteral("postgresql://u:s3cr3t@h/db")}, 1},
            {{QStringLiteral("set"), QStringLiteral("printing/colour"), QStringLiteral("red")}, 2},
            {{QStringLiteral("get"), QStringLiteral("printing/colour")}, 2},
            {{QStringLiteral("frobnicate")}, 2},
        };
        for (const auto& c : refused) {
            r = qavoctl(QStringList{QStringLiteral("config")} + c.args);
            QVERIFY2(r.code == c.code, qPrintable(c.args.join(' ') + ": " + r.err));
            QVERIFY(!r.err.contains(QLatin1String("s3cr3t")));
            QCOMPARE(readAll(userFile()), before);
        }

        // A location in the file that cannot be read does not stop config from mending it.
        writeFile(userFile(), "[database]\nlocation=\"postgresql://h/db?sslmode=sometimes\"\n");
        r = qavoctl({QStringLiteral("config"), QStringLiteral("set"), SettingKey::Database});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        r = qavoctl({QStringLiteral("config"), QStringLiteral("get"), SettingKey::Database});
        QVERIFY2(r.out.trimmed().endsWith(QLatin1String("qavo/qavodatabase.sqlite3")), qPrintable(r.out));

        // The environment wins over the file, and get says so without a password.
        r = qavoctl({QStringLiteral("config"), QStringLiteral("set"), SettingKey::Database, QStringLiteral("/srv/qavo.db")});
        QCOMPARE(r.code, 0);
        r = qavoctl({QStringLiteral("config"), QStringLiteral("get"), SettingKey::Database},
                    {{QStringLiteral("QAVO_DATABASE"), QStringLiteral("postgresql://u:s3cr3t@h/db")}});
        QCOMPARE(r.out, QStringLiteral("postgresql://u:***@h/db\n"));
        r = qavoctl({QStringLiteral("config"), QStringLiteral("get")});
        QVERIFY(r.out.contains(SettingKey::Database + QStringLiteral("=/srv/qavo.db")));
        QVERIFY(r.out.contains(SettingKey::BackupKeep + QStringLiteral("=14")));
    }

    // "语言" is chosen with the keyboard like the other fields and read at the next start; the
    // hint beside it says so.
    void languageByKeyboard()
    {
        {
            TfrmSettings form;
            form.show();
            auto* combo = form.findChild<QComboBox*>(SettingKey::Language);
            QVERIFY(combo);
            QCOMPARE(combo->currentText(), QStringLiteral("系统默认"));
            auto* hint = form.findChild<QLabel*>(QStringLiteral("lblLanguageHint"));
            QVERIFY(hint && hint->isVisible());
            QCOMPARE(hint->text(), QStringLiteral("下次启动时生效"));
            QCOMPARE(hint->parentWidget(), combo->parentWidget());
            QVERIFY(hint->geometry().left() > combo->geometry().right());
            QVERIFY(qAbs(hint->geometry().center().y() - combo->geometry().center().y()) <= combo->height() / 2);
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_End);
            QCOMPARE(combo->currentText(), QStringLiteral("English"));
            QTest::keyClick(combo, Qt::Key_Up);
            QCOMPARE(combo->currentText(), QStringLiteral("繁體中文"));
            auto* save = form.findChild<QPushButton*>(QStringLiteral("btnSave"));
            save->setFocus();
            QTest::keyClick(save, Qt::Key_Space);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        QCOMPARE(QavoSettings().value(SettingKey::Language).toString(), QStringLiteral("zh_TW"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("设置已保存。新的语言在重新启动本系统后生效。"));
        QCOMPARE(Language::inForce(), QStringLiteral("zh_TW")); // over QAVO_LANG and the locale

        TfrmSettings again;
        again.show();
        auto* combo = again.findChild<QComboBox*>(SettingKey::Language);
        QCOMPARE(combo->currentText(), QStringLiteral("繁體中文"));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        QTest::mouseClick(again.findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        QCOMPARE(QavoSettings().value(SettingKey::Language).toString(), QStringLiteral("system"));
        QCOMPARE(Language::choose(QString(), QavoSettings().value(SettingKey::Language).toString(), QString(), QStringLiteral("zh_HK")),
                 QStringLiteral("zh_TW"));
    }

    void logRotatesAndHoldsNoPassword()
    {
        const QString path = m_tmp.filePath(QStringLiteral("log/qavo.log"));
        QVERIFY(Log::start(path));
        Log::setLimits(600, 2);
        CurrentOperator op;
        op.OperatorId = 7;
        op.OperatorName = QStringLiteral("王小明");
        setCurrentOperator(op);
        const QStringList secrets = {
            QStringLiteral("无法连接 postgresql://qavo:s3cr3t@db.lan:5432/qavodatabase"),
            QStringLiteral("connect: host=db.lan password=s3cr3t sslmode=require"),
            QStringLiteral("connect: password='s3 cr3t' user=x"),
            QStringLiteral("env PGPASSWORD=s3cr3t pg_dump"),
            QStringLiteral("postgres://u:s3cr3t@h/x and postgresql://v:p@ss:s3cr3t@h/y"),
        };
        test::ReportedErrors quiet;
        for (int round = 0; round < 6; ++round) {
            for (const QString& s : secrets)
                Log::write(Log::Kind::CallerId, s);
            reportSqlError({QStringLiteral("错误"), QStringLiteral("执行失败"), QStringLiteral("SELECT 1"),
                            QStringLiteral("FATAL: password=s3cr3t rejected")});
        }
        Log::write(Log::Kind::Login, QStringLiteral("登录成功"), QStringLiteral("张三(3)"));
        Log::stop();
        Log::write(Log::Kind::Login, QStringLiteral("after stop"));
        setCurrentOperator(CurrentOperator());

        const QStringList files = QDir(m_tmp.filePath(QStringLiteral("log"))).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{QStringLiteral("qavo.log"), QStringLiteral("qavo.log.1"), QStringLiteral("qavo.log.2")}));
        for (const QString& f : files) {
            const QString p = m_tmp.filePath(QStringLiteral("log/") + f);
            const QByteArray bytes = readAll(p);
            QVERIFY2(bytes.size() <= 600, qPrintable(f));
            QVERIFY2(!bytes.contains("s3cr3t") && !bytes.contains("cr3t"), bytes.constData());
            QCOMPARE(QFile::permissions(p) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
        }
        const QString newest = QString::fromUtf8(readAll(path));
        QVERIFY2(newest.trimmed().endsWith(QStringLiteral("[张三(3)] 登录: 登录成功")), qPrintable(newest));
        QVERIFY(!newest.contains(QLatin1String("after stop")));
        const QString older = QString::fromUtf8(readAll(path + QStringLiteral(".1")));
        QVERIFY2(older.contains(QStringLiteral("[王小明(7)]")), qPrintable(older));
        QVERIFY(older.contains(QStringLiteral("***")));
    }

    // A failure repeated on every tick is written once and counted: the log keeps its older lines.
    void repeatsAreCounted()
    {
        const QString path = m_tmp.filePath(QStringLiteral("repeats/qavo.log"));
        QVERIFY(Log::start(path));
        Log::setLimits(Log::DefaultMaxBytes, Log::DefaultKeptFiles);
        Log::write(Log::Kind::Login, QStringLiteral("登录成功"), QStringLiteral("张三(3)"));
        for (int i = 0; i < 100000; ++i)
            Log::write(Log::Kind::Sql, QStringLiteral("您输入的SQL语句查询出错！\nSELECT 1\nno connection"), QString());
        Log::write(Log::Kind::Sql, QStringLiteral("另一个错误"), QString());
        Log::write(Log::Kind::Sql, QStringLiteral("另一个错误"), QString());
        Log::stop();
        const QStringList lines = QString::fromUtf8(readAll(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 7); // login, the error (3 lines), its count, the other, its count
        QVERIFY(lines[0].endsWith(QStringLiteral("登录成功")));
        QVERIFY2(lines[4].endsWith(QStringLiteral("SQL: （上一条又出现了 99999 次）")), qPrintable(lines[4]));
        QVERIFY(lines[5].endsWith(QStringLiteral("另一个错误")));
        QVERIFY(lines[6].endsWith(QStringLiteral("（上一条又出现了 1 次）")));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".1")));
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
