// SPDX-License-Identifier: MIT
#pragma once

#include "context/AppContext.h"
#include "data/AppData.h"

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
    // The draw history of the run; made on first use, opened by whoever needs it.
    virtual DrawStore& drawStore() = 0;
    virtual FileDialogs& fileDialogs() = 0;
    // Work that runs event loops or processes events of its own (an import, an export, a check, a print)
    // brackets itself with these, through LongWork. Ended meanwhile, the program closes down only once
    // the work has returned, so no window goes while the work still runs in it.
    virtual void longWorkStarts() = 0;
    virtual void longWorkEnds() = 0;
    // The program is being ended: long work gives up at its next step and keeps nothing, and nothing
    // more is asked or told.
    virtual bool ending() const = 0;
};

// Marks a stretch of long work in the frame for as long as it lives.
class LongWork
{
public:
    explicit LongWork(WindowHost& host) : m_host(host) { m_host.longWorkStarts(); }
    ~LongWork() { m_host.longWorkEnds(); }
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;
    bool ending() const { return m_host.ending(); }

private:
    WindowHost& m_host;
};

// What a working window is made with.
struct WindowEnv
{
    AppContext& ctx;
    AppData& data;
    WindowHost& host;
};
