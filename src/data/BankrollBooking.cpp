// SPDX-License-Identifier: MIT
#include "data/BankrollBooking.h"

#include "platform/core/Money.h"

#include <algorithm>

std::optional<BankrollCents> BankrollBooking::centsOf(const BankrollRecord& totals)
{
    const std::optional<qint64> win = Money::cents(totals.Win);
    const std::optional<qint64> loss = Money::cents(totals.Loss);
    const std::optional<qint64> large = Money::cents(totals.Large);
    if (!win || !loss || !large)
        return std::nullopt;
    return BankrollCents{.win = *win, .loss = *loss, .large = *large};
}

void BankrollBooking::store(BankrollRecord& totals, const BankrollCents& amounts)
{
    totals.Win = Money::amount(amounts.win);
    totals.Loss = Money::amount(amounts.loss);
    totals.Large = Money::amount(amounts.large);
    // Both below 2^63 cents: their difference is always a number.
    totals.updateBalance();
}

std::optional<BankrollCents> BankrollBooking::book(const BankrollCents& totals, qint64 costCents,
                                                   qint64 winCents)
{
    const std::optional<qint64> loss = Money::sum(totals.loss, costCents);
    const std::optional<qint64> win = Money::sum(totals.win, winCents);
    if (!loss || !win)
        return std::nullopt;
    return BankrollCents{.win = *win, .loss = *loss, .large = std::max(totals.large, winCents)};
}

std::optional<BankrollCents> BankrollBooking::takeBack(const BankrollCents& totals, qint64 costCents,
                                                       qint64 winCents, qint64 largeAfter)
{
    const std::optional<qint64> loss = Money::difference(totals.loss, costCents);
    const std::optional<qint64> win = Money::difference(totals.win, winCents);
    if (!loss || !win)
        return std::nullopt;
    return BankrollCents{.win = *win, .loss = *loss, .large = largeAfter};
}
