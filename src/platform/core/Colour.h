// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Colours as the keys and pages keep them: 0x00BBGGRR.
namespace Colour {
constexpr qint32 Black = 0;
constexpr qint32 Red = 255;
constexpr qint32 Blue = 16711680;
} // namespace Colour
