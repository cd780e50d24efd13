// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <QtTest>

#include <optional>

namespace {
// Runs one command line with a command "--draw-tips COUNT" of the test's own beside the program's.
struct Run
{
    explicit Run(const QStringList& arguments)
    {
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        std::vector<CommandLine::Command> commands = CommandLine::programCommands();
        commands.push_back({QCommandLineOption(QStringLiteral("draw-tips"),
                                               QStringLiteral("Draws COUNT tips."), QStringLiteral("COUNT")),
                            [this](const CommandContext& context) {
                                tipValue = context.value;
                                dataFolder = context.layout.dataFolder;
                                context.out << "drawn\n";
                                return 5;
                            }});
        commands.push_back(
            {QCommandLineOption(QStringLiteral("list-tips"), QStringLiteral("Lists tips [FROM].")),
             [](const CommandContext& context) {
                 context.out << "listed " << context.value << "\n";
                 return 6;
             },
             {},
             true});
        CommandLine commandLine(FileLayout{.dataFolder = QStringLiteral("/data"), .helpFolder = {}},
                                outStream, errStream, std::move(commands));
        code = commandLine.run(QStringList{QStringLiteral("tippora")} + arguments);
    }
    std::optional<int> code;
    QString out;
    QString err;
    QString tipValue;
    QString dataFolder;
};
} // namespace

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
    QTest::newRow("--help goes before a command")
        << QStringList{"--draw-tips", "3", "--help"} << 0 << "Usage:"
        << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "tippora: Unknown option 'bogus'.\n\nUsage: tippora [options]";
    QTest::newRow("unknown option after a good one") << QStringList{"--version", "--bogus"} << 2 << ""
                                                     << "tippora: Unknown option 'bogus'.";
    QTest::newRow("argument") << QStringList{"Tippora.txt"} << 2 << ""
                              << "tippora: Unexpected argument 'Tippora.txt'.";
    QTest::newRow("missing value") << QStringList{"--draw-tips"} << 2 << ""
                                   << "tippora: Missing value after '--draw-tips'.";
    QTest::newRow("a companion without its command") << QStringList{"--tip", "1 2 3 4 5 6"} << 2 << ""
                                                     << "tippora: --tip goes with --check or --add-ticket.";
    QTest::newRow("an optional value given")
        << QStringList{"--list-tips", "2026-01-03"} << 6 << "listed 2026-01-03\n"
        << "";
    QTest::newRow("an optional value given before its option")
        << QStringList{"2026-01-03", "--list-tips"} << 6 << "listed 2026-01-03\n"
        << "";
    QTest::newRow("an optional value left out") << QStringList{"--list-tips"} << 6 << "listed \n"
                                                << "";
    QTest::newRow("two values after an optional one") << QStringList{"--list-tips", "a", "b"} << 2 << ""
                                                      << "tippora: Unexpected argument 'b'.";
    QTest::newRow("a value after a command without one")
        << QStringList{"--draw-tips", "3", "2026-01-03"} << 2 << ""
        << "tippora: Unexpected argument '2026-01-03'.";
    QTest::newRow("a command's exit code") << QStringList{"--draw-tips", "3"} << 5 << "drawn\n"
                                           << "";
    QTest::newRow("Qt's -style starts the program") << QStringList{"-style", "fusion"} << -1 << ""
                                                    << "";
    QTest::newRow("Qt's -platform starts the program") << QStringList{"-platform", "offscreen"} << -1 << ""
                                                       << "";
    QTest::newRow("Qt's --reverse starts the program") << QStringList{"--reverse"} << -1 << ""
                                                       << "";
}

void TestCommandLine::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run(arguments);
    QCOMPARE(run.code.value_or(-1), code);
    QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), qPrintable(run.err));
}

void TestCommandLine::helpListsOnlyTheProgramsOptions()
{
    const Run run({QStringLiteral("--help")});
    QVERIFY(run.out.contains(QLatin1String("--version")));
    QVERIFY(run.out.contains(QLatin1String("--draw-tips <COUNT>")));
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
