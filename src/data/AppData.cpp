// SPDX-License-Identifier: MIT
// The player's data between reading and writing the data file, and the Bankroll's balance.
#include "data/AppData.h"

#include "data/Conversions.h"

#include "platform/core/RuntimeError.h"

// Checks grid rows and makes the Bankroll's balance; a row outside 1 to 10, or a balance that
// cannot be made, ends in a RuntimeError.
QString& RowTable::operator[](int row)
{
    if (row < 1 || row > Rows)
        throw RuntimeError(Err::SubscriptOutOfRange);
    return m_rows[static_cast<std::size_t>(row - 1)];
}

const QString& RowTable::operator[](int row) const
{
    // Shares the range check; the other operator itself changes nothing.
    return const_cast<RowTable&>(*this)[row];
}

std::optional<qint64> BankrollRecord::balance() const
{
    const std::optional<qint64> win = Win.cents();
    const std::optional<qint64> loss = Loss.cents();
    if (!win || !loss)
        return std::nullopt;
    // Win 500 and Loss 800 give -300.
    return Money::difference(*win, *loss);
}

std::optional<Money::Amount> BankrollRecord::balanceAmount() const
{
    // With both in cents, a difference that does not fit gives none; it is not tried again as a
    // plain value below.
    if (Win.inCents() && Loss.inCents()) {
        const std::optional<qint64> made = balance();
        return made ? std::optional(Money::Amount(*made)) : std::nullopt;
    }
    return Conversions::AmountOfValue(Conversions::ValueOf(Win) - Conversions::ValueOf(Loss));
}

void BankrollRecord::updateBalance()
{
    const std::optional<Money::Amount> made = balanceAmount();
    if (!made)
        throw RuntimeError(Err::Overflow);
    Bal = *made;
}
