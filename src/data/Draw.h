// SPDX-License-Identifier: MIT
// A drawing's numbers, Superzahl and quotes, and the rules that make one valid.
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// One drawing of "6 From 49": its date, the six numbers ascending, the Superzahl (none before 7 December
// 1991, when there was none to draw) and, where known, the amount paid per winning row in the classes
// I (index 0) to IX (index 8), in cents.
struct Draw
{
    static constexpr int Numbers = 6;
    static constexpr int Classes = 9;

    QDate date;
    std::array<int, Numbers> numbers{};
    std::optional<int> superzahl = 0;
    std::array<std::optional<qint64>, Classes> quotes{};

    bool operator==(const Draw&) const = default;
};

namespace DrawRules {
constexpr int LowestNumber = 1;
constexpr int HighestNumber = 49;
constexpr int LowestSuperzahl = 0;
constexpr int HighestSuperzahl = 9;
// The first draw with a Superzahl.
inline const QDate FirstSuperzahl{1991, 12, 7};
// The largest quote per winning row, 1,000,000,000.00: far above any jackpot, and small enough that a
// check's totals over every stored draw stay within 64-bit cents.
constexpr qint64 MaxQuoteCents = 100'000'000'000;

// Why the draw cannot be stored ("number 50 is outside 1 to 49"), or an empty text when it can.
// The numbers may come in any order; sortNumbers puts them in the stored one.
QString fault(const Draw& draw);
void sortNumbers(Draw& draw);
// "5", or "–" for a draw without a Superzahl.
QString superzahlText(const std::optional<int>& superzahl);
// "I" to "IX" for the classes 0 to 8.
QString className(int index);
} // namespace DrawRules

// The fixed date forms of the store and of the files, without the cost of QDate::toString and
// QDate::fromString on a line per draw.
namespace DrawDates {
// The first and the last day those forms can hold, and so the store.
inline QDate earliest()
{
    return QDate(1, 1, 1);
}
inline QDate latest()
{
    return QDate(9999, 12, 31);
}
// "yyyy-MM-dd" into ten characters; false (nothing written) outside the years 0 to 9999.
bool writeIso(QDate date, char* out);
// "dd.MM.yyyy" into ten characters; false (nothing written) outside the years 0 to 9999.
bool writeDotted(QDate date, char* out);
QString iso(QDate date);
// "yyyy-MM-dd"; invalid for anything else.
QDate fromIso(QStringView text);
// "dd.MM.yyyy" exactly; invalid for anything else.
QDate fromDotted(QStringView text);
} // namespace DrawDates
