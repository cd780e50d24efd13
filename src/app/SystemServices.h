// SPDX-License-Identifier: MIT
#pragma once

#include "app/FileLayout.h"
#include "context/AppContext.h"
#include "platform/core/Clock.h"
#include "platform/core/RandomSource.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/HtmlHelpViewer.h"
#include "platform/gui/QtMessageBox.h"
#include "platform/gui/SystemPrinting.h"
#include "platform/gui/SystemShell.h"

// The real implementations of the platform seams, as the program runs with them. Lives as long as
// every AppContext made from services().
struct SystemServices
{
    // The printing module is where the layout has it; made without one, where this run's has it.
    explicit SystemServices(const FileLayout& layout = FileLayout::ofThisProgram())
        : printing(layout.moduleFolder)
    {
        help.setFolders({.installed = layout.installed,
                         .data = layout.dataFolder,
                         .help = layout.helpFolder,
                         .modules = layout.moduleFolder,
                         .settings = {}});
    }

    QtMessageBox box;
    QtSettingsStore settings;
    SystemClock clock;
    MersenneRandom random;
    SystemShell shell;
    HtmlHelpViewer help;
    SystemPrinting printing;

    Services services() { return Services{box, settings, clock, random, shell, help, printing}; }
};
