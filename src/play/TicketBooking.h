// SPDX-License-Identifier: MIT
#pragma once

#include "data/BookingStore.h"
#include "play/Ticket.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class DrawStore;

// A ticket's booking that no longer matches the facts: the draw's quotes or numbers changed since, or
// the draw, the tip or the ticket is gone (then nothing should be in force).
struct StaleBooking
{
    Booking booked;
    std::optional<BookingRequest> now; // what the booking would be today; none when it should go
};

// What booking the tickets needs: the ticket draws and tips not booked yet, and the stale bookings.
struct BookingPlan
{
    QList<BookingRequest> unbooked;
    QList<StaleBooking> stale;
    int unbookable = 0; // checked, but their amounts do not fit in 64-bit cents
};

// What bookTickets did: the bookings made or changed, and the money they moved (a change moves the
// difference, which may be below zero).
struct TicketBookingResult
{
    bool ok = true;
    QString error;
    int changed = 0;
    qint64 stakedCents = 0;
    qint64 wonCents = 0;
    int unbookable = 0;
};

// Booking the tickets' checked draws into the Bankroll, one booking per ticket, draw and tip.
namespace TicketBooking {
// tickets are all the stored ones; onlyTicket limits it to one of them (0: all). Only the bookings of
// those tickets are judged: a deleted ticket's are kept as they are. Without a database to read, none.
std::optional<BookingPlan> plan(DrawStore& store, const QList<Ticket>& tickets, qint64 onlyTicket = 0,
                                QString* error = nullptr);
// The bookings of tickets that are out of date; none when the store cannot be read.
std::optional<QList<StaleBooking>> staleBookings(DrawStore& store, const QList<Ticket>& tickets,
                                                 QString* error = nullptr);
// Books every checked, unbooked ticket draw and re-books the stale ones: each is taken back and booked
// anew, so the Bankroll moves by the difference. Every step is one of BookingStore's, safe after a
// crash; one that ends in between leaves the stale booking unbooked, and the next call books it.
TicketBookingResult bookTickets(DrawStore& store, const QList<Ticket>& tickets, qint64 onlyTicket,
                                const QDateTime& now, BankrollRecord& totals,
                                const BookingStore::SaveFile& save = {});
// Carries out a plan made after the last settle: takes back its stale bookings, books anew those
// that have a booking today, and books the unbooked ones. bookTickets is a plan and this; a ticket's
// change or deletion carries out a plan of its own.
TicketBookingResult carryOut(DrawStore& store, const BookingPlan& plan, const QDateTime& now,
                             BankrollRecord& totals, const BookingStore::SaveFile& save = {});
} // namespace TicketBooking
