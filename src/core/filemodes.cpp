/*
 * Keeps files owner-only on POSIX. A process-wide umask keeps group and other bits off new files,
 * createPrivateFile makes a new 0600 file and leaves an existing one alone, and makePrivate sets
 * 0600 on a file already there. Failures return false with a message built from errno.
 */
#include "filemodes.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qavo {

namespace {

bool failed(QString* error, const QString& path)
{
    if (error)
        *error = QCoreApplication::translate("Files", "无法创建文件 %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

} // namespace

// Clearing every group and other bit turns a 0666 file into 0600 and a 0777 folder into 0700.
void keepNewFilesPrivate()
{
    ::umask(S_IRWXG | S_IRWXO);
}

bool createPrivateFile(const QString& path, QString* error)
{
    // O_EXCL fails with EEXIST on an existing file, which counts as success and leaves its mode
    // untouched.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return errno == EEXIST || failed(error, path);
    // The mode given to open() is narrowed by the mask, never widened; set it outright.
    const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return ok || failed(error, path);
}

bool makePrivate(const QString& path, QString* error)
{
    if (::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0)
        return true;
    if (error)
        *error = QCoreApplication::translate("Files", "无法设置文件权限 %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

} // namespace qavo
