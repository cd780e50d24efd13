// SPDX-License-Identifier: MIT
#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/TicketsCommand.h"
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "platform/core/FolderLock.h"

#include "support/Fakes.h"
#include "support/Program.h"
#include "support/StoreLock.h"

#include <QCommandLineParser>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// This file gives draws for 3, 7 and 10 January 2026, and the expected numbers in the tests rest
// on its quotes. Where a class has no quote, a win in it is reported as unpriced and adds nothing
// to the amount won. Changing a number or a quote there changes the totals expected in several
// tests.
const QString Fixture = QStringLiteral(TIPPORA_FIXTURES "/january-draws-some-without-quotes.csv");

// The command line of this process on a data folder of the test's own.
ProgramResult runHere(const QString& folder, const QStringList& arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // Only the data folder is set, so every store a command opens or makes lies in the folder the
    // test passed in.
    CommandLine commandLine(
        FileLayout{.installed = false, .dataFolder = folder, .helpFolder = {}, .moduleFolder = {}}, outStream,
        errStream);
    // The first entry stands where a program's own name stands in its arguments. A run that
    // returns no exit code becomes -1, which none of the tests expect, so a command line that was
    // not taken as a command fails the comparison instead of passing for success.
    const std::optional<int> code = commandLine.run(QStringList{QStringLiteral("tippora")} + arguments);
    outStream.flush();
    errStream.flush();
    return {code.value_or(-1), out, err};
}

// Runs one statement on the database as another program would; false when it fails.
bool changedByAnotherProgram(const QString& database, const QString& sql)
{
    // Declared outside the inner block, because the result must outlive the connection that is
    // closed and removed before the return.
    bool done = false;
    {
        // A connection name of its own keeps this apart from Qt's default connection and from
        // those of the code under test. The inner block ends the handle and the temporary query
        // before removeDatabase, which Qt requires: removing a connection still in use gives a
        // warning and leaves the query without a working connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(database);
        // The statement runs only if the database opened, so a failed open and a failed statement
        // both give false.
        done = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    // Removing the connection frees the name "other", so the next call can add it again.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return done;
}

// One row of six numbers for the four Saturdays 3, 10, 17 and 24 January. After the leading flag
// the list is pairs of an option and its value, and the tests rely on that: they find an option by
// its text, then replace the entry after it or remove both.
const QStringList AddSaturdays{"--add-ticket", "--tip",  "1 2 3 4 5 6", "--superzahl", "4", "--first",
                               "2026-01-03",   "--days", "sat",         "--weeks",     "4", "--stake",
                               "1.20"};
// Wednesdays and Saturdays of two weeks from 3 January; two of them are two tickets of the same numbers.
const QStringList BothDays{"--add-ticket", "--tip",  "2 4 6 10 20 30", "--superzahl", "4", "--first",
                           "2026-01-03",   "--days", "both",           "--weeks",     "2", "--stake",
                           "1.20"};
} // namespace

// Runs the ticket commands on data folders made for each test and compares output, error text,
// exit code and the files left behind. Most tests build a state through the commands themselves:
// import draws, add tickets, book, then ask or change. Bookings live in Tippora.db while the
// running totals stand in Tippora.txt, so the tests on booking and deleting look at both. The exit
// codes expected are 0 for done, also when there was nothing to show, 1 when the stored data or a
// running window stops the command, and 2 for arguments that cannot be carried out.
class TestTicketsCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addListAndCheckEndToEnd();
    void bookAndSummaryEndToEnd();
    // Qt Test pairs slots by name: the one ending in _data fills a table, and the slot without
    // that ending runs once for each row. The pairs below must therefore keep matching names.
    void bookingRefused_data();
    void bookingRefused();
    void refusedArguments_data();
    void refusedArguments();
    void storeThatCannotBeUsed_data();
    void storeThatCannotBeUsed();
    void storeThatLacksPartOfItsLayout_data();
    void storeThatLacksPartOfItsLayout();
    void askingMakesNoDatabase();
    void stakeFromTheSetting();
    void storedTicketThatMakesNone();
    void drawsWithoutASuperzahl();
    void deleteABookedTicket_data();
    void deleteABookedTicket();
    void endAnOpenTicketBesideAClosedOne();
    void ticketActsRefused_data();
    void ticketActsRefused();
};

