// SPDX-License-Identifier: MIT
#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>

namespace NumberText {

namespace {
// Converts numbers to and from text with to_chars and from_chars, which ignore the locale. Both
// writers share one helper that gives an empty array when the text does not fit its buffer, and
// both readers accept a text only when it is consumed to its end.
QByteArray format(double value, std::chars_format form, int precision)
{
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
    if (ec != std::errc())
        return {};
    return QByteArray(buffer, end - buffer);
}
} // namespace

QByteArray general(double value, int precision)
{
    return format(value, std::chars_format::general, precision).toUpper();
}

QByteArray scientific(double value, int precision)
{
    return format(value, std::chars_format::scientific, precision);
}

std::optional<double> toDouble(QByteArrayView text)
{
    // from_chars takes no plus sign.
    if (text.startsWith('+') && !text.startsWith("+-"))
        text = text.sliced(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.begin(), text.end(), value);
    // from_chars also reads inf and nan, so the finite test turns those away.
    if (ec != std::errc() || end != text.end() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> toInt(QByteArrayView text)
{
    // The plus is dropped from +07, giving 7, but kept on +-7, which then fails instead of passing
    // as -7.
    if (text.startsWith('+') && !text.startsWith("+-"))
        text = text.sliced(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.begin(), text.end(), value);
    if (ec != std::errc() || end != text.end() || text.isEmpty())
        return std::nullopt;
    return value;
}

} // namespace NumberText
