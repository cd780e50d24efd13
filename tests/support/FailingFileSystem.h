// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/FileSystem.h"

#include <QList>
#include <QSet>

#include <cerrno>
#include <functional>

// The system's own calls, each of which a test may fail. Every call runs on the real file system
// first; only then is its outcome decided, so that the code under test meets its real effects.
// A failed create, write, link or folder open undoes what the real call made (such a failure
// leaves nothing); a failed sync, close, rename or removal keeps it, as an error the system
// reports after the work was done.
class FailingFileSystem : public FileSystem
{
public:
    enum class Call { Create, Write, SyncFile, Close, Link, Rename, Remove, OpenFolder, SyncFolder };
    struct Fault
    {
        Call call = Call::Write;
        int error = EIO;
        int passing = 0; // calls of that kind that succeed before the first that fails
        int times = 1;   // calls that fail then; those after succeed again
        // When not negative, no write hands more than this many bytes to the system: a short write.
        qint64 writeLimit = -1;
    };

    FailingFileSystem() = default;
    explicit FailingFileSystem(const Fault& fault) : m_fault(fault), m_failing(true) {}

    int create(const QByteArray& path, mode_t mode) override;
    ssize_t write(int fd, const char* data, size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int link(const QByteArray& from, const QByteArray& to) override;
    int rename(const QByteArray& from, const QByteArray& to) override;
    int remove(const QByteArray& path) override;
    int openFolder(const QByteArray& path) override;

    // Every call made, in order.
    QList<Call> calls;
    // Runs after each real call, before its outcome is decided (a test ends the process there).
    std::function<void(Call)> afterCall;

private:
    // Records the call; whether it fails (errno is set then) when the real one did not.
    bool fails(Call call, bool realFailed);
    template <typename Result> Result decided(Call call, Result result);

    FileSystem& m_real = FileSystem::real();
    Fault m_fault;
    bool m_failing = false;
    int m_seen = 0;
    QSet<int> m_folders;
};
