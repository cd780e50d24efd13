// SPDX-License-Identifier: MIT
#include "platform/gui/StrayAltKeys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
bool takesTyping(const QObject* watched)
{
    return qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QAbstractSpinBox*>(watched) ||
           qobject_cast<const QTextEdit*>(watched) || qobject_cast<const QPlainTextEdit*>(watched) ||
           qobject_cast<const QComboBox*>(watched) || qobject_cast<const QAbstractItemView*>(watched);
}

// The menu bar a menu drops down from, if it is one of the bar's own.
QMenuBar* barOf(const QMenu* menu)
{
    for (QObject* holder : menu->menuAction()->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(holder))
            return bar;
    return nullptr;
}
} // namespace

StrayAltKeys* StrayAltKeys::install(QObject* owner)
{
    auto* filter = new StrayAltKeys(owner);
    qApp->installEventFilter(filter);
    return filter;
}

bool StrayAltKeys::isStray(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) ||
        (modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::GroupSwitchModifier)))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

bool StrayAltKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in a menu of the bar leaves the bar too, as on the desktop: Qt would keep the bar waiting
    // for a letter, and the next key typed would be lost to it. The bar takes its own Escape once the
    // menu has handed the keyboard back to it, and gives the keyboard to the control that had it.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
            if (const auto* menu = qobject_cast<const QMenu*>(watched))
                if (QMenuBar* bar = barOf(menu))
                    QCoreApplication::postEvent(bar,
                                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
    // Shortcuts (the access keys) have had the key before it comes here as a key press.
    if (event->type() == QEvent::KeyPress && takesTyping(watched) &&
        isStray(*static_cast<const QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}
