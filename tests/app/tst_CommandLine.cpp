// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <QtTest>

#include <optional>

namespace {
// Runs one command line with a command "--draw-tips COUNT" of the test's own beside the program's.
struct Run
{
    // All the work happens here: once a Run is built, the command line has been run and the fields
    // hold its results. The default folder suits lines that touch no files; a test whose commands
    // could write passes a temporary folder.
    explicit Run(const QStringList& arguments, const QString& folder = QStringLiteral("/data"))
    {
        // Both streams write into the members below and end with the constructor, so anything they
        // still buffer has reached out and err before a test reads them.
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        std::vector<CommandLine::Command> commands = CommandLine::programCommands();
        // The test's commands go in after the program's own, and messages that name several
        // commands follow that order, so --draw-tips is named last.
        commands.push_back({QCommandLineOption(QStringLiteral("draw-tips"),
                                               QStringLiteral("Draws COUNT tips."), QStringLiteral("COUNT")),
                            [this](const CommandContext& context) {
                                // Writing through this is sound because the command line lives no
                                // longer than the constructor. tipValue stays empty unless the
                                // command ran, which run() uses as its proof that a refused line
                                // did nothing.
                                tipValue = context.value;
                                dataFolder = context.layout.dataFolder;
                                context.out << "drawn\n";
                                return 5;
                            }});
        // The option names no value, so the parser takes it as a plain flag and a date beside it
        // arrives as a positional argument. The final true is what lets the command accept that
        // argument as its optional value.
        commands.push_back(
            {QCommandLineOption(QStringLiteral("list-tips"), QStringLiteral("Lists tips [FROM].")),
             [](const CommandContext& context) {
                 context.out << "listed " << context.value << "\n";
                 return 6;
             },
             {},
             true});

        CommandLine commandLine(FileLayout{.dataFolder = folder, .helpFolder = {}, .moduleFolder = {}},
                                outStream, errStream, std::move(commands));
        // The parser skips the first entry as the program's name, so it has to be put before the
        // arguments; otherwise the first real argument would be lost.
        code = commandLine.run(QStringList{QStringLiteral("tippora")} + arguments);
    }
    // Empty when the command line asks for no exit and the program should start; run() turns that
    // into the -1 of its table.
    std::optional<int> code;
    QString out;
    QString err;
    QString tipValue;
    QString dataFolder;
};
} // namespace

// The table in run_data() feeds run(), which compares exit code and both outputs for each line;
// the other two tests look at the help text and at what a command receives. Run stands between
// them and the command line, so no process is started.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void run_data();
    void run();
    void helpListsOnlyTheProgramsOptions();
    void commandGetsItsValueAndTheLayout();
};

