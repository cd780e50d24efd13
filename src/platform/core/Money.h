// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <limits>
#include <optional>

// Money as whole cents in 64 bits. Every sum and product is checked: one that does not fit is an
// overflow (error 6), never a wrapped amount.
namespace Money {

constexpr qint64 MaxCents = std::numeric_limits<qint64>::max();

// The one rounding of an amount to cents: half away from zero on the amount's 15 significant digits,
// so that 1.005 is 1.01 as the amount boxes show it. None when the amount is not finite or its cents do
// not fit in 64 bits.
std::optional<qint64> cents(double amount);
// The same, failing with error 6 where there is none.
qint64 centsOrOverflow(double amount);
double amount(qint64 cents);

// None where the result does not fit.
std::optional<qint64> sum(qint64 a, qint64 b);
std::optional<qint64> difference(qint64 a, qint64 b);
std::optional<qint64> product(qint64 a, qint64 b);

// The same, failing with error 6 where the result does not fit.
qint64 add(qint64 a, qint64 b);
qint64 subtract(qint64 a, qint64 b);
qint64 multiply(qint64 a, qint64 b);

} // namespace Money
