#pragma once
// This process's memory as the kernel reports it, for the benchmarks that hold a memory target.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace qavo::bench {

// A line of /proc/self/status in kB ("VmRSS:", "VmHWM:"); -1 when unreadable.
inline qint64 statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Sets the peak back to the present resident size, so that the peak measured is this run's.
inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

inline QString mb(qint64 kb)
{
    return QString::number(double(kb) / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

} // namespace qavo::bench
