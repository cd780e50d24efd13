// SPDX-License-Identifier: MIT
// The ticket list's rows: each ticket, its state, what is unbooked, counted a few at a time.
#pragma once

#include "engine/CheckTotals.h"
#include "play/Ticket.h"

#include <QList>
#include <QStringList>

class DrawStore;

// A ticket in the list with what it did so far. Until the ticket is checked (chosen in the list), its
// totals are those of its bookings in force, which are its check's whenever nothing of it is unbooked;
// checked, they are what its stored draws staked and won, booked or not.
struct TicketListRow
{
    Ticket ticket;
    QDate lastDraw; // invalid while an open ticket runs
    CheckTotals totals;
    int unbooked = 0; // ticket draws and tips not booked, or booked before their draw changed
    bool checked = false;
    bool counted = false; // unbooked and the booked totals are known
};

// The player's tickets as the list shows them, read without checking any of them.
struct TicketOverviewList
{
    QList<TicketListRow> rows; // by number
    QStringList unreadable;    // why stored tickets could not be read: nothing is booked then
    QString ticketsError;      // the tickets cannot be read: nothing else is set
    QString bookingsError;     // the Unbooked counts and the booked totals cannot be read
};

// The tickets, their state and what is unbooked, for the window and the command line alike.
namespace TicketOverview {
// About this many bookings are counted at a time, so that a window stays at the player's hand while
// many tickets are counted: a few tens of milliseconds.
constexpr qint64 BookingsPerCount = 25000;

// The stored tickets, not counted yet: what reading the tickets costs, whatever their bookings.
TicketOverviewList read(DrawStore& store);
// Counts rows [from, to): their Unbooked counts and booked totals, summed by the store; the totals of a
// checked row stay its check's. Empty, or why the bookings cannot be read (nothing is counted then).
QString count(DrawStore& store, QList<TicketListRow>& rows, qsizetype from, qsizetype to);
// Where a count from `from` ends: about BookingsPerCount of the rows' ticket draws and tips up to the
// newest stored draw, and at least one row.
qsizetype countEnd(const QList<TicketListRow>& rows, qsizetype from, QDate newestDraw);
// The rows from the first on counted before a list shows: as many as stay within FirstCountBookings of
// ticket draws and tips together, none when the first alone is more.
constexpr qint64 FirstCountBookings = 5000;
qsizetype firstCountEnd(const QList<TicketListRow>& rows, QDate newestDraw);
// The date of the newest stored draw, for countEnd; invalid when none is stored or it cannot be read.
QDate newestDraw(const DrawStore& store);
// The stored tickets, every one counted.
TicketOverviewList list(DrawStore& store);
// The last draw date of a ticket that ends; invalid for one that runs, or that covers no draw.
QDate lastDraw(const Ticket& ticket);
} // namespace TicketOverview
