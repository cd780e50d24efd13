// SPDX-License-Identifier: MIT
#include "platform/gui/LiveText.h"

#include <QAccessible>

LiveText::LiveText(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

void LiveText::announce(const QString& text)
{
    if (text == this->text()) {
        // The same numbers drawn again are still news.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    setText(text); // raises the name change itself
}
