// SPDX-License-Identifier: MIT
#include "platform/core/InstanceLock.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/tippora.lock");
}
} // namespace

FileInstanceLock::FileInstanceLock() : m_path(defaultLockPath()) {}

FileInstanceLock::FileInstanceLock(const QString& lockPath) : m_path(lockPath) {}

bool FileInstanceLock::acquire()
{
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock whose owner process is gone counts as stale and is taken over by tryLock.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
}
