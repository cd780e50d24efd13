// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <sys/types.h>

// The system calls a save makes, one function each, so that a test can fail any of them where it
// happens. Each returns what its POSIX call returns and leaves errno as that call sets it.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    // A new file opened for writing, never an existing one nor through a link: open(O_CREAT | O_EXCL).
    virtual int create(const QByteArray& path, mode_t mode) = 0;
    virtual ssize_t write(int fd, const char* data, size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int link(const QByteArray& from, const QByteArray& to) = 0;
    virtual int rename(const QByteArray& from, const QByteArray& to) = 0;
    virtual int remove(const QByteArray& path) = 0;
    // A folder opened to be synced: open(O_RDONLY | O_DIRECTORY).
    virtual int openFolder(const QByteArray& path) = 0;

    // The system's own.
    static FileSystem& real();
};
