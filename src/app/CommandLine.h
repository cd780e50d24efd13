#pragma once

#include "app/FileLayout.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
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
public:
    struct Command
    {
        QCommandLineOption option;
        std::function<int(const CommandContext&)> run;
        // Options that only go with this command (--tip with --check).
        QList<QCommandLineOption> companions = {};
    };

    static constexpr int UsageError = 2;

    CommandLine(FileLayout layout, QTextStream& out, QTextStream& err);

    // The exit code when the run ends here; empty when the program is to start.
    std::optional<int> run(const QStringList& arguments);

    // The program's commands besides --help and --version, in the order the help lists them.
    static std::vector<Command> commands();

private:
    int usageError(const QString& message);

    FileLayout m_layout;
    QTextStream& m_out;
    QTextStream& m_err;
    QCommandLineParser m_parser;
};
