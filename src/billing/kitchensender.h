#pragma once
// Sends queued kitchen tickets to their stations' printers, one sender per workstation, on a
// thread of its own with its own connection, so a printer that does not answer never holds the
// ordering window. Both databases hand each ticket to one sender at a time (see kitchen.h).
#include "kitchen.h"

#include "core/dblocation.h"


#include <atomic>
#include <functional>

class QObject;
class QThread;

namespace qavo {

// Raw bytes to "host", "host:port" (9100 by default) or a device file; connecting and writing
// each give up after a few seconds. True once the printer has taken every byte.
bool sendKitchenBytes(const QByteArray& bytes, const QString& target, QString* error);

// A PDF destination needs Qt Gui, which the data layer does not link: the windows' library
// installs the writer. Without one a PDF destination fails.
using KitchenPdfWriter = std::function<bool(const KitchenTicket& ticket, const QString& folder, QString* path, QString* error)>;
void setKitchenPdfWriter(KitchenPdfWriter writer);

// Prints one ticket where the route says.
bool deliverKitchenTicket(const KitchenTicket& ticket, const KitchenRoute& route, QString* error);

// Called between the printer taking a ticket and the ticket being marked sent (tests only).
void setKitchenAfterSendHook(std::function<void(const KitchenClaim&)> hook);

// One round on the current connection: claims and sends due tickets until none is due (at most
// `limit`). Gives the number sent; failures are queued again and logged.
int sendDueKitchenTickets(const QString& workstation, int limit = 100);

// This workstation's name in the outbox: the host name.
QString kitchenWorkstation();

class KitchenSender {
public:
    static KitchenSender& instance();
    // Starts the thread: its own connection to the location, this workstation's earlier claims
    // due again, then a round every second (and at once after wake()).
    void start(const DbLocation& location, const QString& workstation = kitchenWorkstation());
    void stop();
    bool running() const;
    // A line was saved: no need to wait for the next second.
    void wake();

private:
    KitchenSender() = default;
    ~KitchenSender();
    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr;
};

} // namespace qavo
