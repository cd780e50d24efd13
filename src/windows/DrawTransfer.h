// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class DrawStore;
class FileDialogs;
class QWidget;
struct AppContext;

// The Draws window's CSV import and export, each from the file dialog to the last box. Both return the
// line for the window's status (empty when the player cancelled the file dialog).
namespace DrawTransfer {

// Reads the file, lists its bad lines and conflicts and asks whether to import the good lines, then
// stores them in one transaction. A progress dialog with Cancel (which keeps nothing) shows when the
// work takes longer than progressDelayMs.
QString importFile(QWidget* owner, AppContext& context, FileDialogs& files, DrawStore& store,
                   int progressDelayMs);
QString exportFile(QWidget* owner, AppContext& context, FileDialogs& files, DrawStore& store);

} // namespace DrawTransfer
