// Requests to the tableside-ordering API as a phone or anyone on the network could send them:
// method, path with query, cookie, CSRF header and body. The database (SQLite in a temporary
// file) holds the demo's menu and staff, one open and one booked table and a live session; "$A"
// and "$B" in a path stand for those tables, "@" as the cookie or token for the session's.
#include "serve/httpapi.h"
#include "serve/websessionobj.h"

#include "admin/demodata.h"
#include "billing/billactions.h"
#include "core/connection.h"
#include "core/provisioning.h"
#include "core/sqlerror.h"
#include "reservations/destineinfoobj.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace qavo;

namespace {

struct Setup {
    qint64 open = 0;
    qint64 booked = 0;
    QByteArray token;
    QByteArray csrf;
};

qint64 reservation(qint64 room)
{
    TDestine d;
    d.PhoneTime = d.CreateDate = d.PrepareTime = QDateTime::currentDateTime();
    d.ServName = QStringLiteral("模糊测试");
    d.Sex = QStringLiteral("0");
    d.ManagerId = 1;
    d.RoomId = room;
    d.RoomName = QStringLiteral("房%1").arg(room);
    d.RoomTypeId = 1;
    d.State = QStringLiteral("G0A");
    d.DestineFlag = QStringLiteral("0");
    d.PayState = QStringLiteral("JF0");
    return TDestineInfoObj().AddDestine(d);
}

const Setup& setup()
{
    static Setup s = [] {
        static int argc = 1;
        static char name[] = "fuzz_serve";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        setSqlErrorReporter([](const SqlErrorReport&) {});
        static QTemporaryDir dir;
        DbLocation loc;
        loc.path = dir.filePath(QStringLiteral("fuzz.sqlite3"));
        if (provisionDatabase(loc).outcome != ProvisionResult::Provisioned || fillDemoData().outcome != DemoResult::Filled)
            std::abort();
        Setup out;
        out.open = reservation(1);
        out.booked = reservation(2);
        if (!OpenBillForOrdering(out.open, 1).openOrdering)
            std::abort();
        // 李娜 of the demo may order.
        const Result<NewWebSession> session = WebSessionObj().Create(4, QStringLiteral("lina"));
        if (!session)
            std::abort();
        out.token = session->token.toLatin1();
        out.csrf = session->csrf.toLatin1();
        return out;
    }();
    return s;
}

const char* const Methods[] = {"GET", "POST", "DELETE", "PUT", "HEAD", "OPTIONS"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Setup& s = setup();
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // Fields one to a line: path, cookie, CSRF token; the rest is the body.
    QList<QByteArray> fields = input.split('\n');
    while (fields.size() < 4)
        fields.append(QByteArray());
    HttpRequest rq;
    rq.method = Methods[data[0] % (sizeof Methods / sizeof *Methods)];
    QByteArray target = fields[0];
    target.replace("$A", QByteArray::number(s.open)).replace("$B", QByteArray::number(s.booked));
    const qsizetype q = target.indexOf('?');
    rq.path = q < 0 ? target : target.left(q);
    if (q >= 0)
        for (const QByteArray& pair : target.mid(q + 1).split('&')) {
            const qsizetype eq = pair.indexOf('=');
            rq.query.insert(eq < 0 ? pair : pair.left(eq), eq < 0 ? QByteArray() : pair.mid(eq + 1));
        }
    if (!fields[1].isEmpty())
        rq.cookies.insert(ServeApi::SessionCookie, fields[1] == "@" ? s.token : fields[1]);
    if (!fields[2].isEmpty())
        rq.headers.insert(ServeApi::CsrfHeader, fields[2] == "@" ? s.csrf : fields[2]);
    // The first byte's high bits pick the phone's language, so translated refusals are reached too.
    static const char* const Languages[] = {"", "en-US,en;q=0.9", "zh-TW,zh;q=0.8", "zh-CN"};
    if (const char* lang = Languages[(data[0] >> 4) & 3]; *lang)
        rq.headers.insert("accept-language", lang);
    rq.body = fields.mid(3).join('\n');
    rq.peer = QStringLiteral("127.0.0.1");

    const HttpResponse r = ServeApi().handle(rq);
    // A failed statement would be a fault of ours: the database itself is healthy.
    static const QList<int> expected{200, 201, 400, 401, 403, 404, 405, 409, 413, 422, 429};
    if (!expected.contains(r.status))
        std::abort();
    if (rq.path.startsWith("/api/") || r.status >= 400) {
        const QJsonDocument d = QJsonDocument::fromJson(r.body);
        if (d.isNull())
            std::abort();
        if (r.status >= 400 && d.object().value(QStringLiteral("error")).toString().isEmpty())
            std::abort();
    }
    return 0;
}
