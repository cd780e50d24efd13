// SPDX-License-Identifier: MIT
// Ends, changes and deletes tickets, taking their bookings back where asked.
#include "play/TicketLife.h"

#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "platform/core/Money.h"
#include <QCoreApplication>

namespace {
// Each act first makes sure it is allowed or can be worked out, and reports a refusal as text
// instead of going on. change() stores the ticket, settles the bookings, then has preview() work
// out the difference and TicketBooking::carryOut() book it. remove() goes the other way round: the
// bookings are dealt with before the ticket is deleted, so a failure there leaves the ticket
// stored. A result therefore tells apart whether the ticket was written and whether its bookings
// followed.
void tell(QString* error, const QString& why)
{
    if (error)
        *error = why;
}

// stored is true when the ticket had already been written before the failure, so the caller must
// not treat the act as undone.
TicketActResult failure(const QString& why, bool stored = false)
{
    TicketActResult r;
    r.ok = false;
    r.error = why;
    r.stored = stored;
    return r;
}

// A sum of the player's bookings grows with them: one that would not fit is said, never wrapped.
bool addTo(qint64& total, std::optional<qint64> amount, QString* error)
{
    // An amount of none, as from a difference that does not fit, fails just like a sum that does
    // not fit. The total is left untouched in both cases.
    const std::optional<qint64> sum = amount ? Money::sum(total, *amount) : std::nullopt;
    if (!sum) {
        tell(error,
             QCoreApplication::translate("TicketLife", "The ticket's bookings are too large to add up."));
        return false;
    }
    total = *sum;
    return true;
}
} // namespace

