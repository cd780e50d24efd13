// SPDX-License-Identifier: MIT
#include "platform/core/RegularFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    return QStringLiteral("no regular file");
}
} // namespace

Status openForReading(QFile& file, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT ? Status::Missing : Status::Failed;
    if (!S_ISREG(info.st_mode))
        return Status::NotRegular;
    // O_NONBLOCK: should a FIFO take the name after the check, the open still returns at once.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Status::Missing : Status::Failed;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Status::NotRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Status::Failed;
    }
    return Status::Opened;
}

bool replaceable(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

QString notRegular(const QString& path)
{
    struct stat info = {};
    const QString where = QDir::toNativeSeparators(path);
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("%1 is not a regular file").arg(where);
    return QStringLiteral("%1 is not a regular file (%2)").arg(where, kindOf(info.st_mode));
}

} // namespace RegularFile
