// SPDX-License-Identifier: MIT
#include "app/TicketsCommand.h"

#include "app/CheckCommand.h"
#include "platform/core/SettingsStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace TicketsCommand {

// Builds a new option on each call instead of sharing one object. The text is translated during
// the call, so a call made before a translator is installed gets the English source text.
QCommandLineOption takeBackOption()
{
    return QCommandLineOption(
        QStringLiteral("take-back"),
        QCoreApplication::translate("TicketsCommand",
                                    "With --delete-ticket: takes the ticket's bookings back out of "
                                    "the Bankroll first."));
}

// Builds the table that ties each option to the function doing its work. Each handler captures
// nothing: the value, the parser, the folder and both streams come from the CommandContext, and
// what the handler returns is the command's exit code. The entries for check-tickets and summary
// end in true and give their option no value name. QCommandLineParser therefore takes no value for
// them itself, yet their handlers still pass c.value on.
std::vector<CommandLine::Command> commands()
{
    // The tip and Superzahl options come from CheckCommand, so both commands spell and describe
    // them alike; an option added in addTicketOptions() reaches this entry without a change here.
    QList<QCommandLineOption> companions{CheckCommand::tipOption(), CheckCommand::superzahlOption()};
    companions << addTicketOptions();
    return {
        {QCommandLineOption(
             QStringLiteral("add-ticket"),
             QCoreApplication::translate("TicketsCommand",
                                         "Stores a ticket of the tips given and prints its number.")),
         [](const CommandContext& c) {
             // Must come before addTicket, which is handed the folder's path. No other entry here
             // creates the folder: the rest work on tickets or bookings already stored and leave a
             // missing folder missing.
             c.layout.createDataFolder();
             QtSettingsStore settings;
             return addTicket(c.parser, c.layout.dataFolder, settings, c.out, c.err);
         },
         companions,
         false,
         {CheckCommand::tipOption().names().constLast()}},
        {QCommandLineOption(QStringLiteral("tickets"),
                            QCoreApplication::translate("TicketsCommand", "Lists the stored tickets.")),
         [](const CommandContext& c) { return listTickets(c.layout.dataFolder, c.out, c.err); }},
        {QCommandLineOption(
             QStringLiteral("check-tickets"),
             QCoreApplication::translate("TicketsCommand",
                                         "Checks the tickets against the stored draws they cover, of all "
                                         "of them or of [DATE|FROM..TO] given after it (yyyy-MM-dd).")),
         [](const CommandContext& c) { return checkTickets(c.value, c.layout.dataFolder, c.out, c.err); },
         {},
         true},
        {QCommandLineOption(
             QStringLiteral("book"),
             QCoreApplication::translate("TicketsCommand",
                                         "Books every checked, unbooked ticket draw into the Bankroll and "
                                         "re-books those whose draw changed since.")),
         [](const CommandContext& c) { return book(c.layout.dataFolder, c.out, c.err); }},
        {QCommandLineOption(
             QStringLiteral("end-ticket"),
             QCoreApplication::translate("TicketsCommand",
                                         "Ends the open ticket T today: it plays no draw after today."),
             QStringLiteral("T")),
         [](const CommandContext& c) { return endTicket(c.value, c.layout.dataFolder, c.out, c.err); }},
        {QCommandLineOption(
             QStringLiteral("delete-ticket"),
             QCoreApplication::translate("TicketsCommand",
                                         "Deletes ticket T. Its bookings stay in the Bankroll, as a deleted "
                                         "ticket's, unless --take-back is given."),
             QStringLiteral("T")),
         [](const CommandContext& c) {
             // isSet looks an option up by its name, so a newly built takeBackOption() finds what
             // was parsed from the companion below. Both have to come from the same function to
             // keep the names equal.
             return deleteTicket(c.value, c.parser.isSet(takeBackOption()), c.layout.dataFolder, c.out,
                                 c.err);
         },
         {takeBackOption()}},
        {QCommandLineOption(
             QStringLiteral("summary"),
             QCoreApplication::translate(
                 "TicketsCommand", "Prints the bookings' totals per year, or of [YEAR] given after it.")),
         [](const CommandContext& c) { return summary(c.value, c.layout.dataFolder, c.out, c.err); },
         {},
         true}};
}

} // namespace TicketsCommand
