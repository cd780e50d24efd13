// SPDX-License-Identifier: MIT
// Replacing a file so that a crash or a full disk leaves the old one or the new one, never half.
#pragma once

#include <QByteArray>
#include <QString>

class FileSystem;

// Replaces a file with new bytes: written beside it under a name of its own, synced, renamed over
// it, and the folder synced. Every call's result is checked; a failure at any point leaves the old
// file as it was and throws the runtime's error: 61 "Disk full" where the system says so, 70
// "Permission denied" when no new file may be made there, 75 for every other failure.
class CheckedSave
{
public:
    explicit CheckedSave(FileSystem& files) : m_files(files) {}

    void replace(const QString& path, const QByteArray& content);

private:
    QString createTemporary(const QString& target, int* fd);
    void writeAll(int fd, const QByteArray& content);
    QString linkBackup(const QString& target);
    int syncFolder(const QString& folder);

    FileSystem& m_files;
};
