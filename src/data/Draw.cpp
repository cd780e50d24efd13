// SPDX-License-Identifier: MIT
#include "data/Draw.h"

#include "platform/core/Money.h"

#include <algorithm>
#include <cmath>

namespace DrawRules {

QString fault(const Draw& draw)
{
    if (!draw.date.isValid())
        return QStringLiteral("the date is not a valid date");
    for (const int n : draw.numbers) {
        if (n < LowestNumber || n > HighestNumber)
            return QStringLiteral("number %1 is outside %2 to %3")
                .arg(n)
                .arg(LowestNumber)
                .arg(HighestNumber);
    }
    std::array<int, Draw::Numbers> sorted = draw.numbers;
    std::sort(sorted.begin(), sorted.end());
    const auto repeat = std::adjacent_find(sorted.begin(), sorted.end());
    if (repeat != sorted.end())
        return QStringLiteral("number %1 is there twice").arg(*repeat);
    if (draw.superzahl && (*draw.superzahl < LowestSuperzahl || *draw.superzahl > HighestSuperzahl))
        return QStringLiteral("Superzahl %1 is outside %2 to %3")
            .arg(*draw.superzahl)
            .arg(LowestSuperzahl)
            .arg(HighestSuperzahl);
    for (int c = 0; c < Draw::Classes; ++c) {
        if (!draw.quotes[c])
            continue;
        if (!std::isfinite(*draw.quotes[c]) || *draw.quotes[c] < 0)
            return QStringLiteral("the quote of class %1 is not an amount").arg(className(c));
        const std::optional<qint64> cents = Money::cents(*draw.quotes[c]);
        if (!cents || *cents > MaxQuoteCents)
            return QStringLiteral("the quote of class %1 is above 1,000,000,000.00").arg(className(c));
    }
    return {};
}

void sortNumbers(Draw& draw)
{
    std::sort(draw.numbers.begin(), draw.numbers.end());
}

QString superzahlText(const std::optional<int>& superzahl)
{
    return superzahl ? QString::number(*superzahl) : QStringLiteral("\u2013");
}

QString className(int index)
{
    static const char* const names[Draw::Classes] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return index >= 0 && index < Draw::Classes ? QString::fromLatin1(names[index]) : QString();
}

} // namespace DrawRules
