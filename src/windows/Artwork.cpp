// SPDX-License-Identifier: MIT
#include "windows/Artwork.h"

#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace Artwork {

// Draws the program's pictures in code, without image files: the logo, the application icon, the
// splash background and the tool bar icons. logo is the common base: the icon engine calls it at
// frame 0 for each size asked for, and toolIcon uses it at 32 pixels. logoSvg does not call it but
// repeats its proportions and colours as text, so a change to one has to be made in the other. The
// pixmaps and painters need a running GUI application.
QPixmap logo(int size, int frame)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of one pixel keeps the outline from being cut off at the pixmap's edge.
    const QRectF ball(1, 1, size - 2, size - 2);
    // The light spot sits a fifth of the size up and left of the middle: at size 100 it is centred
    // on 30, 30 with a radius of 70.
    QRadialGradient shade(ball.center() - QPointF(size / 5.0, size / 5.0), size * 0.7);
    shade.setColorAt(0, QColor(255, 120, 120));
    shade.setColorAt(1, QColor(170, 0, 0));
    p.setBrush(shade);
    p.setPen(QPen(QColor(110, 0, 0), 1));
    p.drawEllipse(ball);
    // A white disc with the number travels once around the ball over the 30 frames.
    const double angle = 2 * std::numbers::pi * frame / 30.0;
    // The cosine tells how far the disc faces the viewer: 1 at frame 0, where it is a full circle,
    // and -1 at frame 15, where it is behind the ball.
    const double squeeze = std::cos(angle);
    const double discWidth = size * 0.5 * std::abs(squeeze);
    const QPointF centre(size / 2.0 + std::sin(angle) * size * 0.22, size / 2.0);
    // Frame 7 stands at 84 degrees with a cosine of about 0.10, so a thin disc is still drawn.
    // Frames 8 to 22 have a negative cosine and show the plain ball.
    if (squeeze > 0.05) {
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(centre, discWidth / 2, size * 0.25);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        // A quarter of the size gets too small to draw on little icons: size 16 would give 4
        // pixels, so 6 is used.
        font.setPixelSize(std::max(6, size / 4));
        p.setFont(font);
        p.setPen(QColor(170, 0, 0));
        p.save();
        p.translate(centre);
        // Narrows the number along with the disc. The origin was moved to the disc's centre first,
        // so the text shrinks towards its middle and does not slide sideways.
        p.scale(std::max(0.1, squeeze), 1.0);
        p.drawText(QRectF(-size / 4.0, -size / 4.0, size / 2.0, size / 2.0), Qt::AlignCenter,
                   QStringLiteral("49"));
        p.restore();
    }
    return pixmap;
}

namespace {
// Draws the logo afresh for each size instead of scaling one picture, and keeps each result by its
// side length. Mode and state are ignored, so a disabled icon looks like an enabled one.
class LogoIconEngine : public QIconEngine
{
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The logo is square, so the shorter side counts: 48 by 32 gives 32. The lower limit of 1
        // avoids a null pixmap for an empty size.
        const int side = std::max(1, std::min(size.width(), size.height()));
        auto found = m_drawn.constFind(side);
        if (found == m_drawn.constEnd())
            found = m_drawn.insert(side, logo(side, 0));
        return *found;
    }
    // The copy takes the drawn sizes along; QPixmap shares its data, so this costs little.
    QIconEngine* clone() const override { return new LogoIconEngine(*this); }
    QString key() const override { return QStringLiteral("TipporaLogo"); }
    // The window system gets these; a window that asks for another size gets it drawn too.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : AppIconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

private:
    QHash<int, QPixmap> m_drawn;
};
} // namespace

// QIcon takes ownership of the engine, so nothing here deletes it.
QIcon appIcon()
{
    return QIcon(new LogoIconEngine);
}

QByteArray logoSvg()
{
    // logo(Size, 0) in vector form: the same ball, shading, disc and number.
    constexpr double Size = 256;
    // The hex colours are those of logo: ff7878 is 255, 120, 120 and 6e0000 is 110, 0, 0. The y of
    // the text sets its baseline, so dy lowers it to bring the number to the middle.
    static const char svg[] = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1" viewBox="0 0 %1 %1">
  <defs>
    <radialGradient id="shade" gradientUnits="userSpaceOnUse" cx="%2" cy="%2" r="%3">
      <stop offset="0" stop-color="#ff7878"/>
      <stop offset="1" stop-color="#aa0000"/>
    </radialGradient>
  </defs>
  <circle cx="%4" cy="%4" r="%5" fill="url(#shade)" stroke="#6e0000" stroke-width="1"/>
  <ellipse cx="%4" cy="%4" rx="%6" ry="%6" fill="#ffffff"/>
  <text x="%4" y="%4" dy="0.35em" text-anchor="middle" fill="#aa0000"
        font-family="Arial, Liberation Sans, sans-serif" font-weight="bold" font-size="%7">49</text>
</svg>
)svg";
    // Each arg fills the lowest marker still left, everywhere it occurs, so the calls must stay in
    // the order of the markers. They become 256, 76.8, 179.2, 128, 127, 64 and 64.
    return QString::fromLatin1(svg)
        .arg(Size)
        .arg(Size / 2 - Size / 5)
        .arg(Size * 0.7)
        .arg(Size / 2)
        .arg(Size / 2 - 1)
        .arg(Size * 0.25)
        .arg(Size / 4)
        .toUtf8();
}

