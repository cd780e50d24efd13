// SPDX-License-Identifier: MIT
#pragma once

#include "data/AppData.h"

// What one booking did to the bankroll, kept with it so that taking it back undoes exactly that.
struct BookedAmounts
{
    double cost = 0;
    double win = 0;
    double largeBefore = 0;
    bool raisedLarge = false;
};

// Books a check's cost and win into BankrollTotals as the Bankroll window stores amounts: rounded to two
// decimals, the balance the won minus the staked.
class BankrollBooking
{
public:
    // The value a Bankroll amount box keeps for an amount.
    static double rounded(double amount);

    static BookedAmounts book(BankrollRecord& totals, qint64 costCents, qint64 winCents);
    // Takes the cost and the win out again. Large becomes largeAfter, which the caller decides: what it
    // was before this booking raised it, or the largest win booked since.
    static void takeBack(BankrollRecord& totals, const BookedAmounts& booked, double largeAfter);
};
