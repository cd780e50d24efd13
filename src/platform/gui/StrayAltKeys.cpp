// SPDX-License-Identifier: MIT
#include "platform/gui/StrayAltKeys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
bool takesTyping(const QObject* watched)
{
    return qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QAbstractSpinBox*>(watched) ||
           qobject_cast<const QTextEdit*>(watched) || qobject_cast<const QPlainTextEdit*>(watched) ||
           qobject_cast<const QComboBox*>(watched) || qobject_cast<const QAbstractItemView*>(watched);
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
    // Shortcuts (the access keys) have had the key before it comes here as a key press.
    if (event->type() == QEvent::KeyPress && takesTyping(watched) &&
        isStray(*static_cast<const QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}
