// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class DrawStore;
class QWidget;
class WindowHost;
struct AppContext;

// The Draws window's CSV import and export, each from the file dialog to the last box. Both return the
// line for the window's status (empty when the player cancelled the file dialog). Both are long work in
// the host: ended meanwhile, they give up and keep nothing.
namespace DrawTransfer {

// Reads the file, lists its bad lines and conflicts and asks whether to import the good lines, then
// stores them in one transaction. A progress dialog with Cancel (which keeps nothing) shows when the
// work takes longer than progressDelayMs.
QString importFile(QWidget* owner, AppContext& context, WindowHost& host, DrawStore& store,
                   int progressDelayMs);
QString exportFile(QWidget* owner, AppContext& context, WindowHost& host, DrawStore& store);

} // namespace DrawTransfer
