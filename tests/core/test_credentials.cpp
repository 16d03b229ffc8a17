// Database credentials and private files: locations with TLS and libpq's password sources, no
// password in anything printed or on a command line, owner-only database, backup and settings files.
#include "core/filemodes.h"
#include "core/provisioning.h"
#include "maintenance/backup.h"
#include "maintenance/restore.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace qavo;

namespace {

// The secret holds '#' and '@', which must be percent-encoded in a URL. Tests look for it both raw
// and encoded in anything printed.
const QString Secret = QStringLiteral("Zq9#se@cret");

// Keeps only the permission bits, so a regular file made private reads 0600. A failed stat gives
// -1, so a missing file never matches.
int modeOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

// Joins the name=value pairs with commas in their stored order, so a row's options column is
// compared in sequence. For example, sslmode=disable and then connect_timeout=3 give
// "sslmode=disable,connect_timeout=3".
QString optionText(const DbLocation& loc)
{
    QStringList parts;
    for (const auto& [n, v] : loc.options)
        parts << n + QLatin1Char('=') + v;
    return parts.join(QLatin1Char(','));
}

struct Run {
    int code;
    QString output; // standard output and error together
};

// Runs the built qavoctl with standard output and error merged. The write channel is closed so a
// prompt reads end-of-file instead of hanging. A crash or other abnormal exit reports -1, so only
// a normal exit with code 0 passes as success.
Run qavoctl(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(QAVOCTL_PATH), args);
    p.waitForStarted();
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// Restores an environment variable when the test is done with it.
class EnvVar {
public:
    // Saves whether the variable was set, and its old value, before changing it. A null QByteArray
    // means unset, not set to empty.
    EnvVar(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Puts back the exact earlier state. When two objects touch the same name, reverse destruction
    // leaves the first object's saved value in place.
    ~EnvVar()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A throwaway PostgreSQL cluster that demands passwords (scram-sha-256), reached through a socket
// in its own folder, so it needs no free TCP port.
class PasswordServer {
public:
    // Uses the last of the version folders under /usr/lib/postgresql in name order. It writes the
    // password to a file for initdb, creates a cluster that requires scram-sha-256, and starts it
    // with its socket in the temporary folder and listen_addresses empty. If there is no version
    // folder or no temporary folder, m_ok stays false and the tests that need it skip.
    PasswordServer()
    {
        const QStringList bins = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        if (bins.isEmpty() || !m_dir.isValid())
            return;
        m_bin = QStringLiteral("/usr/lib/postgresql/%1/bin/").arg(bins.last());
        QFile pw(m_dir.filePath(QStringLiteral("pw")));
        pw.open(QIODevice::WriteOnly);
        pw.write(Secret.toUtf8() + '\n');
        pw.close();
        // Under root the cluster's files must belong to postgres, because as() runs the server
        // programs as that user.
        if (::geteuid() == 0) {
            // The server will not run as root.
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres:postgres"), m_dir.path()});
        }
        // pg_ctl runs only if initdb succeeded. The -w flag makes pg_ctl wait until the server
        // accepts connections, so tests can connect at once.
        m_ok = as({m_bin + QStringLiteral("initdb"), QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("postgres"),
                   QStringLiteral("--auth=scram-sha-256"), QStringLiteral("--pwfile=") + pw.fileName(), QStringLiteral("-E"),
                   QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")})
               && as({m_bin + QStringLiteral("pg_ctl"), QStringLiteral("-D"), data(), QStringLiteral("-l"), m_dir.filePath(QStringLiteral("log")),
                      QStringLiteral("-w"), QStringLiteral("-o"),
                      QStringLiteral("-p 5432 -k %1 -c listen_addresses= -c fsync=off").arg(m_dir.path()), QStringLiteral("start")});
        // Recorded separately so that the destructor stops only a server that was actually
        // started.
        m_started = m_ok;
    }
    ~PasswordServer()
    {
        // Immediate mode skips a clean shutdown, since the temporary cluster is discarded anyway.
        if (m_started)
            as({m_bin + QStringLiteral("pg_ctl"), QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
    }
    bool ok() const { return m_ok; }
    QString socketDir() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // The server's location without a password.
    DbLocation location(const QString& database = QStringLiteral("postgres")) const
    {
        DbLocation loc;
        loc.dialect = Dialect::Postgres;
        loc.host = m_dir.path(); // libpq: a host starting with '/' is a socket folder
        loc.port = 5432;
        loc.user = QStringLiteral("postgres");
        loc.databaseName = database;
        return loc;
    }

private:
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }
    // Under root the command is prefixed with "runuser -u postgres --". Otherwise its first
    // element is the program. On failure the merged output is logged as a warning and false is
    // returned.
    bool as(QStringList command) const
    {
        if (::geteuid() == 0)
            command = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + command;
        const QString program = ::geteuid() == 0 ? QStringLiteral("runuser") : command.takeFirst();
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, command);
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            qWarning("%s", p.readAll().constData());
        return ok;
    }
    QTemporaryDir m_dir;
    QString m_bin;
    bool m_ok = false;
    bool m_started = false;
};

PasswordServer* passwordServer()
{
    // Built on first call and shared, so initdb and the server start happen at most once per run.
    // cleanupTestCase deletes it, which stops the server.
    static PasswordServer* server = new PasswordServer;
    return server;
}

} // namespace

class TestCredentials : public QObject {
    Q_OBJECT
private slots:
    // Mask 022 lets new files default to being readable by others, so any 0600 found later comes
    // from the code under test and not from the mask.
    void initTestCase() { ::umask(022); }
    void cleanupTestCase() { delete passwordServer(); }

    // A non-empty error column means the text must be refused with a message containing that part.
    // The password is given percent-encoded, so a parsed password equal to Secret proves it was
    // decoded.
    void locations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("error"); // part of the message when refused
        const QString s = QString::fromLatin1(QUrl::toPercentEncoding(Secret));
        // Query parameters become options in the given order, and %20 in a value is decoded to a
        // blank.
        QTest::newRow("all parts, TLS verified") << "postgresql://kate:" + s + "@db.example.org:6543/qavodatabase?sslmode=verify-full&sslrootcert=/etc/qavo/root%20ca.pem"
                                                 << "db.example.org" << 6543 << "kate" << Secret << "qavodatabase"
                                                 << "sslmode=verify-full,sslrootcert=/etc/qavo/root ca.pem" << QString();
        // Port 0 means no port was given. With no path, the database name is expected to be
        // qavodatabase.
        QTest::newRow("no password, libpq's defaults") << "postgresql://kate@db.example.org" << "db.example.org" << 0 << "kate" << QString()
                                                       << "qavodatabase" << QString() << QString();
        QTest::newRow("service only") << "postgresql:///qavodatabase?service=qavo" << QString() << 0 << QString() << QString()
                                      << "qavodatabase" << "service=qavo" << QString();
        // Brackets around an IPv6 host are dropped, and passfile and connect_timeout are kept as
        // options.
        QTest::newRow("IPv6, pgpass elsewhere") << "postgres://[::1]:5433/shop?passfile=/srv/qavo/pgpass&connect_timeout=3"
                                                << "::1" << 5433 << QString() << QString() << "shop"
                                                << "passfile=/srv/qavo/pgpass,connect_timeout=3" << QString();
        // The host parameter fills the empty host in the authority with a socket folder. It is not
        // kept as an option.
        QTest::newRow("socket folder") << "postgresql://kate:" + s + "@:5433/q?host=/run/pg%20sock&sslmode=disable" << "/run/pg sock" << 5433
                                       << "kate" << Secret << "q" << "sslmode=disable" << QString();
        QTest::newRow("sslmode misspelt") << "postgresql://kate:" + s + "@h/db?sslmode=verify_full" << QString() << 0 << QString()
                                          << QString() << QString() << QString() << "sslmode";
        QTest::newRow("unknown parameter") << "postgresql://h/db?password=" + s << QString() << 0 << QString() << QString() << QString()
                                           << QString() << "不认识的参数: password";
        QTest::newRow("parameter twice") << "postgresql://h/db?sslmode=require&sslmode=disable" << QString() << 0 << QString()
                                         << QString() << QString() << QString() << "两次";
        QTest::newRow("separator in a value") << "postgresql://h/db?sslrootcert=/a;sslmode=disable" << QString() << 0 << QString()
                                              << QString() << QString() << QString() << "sslrootcert";
        QTest::newRow("timeout not a number") << "postgresql://h/db?connect_timeout=ten" << QString() << 0 << QString() << QString()
                                              << QString() << QString() << "connect_timeout";
        // The port is out of range, and the message must show the location with the password
        // replaced by ***.
        QTest::newRow("bad port, password hidden") << "postgresql://kate:" + s + "@h:99999/db" << QString() << 0 << QString()
                                                   << QString() << QString() << QString() << "kate:***@h:99999";
        // A primary and its standby: libpq tries them in turn and keeps the one that takes writes.
        QTest::newRow("standby pair, one port") << "postgresql://qavo@db1:5432,db2:5432/qavodatabase?target_session_attrs=read-write"
                                                << "db1,db2" << 5432 << "qavo" << QString() << "qavodatabase"
                                                << "target_session_attrs=read-write" << QString();
        // The scheme matches in any case. The ports differ, so port stays 0 and a port option
        // lists one entry per host: "5432,5433," ends empty because db3 gives none.
        QTest::newRow("standby pair, ports differ") << "POSTGRESQL://qavo@db1:5432,[fd00::2]:5433,db3/q?target_session_attrs=primary"
                                                    << "db1,fd00::2,db3" << 0 << "qavo" << QString() << "q"
                                                    << "port=5432,5433,,target_session_attrs=primary" << QString();
        QTest::newRow("standby pair, ports in the query") << "postgres://db1,db2/q?port=5432,6432" << "db1,db2" << 0 << QString()
                                                          << QString() << "q" << "port=5432,6432" << QString();
        // The bracketed host keeps its '%1' zone as it is, and its port 5 becomes the first of two
        // port entries.
        QTest::newRow("zone without colons") << "postgresql://[8%1]:5,db2/q" << "8%1,db2" << 0 << QString() << QString() << "q"
                                             << "port=5," << QString();
        // Percent-escapes in a list entry are decoded, which yields a socket folder containing a
        // colon.
        QTest::newRow("socket folder in a list") << "postgresql://db1,%2Frun%2Fpg%3Asock/q" << "db1,/run/pg:sock" << 0 << QString()
                                                 << QString() << "q" << QString() << QString();
        // %2C decodes to a comma, which would split the host list, so the location is refused.
        QTest::newRow("list separator in a socket folder") << "postgresql://db1,%2Frun%2Cpg/q" << QString() << 0 << QString()
                                                           << QString() << QString() << QString() << "无法识别的数据库地址";
        QTest::newRow("bad escape in a host") << "postgresql://db1,%2Frun%2/q" << QString() << 0 << QString() << QString()
                                              << QString() << QString() << "无法识别的数据库地址";
        // A line break after a port is no part of it (an anchor that allows one let it through).
        QTest::newRow("line break after a port") << "postgresql://db1:58\n,db2/q" << QString() << 0 << QString() << QString()
                                                 << QString() << QString() << "无法识别的数据库地址";
        // A trailing comma leaves an empty host in the list, which is refused.
        QTest::newRow("pair with an empty host") << "postgresql://db1,/q" << QString() << 0 << QString() << QString() << QString()
                                                 << QString() << "无法识别的数据库地址";
        QTest::newRow("port given twice") << "postgresql://db1:5432/q?port=5433" << QString() << 0 << QString() << QString()
                                          << QString() << QString() << "两次";
        // Mistyped schemes are refused, never taken for a file path.
        QTest::newRow("one slash") << "postgresql:/127.0.0.1/x" << QString() << 0 << QString() << QString() << QString() << QString()
                                   << "无法识别的数据库地址";
        QTest::newRow("other scheme") << "pgsql://h/x" << QString() << 0 << QString() << QString() << QString() << QString()
                                      << "不支持的数据库位置";
        QTest::newRow("other database") << "mysql://kate:" + s + "@x/y" << QString() << 0 << QString() << QString() << QString()
                                        << QString() << "mysql://kate:***@x/y";
    }
    // For every row, passing or refused, the message must not contain the password in either form.
    void locations()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        DbLocation loc;
        QString why;
        const bool ok = DbLocation::parse(text, &loc, &why);
        QVERIFY(!why.contains(Secret) && !why.contains(QUrl::toPercentEncoding(Secret)));
        if (!error.isEmpty()) {
            QVERIFY(!ok);
            QVERIFY2(why.contains(error), qPrintable(why));
            return;
        }
        QVERIFY2(ok, qPrintable(why));
        QCOMPARE(loc.dialect, Dialect::Postgres);
        QTEST(loc.host, "host");
        QTEST(loc.port, "port");
        QTEST(loc.user, "user");
        QTEST(loc.password, "password");
        QTEST(loc.databaseName, "database");
        QTEST(optionText(loc), "options");
        QVERIFY(!loc.describe().contains(Secret));
        // Handed to the restore program and back, the location is the same.
        DbLocation again;
        // A location is turned back into a URL, as for the restore program, then parsed again. It
        // must give the same URL, password and options.
        QVERIFY2(DbLocation::parse(loc.toUrl(), &again, &why), qPrintable(why));
        QCOMPARE(again.toUrl(), loc.toUrl());
        QCOMPARE(again.password, loc.password);
        QCOMPARE(optionText(again), optionText(loc));
    }

    // Paths: a file name at the end, valid text, the file left alone by looking at it.
    void fileLocations_data()
    {
        // A non-empty path column means the text is accepted as a SQLite file at that path.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");  // empty when refused
        QTest::addColumn<QString>("error"); // part of the message when refused
        QTest::newRow("plain path") << "/srv/qavo/shop.sqlite3" << "/srv/qavo/shop.sqlite3" << QString();
        QTest::newRow("sqlite scheme, any case") << "SQLite:/srv/shop.db" << "/srv/shop.db" << QString();
        QTest::newRow("relative") << "data/shop.db" << "data/shop.db" << QString();
        QTest::newRow("folder") << "/srv/qavo/" << QString() << "文件名";
        QTest::newRow("dot") << "/srv/qavo/." << QString() << "文件名";
        QTest::newRow("existing folder") << "/tmp" << QString() << "文件名";
        // U+FFFD stands for text that was not valid UTF-8, and it is refused with a message naming
        // UTF-8.
        QTest::newRow("not UTF-8") << QStringLiteral("/srv/caf\uFFFD.db") << QString() << "UTF-8";
        // "c:" reads as a scheme and is refused, never taken for a file path.
        QTest::newRow("drive-like scheme") << "c:/qavo.db" << QString() << "不支持的数据库位置";
    }
    void fileLocations()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QFETCH(QString, error);
        DbLocation loc;
        QString why;
        const bool ok = DbLocation::parse(text, &loc, &why);
        // A row is accepted exactly when its path column is not empty.
        QCOMPARE(ok, !path.isEmpty());
        if (!ok) {
            QVERIFY2(why.contains(error), qPrintable(why));
            return;
        }
        QCOMPARE(loc.dialect, Dialect::Sqlite);
        QCOMPARE(loc.path, path);
    }

