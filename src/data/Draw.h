// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// One drawing of "6 From 49": its date, the six numbers ascending, the Superzahl and, where known, the
// amount paid per winning row in the classes I (index 0) to IX (index 8).
struct Draw
{
    static constexpr int Numbers = 6;
    static constexpr int Classes = 9;

    QDate date;
    std::array<int, Numbers> numbers{};
    int superzahl = 0;
    std::array<std::optional<double>, Classes> quotes{};

    bool operator==(const Draw&) const = default;
};

namespace DrawRules {
constexpr int LowestNumber = 1;
constexpr int HighestNumber = 49;
constexpr int LowestSuperzahl = 0;
constexpr int HighestSuperzahl = 9;

// Why the draw cannot be stored ("number 50 is outside 1 to 49"), or an empty text when it can.
// The numbers may come in any order; sortNumbers puts them in the stored one.
QString fault(const Draw& draw);
void sortNumbers(Draw& draw);
// "I" to "IX" for the classes 0 to 8.
QString className(int index);
} // namespace DrawRules

// The fixed date forms of the store and of the files, without the cost of QDate::toString and
// QDate::fromString on a line per draw.
namespace DrawDates {
// "yyyy-MM-dd" into ten characters; false (nothing written) outside the years 0 to 9999.
bool writeIso(QDate date, char* out);
// "dd.MM.yyyy" into ten characters; false (nothing written) outside the years 0 to 9999.
bool writeDotted(QDate date, char* out);
QString iso(QDate date);
// "yyyy-MM-dd"; invalid for anything else.
QDate fromIso(QStringView text);
} // namespace DrawDates