// Follows two tickets from input to result. The first is played on both days with a system tip and
// a plain tip, the second on Wednesdays with no end, so the check has to expand systems, choose
// draw days and add up costs across tickets.
void TestTicketsCommand::addListAndCheckEndToEnd()
{
    Program program;
    QCOMPARE(program.run({"--import-draws", Fixture}).code, 0);
    // The two tips are written in different ways, one unsorted with spaces and one with commas;
    // the check below prints both sorted and separated by spaces. No stake is given here, and the
    // listing shows 1.20.
    ProgramResult r =
        program.run({"--add-ticket", "--tip", "40 31 22 19 7 3 1", "--tip", "2,4,6,10,20,30", "--superzahl",
                     "4", "--first", "2026-01-03", "--days", "both", "--weeks", "2"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("ticket 1\n"));
    QCOMPARE(r.code, 0);
    // Zero weeks means a ticket without an end, listed as weeks=open.
    r = program.run({"--add-ticket", "--tip", "1 2 3 4 5 6", "--superzahl", "0", "--first", "2026-01-07",
                     "--days", "wed", "--weeks", "0", "--stake", "1"});
    QCOMPARE(r.out, QStringLiteral("ticket 2\n"));
    QCOMPARE(r.code, 0);

    // Ticket 1 has 8 rows because a system of 7 numbers holds 7 different rows of six, and the
    // second tip adds one.
    r = program.run({"--tickets"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out,
             QStringLiteral("ticket 1\tfirst=2026-01-03 days=both weeks=2 sz=4 rows=8 stake=1.20\n"
                            "ticket 2\tfirst=2026-01-07 days=wed weeks=open sz=0 rows=1 stake=1.00\n"));
    QCOMPARE(r.code, 0);

    // The stake is per row and per draw, and only draws that are stored count. Ticket 1 costs 8 x
    // 1.20 = 9.60 for each of three draws, ticket 2 costs 1.00 for one, together 29.80. On 3
    // January the system has six hits and the Superzahl: one row has all six and lands in class I,
    // while the other six rows have five each and land in class III. The win is 6 x 10000.00 plus
    // 11.00 for class VIII on 10 January.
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

    // The period limits the costs as well as the lines: one draw of ticket 1 remains, 9.60 staked
    // and 11.00 won. No class without a quote is hit in it, so the unpriced part is missing from
    // the total.
    r = program.run({"--check-tickets", "2026-01-08..2026-01-31"});
    QCOMPARE(r.out, QStringLiteral("2026-01-10\tticket 1 tip 1\t1 3 7 19 22 31 40\thits=1 sz=no\t-\n"
                                   "2026-01-10\tticket 1 tip 2\t2 4 6 10 20 30\thits=3 sz=no\tVIII=1\n"
                                   "total cost=9.60 win=11.00\n"));
    QCOMPARE(r.code, 0);
    r = program.run({"--check-tickets", "2026-01-07"});
    QCOMPARE(r.out.count(QLatin1Char('\n')), 4);
    QVERIFY2(r.out.endsWith(QLatin1String("total cost=10.60 win=0.00 unpriced=I,VIII\n")), qPrintable(r.out));
}

// Checks that booking can be repeated without counting anything twice, and that a quote imported
// later changes the bookings already made by exactly the missing amount.
void TestTicketsCommand::bookAndSummaryEndToEnd()
{
    Program program;
    QCOMPARE(program.run({"--import-draws", Fixture}).code, 0);
    // Two tickets of the same numbers: each books its own.
    const QStringList& ticket = BothDays;
    QCOMPARE(program.run(ticket).out, QStringLiteral("ticket 1\n"));
    QCOMPARE(program.run(ticket).out, QStringLiteral("ticket 2\n"));

    // Class VIII of 7 January has no quote yet: booked without a win.
    ProgramResult r = program.run({"--book"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("booked 6, staked 7.20, won 22.00\n"));
    QCOMPARE(r.code, 0);
    const QString dataFile = program.folder.filePath(QStringLiteral("Tippora.txt"));
    QByteArray bytes = bytesOf(dataFile);
    // Loss holds the whole stake, not the stake less the wins, and Bal is Win less Loss: 22 - 7.2
    // = 14.8. Large is the largest win of a single booking, so two wins of 11 leave it at 11.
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
    // Two bookings are out of date, one for each ticket. Their stakes were booked before, so only
    // 2 x 12.00 = 24.00 is added: the win goes from 22 to 46, the balance from 14.8 to 38.8, and
    // the largest win from 11 to 12.
    r = program.run({"--book"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("booked 2, staked 0.00, won 24.00\n"));
    bytes = bytesOf(dataFile);
    QVERIFY2(bytes.contains("Win:46\r\nLoss:7.2\r\nBal:38.8\r\nLarge:12\r\n"), bytes.constData());
    QCOMPARE(program.run({"--book"}).out, QStringLiteral("booked 0, staked 0.00, won 0.00\n"));

    // The summary counts draw days, not bookings: six bookings on three days give draws=3. Its
    // amounts must agree with the totals in Tippora.txt above.
    r = program.run({"--summary"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("2026\tdraws=3 staked=7.20 won=46.00 net=38.80 largest=12.00\n"));
    QCOMPARE(r.code, 0);
    QCOMPARE(program.run({"--summary", "2026"}).out, r.out);
    // A year without bookings is an answer, not a failure: the note goes to the error stream,
    // nothing to the output, and the code stays 0. A year that is not written with four digits is
    // refused with code 2.
    r = program.run({"--summary", "2025"});
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("No booking is stored in 2025.\n"));
    QCOMPARE(r.code, 0);
    r = program.run({"--summary", "26"});
    QCOMPARE(r.err, QStringLiteral("tippora: --summary: \"26\" is no year yyyy.\n"));
    QCOMPARE(r.code, 2);
}

// A row sets either a fault, which the test turns into a state of the folder, or a bankroll, which
// it writes into the data file. None sets both, so the test never writes over the folder or the
// link that stands in for the file.
void TestTicketsCommand::bookingRefused_data()
{
    QTest::addColumn<QString>("fault");
    // The lines need their own CRLF endings, since the test places them unchanged between the
    // section heading and the Date line.
    QTest::addColumn<QByteArray>("bankroll"); // the [Win/Loss] lines of the data file; empty for none
    QTest::addColumn<QString>("reason");
    QTest::newRow("Tippora runs on the folder")
        << "running" << QByteArray()
        << "tippora: Tippora is running on this data folder; book in its window or end it first.";
    QTest::newRow("the data file is a folder") << "folder" << QByteArray() << "nothing was booked.";
    // A file whose reading fails at once, as a failing disk's does.
    QTest::newRow("the data file cannot be read to its end")
        << "unreadable" << QByteArray() << "Tippora.txt cannot be read; nothing was booked.";
    // The common end of the messages that name a single amount. The row on the balance spells out
    // its own ending, because there two amounts have to be corrected.
    const QString fix = QStringLiteral(": correct it in the Bankroll, then try again; nothing was booked.");
    QTest::newRow("Winnings finer than a cent")
        << "" << QByteArray("Win:12.345\r\nLoss:2\r\nBal:10.345\r\nLarge:0\r\n")
        << "tippora: the tickets cannot be booked: The Bankroll's Winnings holds an amount finer than a "
           "cent" +
               fix;
    QTest::newRow("Total Amount of Bets finer than a cent")
        << "" << QByteArray("Win:0\r\nLoss:0.001\r\nBal:0\r\nLarge:0\r\n")
        << "tippora: the tickets cannot be booked: The Bankroll's Total Amount of Bets holds an amount finer "
           "than "
           "a cent" +
               fix;
    QTest::newRow("Largest Win beyond what cents hold")
        << "" << QByteArray("Win:0\r\nLoss:0\r\nBal:0\r\nLarge:1E+300\r\n")
        << "tippora: the tickets cannot be booked: The Bankroll's Largest Win holds an amount too large to "
           "book "
           "into" +
               fix;
    // Each amount alone stays within a signed 64-bit count of cents, which ends near 9.22E+18:
    // Winnings are 9E+18 cents and the bets -9E+17. Winnings less bets come to 9.9E+18 cents,
    // beyond that limit, so the subtraction is what this row tests.
    QTest::newRow("a balance beyond what cents hold")
        << "" << QByteArray("Win:90000000000000000\r\nLoss:-9000000000000000\r\nBal:0\r\nLarge:0\r\n")
        << "tippora: the tickets cannot be booked: The Bankroll's Winnings less its Total Amount of Bets is "
           "a "
           "balance too large to hold: correct them in the Bankroll, then try again; nothing was booked.";
    QTest::newRow("another Tippora holds the draw database: nothing was booked, as it says")
        << "busy" << QByteArray() << "Tippora.db is in use by another Tippora; try again; nothing was booked.";
}

// A refused booking must leave both stores as they were. The test takes the bytes of the data file
// before and after, and asks the database for a summary.
void TestTicketsCommand::bookingRefused()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, bankroll);
    QFETCH(QString, reason);
    Program program;
    QCOMPARE(program.run({"--import-draws", Fixture}).code, 0);
    // The fixture has draws on two of this ticket's Saturdays, 3 and 10 January, so there is
    // something to book in every row and the refusal is not just an empty run.
    QCOMPARE(program.run(AddSaturdays).code, 0);
    const QString dataFile = program.folder.filePath(QStringLiteral("Tippora.txt"));
    // Made for every row but acquired in one. It stays in scope to the end of the test, so in that
    // row the folder counts as in use during the summary as well.
    FolderLock lock(program.folder.path());
    // Optional, so that the database is locked in one row only and can be let go before the test
    // ends.
    std::optional<StoreLock> other;
    if (fault == QLatin1String("running"))
        QVERIFY(lock.acquire());
    else if (fault == QLatin1String("folder"))
        QVERIFY(QDir(program.folder.path()).mkdir(QStringLiteral("Tippora.txt")));
    else if (fault == QLatin1String("unreadable"))
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), dataFile));
    else if (fault == QLatin1String("busy"))
        QVERIFY(other.emplace(program.folder.filePath(QStringLiteral("Tippora.db")), StoreLock::Kind::Writer)
                    .held());
    // The section is written as a complete small data file, so the amounts are what the command
    // has to object to, not a missing heading or date.
    if (!bankroll.isEmpty()) {
        QFile file(dataFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1/2/2025 10:00:00 AM\r\n\r\n[Win/Loss]\r\n" + bankroll + "Date:1/2/2025\r\n");
    }
    // Taken after the fault is in place, so that the comparison at the end measures what the
    // command did and not what the test prepared.
    const QByteArray before = bytesOf(dataFile);
    const ProgramResult r = program.run({"--book"});
    // The lock has to go before the summary below, so that an empty summary means no booking was
    // stored and not that the database was in use.
    other.reset();
    // The refusal is the last word, after what the reading reported on the way.
    const QString last = r.err.trimmed().section(QLatin1Char('\n'), -1);
    // Some reasons in the table are whole messages and some only the end of one, so the program's
    // name is checked separately at the start.
    QVERIFY2(last.startsWith(QLatin1String("tippora: ")) && last.endsWith(reason), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QCOMPARE(r.code, 1);
    QCOMPARE(program.run({"--summary"}).out, QString());
    // What the player sees in the Bankroll is what was there.
    QCOMPARE(bytesOf(dataFile), before);
}

// Each row changes one thing in a command line that is otherwise accepted, so the reason given can
// come only from that change. The rows made from other options check which options belong
// together.
void TestTicketsCommand::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // Removes the option and the value after it. The option must be in AddSaturdays, since its
    // position is not checked.
    const auto without = [](const QString& option) {
        QStringList a = AddSaturdays;
        const qsizetype i = a.indexOf(option);
        a.remove(i, 2);
        return a;
    };
    // Replaces the value after the option, with the same condition that the option is present.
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
    // The test compares only the start of the message, so a row may stop before its end, as this
    // one and several below do.
    QTest::newRow("fifty-three weeks")
        << with("--weeks", "53") << "tippora: --weeks: \"53\" is no number of weeks from 1 to 52, nor 0";
    QTest::newRow("weeks a word") << with("--weeks", "four") << "tippora: --weeks: \"four\" is no number";
    QTest::newRow("Superzahl ten") << with("--superzahl", "10") << "tippora: --superzahl: \"10\" is no digit";
    QTest::newRow("a tip of fourteen")
        << with("--tip", "1 2 3 4 5 6 7 8 9 10 11 12 13 14")
        << "tippora: Tip 1 has 14 numbers; a ticket takes 6, or a system of 7 to 13, 22 or 26.";
    QTest::newRow("a tip with a repeat")
        << with("--tip", "1 2 3 4 5 5") << "tippora: --tip \"1 2 3 4 5 5\": 5 is given twice.";
    // The base list has one tip and the loop adds twelve, which makes thirteen, one more than a
    // ticket takes. The lambda is called at once, so the row receives the finished list.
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
    // Refused and not rounded: an amount has at most two decimals.
    QTest::newRow("a stake of three decimals")
        << with("--stake", "1.205") << "tippora: --stake: \"1.205\" is no amount";
    QTest::newRow("a first date twice")
        << AddSaturdays + QStringList{"--first", "2026-01-10"} << "tippora: --first is given more than once.";
    QTest::newRow("a first date without --add-ticket")
        << QStringList{"--first", "2026-01-03"} << "tippora: --first goes with --add-ticket.";
    QTest::newRow("weeks with --check")
        << QStringList{"--check", "2026-01-03", "--weeks", "2"} << "tippora: --weeks goes with --add-ticket.";
    // Both dates are valid by themselves; the order makes the period wrong.
    QTest::newRow("a period backwards") << QStringList{"--check-tickets", "2026-01-31..2026-01-01"}
                                        << "tippora: --check-tickets: \"2026-01-31..2026-01-01\" is no date";
    // A period is one argument, so the second date is left over. After --tickets, in the next row,
    // even the first one is.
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
    // Wrong arguments must be found before the store is opened, so a mistyped command leaves no
    // new database in the folder.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Tippora.db"))));
}

