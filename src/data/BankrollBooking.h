// SPDX-License-Identifier: MIT
// The Bankroll's totals moved by a booking and its Take Back, in checked 64-bit cents.
#pragma once

#include "data/AppData.h"

#include <QString>

#include <optional>

// The amounts a booking works on, in cents.
struct BankrollCents
{
    qint64 win = 0;
    qint64 loss = 0; // the amount staked
    qint64 large = 0;
    bool operator==(const BankrollCents&) const = default;
};

// Books a check's cost and win into BankrollTotals and takes them out again, in 64-bit cents with
// checked arithmetic: an amount that would not fit is refused, never wrapped.
class BankrollBooking
{
public:
    // The record's amounts in cents; none where one is kept as read or their balance does not fit.
    static std::optional<BankrollCents> centsOf(const BankrollRecord& totals);
    // Why centsOf gives none, in the player's words: which of the Bankroll's fields, and what is wrong
    // with it (finer than a cent, too large, or a balance beyond what it can hold).
    static QString refusal(const BankrollRecord& totals);
    // The amounts the data file gives back once these are written into it.
    static std::optional<BankrollCents> asWritten(const BankrollCents& amounts);
    // Puts the amounts into the record and makes its balance.
    static void store(BankrollRecord& totals, const BankrollCents& amounts);

    // The totals after booking a cost and a win: Large rises to the win when it is larger. None where an
    // amount or the balance would not fit.
    static std::optional<BankrollCents> book(const BankrollCents& totals, qint64 costCents, qint64 winCents);
    // The totals after taking the cost and the win out again; Large becomes largeAfter.
    static std::optional<BankrollCents> takeBack(const BankrollCents& totals, qint64 costCents,
                                                 qint64 winCents, qint64 largeAfter);
};
