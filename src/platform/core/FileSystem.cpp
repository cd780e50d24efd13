// SPDX-License-Identifier: MIT
#include "platform/core/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

namespace {
// Passes each file operation straight to its POSIX call, with no retry and no error handling of
// its own. Callers get at it through real().
class SystemFileSystem final : public FileSystem
{
public:
    int create(const QByteArray& path, mode_t mode) override
    {
        // An existing name makes this fail with EEXIST; the mode is still reduced by the process's
        // umask.
        return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    }
    // May write fewer bytes than asked, so the caller has to continue with the rest.
    ssize_t write(int fd, const char* data, size_t size) override { return ::write(fd, data, size); }
    int fsync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
    int link(const QByteArray& from, const QByteArray& to) override
    {
        // Unlike rename, which replaces an existing target, this fails when the new name is taken.
        return ::link(from.constData(), to.constData());
    }
    int rename(const QByteArray& from, const QByteArray& to) override
    {
        return ::rename(from.constData(), to.constData());
    }
    int remove(const QByteArray& path) override { return ::unlink(path.constData()); }
    int openFolder(const QByteArray& path) override
    {
        return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
};
} // namespace

FileSystem& FileSystem::real()
{
    // Built on the first call and shared from then on; it holds no state.
    static SystemFileSystem system;
    return system;
}