    void clientTools()
    {
        DbLocation loc;
        QString why;
        // The certificate path holds a single quote, to test quoting.
        QVERIFY(DbLocation::parse(QStringLiteral("postgresql://kate:%1@db:6543/q?sslmode=verify-full&sslrootcert=/r/it's.pem&service=s")
                                      .arg(QString::fromLatin1(QUrl::toPercentEncoding(Secret))),
                                  &loc, &why));
        // libpq's quoting survives a quote in a value; Qt's driver adds the rest.
        QCOMPARE(loc.connectOptions(), QStringLiteral("connect_timeout=10 sslmode='verify-full' sslrootcert='/r/it\\'s.pem' service='s'"));
        // pg_dump and pg_restore: the password and TLS only through the environment.
        const QStringList args = backup::pgConnectionArgs(loc);
        QCOMPARE(args, (QStringList{"-w", "-h", "db", "-p", "6543", "-U", "kate"}));
        // The password, TLS mode, root certificate and service travel as PGPASSWORD, PGSSLMODE,
        // PGSSLROOTCERT and PGSERVICE, in that order.
        const QList<QPair<QString, QString>> env{{"PGPASSWORD", Secret}, {"PGSSLMODE", "verify-full"}, {"PGSSLROOTCERT", "/r/it's.pem"}, {"PGSERVICE", "s"}};
        QCOMPARE(loc.clientEnvironment(), env);

        DbLocation bare;
        QVERIFY(DbLocation::parse(QStringLiteral("postgresql:///q"), &bare, &why));
        // A location with no host, port or user gives just -w and an empty environment.
        QCOMPARE(backup::pgConnectionArgs(bare), QStringList{"-w"});
        QVERIFY(bare.clientEnvironment().isEmpty());
    }

