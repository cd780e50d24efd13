// SPDX-License-Identifier: MIT
#include "platform/core/Money.h"

#include "platform/core/NumberText.h"
#include "platform/core/RuntimeError.h"

#include <cmath>

namespace Money {

// Turns amounts into whole cents and back, and reports a result that does not fit in 64 bits
// instead of wrapping it. A double is rounded through its decimal text from NumberText, while
// typed digits are gathered directly, so neither path multiplies a double by 100. The throwing
// arithmetic passes the header's checked results through one helper that turns an empty one into a
// RuntimeError.
std::optional<qint64> cents(double amount)
{
    if (!std::isfinite(amount))
        return std::nullopt;
    // d.dddddddddddddd e±x: 15 significant digits, taken as a decimal and cut at the third decimal.
    const QByteArray text = NumberText::scientific(std::abs(amount), 14);
    const qsizetype e = text.indexOf('e');
    const std::optional<int> exponentRead = e < 0 ? std::nullopt : NumberText::toInt(QByteArrayView(text).sliced(e + 1));
    if (!exponentRead)
        return std::nullopt;
    char digits[16];
    int count = 0;
    for (qsizetype i = 0; i < e && count < 16; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits[count++] = text[i];
    }
    // The exponent places the point: 1.005 is written 1.00500000000000e+00, so keep is 3, the
    // digits 100 are taken and the 5 after them makes 101.
    const int exponent = *exponentRead;
    // The digits down to 10^-2 make the cents; the next one decides the rounding.
    const int keep = exponent + 3;
    qint64 value = 0;
    for (int i = 0; i < keep; ++i) {
        // Places beyond the 15 digits count as zeros, so a large amount is scaled up until it is
        // complete or overflows.
        const int digit = i < count ? digits[i] - '0' : 0;
        if (__builtin_mul_overflow(value, qint64(10), &value) || __builtin_add_overflow(value, digit, &value))
            return std::nullopt;
    }
    // A negative keep means less than a tenth of a cent, which gives 0; at keep 0 the first digit
    // alone decides, so 0.005 gives 1.
    if (keep >= 0 && keep < count && digits[keep] >= '5' && __builtin_add_overflow(value, 1, &value))
        return std::nullopt;
    return amount < 0 ? -value : value;
}

std::optional<qint64> centsOf(QStringView whole, QStringView decimals)
{
    if (decimals.size() > 2)
        return std::nullopt;
    qint64 value = 0;
    const auto take = [&value](QStringView digits) {
        for (const QChar d : digits) {
            if (d < u'0' || d > u'9' || __builtin_mul_overflow(value, qint64(10), &value) ||
                __builtin_add_overflow(value, qint64(d.unicode() - u'0'), &value))
                return false;
        }
        return true;
    };
    if (!take(whole) || !take(decimals))
        return std::nullopt;
    // A missing decimal counts as zero: 12 and 5 make 125 above, then 1250 here.
    for (qsizetype i = decimals.size(); i < 2; ++i)
        if (__builtin_mul_overflow(value, qint64(10), &value))
            return std::nullopt;
    return value;
}

namespace {
qint64 orOverflow(std::optional<qint64> value)
{
    if (!value)
        throw RuntimeError(Err::Overflow);
    return *value;
}
} // namespace

qint64 add(qint64 a, qint64 b)
{
    return orOverflow(sum(a, b));
}

qint64 subtract(qint64 a, qint64 b)
{
    return orOverflow(difference(a, b));
}

qint64 multiply(qint64 a, qint64 b)
{
    return orOverflow(product(a, b));
}

QString plain(qint64 cents)
{
    // Negating as unsigned also covers the lowest qint64, whose magnitude has no signed form.
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(magnitude / 100) + QLatin1Char('.') +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

Amount Amount::asRead(const QString& plain)
{
    Amount out;
    out.m_asRead = plain;
    return out;
}

std::optional<qint64> Amount::cents() const
{
    if (!inCents())
        return std::nullopt;
    return m_cents;
}

} // namespace Money
