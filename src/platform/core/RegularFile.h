// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

// The one way the program opens a file it reads and checks a file it replaces. Only a regular file
// (or a link to one) is used: a FIFO would wait for a writer for ever, a device never ends or
// swallows what is written, and a socket or folder is no file at all.
namespace RegularFile {

enum class Status { Opened, Missing, NotRegular, Failed };

// Opens path read-only without waiting on it; the type is checked again on what was opened, since
// the name may be replaced in between.
Status openForReading(QFile& file, const QString& path);

// Whether a save may put a new file under path: nothing is there yet, or a regular file (through links).
bool replaceable(const QString& path);

// "/x/out.csv is not a regular file (a FIFO)" and the like, for the messages of the callers.
QString notRegular(const QString& path);

// Why replaceable(path) said no: notRegular, or what kept the name from being looked up at all
// ("/x/out.csv cannot be checked: Permission denied"), which is no "nothing there".
QString unusable(const QString& path);

// Writes a file the player named through a temporary one that replaces it only when complete. produce
// hands its bytes to append as they come (append returns false once the file cannot be written) and
// returns false when it could not make them all: then the target stays as it was and *error is empty.
// A target that is not replaceable, or a file that cannot be written, sets *error. A file written into
// privateFolder (the data folder) is the user's alone; elsewhere it is as the umask and the file it
// replaces have it.
using Append = std::function<bool(const QByteArray& bytes)>;
bool replace(const QString& path, const std::function<bool(const Append& append)>& produce, QString* error,
             const QString& privateFolder = {});

} // namespace RegularFile
