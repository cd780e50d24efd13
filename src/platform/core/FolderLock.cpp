// SPDX-License-Identifier: MIT
#include "platform/core/FolderLock.h"

#include "platform/core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const QString& folder) : m_path(folder + QStringLiteral("/Tippora.lock")) {}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FolderLock::acquire()
{
    if (m_fd >= 0)
        return true;
    // A first run of an installed copy has no data folder yet; it is made a moment early here.
    PrivateFiles::makeFolder(QFileInfo(m_path).path());
    const QByteArray name = QFile::encodeName(m_path);
    // Another user's lock file can be read though not written; a lock needs no more.
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error != EWOULDBLOCK;
    }
    m_fd = fd;
    return true;
}