// Every command that reads or writes the store is listed, because each has to refuse a damaged one
// by itself.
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
    // 17 bytes repeated 100 times make 1700, more than the 100-byte header of an SQLite file. An
    // empty file would not do, since SQLite takes that for a new database.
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
    // The damaged file must keep its bytes. A command that replaced it with a new database would
    // destroy what might still be recovered.
    QCOMPARE(bytesOf(program.folder.filePath(QStringLiteral("Tippora.db"))), noise);
}

void TestTicketsCommand::storeThatLacksPartOfItsLayout_data()
{
    QTest::addColumn<QString>("change"); // made by another program
    QTest::addColumn<QString>("lacking");
    QTest::newRow("the bookings table") << "DROP TABLE bookings"
                                        << "no such table: bookings";
    QTest::newRow("a column of the bookings") << "ALTER TABLE bookings DROP COLUMN class9"
                                              << "no such column: class9";
}

// Said as a damaged store with what it lacks, not in the words of a statement that cannot be run.
void TestTicketsCommand::storeThatLacksPartOfItsLayout()
{
    QFETCH(QString, change);
    QFETCH(QString, lacking);
    QTemporaryDir folder;
    // Draws, a ticket and its bookings are stored first, so the summary would have something to
    // show if the layout were whole, and the change made next is the one thing that stops it.
    QCOMPARE(runHere(folder.path(), {"--import-draws", Fixture}).code, 0);
    QCOMPARE(runHere(folder.path(), AddSaturdays).code, 0);
    QCOMPARE(runHere(folder.path(), {"--book"}).code, 0);
    const QString database = folder.filePath(QStringLiteral("Tippora.db"));
    QVERIFY(changedByAnotherProgram(database, change));
    const ProgramResult r = runHere(folder.path(), {"--summary"});
    // Both texts are passed to one call of arg, which fills the places in a single pass; a percent
    // sign with a digit in the folder's path is then not taken for a place.
    QCOMPARE(
        r.err,
        QStringLiteral("tippora: the bookings cannot be read: %1 is damaged: %2\n").arg(database, lacking));
    QCOMPARE(r.out, QString());
    QCOMPARE(r.code, 1);
}

