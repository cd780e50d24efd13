// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "Version.h"
#include "app/CheckCommand.h"
#include "app/DrawsCommand.h"
#include "app/TicketsCommand.h"

#include "platform/core/Translation.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// Qt's own options for the window system, taken by the application object after this parse:
// accepted here so that "tippora -style fusion" starts the program, but not listed in the help.
const char* const QtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "display",
                                          "geometry",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "style",
                                          "stylesheet",
                                          "session",
                                          "name",
                                          "title"};
// Kept apart from the list above because the parser must know whether the next word belongs to the
// option: were "style" listed here, the "fusion" of "-style fusion" would be left over as an
// unexpected argument.
const char* const QtOptionsWithoutValue[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

// The usage names the command a player types, not the path the program was started by.
QString helpText(const QCommandLineParser& parser)
{
    // "Usage: PATH [options]", in Qt's words for the language in use ("Aufruf: PATH [Optionen]").
    QString text = parser.helpText();
    // In "Usage: ./tippora [options]" start is 5 and end is 16, so the 9 characters from index 7
    // on, "./tippora", are replaced.
    const qsizetype start = text.indexOf(QLatin1String(": "));
    const qsizetype end = text.indexOf(QLatin1String(" ["), start);
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    // Both marks must lie in the first line; otherwise the text is returned as Qt made it, so a
    // wording without them loses nothing.
    if (start > 0 && end > start && (lineEnd < 0 || end < lineEnd))
        text.replace(start + 2, end - start - 2, QStringLiteral("tippora"));
    return text;
}

QCommandLineOption hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}
} // namespace

std::vector<CommandLine::Command> CommandLine::programCommands()
{
    std::vector<Command> all{CheckCommand::command()};
    // The loop keeps the returned vector alive while its entries are moved out of it.
    for (Command& command : DrawsCommand::commands())
        all.push_back(std::move(command));
    for (Command& command : TicketsCommand::commands())
        all.push_back(std::move(command));
    return all;
}

// The streams are kept by reference and must outlive this object. The parser is filled in run(),
// so one object serves one run.
CommandLine::CommandLine(FileLayout layout, QTextStream& out, QTextStream& err, std::vector<Command> commands)
    : m_layout(std::move(layout)), m_out(out), m_err(err), m_commands(std::move(commands))
{}

