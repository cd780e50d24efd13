// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Colour.h"

#include <QColor>

// A keypad's or a page's colour as a QColor and back.
namespace Colour {
inline QColor toQColor(qint32 color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline qint32 fromQColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
} // namespace Colour
