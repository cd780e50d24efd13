// SPDX-License-Identifier: MIT
// What a booking or a Take Back did, said in the status line's and the command line's words.
#pragma once

#include "data/BookingStore.h"

#include <QDate>
#include <QString>

struct AppState;
struct Booking;

// What a booking or a Take Back did, in the words of the status lines: how many, what (the draws in the
// player's date form) and the money, in the program's amount form.
namespace BookingReport {
// "Booked 4: staked 4.80, won 10,000.00."; given the draws' first and last date, "Booked 2 (the draw of
// 1/3/2026): …" or "Booked 3 (the draws from 1/3/2026 to 1/10/2026): …".
QString booked(int count, qint64 stakedCents, qint64 wonCents, const AppState& state, QDate first = {},
               QDate last = {});
// What a change that was not made left of itself: "nothing was booked" (the Bankroll and the bookings are
// as before it), or "the run completes at the next start" (it is stored, and the next start, or the next
// booking, makes it); empty when it was made.
QString notMade(BookingStore::Outcome outcome);
// The same as a sentence of a box or a status line: "Nothing was booked."
QString notMadeSentence(BookingStore::Outcome outcome);
// "Taken back 1 (the draw of 1/3/2026, tip 1 3 7 19 22 31): staked 1.20, won 10,000.00."
QString takenBack(const Booking& booking, const AppState& state);
} // namespace BookingReport
