// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

// Layouts are written in twips as designed; 15 twips make one device-independent pixel.
namespace Twips {
constexpr int PerPixel = 15;
constexpr int px(int twips)
{
    return twips / PerPixel;
}
inline int pxRound(double twips)
{
    return static_cast<int>(std::lround(twips / PerPixel));
}
constexpr int toTwips(int pixels)
{
    return pixels * PerPixel;
}
inline QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}
inline QSize size(int width, int height)
{
    return {px(width), px(height)};
}
inline QPoint point(int left, int top)
{
    return {px(left), px(top)};
}
} // namespace Twips
