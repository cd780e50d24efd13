// SPDX-License-Identifier: MIT
#include "engine/CheckTotals.h"

#include <algorithm>

void CheckTotals::add(const TipCheck& check, const TipMoney& money)
{
    for (std::size_t c = 0; c < m_classes.size(); ++c) {
        m_classes[c] += check.classes[c];
        m_unpriced[c] = m_unpriced[c] || money.unpriced[c];
    }
    m_costCents += money.costCents;
    m_winCents += money.winCents;
}

bool CheckTotals::anyUnpriced() const
{
    return std::any_of(m_unpriced.begin(), m_unpriced.end(), [](bool b) { return b; });
}
