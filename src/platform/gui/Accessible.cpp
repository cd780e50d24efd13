// SPDX-License-Identifier: MIT
#include "platform/gui/Accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSpinBox>
#include <QRegularExpression>

namespace {
// Makes widgets and menu bar items readable to screen readers by giving them accessibility
// interfaces of this file's own. The functions in Accessible store a role in a dynamic property,
// and the factory installed with Qt reads that property to pick the interface class; objects
// without it are left to Qt. The property has to be set before an interface is asked for, because
// Qt keeps the one it made, and remake throws out an interface that came too early. The interfaces
// read their text and state from the live object, so they keep no copy to refresh.
constexpr char RoleProperty[] = "tipporaAccessibleRole";
constexpr char PickedProperty[] = "tipporaPicked";

// A widget read as a check box whose tick is the picked property, not a button's own checked
// state. One that is no button has nothing to click, so it is announced as read-only and offers no
// toggle.
class KeyInterface : public QAccessibleWidget
{
public:
    explicit KeyInterface(QWidget* key) : QAccessibleWidget(key, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // Read afresh at each query, which is why markKey stores the property before it raises its
        // event.
        s.checked = Accessible::isPicked(widget());
        if (!qobject_cast<QAbstractButton*>(widget()))
            s.readOnly = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<QAbstractButton*>(widget()))
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        auto* button = qobject_cast<QAbstractButton*>(widget());
        // Toggle and press both become a real click, so the button's own handlers run and decide
        // what is picked; the property is not touched here.
        if (button && (name == toggleAction() || name == pressAction()))
            button->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

// A text read through the text interface a screen reader reads, nothing to select or edit in it.
class ReadText : public QAccessibleTextInterface
{
public:
    QString text(int startOffset, int endOffset) const override
    {
        // endOffset is exclusive, while mid takes a length: offsets 2 and 5 give the three
        // characters 2 to 4.
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as one run without attributes, whatever offset is asked for.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    // The one thing a subclass supplies; text and characterCount both go through it, so they agree
    // on what is read.
    virtual QString shown() const = 0;
};

// A label showing a figure, read as text: a screen reader reads its figure where it reads a text
// (the name says what the figure is).
class ValueInterface : public QAccessibleWidget, public ReadText
{
public:
    explicit ValueInterface(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    using QAccessibleWidget::text;
    using ReadText::text;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The pointer travels as void*, so it has to be cast to the exact base first: with several
        // bases a plain this could point at the wrong part of the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

protected:
    // The cast relies on the factory, which makes this class only for a widget that is a QLabel.
    QString shown() const override { return static_cast<const QLabel*>(widget())->text(); }
};

// A spin box whose least value, shown by its special value text, stands for none: it reads "none" and
// no value then, never the number kept for it; its range leaves that number out.
class EmptySpinInterface : public QAccessibleWidget, public QAccessibleValueInterface, public ReadText
{
public:
    explicit EmptySpinInterface(QSpinBox* box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    using QAccessibleWidget::text;
    using ReadText::text;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value has to come from shown() as well, so that it says "none" in the same state in
    // which the text interface does.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    // No number while there is none (the bus, which knows no "none", sends 0 then, the text says none);
    // a screen reader can still set one.
    QVariant currentValue() const override { return empty() ? QVariant() : QVariant(box()->value()); }
    // QSpinBox clamps the number to its range, so a value at or below the box's minimum leaves it
    // reading "none".
    void setCurrentValue(const QVariant& value) override { box()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return box()->maximum(); }
    // With a range of -1 to 99, -1 stands for none and the least value announced is 0.
    QVariant minimumValue() const override { return box()->minimum() + 1; }
    QVariant minimumStepSize() const override { return box()->singleStep(); }

    bool empty() const { return box()->value() == box()->minimum(); }

protected:
    QString shown() const override
    {
        // cleanText leaves out the box's prefix and suffix, so a screen reader gets the bare
        // figure.
        return empty() ? QCoreApplication::translate("Accessible", "none") : box()->cleanText();
    }

private:
    QSpinBox* box() const { return static_cast<QSpinBox*>(widget()); }
};

// A window read by its caption without the caption's trailing and doubled blanks.
class TitleInterface : public QAccessibleWidget
{
public:
    explicit TitleInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        // "[*]" is Qt's placeholder for the modified mark and is not shown as such, so it goes
        // before the blanks are tidied: "Round  2 [*]" reads "Round 2".
        if (t == QAccessible::Name)
            return widget()->windowTitle().remove(QStringLiteral("[*]")).simplified();
        return QAccessibleWidget::text(t);
    }
};

// A menu bar's item read by its caption without trailing or doubled blanks; otherwise as Qt reads
// one: its menu its child, opened by its action.
class MenuBarItemInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuBarItemInterface(QMenuBar* bar, QAction* action) : m_bar(bar), m_action(action) {}

