// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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

// The exit code when the arguments hold one of the two commands (run then); empty otherwise.
std::optional<int> run(const QStringList& arguments, const QString& dataFolder, QTextStream& out,
                       QTextStream& err);
// Whether the arguments name one of them: then the program makes no window system connection.
bool wanted(int argc, char** argv);

} // namespace DrawsCommand
