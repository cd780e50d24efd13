// SPDX-License-Identifier: MIT
#include "app/frmSplash.h"

#include "app/SplashLabels.h"
#include "context/AppContext.h"
#include "platform/core/Units.h"
#include "windows/Artwork.h"
#include "windows/WindowServices.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <array>
#include <utility>

namespace {
#include "SplashPictures.inc"

// The pixels stay where they are in the program; the pixmap takes one copy.
QPixmap picture(const quint32* pixels, int width, int height, QImage::Format format)
{
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels), width, height, format));
}

// A label that shows its text from the picture drawn at build time while it shows that text at that
// resolution, and draws it with fonts otherwise.
class DrawnLabel : public QLabel
{
public:
    DrawnLabel(QWidget* parent, const SplashLabelPicture& picture)
        : QLabel(parent), m_picture(reinterpret_cast<const uchar*>(picture.pixels), picture.width,
                                    picture.height, QImage::Format_ARGB32_Premultiplied),
          m_drawnText(QString::fromUtf8(picture.text))
    {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (text() == m_drawnText && size() == m_picture.size() && devicePixelRatio() == 1 &&
            logicalDpiY() == splashLabelDpi) {
            QPainter(this).drawImage(0, 0, m_picture);
            return;
        }
        QLabel::paintEvent(event);
    }

private:
    const QImage m_picture; // the pixels stay where they are in the program
    const QString m_drawnText;
};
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
    m_controls = {img1, imgLogo};
    static_assert(std::tuple_size_v<decltype(m_labels)> == SplashLabels::All.size());
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = new DrawnLabel(this, splashLabelPictures[i]);
        SplashLabels::style(*m_labels[i], SplashLabels::All[i]);
        m_controls.push_back(m_labels[i]);
    }
    // Shown, with their texts, once the window has been asked to map (see setVisible).
    for (QWidget* control : m_controls)
        control->setVisible(false);

    // Centred now that its size is known, then lifted 1500 twips above the centre.
    WindowServices::CenterForm(this, m_context.reporter);
    move(x(), y() - Twips::px(1500));
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(intervalMs);
    connect(m_timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    m_timer1->start();
}

void frmSplash::setVisible(bool visible)
{
    // The first text or control shown opens the accessibility bridge, whose session bus calls take a
    // good part of a millisecond: the controls are shown, and the labels get their texts, as soon as
    // the window has been asked to map, so the window manager maps it meanwhile. Still before the
    // first paint: the window handles no event before.
    if (visible && !m_filled) {
        ensurePolished();
        create();
        connect(windowHandle(), &QWindow::visibleChanged, this, &frmSplash::fill, Qt::SingleShotConnection);
    }
    QWidget::setVisible(visible);
    if (visible)
        fill();
}

void frmSplash::fill()
{
    if (m_filled)
        return;
    m_filled = true;
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(SplashLabels::loadedText(SplashLabels::All[i], m_context.state.AppTitle));
    for (QWidget* control : m_controls)
        control->setVisible(true);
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
