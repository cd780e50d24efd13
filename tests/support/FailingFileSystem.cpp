// SPDX-License-Identifier: MIT
#include "support/FailingFileSystem.h"

#include <algorithm>

#include <unistd.h>

// Lets each call happen for real, then decides whether the caller sees it fail. Calls of the
// chosen kind that really succeeded are counted in m_seen: with passing = 1 and times = 2 the
// first succeeds, the second and third fail and the fourth succeeds. Callers with something to
// undo ask this directly and keep errno aside meanwhile; the others go through decided().
bool FailingFileSystem::fails(Call call, bool realFailed)
{
    const int realError = errno;
    calls.append(call);
    if (afterCall)
        afterCall(call);
    errno = realError;
    // A call that failed for real keeps its own error.
    if (realFailed || !m_failing || call != m_fault.call)
        return false;
    const int index = m_seen++;
    if (index < m_fault.passing || index >= m_fault.passing + m_fault.times)
        return false;
    errno = m_fault.error;
    return true;
}

// The real call is made while the argument is evaluated, so its effect stands whatever is decided
// here.
template <typename Result> Result FailingFileSystem::decided(Call call, Result result)
{
    return fails(call, result < 0) ? Result(-1) : result;
}

int FailingFileSystem::create(const QByteArray& path, mode_t mode)
{
    const int fd = m_real.create(path, mode);
    if (!fails(Call::Create, fd < 0))
        return fd;
    const int error = errno;
    m_real.close(fd);
    m_real.remove(path);
    errno = error;
    return -1;
}

ssize_t FailingFileSystem::write(int fd, const char* data, size_t size)
{
    if (m_fault.writeLimit >= 0)
        size = std::min(size, static_cast<size_t>(m_fault.writeLimit));
    const ssize_t written = m_real.write(fd, data, size);
    if (!fails(Call::Write, written < 0))
        return written;
    // Taken back: a write that fails wrote nothing.
    const int error = errno;
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    // Written 4 bytes up to offset 14, the file is cut back to 10. ftruncate does not move the
    // offset, hence the second lseek.
    if (end >= written && ::ftruncate(fd, end - written) == 0)
        ::lseek(fd, end - written, SEEK_SET);
    errno = error;
    return -1;
}

int FailingFileSystem::fsync(int fd)
{
    return decided(m_folders.contains(fd) ? Call::SyncFolder : Call::SyncFile, m_real.fsync(fd));
}

int FailingFileSystem::close(int fd)
{
    // Forgotten before closing, because the system may give the same number to an ordinary file
    // next, whose sync would then count as SyncFolder.
    m_folders.remove(fd);
    return decided(Call::Close, m_real.close(fd));
}

int FailingFileSystem::link(const QByteArray& from, const QByteArray& to)
{
    const int result = m_real.link(from, to);
    if (!fails(Call::Link, result != 0))
        return result;
    const int error = errno;
    // Removes only the new name; from stays.
    m_real.remove(to);
    errno = error;
    return -1;
}

int FailingFileSystem::rename(const QByteArray& from, const QByteArray& to)
{
    return decided(Call::Rename, m_real.rename(from, to));
}

int FailingFileSystem::remove(const QByteArray& path)
{
    return decided(Call::Remove, m_real.remove(path));
}

int FailingFileSystem::openFolder(const QByteArray& path)
{
    const int fd = m_real.openFolder(path);
    if (!fails(Call::OpenFolder, fd < 0)) {
        if (fd >= 0)
            m_folders.insert(fd);
        return fd;
    }
    const int error = errno;
    m_real.close(fd);
    errno = error;
    return -1;
}
