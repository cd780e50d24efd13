// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The number and date conversions of the original runtime, over the user's locale.
namespace Conversions {

// Up to 15 significant digits, the locale's decimal separator, no grouping, no trailing zeros,
// exponent form for large and small magnitudes (1E+16, 1.5E-07).
QString DoubleToText(double value, const QLocale& locale);

// Accepts blanks around, a sign, the locale's decimal separator and digit grouping, and an exponent.
// Anything else fails with error 13; a value too large for a double with error 6.
double TextToDouble(const QString& text, const QLocale& locale);

// True where TextToDouble would succeed.
bool IsNumeric(const QString& text, const QLocale& locale);

// "##,##0.00": the locale's grouping and decimal separator, two decimals rounded half away from zero
// on the value's 15 significant digits, as the old runtime's Format did.
QString FormatAmount(double value, const QLocale& locale);

// Whether the text reads as a date in the locale's short or long form, with or without leading zeros,
// with a two- or four-digit year (or as yyyy-MM-dd).
bool IsDate(const QString& text, const QLocale& locale);

// Formats with a pattern in the d/M/y h/H/m/s/t letters; text in single quotes is literal.
// An empty pattern falls back to the locale's short date.
QString FormatPattern(const QDateTime& value, const QString& pattern, const QLocale& locale);

} // namespace Conversions
