// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

// The nine prize classes of "6 From 49": 1 is class I (six and the Superzahl) to 9, class IX (two and the
// Superzahl); 0 is no win. Arrays over the classes are indexed from 0 for class I.
namespace PrizeClasses {
inline constexpr int Count = 9;

// The class of one row of six with hits numbers drawn, superzahl when the ticket's Superzahl is the draw's.
int classFor(int hits, bool superzahl);
// "I" to "IX"; empty for 0.
QString roman(int prizeClass);
} // namespace PrizeClasses

using ClassCounts = std::array<qint64, PrizeClasses::Count>;

namespace PrizeClasses {
// The classes with a count, in class order, each as its numeral, between and the count: "IV=1".
QStringList won(const ClassCounts& counts, QChar between);
} // namespace PrizeClasses
// The amount paid per winning row in each class, in cents, where the draw has it.
using ClassQuotes = std::array<std::optional<qint64>, PrizeClasses::Count>;
