// SPDX-License-Identifier: MIT
#include "platform/gui/Accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {
constexpr char RoleProperty[] = "tipporaAccessibleRole";
constexpr char PickedProperty[] = "tipporaPicked";

class KeyInterface : public QAccessibleWidget
{
public:
    explicit KeyInterface(QWidget* key) : QAccessibleWidget(key, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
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
        if (button && (name == toggleAction() || name == pressAction()))
            button->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    if (role.toInt() == QAccessible::CheckBox)
        return new KeyInterface(widget);
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

void mark(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(RoleProperty, int(role));
    // With a screen reader on, Qt made the widget's interface as it was created, before the mark:
    // it goes (and a screen reader is told so), and the one made afresh is ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role) {
        QAccessibleEvent gone(widget, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessibleEvent back(widget, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&back);
    }
}
} // namespace

namespace Accessible {

void markGroup(QWidget* container, const QString& name)
{
    mark(container, QAccessible::Grouping);
    container->setAccessibleName(name);
}

void markKey(QWidget* key, const QString& name, bool picked)
{
    if (!key->property(RoleProperty).isValid())
        mark(key, QAccessible::CheckBox);
    // Each change raises an event for screen readers; only a real change should.
    if (key->accessibleName() != name)
        key->setAccessibleName(name);
    if (isPicked(key) == picked)
        return;
    key->setProperty(PickedProperty, picked);
    QAccessible::State changed;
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
    label->setText(text);
    QString spoken = text;
    spoken.replace(QLatin1Char('\n'), QStringLiteral(". "));
    if (label->accessibleDescription() != spoken)
        label->setAccessibleDescription(spoken);
}

} // namespace Accessible
