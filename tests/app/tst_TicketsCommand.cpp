// SPDX-License-Identifier: MIT
#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/TicketsCommand.h"
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "platform/core/FolderLock.h"

#include "support/Fakes.h"
#include "support/Program.h"

#include <QCommandLineParser>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Fixture = QStringLiteral(TIPPORA_FIXTURES "/january-draws-some-without-quotes.csv");

// The command line of this process on a data folder of the test's own.
ProgramResult runHere(const QString& folder, const QStringList& arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CommandLine commandLine(
        FileLayout{.installed = false, .dataFolder = folder, .helpFolder = {}, .moduleFolder = {}}, outStream,
        errStream);
    const std::optional<int> code = commandLine.run(QStringList{QStringLiteral("tippora")} + arguments);
    outStream.flush();
    errStream.flush();
    return {code.value_or(-1), out, err};
}

const QStringList AddSaturdays{"--add-ticket", "--tip",  "1 2 3 4 5 6", "--superzahl", "4", "--first",
                               "2026-01-03",   "--days", "sat",         "--weeks",     "4", "--stake",
                               "1.20"};
} // namespace

class TestTicketsCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addListAndCheckEndToEnd();
    void bookAndSummaryEndToEnd();
    void bookingRefused_data();
    void bookingRefused();
    void refusedArguments_data();
    void refusedArguments();
    void storeThatCannotBeUsed_data();
    void storeThatCannotBeUsed();
    void askingMakesNoDatabase();
    void stakeFromTheSetting();
    void storedTicketThatMakesNone();
    void drawsWithoutASuperzahl();
};

