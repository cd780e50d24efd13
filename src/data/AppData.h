// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>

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

// The amounts stay doubles here: the data file may hold any number a double holds (1E+300, 1.5E-07),
// and it is written back exactly as it was read. Bookings work on them in cents (BankrollBooking).
struct BankrollRecord
{
    double Bal = 0;   // the balance: Win minus Loss
    double Win = 0;   // the amount won ("Winnings")
    double Loss = 0;  // the amount staked ("Total Amount of Bets"), not a loss
    double Large = 0; // the largest single win
    QString Date;     // "Date Started", as the player typed it
    bool operator==(const BankrollRecord&) const = default;

    // The one place the balance is made: the won minus the staked. One that would not be a number
    // fails with error 6, and updateBalance then keeps the balance as it was.
    double balance() const;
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
