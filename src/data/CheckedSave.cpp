// SPDX-License-Identifier: MIT
// Writes beside the file, syncs and renames over it, each system call checked.
#include "data/CheckedSave.h"

#include "data/SaveLeftovers.h"
#include "platform/core/FileSystem.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/RegularFile.h"
#include "platform/core/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>

namespace {
RuntimeError fileError(int error)
{
    return RuntimeError(error == ENOSPC || error == EDQUOT ? Err::DiskFull : Err::PathFileAccess);
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The file a link points to: a save through a link replaces that file, and the checks look at it.
QString saveTarget(const QString& path)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    return target.isEmpty() ? path : target;
}
} // namespace

QString CheckedSave::createTemporary(const QString& target, int* fd)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = SaveLeftovers::temporaryName(target);
        *fd = m_files.create(encoded(name), PrivateFiles::FileMode);
        if (*fd >= 0)
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

void CheckedSave::writeAll(int fd, const QByteArray& content)
{
    // A short write is no failure: the rest follows, and a full disk shows at the next call.
    const char* data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        errno = 0;
        const ssize_t written = m_files.write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw fileError(errno);
        data += written;
        left -= written;
    }
}

// A second name for the file a save replaces, so that a save whose rename may not last can put the
// old file back.
QString CheckedSave::linkBackup(const QString& target)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = SaveLeftovers::temporaryName(target);
        if (m_files.link(encoded(target), encoded(name)) == 0)
            return name;
        if (errno != EEXIST)
            return {}; // no old file, or a file system without links: nothing to put back
    }
    return {};
}

// 0, or the system's error: the rename is on disk only once its folder is.
int CheckedSave::syncFolder(const QString& folder)
{
    const int fd = m_files.openFolder(encoded(folder));
    if (fd < 0)
        return 0; // a folder that cannot be opened for reading cannot be synced either
    const int error = m_files.fsync(fd) == 0 ? 0 : errno;
    m_files.close(fd);
    // Some file systems do not sync folders at all; that is not a failed save.
    return error == EINVAL || error == ENOTSUP ? 0 : error;
}

void CheckedSave::replace(const QString& path, const QByteArray& content)
{
    const QString target = saveTarget(path);
    if (!RegularFile::replaceable(target))
        throw RuntimeError(Err::PathFileAccess); // a folder, FIFO or device is never replaced by a file
    int fd = -1;
    const QString temporary = createTemporary(target, &fd);
    if (temporary.isEmpty()) {
        if (errno == EACCES || errno == EPERM || errno == EROFS)
            throw RuntimeError(Err::PermissionDenied);
        throw fileError(errno); // a disk without room for one more file is full too
    }
    bool renamed = false;
    const auto dropTemporary = qScopeGuard([&] {
        if (fd >= 0)
            m_files.close(fd);
        if (!renamed)
            m_files.remove(encoded(temporary));
    });
    // The user's alone whatever the umask, and an older file readable by others is so no longer.
    PrivateFiles::restrict(fd);
    writeAll(fd, content);
    if (m_files.fsync(fd) != 0)
        throw fileError(errno);
    const int closing = fd;
    fd = -1; // closed even when the close fails
    if (m_files.close(closing) != 0)
        throw fileError(errno);

    const QString backup = linkBackup(target);
    const auto dropBackup = qScopeGuard([&] {
        if (!backup.isEmpty())
            m_files.remove(encoded(backup));
    });
    // A rename or folder sync that fails may still have reached the disk: the old file goes back
    // under its name, and the player is told.
    const auto putBack = [&](int error) {
        if (!backup.isEmpty())
            m_files.rename(encoded(backup), encoded(target));
        return fileError(error);
    };
    if (m_files.rename(encoded(temporary), encoded(target)) != 0)
        throw putBack(errno);
    renamed = true;
    if (const int error = syncFolder(QFileInfo(target).path()); error != 0)
        throw putBack(error);
}
