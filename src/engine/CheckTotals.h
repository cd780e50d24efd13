// SPDX-License-Identifier: MIT
#pragma once

#include "engine/CheckMoney.h"
#include "platform/core/Money.h"

#include <optional>

// The sums of a check over a period: the rows per class, the cost, the win and the net. Once a sum
// does not fit in 64 bits the amounts are no longer added up and overflow() says so.
class CheckTotals
{
public:
    void add(const TipCheck& check, const TipMoney& money);
    // The same for a tip that won no class: its cost alone.
    void addCost(const TipMoney& money)
    {
        if (m_overflow)
            return;
        const std::optional<qint64> cost = Money::sum(m_costCents, money.costCents);
        if (money.overflow || !cost)
            m_overflow = true;
        else
            m_costCents = *cost;
    }

    const ClassCounts& classes() const { return m_classes; }
    qint64 costCents() const { return m_costCents; }
    qint64 winCents() const { return m_winCents; }
    // The win minus the cost; none where that does not fit.
    std::optional<qint64> netCents() const;
    bool overflow() const { return m_overflow; }
    const std::array<bool, PrizeClasses::Count>& unpriced() const { return m_unpriced; }
    bool anyUnpriced() const;

private:
    ClassCounts m_classes{};
    qint64 m_costCents = 0;
    qint64 m_winCents = 0;
    std::array<bool, PrizeClasses::Count> m_unpriced{};
    bool m_overflow = false;
};
