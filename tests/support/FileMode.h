// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The permission bits of a file as the system has them (through links); -1 when it is not there.
inline int modeOf(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// A umask that takes nothing away while it lives, as a careless desktop session has it: whatever is
// private then is so because the program makes it so. Processes started meanwhile inherit it.
class PermissiveUmask
{
public:
    PermissiveUmask() : m_before(::umask(0)) {}
    ~PermissiveUmask() { ::umask(m_before); }
    PermissiveUmask(const PermissiveUmask&) = delete;
    PermissiveUmask& operator=(const PermissiveUmask&) = delete;

private:
    mode_t m_before;
};
