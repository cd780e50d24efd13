// SPDX-License-Identifier: MIT
// The frame's working windows: each opened once (or brought forward), placed and fitted to the inside,
// and the frame grown for them and back.
#include "app/MDIForm1.h"

#include "platform/gui/Accessible.h"
#include "windows/ChildWindow.h"
#include "windows/WindowServices.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

ChildWindow* MDIForm1::window(WindowKind kind) const
{
    for (ChildWindow* child : openWindows()) {
        if (child->kind() == kind)
            return child;
    }
    return nullptr;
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