    // The options really reach libpq: the test server speaks no TLS and names each session.
    void optionsReachTheServer_data()
    {
        // Each row's parameters are appended after '?' to the QAVO_TEST_PG location. A row that
        // must not open must fail with the found text in its message.
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("found");
        QTest::newRow("TLS required") << "sslmode=require" << false << "SSL";
        QTest::newRow("TLS verified") << "sslmode=verify-full&sslrootcert=/nonexistent/root.crt" << false << "SSL";
        QTest::newRow("TLS off") << "sslmode=disable" << true << QString();
        QTest::newRow("session name") << "application_name=qavo-front-desk" << true << "qavo-front-desk";
    }
    void optionsReachTheServer()
    {
        // When QAVO_TEST_PG is required, a missing server fails the test instead of skipping it.
        if (!test::postgresAvailable()) {
            if (test::postgresRequired())
                QFAIL("QAVO_TEST_PG is not set");
            QSKIP("no PostgreSQL server");
        }
        QFETCH(QString, query);
        QFETCH(bool, opens);
        QFETCH(QString, found);
        DbLocation loc;
        QString error;
        QVERIFY(DbLocation::parse(qEnvironmentVariable("QAVO_TEST_PG") + QLatin1Char('?') + query, &loc, &error));
        auto c = DbConnection::open(loc, QStringLiteral("cred_probe"), &error);
        // The test server speaks no TLS, so both TLS rows must fail with an SSL message. An
        // unreadable root certificate is also a failure.
        QCOMPARE(bool(c), opens);
        if (!opens) {
            QVERIFY2(error.contains(found), qPrintable(error));
            return;
        }
        QSqlQuery q(c->database());
        // current_setting reports the name the session was opened with, which shows
        // application_name reached the server.
        QVERIFY(q.exec(QStringLiteral("SELECT current_setting('application_name')")) && q.next());
        if (!found.isEmpty())
            QCOMPARE(q.value(0).toString(), found);
    }