void TestTicketsCommand::addListAndCheckEndToEnd()
{
    Program program;
    QCOMPARE(program.run({"--import-draws", Fixture}).code, 0);
    ProgramResult r =
        program.run({"--add-ticket", "--tip", "40 31 22 19 7 3 1", "--tip", "2,4,6,10,20,30", "--superzahl",
                     "4", "--first", "2026-01-03", "--days", "both", "--weeks", "2"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("ticket 1\n"));
    QCOMPARE(r.code, 0);
    r = program.run({"--add-ticket", "--tip", "1 2 3 4 5 6", "--superzahl", "0", "--first", "2026-01-07",
                     "--days", "wed", "--weeks", "0", "--stake", "1"});
    QCOMPARE(r.out, QStringLiteral("ticket 2\n"));
    QCOMPARE(r.code, 0);

    r = program.run({"--tickets"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out,
             QStringLiteral("ticket 1\tfirst=2026-01-03 days=both weeks=2 sz=4 rows=8 stake=1.20\n"
                            "ticket 2\tfirst=2026-01-07 days=wed weeks=open sz=0 rows=1 stake=1.00\n"));
    QCOMPARE(r.code, 0);

    r = program.run({"--check-tickets"});
    QCOMPARE(r.err, QString());
    // Class I of the first draw and VIII of the second have no quote: won, but not in the win.
    QCOMPARE(r.out, QStringLiteral("2026-01-03\tticket 1 tip 1\t1 3 7 19 22 31 40\thits=6 sz=yes\tI=1 III=6\n"
                                   "2026-01-03\tticket 1 tip 2\t2 4 6 10 20 30\thits=0 sz=yes\t-\n"
                                   "2026-01-07\tticket 1 tip 1\t1 3 7 19 22 31 40\thits=2 sz=no\t-\n"
                                   "2026-01-07\tticket 1 tip 2\t2 4 6 10 20 30\thits=3 sz=no\tVIII=1\n"
                                   "2026-01-07\tticket 2 tip 1\t1 2 3 4 5 6\thits=6 sz=yes\tI=1\n"
                                   "2026-01-10\tticket 1 tip 1\t1 3 7 19 22 31 40\thits=1 sz=no\t-\n"
                                   "2026-01-10\tticket 1 tip 2\t2 4 6 10 20 30\thits=3 sz=no\tVIII=1\n"
                                   "total cost=29.80 win=60011.00 unpriced=I,VIII\n"));
    QCOMPARE(r.code, 0);

    r = program.run({"--check-tickets", "2026-01-08..2026-01-31"});
    QCOMPARE(r.out, QStringLiteral("2026-01-10\tticket 1 tip 1\t1 3 7 19 22 31 40\thits=1 sz=no\t-\n"
                                   "2026-01-10\tticket 1 tip 2\t2 4 6 10 20 30\thits=3 sz=no\tVIII=1\n"
                                   "total cost=9.60 win=11.00\n"));
    QCOMPARE(r.code, 0);
    r = program.run({"--check-tickets", "2026-01-07"});
    QCOMPARE(r.out.count(QLatin1Char('\n')), 4);
    QVERIFY2(r.out.endsWith(QLatin1String("total cost=10.60 win=0.00 unpriced=I,VIII\n")), qPrintable(r.out));
}

void TestTicketsCommand::bookAndSummaryEndToEnd()
{
    Program program;
    QCOMPARE(program.run({"--import-draws", Fixture}).code, 0);
    // Two tickets of the same numbers: each books its own.
    const QStringList ticket{"--add-ticket", "--tip",  "2 4 6 10 20 30", "--superzahl", "4", "--first",
                             "2026-01-03",   "--days", "both",           "--weeks",     "2", "--stake",
                             "1.20"};
    QCOMPARE(program.run(ticket).out, QStringLiteral("ticket 1\n"));
    QCOMPARE(program.run(ticket).out, QStringLiteral("ticket 2\n"));

    // Class VIII of 7 January has no quote yet: booked without a win.
    ProgramResult r = program.run({"--book"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("booked 6, staked 7.20, won 22.00\n"));
    QCOMPARE(r.code, 0);
    const QString dataFile = program.folder.filePath(QStringLiteral("Tippora.txt"));
    QByteArray bytes = bytesOf(dataFile);
    QVERIFY2(bytes.contains("Win:22\r\nLoss:7.2\r\nBal:14.8\r\nLarge:11\r\n"), bytes.constData());
    r = program.run({"--book"});
    QCOMPARE(r.out, QStringLiteral("booked 0, staked 0.00, won 0.00\n"));
    QCOMPARE(r.code, 0);

    // The quote arrives late: only the difference is booked.
    const QString late = program.folder.filePath(QStringLiteral("late.csv"));
    QFile file(late);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date;N1;N2;N3;N4;N5;N6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\n"
               "07.01.2026;1;2;3;4;5;6;0;;;10000.00;4000.00;190.50;45.30;21.90;12.00;5.00\n");
    file.close();
    QCOMPARE(program.run({"--import-draws", late}).code, 0);
    r = program.run({"--book"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("booked 2, staked 0.00, won 24.00\n"));
    bytes = bytesOf(dataFile);
    QVERIFY2(bytes.contains("Win:46\r\nLoss:7.2\r\nBal:38.8\r\nLarge:12\r\n"), bytes.constData());
    QCOMPARE(program.run({"--book"}).out, QStringLiteral("booked 0, staked 0.00, won 0.00\n"));

    r = program.run({"--summary"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("2026\tdraws=3 staked=7.20 won=46.00 net=38.80 largest=12.00\n"));
    QCOMPARE(r.code, 0);
    QCOMPARE(program.run({"--summary", "2026"}).out, r.out);
    r = program.run({"--summary", "2025"});
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("No booking is stored in 2025.\n"));
    QCOMPARE(r.code, 0);
    r = program.run({"--summary", "26"});
    QCOMPARE(r.err, QStringLiteral("tippora: --summary: \"26\" is no year yyyy.\n"));
    QCOMPARE(r.code, 2);
}

void TestTicketsCommand::bookingRefused_data()
{
    QTest::addColumn<bool>("windowRunning");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Tippora runs on the folder")
        << true << "tippora: Tippora is running on this data folder; book in its window or end it first.";
    QTest::newRow("the data file is a folder") << false << "nothing was booked.";
}

void TestTicketsCommand::bookingRefused()
{
    QFETCH(bool, windowRunning);
    QFETCH(QString, reason);
    Program program;
    QCOMPARE(program.run({"--import-draws", Fixture}).code, 0);
    QCOMPARE(program.run(AddSaturdays).code, 0);
    FolderLock lock(program.folder.path());
    if (windowRunning)
        QVERIFY(lock.acquire());
    else
        QVERIFY(QDir(program.folder.path()).mkdir(QStringLiteral("Tippora.txt")));
    const ProgramResult r = program.run({"--book"});
    QVERIFY2(r.err.startsWith(QLatin1String("tippora: ")) && r.err.trimmed().endsWith(reason),
             qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QCOMPARE(r.code, 1);
    QCOMPARE(program.run({"--summary"}).out, QString());
}

void TestTicketsCommand::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    const auto without = [](const QString& option) {
        QStringList a = AddSaturdays;
        const qsizetype i = a.indexOf(option);
        a.remove(i, 2);
        return a;
    };
    const auto with = [](const QString& option, const QString& value) {
        QStringList a = AddSaturdays;
        a[a.indexOf(option) + 1] = value;
        return a;
    };
    QTest::newRow("no tip") << without("--tip") << "tippora: --add-ticket needs at least one --tip.";
    QTest::newRow("no Superzahl") << without("--superzahl") << "tippora: --add-ticket needs --superzahl.";
    QTest::newRow("no first date") << without("--first") << "tippora: --add-ticket needs --first.";
    QTest::newRow("no days") << without("--days") << "tippora: --add-ticket needs --days.";
    QTest::newRow("no weeks") << without("--weeks") << "tippora: --add-ticket needs --weeks.";
    QTest::newRow("first date in another form")
        << with("--first", "03.01.2026") << "tippora: --first: \"03.01.2026\" is no date yyyy-MM-dd.";
    QTest::newRow("first date on a Monday")
        << with("--first", "2026-01-05")
        << "tippora: The first draw date 2026-01-05 is a Monday, not a draw day of a ticket for Saturdays.";
    QTest::newRow("days unknown") << with("--days", "mon")
                                  << "tippora: --days: \"mon\" is none of wed, sat and both.";
    QTest::newRow("fifty-three weeks")
        << with("--weeks", "53") << "tippora: --weeks: \"53\" is no number of weeks from 1 to 52, nor 0";
    QTest::newRow("weeks a word") << with("--weeks", "four") << "tippora: --weeks: \"four\" is no number";
    QTest::newRow("Superzahl ten") << with("--superzahl", "10") << "tippora: --superzahl: \"10\" is no digit";
    QTest::newRow("a tip of fourteen")
        << with("--tip", "1 2 3 4 5 6 7 8 9 10 11 12 13 14")
        << "tippora: Tip 1 has 14 numbers; a ticket takes 6, or a system of 7 to 13, 22 or 26.";
    QTest::newRow("a tip with a repeat")
        << with("--tip", "1 2 3 4 5 5") << "tippora: --tip \"1 2 3 4 5 5\": 5 is given twice.";
    QTest::newRow("thirteen tips") << [&] {
        QStringList a = AddSaturdays;
        for (int i = 0; i < 12; ++i)
            a << "--tip"
              << "1 2 3 4 5 6";
        return a;
    }() << "tippora: A ticket has 1 to 12 tips; this one has 13.";
    QTest::newRow("a stake with a comma")
        << with("--stake", "1,20") << "tippora: --stake: \"1,20\" is no amount from 0 to 1000000.00";
    QTest::newRow("a stake below zero") << with("--stake", "-1") << "tippora: --stake: \"-1\" is no amount";
    QTest::newRow("a stake of three decimals")
        << with("--stake", "1.205") << "tippora: --stake: \"1.205\" is no amount";
    QTest::newRow("a first date twice")
        << AddSaturdays + QStringList{"--first", "2026-01-10"} << "tippora: --first is given more than once.";
    QTest::newRow("a first date without --add-ticket")
        << QStringList{"--first", "2026-01-03"} << "tippora: --first goes with --add-ticket.";
    QTest::newRow("weeks with --check")
        << QStringList{"--check", "2026-01-03", "--weeks", "2"} << "tippora: --weeks goes with --add-ticket.";
    QTest::newRow("a period backwards") << QStringList{"--check-tickets", "2026-01-31..2026-01-01"}
                                        << "tippora: --check-tickets: \"2026-01-31..2026-01-01\" is no date";
    QTest::newRow("two periods") << QStringList{"--check-tickets", "2026-01-01", "2026-01-02"}
                                 << "tippora: Unexpected argument '2026-01-02'.";
    QTest::newRow("a period after --tickets")
        << QStringList{"--tickets", "2026-01-01"} << "tippora: Unexpected argument '2026-01-01'.";
}

void TestTicketsCommand::refusedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const ProgramResult r = runHere(folder.path(), arguments);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.startsWith(reason), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Tippora.db"))));
}

void TestTicketsCommand::storeThatCannotBeUsed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--add-ticket") << AddSaturdays;
    QTest::newRow("--tickets") << QStringList{"--tickets"};
    QTest::newRow("--check-tickets") << QStringList{"--check-tickets"};
    QTest::newRow("--book") << QStringList{"--book"};
    QTest::newRow("--summary") << QStringList{"--summary"};
}

void TestTicketsCommand::storeThatCannotBeUsed()
{
    QFETCH(QStringList, arguments);
    Program program;
    const QByteArray noise = QByteArray("no database here ").repeated(100);
    QFile db(program.folder.filePath(QStringLiteral("Tippora.db")));
    QVERIFY(db.open(QIODevice::WriteOnly));
    db.write(noise);
    db.close();
    const ProgramResult r = program.run(arguments);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith(QLatin1String("tippora: ")) && r.err.contains(QLatin1String("is damaged")),
             qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QCOMPARE(bytesOf(program.folder.filePath(QStringLiteral("Tippora.db"))), noise);
}

void TestTicketsCommand::askingMakesNoDatabase()
{
    QTemporaryDir folder;
    ProgramResult r = runHere(folder.path(), {"--tickets"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QString());
    r = runHere(folder.path(), {"--check-tickets", "2026-01-01..2026-01-31"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("total cost=0.00 win=0.00\n"));
    QVERIFY2(r.err.startsWith(QLatin1String("No draws are stored in ")), qPrintable(r.err));
    r = runHere(folder.path(), {"--book"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("booked 0, staked 0.00, won 0.00\n"));
    r = runHere(folder.path(), {"--summary"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("No booking is stored.\n"));
    r = runHere(folder.path(), {"--summary", "2026"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("No booking is stored in 2026.\n"));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Tippora.db"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Tippora.txt"))));

    // A database with draws and no ticket says so.
    QCOMPARE(runHere(folder.path(), {"--import-draws", Fixture}).code, 0);
    r = runHere(folder.path(), {"--check-tickets"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("total cost=0.00 win=0.00\n"));
    QCOMPARE(r.err, QStringLiteral("No ticket is stored.\n"));
}

void TestTicketsCommand::stakeFromTheSetting()
{
    QTemporaryDir folder;
    FakeSettings settings;
    settings.values[QStringLiteral("stake")] = QStringLiteral("1.00");
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption(QStringLiteral("add-ticket")), CheckCommand::tipOption(),
                       CheckCommand::superzahlOption()});
    parser.addOptions(TicketsCommand::addTicketOptions());
    QStringList arguments = AddSaturdays;
    arguments.remove(arguments.indexOf("--stake"), 2);
    QVERIFY(parser.parse(QStringList{"tippora"} + arguments));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(TicketsCommand::addTicket(parser, folder.path(), settings, outStream, errStream),
             TicketsCommand::Done);
    QCOMPARE(TicketsCommand::listTickets(folder.path(), outStream, errStream), TicketsCommand::Done);
    outStream.flush();
    QCOMPARE(out, QStringLiteral("ticket 1\n"
                                 "ticket 1\tfirst=2026-01-03 days=sat weeks=4 sz=4 rows=1 stake=1.00\n"));
    QCOMPARE(err, QString());
}

void TestTicketsCommand::storedTicketThatMakesNone()
{
    QTemporaryDir folder;
    QCOMPARE(runHere(folder.path(), AddSaturdays).code, 0);
    {
        // Changed by another program.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(folder.filePath(QStringLiteral("Tippora.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("UPDATE ticket_tips SET numbers = '1 2 3 4 5 x'")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    for (const char* command : {"--tickets", "--check-tickets"}) {
        const ProgramResult r = runHere(folder.path(), {QString::fromLatin1(command)});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err,
                 QStringLiteral("tippora: Ticket 1 as stored makes no ticket: \"x\" is not a number.\n"));
    }
}

