// SPDX-License-Identifier: MIT
#pragma once

#include "app/FileLayout.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>
#include <vector>

// What a command of the command line gets: its option's value, the run's files and the two streams.
struct CommandContext
{
    const QCommandLineParser& parser;
    QString value; // the option's value, empty for an option without one
    const FileLayout& layout;
    QTextStream& out;
    QTextStream& err;
};

// The command line, read on a QCoreApplication before any window exists. An option that does its
// work without a display (--version, a future import or check) is a Command: it runs here and
// its result is the program's exit code. With none of them given the program starts.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    struct Command
    {
        QCommandLineOption option;
        std::function<int(const CommandContext&)> run;
        // Options that only go with this command (--tip with --check); several commands may share one.
        QList<QCommandLineOption> companions = {};
        // An option without a value whose value may follow it as the one argument: "--check-tickets
        // [FROM..TO]".
        bool optionalValue = false;
        // Those of the companions that may be given more than once (--tip).
        QStringList repeatable = {};
    };

    static constexpr int UsageError = 2;

    // The program's commands besides --help and --version, in the order the help lists them.
    // A new one is one more entry there, its work in a unit of its own.
    static std::vector<Command> programCommands();

    CommandLine(FileLayout layout, QTextStream& out, QTextStream& err,
                std::vector<Command> commands = programCommands());

    // The exit code when the run ends here; empty when the program is to start. --help and
    // --version go before any command; one command per run, and each option once.
    std::optional<int> run(const QStringList& arguments);

private:
    int usageError(const QString& message);
    QString givenTwice() const;

    FileLayout m_layout;
    QTextStream& m_out;
    QTextStream& m_err;
    std::vector<Command> m_commands;
    QCommandLineParser m_parser;
    QList<QCommandLineOption> m_options; // every option the parser knows
};

// The program's name, version and organisation, set on the application object of either path.
void nameTheApplication();

// German, from the program's translation and Qt's, where --language, the Language setting or the
// desktop chooses it (in that order); an English run loads nothing. On the application object of
// either path.
void speakTheChosenLanguage(int argc, char** argv);

// A run with arguments reads them on a QCoreApplication of its own, before any window system is
// touched: --help, --version and the other commands need no display. The exit code when the run ends
// there; empty when the program is to start. A start without arguments, as from the desktop, skips
// it: its application object costs a start-up a good part of a millisecond.
std::optional<int> runCommandLine(int argc, char** argv);
