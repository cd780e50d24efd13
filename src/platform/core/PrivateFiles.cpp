// SPDX-License-Identifier: MIT
#include "platform/core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

bool makeFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString folder = QDir::cleanPath(path);
    QDir().mkpath(QFileInfo(folder).path());
    const QByteArray name = QFile::encodeName(folder);
    // The mode given to mkdir loses what the umask takes away; chmod sets it whole.
    if (::mkdir(name.constData(), FolderMode) == 0)
        ::chmod(name.constData(), FolderMode);
    return QFileInfo(folder).isDir();
}

void restrictFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        ::chmod(QFile::encodeName(QDir::cleanPath(path)).constData(), FolderMode);
}

void restrict(int fd)
{
    if (fd >= 0)
        ::fchmod(fd, FileMode);
}

void prepare(const QString& path)
{
    // O_NONBLOCK: should a FIFO have taken the name, the open still returns at once, and it is let be.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, FileMode);
    if (fd < 0)
        return; // the library that opens it next says why
    struct stat info = {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        restrict(fd);
    ::close(fd);
}

bool inFolder(const QString& path, const QString& folder)
{
    const QFileInfo file(path);
    const QString parent = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString own = QFileInfo(folder).canonicalFilePath();
    return !own.isEmpty() && parent == own;
}

} // namespace PrivateFiles
