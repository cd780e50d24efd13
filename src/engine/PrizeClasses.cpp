// SPDX-License-Identifier: MIT
#include "engine/PrizeClasses.h"

int PrizeClasses::classFor(int hits, bool superzahl)
{
    // Six hits are I/II, five III/IV, four V/VI, three VII/VIII; two win only with the Superzahl.
    if (hits >= 3 && hits <= 6)
        return 2 * (6 - hits) + (superzahl ? 1 : 2);
    if (hits == 2 && superzahl)
        return 9;
    return 0;
}

QString PrizeClasses::roman(int prizeClass)
{
    static const char* const Names[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    if (prizeClass < 1 || prizeClass > Count)
        return {};
    return QString::fromLatin1(Names[prizeClass]);
}

QStringList PrizeClasses::won(const ClassCounts& counts, QChar between)
{
    QStringList parts;
    for (std::size_t c = 0; c < counts.size(); ++c)
        if (counts[c] != 0)
            parts << roman(static_cast<int>(c) + 1) + between + QString::number(counts[c]);
    return parts;
}