namespace TicketLife {

// An empty answer means the ticket may be ended. The reasons go from the general to the
// particular, so a ticket with fixed weeks is told that first, whatever its dates.
QString whyNotEnd(const Ticket& ticket, QDate today, const std::function<QString(QDate)>& dateText)
{
    if (!ticket.isOpen())
        return QCoreApplication::translate(
                   "TicketLife",
                   "Ticket %1 runs for %2 weeks and ends by itself; only an open ticket is ended.")
            .arg(ticket.id)
            .arg(ticket.weeks);
    if (ticket.ended.isValid())
        return QCoreApplication::translate("TicketLife", "Ticket %1 is ended already.").arg(ticket.id);
    // The day of the first draw itself passes: a ticket can be ended from that day on.
    if (today < ticket.first)
        return QCoreApplication::translate(
                   "TicketLife", "Ticket %1 has not begun: its first draw is on %2. Delete it instead.")
            .arg(ticket.id)
            .arg(dateText(ticket.first));
    return {};
}

bool end(DrawStore& store, const Ticket& ticket, QDate today, const std::function<QString(QDate)>& dateText,
         QString* error)
{
    // Asked again here, so a caller that skipped whyNotEnd() still cannot end a ticket that does
    // not qualify.
    if (const QString why = whyNotEnd(ticket, today, dateText); !why.isEmpty()) {
        tell(error, why);
        return false;
    }
    TicketStore tickets(store);
    if (tickets.end(ticket.id, today))
        return true;
    tell(error, tickets.lastError());
    return false;
}

std::optional<TicketBookings> bookingsOf(DrawStore& store, qint64 ticketId, QString* error)
{
    const Fetched<BookingStore::Sum> sum = BookingStore(store).ticketSum(ticketId);
    if (!sum.ok()) {
        tell(error, sum.error().text);
        return std::nullopt;
    }
    // The read itself worked here; only the sum is unusable, and its figures must not be shown.
    if (!sum->fits) {
        tell(error,
             QCoreApplication::translate("TicketLife", "The ticket's bookings are too large to add up."));
        return std::nullopt;
    }
    return TicketBookings{.count = sum->count, .stakedCents = sum->costCents, .wonCents = sum->winCents};
}

// Works on a copy of the list with the changed ticket put in by its number, and plans that number
// alone, so other tickets' bookings stay out of the figures. Nothing is written.
std::optional<TicketChange> preview(DrawStore& store, const QList<Ticket>& tickets, const Ticket& changed,
                                    QString* error)
{
    QList<Ticket> after = tickets;
    for (Ticket& t : after)
        if (t.id == changed.id)
            t = changed;
    const std::optional<BookingPlan> plan = TicketBooking::plan(store, after, changed.id, error);
    if (!plan)
        return std::nullopt;
    TicketChange change;
    change.unbooked = int(plan->unbooked.size());
    // Only the stale bookings go into the plan. The unbooked draws are merely counted, so carrying
    // this plan out corrects what was booked before and adds no draw that was not.
    change.plan.stale = plan->stale;
    for (const StaleBooking& s : plan->stale) {
        if (s.now) {
            ++change.rebooked;
            // The difference is today's amount less the booked one: a stake booked at 240 cents
            // that would now be 360 adds 120, and one that would now be 120 adds -120.
            if (!addTo(change.rebookStakedCents, Money::difference(s.now->costCents, s.booked.costCents),
                       error) ||
                !addTo(change.rebookWonCents, Money::difference(s.now->winCents, s.booked.winCents), error))
                return std::nullopt;
        } else {
            ++change.takenBack;
            if (!addTo(change.takeBackStakedCents, s.booked.costCents, error) ||
                !addTo(change.takeBackWonCents, s.booked.winCents, error))
                return std::nullopt;
        }
    }
    return change;
}

TicketActResult change(DrawStore& store, const QList<Ticket>& tickets, const Ticket& changed,
                       const QDateTime& now, BankrollRecord& totals, const BookingStore::SaveFile& save)
{
    if (const QString why = Tickets::whyNot(changed); !why.isEmpty())
        return failure(why);
    TicketStore ticketStore(store);
    // The ticket is written before its bookings are touched, so every failure after this one
    // reports it as stored.
    if (!ticketStore.update(Tickets::stored(changed)))
        return failure(ticketStore.lastError());
    TicketActResult result;
    result.stored = true;
    // The plan is made anew after what a crash left pending is settled, as every booking run does.
    BookingStore bookings(store);
    if (!bookings.settle(totals, save))
        return failure(bookings.lastError(), true);
    QString why;
    const std::optional<TicketChange> difference = preview(store, tickets, changed, &why);
    if (!difference)
        return failure(why, true);
    if (!difference->movesBankroll())
        return result;
    // A failure here leaves the ticket changed and its bookings as they were planned against; ok
    // turns false while stored stays true.
    result.booking = TicketBooking::carryOut(store, difference->plan, now, totals, save);
    result.ok = result.booking.ok;
    result.error = result.booking.error;
    return result;
}

TicketActResult remove(DrawStore& store, qint64 ticketId, Bookings bookings, BankrollRecord& totals,
                       const BookingStore::SaveFile& save)
{
    TicketActResult result;
    QString why;
    if (bookings == Bookings::TakeBack) {
        // Settled before the bookings are summed, so that the count below takes in what a pending
        // change still had to complete.
        if (BookingStore settling(store); !settling.settle(totals, save))
            return failure(settling.lastError());
        const std::optional<TicketBookings> booked = bookingsOf(store, ticketId, &why);
        if (!booked)
            return failure(why);
        // The ticket's own bookings, read by its index one at a time straight into the change: the
        // memory and the time go with the ticket, not with the store.
        if (booked->count > 0) {
            // taken refers to the result's own booking part and is filled while the change is
            // being built, before it is known whether the change is made.
            BookingStore taking(store);
            TicketBookingResult& taken = result.booking;
            const BookingStore::Applied applied = taking.apply(
                [&](BookingStore::Change& change) {
                    BookingStore::TicketBookings rows = taking.ticketBookings(ticketId);
                    while (const std::optional<Booking> b = rows.next()) {
                        // A row marked as a deleted ticket's stays in force although it came up
                        // under this number.
                        if (b->ofDeletedTicket)
                            continue;
                        // Taking back moves the money the other way: a booking with a 500 cent
                        // stake and a 1000 cent win leaves -500 staked and -1000 won.
                        taken.stakedCents -= b->costCents;
                        taken.wonCents -= b->winCents;
                        ++taken.changed;
                        if (!change.takeBack(b->id))
                            return false;
                    }
                    // next() gives none at the end of the rows and also when reading fails.
                    // Without this question a broken read would pass for the end, and only part of
                    // the bookings would be taken back.
                    return !rows.failure() || change.fail(*rows.failure());
                },
                // Taking back books nothing, so no booking time is asked for.
                {}, totals, save);
            if (applied.outcome != BookingStore::Outcome::Made) {
                // Replaces the sums gathered row by row, which describe a change that was not
                // made.
                result.booking = TicketBookingResult{.ok = false,
                                                     .outcome = applied.outcome,
                                                     .error = taking.lastError(),
                                                     .changed = 0,
                                                     .stakedCents = 0,
                                                     .wonCents = 0,
                                                     .unbookable = 0};
                result.ok = false;
                result.error = result.booking.error;
                return result;
            }
        }
    } else {
        // The bookings are read only to tell how many stay behind, yet a sum that cannot be read
        // or does not fit stops the deletion too.
        const std::optional<TicketBookings> kept = bookingsOf(store, ticketId, &why);
        if (!kept)
            return failure(why);
        result.kept = kept->count;
    }
    TicketStore tickets(store);
    // The result is filled in place rather than through failure(), which would drop the account of
    // the bookings already taken back.
    if (!tickets.remove(ticketId)) {
        result.ok = false;
        result.error = tickets.lastError();
        return result;
    }
    result.stored = true;
    return result;
}

} // namespace TicketLife
