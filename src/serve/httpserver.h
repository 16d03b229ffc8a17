#pragma once
// The tableside-ordering server: GNU libmicrohttpd with its own thread pool, each worker thread
// on a database connection of its own, every request handed to ServeApi.
#include "httpapi.h"

#include "core/dblocation.h"

#include <QHostAddress>
#include <QString>

#include <atomic>
#include <memory>

struct MHD_Daemon;

namespace qavo {

struct ServeConfig {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8780; // 0: any free port (tests)
    QString tlsCert;     // PEM files; both or neither
    QString tlsKey;
    int threads = 4;
    DbLocation location;
};

class ServeServer {
public:
    static constexpr unsigned ConnectionLimit = 200;
    static constexpr unsigned PerAddressLimit = 20;
    static constexpr unsigned TimeoutSeconds = 20;
    static constexpr int DefaultPort = 8780;

    ServeServer();
    ~ServeServer();
    ServeServer(const ServeServer&) = delete;
    ServeServer& operator=(const ServeServer&) = delete;

    bool start(const ServeConfig& config, QString* error);
    void stop();
    bool running() const { return m_daemon != nullptr; }
    quint16 port() const { return m_port; }
    QString url() const;

    // Whether this libmicrohttpd was built with TLS.
    static bool tlsSupported();
    // "ADDR:PORT" ("[v6]:PORT" for IPv6); false with *error for anything else.
    static bool parseListen(const QString& text, QHostAddress* address, quint16* port, QString* error);

    struct Worker;

private:
    friend struct ServeGlue;
    MHD_Daemon* m_daemon = nullptr;
    ServeConfig m_config;
    ServeApi m_api;
    quint16 m_port = 0;
    QByteArray m_cert, m_key;
    // Worker threads' connections are opened for this generation of the server only.
    quint64 m_generation = 0;
    std::atomic<int> m_nextConnection{0};
};

} // namespace qavo
