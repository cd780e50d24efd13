// SPDX-License-Identifier: MIT
// A year's bookings in words and as CSV: draws, staked, won, net, largest win, classes.
#pragma once

#include "data/BookingSummary.h"

#include <QList>
#include <QString>

#include <optional>

class DrawStore;

// A year's bookings: draws played, staked, won, net, the largest single win and the classes won.
namespace Summary {
// Per calendar year, oldest first (only that year when year is not 0); none when they cannot be read.
Fetched<QList<BookingTotals>> years(const DrawStore& store, int year = 0);
// Per year and ticket, by ticket number; ticket 0 holds the check page's bookings.
Fetched<QList<BookingTotals>> tickets(const DrawStore& store, int year = 0);

// Whose bookings: "12", "12 (deleted)" for a deleted ticket's that were kept, empty for the check
// page's (ticket 0).
QString ticket(qint64 ticketId, bool ofDeletedTicket);
// "YYYY<tab>draws=D staked=S won=W net=N largest=L".
QString line(const BookingTotals& year);
// The classes won as "I=1 III=6", or "-".
QString classes(const BookingTotals& totals);
// A header line and one line per row, comma-separated, amounts with a point.
QString csv(const QList<BookingTotals>& rows);
} // namespace Summary
