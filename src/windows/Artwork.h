#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code.
namespace Artwork {
// The logo: a lottery ball; frame 0 to 29 turns it once around.
QPixmap logo(int size, int frame);
// The splash screen's background.
QPixmap splashBackground(QSize size);
// Tool bar pictures by key ("lotto", "customizesix", "favorites", "bankroll", "help", "exit").
QIcon toolIcon(const QString& key);
} // namespace Artwork