// The checks go from the whole line to the single command: syntax, stray arguments, repeats and
// the language come before --help and --version, so a mistyped option is an error even beside
// --help. Conflicts between commands are looked at only after those two.
std::optional<int> CommandLine::run(const QStringList& arguments)
{
    m_parser.setApplicationDescription(
        tr("Draws tips for the \"6 From 49\" number lottery and keeps your base rows, "
           "favourite rows and bankroll."));
    // Without this mode "-style" would be read as a bundle of one-letter options.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the version and ends."));
    // Read by the program before this parse; here it is known, listed and checked.
    const QCommandLineOption language(QStringLiteral("language"),
                                      tr("Speaks English (en) or German (de), whatever the desktop's "
                                         "language and the setting."),
                                      QStringLiteral("en|de"));
    QStringList added; // the companions' names, each added once though several commands share it
    // m_options mirrors what the parser is given, so that givenTwice() can find an option's long
    // name from its short one.
    const auto add = [this](const QCommandLineOption& option) {
        m_parser.addOption(option);
        m_options << option;
    };
    add(help);
    add(version);
    add(language);
    for (const Command& command : m_commands) {
        add(command.option);
        // An option is known by the last of its names throughout this class, so a long name has to
        // be listed after the short one, as in "h", "help".
        for (const QCommandLineOption& companion : command.companions)
            if (!added.contains(companion.names().constLast())) {
                added << companion.names().constLast();
                add(companion);
            }
    }
    for (const char* name : QtOptionsWithValue)
        add(hidden(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value"))));
    for (const char* name : QtOptionsWithoutValue)
        add(hidden(QCommandLineOption(QString::fromLatin1(name), {})));

    // parse() hands errors back, where process() would print them and end the process itself.
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText());
    const QStringList positional = m_parser.positionalArguments();
    const auto takesArgument = [&](const Command& command) {
        return command.optionalValue && m_parser.isSet(command.option);
    };
    // One argument is accepted only beside a command with optionalValue: "--check-tickets
    // FROM..TO" passes, a lone "foo" is refused.
    if (positional.size() > 1 ||
        (positional.size() == 1 && std::none_of(m_commands.begin(), m_commands.end(), takesArgument)))
        return usageError(tr("Unexpected argument '%1'.").arg(positional.constLast()));
    // Has to be asked explicitly, as value() would silently return the last of several values.
    if (const QString twice = givenTwice(); !twice.isEmpty())
        return usageError(tr("--%1 is given more than once.").arg(twice));
    // The language was already picked from the raw arguments; this is where a value that names
    // none becomes a usage error.
    if (m_parser.isSet(language) && !Translation::fromName(m_parser.value(language)))
        return usageError(tr("--language: \"%1\" is neither en nor de.").arg(m_parser.value(language)));
    if (m_parser.isSet(help)) {
        m_out << helpText(m_parser);
        m_out.flush();
        return 0;
    }
    if (m_parser.isSet(version)) {
        m_out << "Tippora " << Version::Text << '\n';
        m_out.flush();
        return 0;
    }
    QStringList given;
    for (const Command& command : m_commands)
        if (m_parser.isSet(command.option))
            given << QStringLiteral("--") + command.option.names().constLast();
    if (given.size() > 1)
        return usageError(
            tr("%1 cannot be given together; one command per run.").arg(given.join(tr(" and "))));
    // A companion needs at least one of its commands on the line. All commands sharing it are
    // collected, so that the message can name each choice: "--X goes with --A or --B."
    for (const QString& companion : added) {
        if (!m_parser.isSet(companion))
            continue;
        QStringList owners;
        bool ownerSet = false;
        for (const Command& command : m_commands)
            if (std::any_of(
                    command.companions.begin(), command.companions.end(),
                    [&](const QCommandLineOption& o) { return o.names().constLast() == companion; })) {
                owners << QStringLiteral("--") + command.option.names().constLast();
                ownerSet = ownerSet || m_parser.isSet(command.option);
            }
        if (!ownerSet)
            return usageError(tr("--%1 goes with %2.").arg(companion, owners.join(tr(" or "))));
    }
    for (const Command& command : m_commands) {
        if (!m_parser.isSet(command.option))
            continue;
        // With optionalValue the value is the loose argument, and value(0) yields an empty string
        // when there is none, so such a command has to take empty as "not given".
        const QString value = command.optionalValue                  ? positional.value(0)
                              : command.option.valueName().isEmpty() ? QString()
                                                                     : m_parser.value(command.option);
        // The context holds references to this object's parser, layout and streams; a command must
        // not keep it beyond the call. At most one command is set by now, so the first one found
        // ends the run.
        const int code = command.run({m_parser, value, m_layout, m_out, m_err});
        m_out.flush();
        m_err.flush();
        return code;
    }
    // Reached when only --language or Qt's own options were given: the program starts.
    return std::nullopt;
}

// The first option given twice that may be given only once, by its long name; empty when none is.
QString CommandLine::givenTwice() const
{
    QStringList repeatable;
    for (const Command& command : m_commands)
        repeatable << command.repeatable;
    QStringList seen;
    // optionNames() lists a name once for every time it was typed. For "-v --version" it holds "v"
    // and "version"; both become "version", and the second is found in seen and returned.
    for (const QString& name : m_parser.optionNames()) {
        // The option's long name stands for its short one too: -v and --version are one option.
        QString option = name;
        for (const QCommandLineOption& known : m_options)
            if (known.names().contains(name))
                option = known.names().constLast();
        if (repeatable.contains(option))
            continue;
        if (seen.contains(option))
            return option;
        seen << option;
    }
    return {};
}

int CommandLine::usageError(const QString& message)
{
    // The message and the help go to the error stream, so the output of a command piped elsewhere
    // stays free of them.
    m_err << "tippora: " << message << "\n\n" << helpText(m_parser);
    m_err.flush();
    return UsageError;
}

void nameTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tippora"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version::Text));
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrow"));
}

namespace {
// The value of --language (or -language, --language=de), looked for before any parser: the command
// line's own help and errors are already in the language it names.
QString languageOption(int argc, char** argv)
{
    // Starts at 1 to skip the program's name; the first match wins. A trailing "--language"
    // without a value finds nothing here and is left for the parser to report.
    for (int i = 1; i < argc; ++i) {
        const QLatin1String argument(argv[i]);
        for (const QLatin1String name : {QLatin1String("--language"), QLatin1String("-language")}) {
            if (argument == name && i + 1 < argc)
                return QString::fromLocal8Bit(argv[i + 1]);
            // For "--language=de" the name has 10 characters, so mid(11) leaves "de".
            if (argument.startsWith(name + QLatin1Char('=')))
                return QString::fromLocal8Bit(argv[i]).mid(name.size() + 1);
        }
    }
    return {};
}
} // namespace

void speakTheChosenLanguage(int argc, char** argv)
{
    // applicationDirPath() needs an application object, so one must exist before this is called.
    // For a program in /usr/bin the second folder is /usr/share/tippora/translations.
    const QString programFolder = QCoreApplication::applicationDirPath();
    Translation::install(Translation::choose(languageOption(argc, argv), Translation::storedSetting()),
                         {programFolder, programFolder + QStringLiteral("/../share/tippora/translations")});
}

std::optional<int> runCommandLine(int argc, char** argv)
{
    if (argc <= 1)
        return std::nullopt;
    // Lives only until this function returns, which leaves room for the caller to make another
    // application object; Qt allows one at a time.
    QCoreApplication core(argc, argv);
    nameTheApplication();
    // Must come before the CommandLine is built: its default argument calls programCommands(),
    // which translates the option descriptions at that moment.
    speakTheChosenLanguage(argc, argv);
    const FileLayout layout = FileLayout::ofThisProgram();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CommandLine(layout, out, err).run(QCoreApplication::arguments());
}