    // Without a password in the location libpq finds it itself; a wrong one is told without showing it.
    void passwordSources_data()
    {
        // Each working row supplies the password from exactly one source. "none" supplies none and
        // "wrong" supplies a bad one, and both must fail.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("opens");
        for (const char* s : {"location", "PGPASSWORD", "PGPASSFILE", "passfile option", "PGSERVICE", "service option"})
            QTest::newRow(s) << QString::fromLatin1(s) << true;
        QTest::newRow("none") << "none" << false;
        QTest::newRow("wrong") << "wrong" << false;
    }
    void passwordSources()
    {
        PasswordServer* server = passwordServer();
        if (!server->ok())
            QSKIP("PostgreSQL's server programs are not installed");
        QFETCH(QString, source);
        QFETCH(bool, opens);
        const QString passfile = server->file(QStringLiteral("pgpass"));
        const QString servicefile = server->file(QStringLiteral("pg_service.conf"));
        {
            // The pgpass line matches any host, port and database for user postgres. Any colon in
            // the password is escaped, as pgpass lines require.
            QFile f(passfile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("*:*:*:postgres:%1\n").arg(QString(Secret).replace(QLatin1Char(':'), QLatin1String("\\:"))).toUtf8());
            f.close();
            QVERIFY(makePrivate(passfile)); // libpq ignores a pgpass others can read
            QFile g(servicefile);
            QVERIFY(g.open(QIODevice::WriteOnly));
            // The [qavo] service gives the socket folder, port, user and password, so a location
            // naming only the service can connect.
            g.write(QStringLiteral("[qavo]\nhost=%1\nport=5432\nuser=postgres\npassword=%2\n").arg(server->socketDir(), Secret).toUtf8());
        }
        DbLocation loc = server->location();
        // PGPASSWORD is cleared first and then set only for its own row. PGPASSFILE points at a
        // file that does not exist unless its row chose the real pgpass, so the user's own pgpass
        // cannot supply the password. The destructors run in reverse order and restore the
        // caller's environment.
        EnvVar noPassword("PGPASSWORD", QByteArray());
        EnvVar noPassFile("PGPASSFILE", source == QLatin1String("PGPASSFILE") ? passfile.toUtf8() : server->file("none").toUtf8());
        EnvVar password("PGPASSWORD", source == QLatin1String("PGPASSWORD") ? Secret.toUtf8() : QByteArray());
        EnvVar serviceFile("PGSERVICEFILE", servicefile.toUtf8());
        EnvVar service("PGSERVICE", source == QLatin1String("PGSERVICE") ? QByteArray("qavo") : QByteArray());
        // The wrong password is a prefix plus the secret, so a message that echoed it would also
        // contain Secret and fail the check.
        if (source == QLatin1String("location"))
            loc.password = Secret;
        if (source == QLatin1String("wrong"))
            loc.password = QStringLiteral("not") + Secret;
        if (source == QLatin1String("passfile option"))
            loc.options.append({QStringLiteral("passfile"), passfile});
        // Both service rows start from an empty location, so host, port, user and password can
        // come only from the service file.
        if (source.startsWith(QLatin1String("PGSERVICE")) || source == QLatin1String("service option")) {
            // Host, port, user and password all from the service file.
            loc = DbLocation();
            QString why;
            QVERIFY(DbLocation::parse(source == QLatin1String("PGSERVICE") ? QStringLiteral("postgresql:///postgres")
                                                                            : QStringLiteral("postgresql:///postgres?service=qavo"),
                                      &loc, &why));
        }
        QString error;
        auto c = DbConnection::open(loc, QStringLiteral("cred_probe"), &error);
        // Whether the connection opens must match the row. Any error text must hide the password.
        QVERIFY2(bool(c) == opens, qPrintable(error));
        QVERIFY(!error.contains(Secret));
        // A refused login must still say that the password was the problem.
        if (!opens)
            QVERIFY2(error.contains(QLatin1String("password")), qPrintable(error));
    }

