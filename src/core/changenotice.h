#pragma once
// Workstations sharing one PostgreSQL database tell each other that reservations, rooms or bills
// changed, so that boards, lists and the calendar reload at once rather than at their next
// timer tick. SQLite serves one workstation: nothing is sent there and nothing arrives.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSqlDriver>
#include <QString>
#include <QTimer>

namespace qavo {

class DbConnection;

// The channel of the day screens: bookings, bill actions, settlements, transfers, rooms held.
extern const QString DayChannel; // "qavo_day"

// Subscribes the driver again to every channel its listeners follow (after the connection was
// opened anew: a new session listens to nothing).
void renewSubscriptions(QSqlDriver* driver);

// Sends a notification on the channel; call it once the transaction has committed. A hint only:
// it is never reported and never fails the caller (a lost one costs the timer's delay).
void announceChange(const QString& channel = DayChannel, DbConnection* connection = nullptr);

// Listens on a channel of a connection while alive. Several listeners on one connection share
// the subscription. changed() comes at once (or within the spread) for a notification after a
// quiet spell, and at most once per CoalesceMs while they keep coming (the last one of a burst
// is never lost): at an evening rush every workstation's every action notifies, and reloading
// on each one made the reloads grow with the square of the workstations. This workstation's
// own are included.
class ChangeListener : public QObject {
    Q_OBJECT
public:
    explicit ChangeListener(const QString& channel = DayChannel, DbConnection* connection = nullptr, QObject* parent = nullptr);
    ~ChangeListener() override;
    // False on SQLite, or when the driver refused the subscription.
    bool listening() const { return bool(m_driver); }

    static constexpr int CoalesceMs = 750;
    // The day screens' spread: every workstation's board and list hear a notice in the same
    // instant, and fifty of them asking the server at once queued behind each other.
    static constexpr int DayScreenSpreadMs = 250;

    // A notice after a quiet spell comes after a random wait below ms instead of at once.
    void setSpread(int ms) { m_spreadMs = ms; }

    // What the driver's notification does: changed() now, or once the spell is over.
    void notice();

signals:
    void changed();

private:
    void fire();

    QString m_channel;
    QPointer<QSqlDriver> m_driver;
    QElapsedTimer m_lastFired;
    QTimer* m_pending = nullptr;
    int m_spreadMs = 0;
};

} // namespace qavo
