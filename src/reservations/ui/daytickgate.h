#pragma once
// Whether a day screen's refresh tick has anything to read. On PostgreSQL every change to the
// day's reservations and rooms is announced, and a notice reloads the screen at once, so a tick
// that heard nothing since the last reload would read the same rows again: at fifty workstations
// that was most of the ticks' statements. A tick still reads when
// - nothing is announced (SQLite, or the subscription was refused): the timer is all there is;
// - a notice came that no reload has followed yet (the reload was busy or failed);
// - the chosen filters are not the ones last read (the list's day part chosen without a room
//   type acts at the next tick);
// - a day part began since the last reload: the due rooms have to be held then;
// - the last reload is older than FullReloadMs: a notice sent while this workstation's
//   connection was being opened anew is lost, and this bounds what that costs.
#include <QDateTime>
#include <QString>

#include "core/dayparts.h"

namespace qavo {

class DayTickGate {
public:
    static constexpr qint64 FullReloadMs = 60000;

    // A change notice arrived.
    void noticed() { m_noticed = true; }

    // The listing was read with these filters at this time.
    void reloaded(const QString& filters, const QDateTime& now)
    {
        m_noticed = false;
        m_filters = filters;
        m_at = now;
    }

    bool due(bool listening, const QString& filters, const QDateTime& now) const
    {
        if (!listening || m_noticed || !m_at.isValid() || filters != m_filters)
            return true;
        if (now.date() != m_at.date() || dayPartOf(now) != dayPartOf(m_at))
            return true;
        return m_at.msecsTo(now) >= FullReloadMs || now < m_at;
    }

private:
    bool m_noticed = false;
    QString m_filters;
    QDateTime m_at;
};

} // namespace qavo
