// SPDX-License-Identifier: MIT
// The program's numbers and dates between values and text, in the user's locale.
#pragma once

#include "platform/core/Money.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// The number and date conversions between values and text, over the user's locale.
namespace Conversions {

// Up to 15 significant digits, the locale's decimal separator, no grouping, no trailing zeros,
// exponent form for large and small magnitudes (1E+16, 1.5E-07).
QString DoubleToText(double value, const QLocale& locale);

// Accepts blanks around, a sign, the locale's decimal separator and digit grouping, and an exponent.
// Where the locale groups with a blank, any of blank, no-break and narrow no-break space groups.
// Anything else fails with error 13; a value too large for a double with error 6.
double TextToDouble(const QString& text, const QLocale& locale);

// An amount as the data file holds it: the file never carries digit grouping, so a text with exactly
// one point or comma that is not the locale's decimal separator was written under a locale whose
// separator it is and is read with it ("99,75" is 99.75 under en_US). Everything else as TextToDouble.
double StoredTextToDouble(const QString& text, const QLocale& locale);

// An amount of the data file: StoredTextToDouble's value in whole cents where its plain form (the one
// AmountToText writes) has no digit below a cent and fits in 64 bits, else kept as read in that form.
Money::Amount StoredTextToAmount(const QString& text, const QLocale& locale);
// The plain number-to-text form of DoubleToText for an amount: cents to fifteen significant digits
// (rounded half away from zero, without a double), an amount kept as read as it was read.
QString AmountToText(const Money::Amount& amount, const QLocale& locale);
// The amount the data file gives back once this one is written into it.
Money::Amount AsWritten(const Money::Amount& amount);
// A value as the data file would read it back: in cents where it is a whole number of them, else kept
// as read in its plain form. None where it is not finite.
std::optional<Money::Amount> AmountOfValue(double value);
// Whether an amount kept as read is so because its cents do not fit in 64 bits (1E+17), not because
// it is finer than a cent (0.005).
bool BeyondCents(const Money::Amount& amount);
// The value an amount stands for, as a double: only for amounts kept as read, which no sum takes.
double ValueOf(const Money::Amount& amount);

// What a box takes beyond the two decimals of a sum of money.
enum class TypedForm {
    Cents,     // at most two decimals, no exponent (a quote, the stake)
    AnyNumber, // with the locale's own decimal separator, more decimals and an exponent (the Bankroll's
               // boxes, which round what they take to cents)
};

// An amount typed in a box, read as the data file's amounts are: a lone point or comma is the decimal
// separator whichever the locale's is ("3000,00" is 3000.00 under en_US, "3000.00" under de_DE); with
// both, the last is the decimal and the other groups ("1.234,56" and "1,234.56" are 1234.56); a blank or
// the locale's own separator groups too, where a locale puts groups, also alone before three digits
// ("1,234" is 1,234.00 under en_US, "1.234" under de_DE). A point or comma that is neither the locale's
// decimal nor its grouping with three or more digits after it could be either and is no amount, like a separator given twice as a decimal or any other sign: empty, never a multiple of what
// was meant. In cents: up to two decimals exactly, more decimals or an exponent rounded once (Money::cents);
// an amount whose cents do not fit in 64 bits is empty too, with tooLarge set.
std::optional<qint64> TypedCents(const QString& text, const QLocale& locale, TypedForm form = TypedForm::Cents,
                                 bool* tooLarge = nullptr);

// True where TextToDouble would succeed.
bool IsNumeric(const QString& text, const QLocale& locale);

// "##,##0.00": the locale's grouping and decimal separator, two decimals rounded half away from zero
// on the value's 15 significant digits, for every finite double (1E+300 included). Only for showing an
// amount kept as read; money itself is shown from its cents.
QString FormatAmount(double value, const QLocale& locale);
// The same for cents, exactly; an amount kept as read is shown from the value it was read as.
QString FormatCents(qint64 cents, const QLocale& locale);
QString FormatAmount(const Money::Amount& amount, const QLocale& locale);

// Whether the text reads as a date in the locale: day, month and year in the order of its short
// date pattern (shortDate, or the locale's own when empty), with its separators or blanks, the month as a
// number or as its name or abbreviation in the locale's language, an optional weekday, two- or four-digit
// years (1930 to 2029 for two), year first when it has four digits (2026-03-14), and a day and month alone in
// currentYear.
bool IsDate(const QString& text, const QLocale& locale, const QString& shortDate, int currentYear);

// Formats with a pattern in the d/M/y h/H/m/s/t letters; text in single quotes is literal.
// An empty pattern falls back to the locale's short date.
QString FormatPattern(const QDateTime& value, const QString& pattern, const QLocale& locale);

} // namespace Conversions
