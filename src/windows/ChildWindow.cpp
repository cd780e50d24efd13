// SPDX-License-Identifier: MIT
#include "windows/ChildWindow.h"

#include "platform/core/Keypad.h"
#include "platform/core/Units.h"
#include "platform/gui/LiveText.h"
#include "windows/Look.h"
#include "windows/WindowServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace {
// What differs between the windows' shared menus. Every menu and entry has an access key, unique in
// its bar or menu; the words stay each window's own.
struct Captions
{
    QString mainFormName, product, website;
};

// The cases have no default label, so a compiler that checks enum switches can point out a kind
// added later. Until it gets a case of its own, such a kind takes the general captions after the
// switch, as Favorites and Draws do.
Captions captionsFor(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Main:
        return {"mnuMainForm", "&Tippora ", "Tippora &Website"};
    case WindowKind::Customize6:
        return {"mnuMainForm", "&Tippora", "Tippora Lite &Website"};
    case WindowKind::Bankroll:
        // "mnuMainFrom", not "Form": the Bankroll's entry has always been named so.
        return {"mnuMainFrom", "&Tippora", "Tippora &Website"};
    case WindowKind::Favorites:
    case WindowKind::Draws:
        break;
    }
    return {"mnuMainForm", "&Tippora", "Tippora &Website"};
}
} // namespace

ChildWindow::ChildWindow(WindowKind kind, WindowEnv env, QWidget* parent)
    : QWidget(parent), m_env(env), m_kind(kind)
{
    // Qt deletes the window once its close is accepted, so closeEvent is the last chance to store
    // anything, and a plain pointer kept elsewhere dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    Look::useDesignFont(this);
}

