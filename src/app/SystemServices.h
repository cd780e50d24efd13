// SPDX-License-Identifier: MIT
#pragma once

#include "diagnostics/AppContext.h"
#include "platform/Clock.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/PageDevice.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

// The real implementations of the platform seams, as the program runs with them. Lives as long as
// every AppContext made from services().
struct SystemServices
{
    QtMessageBox box;
    QtSettingsStore settings;
    SystemClock clock;
    MersenneRandom random;
    SystemShell shell;
    HtmlHelpViewer help;
    SystemPrinting printing;

    Services services() { return Services{box, settings, clock, random, shell, help, printing}; }
};
