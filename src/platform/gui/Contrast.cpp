// SPDX-License-Identifier: MIT
#include "platform/gui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

double luminance(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable(const QColor& colour, const QColor& background, double least)
{
    if (ratio(colour, background) >= least)
        return colour;
    // Towards black on a light background, towards white on a dark one, in small steps of the mix, so
    // the hue stays as recognisable as the contrast allows.
    const bool darken = luminance(background) > 0.18;
    const QColor target = darken ? QColor(Qt::black) : QColor(Qt::white);
    const QColor from = colour.toRgb();
    QColor shade = from;
    for (int step = 1; step <= 100; ++step) {
        const double t = step / 100.0;
        shade = QColor::fromRgbF(float(from.redF() + (target.redF() - from.redF()) * t),
                                 float(from.greenF() + (target.greenF() - from.greenF()) * t),
                                 float(from.blueF() + (target.blueF() - from.blueF()) * t));
        if (ratio(shade, background) >= least)
            return shade;
    }
    // A background near the middle grey, where neither end reaches it: the end that reads best.
    return ratio(QColor(Qt::black), background) >= ratio(QColor(Qt::white), background) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

} // namespace Contrast
