#pragma once
// The tableside-ordering API as a plain function of a request: routing, sessions, permissions and
// input checks, then the ordering window's data objects and bill actions. The HTTP server only
// converts; tests and the fuzzer call this directly.
#include "reservations/captions.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace qavo {

struct HttpRequest {
    QByteArray method;               // "GET", "POST", …
    QByteArray path;                 // decoded, without the query
    QHash<QByteArray, QByteArray> query;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QHash<QByteArray, QByteArray> cookies;
    QByteArray body;
    QString peer;
};

struct HttpResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray header(const QByteArray& name) const;
};

namespace ServeText {
inline const QString BadRequest = QStringLiteral("请求格式错误");
inline const QString NotLoggedIn = QStringLiteral("请先登录！");
inline const QString CsrfRefused = QStringLiteral("请求已失效，请刷新页面后重试！");
inline const QString Throttled = QStringLiteral("登录失败次数过多，请五分钟后再试！");
inline const QString NotFound = QStringLiteral("请求的地址不存在");
inline const QString MethodNotAllowed = QStringLiteral("不支持的请求方法");
inline const QString TooLarge = QStringLiteral("请求内容过大");
inline const QString DatabaseFailed = QStringLiteral("数据库操作失败，请稍后重试！");
inline const QString NoWaiter = QStringLiteral("请选择服务员！");
} // namespace ServeText

// The board's tile colour of each use state, as the room board paints its tiles (free tiles take
// the desktop's palette there: white on the phones).
namespace TileColour {
inline const QString Free = QStringLiteral("#FFFFFF");
inline const QString& Held = BoardColour::Held;
inline const QString& Occupied = BoardColour::Occupied;
} // namespace TileColour

class ServeApi {
public:
    static constexpr qsizetype MaxBody = 64 * 1024;
    static const QByteArray SessionCookie; // "qavo_session"
    static const QByteArray CsrfHeader;    // "x-qavo-csrf"

    struct Options {
        bool tls = false; // session cookies marked Secure
    };
    ServeApi() = default;
    explicit ServeApi(Options options) : m_options(options) {}

    // Runs on the caller's thread with its current connection.
    HttpResponse handle(const HttpRequest& request) const;
    // The clock the API reads; tests set one.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    static HttpResponse error(int status, const QString& message);

private:
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    Options m_options;
    std::function<QDateTime()> m_clock;
};

} // namespace qavo
