// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandLine.h"

#include <QString>

#include <vector>

class QCommandLineParser;
class QTextStream;
class SettingsStore;

// "--add-ticket", "--tickets", "--check-tickets [FROM..TO]", "--book", "--end-ticket T", "--delete-ticket T
// [--take-back]" and "--summary [YEAR]": the player's tickets from the command line, with no display, in
// the draw database of the data folder.
namespace TicketsCommand {

constexpr int Done = 0;
constexpr int Failed = 1;      // the draw database could not be used
constexpr int BadArgument = 2; // the reason is on err

// --add-ticket with --tip (one to twelve), --superzahl, --first, --days, --weeks and --stake; prints
// "ticket T". The stake per row is the stake setting unless given.
int addTicket(const QCommandLineParser& parser, const QString& dataFolder, SettingsStore& settings,
              QTextStream& out, QTextStream& err);
// One line per ticket: "ticket T<tab>first=... days=... weeks=...|open sz=D rows=R stake=A".
int listTickets(const QString& dataFolder, QTextStream& out, QTextStream& err);
// One line per stored draw a ticket covers, ticket and tip, oldest first, then the total line; written
// as each is made. period is empty, DATE or FROM..TO.
int checkTickets(const QString& period, const QString& dataFolder, QTextStream& out, QTextStream& err);

// Books every checked, unbooked ticket draw and re-books the stale ones, as one change; prints "booked
// N, staked S, won W". The Bankroll's amounts go to the data file as a booking in the window writes
// them. A run that fails says why and whether nothing was booked or the next start completes it.
int book(const QString& dataFolder, QTextStream& out, QTextStream& err);
// Ends the open ticket T today, as End in the window does; prints "ended ticket T, last day YYYY-MM-DD".
int endTicket(const QString& number, const QString& dataFolder, QTextStream& out, QTextStream& err);
// Deletes ticket T, as Delete in the window does: its bookings stay in force, or with takeBack leave the
// Bankroll first (the data file written as a booking writes it). Prints "deleted ticket T, kept K,
// taken back N, staked S, won W", S and W what the Bankroll moved.
int deleteTicket(const QString& number, bool takeBack, const QString& dataFolder, QTextStream& out,
                 QTextStream& err);

// One line per year of bookings, or of the one year given: "YYYY<tab>draws=D staked=S won=W net=N
// largest=L"; "No booking is stored in YYYY." on err, exit 0, when there is none.
int summary(const QString& year, const QString& dataFolder, QTextStream& out, QTextStream& err);

// The options --add-ticket takes besides --tip and --superzahl.
QList<QCommandLineOption> addTicketOptions();
// --take-back, which goes with --delete-ticket.
QCommandLineOption takeBackOption();
// The seven as entries of the command line.
std::vector<CommandLine::Command> commands();

} // namespace TicketsCommand
