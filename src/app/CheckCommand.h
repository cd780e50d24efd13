// SPDX-License-Identifier: MIT
#pragma once

#include "app/CommandLine.h"
#include "data/DrawStore.h"

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;
class QTextStream;
class SettingsStore;

// tippora --check DATE|FROM..TO [--tip "N N N N N N ..."]... [--superzahl D]: checks the Favorites rows
// and the tips given against the stored draws, one line per draw and tip, without a display.
class CheckCommand
{
public:
    static constexpr int Done = 0;
    static constexpr int Failed = 1;      // the draws could not be read (busy, damaged, unreadable)
    static constexpr int BadArgument = 2; // the reason is on err

    // --check with its companions --tip and --superzahl, on the settings of this user.
    static CommandLine::Command command();

    static QCommandLineOption checkOption();
    static QCommandLineOption tipOption();
    static QCommandLineOption superzahlOption();

    // parser has read the command line with the three options. The store is waited for busyTimeoutMs
    // when another Tippora holds it.
    static int run(const QCommandLineParser& parser, const QString& dataFolder, SettingsStore& settings,
                   QTextStream& out, QTextStream& err, int busyTimeoutMs = DrawStore::BusyTimeoutMs);
};