// On an empty folder the commands that ask, and --book with nothing to book, must answer with code
// 0 and create no file. The steps share one folder, so a file made by any of them is found by the
// check after the last.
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
    // With neither draws nor tickets stored, the missing draws are reported first. Once draws are
    // imported, further down, the note is about the ticket.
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

// Calls the command's functions directly, not through the command line, so that the test can hand
// in its own settings.
void TestTicketsCommand::stakeFromTheSetting()
{
    QTemporaryDir folder;
    FakeSettings settings;
    // 1.00 differs from the 1.20 that a ticket without --stake gets in addListAndCheckEndToEnd, so
    // the listing shows that the setting was used.
    settings.values[QStringLiteral("stake")] = QStringLiteral("1.00");
    QCommandLineParser parser;
    // The options for the tip and the Superzahl come from CheckCommand, which shares them;
    // addTicketOptions adds the rest. The parser needs all of them, or parse would fail on an
    // unknown option.
    parser.addOptions({QCommandLineOption(QStringLiteral("add-ticket")), CheckCommand::tipOption(),
                       CheckCommand::superzahlOption()});
    parser.addOptions(TicketsCommand::addTicketOptions());
    QStringList arguments = AddSaturdays;
    arguments.remove(arguments.indexOf("--stake"), 2);
    // parse returns false on an error, which the test can report; process would end the whole test
    // program.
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

// A tip changed from outside can no longer be read as numbers. The commands must name the ticket
// and stop, with no part of a list printed, since a list or a total without it would look
// complete.
void TestTicketsCommand::storedTicketThatMakesNone()
{
    QTemporaryDir folder;
    QCOMPARE(runHere(folder.path(), AddSaturdays).code, 0);
    QVERIFY(changedByAnotherProgram(folder.filePath(QStringLiteral("Tippora.db")),
                                    QStringLiteral("UPDATE ticket_tips SET numbers = '1 2 3 4 5 x'")));
    for (const char* command : {"--tickets", "--check-tickets"}) {
        const ProgramResult r = runHere(folder.path(), {QString::fromLatin1(command)});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err,
                 QStringLiteral("tippora: Ticket 1 as stored makes no ticket: \"x\" is not a number.\n"));
    }
    // Booking without it would take back what it booked: refused, and said so.
    const ProgramResult r = runHere(folder.path(), {QStringLiteral("--book")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err,
             QStringLiteral("tippora: the tickets cannot be booked: Ticket 1 as stored makes no ticket: "
                            "\"x\" is not a number; nothing was booked.\n"));
}

// Covers draws from before and after the Superzahl began. For the first two the check prints
// sz=none, which is not the same as sz=no, where one was drawn and the ticket's differs.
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
    // Two weeks of both days from a Saturday are four draws, at 1.20 each 4.80. Six hits with the
    // Superzahl on 7 December give class I, which has no quote here, so the win stays 0.00 and the
    // class is listed as unpriced.
    r = program.run({"--check-tickets"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("1991-11-30\tticket 1 tip 1\t4 10 20 33 39 48\thits=0 sz=none\t-\n"
                                   "1991-12-04\tticket 1 tip 1\t4 10 20 33 39 48\thits=0 sz=none\t-\n"
                                   "1991-12-07\tticket 1 tip 1\t4 10 20 33 39 48\thits=6 sz=yes\tI=1\n"
                                   "1991-12-11\tticket 1 tip 1\t4 10 20 33 39 48\thits=0 sz=no\t-\n"
                                   "total cost=4.80 win=0.00 unpriced=I\n"));
    QCOMPARE(r.code, 0);
}

// The two rows differ in what becomes of ticket 1's three bookings: 3 x 1.20 = 3.60 staked and
// 11.00 won. Kept, they still count in both stores; taken back, these amounts are subtracted from
// both.
void TestTicketsCommand::deleteABookedTicket_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QByteArray>("bankroll"); // as Tippora.txt holds it after
    QTest::addColumn<QString>("summary");
    // Two tickets of the same numbers booked: 7.20 staked, 22.00 won, as the window books them.
    QTest::newRow("kept: the Bankroll stays")
        << QStringList{"--delete-ticket", "1"} << "deleted ticket 1, kept 3, taken back 0, staked 0.00, won 0.00\n"
        << QByteArray("Win:22\r\nLoss:7.2\r\nBal:14.8\r\nLarge:11\r\n")
        << "2026\tdraws=3 staked=7.20 won=22.00 net=14.80 largest=11.00\n";
    // 22 - 11 = 11 won and 7.2 - 3.6 = 3.6 staked leave a balance of 7.4. The largest win stays 11
    // and the summary still counts three draws, because ticket 2 has the same win on the same
    // days.
    QTest::newRow("taken back: ticket 2's stay")
        << QStringList{"--delete-ticket", "1", "--take-back"}
        << "deleted ticket 1, kept 0, taken back 3, staked -3.60, won -11.00\n"
        << QByteArray("Win:11\r\nLoss:3.6\r\nBal:7.4\r\nLarge:11\r\n")
        << "2026\tdraws=3 staked=3.60 won=11.00 net=7.40 largest=11.00\n";
}

