// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Keypad.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class KeypadNavigator;

// A keypad over 49 widgets (labels or buttons) of a window, key k at index k - 1. A screen reader
// reads each key as a check box, checked when selected (bold), named with its number and "drawn"
// when red. The shade shown for a colour keeps its contrast on the key's background; the colour
// value read back is the one set. Button keys are one Tab stop, moved through with the arrows.
class WidgetKeypad : public Keypad
{
public:
    WidgetKeypad() = default;
    explicit WidgetKeypad(QList<QWidget*> keys);
    ~WidgetKeypad() override;
    WidgetKeypad(const WidgetKeypad&) = delete;
    WidgetKeypad& operator=(const WidgetKeypad&) = delete;
    void setKeys(QList<QWidget*> keys);

    bool fontBold(qint16 index) const override;
    void setFontBold(qint16 index, bool bold) override;
    qint32 foreColor(qint16 index) const override;
    void setForeColor(qint16 index, qint32 color) override;
    bool enabled(qint16 index) const override;
    void setEnabled(qint16 index, bool enabled) override;

    QWidget* widget(qint16 index) const;

    // The name a screen reader reads for a key of that colour.
    static QString marks(qint16 number, qint32 color);

private:
    void describe(QWidget* key) const;

    QList<QPointer<QWidget>> m_keys;
    QPointer<KeypadNavigator> m_navigator;
};
