// Tableside ordering: the phones' server, run until SIGTERM or SIGINT.
#include "ctl.h"

#include "core/connection.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/sqlerror.h"
#include "serve/httpserver.h"

#include <QMutex>

#include <csignal>
#include <pthread.h>

namespace qavo::ctl {

namespace {

const char* const ServeUsage =
    QT_TRANSLATE_NOOP("Qavoctl",
                      "用法: qavoctl serve [--listen 地址:端口] [--tls-cert 文件 --tls-key 文件] [--threads N]\n"
                      "  缺省取设置 serve/listen、serve/tlsCert、serve/tlsKey；监听地址缺省 127.0.0.1:8780（仅本机）。\n");

// Parses the options, builds the ServeConfig and opens the database, then runs the server on its
// own threads while this thread waits for SIGTERM or SIGINT. Returns 2 for option errors and 1 if
// the database or the server can't start.
int serve(Context& c)
{
    QString listen, cert, key;
    int threads = 4;
    QStringList args = c.args;
    while (!args.isEmpty()) {
        const QString opt = args.takeFirst();
        // Every option takes a value, so a trailing option without one is a usage error.
        if (args.isEmpty()) {
            c.err << Qavoctl::tr(ServeUsage);
            return 2;
        }
        const QString value = args.takeFirst();
        if (opt == QLatin1String("--listen")) {
            listen = value;
        } else if (opt == QLatin1String("--tls-cert")) {
            cert = value;
        } else if (opt == QLatin1String("--tls-key")) {
            key = value;
        } else if (opt == QLatin1String("--threads")) {
            bool ok = false;
            threads = value.toInt(&ok);
            // The count must be 1..64; for example '--threads 0' or '--threads x' exits with 2.
            if (!ok || threads < 1 || threads > 64) {
                c.err << Qavoctl::tr("线程数应为 1 到 64: %1").arg(value) << '\n';
                return 2;
            }
        } else {
            c.err << Qavoctl::tr(ServeUsage);
            return 2;
        }
    }
    ServeConfig config;
    config.threads = threads;
    QString error;
    // A value given on the command line wins over the setting. The resolved text is split into
    // address and port, and a malformed value is an argument error (2).
    if (!ServeServer::parseListen(resolveSetting(SettingKey::ServeListen, listen).value, &config.address, &config.port, &error)) {
        c.err << error << '\n';
        return 2;
    }
    config.tlsCert = resolveSetting(SettingKey::ServeTlsCert, cert).value;
    config.tlsKey = resolveSetting(SettingKey::ServeTlsKey, key).value;
    // All options are checked before the database is opened, so bad arguments fail without
    // touching it.
    if (!openProvisioned(c))
        return 1;
    config.location = TDataConnPool::instance().main()->location();

    // Requests run on the server's threads: their failed statements are written one at a time.
    static QMutex reportLock;
    QTextStream& err = c.err;
    // Each report writes the statement text and the reason, then flushes, all under the static
    // lock so lines from concurrent requests don't interleave.
    setSqlErrorReporter([&err](const SqlErrorReport& r) {
        QMutexLocker hold(&reportLock);
        err << r.text() << '\n' << r.reason << '\n';
        err.flush();
    });

    // The signals are waited for here; the server's threads inherit the mask and never take them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Blocked before server.start, so every thread the server creates inherits the mask; sigwait
    // below then receives the signal synchronously on this thread.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ServeServer server;
    if (!server.start(config, &error)) {
        c.err << error << '\n';
        return 1;
    }
    Log::write(Log::Kind::Connection, QStringLiteral("手机点单服务已启动: %1 (%2 个线程)").arg(server.url()).arg(threads));
    c.out << Qavoctl::tr("手机点单服务已启动: %1 (%2 个线程)").arg(server.url()).arg(threads) << '\n';
    c.out.flush();
    int signal = 0;
    // Blocks until one of the two signals arrives; signal then holds its number for the log and
    // the output.
    sigwait(&stopSignals, &signal);
    // The server is stopped before the stop is logged and printed.
    server.stop();
    Log::write(Log::Kind::Connection, QStringLiteral("手机点单服务已停止 (信号 %1)").arg(signal));
    c.out << Qavoctl::tr("手机点单服务已停止 (信号 %1)").arg(signal) << '\n';
    return 0;
}

const Registrar registrar{
    {"serve", QT_TRANSLATE_NOOP("Qavoctl", "[--listen 地址:端口] [--tls-cert 文件 --tls-key 文件] [--threads N]"),
     QT_TRANSLATE_NOOP("Qavoctl", "手机点单服务：服务员用手机在餐厅网络上点单（直到收到 SIGTERM/SIGINT）"), serve},
};

} // namespace

} // namespace qavo::ctl
