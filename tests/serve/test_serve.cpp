// The tableside-ordering server over HTTP on loopback, on the demo restaurant: logins and their
// throttle, sessions, CSRF and permission refusals, the ordering window's refusals and messages,
// body limits, a bill settled at the desk meanwhile, and the change notice of a phone's line.
#include "serve/httpserver.h"
#include "serve/websessionobj.h"
#include "serve/webtexts.h"

#include "billing/billactions.h"
#include "billing/consumedata.h"
#include "billing/ui/consumeform.h"
#include "core/ui/sumgrid.h"
#include "core/changenotice.h"
#include "core/language.h"
#include "core/loginobj.h"
#include "core/pfunctioninfoobj.h"
#include "maintenance/demobusiness.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace qavo;
using namespace qavo::test;

namespace {

// Exercises the ordering server in two ways: over real HTTP through Phone objects, and in process
// by handing an HttpRequest straight to ServeApi::handle so a test can set the clock or skip the
// network. Reply collects what a test checks from an answer: the status, the parsed JSON and the
// raw Set-Cookie header. A Phone keeps the cookie and CSRF token from its last successful login
// and attaches them to every later call. Most tests start with QAVO_OPEN_FRESH_DB and demo(),
// which refill the demo restaurant and restart the fixture's server; cleanup stops that server
// after each test. Tests with a backend column run once for each database backend.
struct Reply {
    int status = 0;
    QJsonValue json;
    QByteArray cookie;
    // Returns an empty string when the body is not an object or has no "error" key, so success
    // rows can compare it with QString().
    QString error() const { return json.toObject().value(QStringLiteral("error")).toString(); }
    QJsonObject object() const { return json.toObject(); }
};

// Compact JSON with no whitespace, so the byte count is the exact body size, which bodyLimit
// relies on when it pads to the limit.
QByteArray body(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// One phone: its own connections, its session cookie and CSRF token.
class Phone {
public:
    // Only the scheme differs between plain and TLS phones. The address is always IPv4 loopback,
    // and the port comes from the server that picked it.
    explicit Phone(quint16 port, bool tls = false)
        : m_base(QStringLiteral("%1://127.0.0.1:%2").arg(tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port))
    {
        // The test's certificate is its own.
        QObject::connect(&m_nam, &QNetworkAccessManager::sslErrors, [](QNetworkReply* r, const QList<QSslError>&) { r->ignoreSslErrors(); });
    }

    // Cookies are handled by hand in both directions, so the manager's jar never adds or keeps a
    // cookie. The session sent is exactly the public cookie field, which tests overwrite to forge
    // or drop a session. Passing withCsrf false sends no token even when one is held.
    Reply call(const QByteArray& method, const QString& path, const QByteArray& content = {}, bool withCsrf = true)
    {
        QNetworkRequest rq{QUrl(m_base + path)};
        rq.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        rq.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        rq.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // A phone set to Simplified Chinese (Qt would send the test machine's locale).
        rq.setRawHeader("Accept-Language", "zh-CN");
        if (!cookie.isEmpty())
            rq.setRawHeader("Cookie", ServeApi::SessionCookie + '=' + cookie);
        // An empty token sends no header, so a phone that never logged in makes requests without
        // CSRF.
        if (withCsrf && !csrf.isEmpty())
            rq.setRawHeader("X-Qavo-CSRF", csrf);
        QNetworkReply* r = m_nam.sendCustomRequest(rq, method, content);
        QEventLoop loop;
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // If the server never answers, the loop quits after 15 s and the unfinished reply has no
        // status attribute, so status reads as 0 and the test fails on its comparison instead of
        // hanging.
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        // The reply may already be finished, and then finished() is never emitted again, so the
        // loop only runs when needed.
        if (!r->isFinished())
            loop.exec();
        Reply out;
        out.status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonDocument d = QJsonDocument::fromJson(r->readAll());
        // The tables list comes back as a JSON array and every other answer as an object. A body
        // that is not JSON gives an empty object, so object() and error() still work.
        out.json = d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object());
        r->deleteLater();
        return out;
    }

    // Unlike call(), login sends no cookie or CSRF header, so each login starts a new session
    // whatever the phone held before.
    Reply login(const QString& name, const QString& password)
    {
        QNetworkRequest rq{QUrl(m_base + QStringLiteral("/api/login"))};
        rq.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        rq.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // A phone set to Simplified Chinese (Qt would send the test machine's locale).
        rq.setRawHeader("Accept-Language", "zh-CN");
        QNetworkReply* r = m_nam.post(rq, body({{QStringLiteral("login"), name}, {QStringLiteral("password"), password}}));
        QEventLoop loop;
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        if (!r->isFinished())
            loop.exec();
        Reply out;
        out.status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.json = QJsonDocument::fromJson(r->readAll()).object();
        // The raw header is kept so login tests can check its attributes (HttpOnly, SameSite,
        // Path, Secure).
        out.cookie = r->rawHeader("Set-Cookie");
        r->deleteLater();
        // Only a 200 replaces the stored cookie and token. After a refused login the phone keeps
        // whatever session it had.
        if (out.status == 200) {
            // Takes the value between the first '=' and the first ';'. For example, "name=abc123;
            // HttpOnly; Path=/" gives "abc123".
            const QByteArray pair = out.cookie.split(';').first();
            cookie = pair.mid(pair.indexOf('=') + 1);
            csrf = out.object().value(QStringLiteral("csrf")).toString().toLatin1();
        }
        return out;
    }

    // Public so tests can forge sessions (stranger) or tokens (refusals) and reuse a phone's
    // credentials in hand-built requests (concurrentPhones).
    QByteArray cookie;
    QByteArray csrf;

private:
    QString m_base;
    QNetworkAccessManager m_nam;
};

} // namespace

// Each test function gets a fresh database. The single server member is restarted by demo() and
// stopped by cleanup, so no test inherits another's server.
class TestServe : public QObject {
    Q_OBJECT

    ServeServer server;
    // Set by demo(). tablesPath and orderingFaultSweep use it to find the day and day part the
    // demo filled.
    QDateTime demoTime;

