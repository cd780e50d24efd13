// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <sys/types.h>

// The player's rows, bankroll, tickets, bookings and log are nobody else's business: every file the
// program writes in its data folder is the user's alone, whatever the umask, and so is a data folder it
// makes. A folder already there (a portable copy's) keeps the permissions the player gave it.
namespace PrivateFiles {

constexpr mode_t FileMode = 0600;
constexpr mode_t FolderMode = 0700;

// Makes the folder when it is not there, with any folders above it that are missing (those as the umask
// has them); true when it is there afterwards.
bool makeFolder(const QString& path);

// A folder that is there becomes the user's alone (0700); only for the program's own data folder.
void restrictFolder(const QString& path);

// The open file becomes the user's alone. A file system without permissions (a stick's FAT) refuses,
// and the file is written all the same.
void restrict(int fd);

// For a file another library writes in place (SQLite, the PDF printer): made empty when it is missing,
// and the user's alone either way, before that library opens it. Only a regular file is touched.
void prepare(const QString& path);

// Whether path names a file directly in folder, links and "." resolved as far as they exist.
bool inFolder(const QString& path, const QString& folder);

} // namespace PrivateFiles