    // A backup of a password-protected database: pg_dump gets the password by the environment, the
    // file is the owner's only, and nothing qavoctl prints shows the password.
    void backupWithPassword()
    {
        // Provisions a qavodatabase on the password server and then backs it up.
        PasswordServer* server = passwordServer();
        if (!server->ok())
            QSKIP("PostgreSQL's server programs are not installed");
        DbLocation loc = server->location(QStringLiteral("qavodatabase"));
        loc.password = Secret;
        const ProvisionResult provisioned = provisionDatabase(loc);
        // Only Failed is rejected, so a database that already exists from another run also passes.
        QVERIFY2(provisioned.outcome != ProvisionResult::Failed, qPrintable(provisioned.reason));
        // Closes the pool's connections that provisioning opened, before the backup runs.
        TDataConnPool::instance().close();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("qavo.dat"));
        // With PGPASSWORD unset and PGPASSFILE pointing at nothing, the location's password is the
        // only source pg_dump can use. The backup can only succeed if that password is passed
        // through the environment.
        EnvVar noPassword("PGPASSWORD", QByteArray());
        EnvVar noPassFile("PGPASSFILE", server->file("none").toUtf8());
        const BackupResult r = BackupDatabase(loc, file);
        QVERIFY2(r.ok, qPrintable(r.detail));
        QCOMPARE(modeOf(file), 0600);
        QVERIFY(!r.detail.contains(Secret));
        // qavoctl gets the URL with the password on its own command line. Neither info nor backup
        // may print it, and the backup file it writes must also be 0600.
        for (const QStringList& command : {QStringList{"info"}, QStringList{"backup", dir.filePath("ctl.dat")}}) {
            const Run run = qavoctl(QStringList{"--database", loc.toUrl()} + command);
            QVERIFY2(run.code == 0, qPrintable(run.output));
            QVERIFY2(!run.output.contains(Secret), qPrintable(run.output));
        }
        QCOMPARE(modeOf(dir.filePath("ctl.dat")), 0600);
    }

