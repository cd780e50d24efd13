// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <concepts>
#include <limits>
#include <optional>

// Money as whole cents in 64 bits. Every sum and product is checked: one that does not fit is an
// overflow (error 6), never a wrapped amount.
namespace Money {

constexpr qint64 MaxCents = std::numeric_limits<qint64>::max();

// The one rounding of an amount to cents (one typed with more decimals or an exponent): half away from
// zero on the amount's 15 significant digits, so that 1.005 is 1.01 as the amount boxes show it. None
// when the amount is not finite or its cents do not fit in 64 bits. The store's upgrade to cents rounds
// its REAL amounts the same way, in SQL (DrawSchema).
std::optional<qint64> cents(double amount);

// None where the result does not fit. Inline: a check over many draws adds up millions.
inline std::optional<qint64> sum(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return std::nullopt;
    return out;
}

inline std::optional<qint64> difference(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_sub_overflow(a, b, &out))
        return std::nullopt;
    return out;
}

inline std::optional<qint64> product(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_mul_overflow(a, b, &out))
        return std::nullopt;
    return out;
}

// The one way the digits of an amount become cents, for every reader of amounts (the data file, a
// typed amount, a quote of an import, the command line): the whole part and up to two decimals, ASCII
// digits only, either part may be empty. None where anything else is there or the cents do not fit.
std::optional<qint64> centsOf(QStringView whole, QStringView decimals);

// The same, failing with error 6 where the result does not fit.
qint64 add(qint64 a, qint64 b);
qint64 subtract(qint64 a, qint64 b);
qint64 multiply(qint64 a, qint64 b);

// Two decimals and a point, no grouping: "1234.50", "-0.40".
QString plain(qint64 cents);

// An amount of money: whole cents, or a value the data file holds that whole cents cannot (beyond 64
// bits, or finer than a cent, as 1E+300 or 1.5E-07). Such a value is kept as read, in the plain form the
// data file is written in (a point as the decimal), so that it goes back into the file as it came; it
// takes part in no arithmetic: whatever needs its cents fails with error 6.
class Amount
{
public:
    Amount() = default;
    // Whole cents only (no double): a fraction of a cent is rounded once, where it is read (cents).
    template <std::integral Cents>
    explicit Amount(Cents cents) : m_cents(cents)
    {}
    static Amount asRead(const QString& plain);

    bool inCents() const { return m_asRead.isEmpty(); }
    bool negative() const { return inCents() ? m_cents < 0 : m_asRead.startsWith(QLatin1Char('-')); }
    std::optional<qint64> cents() const;
    // The plain form of an amount kept as read; empty for one in cents.
    const QString& asReadText() const { return m_asRead; }
    bool operator==(const Amount&) const = default;

private:
    qint64 m_cents = 0;
    QString m_asRead;
};

} // namespace Money
