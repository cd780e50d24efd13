// SPDX-License-Identifier: MIT
// --tickets, --check-tickets and --summary: what the stored tickets are, what they won and what was booked.
#include "app/TicketsCommand.h"

#include "app/CommandArguments.h"
#include "app/TicketsCommandParts.h"
#include "data/BookingSummary.h"
#include "engine/CheckLine.h"
#include "play/CheckReport.h"
#include "play/Summary.h"
#include "play/TicketCheck.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace TicketsCommand {
using namespace Parts;
using CommandArguments::Existing;
using CommandArguments::openExisting;

// A database that does not exist is no failure: nothing is printed and the exit code is Done. The
// tickets are all converted before the first line is written, so one that cannot be converted
// leaves out empty.
int listTickets(const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    DrawStore store(dataFolder);
    if (const Existing opened = openExisting(store, err); opened != Existing::Opened)
        return opened == Existing::Failed ? Failed : Done;
    QList<Ticket> tickets;
    if (!readTickets(store, tickets, err))
        return Failed;
    for (const Ticket& t : tickets) {
        // A tab follows the ticket's number and spaces part the other fields. A ticket of 4 weeks
        // shows "weeks=4", one without an end "weeks=open".
        out << "ticket " << t.id << "\tfirst=" << DrawDates::iso(t.first)
            << " days=" << Tickets::daysName(t.days)
            << " weeks=" << (t.isOpen() ? QStringLiteral("open") : QString::number(t.weeks))
            << " sz=" << t.superzahl << " rows=" << t.rows() << " stake=" << CheckMoney::plain(t.stakeCents);
        // Written last and only when an end date is set, so the fields before it keep their places
        // on each line.
        if (t.ended.isValid())
            out << " ended=" << DrawDates::iso(t.ended);
        out << '\n';
    }
    return Done;
}

// The period is checked before the store is opened, so a mistyped one is reported even where no
// database exists. A missing database or an empty ticket list is only noted on err; the check then
// runs with no tickets and, if it succeeds, the total line still follows.
int checkTickets(const QString& period, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    // Stays empty when no period is given; the run below then gets two null dates as its bounds.
    std::optional<CommandArguments::Period> within;
    if (!period.isEmpty()) {
        within = CommandArguments::period(period);
        if (!within)
            return bad(err,
                       QCoreApplication::translate(
                           "TicketsCommand", "--check-tickets: \"%1\" is no date yyyy-MM-dd and no period "
                                             "FROM..TO with FROM not after TO.")
                           .arg(period));
    }
    DrawStore store(dataFolder);
    QList<Ticket> tickets;
    if (const Existing opened = openExisting(store, err); opened != Existing::Opened) {
        if (opened == Existing::Failed)
            return Failed;
        err << QCoreApplication::translate("TicketsCommand", "No draws are stored in %1").arg(store.path())
            << Qt::endl;
    } else if (!readTickets(store, tickets, err)) {
        return Failed;
    } else if (tickets.isEmpty()) {
        err << QCoreApplication::translate("TicketsCommand", "No ticket is stored.") << Qt::endl;
    }

    // Each tip's label and numbers are written once, not once a line.
    QList<QStringList> labels;
    // Results find their label by position, as labels[ticketIndex][tip], so this list must keep
    // the order and length of tickets. Tips count from 0 in the code and from 1 in the text: the
    // third tip of ticket 7 is at index 2 and reads "ticket 7 tip 3".
    for (const Ticket& t : tickets) {
        QStringList ofTicket;
        for (int k = 0; k < t.tips.size(); ++k)
            ofTicket << QStringLiteral("ticket %1 tip %2\t%3")
                            .arg(t.id)
                            .arg(k + 1)
                            .arg(TipChecker::text(t.tips[k]));
        labels << ofTicket;
    }
    TicketCheck check(tickets);
    // Starts null, so the first dated result sets the text. Following results of the same date
    // reuse it: twelve tips on one draw format the date once. Results in another order would cost
    // more formatting but still print the right date.
    QDate drawDate;
    QString dateText;
    // Lines go to out while the draws are being read. If reading fails midway, the lines already
    // written stay and the total line is missing; the exit code tells the two cases apart.
    const bool read = check.run(
        store, within ? within->from : QDate(), within ? within->to : QDate(), [&](const TicketResult& r) {
            if (r.draw.date != drawDate) {
                drawDate = r.draw.date;
                dateText = DrawDates::iso(drawDate);
            }
            out << dateText << '\t' << labels[r.ticketIndex][r.tip] << "\thits=" << r.check.hits
                << " sz=" << CheckLine::superzahl(r.check) << '\t' << CheckLine::classes(r.check.classes)
                << '\n';
        });
    if (!read)
        return failed(err, QCoreApplication::translate("TicketsCommand", "the draws cannot be read: ") +
                               store.lastError());
    // Only complete after run has returned, which is why the total line comes last.
    const CheckTotals& totals = check.totals();
    out << CheckLine::total(totals.costCents(), totals.winCents());
    if (totals.anyUnpriced())
        out << " unpriced=" << CheckReport::unpriced(totals.unpriced(), QStringLiteral(","));
    out << '\n';
    return Done;
}

// Prints one line per year found. Nothing booked is an answer and not an error: the note goes to
// err, out stays empty and the exit code is Done.
int summary(const QString& year, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    // 0 stands for every year, both in the query and in the wording of the note below.
    int only = 0;
    if (!year.isEmpty()) {
        static const QRegularExpression Year(QStringLiteral("^\\d{4}$"));
        // "24" fails the pattern and becomes 0. "0000" matches it but converts to 0 as well, so
        // the test below refuses both; otherwise "0000" would silently list all years.
        only = Year.match(year).hasMatch() ? year.toInt() : 0;
        if (only < 1)
            return bad(err,
                       QCoreApplication::translate("TicketsCommand", "--summary: \"%1\" is no year yyyy.")
                           .arg(year));
    }
    // No line at all would read like a summary that failed unseen.
    const auto none = [&] {
        err << (only ? QCoreApplication::translate("TicketsCommand", "No booking is stored in %1.").arg(only)
                     : QCoreApplication::translate("TicketsCommand", "No booking is stored."))
            << Qt::endl;
        return Done;
    };
    DrawStore store(dataFolder);
    // A missing database is treated like one without bookings; only one that cannot be used gives
    // Failed.
    if (const Existing opened = openExisting(store, err); opened != Existing::Opened)
        return opened == Existing::Failed ? Failed : none();
    // Read in full before anything is printed, so a failed read leaves no partial list on out.
    const Fetched<QList<BookingTotals>> years = Summary::years(store, only);
    if (!years.ok())
        return failed(err, QCoreApplication::translate("TicketsCommand", "the bookings cannot be read: ") +
                               years.error().text);
    if (years->isEmpty())
        return none();
    for (const BookingTotals& y : *years)
        out << Summary::line(y) << '\n';
    return Done;
}

} // namespace TicketsCommand
