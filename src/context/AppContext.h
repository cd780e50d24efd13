// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "context/AppState.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/ErrorReporter.h"

class Clock;
class HelpViewer;
class Printing;
class MessageBoxService;
class RandomSource;
class SettingsStore;
class Shell;

// The platform services a run uses; the program passes the real ones, a test its fakes.
struct Services
{
    MessageBoxService& box;
    SettingsStore& settings;
    Clock& clock;
    RandomSource& random;
    Shell& shell;
    HelpViewer& help;
    Printing& printing;
};

// What every window and procedure of one run shares.
struct AppContext
{
    // Without a help folder the help file is looked for in the data folder.
    AppContext(Services services, QString dataFolder, QString helpFolder = {})
        : svc(services), log(dataFolder), reporter(log, svc.box, svc.clock, state.AppTitle),
          logOnly(log, svc.clock)
    {
        state.helpFolder = helpFolder.isEmpty() ? dataFolder : std::move(helpFolder);
        state.dataFolder = std::move(dataFolder);
    }
    AppState state;
    Services svc;
    DebugLog log;
    ErrorRoutine reporter;
    LoggingReporter logOnly; // while the process is being ended: no box can be answered then
};
