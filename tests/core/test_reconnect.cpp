// A workstation whose PostgreSQL server goes away: restarted under it, stopped for a while, or
// replaced by its promoted standby. Each case runs on throwaway clusters of its own on loopback
// (never the suite's shared server, which other tests use at the same time).
#include "core/changenotice.h"
#include "core/log.h"
#include "core/provisioning.h"
#include "core/ui/connectionstatus.h"
#include "support/testdb.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace qavo;
using qavo::test::scalar;

namespace {

QString serverBin()
{
    QStringList found = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        if (QFileInfo::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return QString();
}

int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// One PostgreSQL cluster in a temporary folder, run as postgres when the test runs as root.
class Cluster {
public:
    Cluster() : m_port(freePort())
    {
        if (::geteuid() == 0)
            if (const passwd* pw = ::getpwnam("postgres"))
                m_owner = pw;
        if (m_owner && ::chown(QFile::encodeName(m_dir.path()).constData(), m_owner->pw_uid, m_owner->pw_gid) != 0)
            qWarning("cannot hand the cluster folder to postgres");
    }
    ~Cluster() { kill(); }
    Cluster(const Cluster&) = delete;
    Cluster& operator=(const Cluster&) = delete;

    int port() const { return m_port; }
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }

    bool init()
    {
        return run(QStringLiteral("initdb"), {QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("postgres"),
                                              QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                                              QStringLiteral("--locale=C.UTF-8")});
    }
    // A streaming standby of primary, its connection settings written by pg_basebackup -R.
    bool initStandbyOf(const Cluster& primary)
    {
        return run(QStringLiteral("pg_basebackup"), {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                                                     QString::number(primary.port()), QStringLiteral("-U"), QStringLiteral("postgres"),
                                                     QStringLiteral("-D"), data(), QStringLiteral("-R"), QStringLiteral("-X"), QStringLiteral("stream")});
    }
    bool start(const QString& extra = QString())
    {
        return run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data(), QStringLiteral("-l"), m_dir.filePath(QStringLiteral("log")),
                                              QStringLiteral("-w"), QStringLiteral("-o"), options() + extra, QStringLiteral("start")});
    }
    bool stop() { return run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")}); }
    bool restart()
    {
        return run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data(), QStringLiteral("-l"), m_dir.filePath(QStringLiteral("log")),
                                              QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("-o"), options(),
                                              QStringLiteral("restart")});
    }
    // Gone at once, as when its machine dies.
    bool kill()
    {
        if (!QFileInfo::exists(data() + QStringLiteral("/postmaster.pid")))
            return true;
        return run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
    }
    bool promote() { return run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data(), QStringLiteral("-w"), QStringLiteral("promote")}); }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    QString options() const
    {
        return QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=20 ").arg(m_port).arg(m_dir.path());
    }
    bool run(const QString& tool, const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        const QString program = serverBin() + QLatin1Char('/') + tool;
        if (m_owner)
            p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args);
        else
            p.start(program, args);
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            qWarning().noquote() << tool << args.join(QLatin1Char(' ')) << p.readAll();
        return ok;
    }

    QTemporaryDir m_dir;
    const passwd* m_owner = nullptr;
    int m_port;
};

const QString insertCard = QStringLiteral("INSERT INTO CARD(CARD_NAME, CREATE_DATE, STATE) VALUES(?, ?, ?)");

bool addCard(const QString& name)
{
    Transaction tx;
    TPublic q;
    return tx.started() && q.ExecSql(insertCard, {name, QDateTime::currentDateTime(), QStringLiteral("G0A")}) && tx.commit();
}

int cards()
{
    TPublic q;
    return q.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM CARD WHERE STATE = ?"), {QStringLiteral("G0A")}) ? q.result().scalar().toInt() : -1;
}

QStringList logLines(const QString& path, const QString& kind)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("] %1: ").arg(kind)))
            found << line;
    return found;
}

} // namespace

