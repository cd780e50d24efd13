// SPDX-License-Identifier: MIT
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The previous-instance test: the first copy holds a lock file in the user's runtime folder.
class InstanceLock
{
public:
    virtual ~InstanceLock() = default;
    // True when this is the only copy; the lock is then held until the object goes.
    virtual bool acquire() = 0;
};

class FileInstanceLock : public InstanceLock
{
public:
    FileInstanceLock(); // $XDG_RUNTIME_DIR (or the temp folder)/tippora.lock
    explicit FileInstanceLock(const QString& lockPath);
    bool acquire() override;

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
