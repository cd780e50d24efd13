// SPDX-License-Identifier: MIT
// Walks the tickets' draws against their bookings and books the difference as one change.
#include "play/TicketBooking.h"

#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "platform/core/Money.h"
#include "play/TicketCheck.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {
// The pair was found by its key, so ticket, date and position already agree. What is compared here
// can change under the same key: the tip's text, the Superzahl, the amounts and the winning
// classes.
bool matches(const Booking& booked, const BookingRequest& now)
{
    return booked.tip == now.tip && booked.superzahl == now.superzahl && booked.costCents == now.costCents &&
           booked.winCents == now.winCents && booked.classes == now.classes;
}

// A booking's place in the order both the check and the store's bookings of tickets come in.
using Key = std::tuple<qint64, qint64, int>; // the draw's day, ticket, tip position

Key keyOf(QDate date, qint64 ticketId, int tipPosition)
{
    return {date.toJulianDay(), ticketId, tipPosition};
}

// What the walk finds, handed over as it is found.
struct Found
{
    std::function<bool(const BookingRequest&)> unbooked;
    std::function<bool(const Booking&, const std::optional<BookingRequest>&)> stale;
    std::function<bool(const Booking&)> kept;
};

// The plan of the tickets, worked out in one pass and handed over a row at a time: the tickets are checked
// draw by draw in date order, ticket by ticket in number order, and the bookings of tickets are read in the
// same order beside them, so that a result and its booking meet without either being held.
// False when it stops before the end: found said so, or the store could not be read (failure says why).
bool walk(DrawStore& store, const StoredTickets& tickets, qint64 onlyTicket, const Found& found,
          int& unbookable, QStringList& unreadableWhy, StoreError& failure)
{
    const auto covered = [&](qint64 id) { return onlyTicket == 0 || id == onlyTicket; };
    QSet<qint64> unreadable;
    for (const StoredTickets::Unreadable& u : tickets.unreadable)
        if (covered(u.id)) {
            unreadable.insert(u.id);
            unreadableWhy << u.why;
        }
    QSet<qint64> known = unreadable;
    QList<Ticket> checked;
    for (const Ticket& t : tickets.tickets) {
        known.insert(t.id);
        if (covered(t.id))
            checked << t;
    }
    std::sort(checked.begin(), checked.end(), [](const Ticket& a, const Ticket& b) { return a.id < b.id; });

    BookingStore::TicketBookings booked = BookingStore(store).ticketBookings(onlyTicket);
    std::optional<Booking> ahead = booked.next();
    bool going = true; // until the caller stops or a failure does
    const auto go = [&](bool on) { going = going && on; };
    // Booked, but no result met it: the draw, the tip or the ticket is gone, or the ticket's dates moved.
    // A deleted ticket's bookings are history the player kept; those of a ticket that cannot be read wait
    // until it can.
    const auto passUntil = [&](const std::optional<Key>& key) {
        while (going && ahead && (!key || keyOf(ahead->drawDate, ahead->ticketId, ahead->tipPosition) < *key)) {
            if (!known.contains(ahead->ticketId) || unreadable.contains(ahead->ticketId))
                go(found.kept(*ahead));
            else
                go(found.stale(*ahead, std::nullopt));
            ahead = booked.next();
        }
    };
    TicketCheck check(checked);
    const bool read = check.run(store, {}, {}, [&](const TicketResult& r) {
        const Key key = keyOf(r.draw.date, r.ticket.id, r.tip + 1);
        passUntil(key);
        if (!going)
            return;
        std::optional<Booking> match;
        if (ahead && keyOf(ahead->drawDate, ahead->ticketId, ahead->tipPosition) == key) {
            match = std::move(ahead);
            ahead = booked.next();
        }
        const BookingRequest request{.drawDate = r.draw.date,
                                     .tip = TipChecker::text(r.ticket.tips[r.tip]),
                                     .superzahl = r.ticket.superzahl,
                                     .costCents = r.money.costCents,
                                     .winCents = r.money.winCents,
                                     .overflow = r.money.overflow,
                                     .ticketId = r.ticket.id,
                                     .tipPosition = r.tip + 1,
                                     .classes = r.check.classes};
        if (request.overflow) {
            ++unbookable;
            // What cannot be added up now is not taken back either.
            if (match)
                go(found.kept(*match));
        } else if (!match) {
            go(found.unbooked(request));
        } else if (!matches(*match, request)) {
            go(found.stale(*match, request));
        } else {
            go(found.kept(*match));
        }
    });
    if (!read) {
        failure = store.lastFailure();
        return false;
    }
    passUntil(std::nullopt);
    // A booking that cannot be read is no "not booked": nothing of the walk counts then.
    if (booked.failure()) {
        failure = *booked.failure();
        return false;
    }
    return going;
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
    BookingPlan out;
    const Found collect{.unbooked =
                            [&](const BookingRequest& r) {
                                out.unbooked << r;
                                return true;
                            },
                        .stale =
                            [&](const Booking& b, const std::optional<BookingRequest>& now) {
                                out.stale << StaleBooking{.booked = b, .now = now};
                                return true;
                            },
                        .kept =
                            [&](const Booking& b) {
                                out.kept << b;
                                return true;
                            }};
    StoreError failure;
    if (!walk(store, tickets, onlyTicket, collect, out.unbookable, out.unreadable, failure))
        return failure;
    return out;
}

