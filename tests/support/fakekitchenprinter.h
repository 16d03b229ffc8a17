#pragma once
// A kitchen printer on loopback for the tests, and a reader of what it was sent.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

namespace qavo::test {

// One ticket as the kitchen reads it: its text lines, the size commands dropped.
struct Slip {
    QStringList lines;
    QString text() const { return lines.join(QLatin1Char('\n')); }
    bool has(const QString& s) const { return text().contains(s); }
    bool cut = false;
};

// Takes apart what a printer received: ESC @ starts a ticket, GS V cuts it.
QList<Slip> decodeTickets(const QByteArray& s);

// Keeps every ticket it is sent; can be switched off (connections refused) and on again on the
// same port.
class FakePrinter {
public:
    FakePrinter() { up(); }
    ~FakePrinter() { down(); }
    FakePrinter(const FakePrinter&) = delete;
    FakePrinter& operator=(const FakePrinter&) = delete;

    void up();
    void down();
    QString target() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    // What has arrived once the printer has read everything sent so far (a connection the
    // sender has finished may still be unread for a moment).
    QList<Slip> tickets();
    // The tickets' texts as they stand now, for polling.
    QStringList texts();
    QByteArray raw();
    int port = 0;

private:
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_pending{0};
    std::thread m_thread;
    QMutex m_lock;
    QByteArray m_received;
};

} // namespace qavo::test
