// SPDX-License-Identifier: MIT
#include "app/CheckCommand.h"
#include "data/AppData.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "data/cTipporaLite.h"
#include "play/CheckSetup.h"
#include "support/Program.h"
#include "support/StoreLock.h"
#include "support/TestFolder.h"

#include <QCommandLineParser>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {
// The folder comes from the build through TIPPORA_FIXTURES. The file's three draws, of 3, 7 and 10
// January 2026, decide the hits, classes and amounts expected below, so a change to the file means
// new expected lines.
const QString Fixture = QStringLiteral(TIPPORA_FIXTURES "/january-draws-some-without-quotes.csv");

// Tippora.txt with three Favorites rows, one of them too short to be a tip, and the fixture's draws.
void fillFolder(TestRig& rig)
{
    // Both the favorites and the draws go to the data folder named in the rig's state, so a test
    // that wants another folder must set it before calling this. A failed check in here leaves
    // this function alone: the test counts as failed, but its caller carries on.
    AppData data;
    data.FavoriteRows[1] = QStringLiteral("3;7;19;22;31;1;");
    data.FavoriteRows[2] = QStringLiteral("1;2;3;;;;");
    // Stored out of order; the check prints it sorted, as 2 4 6 10 20 30.
    data.FavoriteRows[3] = QStringLiteral("10;20;30;2;4;6;");
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile();
    DrawStore store(rig.context.state.dataFolder);
    QVERIFY(store.open());
    QString error;
    const std::optional<DrawImport> import = DrawCsv().readFile(Fixture, {}, &error);
    QVERIFY2(import, qPrintable(error));
    // The parsed file is checked before it reaches the store, so a change in the fixture shows up
    // here and not as a puzzling difference in the result lines.
    QCOMPARE(import->inserts.size(), 3);
    QVERIFY(import->bad.isEmpty());
    QCOMPARE(store.importDraws(*import).outcome, DrawImportResult::Outcome::Stored);
}

// Expected for Superzahl 4 and the seven-number tip. Seven numbers make 7 fields of six, so with
// two favorites a draw costs 9 fields, and 3 draws x 9 x 1.20 = 32.40. Six hits among seven
// numbers give one field with six right and six fields with five right, hence I=1 III=6. The win
// adds the seven class III fields of 3 January and the class VIII of 10 January.
const QStringList JanuaryLines{
    "2026-01-03\tfavorite 1\t1 3 7 19 22 31\thits=5 sz=yes\tIII=1",
    "2026-01-03\tfavorite 3\t2 4 6 10 20 30\thits=0 sz=yes\t-",
    "2026-01-03\ttip 1\t1 3 7 19 22 31 40\thits=6 sz=yes\tI=1 III=6",
    "2026-01-07\tfavorite 1\t1 3 7 19 22 31\thits=2 sz=no\t-",
    "2026-01-07\tfavorite 3\t2 4 6 10 20 30\thits=3 sz=no\tVIII=1",
    "2026-01-07\ttip 1\t1 3 7 19 22 31 40\thits=2 sz=no\t-",
    "2026-01-10\tfavorite 1\t1 3 7 19 22 31\thits=0 sz=no\t-",
    "2026-01-10\tfavorite 3\t2 4 6 10 20 30\thits=3 sz=no\tVIII=1",
    "2026-01-10\ttip 1\t1 3 7 19 22 31 40\thits=1 sz=no\t-",
    // Class I of the first draw and VIII of the second have no quote: won, but not in the win.
    "total cost=32.40 win=70011.00 unpriced=I,VIII",
};

// What one check gave back. The code stays -1 when the parser refuses the arguments, which no test
// expects as a result.
struct Outcome
{
    int code = -1;
    QStringList out;
    QString err;
};

// Runs the check inside the test process, with the rig's folder and settings, and collects both
// streams. The last parameter shortens the wait for a locked store.
Outcome runIn(TestRig& rig, const QStringList& arguments, int busyTimeoutMs = DrawStore::BusyTimeoutMs)
{
    QCommandLineParser parser;
    // The parser knows these three options alone; another one makes parse fail and the code stay
    // -1.
    parser.addOptions(
        {CheckCommand::checkOption(), CheckCommand::tipOption(), CheckCommand::superzahlOption()});
    Outcome o;
    // The parser takes the first entry for the program's name, so one is put in front of the
    // arguments.
    if (!parser.parse(QStringList{QStringLiteral("tippora")} + arguments))
        return o;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    o.code = CheckCommand::run(parser, rig.folder.path(), rig.settings, outStream, errStream, busyTimeoutMs);
    outStream.flush();
    errStream.flush();
    // Dropping empty parts removes the one after the last line break. Blank lines would vanish as
    // well; realProgramWithoutADisplay compares the output whole.
    o.out = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    o.err = err;
    return o;
}
} // namespace

