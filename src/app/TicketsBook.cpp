// SPDX-License-Identifier: MIT
// --book: every checked ticket draw into the Bankroll, the data file written back as the window writes it.
#include "app/TicketsCommand.h"

#include "app/CommandArguments.h"
#include "app/TicketsCommandParts.h"
#include "platform/core/Clock.h"
#include "play/BookingReport.h"
#include "play/CheckReport.h"
#include "play/TicketBooking.h"

#include <QCoreApplication>
#include <QTextStream>

namespace TicketsCommand {
using namespace Parts;
using CommandArguments::Existing;
using CommandArguments::openExisting;

// Booking runs inside withBankroll, which hands the callback the totals and the function that
// saves them. The store is opened first and the folder lock taken second, so a folder with nothing
// to book is answered without the lock.
int book(const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    // Shared by the run that finds no store and the one that books, so both print the same line
    // and end with Done.
    const auto booked = [&](qint64 changed, qint64 staked, qint64 won) {
        out << "booked " << changed << ", staked " << CheckMoney::plain(staked) << ", won "
            << CheckMoney::plain(won) << '\n';
        return Done;
    };
    DrawStore store(dataFolder);
    // Only Failed is an error here. Any other outcome short of Opened means there is nothing to
    // book, which is reported as zeros and counts as success.
    if (const Existing opened = openExisting(store, err); opened != Existing::Opened)
        return opened == Existing::Failed ? Failed : booked(0, 0, 0);
    // Declared at function level so that it outlives the withBankroll call below.
    FolderLock lock(dataFolder);
    if (!folderFree(lock, QCoreApplication::translate("TicketsCommand", "book"), err))
        return Failed;
    return withBankroll(
        dataFolder, err, QCoreApplication::translate("TicketsCommand", "nothing was booked."),
        [&](BankrollRecord& totals, const BookingStore::SaveFile& save) {
            const TicketBookingResult result = TicketBooking::bookTickets(store, 0, SystemClock().now(), totals, save);
            if (!result.ok) {
                // The reason, then what became of the run: a player stopping here knows where the Bankroll is.
                QString why = result.error;
                // The reason goes in mid-sentence, before "; %2.", so its own full stop has to go:
                // "disk full." becomes "disk full; ...".
                if (why.endsWith(QLatin1Char('.')))
                    why.chop(1);
                return failed(err, QCoreApplication::translate("TicketsCommand",
                                                               "the tickets cannot be booked: %1; %2.")
                                       .arg(why.replace(QLatin1Char('\n'), QLatin1String("; ")),
                                            BookingReport::notMade(result.outcome)));
            }
            // Draws left out do not fail the run: they are noted on err, and the rest is still
            // reported with Done.
            if (result.unbookable > 0)
                err << "tippora: "
                    << QCoreApplication::translate(
                           "TicketsCommand",
                           "%1 ticket draws were not booked: their amounts are too large to add up.")
                           .arg(result.unbookable)
                    << Qt::endl;
            return booked(result.changed, result.stakedCents, result.wonCents);
        });
}

} // namespace TicketsCommand
