// SPDX-License-Identifier: MIT
// The bookings in force summed per year and per ticket, by the database.
#pragma once

#include "data/StoreError.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class DrawStore;

// The bookings in force of one calendar year (and of one ticket, when asked per ticket), in cents.
struct BookingTotals
{
    int year = 0;
    qint64 ticketId = 0; // per ticket; 0 for the check page's bookings or for a whole year
    qint64 draws = 0;    // the draws booked
    qint64 bookings = 0;
    qint64 stakedCents = 0;
    qint64 wonCents = 0;
    qint64 largestCents = 0;         // the largest win of one booking
    std::array<qint64, 9> classes{}; // the rows won in the classes I to IX
    bool ofDeletedTicket = false;    // per ticket: the ticket was deleted, its bookings kept

    qint64 netCents() const { return wonCents - stakedCents; }
    bool operator==(const BookingTotals&) const = default;
};

// The bookings summed by the database, so that many thousands cost a moment.
namespace BookingSummary {
// Per year, oldest first; of one year only when year is not 0. perTicket sums per year and ticket, by
// ticket number (the check page's first, as ticket 0). A read that fails is no answer: it says why.
Fetched<QList<BookingTotals>> totals(const DrawStore& store, int year, bool perTicket);
} // namespace BookingSummary
