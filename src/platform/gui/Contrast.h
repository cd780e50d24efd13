// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// Text and marks stay readable on any desktop palette: the contrast ratio of two colours as the
// accessibility guidelines define it (1 to 21), and the readable shade of a mark colour.
namespace Contrast {
inline constexpr double Readable = 4.5;

double luminance(const QColor& colour);
double ratio(const QColor& a, const QColor& b);
// The colour itself where it reads on the background, else the nearest shade of its hue that does:
// darker on a light background, lighter on a dark one.
QColor readable(const QColor& colour, const QColor& background, double least = Readable);
} // namespace Contrast