void TestTicketsCommand::deleteABookedTicket()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QFETCH(QByteArray, bankroll);
    QFETCH(QString, summary);
    Program program;
    QCOMPARE(program.run({"--import-draws", Fixture}).code, 0);
    const QStringList& ticket = BothDays;
    QCOMPARE(program.run(ticket).out, QStringLiteral("ticket 1\n"));
    QCOMPARE(program.run(ticket).out, QStringLiteral("ticket 2\n"));
    QCOMPARE(program.run({"--book"}).out, QStringLiteral("booked 6, staked 7.20, won 22.00\n"));

    ProgramResult r = program.run(arguments);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, said);
    QCOMPARE(r.code, 0);
    const QByteArray file = bytesOf(program.folder.filePath(QStringLiteral("Tippora.txt")));
    QVERIFY2(file.contains(bankroll), file.constData());
    // One line must remain, and it must still say ticket 2: deleting a ticket does not renumber
    // the others.
    r = program.run({"--tickets"});
    QVERIFY2(r.out.startsWith(QLatin1String("ticket 2\t")) && r.out.count(QLatin1Char('\n')) == 1,
             qPrintable(r.out));
    // Kept bookings are history: --book finds nothing out of date and moves nothing.
    QCOMPARE(program.run({"--book"}).out, QStringLiteral("booked 0, staked 0.00, won 0.00\n"));
    QCOMPARE(bytesOf(program.folder.filePath(QStringLiteral("Tippora.txt"))), file);
    QCOMPARE(program.run({"--summary"}).out, summary);
    // Deleted once.
    r = program.run(arguments);
    QCOMPARE(r.err, QStringLiteral("tippora: ticket 1 is not stored.\n"));
    QCOMPARE(r.code, 2);
}

