// SPDX-License-Identifier: MIT
#include "platform/gui/WidgetKeypad.h"

#include "platform/core/RuntimeError.h"
#include "platform/gui/Accessible.h"
#include "platform/gui/Contrast.h"
#include "platform/gui/QtColour.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace {
// The colour value the engine set, kept apart from the shade shown, which follows the background.
constexpr char ColourProperty[] = "tipporaForeColor";
constexpr char SelectedProperty[] = "tipporaSelected";
// The key's colours as built, which an unpicked key shows again.
constexpr char FilledProperty[] = "tipporaFilledAsBuilt";
constexpr char TextProperty[] = "tipporaTextAsBuilt";
constexpr char ButtonProperty[] = "tipporaButtonAsBuilt";
constexpr char BackgroundProperty[] = "tipporaBackgroundAsBuilt";

// A picked key is filled as well as bold, in the desktop's selection colour, so the choice shows
// without telling the faces apart; its text takes the shade that reads on the fill.
void paint(QWidget* key)
{
    const QVariant set = key->property(ColourProperty);
    const QColor text = set.isValid() ? Colour::toQColor(set.toInt()) : key->property(TextProperty).value<QColor>();
    const bool picked = key->property(SelectedProperty).toBool();
    if (!key->property(FilledProperty).isValid())
        key->setProperty(FilledProperty, key->autoFillBackground());
    QPalette palette = key->palette();
    const QPalette built = key->parentWidget() ? key->parentWidget()->palette() : palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (picked) {
            palette.setColor(group, QPalette::Button, built.color(group, QPalette::Highlight));
            palette.setColor(group, key->backgroundRole(), built.color(group, QPalette::Highlight));
        } else {
            palette.setColor(group, QPalette::Button, key->property(ButtonProperty).value<QColor>());
            palette.setColor(group, key->backgroundRole(), key->property(BackgroundProperty).value<QColor>());
        }
        const QColor shown = Contrast::readable(text, palette.color(group, key->backgroundRole()));
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::ButtonText, shown);
        palette.setColor(group, QPalette::Text, shown);
    }
    key->setAutoFillBackground(picked || key->property(FilledProperty).toBool());
    key->setPalette(palette);
}
} // namespace

// One Tab stop for the whole keypad: the key last reached takes it, the arrows move through the
// seven-by-seven square and Space presses the key.
class KeypadNavigator : public QObject
{
public:
    KeypadNavigator(const QList<QPointer<QWidget>>& keys, QObject* parent) : QObject(parent), m_keys(keys)
    {
        // The keys' events reach eventFilter before the keys themselves. Qt removes the filter
        // when this object is destroyed.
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
        // Focus gained by a click counts too, so Tab later returns to the key last used. The event
        // still goes on to the key.
        if (event->type() == QEvent::FocusIn) {
            makeCurrent(at);
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Arrows on the number pad carry the keypad modifier and count as arrows; with Shift,
            // Ctrl or Alt held the key is left alone.
            if (key->modifiers() & ~Qt::KeypadModifier)
                return false;
            // A row holds seven keys: from index 10 (key 11), Down leads to index 17 (key 18) and
            // Up to index 3 (key 4).
            const int step = key->key() == Qt::Key_Left    ? -1
                             : key->key() == Qt::Key_Right ? 1
                             : key->key() == Qt::Key_Up    ? -7
                             : key->key() == Qt::Key_Down  ? 7
                                                           : 0;
            if (step == 0)
                return false;
            // Left and Right run on across row ends: Right from index 6 gives 7, the start of the
            // next row. Up from index 3 gives -4, and the focus stays.
            const int to = at + step;
            if (to >= 0 && to < m_keys.size() && m_keys[to])
                m_keys[to]->setFocus(Qt::OtherFocusReason);
            // Swallowed even at the edge, or the button's own arrow handling could move the focus
            // elsewhere.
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

    // An entry turns null when its widget is destroyed, hence the tests before use.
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
        if (key && !key->property(ButtonProperty).isValid()) {
            key->setProperty(ButtonProperty, key->palette().color(QPalette::Button));
            key->setProperty(TextProperty, key->palette().color(QPalette::Active, key->foregroundRole()));
            key->setProperty(BackgroundProperty, key->palette().color(key->backgroundRole()));
        }
        describe(key);
    }
    delete m_navigator;
    // Keys the keyboard reaches (buttons) share one Tab stop; label keys only show.
    if (!keys.isEmpty() && keys.front() && (keys.front()->focusPolicy() & Qt::TabFocus))
        m_navigator = new KeypadNavigator(m_keys, keys.front()->parent());
}

// The way in for the accessors below: index 0, an index past the last key, or a key whose widget
// is gone raises the same error.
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
    const bool was = key->property(SelectedProperty).toBool();
    key->setProperty(SelectedProperty, bold);
    if (was != bold)
        paint(key);
    describe(key);
}

qint32 WidgetKeypad::foreColor(qint16 index) const
{
    const QWidget* key = widget(index);
    const QVariant set = key->property(ColourProperty);
    if (set.isValid())
        return set.toInt();
    const QVariant built = key->property(TextProperty);
    return Colour::fromQColor(built.isValid() ? built.value<QColor>()
                                              : key->palette().color(QPalette::Active, key->foregroundRole()));
}

void WidgetKeypad::setForeColor(qint16 index, qint32 color)
{
    QWidget* key = widget(index);
    key->setProperty(ColourProperty, color);
    paint(key);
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
    return color == Colour::Red ? QCoreApplication::translate("WidgetKeypad", "%1, drawn").arg(number)
                                : QString::number(number);
}

void WidgetKeypad::describe(QWidget* key) const
{
    const auto number = static_cast<qint16>(m_keys.indexOf(key) + 1);
    const QVariant set = key->property(ColourProperty);
    const qint32 colour = set.isValid() ? set.toInt() : Colour::Black;
    // Checked when the player picked the number or the draw did.
    Accessible::markKey(key, marks(number, colour), key->property(SelectedProperty).toBool() || colour == Colour::Red);
}
