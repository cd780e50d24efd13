// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandLine.h"

#include <QString>

#include <vector>

class QTextStream;

// "--import-draws FILE" and "--export-draws FILE": the draw history from the command line, with no
// display. Both work on the draw database in the data folder, as the Draws window does.
namespace DrawsCommand {

constexpr int Clean = 0;
constexpr int LinesLeftOut = 1; // bad lines or conflicts
constexpr int Failed = 2;       // the file or the database could not be used; nothing changed

// Imports the good lines; prints "imported N, unchanged U, conflicts C, bad B" on out, and each bad line
// and conflict on err with its line number.
int importDraws(const QString& file, const QString& dataFolder, QTextStream& out, QTextStream& err);
// Writes every stored draw to the file.
int exportDraws(const QString& file, const QString& dataFolder, QTextStream& err);

// The two as entries of the command line.
std::vector<CommandLine::Command> commands();

} // namespace DrawsCommand
