// SPDX-License-Identifier: MIT
#include "data/DrawFrequencies.h"

DrawFrequencies DrawFrequencies::of(const QList<Draw>& draws)
{
    DrawFrequencies out;
    for (const Draw& d : draws) {
        for (const int n : d.numbers) {
            if (n >= DrawRules::LowestNumber && n <= DrawRules::HighestNumber)
                ++out.numbers[n];
        }
        if (d.superzahl && *d.superzahl >= DrawRules::LowestSuperzahl &&
            *d.superzahl <= DrawRules::HighestSuperzahl) {
            ++out.superzahl[*d.superzahl];
            ++out.superzahlDraws;
        }
        ++out.draws;
    }
    return out;
}
