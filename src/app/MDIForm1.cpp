// SPDX-License-Identifier: MIT
#include "app/MDIForm1.h"

#include "context/modKestrowMsg.h"
#include "data/BookingStore.h"
#include "data/DrawStore.h"
#include "platform/core/Units.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/Accessible.h"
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
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolBar>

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

void MDIForm1::buildToolBar()
{
    auto* tlbar1 = addToolBar(QStringLiteral("Tools"));
    tlbar1->setObjectName(QStringLiteral("tlbar1"));
    tlbar1->setMovable(false);
    tlbar1->setIconSize(QSize(24, 24));
    const struct
    {
        const char* key;
        const char* tip;
    } buttons[] = {{"lotto", "6 from 49"},     {"customizesix", "Customize Six"},
                   {"favorites", "Favorites"}, {"bankroll", "Bankroll"},
                   {"draws", "Draws"},         {nullptr, nullptr},
                   {"help", "Help"},           {"exit", "Exit"}};
    for (const auto& button : buttons) {
        if (!button.key) {
            tlbar1->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(button.key);
        QAction* action = tlbar1->addAction(Artwork::toolIcon(key), QString::fromLatin1(button.tip));
        action->setObjectName(QStringLiteral("tlbar1_") + key);
        action->setToolTip(QString::fromLatin1(button.tip));
        action->setData(key);
        connect(action, &QAction::triggered, this, [this, key] { tlbar1_ButtonClick(key); });
        // Reached by Tab, pressed by Space, as every other control.
        tlbar1->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    }
    // The button that shows the tools a narrow frame has no room for.
    if (auto* more = tlbar1->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More tools"));
    m_tlbar1 = tlbar1;
}

void MDIForm1::focusToolBarWhenAlone()
{
    if (!openWindows().isEmpty() || m_closeDown.begun() || !isActiveWindow())
        return;
    const QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == this && m_tlbar1->isAncestorOf(focused))
        return;
    m_tlbar1->widgetForAction(m_tlbar1->actions().first())->setFocus(Qt::OtherFocusReason);
}

void MDIForm1::buildMenus()
{
    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    const struct
    {
        const char* name;
        const char* caption;
        WindowKind opens;
    } entries[] = {{"mnuMainForm", "&6 from 49", WindowKind::Main},
                   {"mnuBankroll", "&Bankroll", WindowKind::Bankroll},
                   {"mnuCustomize", "C&ustomize 6", WindowKind::Customize6},
                   {"mnuFavorites", "F&avorites", WindowKind::Favorites},
                   {"mnuDraws", "&Draws", WindowKind::Draws}};
    for (const auto& entry : entries) {
        QAction* action = file->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        const WindowKind opens = entry.opens;
        connect(action, &QAction::triggered, this, [this, opens] { openWindow(opens); });
    }
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &MDIForm1::exitWithConfirmation);

    auto* product = new QMenu(QStringLiteral("&Tippora "), this);
    product->setObjectName(QStringLiteral("mnuTipporaLite"));
    QAction* website = product->addAction(QStringLiteral("Tippora &Website"));
    website->setObjectName(QStringLiteral("mnuWebsite"));
    connect(website, &QAction::triggered, this, [this] { WindowServices::OpenProductPage(this, m_context); });

    auto* help = new QMenu(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = help->addAction(QStringLiteral("&Contents"));
    contents->setObjectName(QStringLiteral("mnuContents"));
    connect(contents, &QAction::triggered, this, [this] { WindowServices::OpenHelp(this, m_context); });
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &MDIForm1::showAbout);

    m_ownMenus = {file, product, help};
    showMenusOf(nullptr);
}

void MDIForm1::showMenusOf(QMdiSubWindow* sub)
{
    // A modal box deactivates the area without a window change; keep what is shown then.
    if (!sub)
        sub = m_mdiArea->currentSubWindow();
    const auto* child = sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
    const QList<QMenu*>& menus = child ? child->menus() : m_ownMenus;
    QMenuBar* bar = menuBar();
    if (bar->actions().size() == menus.size()) {
        bool same = true;
        for (qsizetype i = 0; i < menus.size(); ++i)
            same = same && bar->actions()[i] == menus[i]->menuAction();
        if (same)
            return;
    }
    bar->clear();
    for (QMenu* menu : menus)
        bar->addMenu(menu);
}

void MDIForm1::tlbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("lotto"))
        openWindow(WindowKind::Main);
    else if (key == QLatin1String("customizesix"))
        openWindow(WindowKind::Customize6);
    else if (key == QLatin1String("favorites"))
        openWindow(WindowKind::Favorites);
    else if (key == QLatin1String("bankroll"))
        openWindow(WindowKind::Bankroll);
    else if (key == QLatin1String("draws"))
        openWindow(WindowKind::Draws);
    else if (key == QLatin1String("help"))
        WindowServices::OpenHelp(this, m_context);
    else if (key == QLatin1String("exit"))
        exitWithConfirmation();
}