// Tests the check of stored draws against the favorites and the tips given with --tip. Most tests
// fill a fresh rig with fillFolder, call runIn and compare exit code, result lines and error text.
// The favorites' parsing is tested directly on CheckSetup, and the tests of the real program start
// it as a process of its own. Each test makes its own data, so they can run in any order.
class TestCheckCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void favoriteRowsThatMakeTips_data();
    void favoriteRowsThatMakeTips();
    void periodChecked();
    void oneDateChecked();
    void superzahlFromTheSetting();
    void stakeFromTheSetting();
    void badArguments_data();
    void badArguments();
    void noDatabaseNoLines();
    void storeThatCannotBeRead_data();
    void storeThatCannotBeRead();
    void quoteBeyondCentsIsReported();
    void realProgramWithoutADisplay();
    void realProgramChecksDrawsWithoutASuperzahl();
    void memoryStaysFlatOverAThousandTimesTheDraws();
};

// A row becomes a tip when its cells hold six different numbers from 1 to 49. Blanks around a cell
// are allowed and the result is sorted; a row that breaks a rule is dropped without an error.
void TestCheckCommand::favoriteRowsThatMakeTips_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("tip"); // empty: the row is passed over
    QTest::newRow("six numbers") << "40;3;7;19;22;31;"
                                 << "3 7 19 22 31 40";
    QTest::newRow("three numbers") << "1;2;3;;;;"
                                   << "";
    QTest::newRow("never filled") << ""
                                  << "";
    QTest::newRow("a repeat") << "3;3;19;22;31;1;"
                              << "";
    QTest::newRow("a letter") << "3;x;19;22;31;1;"
                              << "";
    QTest::newRow("fifty") << "3;7;19;22;31;50;"
                           << "";
    QTest::newRow("blanks around the cells") << " 3; 7;19 ;22;31;1;"
                                             << "1 3 7 19 22 31";
}

void TestCheckCommand::favoriteRowsThatMakeTips()
{
    QFETCH(QString, row);
    QFETCH(QString, tip);
    RowTable rows;
    // Filling row 4 alone shows that the label takes the row's own number, not the tip's place in
    // the list.
    rows[4] = row;
    const QList<CheckTip> tips = CheckSetup::favoriteTips(rows);
    // The size is settled first, so tips[0] below is read only when a tip is there.
    QCOMPARE(tips.size(), tip.isEmpty() ? 0 : 1);
    if (!tip.isEmpty()) {
        QCOMPARE(tips[0].label, QStringLiteral("favorite 4"));
        QCOMPARE(TipChecker::text(tips[0].numbers), tip);
    }
}

void TestCheckCommand::periodChecked()
{
    TestRig rig;
    fillFolder(rig);
    // The tip is typed in descending order and must come out sorted. Superzahl 4 is that of 3
    // January only, so the other two days show sz=no.
    const Outcome o =
        runIn(rig, {"--check", "2026-01-01..2026-01-31", "--superzahl", "4", "--tip", "40 31 22 19 7 3 1"});
    QCOMPARE(o.code, 0);
    QCOMPARE(o.out, JanuaryLines);
    QCOMPARE(o.err, QString());
}

void TestCheckCommand::oneDateChecked()
{
    TestRig rig;
    fillFolder(rig);
    // Tips may be separated by blanks or commas and are numbered in the order given. Superzahl 0
    // fits this day: 2 hits give IX, 3 give VII, 5 give III and 6 give I. Four fields at 1.20 cost
    // 4.80; none of the four classes has a quote, so the win stays 0.00 and all are listed as
    // unpriced.
    const Outcome o = runIn(
        rig, {"--check", "2026-01-07", "--superzahl", "0", "--tip", "1 2 3 4 5 6", "--tip", "1,2,3,4,5,7"});
    QCOMPARE(o.code, 0);
    QCOMPARE(o.out, (QStringList{
                        "2026-01-07\tfavorite 1\t1 3 7 19 22 31\thits=2 sz=yes\tIX=1",
                        "2026-01-07\tfavorite 3\t2 4 6 10 20 30\thits=3 sz=yes\tVII=1",
                        "2026-01-07\ttip 1\t1 2 3 4 5 6\thits=6 sz=yes\tI=1",
                        "2026-01-07\ttip 2\t1 2 3 4 5 7\thits=5 sz=yes\tIII=1",
                        "total cost=4.80 win=0.00 unpriced=I,III,VII,IX",
                    }));
}

