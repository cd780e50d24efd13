// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QStringList>

class QAbstractItemView;
class QTableWidget;
class QWidget;

// What the designed windows look like whatever the desktop's font and colours are.
namespace Look {
// The windows are laid out in twips for one sans serif face (8 points on the controls, other sizes
// on the keypads and titles); Liberation Sans is that face, metric for metric.
QFont designFont(int points, bool bold = false);
// Gives a designed window and its controls the 8-point face, so its layout holds with any desktop
// font. Its menus, message boxes and tool tips are windows of their own and follow the desktop.
void useDesignFont(QWidget* window);
// How much larger the designed windows are drawn for the desktop's font: its ratio to the toolkit's
// default of 9 points (where the design shows as drawn), never below 1, and no more than lets a window
// of the designed size, with the frame around it (menus, tool bar, status bars: lines of that font),
// fit the room the screen gives.
double designScale(const QFont& desktop, QSize designed, QSize room);
// The built window's design drawn larger by the factor: its size, every control's place and size, every
// font, a table's columns and rows, together, so the proportions hold.
void scaleDesign(QWidget* window, double factor);
// The window's design scaled for the application's font on the screen it opens on.
void followDesktopFont(QWidget* window);
// A mark colour (blue, red) as designed where it reads on the widget's background, else the nearest
// shade that does (see Contrast).
QColor readable(const QColor& colour, const QWidget* on);
// The view's marks (a model's text colours) drawn in the shade that reads on the view's own base and
// selection colours.
void readableMarks(QAbstractItemView* view);
// A read-only list of whole rows, one chosen at a time, for the dialogs that list what is stored.
QTableWidget* listTable(QWidget* parent, const QString& name, const QStringList& headers);
// The widget in a frameless area that scrolls it up and down when the window is lower than the widget
// (a large font on a small screen), so that the window's buttons below stay in view. Its width stays
// the widget's.
QWidget* scrolledDown(QWidget* widget, QWidget* parent);
} // namespace Look
