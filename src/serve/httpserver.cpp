/*
 * Serves ServeApi over libmicrohttpd. start binds a daemon whose own threads call
 * ServeGlue::access, which buffers the request body up to MaxBody, builds an HttpRequest and
 * passes it to handle under the calling thread's database connection. Each worker thread keeps one
 * DbConnection in thread-local storage, tagged with the generation of the start that opened it, so
 * a later start makes every thread reopen against the new configuration. Body state lives in a
 * RequestState from the first access call until completed deletes it.
 */
#include "httpserver.h"

#include "core/connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <exception>
#include <vector>

namespace qavo {

namespace {

// Shared by every ServeServer; each start takes the next value, so a connection opened under an
// earlier start is replaced on its thread's next request.
std::atomic<quint64> generations{0};

// The connection of this worker thread: opened on its first request, kept for the next ones,
// closed when the thread ends.
struct ThreadConnection {
    // Generation of the start whose configuration opened connection; compared with
    // server->m_generation before each use.
    quint64 generation = 0;
    std::unique_ptr<DbConnection> connection;
};
thread_local ThreadConnection threadConnection;

// Held in libmicrohttpd's per-request pointer from the first access call until completed frees it.
struct RequestState {
    QByteArray body;
    // Once set, later chunks are still consumed but dropped, so a 413 can be sent after the upload
    // ends.
    bool tooLarge = false;
};

// Iteration callback: a null value becomes an empty array, and with a repeated key the last one
// seen wins. MHD_YES keeps the iteration going.
MHD_Result collect(void* cls, enum MHD_ValueKind, const char* key, const char* value)
{
    auto* into = static_cast<QHash<QByteArray, QByteArray>*>(cls);
    if (key)
        into->insert(QByteArray(key), value ? QByteArray(value) : QByteArray());
    return MHD_YES;
}

// Like collect, but it lower-cases the name, as HttpRequest::headers expects.
MHD_Result collectLower(void* cls, enum MHD_ValueKind, const char* key, const char* value)
{
    auto* into = static_cast<QHash<QByteArray, QByteArray>*>(cls);
    if (key)
        into->insert(QByteArray(key).toLower(), value ? QByteArray(value) : QByteArray());
    return MHD_YES;
}

// Gives an empty string when libmicrohttpd reports no client address.
QString peerOf(MHD_Connection* connection)
{
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr)
        return {};
    QHostAddress a(info->client_addr);
    return a.toString();
}

// The body is copied into the response, so r need not outlive the call. The local handle can be
// destroyed right after queueing because the queued response keeps its own reference. A failed
// create returns MHD_NO, which ends the connection.
MHD_Result send(MHD_Connection* connection, const HttpResponse& r)
{
    MHD_Response* response =
        MHD_create_response_from_buffer(size_t(r.body.size()), const_cast<char*>(r.body.constData()), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    for (const auto& h : r.headers)
        MHD_add_response_header(response, h.first.constData(), h.second.constData());
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    const MHD_Result ok = MHD_queue_response(connection, unsigned(r.status), response);
    MHD_destroy_response(response);
    return ok;
}

// Registered as the completion notifier. Deleting null is harmless, so this also holds if no
// RequestState was ever made.
void completed(void*, MHD_Connection*, void** state, enum MHD_RequestTerminationCode)
{
    delete static_cast<RequestState*>(*state);
    *state = nullptr;
}

} // namespace

struct ServeGlue {
    // Called several times per request: first with no state (headers only), then once per uploaded
    // chunk, then with uploadSize zero, when the request is dispatched.
    static MHD_Result access(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                             const char* uploadData, size_t* uploadSize, void** state)
    {
        auto* server = static_cast<ServeServer*>(cls);
        auto* rs = static_cast<RequestState*>(*state);
        if (!rs) {
            rs = new RequestState;
            *state = rs;
            // A body announced larger than allowed is refused before it is read.
            const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
            // For example, Content-Length 70000 exceeds 65536 and gets a 413 at once. A value that
            // does not parse reads as 0 and passes, leaving the chunk check to catch it.
            if (length && QByteArray(length).trimmed().toULongLong() > quint64(ServeApi::MaxBody))
                return send(connection, ServeApi::error(413, ServeText::TooLarge));
            return MHD_YES;
        }
        // Zeroing uploadSize tells libmicrohttpd the chunk was consumed; otherwise it would offer
        // the same data again.
        if (*uploadSize > 0) {
            // For example, chunks of 60000 and then 8000 bytes: 68000 exceeds 65536, so tooLarge
            // is set, and the first 60000 bytes are never handed on.
            if (!rs->tooLarge && rs->body.size() + qsizetype(*uploadSize) <= ServeApi::MaxBody)
                rs->body.append(uploadData, qsizetype(*uploadSize));
            else
                rs->tooLarge = true; // read on, kept nowhere
            *uploadSize = 0;
            return MHD_YES;
        }
        if (rs->tooLarge)
            return send(connection, ServeApi::error(413, ServeText::TooLarge));

        HttpRequest rq;
        rq.method = QByteArray(method);
        rq.path = QByteArray(url);
        // Leaves rs->body empty; rs itself is freed in completed.
        rq.body = std::move(rs->body);
        MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, &collect, &rq.query);
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &collectLower, &rq.headers);
        MHD_get_connection_values(connection, MHD_COOKIE_KIND, &collect, &rq.cookies);
        rq.peer = peerOf(connection);
        if (rq.method == "HEAD")
            rq.method = "GET"; // libmicrohttpd sends no body for HEAD