void TestTicketsCommand::endAnOpenTicketBesideAClosedOne()
{
    Program program;
    QCOMPARE(program.run(AddSaturdays).code, 0);
    // The same ticket with 0 weeks, which makes it open. Only the weeks differ, so they decide
    // which of the two can be ended.
    QStringList open = AddSaturdays;
    open[open.indexOf("--weeks") + 1] = QStringLiteral("0");
    QCOMPARE(program.run(open).out, QStringLiteral("ticket 2\n"));
    ProgramResult r = program.run({"--end-ticket", "1"});
    QCOMPARE(r.err,
             QStringLiteral("tippora: Ticket 1 runs for 4 weeks and ends by itself; only an open ticket is ended.\n"));
    QCOMPARE(r.code, 2);
    // The command takes no date; the last day is the day it runs on, so the expected text is made
    // from the clock.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    r = program.run({"--end-ticket", "2"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("ended ticket 2, last day %1\n").arg(today));
    QCOMPARE(r.code, 0);
    r = program.run({"--end-ticket", "2"});
    QCOMPARE(r.err, QStringLiteral("tippora: Ticket 2 is ended already.\n"));
    QCOMPARE(r.code, 2);
    // The refusals changed nothing: ticket 1 is as it was added. Ticket 2 is still listed as open
    // in its weeks, with the last day given beside it.
    r = program.run({"--tickets"});
    QCOMPARE(r.out, QStringLiteral("ticket 1\tfirst=2026-01-03 days=sat weeks=4 sz=4 rows=1 stake=1.20\n"
                                   "ticket 2\tfirst=2026-01-03 days=sat weeks=open sz=4 rows=1 stake=1.20 "
                                   "ended=%1\n")
                        .arg(today));
}

