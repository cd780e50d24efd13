// SPDX-License-Identifier: MIT
#include "app/frmSplash.h"

#include "app/SplashLabels.h"
#include "platform/core/Units.h"
#include "run/AppContext.h"
#include "windows/Artwork.h"
#include "windows/WindowServices.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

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

    std::array<QLabel*, SplashLabels::All.size()> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const SplashLabels::Label& look = SplashLabels::All[i];
        labels[i] = new DrawnLabel(this, splashLabelPictures[i]);
        SplashLabels::style(*labels[i], look);
        if (look.shows == SplashLabels::Shows::Fixed)
            labels[i]->setText(QLatin1String(look.fixedText));
    }

    // Centred now that its size is known, then lifted 1500 twips above the centre.
    WindowServices::CenterForm(this, m_context.reporter);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (SplashLabels::All[i].shows != SplashLabels::Shows::Fixed)
            labels[i]->setText(SplashLabels::loadedText(SplashLabels::All[i], m_context.state.AppTitle));
    }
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
