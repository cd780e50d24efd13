// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandLine.h"
#include "data/DrawStore.h"

#include <QString>

#include <vector>

class QTextStream;

// "--import-draws FILE" and "--export-draws FILE": the draw history from the command line, with no
// display. Both work on the draw database in the data folder, as the Draws window does.
namespace DrawsCommand {

constexpr int Clean = 0;
constexpr int LinesLeftOut = 1; // import: bad lines or conflicts beside draws it took or had
// Import: the file or the database could not be used, or the file holds no draw (none, or every one
// bad); nothing changed.
constexpr int Failed = 2;
// Export: the draws could not be read (the store busy, damaged, unreadable) or the file not written;
// the file is left as it was.
constexpr int ExportFailed = 1;
constexpr int ExportRefused = 2; // export: the file named is no regular file; nothing is touched

// Imports the good lines; prints "imported N, unchanged U, conflicts C, bad B" on out, and each bad line
// and conflict on err with its line number.
// Both wait busyTimeoutMs for another Tippora holding the store, then say it is in use.
int importDraws(const QString& file, const QString& dataFolder, QTextStream& out, QTextStream& err,
                int busyTimeoutMs = DrawStore::BusyTimeoutMs);
// Writes every stored draw to the file; the reason of a failure goes to err.
int exportDraws(const QString& file, const QString& dataFolder, QTextStream& err,
                int busyTimeoutMs = DrawStore::BusyTimeoutMs);

// The two as entries of the command line.
std::vector<CommandLine::Command> commands();

} // namespace DrawsCommand
