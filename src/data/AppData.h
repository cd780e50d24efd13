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

struct BankrollRecord
{
    double Bal = 0;
    double Win = 0;
    double Loss = 0;
    double Large = 0;
    QString Date;
    bool operator==(const BankrollRecord&) const = default;
};

// Everything the player builds up; one per run, read at start and written at the end.
struct AppData
{
    RowTable CustomizeRows;
    RowTable FavoriteRows;
    BankrollRecord BankrollTotals;
    bool operator==(const AppData&) const = default;
};
