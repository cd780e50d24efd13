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