// The gradient fills the whole size, while the balls and the frame are placed by visible, the part
// that is to be seen.
QPixmap splashBackground(QSize size, QRect visible)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(236, 242, 255));
    sky.setColorAt(1, QColor(180, 200, 240));
    p.fillRect(pixmap.rect(), sky);
    // Two loose rows of faded balls at the top right, clear of the maker's name.
    const int numbers[] = {3, 11, 19, 27, 36, 44};
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    for (int i = 0; i < 6; ++i) {
        // Three balls to a row: i / 3 is the row and i % 3 the column, with the second row shifted
        // 20 to the right. Ball 4 starts 90 left of the right edge and 48 below the top.
        const QRectF ball(visible.right() - 150 + (i % 3) * 40 + (i / 3) * 20,
                          visible.top() + 12 + (i / 3) * 36, 34, 34);
        p.setBrush(QColor(255, 255, 255, 200));
        p.setPen(QPen(QColor(120, 140, 200), 1.5));
        p.drawEllipse(ball);
        p.setPen(QColor(60, 80, 160));
        p.drawText(ball, Qt::AlignCenter, QString::number(numbers[i]));
    }
    p.setPen(QPen(QColor(90, 110, 170), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the line, so the inset of 1 keeps the full stroke inside
    // visible.
    p.drawRect(QRectF(visible).adjusted(1, 1, -1, -1));
    return pixmap;
}

namespace {
// A new QPixmap has undefined content, so it has to be filled before anything is drawn on it.
QPixmap canvas()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void keypad(QPainter& p, bool bold)
{
    // A light plate of its own, so the dark squares read on a dark tool bar as well as on a light one.
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(QColor(245, 245, 245));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 3, 3);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Counted row by row, cells 0, 4 and 8 are marked, which gives the diagonal. bold
            // makes them dark instead of red.
            const bool marked = (r * 3 + c) % 4 == 0;
            p.setBrush(marked ? (bold ? QColor(40, 40, 40) : QColor(220, 30, 30)) : QColor(250, 250, 250));
            p.drawRect(3 + c * 9, 3 + r * 9, 8, 8);
        }
    }
}
} // namespace

// Each branch draws in the coordinates of the 32 by 32 canvas, so another canvas size would need
// every number changed. An unknown key matches no branch and gives a fully transparent icon.
QIcon toolIcon(const QString& key)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (key == QLatin1String("lotto")) {
        p.drawPixmap(0, 0, logo(32, 0));
    } else if (key == QLatin1String("customizesix")) {
        keypad(p, true);
    } else if (key == QLatin1String("favorites")) {
        QPainterPath star;
        // Ten corners, 36 degrees apart, alternate between radius 14 and 6, which makes five
        // points. The quarter turn subtracted puts the first corner at the top, at 16, 3.
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 ? 6.0 : 14.0;
            const double a = std::numbers::pi / 5 * i - std::numbers::pi / 2;
            const QPointF point(16 + radius * std::cos(a), 17 + radius * std::sin(a));
            i ? star.lineTo(point) : star.moveTo(point);
        }
        star.closeSubpath();
        p.setBrush(QColor(250, 200, 40));
        p.setPen(QPen(QColor(160, 110, 0), 1.2));
        p.drawPath(star);
    } else if (key == QLatin1String("bankroll")) {
        // Drawn from the bottom up, so each coin covers part of the one below and the top one
        // shows whole.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor(230, 180, 40));
            p.setPen(QPen(QColor(140, 100, 0), 1));
            p.drawEllipse(QRectF(5, 20 - i * 5, 22, 9));
        }
    } else if (key == QLatin1String("draws")) {
        // A sheet of drawn rows: three lines of small balls with a bar chart's hint below.
        p.setBrush(QColor(250, 250, 250));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawRect(QRectF(3, 2, 26, 28));
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 4; ++c) {
                p.setBrush(c == 3 ? QColor(40, 100, 200) : QColor(220, 30, 30));
                p.drawEllipse(QRectF(6 + c * 6, 5 + r * 6, 4.5, 4.5));
            }
        }
        p.setBrush(QColor(60, 160, 60));
        const int bars[] = {4, 7, 3, 6};
        // y grows downwards, so the height is subtracted from 27 to stand all bars on one line:
        // the bar of 7 runs from 20 to 27.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(7 + i * 5, 27 - bars[i], 3.5, bars[i]));
    } else if (key == QLatin1String("help")) {
        p.setBrush(QColor(40, 100, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(22);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
    } else if (key == QLatin1String("exit")) {
        p.setBrush(QColor(150, 100, 60));
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.drawRect(QRectF(7, 3, 16, 26));
        p.setBrush(QColor(250, 220, 120));
        p.drawEllipse(QRectF(18, 15, 3, 3));
        // The arrow comes after the door so that it lies on top; both short strokes end at its
        // tip, 31, 16.
        p.setPen(QPen(QColor(200, 30, 30), 2.5));
        p.drawLine(QPointF(24, 16), QPointF(31, 16));
        p.drawLine(QPointF(28, 12), QPointF(31, 16));
        p.drawLine(QPointF(28, 20), QPointF(31, 16));
    }
    // The painter must be finished before the icon takes the pixmap, as it should not be shared
    // while still being painted on.
    p.end();
    return QIcon(pixmap);
}

} // namespace Artwork
