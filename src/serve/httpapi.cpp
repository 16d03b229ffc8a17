/*
 * Serves the phone ordering page and its JSON API for already-parsed HTTP requests.
 * ServeApi::handle refuses oversized bodies; otherwise it builds a Call with the current time and
 * runs it. Call::run sends non-API paths to compiled-in files and /api/login to login. Other API
 * paths get a route chosen from path and method before any database access. Sessions come from a
 * cookie looked up through WebSessionObj. Writes also need a CSRF header equal to the session's
 * value, and every route except session and logout needs the ordering permission. handle finally
 * translates error messages into the request's language.
 */
#include "httpapi.h"

#include "webtexts.h"
#include "websessionobj.h"

#include "admin/captions.h"
#include "admin/resourceobjs.h"
#include "billing/billaccountinfo.h"
#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/captions.h"
#include "billing/consumedata.h"
#include "billing/consumeinfo.h"
#include "core/language.h"
#include "core/codes.h"
#include "core/dayparts.h"
#include "core/log.h"
#include "core/loginobj.h"
#include "core/lookups.h"
#include "core/pfunctioninfoobj.h"
#include "core/writes.h"
#include "reservations/captions.h"
#include "reservations/destineinfoobj.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace qavo {

// Name of the cookie holding the session token. login sets it, and the session routes and
// authenticate read it.
const QByteArray ServeApi::SessionCookie = QByteArrayLiteral("qavo_session");
// Header that must carry the session's CSRF value on every request other than GET.
const QByteArray ServeApi::CsrfHeader = QByteArrayLiteral("x-qavo-csrf");