void TestCommandLine::run_data()
{
    // The out and err columns hold the beginning of the expected text, not the whole of it, while
    // an empty one demands that nothing at all is written.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code"); // -1: the program starts
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("nothing starts the program") << QStringList{} << -1 << ""
                                                << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Tippora 1.0.0\n"
                               << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "Tippora 1.0.0\n"
                        << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: tippora [options]"
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: tippora [options]"
                        << "";
    // Help wins over a valid command: the code is 0 and not the handler's 5, and "drawn" does not
    // come first in the output.
    QTest::newRow("--help goes before a command")
        << QStringList{"--draw-tips", "3", "--help"} << 0 << "Usage:"
        << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "tippora: Unknown option 'bogus'.\n\nUsage: tippora [options]";
    // A line is judged as a whole before anything is answered, so the good --version prints
    // nothing here.
    QTest::newRow("unknown option after a good one") << QStringList{"--version", "--bogus"} << 2 << ""
                                                     << "tippora: Unknown option 'bogus'.";
    QTest::newRow("argument") << QStringList{"Tippora.txt"} << 2 << ""
                              << "tippora: Unexpected argument 'Tippora.txt'.";
    QTest::newRow("missing value") << QStringList{"--draw-tips"} << 2 << ""
                                   << "tippora: Missing value after '--draw-tips'.";
    // The value itself is well formed; the line is refused because --tip depends on a command that
    // is not there.
    QTest::newRow("a companion without its command") << QStringList{"--tip", "1 2 3 4 5 6"} << 2 << ""
                                                     << "tippora: --tip goes with --check or --add-ticket.";
    QTest::newRow("an optional value given")
        << QStringList{"--list-tips", "2026-01-03"} << 6 << "listed 2026-01-03\n"
        << "";
    // Position does not matter, since the date is a positional argument and not bound to the
    // option by the parser.
    QTest::newRow("an optional value given before its option")
        << QStringList{"2026-01-03", "--list-tips"} << 6 << "listed 2026-01-03\n"
        << "";
    // The space before the line end is the handler's own, followed by an empty value.
    QTest::newRow("an optional value left out") << QStringList{"--list-tips"} << 6 << "listed \n"
                                                << "";
    // "a" becomes the optional value, so the first argument without a taker, and the one reported,
    // is "b".
    QTest::newRow("two values after an optional one") << QStringList{"--list-tips", "a", "b"} << 2 << ""
                                                      << "tippora: Unexpected argument 'b'.";
    // The 3 is consumed as COUNT, which leaves the date as an argument that --draw-tips has no use
    // for.
    QTest::newRow("a value after a command without one")
        << QStringList{"--draw-tips", "3", "2026-01-03"} << 2 << ""
        << "tippora: Unexpected argument '2026-01-03'.";
    // The 5 is returned by the handler in Run and must come through unchanged.
    QTest::newRow("a command's exit code") << QStringList{"--draw-tips", "3"} << 5 << "drawn\n"
                                           << "";
    // "fusion" has to be consumed as the value of -style; otherwise it would be refused as an
    // unexpected argument.
    QTest::newRow("Qt's -style starts the program") << QStringList{"-style", "fusion"} << -1 << ""
                                                    << "";
    QTest::newRow("Qt's -platform starts the program") << QStringList{"-platform", "offscreen"} << -1 << ""
                                                       << "";
    QTest::newRow("Qt's --reverse starts the program") << QStringList{"--reverse"} << -1 << ""
                                                       << "";

    // One command per run, each option once: anything else is refused before any command runs.
    const QString together = QStringLiteral(" cannot be given together; one command per run.");
    // run() replaces {f} with its temporary folder, which does not exist yet when the table is
    // built.
    QTest::newRow("import and export")
        << QStringList{"--import-draws", "{f}/a.csv", "--export-draws", "{f}/e.csv"} << 2 << ""
        << "tippora: --import-draws and --export-draws" + together;
    // The message names the commands in a fixed order, not as typed: export comes first on this
    // line, yet --check is named first.
    QTest::newRow("export and check")
        << QStringList{"--export-draws", "{f}/e.csv", "--check", "2025-01-04"} << 2 << ""
        << "tippora: --check and --export-draws" + together;
    QTest::newRow("import and check")
        << QStringList{"--check", "2025-01-04", "--import-draws", "{f}/a.csv"} << 2 << ""
        << "tippora: --check and --import-draws" + together;
    QTest::newRow("all three") << QStringList{"--import-draws", "{f}/a.csv", "--export-draws",
                                              "{f}/e.csv",      "--check",   "2025-01-04"}
                               << 2 << ""
                               << "tippora: --check and --import-draws and --export-draws" + together;
    QTest::newRow("another command beside export")
        << QStringList{"--draw-tips", "3", "--export-draws", "{f}/e.csv"} << 2 << ""
        << "tippora: --export-draws and --draw-tips" + together;
    // Naming two different files does not help; the repeated option alone is refused.
    QTest::newRow("import twice") << QStringList{"--import-draws", "{f}/a.csv", "--import-draws", "{f}/b.csv"}
                                  << 2 << ""
                                  << "tippora: --import-draws is given more than once.";
    QTest::newRow("export twice") << QStringList{"--export-draws", "{f}/e.csv", "--export-draws", "{f}/e.csv"}
                                  << 2 << ""
                                  << "tippora: --export-draws is given more than once.";
    QTest::newRow("check twice") << QStringList{"--check", "2025-01-04", "--check", "2025-01-11"} << 2 << ""
                                 << "tippora: --check is given more than once.";
    // The rule covers companions of a command as well as commands, with --tip as the exception
    // shown in the last row.
    QTest::newRow("superzahl twice") << QStringList{"--check", "2025-01-04",  "--superzahl",
                                                    "1",       "--superzahl", "2"}
                                     << 2 << ""
                                     << "tippora: --superzahl is given more than once.";
    QTest::newRow("a command of its own twice")
        << QStringList{"--draw-tips", "1", "--draw-tips", "2"} << 2 << ""
        << "tippora: --draw-tips is given more than once.";
    // Short and long names count as one option, and the message uses the long name.
    QTest::newRow("-v and --version") << QStringList{"-v", "--version"} << 2 << ""
                                      << "tippora: --version is given more than once.";
    QTest::newRow("--help twice") << QStringList{"--help", "-h"} << 2 << ""
                                  << "tippora: --help is given more than once.";
    QTest::newRow("a Qt option twice") << QStringList{"-style", "fusion", "-style", "windows"} << 2 << ""
                                       << "tippora: --style is given more than once.";
    // Two tips are two tips: the check goes on to read its date.
    QTest::newRow("a tip twice") << QStringList{"--check",     "someday", "--tip",
                                                "1 2 3 4 5 6", "--tip",   "7 8 9 10 11 12"}
                                 << 2 << ""
                                 << "tippora: --check: \"someday\" is no date";
}

void TestCommandLine::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QTemporaryDir folder;
    // Must come before Run is built, which takes the arguments as they are.
    arguments.replaceInStrings(QStringLiteral("{f}"), folder.path());
    // The file named by the import rows exists and holds a valid draw, so an import that ran by
    // mistake would succeed and leave a store behind for the last check to find.
    QFile csv(folder.filePath(QStringLiteral("a.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("04.01.2025;3;11;17;28;40;49;5\r\n");
    csv.close();
    const Run run(arguments, folder.path());
    QCOMPARE(run.code.value_or(-1), code);
    // An empty expectation needs its own branch, because startsWith() is true for an empty prefix
    // and would let any output pass.
    QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), qPrintable(run.err));
    if (code == CommandLine::UsageError) {
        // Nothing is done: no command ran, no draw store or export was made.
        QCOMPARE(run.tipValue, QString());
        // Hidden files are listed too, so that a store's or an export's side files would also show
        // up.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.csv"});
    }
}

void TestCommandLine::helpListsOnlyTheProgramsOptions()
{
    const Run run({QStringLiteral("--help")});
    QVERIFY(run.out.contains(QLatin1String("--version")));
    QVERIFY(run.out.contains(QLatin1String("--draw-tips <COUNT>")));
    // Qt's options are accepted, as the table's -platform and -style rows show, but must stay out
    // of the help.
    QVERIFY(!run.out.contains(QLatin1String("platform")));
    QVERIFY(!run.out.contains(QLatin1String("style")));
}

void TestCommandLine::commandGetsItsValueAndTheLayout()
{
    const Run run({QStringLiteral("--draw-tips"), QStringLiteral("3")});
    QCOMPARE(run.tipValue, QStringLiteral("3"));
    QCOMPARE(run.dataFolder, QStringLiteral("/data"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
