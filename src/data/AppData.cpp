// SPDX-License-Identifier: MIT
#include "data/AppData.h"

#include "platform/core/RuntimeError.h"

#include <cmath>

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

double BankrollRecord::balance() const
{
    const double value = Win - Loss;
    if (!std::isfinite(value))
        throw RuntimeError(Err::Overflow);
    return value;
}

void BankrollRecord::updateBalance()
{
    Bal = balance();
}