    // A fresh demo restaurant and the server on a free loopback port.
    bool startServer(ServeServer& s)
    {
        ServeConfig c;
        // Port 0 lets the server pick a free port. Tests read it back through port().
        c.port = 0;
        c.threads = 2;
        // Points the server at the database the test just opened, so the server sees the demo data
        // and the test's scalar() checks.
        c.location = TDataConnPool::instance().main()->location();
        QString error;
        if (!s.start(c, &error)) {
            qWarning() << error;
            return false;
        }
        return true;
    }
    bool demo()
    {
        // Stops the running server before the demo refill, so the refill runs with no server
        // attached. The server is then started again on the filled database.
        server.stop();
        demoTime = QDateTime::currentDateTime();
        // Short-circuits: if the demo does not fill, no server is started and the test fails on
        // QVERIFY.
        return fillDemoRestaurant(demoTime).outcome == DemoResult::Filled && startServer(server);
    }
    QString tablesPath() const
    {
        return QStringLiteral("/api/tables?date=%1&part=%2")
            .arg(demoTime.date().toString(QStringLiteral("yyyy-MM-dd")), demoTime.time().hour() > 15 ? QStringLiteral("evening") : QStringLiteral("noon"));
    }
    // A table of the demo's running day part in the state.
    qint64 table(Phone& p, const QString& state)
    {
        const Reply r = p.call("GET", tablesPath());
        for (const QJsonValue& t : r.json.toArray())
            if (t.toObject().value(QStringLiteral("state")).toString() == state)
                return qint64(t.toObject().value(QStringLiteral("destineId")).toDouble());
        return 0;
    }
    struct Menu {
        qint64 item = 0;
        double price = 0;
        qint64 method = 0; // 散点, charged
    };
    Menu menu(Phone& p)
    {
        const QJsonObject m = p.call("GET", QStringLiteral("/api/menu")).object();
        Menu out;
        // Takes the first item of the first subgroup of the first group. Any missing level yields
        // an undefined value, so the id and price stay 0 and callers check them with QVERIFY.
        const QJsonObject item = m.value(QStringLiteral("groups"))[0][QStringLiteral("subGroups")][0][QStringLiteral("items")][0].toObject();
        out.item = qint64(item.value(QStringLiteral("id")).toDouble());
        out.price = item.value(QStringLiteral("price")).toDouble();
        // Scans every method and keeps the id of the last one named 散点; 0 if there is none.
        for (const QJsonValue& v : m.value(QStringLiteral("methods")).toArray())
            if (v[QStringLiteral("name")].toString() == QStringLiteral("散点"))
                out.method = qint64(v[QStringLiteral("id")].toDouble());
        return out;
    }
    QByteArray line(const Menu& m, double quantity)
    {
        // The quantity goes out as a JSON number; lineRefusals sends text quantities on purpose to
        // test the other path.
        return body({{QStringLiteral("itemId"), m.item}, {QStringLiteral("quantity"), quantity}, {QStringLiteral("method"), m.method}});
    }

private slots:
    // Qt Test calls this after every test function, including failed ones, so a server left
    // running by one test never serves the next test's database.
    void cleanup() { server.stop(); }

