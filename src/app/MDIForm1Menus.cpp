// SPDX-License-Identifier: MIT
// The frame's tool bar and menus: its own when no window is open, the active window's otherwise.
#include "app/MDIForm1.h"

#include "windows/Artwork.h"
#include "windows/ChildWindow.h"
#include "windows/WindowServices.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>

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
