// SPDX-License-Identifier: MIT
#include "engine/CheckMoney.h"

#include "platform/core/Money.h"

#include <algorithm>

bool TipMoney::anyUnpriced() const
{
    return std::any_of(unpriced.begin(), unpriced.end(), [](bool b) { return b; });
}

TipMoney CheckMoney::price(const TipCheck& check, qint64 stakeCents, const ClassQuotes& quotes)
{
    return price(check, Money::product(check.rows, stakeCents), quotes);
}

TipMoney CheckMoney::price(const TipCheck& check, std::optional<qint64> cost, const ClassQuotes& quotes)
{
    TipMoney money;
    // Without a cost, costCents is only a filler 0, so callers must look at overflow before using
    // it.
    money.overflow = !cost;
    money.costCents = cost.value_or(0);
    for (std::size_t c = 0; c < check.classes.size(); ++c) {
        // Skipped before the quote is looked at, so a missing quote marks only classes that won.
        if (check.classes[c] == 0)
            continue;
        if (!quotes[c]) {
            money.unpriced[c] = true;
            continue;
        }
        // Two rows at a quote of 1050 cents add 2100.
        const std::optional<qint64> won = Money::product(check.classes[c], *quotes[c]);
        const std::optional<qint64> win = won ? Money::sum(money.winCents, *won) : std::nullopt;
        // The loop goes on after an overflow, so later classes still get their unpriced mark;
        // winCents then holds a partial sum.
        if (!win)
            money.overflow = true;
        else
            money.winCents = *win;
    }
    return money;
}

QString CheckMoney::plain(qint64 cents)
{
    return Money::plain(cents);
}