    // The login window's check and messages; a session cookie as promised on success.
    void login_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        for (const auto& [name, dialect] : backends()) {
            // Tags take the form "backend/case". The lambda returns a pointer to the new row, so
            // each line below dereferences it to chain its column values.
            const auto row = [&](const char* tag) { return &QTest::newRow(QByteArray(name + '/' + tag).constData()); };
            *row("ok") << int(dialect) << QStringLiteral("lina") << QStringLiteral("1234") << 200 << QString();
            *row("wrong password") << int(dialect) << QStringLiteral("lina") << QStringLiteral("4321") << 401 << QString(LoginText::NotFound);
            *row("unknown login") << int(dialect) << QStringLiteral("nobody") << QStringLiteral("1234") << 401 << QString(LoginText::NotFound);
            *row("quote") << int(dialect) << QStringLiteral("li'na") << QStringLiteral("1234") << 401 << QString(LoginText::QuoteRefused);
        }
    }
    void login()
    {
        QAVO_OPEN_FRESH_DB();
        QVERIFY(demo());
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QString, text);
        Phone p(server.port());
        const Reply r = p.login(login, password);
        QCOMPARE(r.status, status);
        QCOMPARE(r.error(), text);
        // Any refused login must set no cookie and leave the phone without a session, so a read
        // right after is 401.
        if (status != 200) {
            QVERIFY(r.cookie.isEmpty());
            QCOMPARE(p.call("GET", tablesPath()).status, 401);
            return;
        }
        QCOMPARE(r.object().value(QStringLiteral("name")).toString(), QStringLiteral("李娜"));
        for (const char* attribute : {"HttpOnly", "SameSite=Strict", "Path=/"})
            QVERIFY2(r.cookie.contains(attribute), r.cookie.constData());
        // Over plain HTTP the cookie must not be marked Secure, or the browser would never send it
        // back; tls checks the opposite.
        QVERIFY(!r.cookie.contains("Secure"));
        QCOMPARE(p.cookie.size(), WebSessionObj::TokenHexLength);
        // Stored hashed: the cookie's value is nowhere in the database.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM WEB_SESSION WHERE TOKEN_HASH = ?"), {QString::fromLatin1(p.cookie)}).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM WEB_SESSION WHERE TOKEN_HASH = ?"), {WebSessionObj::hashToken(QString::fromLatin1(p.cookie))}).toInt(), 1);
        // The session endpoint hands back the same token the login gave, so a reloaded page can
        // recover it.
        QCOMPARE(p.call("GET", QStringLiteral("/api/session")).object().value(QStringLiteral("csrf")).toString().toLatin1(), p.csrf);
        QCOMPARE(p.call("GET", tablesPath()).status, 200);
        // Logout is a write, so it carries the token. After it, the same cookie no longer opens
        // anything.
        QCOMPARE(p.call("POST", QStringLiteral("/api/logout")).status, 200);
        QCOMPARE(p.call("GET", tablesPath()).status, 401);
    }

    // Five failures within five minutes lock the login for five minutes, on every server of the
    // database; other logins go on.
    void throttle_data() { addBackendColumn(); }
    void throttle()
    {
        QAVO_OPEN_FRESH_DB();
        QVERIFY(demo());
        // A second server on the same database. The failures made through the first server must
        // lock the login on this one too, which shows the lock lives in the database and not in
        // one server's memory.
        ServeServer other;
        QVERIFY(startServer(other));
        Phone a(server.port()), b(other.port());
        for (int i = 0; i < WebSessionObj::MaxFailures; ++i)
            QCOMPARE(a.login(QStringLiteral("lina"), QStringLiteral("wrong")).status, 401);
        // The login padded with spaces is still refused with 429, so the lock applies to it just
        // as to "lina".
        const Reply locked = b.login(QStringLiteral(" lina "), QStringLiteral("1234"));
        QCOMPARE(locked.status, 429);
        QCOMPARE(locked.error(), ServeText::Throttled);
        // Even the right password is refused while the lock holds.
        QCOMPARE(a.login(QStringLiteral("lina"), QStringLiteral("1234")).status, 429);
        // The lock is per login: another waiter logs in through the same server during the lock.
        QCOMPARE(b.login(QStringLiteral("wangqiang"), QStringLiteral("1234")).status, 200);
        // Locked attempts are not counted: five minutes after the last failure the login works.
        ServeApi api;
        const QDateTime now = QDateTime::currentDateTime();
        // The clock returns one fixed instant: LockSeconds plus one second after the test's
        // present time.
        api.setClock([now] { return now.addSecs(WebSessionObj::LockSeconds + 1); });
        HttpRequest rq;
        rq.method = "POST";
        rq.path = "/api/login";
        rq.body = body({{QStringLiteral("login"), QStringLiteral("lina")}, {QStringLiteral("password"), QStringLiteral("1234")}});
        QCOMPARE(api.handle(rq).status, 200);
    }

    // With a certificate the server speaks HTTPS and marks the session cookie Secure.
    void tls()
    {
        // A server library built without TLS fails the test, while a Qt without a TLS backend only
        // skips it, because the phone then has no way to connect.
        if (!ServeServer::tlsSupported())
            QFAIL("libmicrohttpd without TLS");
        if (!QSslSocket::supportsSsl())
            QSKIP("Qt has no TLS backend here");
        QString error;
        // TLS is checked on SQLite only; the backend does not matter here.
        QVERIFY2(openFresh(Dialect::Sqlite, &error), qPrintable(error));
        QCOMPARE(fillDemoRestaurant().outcome, DemoResult::Filled);
        ServeConfig c;
        c.port = 0;
        c.threads = 1;
        c.location = TDataConnPool::instance().main()->location();
        // The test's own certificate and key. Phone ignores the certificate errors they cause.
        c.tlsCert = QStringLiteral(QAVO_SERVE_TEST_DATA "/serve-cert.pem");
        c.tlsKey = QStringLiteral(QAVO_SERVE_TEST_DATA "/serve-key.pem");
        QVERIFY2(server.start(c, &error), qPrintable(error));
        QVERIFY(server.url().startsWith(QLatin1String("https://127.0.0.1:")));
        Phone p(server.port(), true);
        const Reply r = p.login(QStringLiteral("lina"), QStringLiteral("1234"));
        QCOMPARE(r.status, 200);
        // Over HTTPS the cookie gains the Secure attribute.
        QVERIFY2(r.cookie.contains("; Secure"), r.cookie.constData());
        QCOMPARE(p.call("GET", QStringLiteral("/api/menu")).status, 200);
        // A plain-HTTP phone on the TLS port gets no HTTP answer at all, so its status stays 0.
        QCOMPARE(Phone(server.port()).login(QStringLiteral("lina"), QStringLiteral("1234")).status, 0);
        // A certificate without its key starts nothing.
        ServeServer half;
        // Same config minus the key: start must fail and leave the server not running.
        c.tlsKey.clear();
        QVERIFY(!half.start(c, &error));
        QVERIFY(!half.running());
    }

    // Failures spread over more than five minutes lock nothing.
    void throttleWindow_data() { addBackendColumn(); }
    void throttleWindow()
    {
        QAVO_OPEN_FRESH_DB();
        // Calls WebSessionObj directly with explicit times, so no server or clock is involved.
        WebSessionObj s;
        const QDateTime t0(QDate(2026, 3, 1), QTime(12, 0));
        // Four failures at 0, 10, 20 and 30 s after t0.
        for (int i = 0; i < 4; ++i)
            QVERIFY(s.RecordFailure(QStringLiteral("lina"), t0.addSecs(i * 10)));
        // This fifth failure falls one second after the window measured from t0. At window+2 the
        // failure at t0 is out of the window and four remain, so the login is not locked.
        QVERIFY(s.RecordFailure(QStringLiteral("lina"), t0.addSecs(WebSessionObj::FailureWindowSeconds + 1)));
        QCOMPARE(s.IsLocked(QStringLiteral("lina"), t0.addSecs(WebSessionObj::FailureWindowSeconds + 2)).value(), false);
        // A sixth failure puts five within the window (10, 20, 30 s, window+1 and window+5), so at
        // window+6 the login is locked.
        QVERIFY(s.RecordFailure(QStringLiteral("lina"), t0.addSecs(WebSessionObj::FailureWindowSeconds + 5)));
        QCOMPARE(s.IsLocked(QStringLiteral("lina"), t0.addSecs(WebSessionObj::FailureWindowSeconds + 6)).value(), true);
        // Logins are matched case-sensitively here: "LINA" has no failures of its own.
        QCOMPARE(s.IsLocked(QStringLiteral("LINA"), t0.addSecs(WebSessionObj::FailureWindowSeconds + 6)).value(), false);
    }

    // Writes need the session's token; everything needs the ordering permission; sessions end.
    void refusals_data() { addBackendColumn(); }
    void refusals()
    {
        QAVO_OPEN_FRESH_DB();
        QVERIFY(demo());
        Phone waiter(server.port());
        QCOMPARE(waiter.login(QStringLiteral("lina"), QStringLiteral("1234")).status, 200);
        const qint64 booked = table(waiter, QStringLiteral("JF0"));
        QVERIFY(booked);
        const QString open = QStringLiteral("/api/tables/%1/open").arg(booked);
        // No token at all: 403 with the CSRF message.
        Reply r = waiter.call("POST", open, {}, false);
        QCOMPARE(r.status, 403);
        QCOMPARE(r.error(), ServeText::CsrfRefused);
        const QByteArray token = waiter.csrf;
        // A token of the right length but the wrong value is refused just the same.
        waiter.csrf = QByteArray(token.size(), '0');
        QCOMPARE(waiter.call("POST", open).status, 403);
        // Logout is refused too, so a forged request cannot end someone's session.
        QCOMPARE(waiter.call("POST", QStringLiteral("/api/logout")).status, 403);
        waiter.csrf = token;
        // None of the refused opens changed the table, which is still booked.
        QCOMPARE(scalar(QStringLiteral("SELECT PAY_STATE FROM DESTINE WHERE DESTINE_ID = ?"), {booked}).toString(), QStringLiteral("JF0"));

        // 周杰 keeps the menu items but may not order.
        Phone cook(server.port());
        QCOMPARE(cook.login(QStringLiteral("zhoujie"), QStringLiteral("1234")).status, 200);
        // Reads and writes alike are refused with the same permission text, so the permission
        // check covers every ordering route.
        for (const auto& [method, path] : QList<QPair<QByteArray, QString>>{{"GET", tablesPath()}, {"GET", QStringLiteral("/api/menu")}, {"POST", open}}) {
            r = cook.call(method, path);
            QCOMPARE(r.status, 403);
            QCOMPARE(r.error(), QString(TPFunctionInfoObj::NoPermissionText));
        }
        QCOMPARE(scalar(QStringLiteral("SELECT PAY_STATE FROM DESTINE WHERE DESTINE_ID = ?"), {booked}).toString(), QStringLiteral("JF0"));

        Phone stranger(server.port());
        // A made-up cookie matches no session: 401 with the not-logged-in message.
        stranger.cookie = QByteArray(32, 'a');
        r = stranger.call("GET", tablesPath());
        QCOMPARE(r.status, 401);
        QCOMPARE(r.error(), ServeText::NotLoggedIn);
        // Twelve hours on, the session is over.
        ServeApi api;
        const QDateTime now = QDateTime::currentDateTime();
        api.setClock([now] { return now.addSecs(WebSessionObj::LifetimeSeconds + 1); });
        HttpRequest rq;
        rq.method = "GET";
        rq.path = "/api/menu";
        rq.cookies.insert(ServeApi::SessionCookie, waiter.cookie);
        QCOMPARE(api.handle(rq).status, 401);
    }

    // A booked table opened, a dish ordered, listed on the bill and taken off again.
    void ordering_data() { addBackendColumn(); }
    void ordering()
    {
        QAVO_OPEN_FRESH_DB();
        QVERIFY(demo());
        Phone p(server.port());
        QCOMPARE(p.login(QStringLiteral("lina"), QStringLiteral("1234")).status, 200);
        const qint64 booked = table(p, QStringLiteral("JF0"));
        QVERIFY(booked);
        // A booked table's bill can be read before it is opened and reports the JF0 state.
        Reply r = p.call("GET", QStringLiteral("/api/tables/%1/bill").arg(booked));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.object().value(QStringLiteral("state")).toString(), QStringLiteral("JF0"));
        // The first open creates the bill (201).
        r = p.call("POST", QStringLiteral("/api/tables/%1/open").arg(booked));
        QCOMPARE(r.status, 201);
        const qint64 bill = qint64(r.object().value(QStringLiteral("billId")).toDouble());
        QVERIFY(bill > 0);
        // A second open of the same table returns 200 with the same bill id instead of making a
        // second bill.
        r = p.call("POST", QStringLiteral("/api/tables/%1/open").arg(booked));
        QCOMPARE(r.status, 200);
        QCOMPARE(qint64(r.object().value(QStringLiteral("billId")).toDouble()), bill);
        // After opening, at least one table shows as JF1 (open).
        QCOMPARE(table(p, QStringLiteral("JF1")) != 0, true);

        const Menu m = menu(p);
        QVERIFY(m.item && m.method);
        r = p.call("POST", QStringLiteral("/api/tables/%1/lines").arg(booked), line(m, 2));
        QCOMPARE(r.status, 201);
        const qint64 lineId = qint64(r.object().value(QStringLiteral("lineId")).toDouble());
        QCOMPARE(r.object().value(QStringLiteral("quantity")).toDouble(), 2.0);
        QCOMPARE(r.object().value(QStringLiteral("method")).toString(), QStringLiteral("散点"));
        // The saved line carries the logged-in waiter's display name as EARN_MANAGER_NAME, matched
        // by line id and bill id together.
        QCOMPARE(scalar(QStringLiteral("SELECT EARN_MANAGER_NAME FROM BILL WHERE ROW_ID = ? AND BILL_ID = ?"), {lineId, bill}).toString(),
                 QStringLiteral("李娜"));

        r = p.call("GET", QStringLiteral("/api/tables/%1/bill").arg(booked));
        QCOMPARE(r.object().value(QStringLiteral("lines")).toArray().size(), 1);
        // The goods total is exactly twice the menu price for quantity 2.
        QCOMPARE(r.object().value(QStringLiteral("goodsTotal")).toDouble(), m.price * 2);

        QCOMPARE(p.call("DELETE", QStringLiteral("/api/tables/%1/lines/%2").arg(booked).arg(lineId)).status, 200);
        // Deleting the same line again finds nothing and gives 404 with the window's delete-failed
        // text.
        r = p.call("DELETE", QStringLiteral("/api/tables/%1/lines/%2").arg(booked).arg(lineId));
        QCOMPARE(r.status, 404);
        QCOMPARE(r.error(), OrderText::DeleteFailed);
        // With its only line gone, the bill has no rows left in BILL.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM BILL WHERE BILL_ID = ?"), {bill}).toInt(), 0);
    }

    // Every refused line: the window's message, or 400 for what no window would send; nothing saved.
    void lineRefusals_data()
    {
        QTest::addColumn<int>("backend");
        // "open" and "booked" are replaced by the ids of a JF1 and a JF0 table; any other value
        // goes into the path as it is.
        QTest::addColumn<QString>("target"); // "open", "booked", or a path segment
        QTest::addColumn<QByteArray>("content"); // ITEM and METHOD replaced
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // A valid line, used for the rows that only vary the table in the path.
        const QByteArray ok = R"({"itemId":ITEM,"quantity":1,"method":METHOD})";
        for (const auto& [name, dialect] : backends()) {
            const auto row = [&](const char* tag) { return &QTest::newRow(QByteArray(name + '/' + tag).constData()); };
            const int d = int(dialect);
            *row("no item") << d << "open" << QByteArray(R"({"quantity":1,"method":METHOD})") << 422 << OrderText::NoItem;
            *row("unknown item") << d << "open" << QByteArray(R"({"itemId":999999,"quantity":1,"method":METHOD})") << 422 << OrderText::NoItem;
            *row("no method") << d << "open" << QByteArray(R"({"itemId":ITEM,"quantity":1})") << 422 << OrderText::NoMethod;
            *row("unknown method") << d << "open" << QByteArray(R"({"itemId":ITEM,"quantity":1,"method":999})") << 422 << OrderText::NoMethod;
            *row("no quantity") << d << "open" << QByteArray(R"({"itemId":ITEM,"quantity":"","method":METHOD})") << 422 << OrderText::NoQuantity;
            *row("quantity text") << d << "open" << QByteArray(R"({"itemId":ITEM,"quantity":"两","method":METHOD})") << 422 << OrderText::NoQuantity;
            *row("quantity too large") << d << "open" << QByteArray(R"({"itemId":ITEM,"quantity":10000,"method":METHOD})") << 422
                                       << OrderText::QuantityTooLarge;
            *row("hand amount too large") << d << "open" << QByteArray(R"({"itemId":ITEM,"quantity":1,"method":METHOD,"handAmount":1e8})")
                                          << 422 << OrderText::HandAmountTooLarge;
            *row("unknown waiter") << d << "open" << QByteArray(R"({"itemId":ITEM,"quantity":1,"method":METHOD,"waiterId":999})") << 422
                                   << ServeText::NoWaiter;
            *row("item as text") << d << "open" << QByteArray(R"({"itemId":"ITEM","quantity":1,"method":METHOD})") << 400 << ServeText::BadRequest;
            *row("fractional item") << d << "open" << QByteArray(R"({"itemId":1.5,"quantity":1,"method":METHOD})") << 400 << ServeText::BadRequest;
            *row("hand name number") << d << "open" << QByteArray(R"({"itemId":ITEM,"quantity":1,"method":METHOD,"handName":5})") << 400
                                     << ServeText::BadRequest;
            *row("malformed") << d << "open" << QByteArray(R"({"itemId":ITEM,)") << 400 << ServeText::BadRequest;
            *row("array") << d << "open" << QByteArray("[1,2]") << 400 << ServeText::BadRequest;
            *row("table id text") << d << "abc" << ok << 400 << ServeText::BadRequest;
            *row("table id negative") << d << "-1" << ok << 400 << ServeText::BadRequest;
            *row("unknown table") << d << "999999" << ok << 404 << OrderText::BillClosed;
            *row("booked, not opened") << d << "booked" << ok << 404 << OrderText::BillClosed;
        }
    }
    void lineRefusals()
    {
        QAVO_OPEN_FRESH_DB();
        QVERIFY(demo());
        QFETCH(QString, target);
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(QString, text);
        Phone p(server.port());
        QCOMPARE(p.login(QStringLiteral("lina"), QStringLiteral("1234")).status, 200);
        const Menu m = menu(p);
        const qint64 booked = table(p, QStringLiteral("JF0"));
        const qint64 open = table(p, QStringLiteral("JF1"));
        QVERIFY(booked && open && m.item && m.method);
        // Maps the row's target to the path segment: the open table's id, the booked table's id,
        // or the literal text.
        const QString id = target == QLatin1String("open") ? QString::number(open) : target == QLatin1String("booked") ? QString::number(booked) : target;
        // Puts this run's real item and method ids into the template.
        content.replace("ITEM", QByteArray::number(m.item)).replace("METHOD", QByteArray::number(m.method));
        // BILL's row count before and after: every refusal must leave the lines as they were, and
        // an accepted one would show as an extra row.
        const qint64 lines = scalar(QStringLiteral("SELECT COUNT(*) FROM BILL")).toLongLong();
        const Reply r = p.call("POST", QStringLiteral("/api/tables/%1/lines").arg(id), content);
        QCOMPARE(r.status, status);
        QCOMPARE(r.error(), text);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM BILL")).toLongLong(), lines);
    }

    // Requests the router refuses before anything reaches the database.
    void routing_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown api") << QByteArray("GET") << QByteArray("/api/nothing") << 404;
        QTest::newRow("login by GET") << QByteArray("GET") << QByteArray("/api/login") << 405;
        QTest::newRow("tables by POST") << QByteArray("POST") << QByteArray("/api/tables") << 405;
        QTest::newRow("line by PUT") << QByteArray("PUT") << QByteArray("/api/tables/1/lines/2") << 405;
        QTest::newRow("line id text") << QByteArray("DELETE") << QByteArray("/api/tables/1/lines/x") << 400;
        // A 19-digit table id in the path.
        QTest::newRow("id too long") << QByteArray("GET") << QByteArray("/api/tables/1234567890123456789/bill") << 400;
        QTest::newRow("climbing out") << QByteArray("GET") << QByteArray("/../etc/passwd") << 404;
        QTest::newRow("hidden file") << QByteArray("GET") << QByteArray("/.env") << 404;
        QTest::newRow("page by POST") << QByteArray("POST") << QByteArray("/index.html") << 405;
    }
    // No database is opened. These requests are refused by path or method alone, so ServeApi can
    // answer them on its own.
    void routing()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        HttpRequest rq;
        rq.method = method;
        rq.path = path;
        const HttpResponse r = ServeApi().handle(rq);
        QCOMPARE(r.status, status);
        // Every refusal, whatever its status, carries a non-empty error text for the phone to
        // show.
        QVERIFY(!QJsonDocument::fromJson(r.body).object().value(QStringLiteral("error")).toString().isEmpty());
    }

    // A phone is answered in its browser's language: the refusals and the page's texts.
    void phoneLanguage_data()
    {
        QTest::addColumn<QByteArray>("acceptLanguage");
        QTest::addColumn<QString>("lang");
        // With no Accept-Language header the answer is in Simplified Chinese.
        QTest::newRow("none") << QByteArray() << Lang::Simplified;
        QTest::newRow("Simplified") << QByteArray("zh-CN,zh;q=0.9") << Lang::Simplified;
        QTest::newRow("Taiwan") << QByteArray("zh-TW,zh;q=0.9,en;q=0.8") << Lang::Traditional;
        QTest::newRow("English") << QByteArray("en-US,en;q=0.9") << Lang::English;
    }
    void phoneLanguage()
    {
        QFETCH(QByteArray, acceptLanguage);
        QFETCH(QString, lang);
        HttpRequest rq;
        rq.method = "GET";
        rq.path = "/api/nothing";
        // Headers are looked up in lower case here, unlike Phone, which sends the mixed-case name
        // over the wire.
        if (!acceptLanguage.isEmpty())
            rq.headers.insert("accept-language", acceptLanguage);
        const QString source = ServeText::NotFound;
        const QString expected = translateTo(lang, "ServeText", source.toUtf8().constData());
        // The source texts are the Simplified ones, so the translation equals its source only when
        // the target language is Simplified.
        QCOMPARE(expected == source, lang == Lang::Simplified);
        const HttpResponse refused = ServeApi().handle(rq);
        QCOMPARE(refused.status, 404);
        QCOMPARE(QJsonDocument::fromJson(refused.body).object().value(QStringLiteral("error")).toString(), expected);

        // The page's texts script, requested with the same language header as the refusal above.
        rq.path = "/texts.js";
        const HttpResponse page = ServeApi().handle(rq);
        QCOMPARE(page.status, 200);
        const QString js = QString::fromUtf8(page.body);
        for (const QString& text : webPageTexts()) {
            QString shown = translateTo(lang, "WebPage", text.toUtf8().constData());
            // Escapes backslashes and single quotes the way a single-quoted JavaScript string
            // needs them, so the search matches the literal as written in the script.
            shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
            QVERIFY2(js.contains(QLatin1Char('\'') + shown + QLatin1Char('\'')), qPrintable(text));
        }
        // The source text for the login-name label appears only in the Simplified script.
        QCOMPARE(js.contains(QStringLiteral("'登录名'")), lang == Lang::Simplified);
    }

    // Bodies over 64 KB are refused whole, announced or chunked; one just under the limit is read.
    void bodyLimit_data() { addBackendColumn(); }
    void bodyLimit()
    {
        QAVO_OPEN_FRESH_DB();
        QVERIFY(demo());
        // Raw sockets, so the test controls Content-Length and chunking exactly. It returns the
        // second space-separated field of the status line, for example 413 from "HTTP/1.1 413
        // ...", or 0 when the connection or the answer fails.
        const auto statusOf = [&](const QByteArray& request) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, server.port());
            if (!s.waitForConnected(5000))
                return 0;
            s.write(request);
            s.waitForBytesWritten(5000);
            QByteArray got;
            // Reads until at least one full line (the status line) has arrived, or until five
            // seconds pass with no data.
            while (!got.contains("\r\n") && s.waitForReadyRead(5000))
                got += s.readAll();
            return got.split(' ').value(1).toInt();
        };
        const QByteArray head = "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
        // One byte over 64 KB is only announced and no body is sent, so the refusal comes from the
        // header alone.
        QCOMPARE(statusOf(head + "Content-Length: 65537\r\n\r\n"), 413);
        QByteArray chunk(40000, ' ');
        QByteArray chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
        // Two chunks of 40000 bytes, 80000 in all, are over the limit although neither chunk is
        // over it alone.
        for (int i = 0; i < 2; ++i)
            chunked += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        QCOMPARE(statusOf(chunked + "0\r\n\r\n"), 413);
        QByteArray fits = body({{QStringLiteral("login"), QStringLiteral("lina")}, {QStringLiteral("password"), QStringLiteral("x")}});
        // Pads the JSON with trailing spaces, which are valid JSON whitespace, up to exactly
        // MaxBody bytes.
        fits += QByteArray(ServeApi::MaxBody - fits.size(), ' ');
        // 401 (wrong password) rather than 413 shows the body at the limit was read and parsed.
        QCOMPARE(statusOf(head + "Content-Length: " + QByteArray::number(fits.size()) + "\r\n\r\n" + fits), 401);
    }

    // Phones order at once on the server's threads, into one bill and into two: every line is
    // saved, none refused, on either database.
    void concurrentPhones_data() { addBackendColumn(); }
    void concurrentPhones()
    {
        QAVO_OPEN_FRESH_DB();
        QVERIFY(demo());
        Phone first(server.port());
        QCOMPARE(first.login(QStringLiteral("lina"), QStringLiteral("1234")).status, 200);
        const Menu m = menu(first);
        const qint64 open = table(first, QStringLiteral("JF1"));
        const qint64 booked = table(first, QStringLiteral("JF0"));
        QVERIFY(open && booked);
        // Opens the booked table first, so both tables have an open bill before the parallel
        // lines.
        QCOMPARE(first.call("POST", QStringLiteral("/api/tables/%1/open").arg(booked)).status, 201);
        const qint64 before = scalar(QStringLiteral("SELECT COUNT(*) FROM BILL")).toLongLong();

        constexpr int Phones = 4, Lines = 6;
        QNetworkAccessManager nam;
        QList<QNetworkReply*> replies;
        // Each phone logs in as the same waiter and gets its own session. The Phone object ends
        // with the iteration, but its session stays on the server, and its cookie and token are
        // already in the queued requests.
        for (int p = 0; p < Phones; ++p) {
            Phone phone(server.port());
            QCOMPARE(phone.login(QStringLiteral("wangqiang"), QStringLiteral("1234")).status, 200);
            for (int i = 0; i < Lines; ++i) {
                // Odd line numbers go to the open table and even ones to the newly opened one, so
                // each bill gets 12 of the 24 lines.
                QNetworkRequest rq{QUrl(QStringLiteral("http://127.0.0.1:%1/api/tables/%2/lines").arg(server.port()).arg(i % 2 ? open : booked))};
                rq.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
                rq.setRawHeader("Cookie", ServeApi::SessionCookie + '=' + phone.cookie);
                rq.setRawHeader("X-Qavo-CSRF", phone.csrf);
                rq.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
                // All 24 posts go out on one manager without waiting, so they reach the server's
                // threads at once.
                replies << nam.post(rq, line(m, 1));
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(replies.begin(), replies.end(), [](QNetworkReply* r) { return r->isFinished(); }), 30000);
        for (QNetworkReply* r : replies)
            QVERIFY2(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 201, r->readAll().constData());
        qDeleteAll(replies);
        // BILL grows by exactly 4 × 6 lines: none lost and none doubled.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM BILL")).toLongLong(), before + Phones * Lines);
    }

    // The desk settles the table on its own connection while the phone still shows it open.
    void settledAtDesk_data() { addBackendColumn(); }
    void settledAtDesk()
    {
        QAVO_OPEN_FRESH_DB();
        QVERIFY(demo());
        Phone p(server.port());
        QCOMPARE(p.login(QStringLiteral("lina"), QStringLiteral("1234")).status, 200);
        const Menu m = menu(p);
        const qint64 open = table(p, QStringLiteral("JF1"));
        QVERIFY(open);
        Reply r = p.call("POST", QStringLiteral("/api/tables/%1/lines").arg(open), line(m, 1));
        QCOMPARE(r.status, 201);
        const qint64 lineId = qint64(r.object().value(QStringLiteral("lineId")).toDouble());
        {
            QString error;
            // A separate connection for the desk, so the settlement happens beside the server's
            // own connections, as from another workstation.
            const auto desk = DbConnection::open(TDataConnPool::instance().main()->location(), QStringLiteral("desk"), &error);
            QVERIFY2(desk, qPrintable(error));
            // The settlement runs while this scope holds the desk connection. The block ends the
            // scope and the connection before the phone calls again.
            ScopedConnection scope(desk.get());
            SettleRequest s;
            s.destineId = open;
            s.fields.paid = 100000;
            s.payMethod = 1;
            // The settlement must succeed with the standard done message before the phone's
            // refusals mean anything.
            QCOMPARE(SettleAccount(s).text, billMessageText(BillMessage::SettleDone));
        }
        const qint64 lines = scalar(QStringLiteral("SELECT COUNT(*) FROM BILL")).toLongLong();
        r = p.call("POST", QStringLiteral("/api/tables/%1/lines").arg(open), line(m, 1));
        // A line for a settled table is refused with 409 and the already-settled message, not with
        // the closed-bill 404.
        QCOMPARE(r.status, 409);
        QCOMPARE(r.error(), QStringLiteral("已经结过账！"));
        // Deleting the line saved before the settlement is refused the same way.
        r = p.call("DELETE", QStringLiteral("/api/tables/%1/lines/%2").arg(open).arg(lineId));
        QCOMPARE(r.status, 409);
        QCOMPARE(r.error(), QStringLiteral("已经结过账！"));
        // Opening the settled table again is refused too, with the same message.
        QCOMPARE(p.call("POST", QStringLiteral("/api/tables/%1/open").arg(open)).error(), QStringLiteral("已经结过账！"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM BILL")).toLongLong(), lines);
        // The settled table is no longer listed among the open tables under its old id.
        QVERIFY(table(p, QStringLiteral("JF1")) != open);
    }

    // On PostgreSQL another workstation hears of a phone's line within a second.
    void lineNotice()
    {
        // Runs on PostgreSQL only, because the notice goes through the database's notification
        // channel.
        QAVO_OPEN_FRESH_POSTGRES();
        QVERIFY(demo());
        QString error;
        const auto desk = DbConnection::open(TDataConnPool::instance().main()->location(), QStringLiteral("listening desk"), &error);
        QVERIFY2(desk, qPrintable(error));
        // The listener uses its own desk connection, as another workstation would.
        ChangeListener listener(BillLinesChannel, desk.get());
        QVERIFY(listener.listening());
        QSignalSpy heard(&listener, &ChangeListener::changed);
        Phone p(server.port());
        QCOMPARE(p.login(QStringLiteral("lina"), QStringLiteral("1234")).status, 200);
        const Menu m = menu(p);
        const qint64 open = table(p, QStringLiteral("JF1"));
        // Waits out the coalescing delay so notices from the setup arrive and are cleared, leaving
        // only the line's notice to count.
        QTest::qWait(ChangeListener::CoalesceMs + 50);
        heard.clear();
        QElapsedTimer t;
        t.start();
        QCOMPARE(p.call("POST", QStringLiteral("/api/tables/%1/lines").arg(open), line(m, 1)).status, 201);
        QTRY_VERIFY_WITH_TIMEOUT(heard.count() > 0, 1000);
        // The line's notice is timed from before the request went out, so the request's own
        // duration counts toward the one-second limit.
        QVERIFY(t.elapsed() < 1000);
    }

    // The desk's ordering window, open on the table, shows a phone's line within a second.
    void orderingWindowHearsPhone()
    {
        QAVO_OPEN_FRESH_POSTGRES();
        QVERIFY(demo());
        Phone p(server.port());
        QCOMPARE(p.login(QStringLiteral("lina"), QStringLiteral("1234")).status, 200);
        const Menu m = menu(p);
        const qint64 open = table(p, QStringLiteral("JF1"));
        TfrmConsume window;
        // The desk window loads the open table's bill.
        window.LoadBill(open, QStringLiteral("客户"));
        window.show();
        // Rows shown before the phone's line.
        const int shown = window.BillGrid()->DataRowCount();
        QCOMPARE(p.call("POST", QStringLiteral("/api/tables/%1/lines").arg(open), line(m, 3)).status, 201);
        // The grid gains exactly one row within a second with no reload by the test, so the window
        // refreshes on the change notice alone.
        QTRY_COMPARE_WITH_TIMEOUT(window.BillGrid()->DataRowCount(), shown + 1, 1000);
    }

    // Opening a table and ordering on it from a phone: any failed statement, the session's and
    // the permission's look-ups included, leaves the bill as it was and says it failed.
    void orderingFaultSweep_data() { addBackendColumn(); }
    void orderingFaultSweep()
    {
        QAVO_OPEN_FRESH_DB();
        // No server runs here: requests go to an in-process ServeApi, so the fault sweep sees
        // every statement in this thread.
        demoTime = QDateTime::currentDateTime();
        QCOMPARE(fillDemoRestaurant(demoTime).outcome, DemoResult::Filled);
        // A session created directly for lina's manager id, so the sweeps carry a valid cookie and
        // token without a login.
        const Result<NewWebSession> session = WebSessionObj().Create(
            scalar(QStringLiteral("SELECT VIP_MANAGER_ID FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'lina'")).toLongLong(), QStringLiteral("lina"));
        QVERIFY(session.ok());
        ServeApi api;
        const auto request = [&](const QByteArray& path, const QByteArray& content) {
            HttpRequest rq;
            rq.method = "POST";
            rq.path = path;
            rq.body = content;
            rq.cookies.insert(ServeApi::SessionCookie, session->token.toLatin1());
            rq.headers.insert(ServeApi::CsrfHeader, session->csrf.toLatin1());
            const HttpResponse r = api.handle(rq);
            // Counts 200 and 201 as success and passes the error text, so the sweep can check that
            // a failed statement is reported.
            return ActionOutcome{r.status == 200 || r.status == 201,
                                 QJsonDocument::fromJson(r.body).object().value(QStringLiteral("error")).toString()};
        };
        // The lowest-numbered booked table prepared on or after midnight of the demo day.
        const qint64 booked = scalar(QStringLiteral("SELECT MIN(DESTINE_ID) FROM DESTINE WHERE PAY_STATE = 'JF0' AND PREPARE_TIME >= ?"),
                                     {QDateTime(demoTime.date(), QTime(0, 0))}).toLongLong();
        QVERIFY(booked);
        // The tables whose contents must be unchanged after every failed statement.
        const QStringList tables{QStringLiteral("DESTINE"), QStringLiteral("CONSUME"), QStringLiteral("BILL_ACCOUNT"), QStringLiteral("ROOM"),
                                 QStringLiteral("BILL"), QStringLiteral("KITCHEN_TICKET"), QStringLiteral("KITCHEN_TICKET_LINE")};
        // The sweeps run in order. The open must succeed before lines can be posted, and the line
        // sweep leaves a line for the delete sweep.
        QAVO_FAULT_SWEEP(tables, ([&] { return request(QByteArray("/api/tables/") + QByteArray::number(booked) + "/open", {}); }));
        // The lowest item and cooking-method ids, read from the database since no menu call is
        // made here.
        const qint64 item = scalar(QStringLiteral("SELECT MIN(RESOURCE_ID) FROM RESOURCE")).toLongLong();
        const qint64 method = scalar(QStringLiteral("SELECT MIN(DO_METHOD) FROM DO_METHOD")).toLongLong();
        QAVO_FAULT_SWEEP(tables, ([&] {
            return request(QByteArray("/api/tables/") + QByteArray::number(booked) + "/lines",
                           body({{QStringLiteral("itemId"), item}, {QStringLiteral("quantity"), 1}, {QStringLiteral("method"), method}}));
        }));
        // The highest BILL row id after the line sweep, used as the line to delete.
        const qint64 added = scalar(QStringLiteral("SELECT MAX(ROW_ID) FROM BILL")).toLongLong();
        QAVO_FAULT_SWEEP(tables, ([&] {
            HttpRequest rq;
            rq.method = "DELETE";
            rq.path = QByteArray("/api/tables/") + QByteArray::number(booked) + "/lines/" + QByteArray::number(added);
            rq.cookies.insert(ServeApi::SessionCookie, session->token.toLatin1());
            rq.headers.insert(ServeApi::CsrfHeader, session->csrf.toLatin1());
            const HttpResponse r = api.handle(rq);
            return ActionOutcome{r.status == 200, QJsonDocument::fromJson(r.body).object().value(QStringLiteral("error")).toString()};
        }));
    }

#ifdef QAVOCTL_PATH
    // qavoctl serve prints its URL, serves until SIGTERM and says it stopped; a listen address
    // that is none is refused.
    void ctlServe_data() { addBackendColumn(); }
    void ctlServe()
    {
        QAVO_OPEN_FRESH_DB();
        QCOMPARE(fillDemoRestaurant().outcome, DemoResult::Filled);
        // The database is passed to the tool as a URL, so the tool uses the test's fresh database.
        const QString location = TDataConnPool::instance().main()->location().toUrl();
        QProcess ctl;
        // Listening on port 0 makes the tool pick a free port and print it in its URL.
        ctl.start(QStringLiteral(QAVOCTL_PATH), {QStringLiteral("--database"), location, QStringLiteral("serve"), QStringLiteral("--listen"),
                                                 QStringLiteral("127.0.0.1:0"), QStringLiteral("--threads"), QStringLiteral("2")});
        QVERIFY(ctl.waitForStarted());
        QByteArray out;
        // Collects standard output until a URL has appeared and the output ends on a newline, up
        // to 30 s.
        QTRY_VERIFY_WITH_TIMEOUT((out += ctl.readAllStandardOutput()).contains("http://") && out.endsWith('\n'), 30000);
        const qsizetype at = out.indexOf("http://127.0.0.1:");
        QVERIFY2(at >= 0, out.constData());
        const quint16 port = quint16(out.mid(at + 17, out.indexOf('/', at + 17) - at - 17).toUInt());
        QVERIFY(port > 0);
        Phone p(port);
        QCOMPARE(p.login(QStringLiteral("lina"), QStringLiteral("1234")).status, 200);
        QCOMPARE(p.call("GET", QStringLiteral("/api/menu")).status, 200);
        // On Unix terminate() sends SIGTERM. The tool must then exit normally with code 0 and
        // print its stop message.
        ctl.terminate();
        QVERIFY(ctl.waitForFinished(30000));
        QCOMPARE(ctl.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ctl.exitCode(), 0);
        QVERIFY(QString::fromUtf8(out + ctl.readAllStandardOutput()).contains(QStringLiteral("手机点单服务已停止")));

        QProcess bad;
        // An address with a host that is no IP address must be refused: the tool exits with code
        // 2.
        bad.start(QStringLiteral(QAVOCTL_PATH), {QStringLiteral("--database"), location, QStringLiteral("serve"), QStringLiteral("--listen"),
                                                 QStringLiteral("kitchen:80")});
        QVERIFY(bad.waitForFinished(30000));
        QCOMPARE(bad.exitCode(), 2);
    }
#endif

    // Logging in writes several rows: a failed statement leaves the sessions and failures as they were.
    void loginFaultSweep_data() { addBackendColumn(); }
    void loginFaultSweep()
    {
        QAVO_OPEN_FRESH_DB();
        QCOMPARE(fillDemoRestaurant().outcome, DemoResult::Filled);
        WebSessionObj s;
        // One recent failure for lina, so a successful login has a failure row to deal with.
        QVERIFY(s.RecordFailure(QStringLiteral("lina")));
        QVERIFY(s.RecordFailure(QStringLiteral("wangqiang"), QDateTime::currentDateTime().addDays(-1))); // too old to lock
        QVERIFY(s.Create(1, QStringLiteral("0"), QDateTime::currentDateTime().addDays(-1)).ok()); // expired by now
        ServeApi api;
        // The sweep watches only the session and login-failure tables.
        const QStringList tables{QStringLiteral("WEB_SESSION"), QStringLiteral("WEB_LOGIN_FAILURE")};
        QAVO_FAULT_SWEEP(tables, ([&] {
            HttpRequest rq;
            rq.method = "POST";
            rq.path = "/api/login";
            rq.body = body({{QStringLiteral("login"), QStringLiteral("lina")}, {QStringLiteral("password"), QStringLiteral("1234")}});
            const HttpResponse r = api.handle(rq);
            return ActionOutcome{r.status == 200, QJsonDocument::fromJson(r.body).object().value(QStringLiteral("error")).toString()};
        }));
    }
};

// Provides the application object whose event loop the Phone calls, the timers and the window test
// rely on.
QTEST_MAIN(TestServe)
#include "test_serve.moc"
