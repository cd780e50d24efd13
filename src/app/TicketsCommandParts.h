// SPDX-License-Identifier: MIT
#pragma once

#include "data/BookingStore.h"
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "platform/core/FolderLock.h"
#include "play/Ticket.h"
#include "play/TicketBooking.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QTextStream;

// What the ticket commands share: their ways of saying no, the tickets read, the data folder held and
// the Bankroll read and written back as the window does it.
namespace TicketsCommand::Parts {

// The reason said on err; the exit code BadArgument.
int bad(QTextStream& err, const QString& reason);
// The reason said on err; the exit code Failed.
int failed(QTextStream& err, const QString& reason);

// The stored tickets as tickets; false with the reason on err when one of them makes none.
bool readTickets(DrawStore& store, QList<Ticket>& tickets, QTextStream& err);

// The window writes the data file from what it holds: a command that changes the Bankroll or the
// tickets while it runs would lose what one of them did. what names the act for the player.
bool folderFree(FolderLock& lock, const QString& what, QTextStream& err);

// What an act on one stored ticket begins with: its number read, the store opened, the data folder
// held as --book holds it, the ticket read.
struct TicketAct
{
    explicit TicketAct(const QString& dataFolder);
    // Done when all of that is so; else the exit code, the reason said on err.
    int begin(const QString& option, const QString& number, const QString& what, QTextStream& err);
    DrawStore store;
    FolderLock lock;
    qint64 id = 0;
    std::optional<StoredTicket> stored;
};

// Reads the Bankroll from the data file and hands it to work with the save that writes it back, as a
// booking in the window does; a data file that cannot be read changes nothing, and says so in nothingDone.
int withBankroll(const QString& dataFolder, QTextStream& err, const QString& nothingDone,
                 const std::function<int(BankrollRecord&, const BookingStore::SaveFile&)>& work);

QString iso(QDate date);

} // namespace TicketsCommand::Parts