Fetched<QHash<qint64, int>> changesByTicket(DrawStore& store, const StoredTickets& tickets)
{
    QHash<qint64, int> counts;
    const Found count{.unbooked =
                          [&](const BookingRequest& r) {
                              ++counts[r.ticketId];
                              return true;
                          },
                      .stale =
                          [&](const Booking& b, const std::optional<BookingRequest>&) {
                              ++counts[b.ticketId];
                              return true;
                          },
                      .kept = [](const Booking&) { return true; }};
    int unbookable = 0;
    QStringList unreadable;
    StoreError failure;
    if (!walk(store, tickets, 0, count, unbookable, unreadable, failure))
        return failure;
    return counts;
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
    const Fetched<StoredTickets> tickets = readTickets(store);
    if (!tickets.ok())
        return notMade(Outcome::NotMade, tickets.error().text);
    // Booking without a ticket would take back what it booked.
    QStringList unreadable;
    for (const StoredTickets::Unreadable& u : tickets->unreadable)
        if (onlyTicket == 0 || u.id == onlyTicket)
            unreadable << u.why;
    if (!unreadable.isEmpty())
        return notMade(Outcome::NotMade, unreadable.join(QLatin1Char('\n')));
    // The plan goes straight into the change as it is worked out: neither is ever held whole. The store's
    // settle runs first, so the plan reads the bookings as they stand.
    TicketBookingResult result;
    // The run's sums grow with the player's tickets and draws: a booking they could no longer hold is
    // not made (nor a stale one taken back), and is counted with those too large to add up.
    const auto added = [&](std::optional<qint64> staked, std::optional<qint64> won) {
        const std::optional<qint64> s = staked ? Money::sum(result.stakedCents, *staked) : std::nullopt;
        const std::optional<qint64> w = won ? Money::sum(result.wonCents, *won) : std::nullopt;
        if (!s || !w) {
            ++result.unbookable;
            return false;
        }
        result.stakedCents = *s;
        result.wonCents = *w;
        return true;
    };
    BookingStore bookings(store);
    const BookingStore::Applied applied = bookings.apply(
        [&](BookingStore::Change& change) {
            const Found into{.unbooked =
                                 [&](const BookingRequest& r) {
                                     if (!added(r.costCents, r.winCents))
                                         return true;
                                     ++result.changed;
                                     return change.book(r);
                                 },
                             .stale =
                                 [&](const Booking& b, const std::optional<BookingRequest>& anew) {
                                     if (!added(Money::difference(anew ? anew->costCents : 0, b.costCents),
                                                Money::difference(anew ? anew->winCents : 0, b.winCents)))
                                         return true;
                                     ++result.changed;
                                     if (!change.takeBack(b.id))
                                         return false;
                                     return !anew || change.book(*anew);
                                 },
                             .kept = [](const Booking&) { return true; }};
            QStringList none;
            StoreError failure;
            if (walk(store, *tickets, onlyTicket, into, result.unbookable, none, failure))
                return true;
            // Stopped by a row the change could not take: it says why itself.
            return failure.fault == StoreFault::None || change.fail(failure);
        },
        now, totals, save);
    if (applied.outcome != Outcome::Made)
        return notMade(applied.outcome, bookings.lastError(), result.unbookable);
    return result;
}

TicketBookingResult carryOut(DrawStore& store, const BookingPlan& p, const QDateTime& now,
                             BankrollRecord& totals, const BookingStore::SaveFile& save)
{
    using Outcome = BookingStore::Outcome;
    TicketBookingResult result;
    const auto failed = [&](Outcome outcome, const QString& why) { return notMade(outcome, why, p.unbookable); };
    BookingStore bookings(store);
    result.unbookable = p.unbookable;
    // What the change moves grows with the player's tickets and draws. Taken back and booked are summed
    // apart first: a booking the sums could not hold stays out of the change (a stale one is kept), counted
    // with those too large to add up; then any part of the booked, less the taken back, fits.
    qint64 backStaked = 0, backWon = 0, inStaked = 0, inWon = 0;
    const auto fits = [&](qint64& staked, qint64& won, qint64 cost, qint64 win) {
        const std::optional<qint64> s = Money::sum(staked, cost);
        const std::optional<qint64> w = Money::sum(won, win);
        if (!s || !w || *s < 0 || *w < 0)
            return false;
        staked = *s;
        won = *w;
        return true;
    };
    BookingChange change;
    for (const StaleBooking& s : p.stale) {
        qint64 staked = backStaked, won = backWon;
        if (!fits(staked, won, s.booked.costCents, s.booked.winCents) ||
            (s.now && !fits(inStaked, inWon, s.now->costCents, s.now->winCents))) {
            ++result.unbookable;
            continue;
        }
        backStaked = staked;
        backWon = won;
        change.takeBacks << s.booked.id;
        if (s.now)
            change.bookings << *s.now;
        else
            ++result.changed; // taken back only: nothing of it is in force any more
    }
    for (const BookingRequest& r : p.unbooked) {
        if (fits(inStaked, inWon, r.costCents, r.winCents))
            change.bookings << r;
        else
            ++result.unbookable;
    }
    if (change.takeBacks.isEmpty() && change.bookings.isEmpty())
        return result;
    const BookingStore::Applied applied = bookings.apply(change, now, totals, save);
    if (applied.outcome != Outcome::Made)
        return failed(applied.outcome, bookings.lastError());
    qint64 staked = 0, won = 0;
    for (int i = 0; i < change.bookings.size(); ++i) {
        if (applied.alreadyBooked.contains(i))
            continue;
        // Within what fits() summed above.
        staked = Money::sum(staked, change.bookings[i].costCents).value();
        won = Money::sum(won, change.bookings[i].winCents).value();
        ++result.changed;
    }
    result.stakedCents = Money::difference(staked, backStaked).value();
    result.wonCents = Money::difference(won, backWon).value();
    return result;
}

} // namespace TicketBooking
