// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Keypad.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// A keypad over 49 widgets (labels or buttons) of a window, key k at index k - 1. Each key tells a
// screen reader its marks in its accessible description: "drawn" (red), "selected" (bold).
class WidgetKeypad : public Keypad
{
public:
    WidgetKeypad() = default;
    explicit WidgetKeypad(QList<QWidget*> keys);
    void setKeys(QList<QWidget*> keys);

    bool fontBold(qint16 index) const override;
    void setFontBold(qint16 index, bool bold) override;
    qint32 foreColor(qint16 index) const override;
    void setForeColor(qint16 index, qint32 color) override;
    bool enabled(qint16 index) const override;
    void setEnabled(qint16 index, bool enabled) override;

    QWidget* widget(qint16 index) const;

    // The marks of a key as its accessible description tells them.
    static QString marks(qint32 color, bool bold);

private:
    void describe(QWidget* key) const;

    QList<QPointer<QWidget>> m_keys;
};