void TestCheckCommand::superzahlFromTheSetting()
{
    TestRig rig;
    fillFolder(rig);
    // With no --superzahl, the stored setting must give the very lines that the option gives in
    // periodChecked.
    rig.settings.values[QStringLiteral("superzahl")] = QStringLiteral("4");
    const Outcome o = runIn(rig, {"--check", "2026-01-01..2026-01-31", "--tip", "1 3 7 19 22 31 40"});
    QCOMPARE(o.code, 0);
    QCOMPARE(o.out, JanuaryLines);
    // Given on the command line, it wins over the setting.
    const Outcome given = runIn(rig, {"--check", "2026-01-03", "--superzahl", "5"});
    // Five hits with the Superzahl are class III, as in JanuaryLines; the 5 given here does not
    // fit, so the class drops to IV. Without --tip the favorites alone are checked.
    QCOMPARE(given.out.first(), QStringLiteral("2026-01-03\tfavorite 1\t1 3 7 19 22 31\thits=5 sz=no\tIV=1"));
}

void TestCheckCommand::stakeFromTheSetting()
{
    TestRig rig;
    fillFolder(rig);
    // The stake sets the cost of a field: two favorites on one draw cost 2 x 1.00. The win comes
    // from the draw's quotes and does not follow the stake.
    rig.settings.values[QStringLiteral("stake")] = QStringLiteral("1.00");
    const Outcome o = runIn(rig, {"--check", "2026-01-10", "--superzahl", "1"});
    QCOMPARE(o.out.last(), QStringLiteral("total cost=2.00 win=11.00"));
}

// Each reason is a part of the message and not the whole of it, except that the tip errors pin
// down the wording the player reads, with the offending number or count.
void TestCheckCommand::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("date in another form")
        << QStringList{"--check", "03.01.2026", "--superzahl", "4"} << "\"03.01.2026\" is no date";
    // The form is right but February has no 30th, so the calendar is checked as well as the
    // pattern.
    QTest::newRow("no such day") << QStringList{"--check", "2026-02-30", "--superzahl", "4"} << "is no date";
    QTest::newRow("period backwards")
        << QStringList{"--check", "2026-01-31..2026-01-01", "--superzahl", "4"} << "FROM not after TO";
    QTest::newRow("period with three dates")
        << QStringList{"--check", "2026-01-01..2026-01-02..2026-01-03", "--superzahl", "4"} << "is no date";
    QTest::newRow("check twice") << QStringList{"--check",    "2026-01-03",  "--check",
                                                "2026-01-07", "--superzahl", "4"}
                                 << "--check takes one date";
    QTest::newRow("Superzahl ten") << QStringList{"--check", "2026-01-03", "--superzahl", "10"}
                                   << "\"10\" is no digit from 0 to 9";
    QTest::newRow("Superzahl a letter")
        << QStringList{"--check", "2026-01-03", "--superzahl", "x"} << "\"x\" is no digit";
    // Relies on the rig's settings holding no Superzahl, which fillFolder does not add.
    QTest::newRow("no Superzahl given or stored")
        << QStringList{"--check", "2026-01-03"} << "the ticket's Superzahl was never entered";
    QTest::newRow("tip of five")
        << QStringList{"--check", "2026-01-03", "--superzahl", "4", "--tip", "1 2 3 4 5"}
        << "--tip \"1 2 3 4 5\": A tip has 6 to 26 different numbers; this one has 5.";
    QTest::newRow("tip with a repeat")
        << QStringList{"--check", "2026-01-03", "--superzahl", "4", "--tip", "1 2 3 4 5 5"}
        << "5 is given twice.";
    QTest::newRow("tip with fifty") << QStringList{"--check", "2026-01-03", "--superzahl",
                                                   "4",       "--tip",      "1 2 3 4 5 50"}
                                    << "50 is not a number from 1 to 49.";
}

void TestCheckCommand::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    TestRig rig;
    // The folder is filled, so a refusal can come from the arguments alone and not from missing
    // draws.
    fillFolder(rig);
    const Outcome o = runIn(rig, arguments);
    QCOMPARE(o.code, 2);
    QVERIFY2(o.err.contains(reason), qPrintable(o.err));
    // Arguments are refused before a result line is printed.
    QVERIFY(o.out.isEmpty());
}

