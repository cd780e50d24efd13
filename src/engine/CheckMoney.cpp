// SPDX-License-Identifier: MIT
#include "engine/CheckMoney.h"

#include <algorithm>
#include <cmath>

bool TipMoney::anyUnpriced() const
{
    return std::any_of(unpriced.begin(), unpriced.end(), [](bool b) { return b; });
}

qint64 CheckMoney::cents(double amount)
{
    return std::llround(amount * 100.0);
}

TipMoney CheckMoney::price(const TipCheck& check, qint64 stakeCents, const ClassQuotes& quotes)
{
    TipMoney money;
    money.costCents = check.rows * stakeCents;
    for (std::size_t c = 0; c < check.classes.size(); ++c) {
        if (check.classes[c] == 0)
            continue;
        if (quotes[c])
            money.winCents += check.classes[c] * cents(*quotes[c]);
        else
            money.unpriced[c] = true;
    }
    return money;
}

QString CheckMoney::plain(qint64 cents)
{
    const qint64 whole = cents / 100;
    const qint64 part = cents % 100;
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole < 0 ? -whole : whole) + QLatin1Char('.') +
           QStringLiteral("%1").arg(part < 0 ? -part : part, 2, 10, QLatin1Char('0'));
}
