// SPDX-License-Identifier: MIT
#pragma once
// What the measuring programs share: their clock, their median and a made-up draw history.

#include "data/Draw.h"

#include <QDate>
#include <QList>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace MadeUp {

using Steady = std::chrono::steady_clock;

inline double msSince(Steady::time_point since)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - since).count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// count draws, newest first, two a week going back from newest (the first gap firstGap days, the next
// 7 - firstGap, and so on), their numbers spread over the whole range; quotes gives the i-th its quotes.
inline QList<Draw> draws(int count, QDate newest, int firstGap,
                         const std::function<void(Draw&, int i)>& quotes)
{
    QList<Draw> out;
    QDate date = newest;
    for (int i = 0; i < count; ++i) {
        Draw d;
        d.date = date;
        for (int k = 0; k < Draw::Numbers; ++k)
            d.numbers[k] = 1 + k * 8 + (i * (2 * k + 3) + k) % 8;
        d.superzahl = i % 10;
        quotes(d, i);
        out.append(d);
        date = date.addDays(-(i % 2 ? 7 - firstGap : firstGap));
    }
    return out;
}

} // namespace MadeUp
