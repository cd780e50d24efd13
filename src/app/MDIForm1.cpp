// SPDX-License-Identifier: MIT
// The frame made: its area, bars and help key, the draw store and file choosers it lends its windows, and
// the bookings settled once it is up.
#include "app/MDIForm1.h"

#include "context/modKestrowMsg.h"
#include "data/BookingStore.h"
#include "data/DrawStore.h"
#include "platform/core/Units.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/StrayAltKeys.h"
#include "windows/Artwork.h"
#include "windows/ChildWindow.h"
#include "windows/WindowServices.h"
#include "windows/frmAbout.h"
#include "windows/frmBankroll.h"
#include "windows/frmCustomize6.h"
#include "windows/frmDraws.h"
#include "windows/frmFavorites.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace {
ChildWindow* defaultFactory(WindowKind kind, WindowEnv env)
{
    if (kind == WindowKind::Main)
        return new frmMain(env);
    if (kind == WindowKind::Customize6)
        return new frmCustomize6(env);
    if (kind == WindowKind::Favorites)
        return new frmFavorites(env);
    if (kind == WindowKind::Draws)
        return new frmDraws(env);
    return new frmBankroll(env);
}
} // namespace

MDIForm1::MDIForm1(AppContext& context, AppData& data, std::function<void()> endProcess, Factory factory)
    : m_context(context), m_data(data), m_endProcess(std::move(endProcess)), m_factory(std::move(factory)),
      m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (!m_endProcess)
        m_endProcess = [] { QCoreApplication::exit(0); }; // every window is closed by now
    if (!m_factory)
        m_factory = defaultFactory;
    setWindowIcon(Artwork::appIcon());
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    // A window taller than the frame's inside can still be reached.
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    buildToolBar();
    buildMenus();
    auto* statBar1 = new QStatusBar(this);
    statBar1->setObjectName(QStringLiteral("statBar1"));
    statBar1->setAccessibleName(QStringLiteral("Status"));
    setStatusBar(statBar1);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MDIForm1::showMenusOf);
    StrayAltKeys::install(this);
    // F1 tells of the active window, or of the program when none is open.
    auto* helpKey = new QAction(this);
    helpKey->setObjectName(QStringLiteral("helpKey"));
    helpKey->setShortcut(Qt::Key_F1);
    addAction(helpKey);
    connect(helpKey, &QAction::triggered, this, [this] {
        QMdiSubWindow* sub = m_mdiArea->currentSubWindow();
        const auto* child = sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
        WindowServices::OpenHelpAt(this, m_context, child ? child->helpTopic() : QStringLiteral("start"));
    });

    // Load: the designed inside, below the menu bar, is 10905 x 7725 twips.
    QSize designed(Twips::px(10905), Twips::px(7725) + menuBar()->sizeHint().height());
    // On a screen smaller than that (a large scale factor) the frame takes the screen's work area,
    // and the inside scrolls.
    if (const QScreen* shown = screen())
        designed = designed.boundedTo(shown->availableGeometry().size());
    resize(designed);
    setWindowTitle(QStringLiteral("Kestrow - ") + m_context.state.AppTitle);
    // A screen reader reads the caption without its trailing and doubled blanks.
    setAccessibleName(windowTitle().simplified());
    WindowServices::CenterForm(this, m_context.reporter);
    // What a crash left between the draw database and the data file is put right once the frame is up.
    QTimer::singleShot(0, this, &MDIForm1::settleBookings);
}

MDIForm1::~MDIForm1()
{
    // The area's windows go after this part of the frame; their activation and end must not reach it.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    for (const QPointer<QMdiSubWindow>& sub : m_openOrder) {
        if (sub)
            disconnect(sub, nullptr, this, nullptr);
    }
    // The Draws window uses the store to its end.
    delete m_mdiArea;
}

DrawStore& MDIForm1::drawStore()
{
    // Only made here, when a window first asks; start-up never touches the database.
    if (!m_drawStore)
        m_drawStore = std::make_unique<DrawStore>(m_context.state.dataFolder);
    return *m_drawStore;
}

FileDialogs& MDIForm1::fileDialogs()
{
    if (!m_fileDialogs) {
        m_ownFileDialogs = std::make_unique<QtFileDialogs>();
        m_fileDialogs = m_ownFileDialogs.get();
    }
    return *m_fileDialogs;
}

void MDIForm1::bankrollChanged()
{
    if (ChildWindow* bankroll = window(WindowKind::Bankroll))
        bankroll->reloadData();
}

bool MDIForm1::saveBankroll()
{
    if (m_closeDown.begun())
        return false;
    // A booking's amounts go to the data file at once: the booking is done only once they are there.
    // A failure is reported as at exit.
    const bool saved = write(m_context.reporter);
    // Ended while that save's error box was open: the close-down follows, its save without a box, and
    // the booking stands if that save is on disk.
    if (m_closeDown.endedWhileBusy()) {
        closeDown(m_context.logOnly);
        return m_closeDown.saved();
    }
    return saved;
}

void MDIForm1::settleBookings()
{
    // Only where there is a draw database: a player without one pays nothing for this at start.
    if (m_closeDown.begun() || !QFile::exists(drawStore().path()) || !drawStore().open())
        return;
    BookingStore bookings(drawStore());
    if (bookings.settle(m_data.BankrollTotals, [this] { return saveBankroll(); }))
        bankrollChanged();
    else if (!m_closeDown.begun())
        // A change left unsettled is not in the Bankroll: the player hears of it as of any booking.
        modKestrowMsg::msgBookingFailed(m_context, bookings.lastError());
}

void MDIForm1::showAbout()
{
    frmAbout about(m_context, this);
    about.exec();
}

bool MDIForm1::event(QEvent* event)
{
    const bool done = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        focusToolBarWhenAlone();
    return done;
}
