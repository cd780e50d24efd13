// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "platform/core/Units.h"

// The program's pictures, drawn in code.
namespace Artwork {
// The logo: a lottery ball; frame 0 to 29 turns it once around.
QPixmap logo(int size, int frame);
// The program's icon: the logo's first frame, drawn at whatever size is asked for.
QIcon appIcon();
// The sizes the icon theme gets as pictures, from 16 to 256 pixels.
inline constexpr int AppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The logo's first frame as an SVG picture, for the icon theme's scalable icon.
QByteArray logoSvg();
// The splash screen's background picture (drawn at build time): it reaches past the window's
// right and bottom edges, so it is drawn for the part the window shows.
inline const QSize SplashSize = Twips::size(7455, 3375);
inline const QRect SplashVisible(Twips::point(15, 15), Twips::size(6600, 3225));
QPixmap splashBackground(QSize size, QRect visible);
// Tool bar pictures by key ("lotto", "customizesix", "favorites", "bankroll", "help", "exit").
QIcon toolIcon(const QString& key);
} // namespace Artwork