void TestCheckCommand::quoteBeyondCentsIsReported()
{
    TestRig rig;
    fillFolder(rig);
    {
        // A quote beyond 64-bit cents, stored by no Tippora.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("unbounded"));
        db.setDatabaseName(rig.path(QStringLiteral("Tippora.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Class III is won on 3 January by favorite 1 and by the tip, so the total cannot be
        // formed without this quote.
        QVERIFY(q.exec(QStringLiteral("UPDATE draws SET q3 = 1e300 WHERE date = '2026-01-03'")));
        q.finish();
        db.close();
    }
    // The connection may be removed only when no QSqlDatabase or QSqlQuery uses it any more, which
    // is why both live in the block above.
    QSqlDatabase::removeDatabase(QStringLiteral("unbounded"));
    const Outcome o =
        runIn(rig, {"--check", "2026-01-01..2026-01-31", "--superzahl", "4", "--tip", "40 31 22 19 7 3 1"});
    // Never a wrapped, negative win: the player is told the totals do not fit.
    QCOMPARE(o.code, 1);
    // The limit is the largest signed 64-bit number, 9223372036854775807, read as cents. The line
    // takes the place of the usual total.
    QCOMPARE(o.out.last(),
             QStringLiteral("total overflow: the cost or the win is beyond 92233720368547758.07"));
    QCOMPARE(o.err, QStringLiteral("The totals do not fit in an amount: a quote is far too large\n"));
}

void TestCheckCommand::noDatabaseNoLines()
{
    // The rig is left unfilled: no favorites and no database. That counts as success, with zero
    // totals and a note on the error stream.
    TestRig rig;
    const Outcome o = runIn(rig, {"--check", "2026-01-03", "--superzahl", "4", "--tip", "1 2 3 4 5 6"});
    QCOMPARE(o.code, 0);
    QCOMPARE(o.out, QStringList{"total cost=0.00 win=0.00"});
    QVERIFY(o.err.contains(QStringLiteral("No draws are stored")));
    // Asking does not make a database.
    QVERIFY(!QFile::exists(rig.path(QStringLiteral("Tippora.db"))));
}

// The store column picks the setup in the test by its exact text, so a renamed value must be
// changed there too.
void TestCheckCommand::storeThatCannotBeRead_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("message"); // empty: the check is done
    QTest::newRow("no draws table") << "no draws table"
                                    << "Tippora.db is damaged: no such table: draws";
    QTest::newRow("held a moment by another Tippora") << "held a moment"
                                                      << "";
    QTest::newRow("held past the wait") << "held past the wait"
                                        << "Tippora.db is in use by another Tippora; try again";
}

void TestCheckCommand::storeThatCannotBeRead()
{
    QFETCH(QString, store);
    QFETCH(QString, message);
    TestRig rig;
    fillFolder(rig);
    const QString db = rig.path(QStringLiteral("Tippora.db"));
    // Declared after the rig and so destroyed before it: the lock is gone by the time the folder
    // is removed.
    std::optional<StoreLock> other;
    if (store == QLatin1String("no draws table")) {
        {
            QSqlDatabase direct =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
            direct.setDatabaseName(db);
            QVERIFY(direct.open());
            // The query is a temporary and ends with this statement, before the connection is
            // closed and removed.
            QVERIFY(QSqlQuery(direct).exec(QStringLiteral("DROP TABLE draws")));
            direct.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    } else {
        // Another Tippora committing: readers wait for it.
        other.emplace(db, StoreLock::Kind::Exclusive,
                      store == QLatin1String("held a moment") ? 150 : int(StoreLock::UntilReleased));
        // Without a lock really held, the run would meet a free store and the case would prove
        // nothing.
        QVERIFY(other->held());
    }
    // The wait of 600 ms outlasts the hold of 150 ms, so that case must give the full result;
    // against a lock held until released it runs out quickly.
    const Outcome o = runIn(
        rig, {"--check", "2026-01-01..2026-01-31", "--superzahl", "4", "--tip", "40 31 22 19 7 3 1"}, 600);
    if (message.isEmpty()) {
        QCOMPARE(o.code, CheckCommand::Done);
        QCOMPARE(o.out, JanuaryLines);
        QCOMPARE(o.err, QString());
        return;
    }
    // The reason, and neither "no draw" nor a total of nothing.
    QCOMPARE(o.code, CheckCommand::Failed);
    QCOMPARE(o.out, QStringList());
    // Damaged only where it is: a busy store is not.
    QVERIFY2(o.err.contains(message) && !o.err.contains(QLatin1String("No draw")) &&
                 o.err.contains(QLatin1String("damaged")) == message.contains(QLatin1String("damaged")),
             qPrintable(o.err));
}

void TestCheckCommand::realProgramWithoutADisplay()
{
    // A portable copy of the program keeps its files beside it.
    const Program program;
    TestRig rig;
    // Must come before fillFolder, which writes to the folder named here; the program looks for
    // its files in its own.
    rig.context.state.dataFolder = program.folder.path();
    fillFolder(rig);
    {
        const ProgramResult r = program.run(
            {"--check", "2026-01-01..2026-01-31", "--superzahl", "4", "--tip", "1 3 7 19 22 31 40"});
        QCOMPARE(r.code, 0);
        // Compared as one text, so the line break after the total counts too.
        QCOMPARE(r.out, JanuaryLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QCOMPARE(r.err, QString());
    }
    {
        const ProgramResult r = program.run({"--check", "2026-13-01", "--superzahl", "4"});
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(QStringLiteral("\"2026-13-01\" is no date")), qPrintable(r.err));
    }
    {
        // A tip without --check is a usage error, not a request to be ignored.
        const ProgramResult r = program.run({"--tip", "1 2 3 4 5 6"});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("--tip goes with --check")), qPrintable(r.err));
    }
}

void TestCheckCommand::realProgramChecksDrawsWithoutASuperzahl()
{
    // Draws from 1955 on, imported and checked by the program itself.
    const Program program;
    {
        const ProgramResult r = program.run(
            {"--import-draws",
             QStringLiteral(TIPPORA_FIXTURES "/../../data/fixtures/"
                                             "history-before-and-after-the-superzahl.csv")});
        // The error text is compared before the code, so a failed import shows its reason in the
        // test log.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.startsWith(QLatin1String("imported 9, ")) && r.out.contains(QLatin1String("bad 0")),
                 qPrintable(r.out));
    }
    // Three of the nine imported draws lie in this period. Those of 30 November and 4 December
    // 1991 carry no Superzahl and print sz=none, while 7 December has one. No favorites are
    // written, so tip 1 stands alone: 3 x 1.20 = 3.60.
    const ProgramResult r =
        program.run({"--check", "1991-11-30..1991-12-07", "--superzahl", "7", "--tip", "4 10 20 33 39 48"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("1991-11-30\ttip 1\t4 10 20 33 39 48\thits=0 sz=none\t-\n"
                                   "1991-12-04\ttip 1\t4 10 20 33 39 48\thits=0 sz=none\t-\n"
                                   "1991-12-07\ttip 1\t4 10 20 33 39 48\thits=6 sz=yes\tI=1\n"
                                   "total cost=3.60 win=0.00 unpriced=I\n"));
}

void TestCheckCommand::memoryStaysFlatOverAThousandTimesTheDraws()
{
    // Holding the draws and the lines took kilobytes per draw; a stream takes the same at any length.
    verifyFlat([](int draws) -> long {
        // Gives the memory measured for one run with this many draws, or -1 when the run or its
        // output is not as it should be, so a broken run is not taken for a small one.
        Program program;
        if (!fillDraws(program, draws))
            return -1;
        const QString out = program.folder.filePath(QStringLiteral("check.txt"));
        // The period is wide enough for a very long history, and the output goes to a file. Eight
        // numbers make 28 fields but still one line per draw.
        const auto [code, kb] = program.measured(
            {"--check", "1900-01-01..2199-12-31", "--superzahl", "4", "--tip", "1 9 17 25 33 41 2 10"}, out);
        const QByteArray lines = bytesOf(out);
        // One line per draw plus the total. The search starts before the final line break and so
        // finds the break ahead of the last line; with a single line it gives -1, and adding 1
        // starts at the beginning.
        if (code != CheckCommand::Done || lines.count('\n') != draws + 1 ||
            !lines.mid(lines.lastIndexOf('\n', lines.size() - 2) + 1).startsWith("total cost="))
            return -1;
        return kb;
    });
}

// Runs with a QCoreApplication, so the tests need no graphical platform.
QTEST_GUILESS_MAIN(TestCheckCommand)
#include "tst_CheckCommand.moc"