void TestTicketsCommand::drawsWithoutASuperzahl()
{
    Program program;
    QCOMPARE(program
                 .run({"--import-draws",
                       QStringLiteral(TIPPORA_FIXTURES "/../../data/fixtures/"
                                                       "history-before-and-after-the-superzahl.csv")})
                 .code,
             0);
    ProgramResult r = program.run({"--add-ticket", "--tip", "4 10 20 33 39 48", "--superzahl", "7", "--first",
                                   "1991-11-30", "--days", "both", "--weeks", "2"});
    QCOMPARE(r.out, QStringLiteral("ticket 1\n"));
    r = program.run({"--check-tickets"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("1991-11-30\tticket 1 tip 1\t4 10 20 33 39 48\thits=0 sz=none\t-\n"
                                   "1991-12-04\tticket 1 tip 1\t4 10 20 33 39 48\thits=0 sz=none\t-\n"
                                   "1991-12-07\tticket 1 tip 1\t4 10 20 33 39 48\thits=6 sz=yes\tI=1\n"
                                   "1991-12-11\tticket 1 tip 1\t4 10 20 33 39 48\thits=0 sz=no\t-\n"
                                   "total cost=4.80 win=0.00 unpriced=I\n"));
    QCOMPARE(r.code, 0);
}

QTEST_GUILESS_MAIN(TestTicketsCommand)
#include "tst_TicketsCommand.moc"
