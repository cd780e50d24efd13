// SPDX-License-Identifier: MIT
// What the player builds up in a run: the Customize and Favorites rows and the Bankroll totals.
#pragma once

#include "platform/core/Money.h"

#include <QString>

#include <array>
#include <optional>

// Ten row strings addressed by grid row 1 to 10.
class RowTable
{
public:
    static constexpr int Rows = 10;
    QString& operator[](int row);
    const QString& operator[](int row) const;
    bool operator==(const RowTable&) const = default;

private:
    std::array<QString, Rows> m_rows;
};

// The amounts are whole cents. The data file may hold any number (1E+300, 1.5E-07) and writes back
// what it read: a value whole cents cannot hold is kept as read (Money::Amount), shown and written as
// it came, and takes part in no balance or booking.
struct BankrollRecord
{
    Money::Amount Bal;   // the balance: Win minus Loss
    Money::Amount Win;   // the amount won ("Winnings")
    Money::Amount Loss;  // the amount staked ("Total Amount of Bets"), not a loss
    Money::Amount Large; // the largest single win
    QString Date;        // "Date Started", as the player typed it
    bool operator==(const BankrollRecord&) const = default;

    // The one place the balance is made: the won minus the staked, in cents; none where it does not fit
    // or Win or Loss is kept as read.
    std::optional<qint64> balance() const;
    // The balance to show and store: the one in cents, or where Win or Loss is kept as read (beyond
    // cents), their difference kept as read too. None where even that cannot be made.
    std::optional<Money::Amount> balanceAmount() const;
    // Bal becomes the balance; where there is none, error 6, and Bal stays as it was.
    void updateBalance();
};

// Everything the player builds up; one per run, read at start and written at the end.
struct AppData
{
    RowTable CustomizeRows;
    RowTable FavoriteRows;
    BankrollRecord BankrollTotals;
    bool operator==(const AppData&) const = default;
};
