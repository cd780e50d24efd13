// SPDX-License-Identifier: MIT
#include "play/TicketBooking.h"

#include "data/DrawStore.h"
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

bool failWith(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}
} // namespace

namespace TicketBooking {

std::optional<BookingPlan> plan(DrawStore& store, const QList<Ticket>& tickets, qint64 onlyTicket,
                                QString* error)
{
    const BookingStore bookings(store);
    const Fetched<QList<Booking>> all = bookings.bookings();
    if (!all.ok()) {
        failWith(error, all.error().text);
        return std::nullopt;
    }
    QList<Ticket> checked;
    QSet<qint64> checkedIds;
    for (const Ticket& t : tickets)
        if (onlyTicket == 0 || t.id == onlyTicket) {
            checked << t;
            checkedIds << t.id;
        }
    // Only the bookings of the tickets checked: a deleted ticket's are history the player kept, and an
    // unchecked ticket's are not this plan's to judge.
    std::map<Key, Booking> booked;
    for (const Booking& b : *all)
        if (b.ticketId != 0 && checkedIds.contains(b.ticketId))
            booked.emplace(keyOf(b.ticketId, b.drawDate, b.tipPosition), b);

    BookingPlan out;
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
        } else if (found == booked.end()) {
            out.unbooked << request;
        } else if (!matches(found->second, request)) {
            out.stale << StaleBooking{.booked = found->second, .now = request};
        }
        if (found != booked.end())
            booked.erase(found);
    });
    if (!read) {
        failWith(error, store.lastError());
        return std::nullopt;
    }
    // Booked, but no longer checked: the draw, the tip or the ticket is gone, or the ticket's dates moved.
    for (const auto& [key, b] : booked)
        out.stale << StaleBooking{.booked = b, .now = std::nullopt};
    return out;
}

std::optional<QList<StaleBooking>> staleBookings(DrawStore& store, const QList<Ticket>& tickets,
                                                 QString* error)
{
    std::optional<BookingPlan> p = plan(store, tickets, 0, error);
    if (!p)
        return std::nullopt;
    return p->stale;
}

TicketBookingResult bookTickets(DrawStore& store, const QList<Ticket>& tickets, qint64 onlyTicket,
                                const QDateTime& now, BankrollRecord& totals,
                                const BookingStore::SaveFile& save)
{
    TicketBookingResult failed;
    failed.ok = false;
    BookingStore bookings(store);
    // What a crash left pending goes first: the plan reads the bookings as they stand.
    if (!bookings.settle(totals, save)) {
        failed.error = bookings.lastError();
        return failed;
    }
    std::optional<BookingPlan> p = plan(store, tickets, onlyTicket, &failed.error);
    if (!p)
        return failed;
    return carryOut(store, *p, now, totals, save);
}

TicketBookingResult carryOut(DrawStore& store, const BookingPlan& plan, const QDateTime& now,
                             BankrollRecord& totals, const BookingStore::SaveFile& save)
{
    TicketBookingResult result;
    const auto failed = [&](const QString& why) {
        result.ok = false;
        result.error = why;
        return result;
    };
    BookingStore bookings(store);
    result.unbookable = plan.unbookable;
    QList<BookingRequest> requests = plan.unbooked;
    for (const StaleBooking& s : plan.stale) {
        if (!bookings.takeBack(s.booked.id, totals, save))
            return failed(bookings.lastError());
        result.stakedCents -= s.booked.costCents;
        result.wonCents -= s.booked.winCents;
        if (s.now)
            requests << *s.now;
        else
            ++result.changed; // taken back only: nothing of it is in force any more
    }
    if (requests.isEmpty())
        return result;
    QList<int> already;
    if (bookings.bookAll(requests, now, totals, &already, save) < 0)
        return failed(bookings.lastError());
    for (int i = 0; i < requests.size(); ++i) {
        if (already.contains(i))
            continue;
        result.stakedCents += requests[i].costCents;
        result.wonCents += requests[i].winCents;
        ++result.changed;
    }
    return result;
}

} // namespace TicketBooking
