// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Numbers as the program writes and reads them for itself: always a point, never grouping, whatever
// the desktop's locale. Qt sets the C library's LC_NUMERIC from the desktop, so its formatting and parsing
// would write and read "1250,5" on a German one; these never look at it.
namespace NumberText {

// printf's %.*G: up to precision significant digits, no trailing zeros, E+XX for large and small.
QByteArray general(double value, int precision);
// printf's %.*e: one digit, a point, precision digits, e±XX.
QByteArray scientific(double value, int precision);
// A plain decimal ("-12.5", "1E+16", "+3e-2"); none where it is no number or beyond a double.
std::optional<double> toDouble(QByteArrayView text);
// A signed decimal integer ("-12", "+07"); none where it is no number or beyond 32 bits.
std::optional<int> toInt(QByteArrayView text);

} // namespace NumberText
