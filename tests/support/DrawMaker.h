// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"

// A draw without quotes, for tests.
inline Draw makeDraw(QDate date, std::array<int, 6> numbers, std::optional<int> superzahl)
{
    Draw d;
    d.date = date;
    d.numbers = numbers;
    d.superzahl = superzahl;
    return d;
}

// A draw with a quote for every class but the unquoted ones (1 to 9): I 1,000,000.00, II 100,000.00,
// III 10,000.00, IV 3,000.00, V 200.00, VI 50.00, VII 20.00, VIII 10.00, IX 5.00.
inline Draw quotedDraw(QDate date, std::array<int, 6> numbers, int superzahl, const QList<int>& unquoted = {})
{
    static constexpr std::array<qint64, Draw::Classes> Quotes{100000000, 10000000, 1000000, 300000, 20000,
                                                  5000,      2000,     1000,    500};
    Draw d = makeDraw(date, numbers, superzahl);
    for (int c = 0; c < int(Quotes.size()); ++c)
        if (!unquoted.contains(c + 1))
            d.quotes[static_cast<std::size_t>(c)] = Quotes[static_cast<std::size_t>(c)];
    return d;
}
