// SPDX-License-Identifier: MIT
#include "engine/CheckTotals.h"

#include "platform/core/Money.h"

#include <algorithm>

// Adds up the checks of a period. Class counts and unpriced flags are updated on every add,
// whereas cost and win stop for good at the first overflow, after which netCents gives no value.
void CheckTotals::add(const TipCheck& check, const TipMoney& money)
{
    for (std::size_t c = 0; c < m_classes.size(); ++c) {
        // A count that would not fit keeps its old value; m_overflow speaks for the amounts alone.
        m_classes[c] = Money::sum(m_classes[c], check.classes[c]).value_or(m_classes[c]);
        m_unpriced[c] = m_unpriced[c] || money.unpriced[c];
    }
    if (m_overflow)
        return;
    // Both sums are worked out before either is stored, so cost and win cover the same checks even
    // when one does not fit.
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
