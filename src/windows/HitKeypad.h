// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gui/WidgetKeypad.h"

#include <QWidget>

struct AppState;
class DrawCheck;
class QLabel;

// The 49 numbers with one checked row's marks, in words as well as colours: a hit reads [7] in red,
// a drawn number the tip missed (7) in blue, the tip's other numbers are bold; below, the row in words.
class HitKeypad : public QWidget
{
    Q_OBJECT

public:
    explicit HitKeypad(QWidget* parent = nullptr);

    // No row (or one out of range) clears the marks.
    void showEntry(const DrawCheck* check, int row, const AppState& state);

private:
    QList<QLabel*> m_keys;
    WidgetKeypad m_keypad;
    QLabel* m_lblHits = nullptr;
};
