// SPDX-License-Identifier: MIT
#include "platform/core/RegularFile.h"

#include "platform/core/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {
// Opens and replaces files only where stat, which follows links, finds a regular file behind the
// name. Reading goes through a check by name, a non-blocking open and a second check on the
// descriptor, which is then handed to the caller's QFile. Replacing checks the target first, then
// streams the caller's bytes into a QSaveFile, so the old content stays until the commit. The
// message helpers look the path up anew, so they describe what is there when they are asked.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "a device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "a socket");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "a folder");
    return QCoreApplication::translate("RegularFile", "no regular file");
}
} // namespace

Status openForReading(QFile& file, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // An absent name is told apart from a lookup that failed otherwise: ENOENT gives Missing,
    // EACCES gives Failed.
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
    // AutoCloseHandle passes fd to the QFile once this open succeeds; after a refusal the
    // descriptor is still ours and has to be closed by hand.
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
    // The path may have vanished since the caller's check; the kind in brackets is then left out.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QCoreApplication::translate("RegularFile", "%1 is not a regular file").arg(where);
    return QCoreApplication::translate("RegularFile", "%1 is not a regular file (%2)")
        .arg(where, kindOf(info.st_mode));
}

QString unusable(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 && errno != ENOENT)
        return QCoreApplication::translate("RegularFile", "%1 cannot be checked: %2")
            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)));
    return notRegular(path);
}

bool replace(const QString& path, const std::function<bool(const Append& append)>& produce, QString* error,
             const QString& privateFolder)
{
    // A FIFO, a device or a link to one is left alone, never replaced by a plain file.
    if (!replaceable(path)) {
        *error = unusable(path) + QCoreApplication::translate("RegularFile", "; nothing is written.");
        return false;
    }
    QSaveFile file(path);
    const auto cannotWrite = [&] {
        *error = QCoreApplication::translate("RegularFile", "%1 cannot be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite();
    // Restricted while the temporary file is still empty, before produce hands over its first
    // byte.
    if (!privateFolder.isEmpty() && PrivateFiles::inFolder(path, privateFolder))
        PrivateFiles::restrict(file.handle());
    bool written = true;
    const bool made = produce([&](const QByteArray& bytes) {
        // Once a write fails or falls short, written stays false and later chunks are skipped,
        // even if produce ignores what append returns.
        written = written && file.write(bytes) == bytes.size();
        return written;
    });
    // Asked before made: produce may have returned false because append did, and then the write
    // error has to be reported, not an empty *error.
    if (!written || !file.flush())
        return cannotWrite();
    if (!made) {
        // The caller says why its bytes could not be made.
        error->clear();
        file.cancelWriting();
        return false;
    }
    return file.commit() || cannotWrite();
}

} // namespace RegularFile
