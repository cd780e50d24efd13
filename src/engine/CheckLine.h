// SPDX-License-Identifier: MIT
#pragma once

#include "engine/TipChecker.h"

#include <QDate>

// The lines of a check on the command line, fields separated by a tab.
class CheckLine
{
public:
    // "2026-03-14	favorite 2	3 7 19 22 31 40	hits=3 sz=no	VIII=1"; label is "favorite R" or "tip
    // T".
    static QString format(const QDate& date, const QString& label, NumberSet tip, const TipCheck& check);
    // "yes", "no", or "none" when the draw had no Superzahl.
    static QString superzahl(const TipCheck& check);
    // "IV=1 VI=5", or "-" when no row won.
    static QString classes(const ClassCounts& counts);
    // "total cost=2.40 win=0.00"
    static QString total(qint64 costCents, qint64 winCents);
    // What is printed instead when the sums do not fit in 64-bit cents.
    static QString totalOverflow();
};
