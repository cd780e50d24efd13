// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLabel;
class QMenuBar;
class QSpinBox;
class QWidget;

// What a screen reader is told beyond Qt's own mapping of the widgets.
namespace Accessible {
// A container read as a group of controls (a plain frame would be announced as a window).
void markGroup(QWidget* container, const QString& name);
// A window (a frame's inside window) read by its caption without trailing or doubled blanks; the
// caption shown keeps them.
void trimTitle(QWidget* window);
// The window's title and its captions (labels, buttons, frames) read without trailing or doubled
// blanks, where they have them; what they show keeps them.
void trimNames(QWidget* window);
// A spin box whose least value (its special value text) means none yet: read as "none", its range
// without that value.
void markEmptySpin(QSpinBox* box);
// The bar's items read by their captions without trailing or doubled blanks, where they have them;
// what the bar shows keeps them.
void trimMenuBar(QMenuBar* bar);
// A keypad key, read as a check box whatever widget shows it: checked when the number is picked (in
// the tip, selected by the player), its name the number with its mark ("7", "7, drawn", "7, hit").
void markKey(QWidget* key, const QString& name, bool picked);
bool isPicked(const QWidget* key);
// A label showing a figure: its name says what it is, and the figure is its text (the text interface a
// screen reader reads) and its description, so a screen reader speaks both; nothing changes on the
// screen.
void showValue(QLabel* label, const QString& text);
} // namespace Accessible