// Code 2 is for what was asked, a bad number, a ticket that does not exist or an option out of
// place. Code 1 is for a command that is correct but cannot run while the window has the folder.
void TestTicketsCommand::ticketActsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("windowRunning");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no ticket number") << QStringList{"--end-ticket", "x"} << false << 2
                                      << "tippora: --end-ticket: \"x\" is no ticket number.";
    QTest::newRow("ticket 0") << QStringList{"--delete-ticket", "0"} << false << 2
                              << "tippora: --delete-ticket: \"0\" is no ticket number.";
    QTest::newRow("a ticket not stored")
        << QStringList{"--delete-ticket", "9", "--take-back"} << false << 2 << "tippora: ticket 9 is not stored.";
    QTest::newRow("--take-back alone")
        << QStringList{"--take-back"} << false << 2 << "tippora: --take-back goes with --delete-ticket.";
    QTest::newRow("delete while Tippora runs on the folder")
        << QStringList{"--delete-ticket", "1"} << true << 1
        << "tippora: Tippora is running on this data folder; delete the ticket in its window or end it first.";
    QTest::newRow("end while Tippora runs on the folder")
        << QStringList{"--end-ticket", "1"} << true << 1
        << "tippora: Tippora is running on this data folder; end the ticket in its window or end it first.";
}

void TestTicketsCommand::ticketActsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, windowRunning);
    QFETCH(int, code);
    QFETCH(QString, reason);
    Program program;
    QCOMPARE(program.run(AddSaturdays).code, 0);
    // The listing before the refused command is the measure for the one after it, so a ticket that
    // was deleted or ended in spite of the refusal would show.
    const QString listed = program.run({"--tickets"}).out;
    FolderLock lock(program.folder.path());
    if (windowRunning)
        QVERIFY(lock.acquire());
    const ProgramResult r = program.run(arguments);
    QVERIFY2(r.err.startsWith(reason), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QCOMPARE(r.code, code);
    // In the rows with the lock acquired it is still held here, so this also shows that listing
    // works while the folder is in use.
    QCOMPARE(program.run({"--tickets"}).out, listed);
}

// Needs no display, since it creates a QCoreApplication. The moc file is included after it because
// the class with Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestTicketsCommand)
#include "tst_TicketsCommand.moc"