QAction* ChildWindow::addMenuAction(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // Also on the window itself, so its shortcuts work whichever menu bar shows it.
    addAction(action);
    // The shortcut works only while the focus is in this window or one of its children. Two open
    // windows can therefore carry the same shortcuts without making them ambiguous.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

QPushButton* ChildWindow::addButton(QWidget* parent, const QString& name, const QString& caption,
                                    const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QPushButton* ChildWindow::addKeypadKey(QWidget* parent, qint16 number,
                                       const std::function<void(qint16)>& clicked)
{
    auto* key = new QPushButton(QString::number(number), parent);
    key->setObjectName(QStringLiteral("cmdKey_%1").arg(number));
    // This policy leaves out focus by mouse, so the click handler has to set it itself. It does so
    // before calling clicked, so that whatever the previous control does on losing the focus is
    // done first. The handler keeps its own copy of clicked, since the argument may be gone by
    // then.
    key->setFocusPolicy(Qt::TabFocus);
    connect(key, &QPushButton::clicked, this, [key, number, clicked] {
        key->setFocus(Qt::MouseFocusReason);
        clicked(number);
    });
    return key;
}

QStatusBar* ChildWindow::addStatusBar(int insideWidth, int insideHeight)
{
    auto* statBar1 = new QStatusBar(this);
    statBar1->setObjectName(QStringLiteral("statBar1"));
    statBar1->setAccessibleName(QStringLiteral("Status"));
    statBar1->setSizeGripEnabled(false);
    WindowServices::AddStatusPanels(statBar1, 1);
    // Asked only after the panel is in, because the hint depends on the contents. It is already in
    // pixels, so it is added to the converted twips as it stands.
    const int statusHeight = statBar1->sizeHint().height();
    statBar1->setGeometry(0, Twips::px(insideHeight), Twips::px(insideWidth), statusHeight);
    setFixedSize(Twips::px(insideWidth), Twips::px(insideHeight) + statusHeight);
    return statBar1;
}

// The windows' own menus must exist before this call. The finished list keeps the order of the
// bar, which menus() hands out: File, the window's own, product, Help.
void ChildWindow::buildMenus(const QList<QMenu*>& ownMenus)
{
    const Captions c = captionsFor(m_kind);
    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    const struct
    {
        QString name, caption;
        WindowKind opens;
    } entries[] = {{c.mainFormName, QStringLiteral("&6 From 49"), WindowKind::Main},
                   {QStringLiteral("mnuBankroll"), QStringLiteral("&Bankroll"), WindowKind::Bankroll},
                   {QStringLiteral("mnuCustomize"), QStringLiteral("C&ustomize 6"), WindowKind::Customize6},
                   {QStringLiteral("mnuFavorites"), QStringLiteral("F&avorites"), WindowKind::Favorites},
                   {QStringLiteral("mnuDraws"), QStringLiteral("&Draws"), WindowKind::Draws}};
    for (const auto& entry : entries) {
        QAction* action = addMenuAction(file, entry.name, entry.caption);
        // A window does not offer itself.
        action->setEnabled(entry.opens != m_kind);
        // A copy, because the handler runs long after the local table and its loop variable are
        // gone.
        const WindowKind opens = entry.opens;
        connect(action, &QAction::triggered, this, [this, opens] { m_env.host.openWindow(opens); });
    }
    file->addSeparator();
    // Goes through closeWindow and not close(), so that a surrounding subwindow goes too.
    connect(addMenuAction(file, QStringLiteral("mnuClose"), QStringLiteral("&Close")), &QAction::triggered,
            this, &ChildWindow::closeWindow);

    auto* product = new QMenu(c.product, this);
    product->setObjectName(QStringLiteral("mnuTipporaLite"));
    connect(addMenuAction(product, QStringLiteral("mnuWebsite"), c.website), &QAction::triggered, this,
            [this] { WindowServices::OpenProductPage(this, m_env.ctx); });

    auto* help = new QMenu(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addMenuAction(help, QStringLiteral("mnuContents"), QStringLiteral("&Contents")), &QAction::triggered, this,
            [this] { WindowServices::OpenHelp(this, m_env.ctx); });
    help->addSeparator();
    connect(addMenuAction(help, QStringLiteral("mnuAbout"), QStringLiteral("&About")), &QAction::triggered, this,
            [this] { m_env.host.showAbout(); });

    m_menus = QList<QMenu*>{file} + ownMenus + QList<QMenu*>{product, help};
}

QString ChildWindow::helpTopic() const
{
    switch (m_kind) {
    case WindowKind::Main:
        return QStringLiteral("lotto");
    case WindowKind::Customize6:
        return QStringLiteral("customize");
    case WindowKind::Favorites:
        return QStringLiteral("favorites");
    case WindowKind::Bankroll:
        return QStringLiteral("bankroll");
    case WindowKind::Draws:
        break;
    }
    return QStringLiteral("draws");
}

void ChildWindow::closeWindow()
{
    // Inside the frame the parent is the subwindow. Closing that passes the close on to this
    // widget, so closeEvent runs on either path.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void ChildWindow::takePendingEdits()
{
    // Set before storing, so that an override asking closingDown() already gets true and keeps its
    // messages back. Nothing here resets it.
    m_closingDown = true;
    storePendingEdits();
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    // A window can be sent more than one close event; the flag lets unload() store its data once.
    // The event is accepted either way, so unload() cannot refuse the close.
    if (!m_unloaded) {
        m_unloaded = true;
        unload();
    }
    event->accept();
}

void ChildWindow::installKeyPreview()
{
    installEventFilter(this);
    // The search covers children at every depth, but only those that exist now: a control created
    // later is not watched. Installing the same filter twice does not make it run twice.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // A key first reaches the focused control; what it leaves unused travels on to its parents.
        // Only that first arrival counts, so each key-down is seen once.
        QWidget* first = focusWidget() ? focusWidget() : this;
        // True from previewKeyDown ends the key here, before the control sees it; false lets it go
        // on to the control. When it then travels up to a parent, that parent is not the focused
        // widget and the key falls through to the base class.
        if (watched == first)
            return previewKeyDown(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// Reads the result off the key colours, so the draw must have coloured the keypad first. Red keys
// 3, 17 and 49 give "Drawn numbers: 3, 17, 49".
void ChildWindow::announceDrawn(const Keypad& keys)
{
    QStringList drawn;
    for (qint16 k = 1; k <= Keypad::Keys; ++k) {
        if (keys.foreColor(k) == Colour::Red)
            drawn << QString::number(k);
    }
    if (!m_lblDrawn) {
        m_lblDrawn = new LiveText(this);
        m_lblDrawn->setObjectName(QStringLiteral("lblDrawnNumbers"));
        // A child created after its parent is already on the screen stays hidden until it is
        // shown.
        m_lblDrawn->show();
    }
    m_lblDrawn->announce(QStringLiteral("Drawn numbers: ") + drawn.join(QStringLiteral(", ")));
}