        // The connection is reopened when missing or opened under an earlier start. The name joins
        // the generation and a counter so each open is distinct. A failed open leaves connection
        // null, so the thread's next request tries again.
        ThreadConnection& tc = threadConnection;
        if (!tc.connection || tc.generation != server->m_generation) {
            tc.connection.reset();
            QString error;
            const QString name = QStringLiteral("qavo-serve-%1-%2").arg(server->m_generation).arg(server->m_nextConnection++);
            tc.connection = DbConnection::open(server->m_config.location, name, &error);
            tc.generation = server->m_generation;
            if (!tc.connection)
                return send(connection, ServeApi::error(503, ServeText::DatabaseFailed));
        }
        HttpResponse response;
        try {
            // Makes this thread's connection the current one while handle runs. Any std::exception
            // from the handler becomes a 500 with the database message.
            ScopedConnection scope(tc.connection.get());
            response = server->m_api.handle(rq);
        } catch (const std::exception&) {
            response = ServeApi::error(500, ServeText::DatabaseFailed);
        }
        return send(connection, response);
    }
};

ServeServer::ServeServer() = default;

ServeServer::~ServeServer()
{
    stop();
}

bool ServeServer::tlsSupported()
{
    return MHD_is_feature_supported(MHD_FEATURE_TLS) == MHD_YES;
}

// Splits at the last colon, so a bracketed IPv6 host such as "[::1]:8780" gives host "::1" and
// port 8780. No colon, or one at the start, leaves ok false and reports the error.
bool ServeServer::parseListen(const QString& text, QHostAddress* address, quint16* port, QString* error)
{
    const QString t = text.trimmed();
    const int colon = t.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const uint p = colon > 0 ? t.mid(colon + 1).toUInt(&ok) : 0;
    QString host = colon > 0 ? t.left(colon) : QString();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    QHostAddress a;
    if (!ok || p > 65535 || !a.setAddress(host)) {
        *error = QCoreApplication::translate("HttpServer", "监听地址应为 地址:端口，例如 127.0.0.1:8780 或 0.0.0.0:8780: %1").arg(text);
        return false;
    }
    *address = a;
    *port = quint16(p);
    return true;
}