ChildWindow* MDIForm1::window(WindowKind kind) const
{
    for (ChildWindow* child : openWindows()) {
        if (child->kind() == kind)
            return child;
    }
    return nullptr;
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

QList<ChildWindow*> MDIForm1::openWindows() const
{
    QList<ChildWindow*> out;
    for (const QPointer<QMdiSubWindow>& sub : m_openOrder) {
        if (sub) {
            if (auto* child = qobject_cast<ChildWindow*>(sub->widget()))
                out << child;
        }
    }
    return out;
}

void MDIForm1::openWindow(WindowKind kind)
{
    if (m_closeDown.begun())
        return;
    if (ChildWindow* open = window(kind)) {
        auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget());
        if (sub->isMinimized())
            sub->showNormal();
        m_mdiArea->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    ChildWindow* child = m_factory(kind, WindowEnv{m_context, m_data, *this});
    Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    // The Draws window has no designed size: it may take the whole inside, as the player likes.
    if (kind == WindowKind::Draws)
        flags |= Qt::WindowMaximizeButtonHint;
    QMdiSubWindow* sub = m_mdiArea->addSubWindow(child, flags);
    sub->setObjectName(child->objectName() + QStringLiteral("_window"));
    child->setAccessibleName(child->windowTitle().simplified());
    Accessible::trimTitle(sub);
    Accessible::trimNames(child);
    sub->setWindowIcon(windowIcon());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The keys of each window's own window menu are meant for the active window: reaching across the
    // whole frame, two open windows made them ambiguous and none acted. Its Close also takes Ctrl+F4,
    // which not every desktop's key bindings include.
    if (QMenu* windowMenu = sub->systemMenu()) {
        const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
        const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
        for (QAction* action : windowMenu->actions()) {
            if (action->shortcuts().isEmpty())
                continue;
            if (action->shortcuts() == closeKeys && !closeKeys.contains(ctrlF4))
                action->setShortcuts(QList<QKeySequence>{ctrlF4} + closeKeys);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
    }
    m_openOrder.removeAll(nullptr);
    m_openOrder.append(sub);
    sub->adjustSize();
    // Once the window is gone for good (while it is being destroyed it is no window to measure).
    connect(sub, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            fitToWindows(true);
            focusToolBarWhenAlone();
        });
    });
    fitToWindows(false);
    // A window of no designed size that the grown frame still cannot hold (a large desktop font on a
    // small screen) is made as small as its layouts allow, rather than scrolled sideways.
    QSize room = m_mdiArea->contentsRect().size();
    if (kind == WindowKind::Draws) {
        QSize fitted = sub->size().boundedTo(room).expandedTo(sub->minimumSizeHint());
        // Taller than the inside, it scrolls up and down, and that scroll bar takes its width.
        if (fitted.height() > room.height()) {
            room.rwidth() -= m_mdiArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_mdiArea);
            fitted = sub->size().boundedTo(room).expandedTo(sub->minimumSizeHint());
        }
        if (fitted != sub->size())
            sub->resize(fitted);
    }
    WindowServices::CenterChild(child, this);
    // Centred by the frame's outer size, a window as wide or as high as the inside would stand out by
    // half the frame's border, and the inside would scroll for it (a large desktop font).
    if (sub->x() + sub->width() > room.width())
        sub->move(std::max(0, room.width() - sub->width()), sub->y());
    if (sub->y() + sub->height() > room.height())
        sub->move(sub->x(), std::max(0, room.height() - sub->height()));
    sub->show();
    m_mdiArea->setActiveSubWindow(sub);
}

void MDIForm1::fitToWindows(bool closing)
{
    if (m_closeDown.begun() || isMaximized() || isFullScreen() || !screen())
        return;
    // A frame the player resized after it grew keeps the player's size from then on.
    if (m_grownSize.isValid() && size() != m_grownSize)
        m_grownSize = QSize();
    if (closing && !m_grownSize.isValid())
        return;
    const QSize own = m_grownSize.isValid() ? m_ownSize : size();
    QSize inside(0, 0);
    for (const QPointer<QMdiSubWindow>& sub : m_openOrder) {
        if (sub)
            inside = inside.expandedTo(sub->size());
    }
    // Around the inside: the menu, tool and status bars and the area's frame, as far as the screen allows.
    const QSize around = size() - m_mdiArea->contentsRect().size();
    const QRect available = screen()->availableGeometry();
    const QSize decoration = frameGeometry().size() - size();
    const QSize target = own.expandedTo((inside + around).boundedTo(available.size() - decoration));
    if (target == own && m_grownSize.isValid()) {
        resize(own);
        // Back where it was too, unless the player has moved it since.
        if (pos() == m_grownPos)
            move(m_ownPos);
        m_grownSize = QSize();
        return;
    }
    if (target == size())
        return;
    if (!m_grownSize.isValid()) {
        m_ownSize = size();
        m_ownPos = pos();
    }
    resize(target);
    const QRect frame = frameGeometry();
    move(std::max(available.left(), std::min(frame.left(), available.right() - frame.width() + 1)),
         std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height() + 1)));
    m_grownSize = size();
    m_grownPos = pos();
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
