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

// A tip made ready to be checked against draw after draw: its size, its rows and what it wins with
// each number of hits are looked up once, so a check is a count of hits and a look-up.
class PreparedTip
{
public:
    explicit PreparedTip(NumberSet tip);

    NumberSet numbers() const { return m_tip; }
    qint64 rows() const { return m_rows; }
    // As TipChecker::check with a ticket's Superzahl; won says whether any row won a class.
    TipCheck check(NumberSet drawn, std::optional<int> drawSuperzahl, int ticketSuperzahl, bool& won) const
    {
        TipCheck result;
        result.hitNumbers = m_tip & drawn;
        result.hits = TipChecker::count(result.hitNumbers);
        result.superzahl = drawSuperzahl == ticketSuperzahl;
        result.superzahlDrawn = drawSuperzahl.has_value();
        result.rows = m_rows;
        const int sz = result.superzahl ? 1 : 0;
        if (m_classes && result.hits <= TipChecker::MinNumbers) {
            result.classes = m_classes->of[result.hits][sz];
            won = m_classes->won[result.hits][sz];
        } else {
            result.classes = TipChecker::systemClasses(m_size, result.hits, result.superzahl);
            won = true;
        }
        return result;
    }

    // What a tip of one size wins by hits and Superzahl.
    struct SizeClasses
    {
        ClassCounts of[TipChecker::MinNumbers + 1][2];
        bool won[TipChecker::MinNumbers + 1][2];
    };

private:
    NumberSet m_tip;
    int m_size;
    qint64 m_rows;
    const SizeClasses* m_classes; // none for a size no tip has
};
