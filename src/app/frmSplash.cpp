// SPDX-License-Identifier: MIT
#include "app/frmSplash.h"

#include "Version.h"
#include "diagnostics/AppContext.h"
#include "platform/Units.h"
#include "windows/Artwork.h"
#include "windows/WindowServices.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <utility>

namespace {
#include "SplashPictures.inc"

// The pixels stay where they are in the program; the pixmap takes one copy.
QPixmap picture(const quint32* pixels, int width, int height, QImage::Format format)
{
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels), width, height, format));
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
              const QFont& font, const QColor& colour)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    return l;
}

QFont arial(int points, bool bold)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(bold);
    return font;
}
} // namespace

frmSplash::frmSplash(AppContext& context, std::function<void()> openFrame, int intervalMs)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_context(context),
      m_openFrame(std::move(openFrame)), m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Artwork::SplashVisible.size());
    setFocusPolicy(Qt::StrongFocus);

    auto* img1 = new QLabel(this);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setGeometry(QRect(Twips::point(-15, -15), Artwork::SplashSize));
    img1->setPixmap(picture(splashBackgroundPixels, splashBackgroundWidth, splashBackgroundHeight,
                            splashBackgroundFormat));
    auto* imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(Twips::rect(105, 120, 480, 480));
    imgLogo->setPixmap(picture(splashLogoPixels, splashLogoWidth, splashLogoHeight, splashLogoFormat));

    const QFont title = arial(32, true);
    const QColor blue(0, 0, 255);
    label(this, QStringLiteral("lblKestrow_0"), QStringLiteral("Kestrow"), Twips::rect(930, 0, 3255, 765),
          title, Qt::black);
    label(this, QStringLiteral("lblKestrow_1"), QStringLiteral("Kestrow"), Twips::rect(990, -15, 3255, 765),
          title, blue);
    auto* product0 = label(this, QStringLiteral("lblProductName_0"), QString(),
                           Twips::rect(105, 795, 3180, 765), title, Qt::black);
    auto* product1 = label(this, QStringLiteral("lblProductName_1"), QString(),
                           Twips::rect(165, 780, 3180, 765), title, blue);
    auto* version = label(this, QStringLiteral("lblVersion"), QString(), Twips::rect(105, 1575, 6255, 285),
                          arial(10, true), Qt::black);
    label(this, QStringLiteral("lblCompany"), QStringLiteral("Kestrow"), Twips::rect(105, 2190, 2415, 255),
          arial(8, false), Qt::black);
    label(this, QStringLiteral("lblWarning"),
          QStringLiteral("This program is free to use; lottery results come without any guarantee."),
          Twips::rect(105, 2490, 6195, 240), arial(8, false), Qt::black);

    // Load
    WindowServices::CenterForm(this, m_context.reporter);
    version->setText(QStringLiteral("Version %1.%2").arg(Version::Major).arg(Version::Minor));
    product0->setText(m_context.state.AppTitle);
    product1->setText(m_context.state.AppTitle);
    move(x(), y() - Twips::px(1500));
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(intervalMs);
    connect(m_timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    m_timer1->start();
}

void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    setFocus();
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_onFirstPaint)
        std::exchange(m_onFirstPaint, {})();
}

void frmSplash::startupFinished()
{
    m_startupDone = true;
    if (m_tickPending)
        closeAndOpenFrame();
}

void frmSplash::Timer1_Timer()
{
    // A box inside start-up runs an event loop; the frame still waits for start-up to end.
    if (!m_startupDone) {
        m_tickPending = true;
        return;
    }
    closeAndOpenFrame();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // A key press skips the wait rather than ending the program.
    event->accept();
    if (m_startupDone)
        closeAndOpenFrame();
    else
        m_tickPending = true;
}

void frmSplash::closeAndOpenFrame()
{
    if (m_done)
        return;
    m_done = true;
    m_timer1->stop();
    // The frame first, so the program never has no window.
    if (m_openFrame)
        m_openFrame();
    close();
}