// Restarting is allowed: any running daemon is stopped first. Giving either TLS file turns TLS on,
// and then both are required.
bool ServeServer::start(const ServeConfig& config, QString* error)
{
    stop();
    m_config = config;
    m_generation = ++generations;
    const bool tls = !config.tlsCert.isEmpty() || !config.tlsKey.isEmpty();
    if (tls) {
        if (config.tlsCert.isEmpty() || config.tlsKey.isEmpty()) {
            *error = QCoreApplication::translate("HttpServer", "TLS 需要同时给出证书和私钥文件");
            return false;
        }
        if (!tlsSupported()) {
            *error = QCoreApplication::translate("HttpServer", "此 libmicrohttpd 构建不支持 TLS，无法使用证书");
            return false;
        }
        QFile cert(config.tlsCert), key(config.tlsKey);
        if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
            *error = QCoreApplication::translate("HttpServer", "无法读取证书或私钥文件: %1").arg(!cert.isOpen() ? config.tlsCert : config.tlsKey);
            return false;
        }
        // libmicrohttpd reads them as C strings.
        m_cert = cert.readAll() + '\0';
        // Kept in members rather than locals because the daemon is handed pointers into them
        // below.
        m_key = key.readAll() + '\0';
    }
    m_api = ServeApi(ServeApi::Options{tls});

    // Large enough for either address family; zero-initialised so fields left unset, such as the
    // IPv6 flow info, are zero.
    sockaddr_storage addr{};
    const bool v6 = config.address.protocol() == QAbstractSocket::IPv6Protocol;
    if (v6) {
        auto* a6 = reinterpret_cast<sockaddr_in6*>(&addr);
        a6->sin6_family = AF_INET6;
        a6->sin6_port = htons(config.port);
        const Q_IPV6ADDR bytes = config.address.toIPv6Address();
        std::memcpy(&a6->sin6_addr, bytes.c, 16);
    } else {
        auto* a4 = reinterpret_cast<sockaddr_in*>(&addr);
        a4->sin_family = AF_INET;
        a4->sin_port = htons(config.port);
        a4->sin_addr.s_addr = htonl(config.address.toIPv4Address());
    }

    // libmicrohttpd runs its own threads, so access runs on them and never on the caller of start.
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_ERROR_LOG;
    // "[::]" serves IPv4 phones too.
    if (v6)
        flags |= config.address == QHostAddress(QHostAddress::AnyIPv6) ? MHD_USE_DUAL_STACK : MHD_USE_IPv6;
    if (tls)
        flags |= MHD_USE_TLS;
    // For example, 0 becomes 1 and 100 becomes 64.
    const unsigned threads = unsigned(qBound(1, config.threads, 64));
    // A pool of one is no pool to libmicrohttpd: then its one polling thread serves.
    std::vector<MHD_OptionItem> extra;
    if (threads > 1)
        extra.push_back({MHD_OPTION_THREAD_POOL_SIZE, intptr_t(threads), nullptr});
    if (tls) {
        extra.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, m_cert.data()});
        extra.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, m_key.data()});
    }
    extra.push_back({MHD_OPTION_END, 0, nullptr});
    // The port also travels inside MHD_OPTION_SOCK_ADDR, which decides the bind address.
    // MHD_OPTION_ARRAY splices in extra, which must end with MHD_OPTION_END.
    m_daemon = MHD_start_daemon(flags, config.port, nullptr, nullptr, &ServeGlue::access, this,
                                MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&addr),
                                MHD_OPTION_CONNECTION_LIMIT, ConnectionLimit,
                                MHD_OPTION_PER_IP_CONNECTION_LIMIT, PerAddressLimit,
                                MHD_OPTION_CONNECTION_TIMEOUT, TimeoutSeconds,
                                MHD_OPTION_CONNECTION_MEMORY_LIMIT, size_t(256 * 1024),
                                MHD_OPTION_NOTIFY_COMPLETED, &completed, nullptr,
                                MHD_OPTION_ARRAY, extra.data(),
                                MHD_OPTION_END);
    if (!m_daemon) {
        *error = QCoreApplication::translate("HttpServer", "无法在 %1 上启动服务（端口已被占用或地址不属于本机？）")
                     .arg(v6 ? QStringLiteral("[%1]:%2").arg(config.address.toString()).arg(config.port)
                             : QStringLiteral("%1:%2").arg(config.address.toString()).arg(config.port));
        return false;
    }
    const MHD_DaemonInfo* info = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT);
    // Reading back the bound port matters when config.port is 0 and the system picks one.
    m_port = info ? info->port : config.port;
    return true;
}

// m_config and m_port are kept, so url still reports the last start.
void ServeServer::stop()
{
    if (!m_daemon)
        return;
    // Joins the worker threads, whose connections close as they end.
    MHD_stop_daemon(m_daemon);
    m_daemon = nullptr;
}

QString ServeServer::url() const
{
    const bool tls = !m_config.tlsCert.isEmpty();
    QString host = m_config.address.toString();
    if (m_config.address.protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("%1://%2:%3/").arg(tls ? QStringLiteral("https") : QStringLiteral("http"), host).arg(m_port);
}

} // namespace qavo
