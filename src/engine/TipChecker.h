// SPDX-License-Identifier: MIT
#pragma once

#include "engine/PrizeClasses.h"

#include <QList>
#include <QString>

#include <span>

// A set of the numbers 1 to 49, number n as bit n.
using NumberSet = quint64;

// What one tip won in one draw.
struct TipCheck
{
    int hits = 0;               // the tip's numbers that were drawn
    bool superzahl = false;     // the ticket's Superzahl is the draw's
    bool superzahlDrawn = true; // false for a draw from before there was a Superzahl
    qint64 rows = 0;            // the rows of six the tip stands for
    ClassCounts classes{};      // of those rows, how many fall in each class
    NumberSet hitNumbers = 0;
};

// Checks normal and system tips against a draw. A system tip of n numbers is never expanded: of its
// C(n, 6) rows, C(k, j) * C(n - k, 6 - j) hit exactly j numbers when k of its numbers were drawn.
class TipChecker
{
public:
    static constexpr int MinNumbers = 6;
    static constexpr int MaxNumbers = 26;
    static constexpr int HighestNumber = 49;

    static NumberSet setOf(const QList<int>& numbers);
    static NumberSet setOf(std::span<const int> numbers);
    static QList<int> numbersOf(NumberSet set); // ascending
    static int count(NumberSet set);
    // The numbers ascending, blank-separated: "3 7 19 22 31 40".
    static QString text(NumberSet set);

    // Why the numbers are no tip (6 to 26 different numbers from 1 to 49); empty when they are one.
    static QString whyNoTip(const QList<int>& numbers);
    // Numbers separated by blanks, commas or semicolons; false with the reason when they are no tip.
    static bool parseTip(const QString& text, QList<int>& numbers, QString& why);
    // The numbers of a row string ("3;7;19;;;;"), empty cells left out; a cell that is no number gives -1.
    static QList<int> rowNumbers(const QString& rowString);

    static qint64 binomial(int n, int k);
    // The class counts of a system tip of n numbers of which k were drawn.
    static ClassCounts systemClasses(int n, int k, bool superzahl);
    static TipCheck check(NumberSet tip, NumberSet drawn, bool superzahl);
    // The check of a ticket with its Superzahl against a draw that may have none: then only the classes
    // without the Superzahl can be won.
    static TipCheck check(NumberSet tip, NumberSet drawn, std::optional<int> drawSuperzahl,
                          int ticketSuperzahl);
};
