/*
 * Keeps per-driver subscription counts for PostgreSQL notification channels, shared by every
 * ChangeListener in the process. A listener's constructor subscribes the driver on the first use
 * of a channel, and its destructor unsubscribes on the last. renewSubscriptions replays the
 * counted channels after a reconnect. announceChange sends NOTIFY, and each listener filters the
 * driver's notifications by channel and throttles them into changed().
 */
#include "changenotice.h"

#include "connection.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlQuery>

namespace qavo {

const QString DayChannel = QStringLiteral("qavo_day");

namespace {

// Listeners per driver and channel: the driver takes one subscription per channel name.
QHash<QPair<QSqlDriver*, QString>, int>& subscriptions()
{
    static QHash<QPair<QSqlDriver*, QString>, int> counts;
    return counts;
}

DbConnection* connectionOr(DbConnection* connection)
{
    return connection ? connection : currentConnection();
}

} // namespace

void renewSubscriptions(QSqlDriver* driver)
{
    if (!driver || !driver->hasFeature(QSqlDriver::EventNotifications))
        return;
    // A channel is renewed only when it has a count for this driver and the driver does not
    // already report it as subscribed.
    for (auto it = subscriptions().cbegin(); it != subscriptions().cend(); ++it)
        if (it.key().first == driver && !driver->subscribedToNotifications().contains(it.key().second))
            driver->subscribeToNotification(it.key().second);
}

void announceChange(const QString& channel, DbConnection* connection)
{
    DbConnection* c = connectionOr(connection);
    if (!c || c->dialect() != Dialect::Postgres || c->isLost())
        return;
    // Straight to the driver, past the runner: the hint is neither reported nor counted as a
    // statement of the action, and the channel is a fixed identifier, not a value.
    QSqlQuery q(c->database());
    q.exec(QStringLiteral("NOTIFY ") + channel);
}

ChangeListener::ChangeListener(const QString& channel, DbConnection* connection, QObject* parent)
    : QObject(parent), m_channel(channel)
{
    DbConnection* c = connectionOr(connection);
    if (!c || c->dialect() != Dialect::Postgres)
        return;
    QSqlDriver* driver = c->database().driver();
    if (!driver || !driver->hasFeature(QSqlDriver::EventNotifications))
        return;
    // operator[] inserts a zero count, so a refused subscription removes the entry again;
    // otherwise renewSubscriptions would keep trying to subscribe it.
    int& n = subscriptions()[{driver, channel}];
    if (n == 0 && !driver->subscribedToNotifications().contains(channel) && !driver->subscribeToNotification(channel)) {
        subscriptions().remove({driver, channel});
        return;
    }
    ++n;
    m_driver = driver;
    // Dropping the counts when the driver is destroyed keeps a later driver at the same address
    // from inheriting them.
    connect(driver, &QObject::destroyed, this, [driver, channel] { subscriptions().remove({driver, channel}); });
    connect(driver, &QSqlDriver::notification, this, [this](const QString& name, QSqlDriver::NotificationSource, const QVariant&) {
        if (name == m_channel)
            notice();
    });
}

void ChangeListener::notice()
{
    // With no spread, suppose the last changed() was 300 ms ago: the timer waits 750 - 300 = 450
    // ms. Notices that arrive meanwhile find the timer active and add nothing, so the burst gives
    // one changed().
    const bool quiet = !m_lastFired.isValid() || m_lastFired.elapsed() >= CoalesceMs;
    if (quiet && m_spreadMs <= 0) {
        fire();
        return;
    }
    if (!m_pending) {
        m_pending = new QTimer(this);
        m_pending->setSingleShot(true);
        connect(m_pending, &QTimer::timeout, this, &ChangeListener::fire);
    }
    if (!m_pending->isActive())
        m_pending->start(quiet ? int(QRandomGenerator::global()->bounded(m_spreadMs)) : int(CoalesceMs - m_lastFired.elapsed()));
}

void ChangeListener::fire()
{
    if (m_pending)
        m_pending->stop();
    m_lastFired.start();
    emit changed();
}

ChangeListener::~ChangeListener()
{
    if (!m_driver)
        return;
    const auto key = qMakePair(m_driver.data(), m_channel);
    auto it = subscriptions().find(key);
    if (it == subscriptions().end())
        return;
    // Only the last listener's destruction unsubscribes; if the driver is already gone, m_driver
    // is null and the destructor returned early.
    if (--*it <= 0) {
        subscriptions().erase(it);
        m_driver->unsubscribeFromNotification(m_channel);
    }
}

} // namespace qavo
