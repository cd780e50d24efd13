// SPDX-License-Identifier: MIT
#include "data/AppData.h"

#include "platform/core/RuntimeError.h"

// Grid rows count from 1 while the array counts from 0, so row 10 is element 9; the bankroll's Bal
// is made from Win and Loss through one checked subtraction.
QString& RowTable::operator[](int row)
{
    if (row < 1 || row > Rows)
        throw RuntimeError(Err::SubscriptOutOfRange);
    return m_rows[static_cast<std::size_t>(row - 1)];
}

const QString& RowTable::operator[](int row) const
{
    return const_cast<RowTable&>(*this)[row];
}

std::optional<qint64> BankrollRecord::balance() const
{
    const std::optional<qint64> win = Win.cents();
    const std::optional<qint64> loss = Loss.cents();
    if (!win || !loss)
        return std::nullopt;
    return Money::difference(*win, *loss);
}

void BankrollRecord::updateBalance()
{
    const std::optional<qint64> made = balance();
    // Thrown before Bal is assigned, so a failed update leaves the record unchanged.
    if (!made)
        throw RuntimeError(Err::Overflow);
    Bal = Money::Amount(*made);
}
