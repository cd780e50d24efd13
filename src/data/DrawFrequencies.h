// SPDX-License-Identifier: MIT
// How often each number and Superzahl came up, for the frequency chart.
#pragma once

#include "data/Draw.h"
#include "data/StoreError.h"

#include <QDate>
#include <QList>

#include <array>

class DrawStore;

// How often each number and each Superzahl came up in a set of draws.
struct DrawFrequencies
{
    std::array<int, DrawRules::HighestNumber + 1> numbers{}; // index 1 to 49
    std::array<int, DrawRules::HighestSuperzahl + 1> superzahl{};
    int draws = 0;
    int superzahlDraws = 0; // the draws that had a Superzahl
    QDate first; // the oldest and newest draw counted; invalid when none was
    QDate last;

    static DrawFrequencies of(const QList<Draw>& draws);
    // Counted by the store over the draws after `after` up to `through` (either may be invalid: no
    // bound), of those only the `newest` latest when it is above 0; nothing of them is held here.
    static Fetched<DrawFrequencies> read(const DrawStore& store, QDate after, QDate through, int newest = 0);
};