    // Both pointers are QPointers and turn null when the bar or the action is destroyed; the other
    // methods use them unchecked and rely on this being asked first.
    bool isValid() const override { return m_bar && m_action; }
    QObject* object() const override { return m_action; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu())
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compared by the object behind the interface, so the answer does not depend on which
        // interface pointer is passed in.
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        // Removes an ampersand that is not followed by another: "&File " becomes "File", and "A &&
        // B" keeps one and reads "A & B".
        if (t == QAccessible::Name)
            return QString(m_action->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))).simplified();
        // A shortcut of the action's own goes before the access key marked in its caption; "&File"
        // without a shortcut gives Alt+F.
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().isEmpty()
                       ? QKeySequence::mnemonic(m_action->text()).toString(QKeySequence::NativeText)
                       : m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // actionGeometry is relative to the bar, while accessibility wants screen coordinates, so
        // it is moved by the bar's origin on the screen.
        return m_bar->actionGeometry(m_action).translated(m_bar->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_bar->isVisible() || !m_action->isVisible();
        s.focused = m_bar->activeAction() == m_action;
        s.disabled = !m_action->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        // An item with a menu offers to show it instead of being pressed, and doAction expects the
        // same two names.
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!m_action->isEnabled())
            return;
        if (name == pressAction()) {
            m_action->trigger();
        } else if (name == showMenuAction()) {
            // The same action opens and closes: a visible menu is hidden, otherwise making the
            // item the bar's active one pops its menu up.
            if (m_action->menu() && m_action->menu()->isVisible())
                m_action->menu()->hide();
            else
                m_bar->setActiveAction(m_action);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenuBar> m_bar;
    QPointer<QAction> m_action;
};

// An action can sit in several widgets, such as a bar and a toolbar; the first menu bar among them
// is taken, and null means it is in none.
QMenuBar* barOf(QAction* action)
{
    for (QObject* owner : action->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            return bar;
    return nullptr;
}

// Returning null tells Qt that this factory has nothing for the object, and Qt goes on to its own
// interfaces. That is the normal case, since Qt asks here about objects of all kinds.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        QMenuBar* bar = action->property(RoleProperty).isValid() ? barOf(action) : nullptr;
        return bar ? new MenuBarItemInterface(bar, action) : nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    if (role.toInt() == QAccessible::CheckBox)
        return new KeyInterface(widget);
    // ValueInterface reads the widget as a QLabel, so a static text of another class falls through
    // to the plain interface at the end.
    if (role.toInt() == QAccessible::StaticText && qobject_cast<QLabel*>(widget))
        return new ValueInterface(widget);
    if (role.toInt() == QAccessible::Window)
        return new TitleInterface(widget);
    if (auto* box = qobject_cast<QSpinBox*>(widget); box && role.toInt() == QAccessible::SpinBox)
        return new EmptySpinInterface(box);
    // Roles without a class of their own, such as the grouping from markGroup, need only the role
    // itself changed.
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

void install()
{
    // The static's initializer runs on the first call only, so each marking function can call this
    // without counting.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

// With a screen reader on, Qt may have made the object's interface already: it goes (and a screen
// reader is told so), and the one made afresh is ours.
void remake(QObject* object, QAccessibleInterface* made)
{
    // Sent while the old interface still exists; after the deletion below, made must not be used.
    // The role property has to be set by now, or the next query would bring Qt's own interface
    // back.
    QAccessibleEvent gone(object, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessibleEvent back(object, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&back);
}

void mark(QWidget* widget, QAccessible::Role role)
{
    install();
    widget->setProperty(RoleProperty, int(role));
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    // A matching role is not proof for a label: Qt reads one as static text too, but without the
    // text interface that ValueInterface adds.
    if (made && (made->role() != role || (role == QAccessible::StaticText && !made->textInterface())))
        remake(widget, made);
}
} // namespace

namespace Accessible {

void markGroup(QWidget* container, const QString& name)
{
    mark(container, QAccessible::Grouping);
    container->setAccessibleName(name);
}

void trimTitle(QWidget* window)
{
    mark(window, QAccessible::Window);
}

void trimNames(QWidget* window)
{
    trimTitle(window);
    const auto trimmed = [](QWidget* w, QString text) {
        // A caption's access key mark is no part of what is read.
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // A name set by hand is kept, and one is set only where there are blanks to tidy: "&Name:"
        // is left to Qt, "&Name:  " gets "Name:".
        if (w->accessibleName().isEmpty() && text.simplified() != text)
            w->setAccessibleName(text.simplified());
    };
    // Labels come first, so a button that took its name from a label's caption already has one and
    // keeps it in the loop below.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        trimmed(label, label->text());
        // A box is read by the label that names it.
        if (label->buddy())
            trimmed(label->buddy(), label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        trimmed(button, button->text());
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        trimmed(box, box->title());
}

void markEmptySpin(QSpinBox* box)
{
    mark(box, QAccessible::SpinBox);
    // Qt made its own interface for a spin box already; ours replaces it.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    // mark compares roles, and Qt's interface for a spin box has the same one, so only the class
    // shows whether it still has to be replaced.
    if (made && !dynamic_cast<EmptySpinInterface*>(made))
        remake(box, made);
}

void trimMenuBar(QMenuBar* bar)
{
    install();
    for (QAction* action : bar->actions()) {
        QString text = action->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // A caption without spare blanks stays with Qt's interface, and an item marked earlier is
        // skipped, so calling this again after adding items is fine.
        if (text.simplified() == text || action->property(RoleProperty).isValid())
            continue;
        action->setProperty(RoleProperty, int(QAccessible::MenuItem));
        // The property set above is what lets the factory answer this query with a
        // MenuBarItemInterface; an interface Qt had already made comes back instead and is remade.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(action);
            made && !dynamic_cast<MenuBarItemInterface*>(made))
            remake(action, made);
    }
}

void markKey(QWidget* key, const QString& name, bool picked)
{
    // Marked on the first call only; later calls just update the name and the picked state.
    if (!key->property(RoleProperty).isValid())
        mark(key, QAccessible::CheckBox);
    // Each change raises an event for screen readers; only a real change should.
    if (key->accessibleName() != name)
        key->setAccessibleName(name);
    // A key without the property counts as not picked, so a first call with false raises no state
    // event.
    if (isPicked(key) == picked)
        return;
    key->setProperty(PickedProperty, picked);
    QAccessible::State changed;
    // Names the state that changed, not its new value, so it is true for unpicking as well; the
    // listener reads the value from state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(key, changed);
    QAccessible::updateAccessibility(&event);
}

bool isPicked(const QWidget* key)
{
    return key->property(PickedProperty).toBool();
}

void showValue(QLabel* label, const QString& text)
{
    if (!label->property(RoleProperty).isValid())
        mark(label, QAccessible::StaticText);
    const QString before = label->text();
    // The label has to hold the new text before the event goes out, because a listener may read it
    // back at once through ValueInterface.
    label->setText(text);
    if (before != text) {
        // Reported as the whole old text replaced from position 0, with no search for the part
        // that differs.
        QAccessibleTextUpdateEvent changed(label, 0, before, text);
        QAccessible::updateAccessibility(&changed);
    }
    QString spoken = text;
    // Line breaks become sentence ends, so that lines are not run together when spoken: "12" above
    // "30" is described as "12. 30".
    spoken.replace(QLatin1Char('\n'), QStringLiteral(". "));
    if (label->accessibleDescription() != spoken)
        label->setAccessibleDescription(spoken);
}

} // namespace Accessible
