// SPDX-License-Identifier: MIT
#include "platform/gui/WidgetKeypad.h"

#include "platform/core/RuntimeError.h"
#include "platform/gui/QtColour.h"

#include <QStringList>

WidgetKeypad::WidgetKeypad(QList<QWidget*> keys)
{
    setKeys(std::move(keys));
}

void WidgetKeypad::setKeys(QList<QWidget*> keys)
{
    m_keys.clear();
    for (QWidget* key : keys)
        m_keys.append(key);
}

QWidget* WidgetKeypad::widget(qint16 index) const
{
    if (index < 1 || index > m_keys.size() || !m_keys[index - 1])
        throw RuntimeError(Err::ControlArrayElementMissing);
    return m_keys[index - 1];
}

bool WidgetKeypad::fontBold(qint16 index) const
{
    return widget(index)->font().bold();
}

void WidgetKeypad::setFontBold(qint16 index, bool bold)
{
    QWidget* key = widget(index);
    QFont font = key->font();
    font.setBold(bold);
    key->setFont(font);
    describe(key);
}

qint32 WidgetKeypad::foreColor(qint16 index) const
{
    return Colour::fromQColor(
        widget(index)->palette().color(QPalette::Active, widget(index)->foregroundRole()));
}

void WidgetKeypad::setForeColor(qint16 index, qint32 color)
{
    QWidget* key = widget(index);
    QPalette palette = key->palette();
    const QColor qcolor = Colour::toQColor(color);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, qcolor);
        palette.setColor(group, QPalette::ButtonText, qcolor);
        palette.setColor(group, QPalette::Text, qcolor);
    }
    key->setPalette(palette);
    describe(key);
}

bool WidgetKeypad::enabled(qint16 index) const
{
    return widget(index)->isEnabled();
}

void WidgetKeypad::setEnabled(qint16 index, bool enabled)
{
    widget(index)->setEnabled(enabled);
}

QString WidgetKeypad::marks(qint32 color, bool bold)
{
    QStringList out;
    if (color == Colour::Red)
        out << QStringLiteral("drawn");
    if (bold)
        out << QStringLiteral("selected");
    return out.join(QStringLiteral(", "));
}

void WidgetKeypad::describe(QWidget* key) const
{
    const QString description =
        marks(Colour::fromQColor(key->palette().color(QPalette::Active, key->foregroundRole())),
              key->font().bold());
    // Setting it raises a change event for screen readers; only a real change should.
    if (key->accessibleDescription() != description)
        key->setAccessibleDescription(description);
}
