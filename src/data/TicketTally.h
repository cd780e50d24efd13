// SPDX-License-Identifier: MIT
// What each ticket's bookings add up to, counted in the database for the ticket list.
#pragma once

#include "data/StoreError.h"

#include <QByteArray>
#include <QDate>
#include <QList>

#include <array>

class DrawStore;

// Where a ticket's draws lie: from first to last (invalid: no end) on its days of the week.
struct TallySpan
{
    qint64 ticketId = 0;
    QDate first;
    QDate last;
    bool wednesday = false;
    bool saturday = false;
    int superzahl = 0;
    qint64 stakeCents = 0;
    QList<QByteArray> tips; // the ticket's tips as a booking writes them ("3 7 19 22 31 40"), first first
};

// What a check books for a tip of `numbers` numbers of which `hits` were drawn, with the Superzahl or
// not: its rows and, of them, the rows won per class.
struct TallyClasses
{
    int numbers = 0;
    int hits = 0;
    bool superzahl = false;
    qint64 rows = 0;
    std::array<qint64, 9> classes{};
};

// A ticket's draws and bookings as the store counts them, without checking the ticket.
struct TicketTally
{
    qint64 ticketId = 0;
    qint64 storedDraws = 0; // stored draws in the span on its days
    qint64 booked = 0;      // bookings in force
    // Of those, the ones of a stored draw in the span and a tip the ticket has; and of these, the ones
    // that are what a check would book today (tip, Superzahl, cost, classes, and the win at the
    // draw's quotes as they are now).
    qint64 bookedCovered = 0;
    qint64 bookedFitting = 0;
    qint64 stakedCents = 0; // of the bookings in force
    qint64 wonCents = 0;
    std::array<qint64, 9> classes{};
    std::array<bool, 9> unpriced{}; // a class booked whose quote the draw does not have (yet)
};

// The Unbooked counts and the booked totals of many tickets in a few statements, so that a list of
// tickets costs what the store's indexes cost, never a check of every ticket over every draw.
namespace TicketTallies {
// One per span, in their order. expected holds every tip size the spans' tickets have.
Fetched<QList<TicketTally>> of(const DrawStore& store, const QList<TallySpan>& spans,
                               const QList<TallyClasses>& expected);
} // namespace TicketTallies
