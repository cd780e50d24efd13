// SPDX-License-Identifier: MIT
#include "play/TicketBooking.h"

#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "play/TicketCheck.h"

#include <QSet>

#include <map>
#include <tuple>

namespace {
using Key = std::tuple<qint64, qint64, int>; // ticket, the draw's day, tip position

Key keyOf(qint64 ticketId, QDate date, int tipPosition)
{
    return {ticketId, date.toJulianDay(), tipPosition};
}

bool matches(const Booking& booked, const BookingRequest& now)
{
    return booked.tip == now.tip && booked.superzahl == now.superzahl && booked.costCents == now.costCents &&
           booked.winCents == now.winCents && booked.classes == now.classes;
}
} // namespace

namespace TicketBooking {

Fetched<StoredTickets> readTickets(DrawStore& store)
{
    const Fetched<QList<StoredTicket>> stored = TicketStore(store).tickets();
    if (!stored.ok())
        return stored.error();
    StoredTickets out;
    for (const StoredTicket& s : *stored) {
        QString why;
        if (const std::optional<Ticket> t = Tickets::fromStored(s, &why))
            out.tickets << *t;
        else
            out.unreadable << StoredTickets::Unreadable{.id = s.id, .why = why};
    }
    return out;
}

Fetched<BookingPlan> plan(DrawStore& store, qint64 onlyTicket)
{
    const Fetched<StoredTickets> tickets = readTickets(store);
    if (!tickets.ok())
        return tickets.error();
    return plan(store, *tickets, onlyTicket);
}

Fetched<BookingPlan> plan(DrawStore& store, const StoredTickets& tickets, qint64 onlyTicket)
{
    const auto covered = [&](qint64 id) { return onlyTicket == 0 || id == onlyTicket; };
    BookingPlan out;
    QSet<qint64> unreadable;
    for (const StoredTickets::Unreadable& u : tickets.unreadable)
        if (covered(u.id)) {
            unreadable.insert(u.id);
            out.unreadable << u.why;
        }

    QSet<qint64> known = unreadable;
    for (const Ticket& t : tickets.tickets)
        known.insert(t.id);

    const Fetched<QList<Booking>> all = BookingStore(store).bookings();
    if (!all.ok())
        return all.error();
    std::map<Key, Booking> booked;
    // Oldest first, as they were made.
    for (auto b = all->crbegin(); b != all->crend(); ++b) {
        if (b->ticketId == 0 || !covered(b->ticketId))
            continue;
        // A deleted ticket's bookings are history the player kept; those of a ticket not given are not
        // this plan's to judge; those of a ticket that cannot be read wait until it can.
        if (!known.contains(b->ticketId) || unreadable.contains(b->ticketId))
            out.kept << *b;
        else
            booked.emplace(keyOf(b->ticketId, b->drawDate, b->tipPosition), *b);
    }

    QList<Ticket> checked;
    for (const Ticket& t : tickets.tickets)
        if (covered(t.id))
            checked << t;
    TicketCheck check(checked);
    const bool read = check.run(store, {}, {}, [&](const TicketResult& r) {
        const BookingRequest request{.drawDate = r.draw.date,
                                     .tip = TipChecker::text(r.ticket.tips[r.tip]),
                                     .superzahl = r.ticket.superzahl,
                                     .costCents = r.money.costCents,
                                     .winCents = r.money.winCents,
                                     .overflow = r.money.overflow,
                                     .ticketId = r.ticket.id,
                                     .tipPosition = r.tip + 1,
                                     .classes = r.check.classes};
        const auto found = booked.find(keyOf(r.ticket.id, r.draw.date, r.tip + 1));
        if (request.overflow) {
            ++out.unbookable;
            // What cannot be added up now is not taken back either.
            if (found != booked.end())
                out.kept << found->second;
        } else if (found == booked.end()) {
            out.unbooked << request;
        } else if (!matches(found->second, request)) {
            out.stale << StaleBooking{.booked = found->second, .now = request};
        } else {
            out.kept << found->second;
        }
        if (found != booked.end())
            booked.erase(found);
    });
    if (!read)
        return store.lastFailure();
    // Booked, but no longer checked: the draw, the tip or the ticket is gone, or the ticket's dates moved.
    for (const auto& [key, b] : booked)
        out.stale << StaleBooking{.booked = b, .now = std::nullopt};
    return out;
}

std::optional<BookingPlan> plan(DrawStore& store, const QList<Ticket>& tickets, qint64 onlyTicket,
                                QString* error)
{
    Fetched<BookingPlan> p = plan(store, StoredTickets{.tickets = tickets, .unreadable = {}}, onlyTicket);
    if (!p.ok()) {
        if (error)
            *error = p.error().text;
        return std::nullopt;
    }
    return p.take();
}

std::optional<QList<StaleBooking>> staleBookings(DrawStore& store, const QList<Ticket>& tickets,
                                                 QString* error)
{
    std::optional<BookingPlan> p = plan(store, tickets, 0, error);
    if (!p)
        return std::nullopt;
    return p->stale;
}

namespace {
// A run that moved nothing: what became of it and why, nothing booked or staked.
TicketBookingResult notMade(BookingStore::Outcome outcome, const QString& why, int unbookable = 0)
{
    TicketBookingResult result;
    result.ok = false;
    result.outcome = outcome;
    result.error = why;
    result.unbookable = unbookable;
    return result;
}
} // namespace

TicketBookingResult bookTickets(DrawStore& store, qint64 onlyTicket, const QDateTime& now,
                                BankrollRecord& totals, const BookingStore::SaveFile& save)
{
    using Outcome = BookingStore::Outcome;
    BookingStore bookings(store);
    // What a crash left pending goes first: the plan reads the bookings as they stand.
    if (!bookings.settle(totals, save))
        return notMade(Outcome::NotMade, bookings.lastError());
    Fetched<BookingPlan> planned = plan(store, onlyTicket);
    if (!planned.ok())
        return notMade(Outcome::NotMade, planned.error().text);
    const BookingPlan p = planned.take();
    // Booking without a ticket would take back what it booked.
    if (!p.unreadable.isEmpty())
        return notMade(Outcome::NotMade, p.unreadable.join(QLatin1Char('\n')), p.unbookable);
    return carryOut(store, p, now, totals, save);
}

TicketBookingResult carryOut(DrawStore& store, const BookingPlan& p, const QDateTime& now,
                             BankrollRecord& totals, const BookingStore::SaveFile& save)
{
    using Outcome = BookingStore::Outcome;
    TicketBookingResult result;
    const auto failed = [&](Outcome outcome, const QString& why) { return notMade(outcome, why, p.unbookable); };
    BookingStore bookings(store);
    result.unbookable = p.unbookable;
    BookingChange change;
    for (const StaleBooking& s : p.stale) {
        change.takeBacks << s.booked.id;
        result.stakedCents -= s.booked.costCents;
        result.wonCents -= s.booked.winCents;
        if (s.now)
            change.bookings << *s.now;
        else
            ++result.changed; // taken back only: nothing of it is in force any more
    }
    change.bookings << p.unbooked;
    if (change.takeBacks.isEmpty() && change.bookings.isEmpty())
        return result;
    const BookingStore::Applied applied = bookings.apply(change, now, totals, save);
    if (applied.outcome != Outcome::Made)
        return failed(applied.outcome, bookings.lastError());
    for (int i = 0; i < change.bookings.size(); ++i) {
        if (applied.alreadyBooked.contains(i))
            continue;
        result.stakedCents += change.bookings[i].costCents;
        result.wonCents += change.bookings[i].winCents;
        ++result.changed;
    }
    return result;
}

} // namespace TicketBooking
