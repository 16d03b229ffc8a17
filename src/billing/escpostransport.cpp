/*
 * Delivers a finished ESC/POS byte stream either to a device file or over TCP, with every wait
 * bounded by the caller's timeouts. sendEscPosBytes reads the target and either opens the file
 * non-blocking or hands host and port to sendOverTcp. Both paths end in writeAll, which polls for
 * writability and writes until every byte is out or the single write deadline passes. A failure
 * comes back as false, with a readable reason in *error.
 */
#include "escpostransport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qavo {

namespace {

bool writeAll(int fd, const QByteArray& bytes, bool socket, int writeMs, QString* error)
{
    // One deadline covers the whole buffer, so a printer that takes a few bytes at a time cannot
    // stretch the write past writeMs.
    QDeadlineTimer deadline(writeMs);
    qsizetype done = 0;
    while (done < bytes.size()) {
        pollfd p{fd, POLLOUT, 0};
        if (deadline.hasExpired() || ::poll(&p, 1, int(deadline.remainingTime())) != 1) {
            *error = QCoreApplication::translate("EscPos", "打印机没有接收数据");
            return false;
        }
        // A socket whose printer hung up must give an error, not SIGPIPE.
        const ssize_t n = socket ? ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL)
                                 : ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // An interrupted or would-block write goes back to poll with whatever time is left.
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        done += n;
    }
    return true;
}

bool sendOverTcp(const QByteArray& bytes, const QString& host, const QString& port, const EscPosTimeouts& timeouts, QString* error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int rc = ::getaddrinfo(host.toUtf8().constData(), port.toUtf8().constData(), &hints, &found); rc != 0) {
        *error = QStringLiteral("%1: %2").arg(host, QString::fromLocal8Bit(::gai_strerror(rc)));
        return false;
    }
    bool sent = false;
    // Tries each resolved address in turn until one takes all the bytes; *error keeps the reason
    // from the last address tried.
    for (addrinfo* a = found; a && !sent; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (!connected && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int soError = 0;
            socklen_t len = sizeof soError;
            // The non-blocking connect is finished once the socket turns writable, and SO_ERROR
            // then tells whether it really connected, since a refused connection also wakes poll.
            connected = ::poll(&p, 1, timeouts.connectMs) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0;
            if (!connected)
                *error = QCoreApplication::translate("EscPos", "无法连接 %1:%2%3").arg(host, port,
                                                            soError ? QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(soError))
                                                                    : QString());
        } else if (!connected) {
            *error = QCoreApplication::translate("EscPos", "无法连接 %1:%2: %3").arg(host, port, QString::fromLocal8Bit(std::strerror(errno)));
        }
        sent = connected && writeAll(fd, bytes, true, timeouts.writeMs, error);
        if (sent) {
            // The printer has taken everything once our side of the stream is shut and drained.
            ::shutdown(fd, SHUT_WR);
        }
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return sent;
}

} // namespace

bool sendEscPosBytes(const QByteArray& bytes, const QString& target, const EscPosTimeouts& timeouts, const QString& noPrinterText,
                     QString* error)
{
    QString t = target.trimmed();
    // An empty target reports the caller's own message rather than a system error.
    if (t.isEmpty()) {
        *error = noPrinterText;
        return false;
    }
    if (t.startsWith(QLatin1Char('/'))) {
        // Non-blocking: a printer that is off must not hold the sender for ever.
        const int fd = ::open(QFile::encodeName(t).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            *error = QStringLiteral("%1: %2").arg(t, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        const bool ok = writeAll(fd, bytes, false, timeouts.writeMs, error);
        ::close(fd);
        return ok;
    }
    if (t.startsWith(QLatin1String("tcp://")))
        t = t.mid(6);
    QString host = t, port = QStringLiteral("9100");
    const qsizetype colon = t.lastIndexOf(QLatin1Char(':'));
    // Splits at the last colon only when no colon comes before it: "printer:9101" gives host
    // printer and port 9101, and "printer" keeps port 9100. A text with several colons, such as an
    // IPv6 literal, is taken whole as the host.
    if (colon > 0 && !t.left(colon).contains(QLatin1Char(':'))) {
        host = t.left(colon);
        port = t.mid(colon + 1);
    }
    return sendOverTcp(bytes, host, port, timeouts, error);
}

} // namespace qavo