class TestReconnect : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (serverBin().isEmpty()) {
            if (qEnvironmentVariable("QAVO_TEST_REQUIRE_PG") == QLatin1String("1"))
                QFAIL("the PostgreSQL server programs (pg_ctl, initdb) are missing");
            QSKIP("no PostgreSQL server programs to run a throwaway cluster");
        }
        QVERIFY(m_tmp.isValid());
    }

    void init()
    {
        QVERIFY(Log::start(m_tmp.filePath(QStringLiteral("qavo.log"))));
        QFile::remove(Log::path());
    }

    void cleanup()
    {
        TDataConnPool::instance().close();
        Log::stop();
    }

    // pg_ctl restart under a working station: the next read and the next action simply work, on
    // a new session that listens to the same channels; the window said nothing in boxes.
    void restartedServer()
    {
        Cluster server;
        QVERIFY(server.init());
        QVERIFY(server.start());
        DbLocation loc;
        QString error;
        QVERIFY(DbLocation::parse(QStringLiteral("postgresql://postgres@%1/qavo_restart").arg(server.hostPort()), &loc, &error));
        QCOMPARE(provisionDatabase(loc).outcome, ProvisionResult::Provisioned);
        test::ReportedErrors errors;
        ChangeListener listener;
        QVERIFY(listener.listening());
        QSignalSpy changed(&listener, &ChangeListener::changed);
        QSignalSpy lost(&ConnectionEvents::instance(), &ConnectionEvents::lost);
        QSignalSpy restored(&ConnectionEvents::instance(), &ConnectionEvents::restored);
        QVERIFY(addCard(QStringLiteral("before")));
        QCOMPARE(cards(), 1); // the read is now a kept statement of the old session

        QVERIFY(server.restart());
        QCOMPARE(cards(), 1);
        QVERIFY(addCard(QStringLiteral("after")));
        QCOMPARE(cards(), 2);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(restored.size(), 1);
        QVERIFY(!TDataConnPool::instance().main()->isLost());
        QCOMPARE(errors.reports.size(), 0);

        // Notifications of another workstation arrive on the new session.
        auto other = DbConnection::open(loc, QStringLiteral("qavo_other"), &error);
        QVERIFY2(other, qPrintable(error));
        changed.clear();
        announceChange(DayChannel, other.get());
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, 10000);

        const QStringList outages = logLines(Log::path(), QStringLiteral("连接"));
        QCOMPARE(outages.size(), 1);
        QVERIFY2(outages.first().contains(QStringLiteral("秒后已恢复")) && outages.first().contains(QStringLiteral("原因")), qPrintable(outages.first()));
    }

    // An action under way when the server goes is not continued on a new session: it fails as a
    // whole and nothing of it is kept.
    void transactionCutByRestart()
    {
        Cluster server;
        QVERIFY(server.init());
        QVERIFY(server.start());
        DbLocation loc;
        QString error;
        QVERIFY(DbLocation::parse(QStringLiteral("postgresql://postgres@%1/qavo_cut").arg(server.hostPort()), &loc, &error));
        QCOMPARE(provisionDatabase(loc).outcome, ProvisionResult::Provisioned);
        test::ReportedErrors errors;
        {
            Transaction tx;
            QVERIFY(tx.started());
            TPublic q;
            QVERIFY(q.ExecSql(insertCard, {QStringLiteral("half"), QDateTime::currentDateTime(), QStringLiteral("G0A")}));
            QVERIFY(server.restart());
            QVERIFY(!q.ExecSql(insertCard, {QStringLiteral("other half"), QDateTime::currentDateTime(), QStringLiteral("G0A")}));
            QVERIFY(!tx.commit());
        }
        QCOMPARE(cards(), 0);
        QVERIFY(addCard(QStringLiteral("next action")));
        QCOMPARE(cards(), 1);
    }

    // A server that stays away: the status bar says so once and the board is greyed, every
    // statement fails at once without a box, and the back-off timer brings the connection back
    // when the server returns. The log holds one line for the outage.
    void serverAwayForAWhile()
    {
        Cluster server;
        QVERIFY(server.init());
        QVERIFY(server.start());
        DbLocation loc;
        QString error;
        QVERIFY(DbLocation::parse(QStringLiteral("postgresql://postgres@%1/qavo_away?connect_timeout=2").arg(server.hostPort()), &loc, &error));
        QCOMPARE(provisionDatabase(loc).outcome, ProvisionResult::Provisioned);
        QMainWindow window;
        auto* board = new QWidget;
        window.setCentralWidget(board);
        ConnectionStatus* status = installConnectionStatus(&window);
        window.show();
        test::ReportedErrors errors;
        QVERIFY(addCard(QStringLiteral("before")));

        QVERIFY(server.stop());
        QCOMPARE(cards(), -1);
        DbConnection* main = TDataConnPool::instance().main();
        QVERIFY(main->isLost());
        QVERIFY(status->showsLost());
        QVERIFY(status->label()->isVisible());
        QCOMPARE(status->label()->text(), QStringLiteral("与数据库服务器的连接已断开，正在重新连接…"));
        QVERIFY(!board->isEnabled());
        for (int tick = 0; tick < 1000; ++tick)
            QVERIFY(!addCard(QStringLiteral("while away")));
        QCOMPARE(errors.reports.size(), 0);
        QVERIFY(main->failedWhileLost() >= 1000);

        QVERIFY(server.start());
        QTRY_VERIFY_WITH_TIMEOUT(!main->isLost(), 60000);
        QVERIFY(!status->label()->isVisible());
        QVERIFY(board->isEnabled());
        QVERIFY(addCard(QStringLiteral("after")));
        QCOMPARE(cards(), 2);
        const QStringList outages = logLines(Log::path(), QStringLiteral("连接"));
        QCOMPARE(outages.size(), 1);
        QVERIFY(logLines(Log::path(), QStringLiteral("SQL")).size() <= 2);
    }

    // A primary with a streaming standby, one location naming both: when the primary dies and the
    // standby is promoted, the workstation goes on booking on it, nothing committed lost.
    void followsPromotedStandby()
    {
        Cluster primary;
        QVERIFY(primary.init());
        QVERIFY(primary.start());
        DbLocation first;
        QString error;
        QVERIFY(DbLocation::parse(QStringLiteral("postgresql://postgres@%1/qavo_pair").arg(primary.hostPort()), &first, &error));
        QCOMPARE(provisionDatabase(first).outcome, ProvisionResult::Provisioned);
        TDataConnPool::instance().close();
        Cluster standby;
        QVERIFY(standby.initStandbyOf(primary));
        QVERIFY(standby.start());
        // Synchronous once the standby runs: a commit the workstation was told of is on the standby
        // too. Set after the base backup, so the standby does not wait for a standby of its own.
        {
            auto admin = DbConnection::open(first, QStringLiteral("qavo_pair_admin"), &error);
            QVERIFY2(admin, qPrintable(error));
            QSqlQuery q(admin->database());
            QVERIFY(q.exec(QStringLiteral("ALTER SYSTEM SET synchronous_standby_names = '*'")));
            QVERIFY(q.exec(QStringLiteral("SELECT pg_reload_conf()")));
        }

        DbLocation pair;
        QVERIFY2(DbLocation::parse(QStringLiteral("postgresql://postgres@%1,%2/qavo_pair?target_session_attrs=read-write&connect_timeout=2")
                                       .arg(primary.hostPort(), standby.hostPort()),
                                   &pair, &error),
                 qPrintable(error));
        QCOMPARE(provisionDatabase(pair).outcome, ProvisionResult::AlreadyProvisioned);
        for (int i = 0; i < 5; ++i)
            QVERIFY(addCard(QStringLiteral("on primary %1").arg(i)));

        QVERIFY(primary.kill());
        QVERIFY(standby.promote());
        // The workstation tries as a user would, within its back-off.
        bool booked = false;
        for (QDeadlineTimer patience(60000); !booked && !patience.hasExpired();) {
            booked = addCard(QStringLiteral("on the promoted standby"));
            if (!booked)
                QTest::qWait(50);
        }
        QVERIFY(booked);
        QCOMPARE(cards(), 6);
        QCOMPARE(scalar(QStringLiteral("SELECT inet_server_port()")).toInt(), standby.port());
    }

private:
    QTemporaryDir m_tmp;
};

QTEST_MAIN(TestReconnect)
#include "test_reconnect.moc"
