// SPDX-License-Identifier: MIT
#include "engine/CheckTotals.h"

#include "platform/core/Money.h"

#include <algorithm>
#include <limits>

void CheckTotals::add(const TipCheck& check, const TipMoney& money)
{
    for (std::size_t c = 0; c < m_classes.size(); ++c) {
        // A class never counts more rows than were paid for, so at a stake of a cent or more the cost
        // overflows first; a count that still does not fit stops at the largest and is no sum either.
        const std::optional<qint64> count = Money::sum(m_classes[c], check.classes[c]);
        m_classes[c] = count.value_or(std::numeric_limits<qint64>::max());
        m_overflow = m_overflow || !count;
        m_unpriced[c] = m_unpriced[c] || money.unpriced[c];
    }
    if (m_overflow)
        return;
    const std::optional<qint64> cost = Money::sum(m_costCents, money.costCents);
    const std::optional<qint64> win = Money::sum(m_winCents, money.winCents);
    if (money.overflow || !cost || !win) {
        m_overflow = true;
        return;
    }
    m_costCents = *cost;
    m_winCents = *win;
}

std::optional<qint64> CheckTotals::netCents() const
{
    if (m_overflow)
        return std::nullopt;
    return Money::difference(m_winCents, m_costCents);
}

bool CheckTotals::anyUnpriced() const
{
    return std::any_of(m_unpriced.begin(), m_unpriced.end(), [](bool b) { return b; });
}
