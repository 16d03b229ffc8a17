/*
 * Runs a loopback TCP listener that acts as a kitchen printer and turns the bytes it received back
 * into tickets. up() binds and listens, then starts a thread that accepts one connection at a
 * time, reads it to end of stream and appends it to m_received under m_lock; down() stops and
 * joins that thread. m_pending counts a connection still being read, so tickets() can wait until
 * nothing is in flight, while texts() and raw() take whatever has arrived so far.
 */
#include "fakekitchenprinter.h"

#include "core/gbk.h"

#include <QMutexLocker>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qavo::test {

QList<Slip> decodeTickets(const QByteArray& s)
{
    QList<Slip> out;
    QByteArray text;
    Slip cur;
    // Splits the collected text at newlines, drops empty lines and decodes each remaining line
    // from GBK into the current slip.
    const auto flush = [&] {
        for (const QByteArray& l : text.split('\n'))
            if (!l.isEmpty())
                cur.lines << fromGbk(l);
        text.clear();
    };
    for (qsizetype i = 0; i < s.size();) {
        const uchar c = uchar(s[i]);
        if (c == 0x1b && i + 1 < s.size() && s[i + 1] == '@') {
            cur = Slip();
            i += 2;
        } else if (c == 0x1c && i + 1 < s.size() && s[i + 1] == '&') {
            i += 2;
        } else if (c == 0x1d && i + 1 < s.size() && s[i + 1] == '!') {
            // Skips the two command bytes and the one parameter byte that follows them.
            i += 3;
        } else if (c == 0x1b && i + 1 < s.size() && s[i + 1] == 'd') {
            i += 3;
        } else if (c == 0x1d && i + 1 < s.size() && s[i + 1] == 'V') {
            // Only a cut emits a slip, so any bytes after the last GS V form no slip.
            flush();
            cur.cut = true;
            out << cur;
            cur = Slip();
            // Skips GS V and the two bytes after it.
            i += 4;
        } else {
            text += char(c);
            ++i;
        }
    }
    return out;
}

void FakePrinter::up()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // With port 0 the system picks a free port, which is read back below and kept, so a later up()
    // after down() binds the same port.
    a.sin_port = htons(quint16(port));
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        qWarning("fake printer cannot bind");
    socklen_t len = sizeof a;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    ::listen(m_fd, 16);
    m_stop = false;
    m_thread = std::thread([this] {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            // The 50 ms timeout lets the loop notice m_stop even when no connection ever comes.
            if (::poll(&p, 1, 50) != 1)
                continue;
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                continue;
            ++m_pending;
            QByteArray job;
            char buf[65536];
            for (ssize_t n; (n = ::read(c, buf, sizeof buf)) > 0;)
                job.append(buf, int(n));
            ::close(c);
            QMutexLocker lock(&m_lock);
            m_received += job;
            --m_pending;
        }
    });
}

void FakePrinter::down()
{
    if (!m_thread.joinable())
        return;
    m_stop = true;
    m_thread.join();
    ::close(m_fd);
}

QList<Slip> FakePrinter::tickets()
{
    QByteArray seen;
    // Returns once four 25 ms polls in a row see no new bytes and no open connection, or after 100
    // polls (about 2.5 s) in any case.
    for (int quiet = 0, waited = 0; quiet < 4 && waited < 100; ++waited) {
        QTest::qSleep(25);
        QMutexLocker lock(&m_lock);
        quiet = (m_received == seen && m_pending == 0) ? quiet + 1 : 0;
        seen = m_received;
    }
    return decodeTickets(seen);
}

QStringList FakePrinter::texts()
{
    QStringList out;
    for (const Slip& s : decodeTickets(raw()))
        out << s.text();
    return out;
}

QByteArray FakePrinter::raw()
{
    QMutexLocker lock(&m_lock);
    return m_received;
}

} // namespace qavo::test
