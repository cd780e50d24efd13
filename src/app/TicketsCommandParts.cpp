// SPDX-License-Identifier: MIT
#include "app/TicketsCommandParts.h"

#include "app/CommandArguments.h"
#include "app/TicketsCommand.h"
#include "context/AppState.h"
#include "data/cTipporaLite.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace TicketsCommand::Parts {
namespace {
using CommandArguments::Existing;
using CommandArguments::openExisting;

// The stored ticket of that number, as a ticket; none with the reason said and the exit code set.
std::optional<StoredTicket> storedTicket(DrawStore& store, qint64 id, QTextStream& err, int& code)
{
    // The result has two layers: the outer one says whether the read worked, the inner one whether
    // a ticket has that id. A failed read gives Failed and an id without a ticket gives
    // BadArgument. When the ticket is found, code is left untouched, so the caller must set it
    // beforehand.
    const Fetched<std::optional<StoredTicket>> read = TicketStore(store).ticket(id);
    if (!read.ok()) {
        code = failed(err, QCoreApplication::translate("TicketsCommand", "the tickets cannot be read: ") +
                               read.error().text);
        return std::nullopt;
    }
    if (!*read) {
        code = bad(err, QCoreApplication::translate("TicketsCommand", "ticket %1 is not stored.").arg(id));
        return std::nullopt;
    }
    return *read;
}

// "12": a ticket's number.
std::optional<qint64> ticketNumber(const QString& text)
{
    // At most 18 digits, so the largest number is 999999999999999999, which fits a qint64 and lets
    // toLongLong convert without overflow. The first digit is 1 to 9: "12" passes, while "0",
    // "007", "-3" and an empty text give nothing.
    static const QRegularExpression Number(QStringLiteral("^[1-9]\\d{0,17}$"));
    if (!Number.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}
} // namespace

// Returns the code so that a caller can report and leave in one statement. It differs from
// failed() in the exit code alone: this one blames what was typed, the other the data.
int bad(QTextStream& err, const QString& reason)
{
    err << "tippora: " << reason << Qt::endl;
    return BadArgument;
}

int failed(QTextStream& err, const QString& reason)
{
    err << "tippora: " << reason << Qt::endl;
    return Failed;
}

// Appends to tickets and stops at the first one that cannot be converted. After false the list may
// hold those converted earlier, so a caller must not go on with it.
bool readTickets(DrawStore& store, QList<Ticket>& tickets, QTextStream& err)
{
    const TicketStore ticketStore(store);
    const Fetched<QList<StoredTicket>> stored = ticketStore.tickets();
    if (!stored.ok()) {
        err << "tippora: " << QCoreApplication::translate("TicketsCommand", "the tickets cannot be read: ")
            << stored.error().text << Qt::endl;
        return false;
    }
    for (const StoredTicket& s : *stored) {
        QString why;
        const std::optional<Ticket> ticket = Tickets::fromStored(s, &why);
        if (!ticket) {
            err << "tippora: " << why << Qt::endl;
            return false;
        }
        tickets << *ticket;
    }
    return true;
}

// The caller owns the lock and must keep it alive for as long as the act needs the folder. Only a
// bool comes back; the code from failed() is dropped, so callers return Failed themselves.
bool folderFree(FolderLock& lock, const QString& what, QTextStream& err)
{
    if (lock.acquire())
        return true;
    failed(err,
           QCoreApplication::translate(
               "TicketsCommand", "Tippora is running on this data folder; %1 in its window or end it first.")
               .arg(what));
    return false;
}

TicketAct::TicketAct(const QString& dataFolder) : store(dataFolder), lock(dataFolder) {}

// The steps run from cheap to binding: the number is checked before the store is touched, and the
// ticket is read only once the lock is held, so the window cannot change it between this read and
// the act. The caller keeps the TicketAct until the act is over, since it owns both store and
// lock.
int TicketAct::begin(const QString& option, const QString& number, const QString& what, QTextStream& err)
{
    const std::optional<qint64> given = ticketNumber(number);
    if (!given)
        return bad(err, QCoreApplication::translate("TicketsCommand", "--%1: \"%2\" is no ticket number.")
                            .arg(option, number));
    id = *given;
    // With no database there can be no ticket either, so that case gives the same message and code
    // as an unknown number; only a database that could not be opened is Failed.
    if (const Existing opened = openExisting(store, err); opened != Existing::Opened)
        return opened == Existing::Failed
                   ? Failed
                   : bad(err, QCoreApplication::translate("TicketsCommand", "ticket %1 is not stored.")
                                  .arg(id));
    if (!folderFree(lock, what, err))
        return Failed;
    // Stays Done unless storedTicket changes it, so a return of Done means stored holds a ticket.
    int code = Done;
    stored = storedTicket(store, id, err, code);
    return code;
}

// Everything work receives lives on this function's stack: the record is part of data, and the
// save function refers to file. Neither may be kept after work returns. Nothing is written here
// unless work calls the save function, and work's result becomes the exit code.
int withBankroll(const QString& dataFolder, QTextStream& err, const QString& nothingDone,
                 const std::function<int(BankrollRecord&, const BookingStore::SaveFile&)>& work)
{
    AppData data;
    AppState state;
    // The folder and date format are filled in before state is handed to the file object below.
    state.dataFolder = dataFolder;
    state.ShortDateFormat = state.locale.dateFormat(QLocale::ShortFormat);
    const SystemClock clock;
    CommandArguments::ConsoleReporter reporter(err);
    cTipporaLite file(data, state, clock, reporter);
    // Leaves before work is called, so the Bankroll is not touched. The message joins the cause
    // and the caller's nothingDone with "; ".
    if (QString why; CommandArguments::readDataFile(file, &why) != CommandArguments::DataFile::Read)
        return failed(err, why + QStringLiteral("; ") + nothingDone);
    return work(data.BankrollTotals, [&] { return file.WriteLottoFile(); });
}

QString iso(QDate date)
{
    return DrawDates::iso(date);
}

} // namespace TicketsCommand::Parts
