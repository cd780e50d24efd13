// SPDX-License-Identifier: MIT
#pragma once

#include "play/DrawImportSession.h"

#include <QString>

class DrawStore;
class QWidget;
class WindowHost;
struct AppContext;

// The Draws window's CSV import and export, each from the file dialog to the last box. Both return the
// line for the window's status (empty when the player cancelled the file dialog). Both are long work in
// the host: ended meanwhile, they give up and keep nothing.
namespace DrawTransfer {

// stored: draws were written, so the window reads them again.
using Imported = DrawImportSession::Outcome;

// The import's session (DrawImportSession::run) with its progress dialog and boxes: the dialog, with
// Cancel (which keeps nothing), shows when the work takes longer than progressDelayMs.
Imported importFile(QWidget* owner, AppContext& context, WindowHost& host, DrawStore& store,
                    int progressDelayMs);
// A failed read of the draws is reported and leaves an existing file as it was.
QString exportFile(QWidget* owner, AppContext& context, WindowHost& host, DrawStore& store);

} // namespace DrawTransfer
