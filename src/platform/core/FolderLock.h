// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A lock tied to the data folder itself ("Tippora.lock" there), so two copies on one folder cannot run
// together even when their runtime folders differ (two log-ins, a second user on a shared folder).
// The system drops it with the process, however that ends.
class FolderLock
{
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False only when another copy holds the folder. A folder that cannot hold the lock (read-only,
    // a file system without locks) lets the program run.
    bool acquire();

    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};
