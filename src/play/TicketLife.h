// SPDX-License-Identifier: MIT
// A ticket's end and deletion, and what changing it does to its bookings.
#pragma once

#include "data/BookingStore.h"
#include "play/Ticket.h"
#include "play/TicketBooking.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DrawStore;

// A ticket's bookings in force and the money they hold.
struct TicketBookings
{
    int count = 0;
    qint64 stakedCents = 0;
    qint64 wonCents = 0;
};

// What changing a ticket does to its bookings, known before the change is stored.
struct TicketChange
{
    BookingPlan plan; // the bookings that no longer match the changed ticket, and nothing else
    int rebooked = 0; // draws it still covers, booked anew: the Bankroll moves by the difference
    qint64 rebookStakedCents = 0;
    qint64 rebookWonCents = 0;
    int takenBack = 0; // booked draws it no longer covers: their stake and win leave the Bankroll
    qint64 takeBackStakedCents = 0;
    qint64 takeBackWonCents = 0;
    int unbooked = 0; // draws it covers that are not booked: Book books them, the change does not
    bool movesBankroll() const { return rebooked + takenBack > 0; }
};

// What a change or a deletion did: whether the store holds it, and what it moved in the Bankroll.
struct TicketActResult
{
    bool ok = true;
    QString error;
    bool stored = false;         // the ticket's change or deletion is in the store
    TicketBookingResult booking; // the bookings it changed or took back
    int kept = 0;                // bookings kept as a deleted ticket's
};

// A ticket's life after it is added: changed, ended or deleted. Money that was staked and won stays in
// the Bankroll unless the player takes it back on purpose.
namespace TicketLife {
// What deleting a ticket does with its bookings.
enum class Bookings { Keep, TakeBack };

// Why the ticket cannot be ended today, in words with dates as dateText writes them; empty when it
// can: only an open ticket that runs and has begun is ended.
QString whyNotEnd(const Ticket& ticket, QDate today, const std::function<QString(QDate)>& dateText);
// Ends an open ticket today; false with the reason (whyNotEnd's, or the store's).
bool end(DrawStore& store, const Ticket& ticket, QDate today, const std::function<QString(QDate)>& dateText,
         QString* error = nullptr);

// The ticket's bookings in force; none when they cannot be read.
std::optional<TicketBookings> bookingsOf(DrawStore& store, qint64 ticketId, QString* error = nullptr);

// What storing changed (a ticket of the stored ones, with its number) does to its bookings; tickets
// are the stored ones. None when the bookings or the draws cannot be read.
std::optional<TicketChange> preview(DrawStore& store, const QList<Ticket>& tickets, const Ticket& changed,
                                    QString* error = nullptr);
// Stores the change, then books the difference for its bookings that no longer match: those of draws
// it still covers anew, those of draws it no longer covers taken back. Draws not booked before stay
// unbooked.
TicketActResult change(DrawStore& store, const QList<Ticket>& tickets, const Ticket& changed,
                       const QDateTime& now, BankrollRecord& totals, const BookingStore::SaveFile& save = {});
// Deletes the ticket. Keep leaves its bookings in force, as a deleted ticket's; TakeBack takes them
// out of the Bankroll first and deletes the ticket only once all of them are out.
TicketActResult remove(DrawStore& store, qint64 ticketId, Bookings bookings, BankrollRecord& totals,
                       const BookingStore::SaveFile& save = {});
} // namespace TicketLife
