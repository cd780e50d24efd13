// SPDX-License-Identifier: MIT
// Booking the tickets' checked draws into the Bankroll, and re-booking what changed since.
#pragma once

#include "data/BookingStore.h"
#include "data/StoreError.h"
#include "play/Ticket.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DrawStore;

// A ticket's booking that no longer matches the facts: the draw's quotes or numbers changed since, or
// the draw, the tip or the ticket is gone (then nothing should be in force).
struct StaleBooking
{
    Booking booked;
    std::optional<BookingRequest> now; // what the booking would be today; none when it should go
};

// The stored tickets: those that make a ticket, and why the others do not.
struct StoredTickets
{
    struct Unreadable
    {
        qint64 id = 0;
        QString why;
    };
    QList<Ticket> tickets;
    QList<Unreadable> unreadable;
};

// What booking the tickets needs: the ticket draws and tips not booked yet, the stale bookings, and the
// bookings that stay as they are.
struct BookingPlan
{
    QList<BookingRequest> unbooked;
    QList<StaleBooking> stale;
    QList<Booking> kept; // in force and up to date, or of a ticket that cannot be read
    int unbookable = 0;  // checked, but their amounts do not fit in 64-bit cents
    // Why tickets the plan covers cannot be read. Nothing may be booked then: their bookings would look
    // as if the ticket were gone. They are kept, never stale.
    QStringList unreadable;
};

// What bookTickets did: the bookings made or changed, and the money they moved (a change moves the
// difference, which may be below zero). A run is one change: it is made, not made at all, or stored
// and completed by the next start (outcome).
struct TicketBookingResult
{
    bool ok = true;
    BookingStore::Outcome outcome = BookingStore::Outcome::Made;
    QString error;
    int changed = 0;
    qint64 stakedCents = 0;
    qint64 wonCents = 0;
    int unbookable = 0;
};

// Booking the tickets' checked draws into the Bankroll, one booking per ticket, draw and tip.
namespace TicketBooking {
// Every stored ticket, readable or not.
Fetched<StoredTickets> readTickets(DrawStore& store);
// The plan of the stored tickets; onlyTicket limits it to one of them (0: all), and then no other
// ticket's booking is in it. It holds what it finds: bookTickets works the same plan out without holding it.
Fetched<BookingPlan> plan(DrawStore& store, qint64 onlyTicket = 0);
Fetched<BookingPlan> plan(DrawStore& store, const StoredTickets& tickets, qint64 onlyTicket = 0);
// What Book would change of each ticket (its unbooked and stale bookings), by ticket number, worked out as
// the plan is but without holding it: only the counts are kept.
Fetched<QHash<qint64, int>> changesByTicket(DrawStore& store, const StoredTickets& tickets);
// The same of tickets the caller holds, all of them readable. Without a database to read, none.
std::optional<BookingPlan> plan(DrawStore& store, const QList<Ticket>& tickets, qint64 onlyTicket = 0,
                                QString* error = nullptr);
// The bookings of tickets that are out of date; none when the store cannot be read.
std::optional<QList<StaleBooking>> staleBookings(DrawStore& store, const QList<Ticket>& tickets,
                                                 QString* error = nullptr);
// Books every checked, unbooked draw of the stored tickets (of onlyTicket alone, unless 0) and re-books
// the stale ones, as one change: the stale ones taken back and booked anew with the new ones, so the
// Bankroll moves by the difference, all of it or nothing. A ticket the run covers that cannot be read
// stops it before anything is booked. The plan goes into the change as it is worked out, so the memory it
// takes does not grow with the number of tickets, draws or bookings.
TicketBookingResult bookTickets(DrawStore& store, qint64 onlyTicket, const QDateTime& now,
                                BankrollRecord& totals, const BookingStore::SaveFile& save = {});
// Carries out a plan made after the last settle, as one change: its stale bookings taken back, those
// that have a booking today booked anew, and the unbooked ones booked. bookTickets is a plan and this;
// a ticket's change or deletion carries out a plan of its own.
TicketBookingResult carryOut(DrawStore& store, const BookingPlan& plan, const QDateTime& now,
                             BankrollRecord& totals, const BookingStore::SaveFile& save = {});
} // namespace TicketBooking
