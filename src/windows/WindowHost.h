// SPDX-License-Identifier: MIT
#pragma once

#include "data/AppData.h"
#include "run/AppContext.h"

class ChildWindow;
class DrawStore;
class FileDialogs;
class QWidget;

enum class WindowKind { Main, Customize6, Favorites, Bankroll, Draws };

// What a working window asks of the frame that holds it.
class WindowHost
{
public:
    virtual ~WindowHost() = default;
    // Creates the window (its load runs) or brings the open one to the front.
    virtual void openWindow(WindowKind kind) = 0;
    // The About box, modal.
    virtual void showAbout() = 0;
    // The frame window, whose width CenterChild places by.
    virtual QWidget* frameWidget() = 0;
    // The open window of that kind, or none.
    virtual ChildWindow* window(WindowKind kind) const = 0;
    // BankrollTotals changed outside the Bankroll window: an open one shows the new figures.
    virtual void bankrollChanged() = 0;
    // Writes the data file now (a booking's amounts); true once it is on disk. A failure is reported.
    virtual bool saveBankroll() = 0;
    // The frame is closing down: nothing more is asked or told.
    virtual bool ending() const = 0;
    // The draw history of the run; made on first use, opened by whoever needs it.
    virtual DrawStore& drawStore() = 0;
    virtual FileDialogs& fileDialogs() = 0;
};

// What a working window is made with.
struct WindowEnv
{
    AppContext& ctx;
    AppData& data;
    WindowHost& host;
};
