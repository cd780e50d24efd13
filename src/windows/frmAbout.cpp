// SPDX-License-Identifier: MIT
#include "windows/frmAbout.h"

#include "Version.h"
#include "context/AppContext.h"
#include "diagnostics/Procedure.h"
#include "diagnostics/cLocalSettings.h"
#include "platform/core/Shell.h"
#include "platform/core/Units.h"
#include "platform/gui/Accessible.h"
#include "windows/Artwork.h"
#include "windows/Look.h"
#include "windows/WindowServices.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// Builds the modal About box and runs its logo animation. The constructor prepares the logo
// pictures, lays out the controls, centres the dialog, fills in the texts and finally starts the
// timer, whose ticks let Timer1_Timer swap the picture. A double click on the logo arrives through
// eventFilter, which calls pic1_DblClick to stop the animation and open the home page.
frmAbout::frmAbout(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_pic1(new QLabel(this)), m_lblUser(new QLabel(this)),
      m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    setFixedSize(Twips::size(5715, 3390));
    Look::useDesignFont(this);
    // All 30 pictures are made up front, so a tick merely swaps a pixmap. This has to come before
    // the label takes m_imgLogo[0] below.
    for (int i = 0; i < Frames; ++i)
        m_imgLogo << Artwork::logo(64, i);

    m_pic1->setObjectName(QStringLiteral("pic1"));
    m_pic1->setGeometry(Twips::rect(240, 240, 960, 960));
    m_pic1->setPixmap(m_imgLogo[0]);
    m_pic1->setToolTip(tr("Double-click to visit Kestrow"));
    // Read as the picture it is: the tool tip tells of a double click, which no keyboard gives.
    m_pic1->setAccessibleName(tr("Kestrow logo"));
    m_pic1->setAccessibleDescription(tr("The logo of Kestrow"));
    // QLabel has no signal for a double click, so the dialog watches the label's events itself.
    m_pic1->installEventFilter(this);

    const QFont titleFont = Look::designFont(18, true);
    const QString title = m_context.state.AppTitle;
    // Created before the front label, because later siblings are stacked on top. The same title
    // sits 30 units further right and down (1470 against 1440, 270 against 240) and shows as its
    // shadow.
    auto* shadow = new QLabel(this);
    shadow->setObjectName(QStringLiteral("lbl1_0"));
    shadow->setGeometry(Twips::rect(1470, 270, 3900, 600));
    shadow->setFont(titleFont);
    auto* front = new QLabel(this);
    front->setObjectName(QStringLiteral("lbl1_1"));
    front->setGeometry(Twips::rect(1440, 240, 3900, 600));
    front->setFont(titleFont);
    QPalette blue = front->palette();
    blue.setColor(QPalette::WindowText, Look::readable(QColor(0, 0, 255), this));
    front->setPalette(blue);
    auto* version = new QLabel(this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setGeometry(Twips::rect(1440, 930, 3900, 285));
    auto* userCaption = new QLabel(tr("Licensed to:"), this);
    userCaption->setObjectName(QStringLiteral("lblUserCaption"));
    userCaption->setGeometry(Twips::rect(1440, 1440, 3900, 255));
    m_lblUser->setObjectName(QStringLiteral("lblUser"));
    m_lblUser->setGeometry(Twips::rect(1440, 1710, 3900, 285));
    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips::rect(4080, 2700, 1335, 435));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Centred now that its size is known, then filled in.
    WindowServices::CenterForm(this, m_context.reporter);
    shadow->setText(title);
    front->setText(title);
    setWindowTitle(tr("About Kestrow's ") + title);
    Accessible::trimNames(this);
    NameUser();
    version->setText(tr("Version %1.%2").arg(Version::Major).arg(Version::Minor));

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // At 75 ms a tick, the 30 frames take 2.25 seconds to go round.
    m_timer1->setInterval(75);
    connect(m_timer1, &QTimer::timeout, this, &frmAbout::Timer1_Timer);
    m_timer1->start();
}

void frmAbout::NameUser()
{
    m_lblUser->setText(cLocalSettings(m_context.state.locale).prpComputerUserName());
}

bool frmAbout::animating() const
{
    return m_timer1->isActive();
}

void frmAbout::Timer1_Timer()
{
    // The counter runs from 1 to Frames, the list index from 0. It starts at 1, so the first tick
    // makes it 2 and shows index 1; after 30 it becomes 31, wraps to 1 and shows index 0 again.
    // Without the wrap the index would run past the list.
    ++m_frameCounter;
    if (m_frameCounter > Frames)
        m_frameCounter = 1;
    m_shownFrame = m_frameCounter - 1;
    m_pic1->setPixmap(m_imgLogo[m_shownFrame]);
}

void frmAbout::pic1_DblClick()
{
    Procedure p(QStringLiteral("frmAbout.pic1_DblClick"), SilentReporter::instance());
    // Nothing in this class starts the timer again, so the logo rests on the frame it had reached
    // and animating returns false from here on.
    p.step([&] { m_timer1->stop(); });
    p.step([&] { m_context.svc.shell.openUrl(WindowServices::HomePageAddress(m_context)); });
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pic1 && event->type() == QEvent::MouseButtonDblClick) {
        pic1_DblClick();
        // Returning true consumes the double click, so the label does not get it; other events go
        // on to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