    // Whatever goes wrong, qavoctl's messages never show the password.
    void nothingPrintsThePassword_data()
    {
        QTest::addColumn<QString>("location");
        const QString s = QString::fromLatin1(QUrl::toPercentEncoding(Secret));
        // The rows fail in different ways: no listener on port 1, with a two-second timeout; a
        // port out of range; a misspelt parameter; and a secret left unencoded in the URL.
        QTest::newRow("no server there") << "postgresql://kate:" + s + "@127.0.0.1:1/qavodatabase?connect_timeout=2";
        QTest::newRow("not an address") << "postgresql://kate:" + s + "@h:99999/db";
        QTest::newRow("unknown parameter") << "postgresql://kate:" + s + "@h/db?sslmod=require";
        QTest::newRow("raw secret") << "postgresql://kate:" + Secret + "@h/db";
    }
    void nothingPrintsThePassword()
    {
        QFETCH(QString, location);
        // Both commands must fail, and neither may print the password raw or percent-encoded.
        for (const QStringList& command : {QStringList{"info"}, QStringList{"init"}}) {
            const Run run = qavoctl(QStringList{"--database", location} + command);
            QVERIFY(run.code != 0);
            QVERIFY2(!run.output.contains(Secret) && !run.output.contains(QUrl::toPercentEncoding(Secret)), qPrintable(run.output));
        }
    }

