#pragma once
// The readers under test take a file name: each input is written to one scratch file per process.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <unistd.h>

namespace qavo::fuzz {

inline QString scratchFile(const char* suffix)
{
    static QString path;
    if (path.isEmpty()) {
        // /dev/shm keeps the many small writes off the disk.
        const QString dir = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        path = QStringLiteral("%1/qavo-fuzz-%2%3").arg(dir).arg(getpid()).arg(QLatin1String(suffix));
        static const QByteArray name = QFile::encodeName(path);
        std::atexit([] { ::unlink(name.constData()); });
    }
    return path;
}

inline QString writeScratch(const char* suffix, const QByteArray& bytes)
{
    const QString path = scratchFile(suffix);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
    return path;
}

} // namespace qavo::fuzz