QByteArray HttpResponse::header(const QByteArray& name) const
{
    // Returns the first header whose name matches regardless of case, or an empty array when none
    // does.
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

namespace {

HttpResponse json(int status, const QJsonValue& value)
{
    HttpResponse r;
    r.status = status;
    r.headers.append(QPair<QByteArray, QByteArray>("Content-Type", "application/json; charset=utf-8"));
    // Every JSON reply, errors included, is marked not to be stored by caches.
    r.headers.append(QPair<QByteArray, QByteArray>("Cache-Control", "no-store"));
    // Arrays stay arrays; every other value is written through toObject. Both are compact, without
    // whitespace.
    r.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return r;
}

HttpResponse failed() { return ServeApi::error(500, ServeText::DatabaseFailed); }

// A decimal id of at most 18 digits (ids are NUMERIC(18)); nothing for anything else.
std::optional<qint64> idOf(const QByteArray& text)
{
    // Empty text or text over 18 characters is refused before the digit check, so the value always
    // fits a qint64. For example, "0042" gives 42, while "-5" and "4a" give nothing.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return text.toLongLong();
}

// A JSON number that is a whole id; nothing for other types, fractions or out of range.
std::optional<qint64> jsonId(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Accepts whole numbers from 0 to 2^53-1, the largest range a double holds exactly. NaN fails
    // the negated comparison, and 3.5 fails the floor test.
    if (!(d >= 0 && d <= 9007199254740991.0) || std::floor(d) != d)
        return std::nullopt;
    return qint64(d);
}

QJsonArray keyItems(const KeyItems& items)
{
    QJsonArray out;
    for (const KeyItem& k : items)
        out.append(QJsonObject{{QStringLiteral("id"), k.key.toLongLong()}, {QStringLiteral("name"), k.text}});
    return out;
}

QByteArray contentTypeOf(const QString& name)
{
    static const QList<QPair<QString, QByteArray>> types = {
        {QStringLiteral(".html"), "text/html; charset=utf-8"},   {QStringLiteral(".css"), "text/css; charset=utf-8"},
        {QStringLiteral(".js"), "text/javascript; charset=utf-8"}, {QStringLiteral(".svg"), "image/svg+xml"},
        {QStringLiteral(".png"), "image/png"},                     {QStringLiteral(".json"), "application/json; charset=utf-8"},
    };
    // The first suffix that matches regardless of case wins. Unknown suffixes are served as
    // application/octet-stream.
    for (const auto& t : types)
        if (name.endsWith(t.first, Qt::CaseInsensitive))
            return t.second;
    return "application/octet-stream";
}

// The page's files, compiled in under :/web/.
HttpResponse staticFile(const QByteArray& path, const QString& lang)
{
    // Drops the leading slash, so "/" becomes empty and maps to index.html.
    QString name = QString::fromUtf8(path).mid(1);
    if (name.isEmpty())
        name = QStringLiteral("index.html");
    // Allows only segments of letters, digits, dot, underscore and hyphen, joined by single
    // slashes. No segment may start with a dot, so "..", empty segments and a trailing slash never
    // reach the resource path.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*(/[A-Za-z0-9_-][A-Za-z0-9._-]*)*\\z"));
    if (!safe.match(name).hasMatch())
        return ServeApi::error(404, ServeText::NotFound);
    QFile f(QStringLiteral(":/web/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return ServeApi::error(404, ServeText::NotFound);
    HttpResponse r;
    r.headers.append(QPair<QByteArray, QByteArray>("Content-Type", contentTypeOf(name)));
    r.headers.append(QPair<QByteArray, QByteArray>("Cache-Control", "no-cache"));
    r.body = f.readAll();
    // texts.js is rewritten for the request's language and marked as varying by Accept-Language,
    // so caches keep one copy per language.
    if (name == QStringLiteral("texts.js")) {
        r.headers.append(QPair<QByteArray, QByteArray>("Vary", "Accept-Language"));
        r.body = translatedPageTexts(lang, r.body);
    }
    return r;
}

// What a handler needs from the session: the staff member, the CSRF value reported by meta, and
// the token logout deletes.
struct Session {
    qint64 staffId = 0;
    QString csrf;
    QString token;
};

// One request as the handlers see it.
class Call {
public:
    // Holds references to the request and options, so a Call must not outlive them. handle builds
    // and runs it within one expression.
    Call(const HttpRequest& request, const ServeApi::Options& options, QDateTime now)
        : rq(request), opts(options), at(std::move(now))
    {
    }
    HttpResponse run();

private:
    HttpResponse login();
    HttpResponse logout(const Session& s);
    HttpResponse meta(const Session& s);
    HttpResponse tables();
    HttpResponse menu();
    HttpResponse openTable(qint64 destineId, const Session& s);
    HttpResponse bill(qint64 destineId);
    HttpResponse addLine(qint64 destineId, const Session& s);
    HttpResponse deleteLine(qint64 destineId, qint64 lineId);

    // The session of the cookie, or the refusal.
    std::optional<HttpResponse> authenticate(Session* s, bool writes);
    std::optional<QJsonObject> bodyObject() const;
    QJsonArray lines(qint64 destineId, bool* ok);
    // Nothing when the look-up failed; empty for no such staff member.
    std::optional<QString> staffName(qint64 staffId);

    const HttpRequest& rq;
    const ServeApi::Options& opts;
    const QDateTime at;
};

std::optional<QJsonObject> Call::bodyObject() const
{
    QJsonParseError e;
    // A parse error, a top-level array or a scalar gives nothing, which the callers answer with
    // 400.
    const QJsonDocument d = QJsonDocument::fromJson(rq.body, &e);
    if (e.error != QJsonParseError::NoError || !d.isObject())
        return std::nullopt;
    return d.object();
}

std::optional<HttpResponse> Call::authenticate(Session* s, bool writes)
{
    // The token comes from the cookie alone. A lookup error gives 500, and no live session gives
    // 401.
    s->token = QString::fromLatin1(rq.cookies.value(ServeApi::SessionCookie));
    const Result<std::optional<WebSession>> found = WebSessionObj().Find(s->token, at);
    if (!found)
        return failed();
    if (!found.value())
        return ServeApi::error(401, ServeText::NotLoggedIn);
    s->staffId = found.value()->staffId;
    s->csrf = found.value()->csrf;
    if (writes) {
        const QByteArray sent = rq.headers.value(ServeApi::CsrfHeader);
        // Compared whole, not stopping at the first difference.
        const QByteArray want = s->csrf.toLatin1();
        // An empty expected value never matches, so a session without a CSRF value cannot write.
        // The lengths must agree before any bytes are compared.
        bool same = sent.size() == want.size() && !want.isEmpty();
        if (same) {
            // The XOR of each byte pair is OR-ed into diff, which stays zero only when every byte
            // matches. The loop always visits every byte.
            char diff = 0;
            for (qsizetype i = 0; i < want.size(); ++i)
                diff |= char(sent[i] ^ want[i]);
            same = diff == 0;
        }
        if (!same)
            return ServeApi::error(403, ServeText::CsrfRefused);
    }
    // The permission the ordering window is opened with, read afresh as the main window does.
    TPFunctionInfoObj functions;
    functions.setQuiet(true);
    // Each request reads the ordering permission again. Granted continues; denied is logged and
    // answered with 403; a failed check leaves the switch and becomes 500.
    switch (functions.CheckFunction(s->staffId, functionName(Function::Ordering))) {
    case TPFunctionInfoObj::Access::Granted:
        return std::nullopt;
    case TPFunctionInfoObj::Access::Denied:
        Log::write(Log::Kind::Permission, QStringLiteral("无权限: %1 (手机)").arg(functionName(Function::Ordering)), QString::number(s->staffId));
        return ServeApi::error(403, TPFunctionInfoObj::NoPermissionText);
    case TPFunctionInfoObj::Access::Failed:
        break;
    }
    return failed();
}

HttpResponse Call::run()
{
    const QByteArray& path = rq.path;
    const QByteArray& m = rq.method;
    // Everything outside /api/ is a static file, fetched only with GET or HEAD.
    if (!path.startsWith("/api/")) {
        if (m != "GET" && m != "HEAD")
            return ServeApi::error(405, ServeText::MethodNotAllowed);
        return staticFile(path, languageOfRequest(rq.headers.value("accept-language")));
    }
    if (path == "/api/login") {
        if (m != "POST")
            return ServeApi::error(405, ServeText::MethodNotAllowed);
        return login();
    }

    // Splits what follows "/api/", so "/api/tables/12/lines/7" gives tables, 12, lines, 7.
    const QList<QByteArray> parts = path.mid(5).split('/');
    // Any method other than GET counts as a write and needs the CSRF header.
    const bool writes = m != "GET";
    // What the route is, before anything reaches the database.
    enum class Route { None, Logout, Session, Meta, Tables, Menu, Open, Bill, Lines, Line } route = Route::None;
    QByteArray wantMethod;
    std::optional<qint64> destine, line;
    if (parts.size() == 1 && parts[0] == "logout") {
        route = Route::Logout;
        wantMethod = "POST";
    } else if (parts.size() == 1 && parts[0] == "session") {
        route = Route::Session;
        wantMethod = "GET";
    } else if (parts.size() == 1 && parts[0] == "meta") {
        route = Route::Meta;
        wantMethod = "GET";
    } else if (parts.size() == 1 && parts[0] == "tables") {
        route = Route::Tables;
        wantMethod = "GET";
    } else if (parts.size() == 1 && parts[0] == "menu") {
        route = Route::Menu;
        wantMethod = "GET";
    } else if (parts.size() >= 3 && parts[0] == "tables") {
        destine = idOf(parts[1]);
        if (parts.size() == 3 && parts[2] == "open") {
            route = Route::Open;
            wantMethod = "POST";
        } else if (parts.size() == 3 && parts[2] == "bill") {
            route = Route::Bill;
            wantMethod = "GET";
        } else if (parts.size() == 3 && parts[2] == "lines") {
            route = Route::Lines;
            wantMethod = "POST";
        } else if (parts.size() == 4 && parts[2] == "lines") {
            route = Route::Line;
            wantMethod = "DELETE";
            line = idOf(parts[3]);
        }
    }
    // Unknown paths give 404, a known path with another method gives 405, and then a bad id gives
    // 400. All of this happens before any session is read.
    if (route == Route::None)
        return ServeApi::error(404, ServeText::NotFound);
    if (m != wantMethod)
        return ServeApi::error(405, ServeText::MethodNotAllowed);
    // Open, Bill, Lines and Line all come at or after Open in the enum, so >= covers every route
    // that needs a table id.
    if ((route >= Route::Open && !destine) || (route == Route::Line && !line))
        return ServeApi::error(400, ServeText::BadRequest);

    Session s;
    if (route == Route::Logout || route == Route::Session) {
        // Asking about the session and logging out need no permission, only the session.
        s.token = QString::fromLatin1(rq.cookies.value(ServeApi::SessionCookie));
        const Result<std::optional<WebSession>> found = WebSessionObj().Find(s.token, at);
        if (!found)
            return failed();
        if (!found.value())
            return ServeApi::error(401, ServeText::NotLoggedIn);
        if (route == Route::Session) {
            const std::optional<QString> name = staffName(found.value()->staffId);
            if (!name)
                return failed();
            return json(200, QJsonObject{{QStringLiteral("name"), *name},
                                         {QStringLiteral("staffId"), found.value()->staffId},
                                         {QStringLiteral("csrf"), found.value()->csrf}});
        }
        // Logout additionally needs the CSRF header to equal the session's value.
        if (rq.headers.value(ServeApi::CsrfHeader) != found.value()->csrf.toLatin1())
            return ServeApi::error(403, ServeText::CsrfRefused);
        return logout(s);
    }
    // Every other route needs the session and the ordering permission; any refusal is returned
    // unchanged.
    if (auto refused = authenticate(&s, writes))
        return *refused;
    switch (route) {
    case Route::Meta:
        return meta(s);
    case Route::Tables:
        return tables();
    case Route::Menu:
        return menu();
    case Route::Open:
        return openTable(*destine, s);
    case Route::Bill:
        return bill(*destine);
    case Route::Lines:
        return addLine(*destine, s);
    case Route::Line:
        return deleteLine(*destine, *line);
    default:
        break;
    }
    return ServeApi::error(404, ServeText::NotFound);
}

HttpResponse Call::login()
{
    const std::optional<QJsonObject> o = bodyObject();
    // Both fields must be JSON strings. A missing or numeric field gives 400 without touching the
    // failure count.
    if (!o || !o->value(QStringLiteral("login")).isString() || !o->value(QStringLiteral("password")).isString())
        return ServeApi::error(400, ServeText::BadRequest);
    const QString loginName = o->value(QStringLiteral("login")).toString();
    const QString password = o->value(QStringLiteral("password")).toString();
    WebSessionObj sessions;
    // The lock is checked before the password, so a locked login is refused with 429 even when the
    // password is right.
    const Result<bool> locked = sessions.IsLocked(loginName, at);
    if (!locked)
        return failed();
    if (*locked) {
        Log::write(Log::Kind::Login, QStringLiteral("手机登录被暂停: 失败次数过多 (%1)").arg(rq.peer), loginName.trimmed());
        return ServeApi::error(429, ServeText::Throttled);
    }
    const LoginResult r = TLoginObj().CheckLogin(loginName, password);
    // A failed query gives 500 with the login object's message and records no failure.
    if (r.outcome == LoginResult::QueryFailed)
        return ServeApi::error(500, r.message());
    if (!r.ok()) {
        Log::write(Log::Kind::Login, QStringLiteral("手机登录失败: %1 (%2)").arg(r.message(), rq.peer), loginName.trimmed());
        // Only a refused login counts toward the lock. If recording it fails, the reply is 500
        // rather than 401.
        if (!sessions.RecordFailure(loginName, at))
            return failed();
        return ServeApi::error(401, r.message());
    }
    Log::write(Log::Kind::Login, QStringLiteral("手机登录成功 (%1)").arg(rq.peer), QStringLiteral("%1(%2)").arg(r.OperatorName, r.OperatorId));
    // OperatorId is text; toLongLong turns it into the staff id stored in the session and returned
    // in the reply.
    const qint64 staffId = r.OperatorId.toLongLong();
    const Result<NewWebSession> created = sessions.Create(staffId, loginName, at);
    if (!created)
        return failed();
    HttpResponse resp = json(200, QJsonObject{{QStringLiteral("name"), r.OperatorName},
                                              {QStringLiteral("staffId"), staffId},
                                              {QStringLiteral("csrf"), created->csrf}});
    // The cookie is HttpOnly and SameSite=Strict, applies to the whole site, and has Max-Age
    // WebSessionObj::LifetimeSeconds. Secure is added only when serving over TLS.
    QByteArray cookie = ServeApi::SessionCookie + '=' + created->token.toLatin1() + "; HttpOnly; SameSite=Strict; Path=/; Max-Age="
                        + QByteArray::number(WebSessionObj::LifetimeSeconds);
    if (opts.tls)
        cookie += "; Secure";
    resp.headers.append(QPair<QByteArray, QByteArray>("Set-Cookie", cookie));
    return resp;
}

HttpResponse Call::logout(const Session& s)
{
    // The stored session is deleted first; if that fails, no cookie-clearing header is sent.
    if (!WebSessionObj().Delete(s.token))
        return failed();
    HttpResponse resp = json(200, QJsonObject{{QStringLiteral("ok"), true}});
    // An empty value with Max-Age=0, and the same attributes as at login, tells the browser to
    // drop the cookie.
    QByteArray cookie = ServeApi::SessionCookie + "=; HttpOnly; SameSite=Strict; Path=/; Max-Age=0";
    if (opts.tls)
        cookie += "; Secure";
    resp.headers.append(QPair<QByteArray, QByteArray>("Set-Cookie", cookie));
    return resp;
}

std::optional<QString> Call::staffName(qint64 staffId)
{
    TFunction f;
    // The whole staff list is read and searched in order by key.
    const KeyItems staff = f.FillManager();
    if (!f.lastOk())
        return std::nullopt;
    for (const KeyItem& k : staff)
        if (k.key.toLongLong() == staffId)
            return k.text;
    return {};
}

HttpResponse Call::meta(const Session& s)
{
    const std::optional<QString> name = staffName(s.staffId);
    TFunction f;
    const KeyItems methods = f.FillDoMethod();
    const bool methodsOk = f.lastOk();
    const KeyItems waiters = f.FillManager();
    // Name, methods and waiters are all read before the check; any one failing gives 500.
    if (!name || !methodsOk || !f.lastOk())
        return failed();
    return json(200, QJsonObject{
                         {QStringLiteral("name"), *name},
                         {QStringLiteral("staffId"), s.staffId},
                         {QStringLiteral("csrf"), s.csrf},
                         {QStringLiteral("date"), at.date().toString(QStringLiteral("yyyy-MM-dd"))},
                         {QStringLiteral("part"), dayPartOf(at) == DayPart::Noon ? QStringLiteral("noon") : QStringLiteral("evening")},
                         {QStringLiteral("tiles"), QJsonObject{{QStringLiteral("空闲"), TileColour::Free},
                                                               {QStringLiteral("预占"), TileColour::Held},
                                                               {QStringLiteral("占用"), TileColour::Occupied}}},
                         {QStringLiteral("methods"), keyItems(methods)},
                         {QStringLiteral("waiters"), keyItems(waiters)},
                     });
}

HttpResponse Call::tables()
{
    QDate day = at.date();
    DayPart part = dayPartOf(at);
    // Without parameters, day and part come from the request time. A date not in yyyy-MM-dd form,
    // or a part other than noon or evening, gives 400.
    if (rq.query.contains("date")) {
        day = QDate::fromString(QString::fromLatin1(rq.query.value("date")), QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            return ServeApi::error(400, ServeText::BadRequest);
    }
    if (rq.query.contains("part")) {
        const QByteArray p = rq.query.value("part");
        if (p == "noon")
            part = DayPart::Noon;
        else if (p == "evening")
            part = DayPart::Evening;
        else
            return ServeApi::error(400, ServeText::BadRequest);
    }
    TDestineInfoObj destines;
    // Part "0" is noon and "1" is evening, as on the boards. The last argument passes today
    // separately from the listed day.
    const SqlResult rows = destines.QueryDayDestine(QString(), part == DayPart::Noon ? QStringLiteral("0") : QStringLiteral("1"), day,
                                                    nullptr, at.date());
    if (destines.runner().lastError().isValid())
        return failed();
    QJsonArray out;
    TConsumeInfoObj consume;
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const qint64 id = rows.integer(i, DestineColumn::Destine);
        // Rows with id 0 are skipped.
        if (id == 0)
            continue;
        const QString pay = rows.text(i, DestineColumn::PayState);
        // Only reservations not yet consumed ("未消费") and open bills ("未结账") are listed; every
        // other pay state is skipped.
        QString state;
        if (pay == QStringLiteral("未消费"))
            state = PayState::Reserved;
        else if (pay == QStringLiteral("未结账"))
            state = PayState::Open;
        else
            continue; // settled tables take no more orders
        qint64 billId = 0;
        if (state == PayState::Open) {
            // Only open tables look up their bill id; reserved ones report 0. A failed lookup
            // fails the whole listing.
            const Result<qint64> b = consume.GetDestineBill(id);
            if (!b)
                return failed();
            billId = *b;
        }
        // As the board shows the day part: a booked table held, an open one occupied.
        const bool open = state == PayState::Open;
        const QString use = open ? QStringLiteral("占用") : QStringLiteral("预占");
        const QString tile = open ? TileColour::Occupied : TileColour::Held;
        out.append(QJsonObject{
            {QStringLiteral("destineId"), id},
            {QStringLiteral("room"), rows.text(i, DestineColumn::RoomName).trimmed()},
            {QStringLiteral("roomType"), rows.text(i, DestineColumn::RoomTypeName).trimmed()},
            {QStringLiteral("customer"), rows.text(i, DestineColumn::Name).trimmed()},
            {QStringLiteral("state"), state},
            {QStringLiteral("billId"), billId},
            {QStringLiteral("persons"), rows.integer(i, DestineColumn::Capacity)},
            {QStringLiteral("start"), rows.dateTime(i, DestineColumn::Start).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
            {QStringLiteral("use"), use},
            {QStringLiteral("tile"), tile},
        });
    }
    return json(200, out);
}

HttpResponse Call::menu()
{
    TFunction f;
    // Returns early if the tree read fails; the method and waiter reads are checked together
    // afterwards.
    const QVector<ResourceNode> tree = f.FillResourceTree();
    if (!f.lastOk())
        return failed();
    const KeyItems methods = f.FillDoMethod();
    const bool methodsOk = f.lastOk();
    const KeyItems waiters = f.FillManager();
    if (!methodsOk || !f.lastOk())
        return failed();
    TResourceInfoObj items;
    const SqlResult all = items.List();
    // The tree holds the valid groups, sub-groups and items; unit, price and quick key come from
    // the item list.
    QHash<qint64, int> rowOf;
    // Maps item id to its row in the full list, so each tree leaf finds its unit, price and quick
    // key in one lookup.
    for (int i = 0; i < all.RecordCount(); ++i)
        rowOf.insert(all.integer(i, QStringLiteral("RESOURCE_ID")), i);
    QJsonArray groups;
    for (const ResourceNode& g : tree) {
        QJsonArray subs;
        for (const ResourceNode& sub : g.children) {
            QJsonArray leaves;
            for (const ResourceNode& item : sub.children) {
                // Tree items missing from the list are left out, while their sub-group is still
                // sent, possibly with no items.
                const int row = rowOf.value(item.id, -1);
                if (row < 0)
                    continue;
                leaves.append(QJsonObject{{QStringLiteral("id"), item.id},
                                          {QStringLiteral("name"), all.text(row, ItemColumn::Name)},
                                          {QStringLiteral("unit"), all.text(row, ItemColumn::Unit).trimmed()},
                                          {QStringLiteral("price"), all.number(row, ItemColumn::Price)},
                                          {QStringLiteral("quickKey"), all.text(row, ItemColumn::QuickKey).trimmed()}});
            }
            subs.append(QJsonObject{{QStringLiteral("id"), sub.id}, {QStringLiteral("name"), sub.text}, {QStringLiteral("items"), leaves}});
        }
        groups.append(QJsonObject{{QStringLiteral("id"), g.id}, {QStringLiteral("name"), g.text}, {QStringLiteral("subGroups"), subs}});
    }
    return json(200, QJsonObject{{QStringLiteral("groups"), groups},
                                 {QStringLiteral("methods"), keyItems(methods)},
                                 {QStringLiteral("waiters"), keyItems(waiters)}});
}

HttpResponse Call::openTable(qint64 destineId, const Session& s)
{
    const BillActionResult r = OpenBillForOrdering(destineId, s.staffId);
    // On success the reply is 201 when r.changed is set and 200 otherwise, with the bill id the
    // action returned.
    if (r.openOrdering) {
        // The action's own figures: a read after its commit could fail and call a done open failed.
        return json(r.changed ? 201 : 200, QJsonObject{{QStringLiteral("destineId"), destineId},
                                                       {QStringLiteral("billId"), r.billId},
                                                       {QStringLiteral("state"), PayState::Open}});
    }
    switch (r.message) {
    case BillMessage::AlreadySettled:
        return ServeApi::error(409, r.text);
    case BillMessage::OpenFailed: {
        // A reservation that is not there (cancelled at the desk) is the client's stale view.
        const Result<std::optional<TDestine>> d = TDestineInfoObj().GetDestine(destineId);
        // Only a successful read that finds no reservation turns the failure into 404; a failed
        // read keeps 500.
        if (d && !d.value())
            return ServeApi::error(404, r.text);
        return ServeApi::error(500, r.text);
    }
    default:
        // Any other message is answered with 409 and the open-failed text.
        return ServeApi::error(409, billMessageText(BillMessage::OpenFailed));
    }
}

QJsonArray Call::lines(qint64 destineId, bool* ok)
{
    using namespace BillColumn;
    // ok is set from the listing whatever its rows hold. out is built either way, so callers must
    // check ok.
    const GridListing l = TBillInfoObj().ListDestineLines(destineId);
    *ok = l.ok;
    QJsonArray out;
    const SqlResult& d = l.data;
    for (int i = 0; i < d.RecordCount(); ++i) {
        // The line's row id is reported as lineId, the id the DELETE route expects.
        const qint64 row = d.integer(i, Row);
        out.append(QJsonObject{{QStringLiteral("lineId"), row},
                               {QStringLiteral("itemId"), d.integer(i, Item)},
                               {QStringLiteral("name"), d.text(i, ItemName)},
                               {QStringLiteral("price"), d.number(i, Price)},
                               {QStringLiteral("quantity"), d.number(i, Quantity)},
                               {QStringLiteral("method"), d.text(i, Method).trimmed()},
                               {QStringLiteral("waiter"), d.text(i, Waiter).trimmed()},
                               {QStringLiteral("handName"), d.text(i, HandName)},
                               {QStringLiteral("discount"), d.number(i, Discount)},
                               {QStringLiteral("handAmount"), d.number(i, Handwritten)}});
    }
    return out;
}

HttpResponse Call::bill(qint64 destineId)
{
    const Result<std::optional<TDestine>> d = TDestineInfoObj().GetDestine(destineId);
    if (!d)
        return failed();
    // A missing reservation gives 404 with the closed-bill text. A bill id of 0 skips the totals
    // and reports goodsTotal 0.
    if (!d.value())
        return ServeApi::error(404, OrderText::BillClosed);
    const Result<qint64> billId = TConsumeInfoObj().GetDestineBill(destineId);
    if (!billId)
        return failed();
    bool ok = true;
    const QJsonArray rows = lines(destineId, &ok);
    if (!ok)
        return failed();
    double goods = 0;
    if (*billId) {
        const Result<LineTotals> t = TBillAccountInfoObj().SumBill(*billId);
        if (!t)
            return failed();
        goods = t->goods();
    }
    return json(200, QJsonObject{{QStringLiteral("destineId"), destineId},
                                 {QStringLiteral("billId"), *billId},
                                 {QStringLiteral("room"), d.value()->RoomName.trimmed()},
                                 {QStringLiteral("customer"), d.value()->ServName.trimmed()},
                                 {QStringLiteral("state"), d.value()->PayState.trimmed()},
                                 {QStringLiteral("lines"), rows},
                                 {QStringLiteral("goodsTotal"), goods}});
}

HttpResponse Call::addLine(qint64 destineId, const Session& s)
{
    const std::optional<QJsonObject> o = bodyObject();
    if (!o)
        return ServeApi::error(400, ServeText::BadRequest);
    const QJsonValue itemV = o->value(QStringLiteral("itemId"));
    const QJsonValue quantityV = o->value(QStringLiteral("quantity"));
    const QJsonValue methodV = o->value(QStringLiteral("method"));
    const QJsonValue waiterV = o->value(QStringLiteral("waiterId"));
    const QJsonValue handNameV = o->value(QStringLiteral("handName"));
    const QJsonValue handAmountV = o->value(QStringLiteral("handAmount"));
    // Present fields have their types; a missing item, method or quantity is the window's refusal.
    const std::optional<qint64> itemId = itemV.isUndefined() || itemV.isNull() ? std::optional<qint64>(0) : jsonId(itemV);
    const std::optional<qint64> methodId = methodV.isUndefined() || methodV.isNull() ? std::optional<qint64>(0) : jsonId(methodV);
    const std::optional<qint64> waiterId = waiterV.isUndefined() || waiterV.isNull() ? std::optional<qint64>(0) : jsonId(waiterV);
    if (!itemId || !methodId || !waiterId || !(quantityV.isUndefined() || quantityV.isNull() || quantityV.isDouble() || quantityV.isString())
        || !(handNameV.isUndefined() || handNameV.isNull() || handNameV.isString())
        || !(handAmountV.isUndefined() || handAmountV.isNull() || handAmountV.isDouble()))
        return ServeApi::error(400, ServeText::BadRequest);
    // Numbers become text with 17 significant digits, so checkOrderLine parses the same value a
    // typed string would give; 2.5 becomes "2.5".
    const QString quantityText = quantityV.isDouble() ? QString::number(quantityV.toDouble(), 'g', 17) : quantityV.toString();
    // An absent or null hand amount counts as 0.
    const double handAmount = handAmountV.toDouble(0);

    TFunction f;
    const KeyItems methods = f.FillDoMethod();
    if (!f.lastOk())
        return failed();
    QString methodName;
    bool methodFound = false;
    // Method id 0 never matches, so a missing method reaches checkOrderLine as not found.
    for (const KeyItem& k : methods)
        if (*methodId != 0 && k.key.toLongLong() == *methodId) {
            methodName = k.text;
            methodFound = true;
        }
    double quantity = 0;
    // checkOrderLine's refusal becomes 422 with its text. On success it writes the parsed
    // quantity.
    const OrderLineCheck check = checkOrderLine(*itemId != 0, methodFound, quantityText, handAmount, &quantity);
    if (check != OrderLineCheck::Ok)
        return ServeApi::error(422, orderLineCheckText(check));
    TOrderInfoObj orders;
    // An item id that finds no item (id 0 comes back) gives 422.
    const OrderItem item = orders.Item(*itemId);
    if (item.id == 0)
        return ServeApi::error(422, OrderText::NoItem);
    const std::optional<QString> writer = staffName(s.staffId);
    if (!writer)
        return failed();

    // The new bill line takes its item fields from the looked-up item, and its quantity and hand
    // amount from the request.
    TBill b;
    b.RESOURCE_ID = item.id;
    b.RESOURCE_NAME = item.name;
    b.RESOURCE_NUM = quantity;
    b.RESOURCE_GROUP_ID = item.groupId;
    b.FEE_CHARGE = 0; // new lines carry no rate
    b.SERV_CHARGE = handAmount;
    // The phone's user wrote the order.
    b.EARN_MANAGER = s.staffId;
    b.EARN_MANAGER_NAME = *writer;
    // A waiter id other than 0 must appear in the staff list, or the request gets 422. An id of 0
    // leaves the waiter fields unset.
    if (*waiterId != 0) {
        const KeyItems staff = f.FillManager();
        if (!f.lastOk())
            return failed();
        bool found = false;
        for (const KeyItem& k : staff)
            if (k.key.toLongLong() == *waiterId) {
                b.SERV_MANAGER = *waiterId;
                b.SERV_MANAGER_NAME = k.text;
                found = true;
            }
        if (!found)
            return ServeApi::error(422, ServeText::NoWaiter);
    }
    b.DO_METHOD = int(*methodId);
    b.DO_METHOD_NAME = methodName;
    b.CREATE_DATE = at;
    b.STATE = State::Valid;
    b.STA_FLAG = QStringLiteral("0");
    b.DEPICTION = handNameV.toString();

    qint64 rowId = 0;
    // A settled bill gives 409, no open bill 404, and a write failure 500. Only Done goes on to
    // the reply.
    switch (orders.AddOrderLine(destineId, b, &rowId)) {
    case OrderWrite::Done:
        break;
    case OrderWrite::Settled:
        return ServeApi::error(409, billMessageText(BillMessage::AlreadySettled));
    case OrderWrite::NotOpen:
        return ServeApi::error(404, OrderText::BillClosed);
    case OrderWrite::Failed:
        return ServeApi::error(500, OrderText::SaveFailed);
    }
    // The line as saved, told from what was written: nothing is read after the commit, so a failed
    // read cannot call a saved line unsaved.
    const auto cut = [](const QString& text, const char* column) { return cutToColumn(text, QStringLiteral("BILL"), QString::fromLatin1(column)); };
    return json(201, QJsonObject{{QStringLiteral("lineId"), rowId},
                                 {QStringLiteral("itemId"), item.id},
                                 {QStringLiteral("name"), cut(b.RESOURCE_NAME, "RESOURCE_NAME")},
                                 {QStringLiteral("price"), item.price},
                                 {QStringLiteral("quantity"), quantity},
                                 {QStringLiteral("method"), cut(b.DO_METHOD_NAME, "DO_METHOD_NAME").trimmed()},
                                 {QStringLiteral("waiter"), cut(b.SERV_MANAGER_NAME, "SERV_MANAGER_NAME").trimmed()},
                                 {QStringLiteral("handName"), cut(b.DEPICTION, "DEPICTION")},
                                 {QStringLiteral("discount"), 0},
                                 {QStringLiteral("handAmount"), handAmount}});
}

HttpResponse Call::deleteLine(qint64 destineId, qint64 lineId)
{
    // Done gives 200, settled 409, not open 404 and failure 500, each with its text.
    switch (TOrderInfoObj().DeleteOrderLine(destineId, lineId)) {
    case OrderWrite::Done:
        return json(200, QJsonObject{{QStringLiteral("ok"), true}});
    case OrderWrite::Settled:
        return ServeApi::error(409, billMessageText(BillMessage::AlreadySettled));
    case OrderWrite::NotOpen:
        return ServeApi::error(404, OrderText::DeleteFailed);
    case OrderWrite::Failed:
        break;
    }
    return ServeApi::error(500, OrderText::DeleteFailed);
}

} // namespace

HttpResponse ServeApi::error(int status, const QString& message)
{
    return json(status, QJsonObject{{QStringLiteral("error"), message}});
}

HttpResponse ServeApi::handle(const HttpRequest& request) const
{
    // Bodies over MaxBody are refused with 413 before any routing; otherwise the request runs at
    // now().
    HttpResponse r = request.body.size() > MaxBody ? error(413, ServeText::TooLarge) : Call(request, m_options, now()).run();
    // Refusals in the phone's language; the rules that produced them speak the source texts.
    const QString lang = languageOfRequest(request.headers.value("accept-language"));
    // Only error replies are rewritten, and only for languages other than Lang::Simplified.
    if (r.status >= 400 && lang != Lang::Simplified) {
        // A body that is not a JSON object, or has no error text, is left unchanged.
        const QJsonObject o = QJsonDocument::fromJson(r.body).object();
        const QString message = o.value(QStringLiteral("error")).toString();
        if (!message.isEmpty()) {
            const int status = r.status;
            // Status and headers are kept, including any Set-Cookie; only the body is rebuilt
            // around the translated message.
            const QList<QPair<QByteArray, QByteArray>> headers = r.headers;
            r = error(status, translatedMessage(lang, message));
            r.headers = headers;
        }
    }
    return r;
}

} // namespace qavo
