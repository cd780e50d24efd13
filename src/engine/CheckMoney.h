// SPDX-License-Identifier: MIT
#pragma once

#include "engine/TipChecker.h"

#include <array>

// The money of one tip in one draw, in cents so that totals over many draws stay exact.
struct TipMoney
{
    qint64 costCents = 0;
    qint64 winCents = 0;
    // Classes won in rows that the draw has no quote for: won, but not in winCents.
    std::array<bool, PrizeClasses::Count> unpriced{};
    // The cost or the win does not fit in 64-bit cents: neither is an amount then.
    bool overflow = false;
    bool anyUnpriced() const;
};

class CheckMoney
{
public:
    // The stake per row unless one is set, in cents (1.20).
    static constexpr qint64 DefaultStake = 120;

    // The cost is the rows times the stake per row; the win the class counts times the quotes. Checked:
    // a sum that does not fit sets overflow.
    static TipMoney price(const TipCheck& check, qint64 stakeCents, const ClassQuotes& quotes);
    // The same with the cost worked out before (none where it does not fit), as a tip's is for every draw.
    static TipMoney price(const TipCheck& check, std::optional<qint64> costCents, const ClassQuotes& quotes);
    // Two decimals and a point, no grouping: "1234.50", "-0.40".
    static QString plain(qint64 cents);
};
