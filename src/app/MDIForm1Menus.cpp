// SPDX-License-Identifier: MIT
// The frame's tool bar and menus: its own when no window is open, the active window's otherwise.
#include "app/MDIForm1.h"

#include "platform/gui/Accessible.h"
#include "windows/Artwork.h"
#include "windows/ChildWindow.h"
#include "windows/WindowServices.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

// Builds one button for each row of the table. The row's key does three jobs: it picks the icon,
// completes the object name, and is what tlbar1_ButtonClick compares against, so a key changed
// here has to change there too.
void MDIForm1::buildToolBar()
{
    auto* tlbar1 = addToolBar(tr("Tools"));
    tlbar1->setObjectName(QStringLiteral("tlbar1"));
    tlbar1->setMovable(false);
    tlbar1->setIconSize(QSize(24, 24));
    // QT_TR_NOOP only marks the tips for the translation tools; the lookup itself happens at
    // tr(button.tip) in the loop.
    const struct
    {
        const char* key;
        const char* tip;
    } buttons[] = {{"lotto", QT_TR_NOOP("6 from 49")},     {"customizesix", QT_TR_NOOP("Customize Six")},
                   {"favorites", QT_TR_NOOP("Favorites")}, {"bankroll", QT_TR_NOOP("Bankroll")},
                   {"draws", QT_TR_NOOP("Draws")},         {nullptr, nullptr},
                   {"help", QT_TR_NOOP("Help")},           {"exit", QT_TR_NOOP("Exit")}};
    for (const auto& button : buttons) {
        // A row with a null key stands for a separator, so it is handled before the key is turned
        // into a string.
        if (!button.key) {
            tlbar1->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(button.key);
        QAction* action = tlbar1->addAction(Artwork::toolIcon(key), tr(button.tip));
        action->setObjectName(QStringLiteral("tlbar1_") + key);
        action->setToolTip(tr(button.tip));
        action->setData(key);
        // The key is captured by value because the loop's copy is gone by the time a button is
        // clicked.
        connect(action, &QAction::triggered, this, [this, key] { tlbar1_ButtonClick(key); });
        // Reached by Tab, pressed by Space, as every other control.
        tlbar1->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    }
    // The button that shows the tools a narrow frame has no room for.
    if (auto* more = tlbar1->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More tools"));
    m_tlbar1 = tlbar1;
}

// Runs when the frame is activated and after a working window has been destroyed. It needs
// m_tlbar1, so buildToolBar must have run first.
void MDIForm1::focusToolBarWhenAlone()
{
    // An inactive frame is left alone; its next WindowActivate event comes back here.
    if (!openWindows().isEmpty() || m_closeDown.begun() || !isActiveWindow())
        return;
    const QWidget* focused = QApplication::focusWidget();
    // A player who has already tabbed to, say, the Help button stays there instead of being thrown
    // back to the first one.
    if (focused && focused->window() == this && m_tlbar1->isAncestorOf(focused))
        return;
    // The first action has to be a real button: a separator put at the head of the table would
    // receive the focus instead.
    m_tlbar1->widgetForAction(m_tlbar1->actions().first())->setFocus(Qt::OtherFocusReason);
}

// The menus are created as children of the frame and are not yet on the bar; showMenusOf puts them
// there.
void MDIForm1::buildMenus()
{
    auto* file = new QMenu(tr("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    const struct
    {
        const char* name;
        const char* caption;
        WindowKind opens;
    } entries[] = {{"mnuMainForm", QT_TR_NOOP("&6 from 49"), WindowKind::Main},
                   {"mnuBankroll", QT_TR_NOOP("&Bankroll"), WindowKind::Bankroll},
                   {"mnuCustomize", QT_TR_NOOP("C&ustomize 6"), WindowKind::Customize6},
                   {"mnuFavorites", QT_TR_NOOP("F&avorites"), WindowKind::Favorites},
                   {"mnuDraws", QT_TR_NOOP("&Draws"), WindowKind::Draws}};
    for (const auto& entry : entries) {
        QAction* action = file->addAction(tr(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        // Copied out of the row because the table is local to this function, while the lambda
        // lives as long as the action.
        const WindowKind opens = entry.opens;
        connect(action, &QAction::triggered, this, [this, opens] { openWindow(opens); });
    }
    file->addSeparator();
    QAction* exit = file->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &MDIForm1::exitWithConfirmation);

    // This caption does not go through tr(), so it reads the same in every language.
    auto* product = new QMenu(QStringLiteral("&Tippora "), this);
    product->setObjectName(QStringLiteral("mnuTipporaLite"));
    QAction* website = product->addAction(tr("Tippora &Website"));
    website->setObjectName(QStringLiteral("mnuWebsite"));
    connect(website, &QAction::triggered, this, [this] { WindowServices::OpenProductPage(this, m_context); });

    auto* help = new QMenu(tr("&Help"), this);
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = help->addAction(tr("&Contents"));
    contents->setObjectName(QStringLiteral("mnuContents"));
    connect(contents, &QAction::triggered, this, [this] { WindowServices::OpenHelp(this, m_context); });
    help->addSeparator();
    QAction* about = help->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &MDIForm1::showAbout);

    // Set before the call below, which falls back on this list when no window is open. Its order
    // is the order on the bar.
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
    // Equal sizes keep the index valid for both lists. Two sets of three menus still differ if any
    // menu action does, and only an identical set in the same order leaves the bar untouched.
    if (bar->actions().size() == menus.size()) {
        bool same = true;
        for (qsizetype i = 0; i < menus.size(); ++i)
            same = same && bar->actions()[i] == menus[i]->menuAction();
        if (same)
            return;
    }
    // Clearing takes the menus off the bar without deleting them, so the same QMenu objects can be
    // added again at the next switch.
    bar->clear();
    for (QMenu* menu : menus)
        bar->addMenu(menu);
    Accessible::trimMenuBar(bar);
}

// Window keys go through openWindow, as the File menu's entries do, so a second click brings the
// open window forward. A key that matches no branch does nothing.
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
