#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "platform/Units.h"

// The program's pictures, drawn in code.
namespace Artwork {
// The logo: a lottery ball; frame 0 to 29 turns it once around.
QPixmap logo(int size, int frame);
// The splash screen's background picture (drawn at build time): it reaches past the window's
// right and bottom edges, so it is drawn for the part the window shows.
inline const QSize SplashSize = Twips::size(7455, 3375);
inline const QRect SplashVisible(Twips::point(15, 15), Twips::size(6600, 3225));
QPixmap splashBackground(QSize size, QRect visible);
// Tool bar pictures by key ("lotto", "customizesix", "favorites", "bankroll", "help", "exit").
QIcon toolIcon(const QString& key);
} // namespace Artwork
