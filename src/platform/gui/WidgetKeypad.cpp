// SPDX-License-Identifier: MIT
#include "platform/gui/WidgetKeypad.h"

#include "platform/core/RuntimeError.h"
#include "platform/gui/Accessible.h"
#include "platform/gui/Contrast.h"
#include "platform/gui/QtColour.h"

#include <QEvent>
#include <QKeyEvent>

namespace {
// The colour value the engine set, kept apart from the shade shown, which follows the background.
constexpr char ColourProperty[] = "tipporaForeColor";
constexpr char SelectedProperty[] = "tipporaSelected";
} // namespace

// One Tab stop for the whole keypad: the key last reached takes it, the arrows move through the
// seven-by-seven square and Space presses the key.
class KeypadNavigator : public QObject
{
public:
    KeypadNavigator(const QList<QPointer<QWidget>>& keys, QObject* parent) : QObject(parent), m_keys(keys)
    {
        for (QWidget* key : m_keys)
            key->installEventFilter(this);
        makeCurrent(0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto at = static_cast<int>(m_keys.indexOf(qobject_cast<QWidget*>(watched)));
        if (at < 0)
            return false;
        if (event->type() == QEvent::FocusIn) {
            makeCurrent(at);
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & ~Qt::KeypadModifier)
                return false;
            const int step = key->key() == Qt::Key_Left    ? -1
                             : key->key() == Qt::Key_Right ? 1
                             : key->key() == Qt::Key_Up    ? -7
                             : key->key() == Qt::Key_Down  ? 7
                                                           : 0;
            if (step == 0)
                return false;
            const int to = at + step;
            if (to >= 0 && to < m_keys.size() && m_keys[to])
                m_keys[to]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }

private:
    void makeCurrent(int at)
    {
        for (int i = 0; i < m_keys.size(); ++i)
            if (m_keys[i])
                // Not NoFocus: the window's tab order must still be able to place every key.
                m_keys[i]->setFocusPolicy(i == at ? Qt::TabFocus : Qt::ClickFocus);
    }

    QList<QPointer<QWidget>> m_keys;
};

WidgetKeypad::WidgetKeypad(QList<QWidget*> keys)
{
    setKeys(std::move(keys));
}

WidgetKeypad::~WidgetKeypad() = default;

void WidgetKeypad::setKeys(QList<QWidget*> keys)
{
    m_keys.clear();
    for (QWidget* key : keys) {
        m_keys.append(key);
        describe(key);
    }
    delete m_navigator;
    // Keys the keyboard reaches (buttons) share one Tab stop; label keys only show.
    if (!keys.isEmpty() && keys.front() && (keys.front()->focusPolicy() & Qt::TabFocus))
        m_navigator = new KeypadNavigator(m_keys, keys.front()->parent());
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
    // The selection as set, not the font: a keypad designed in a bold face selects nothing by it.
    key->setProperty(SelectedProperty, bold);
    describe(key);
}

qint32 WidgetKeypad::foreColor(qint16 index) const
{
    const QWidget* key = widget(index);
    const QVariant set = key->property(ColourProperty);
    if (set.isValid())
        return set.toInt();
    return Colour::fromQColor(key->palette().color(QPalette::Active, key->foregroundRole()));
}

void WidgetKeypad::setForeColor(qint16 index, qint32 color)
{
    QWidget* key = widget(index);
    key->setProperty(ColourProperty, color);
    QPalette palette = key->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor shown =
            Contrast::readable(Colour::toQColor(color), palette.color(group, key->backgroundRole()));
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::ButtonText, shown);
        palette.setColor(group, QPalette::Text, shown);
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

QString WidgetKeypad::marks(qint16 number, qint32 color)
{
    return color == Colour::Red ? QStringLiteral("%1, drawn").arg(number) : QString::number(number);
}

void WidgetKeypad::describe(QWidget* key) const
{
    const auto number = static_cast<qint16>(m_keys.indexOf(key) + 1);
    const QVariant set = key->property(ColourProperty);
    const qint32 colour = set.isValid() ? set.toInt() : Colour::Black;
    // Checked when the player picked the number or the draw did.
    Accessible::markKey(key, marks(number, colour), key->property(SelectedProperty).toBool() || colour == Colour::Red);
}
