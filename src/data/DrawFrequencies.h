// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"

#include <QList>

#include <array>

// How often each number and each Superzahl came up in a set of draws.
struct DrawFrequencies
{
    std::array<int, DrawRules::HighestNumber + 1> numbers{}; // index 1 to 49
    std::array<int, DrawRules::HighestSuperzahl + 1> superzahl{};
    int draws = 0;
    int superzahlDraws = 0; // the draws that had a Superzahl

    static DrawFrequencies of(const QList<Draw>& draws);
};