    // Under a permissive creation mask, the database, its journal, backups, restored databases and
    // their safety copies, and qavoctl's exports are still the owner's only.
    void privateFiles()
    {
        // The folder "new" does not exist yet inside the temporary folder, and provisioning must
        // still succeed there.
        QTemporaryDir dir;
        DbLocation loc;
        loc.path = dir.filePath(QStringLiteral("new/qavodatabase.sqlite3"));
        const ProvisionResult p = provisionDatabase(loc);
        QVERIFY2(p.outcome != ProvisionResult::Failed, qPrintable(p.reason));
        // The -wal and -shm files must exist and be 0600 as well. A missing one gives -1 and fails
        // the comparison.
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QCOMPARE(modeOf(loc.path + suffix), 0600);

        const QString backupFile = dir.filePath(QStringLiteral("b.dat"));
        const BackupResult b = BackupDatabase(loc, backupFile);
        QVERIFY2(b.ok, qPrintable(b.detail));
        QCOMPARE(modeOf(backupFile), 0600);
        // Closes the pooled connections to the SQLite file before the restore replaces it.
        TDataConnPool::instance().close();

        // A backup someone made readable to all still restores into a private database.
        QVERIFY(::chmod(QFile::encodeName(backupFile).constData(), 0644) == 0);
        // The backup has been made readable by all with chmod 0644, yet the restored database and
        // its safety copy must still be 0600.
        const RestoreResult r = RestoreDatabase(loc, backupFile);
        QVERIFY2(r.ok, qPrintable(r.detail));
        QCOMPARE(modeOf(loc.path), 0600);
        QCOMPARE(modeOf(r.safetyCopy), 0600);

        const QString exported = dir.filePath(QStringLiteral("customers.xlsx"));
        // The export runs through qavoctl, with the location given as the URL of the SQLite file.
        const Run run = qavoctl({"--database", loc.toUrl(), "export-customers", exported});
        QVERIFY2(run.code == 0, qPrintable(run.output));
        QCOMPARE(modeOf(exported), 0600);
    }

    // The program's settings file is written under the mask every program sets first.
    void privateSettings()
    {
        // Mask 022 is set on purpose, so only keepNewFilesPrivate can make the settings file 0600.
        // The old mask is restored after the QSettings object goes out of scope, which writes the
        // file.
        QTemporaryDir dir;
        const mode_t before = ::umask(022);
        keepNewFilesPrivate();
        {
            QSettings s(dir.filePath(QStringLiteral("qavo.conf")), QSettings::IniFormat);
            s.setValue(QStringLiteral("printing/offsetX"), 3);
        }
        ::umask(before);
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("qavo.conf"))), 0600);
        // An existing file is left as its owner made it.
        const QString kept = dir.filePath(QStringLiteral("kept"));
        // The second call finds the file there and succeeds without resetting the 0640 it was
        // given.
        QVERIFY(createPrivateFile(kept));
        QVERIFY(::chmod(QFile::encodeName(kept).constData(), 0640) == 0);
        QVERIFY(createPrivateFile(kept));
        QCOMPARE(modeOf(kept), 0640);
        QString error;
        // Missing parent folders make the call fail, and the error names the path.
        QVERIFY(!createPrivateFile(dir.filePath(QStringLiteral("missing/folder/x")), &error));
        QVERIFY(error.contains(QLatin1String("missing/folder/x")));
    }
};

// Runs without a GUI application, since these tests use only files, processes and database
// connections.
QTEST_GUILESS_MAIN(TestCredentials)
#include "test_credentials.moc"
