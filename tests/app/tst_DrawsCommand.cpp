// SPDX-License-Identifier: MIT
#include "app/DrawsCommand.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "support/DrawMaker.h"
#include "support/Headless.h"
#include "support/StoreLock.h"

#include "support/Program.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {
using Result = ProgramResult;

// Replaces the file's content; the file is closed when the function ends, so a program started
// afterwards reads all of it. A failed check leaves this helper but not the calling test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A store of today's layout whose draws' table another tool has dropped.
void dropDrawsTable(const QString& folder)
{
    {
        // Opening the store creates the database with its tables. The block closes it again before
        // the direct connection changes the same file.
        DrawStore store(folder);
        QVERIFY(store.open());
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("Tippora.db")));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TABLE draws")));
        db.close();
    }
    // Qt wants all handles to a connection gone before it is removed, hence the block around db.
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
}

// The draws of n days from a start, each with one class's quote (none when klass < 0).
QList<Draw> daysOf(QDate start, int n, int klass, qint64 quote) // in cents
{
    // The numbers come from the day's position and not from its date: i = 0 gives 1 10 20 30 40 41
    // with Superzahl 0, i = 10 gives 4 10 20 30 40 42 with Superzahl 0 again. The first stays
    // within 1 to 7 and the last within 41 to 49, so the six are different and ascending. Two
    // calls with the same start agree on the draws they share and differ in quotes alone.
    QList<Draw> out;
    for (int i = 0; i < n; ++i) {
        Draw d = makeDraw(start.addDays(i), {1 + i % 7, 10, 20, 30, 40, 41 + i % 9}, i % 10);
        if (klass >= 0)
            d.quotes[klass] = quote;
        out << d;
    }
    return out;
}

// Longer than the 150 ms for which a lock is held a moment, so that case succeeds, yet short
// enough for the cases that wait in vain.
constexpr int ShortWaitMs = 600;
} // namespace

// Tests the import and the export of draws as CSV. Most tests start the real program in a folder
// of its own, compare exit code and both streams to the letter, and then open the store to see
// what was kept. The failure tests with damaged or locked databases call DrawsCommand directly,
// which lets them choose the folder and shorten the wait. The last test measures the memory of an
// export.
class TestDrawsCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importAndExportEndToEnd();
    void exportedBytes_data();
    void exportedBytes();
    void badLinesAndConflicts();
    void fileShapes_data();
    void fileShapes();
    void failures_data();
    void failures();
    void missingFileNameIsAUsageError();
    void exportTargetThatCannotBeChecked();
    void storeThatCannotBeRead_data();
    void storeThatCannotBeRead();
    void twoProgramsImportAtOnce_data();
    void twoProgramsImportAtOnce();
    void exportMemoryStaysFlatOverAThousandTimesTheDraws();
};

void TestDrawsCommand::importAndExportEndToEnd()
{
    Program program;
    const QString fixture = QFINDTESTDATA("../data/fixtures/made-up-draws.csv");
    // Starts from an empty folder, so the import has to create the database as well.
    ProgramResult r = program.run({QStringLiteral("--import-draws"), fixture});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("imported 10, unchanged 0, conflicts 0, bad 0\n"));
    QCOMPARE(r.code, 0);
    // An import touches the draws' database and does not create the file that holds the favorites.
    QVERIFY(!QFile::exists(program.folder.filePath(QStringLiteral("Tippora.txt"))));

    // Again: nothing new.
    r = program.run({QStringLiteral("--import-draws"), fixture});
    // Draws equal to the stored ones count as unchanged, which makes a repeated import harmless
    // and still a success.
    QCOMPARE(r.out, QStringLiteral("imported 0, unchanged 10, conflicts 0, bad 0\n"));
    QCOMPARE(r.code, 0);

    const QString exported = program.folder.filePath(QStringLiteral("export.csv"));
    r = program.run({QStringLiteral("--export-draws"), exported});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QString());
    QCOMPARE(r.code, 0);
    DrawStore store(program.folder.path());
    QVERIFY(store.open());
    // The second import must not have added rows: still ten.
    QCOMPARE(*store.count(), 10);

    // The export read back into a fresh folder gives the same file.
    Program other;
    // Here the name is joined with an equals sign, where the first import gave it as a separate
    // argument; both forms must work.
    r = other.run({QStringLiteral("--import-draws=") + exported});
    QCOMPARE(r.out, QStringLiteral("imported 10, unchanged 0, conflicts 0, bad 0\n"));
    const QString again = other.folder.filePath(QStringLiteral("again.csv"));
    QCOMPARE(other.run({QStringLiteral("--export-draws"), again}).code, 0);
    // Equal bytes after a second round show that the export loses nothing the import can read.
    QCOMPARE(bytesOf(again), bytesOf(exported));
}

void TestDrawsCommand::exportedBytes_data()
{
    QTest::addColumn<QString>("imported");
    QTest::addColumn<QString>("expected");
    // Our own header, newest first, day.month.year with two-digit day and month, quotes with a point
    // and two decimals, an empty field for a quote not known, CR LF.
    QTest::newRow("draws without quotes") << QFINDTESTDATA("../data/fixtures/made-up-draws.csv")
                                          << QFINDTESTDATA("fixtures/made-up-draws-as-exported.csv");
    QTest::newRow("draws with some quotes") << QFINDTESTDATA("fixtures/january-draws-some-without-quotes.csv")
                                            << QFINDTESTDATA("fixtures/january-draws-as-exported.csv");
}

void TestDrawsCommand::exportedBytes()
{
    QFETCH(QString, imported);
    QFETCH(QString, expected);
    Program program;
    QCOMPARE(program.run({QStringLiteral("--import-draws"), imported}).code, 0);
    const QString exported = program.folder.filePath(QStringLiteral("export.csv"));
    QCOMPARE(program.run({QStringLiteral("--export-draws"), exported}).code, 0);
    // Comparing bytes also covers the header, the order of the draws and the line ends, which a
    // comparison of parsed draws would miss.
    QCOMPARE(bytesOf(exported), bytesOf(expected));
}

void TestDrawsCommand::badLinesAndConflicts()
{
    Program program;
    // Stores the ten draws first, among them 4 January 2025, which the next file contradicts.
    QCOMPARE(
        program.run({QStringLiteral("--import-draws"), QFINDTESTDATA("../data/fixtures/made-up-draws.csv")})
            .code,
        0);
    const QString file = program.folder.filePath(QStringLiteral("more.csv"));
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n"
              "08.02.2025;1;2;3;4;5;6;7\r\n"
              "04.01.2025;3;11;17;28;40;48;5\r\n"
              "12.02.2025;1;2;3;4;5;50;7\r\n"
              "15.02.2025;1;2;3;4;5;6\r\n"
              "2025-02-19;9;8;7;6;5;4;3\r\n");
    // Closing writes out what is still buffered; the program started next reads the file from the
    // disk.
    csv.close();
    const ProgramResult r = program.run({QStringLiteral("--import-draws"), file});
    QCOMPARE(r.out, QStringLiteral("imported 2, unchanged 0, conflicts 1, bad 2\n"));
    QCOMPARE(r.err, QStringLiteral(
                        "line 3: conflict: 2025-01-04 differs from the stored draw (numbers: 3 11 17 28 40 "
                        "48 in the file, 3 11 17 28 40 49 stored); the stored draw is kept\n"
                        "line 4: number 50 is outside 1 to 49\n"
                        "line 5: the Superzahl is missing\n"));
    // The good lines are stored although others failed; the code 1 tells that something was left
    // out.
    QCOMPARE(r.code, 1);
    DrawStore store(program.folder.path());
    QVERIFY(store.open());
    // Ten from the first file and two from the second.
    QCOMPARE(*store.count(), 12);
    // The sixth number is still 49: a conflict does not overwrite the stored draw.
    QCOMPARE((*store.draw(QDate(2025, 1, 4)))->numbers[5], 49);
}

// The code is 0 when all lines are taken, 1 when some draws are kept but others are bad or in
// conflict, and 2 when the file yields no draw at all.
void TestDrawsCommand::fileShapes_data()
{
    QTest::addColumn<QString>("fixture"); // or, where empty, the content
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // "%1" for the file's path
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stored");
    QTest::newRow("a weekday export with quotes")
        << "weekday-export-with-quotes.csv" << QByteArray() << "imported 4, unchanged 0, conflicts 0, bad 0\n"
        << QString() << 0 << 4;
    QTest::newRow("UTF-16 LE with its byte order mark")
        << "utf16le-with-bom-two-draws.csv" << QByteArray() << "imported 2, unchanged 0, conflicts 0, bad 0\n"
        << QString() << 0 << 2;
    QTest::newRow("Windows-1252") << "windows-1252-euro-signs-and-umlauts.csv" << QByteArray()
                                  << "imported 2, unchanged 0, conflicts 0, bad 0\n"
                                  << QString() << 0 << 2;
    QTest::newRow("broken lines between draws")
        << QString()
        << QByteArray("Datum;Zahlen\r\n08.01.2025;7;9;22;31;36;44;0\r\nhello world\r\n"
                      "Sa;xx.yy.2020;1;2;3;4;5;6;7\r\n08.01.2025;7;9;22;31;36;44;1\r\nSa;11.01.2025;1;2;3;4;"
                      "5;6;7\r\n")
        << "imported 2, unchanged 0, conflicts 1, bad 2\n"
        << "line 3: \"hello world\" is not a date\nline 4: \"xx.yy.2020\" is not a date\n"
           "line 5: conflict: 2025-01-08 differs from line 2 (Superzahl: 1 here, 0 in line 2); line 2 is "
           "taken\n"
        << 1 << 2;
    QTest::newRow("two classes, reversed")
        << QString()
        << QByteArray(
               "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;II;I\r\n04.01.2025;3;11;17;28;40;49;5;5,00;8.000.000,00\r\n")
        << "imported 1, unchanged 0, conflicts 0, bad 0\n"
        << QString() << 0 << 1;
    QTest::newRow("a quote under a class beyond IX")
        << QString()
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Klasse 9;Klasse 10\r\n11.01.2025;1;2;3;4;5;6;7;6,00\r\n"
                      "08.01.2025;7;9;22;31;36;44;0;6,00;3,00\r\n")
        << "imported 1, unchanged 0, conflicts 0, bad 1\n"
        << "line 3: \"3,00\" stands under \"Klasse 10\", which names no class I to IX\n"
        << 1 << 1;
    QTest::newRow("NUL bytes") << QString()
                               << QByteArray("08.01.2025;7;9;22;31;36;44;0\r\nPK\x03\x04", 34) +
                                      QByteArray(8, '\0')
                               << QString()
                               << "tippora: %1 holds no draws: it is no text file (line 2 holds NUL bytes).\n"
                               << 2 << 0;
    // Nothing to import, as a file without draws: 2, with each bad line said.
    QTest::newRow("every draw line bad")
        << QString()
        << QByteArray("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n"
                      "04.01.2025;3;11;17;28;40;50;5\r\n31.02.2025;1;2;3;4;5;6;7\r\n")
        << "imported 0, unchanged 0, conflicts 0, bad 2\n"
        << "line 2: number 50 is outside 1 to 49\nline 3: \"31.02.2025\" is not a date\n"
           "tippora: %1 holds no draws: every line that looks like one is bad.\n"
        << 2 << 0;
    // A date without separators is not recognised. The line then does not look like a draw, so it
    // is not counted as bad and no summary is printed.
    QTest::newRow("no line with a date")
        << QString() << QByteArray("Datum;Zahl 1\r\n20250108;7;9;22;31;36;44;0\r\n") << QString()
        << "tippora: %1 holds no draws: no line starts with a date followed by six numbers and the "
           "Superzahl.\n"
        << 2 << 0;
}

void TestDrawsCommand::fileShapes()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, content);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    QFETCH(int, stored);
    Program program;
    QString file = program.folder.filePath(QStringLiteral("draws.csv"));
    // A row with content of its own is written to draws.csv. The block closes the file before the
    // program opens it.
    if (fixture.isEmpty()) {
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(content);
    } else {
        file = QFINDTESTDATA("../data/fixtures/" + fixture);
    }
    const Result r = program.run({QStringLiteral("--import-draws"), file});
    QCOMPARE(r.out, out);
    // Rows without the placeholder pass through replace unchanged, while arg would warn about a
    // missing one.
    QCOMPARE(r.err, QString(err).replace(QLatin1String("%1"), file));
    QCOMPARE(r.code, code);
    DrawStore store(program.folder.path());
    QVERIFY(store.open());
    // Opened after the program has ended. For a refused file the store must be empty.
    QCOMPARE(*store.count(), stored);
}

// The message column also chooses the setup: the test writes a damaged database when it reads
// exactly "is damaged".
void TestDrawsCommand::failures_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such file") << true << "missing.csv"
                                  << "missing.csv does not exist.";
    // The dot resolves to the test's folder itself, which exists but is not a file to read.
    QTest::newRow("a folder") << true << "."
                              << "is not a regular file (a folder).";
    QTest::newRow("a damaged database, import") << true << "import.csv"
                                                << "is damaged";
    QTest::newRow("a damaged database, export") << false << "out.csv"
                                                << "is damaged";
}

void TestDrawsCommand::failures()
{
    QFETCH(bool, import);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // 1700 bytes of plain text, far more than the 100 bytes of an SQLite header, so the file
    // cannot pass for a database that is merely empty.
    const QByteArray noise = QByteArray("no database here ").repeated(100);
    const bool damaged = message == QLatin1String("is damaged");
    if (damaged) {
        QFile db(folder.filePath(QStringLiteral("Tippora.db")));
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.write(noise);
    }
    // A valid file, so the import with the damaged database gets past reading it and fails at the
    // store.
    QFile csv(folder.filePath(QStringLiteral("import.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("04.01.2025;3;11;17;28;40;49;5\r\n");
    csv.close();
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const QString path = QDir(folder.path()).filePath(file);
    const int code = import ? DrawsCommand::importDraws(path, folder.path(), outStream, errStream)
                            : DrawsCommand::exportDraws(path, folder.path(), errStream);
    QCOMPARE(code, import ? DrawsCommand::Failed : DrawsCommand::ExportFailed);
    QVERIFY2(err.startsWith(QLatin1String("tippora: ")) && err.contains(message), qPrintable(err));
    QCOMPARE(out, QString());
    // A failed export must not leave a target file behind.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.csv"))));
    // The damaged file stays byte for byte as it was; it is not replaced by a new, empty database.
    if (damaged)
        QCOMPARE(bytesOf(folder.filePath(QStringLiteral("Tippora.db"))), noise);
}

// A link that points to itself is neither a file nor nothing: said so, and nothing is written.
void TestDrawsCommand::exportTargetThatCannotBeChecked()
{
    Program program;
    const QString target = program.folder.filePath(QStringLiteral("loop.csv"));
    QVERIFY(QFile::link(target, target));
    const Result r = program.run({QStringLiteral("--export-draws"), target});
    // The second part is the system's own text for a loop of links, taken from strerror so that
    // the test does not depend on its wording.
    QCOMPARE(r.err, QStringLiteral("tippora: %1 cannot be checked: %2; nothing is written.\n")
                        .arg(target, QString::fromLocal8Bit(std::strerror(ELOOP))));
    QCOMPARE(r.out, QString());
    QCOMPARE(r.code, DrawsCommand::ExportRefused);
    // The link is still there and still points to itself: the export has not replaced it with a
    // file.
    QCOMPARE(QFile::symLinkTarget(target), target);
    // Refused before the store is opened: none is made.
    QVERIFY(!QFile::exists(program.folder.filePath(QLatin1String(DrawStore::FileName))));
}

void TestDrawsCommand::storeThatCannotBeRead_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("message"); // empty: it works
    // The same three states are tried for both commands. The store column selects the setup by its
    // exact text, and the row's name tells the command.
    for (const bool import : {false, true}) {
        const char* command = import ? "import" : "export";
        QTest::addRow("%s, no draws table", command) << import << "no draws table"
                                                     << "Tippora.db is damaged: no such table: draws";
        QTest::addRow("%s, held a moment by another Tippora", command) << import << "held a moment"
                                                                       << "";
        QTest::addRow("%s, held past the wait", command)
            << import << "held past the wait"
            << "Tippora.db is in use by another Tippora; try again";
    }
}

void TestDrawsCommand::storeThatCannotBeRead()
{
    QFETCH(bool, import);
    QFETCH(QString, store);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString db = folder.filePath(QStringLiteral("Tippora.db"));
    const QString csv = folder.filePath(QStringLiteral("draws.csv"));
    // The export target is a player's earlier export; the import file brings one new draw.
    const QByteArray earlier = DrawCsv::content(daysOf(QDate(2025, 1, 4), 3, 0, 1000));
    // The draw to import is dated 1 February, so it meets no stored draw and counts as new when
    // the lock goes away in time.
    writeBytes(csv, import ? DrawCsv::content(daysOf(QDate(2025, 2, 1), 1, -1, 0)) : earlier);
    std::optional<StoreLock> other;
    if (store == QLatin1String("no draws table")) {
        dropDrawsTable(folder.path());
    } else {
        {
            DrawStore setup(folder.path());
            QVERIFY(setup.open());
            // One stored draw without quotes; a successful export must contain exactly this one.
            QVERIFY(setup.insert(daysOf(QDate(2025, 1, 4), 1, -1, 0).front()));
        }
        // An import needs to write, so another writer is enough to stop it. An export only reads
        // and is stopped by an exclusive lock. The hold of 150 ms ends within ShortWaitMs, the
        // other lasts until it is released below.
        other.emplace(db, import ? StoreLock::Kind::Writer : StoreLock::Kind::Exclusive,
                      store == QLatin1String("held a moment") ? 150 : int(StoreLock::UntilReleased));
        QVERIFY(other->held());
    }
    // Taken after the setup and before the command, as the state that a refused command must
    // leave.
    const QByteArray storedBefore = bytesOf(db);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = import ? DrawsCommand::importDraws(csv, folder.path(), outStream, errStream, ShortWaitMs)
                            : DrawsCommand::exportDraws(csv, folder.path(), errStream, ShortWaitMs);
    outStream.flush();
    errStream.flush();
    // Releases the lock once the command has returned, so the checks below work on a free store.
    other.reset();
    if (message.isEmpty()) {
        QCOMPARE(code, DrawsCommand::Clean);
        QCOMPARE(err, QString());
        // The import reports its one new draw. The export has replaced the earlier file of three
        // draws with the single stored one.
        if (import)
            QCOMPARE(out, QStringLiteral("imported 1, unchanged 0, conflicts 0, bad 0\n"));
        else
            QCOMPARE(bytesOf(csv), DrawCsv::content(daysOf(QDate(2025, 1, 4), 1, -1, 0)));
        return;
    }
    QCOMPARE(code, import ? DrawsCommand::Failed : DrawsCommand::ExportFailed);
    QVERIFY2(err.startsWith(QLatin1String("tippora: ")) && err.contains(message), qPrintable(err));
    // Damaged only where it is: a busy store is not.
    QVERIFY2(err.contains(QLatin1String("damaged")) == message.contains(QLatin1String("damaged")),
             qPrintable(err));
    QCOMPARE(out, QString());
    // Nothing replaced, nothing stored.
    if (!import)
        QCOMPARE(bytesOf(csv), earlier);
    QCOMPARE(bytesOf(db), storedBefore);
}

void TestDrawsCommand::twoProgramsImportAtOnce_data()
{
    QTest::addColumn<bool>("classIFirst");
    QTest::addColumn<bool>("heldPastTheWait");
    QTest::newRow("class I starts first") << true << false;
    QTest::newRow("class II starts first") << false << false;
    QTest::newRow("the store held past the wait: both refused") << true << true;
}

// Two processes import into one store at the same moment. Both must succeed one after the other,
// and the quotes of the shared draws must end up merged whichever starts first; if the store stays
// locked, both must give up and change nothing.
void TestDrawsCommand::twoProgramsImportAtOnce()
{
    QFETCH(bool, classIFirst);
    QFETCH(bool, heldPastTheWait);
    Program program;
    const QDate start(2020, 1, 1);
    constexpr int Shared = 300;
    {
        DrawStore store(program.folder.path());
        QVERIFY(store.open());
        // Storing all 300 draws in a single transaction is much quicker than one commit per draw;
        // all_of stops at the first insert that fails.
        QVERIFY(store.transaction([&] {
            const QList<Draw> draws = daysOf(start, Shared, -1, 0);
            return std::all_of(draws.begin(), draws.end(), [&](const Draw& d) { return store.insert(d); });
        }));
    }
    // The same draws with a class I quote, and with a class II quote plus many new dates.
    const QString classI = program.folder.filePath(QStringLiteral("classI.csv"));
    const QString classII = program.folder.filePath(QStringLiteral("classII.csv"));
    writeBytes(classI, DrawCsv::content(daysOf(start, Shared, 0, 100000000)));
    // The 20000 extra days end on the day before start, so they do not overlap the shared 300. The
    // quotes are in cents: 500000 is 5000.00 for class II, and 100000000 above is 1000000.00 for
    // class I.
    writeBytes(classII, DrawCsv::content(daysOf(start.addDays(-20000), 20000, -1, 0) +
                                         daysOf(start, Shared, 1, 500000)));
    const QString db = program.folder.filePath(QStringLiteral("Tippora.db"));
    const QByteArray before = bytesOf(db);

    // Started before the programs, so the time covers their whole wait for the store.
    QElapsedTimer waited;
    waited.start();
    // Another writer holds the store while both start, so both wait for it and then for each other.
    std::optional<StoreLock> other;
    other.emplace(db, StoreLock::Kind::Writer, heldPastTheWait ? int(StoreLock::UntilReleased) : 1000);
    QProcess first;
    QProcess second;
    program.start(first, {QStringLiteral("--import-draws"), classIFirst ? classI : classII});
    // Makes sure the first process is running before the second is started, which gives the rows
    // their order.
    QVERIFY(first.waitForStarted());
    program.start(second, {QStringLiteral("--import-draws"), classIFirst ? classII : classI});
    // Both processes are already running, so collecting the results in turn does not make them run
    // in turn.
    const Result one = Program::finished(first);
    const Result two = Program::finished(second);
    other.reset();

    if (heldPastTheWait) {
        // Shows that the programs waited and did not give up at once. The 100 ms allow for inexact
        // timing.
        QVERIFY2(waited.elapsed() >= DrawStore::BusyTimeoutMs - 100,
                 qPrintable(QString::number(waited.elapsed())));
        for (const Result& r : {one, two}) {
            QCOMPARE(r.code, DrawsCommand::Failed);
            QCOMPARE(r.out, QString());
            QCOMPARE(r.err,
                     QStringLiteral("tippora: Tippora.db is in use by another Tippora; try again; nothing is "
                                    "imported\n"));
        }
        // Neither process has written a byte, not even for the dates that were new.
        QCOMPARE(bytesOf(db), before);
        return;
    }
    QVERIFY2(one.code == DrawsCommand::Clean, qPrintable(one.err));
    QVERIFY2(two.code == DrawsCommand::Clean, qPrintable(two.err));
    DrawStore store(program.folder.path());
    QVERIFY(store.open());
    // 300 shared and 20000 new dates make 20300. More would mean that shared draws were stored
    // twice.
    QCOMPARE(*store.count(), Shared + 20000);
    // The range includes both ends, so the last day is start plus 299.
    const Fetched<QList<Draw>> shared = store.draws(start, start.addDays(Shared - 1));
    QVERIFY(shared.ok());
    QCOMPARE(shared->size(), Shared);
    for (const Draw& d : *shared) {
        // Both quotes on the same draw: the later import added its own class and kept the one that
        // the other had stored.
        QCOMPARE(d.quotes[0], std::optional<qint64>(100000000));
        QCOMPARE(d.quotes[1], std::optional<qint64>(500000));
    }
}

void TestDrawsCommand::missingFileNameIsAUsageError()
{
    Program program;
    // The option stands without a value, so the command line is refused with code 2 and no
    // database is created.
    const ProgramResult r = program.run({QStringLiteral("--import-draws")});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(QLatin1String("import-draws")), qPrintable(r.err));
    QVERIFY(!QFile::exists(program.folder.filePath(QStringLiteral("Tippora.db"))));
    QVERIFY(program.run({QStringLiteral("--help")}).out.contains(QLatin1String("--import-draws <FILE>")));
    // An empty name is no name either.
    for (const char* option : {"--import-draws", "--export-draws"}) {
        // An empty argument does count as a value for the parser, so here the refusal has a
        // message of its own, naming the option.
        const ProgramResult empty = program.run({QString::fromLatin1(option), QString()});
        QCOMPARE(empty.code, 2);
        QCOMPARE(empty.err,
                 QStringLiteral("tippora: %1 needs the name of a file.\n").arg(QLatin1String(option)));
    }
    QVERIFY(!QFile::exists(program.folder.filePath(QStringLiteral("Tippora.db"))));
}

void TestDrawsCommand::exportMemoryStaysFlatOverAThousandTimesTheDraws()
{
    // The export writes the draws as they are read, so its memory does not grow with the history.
    verifyFlat([](int draws) -> long {
        // A new program folder for each measurement, so no draws are left over from the run
        // before. The result is the memory used, or -1 when filling or exporting failed.
        Program program;
        if (!fillDraws(program, draws))
            return -1;
        const QString file = program.folder.filePath(QStringLiteral("draws.csv"));
        // What the program prints goes to a file apart from the exported one, so the line count
        // below sees draws and header alone.
        const auto [code, kb] =
            program.measured({"--export-draws", file}, program.folder.filePath(QStringLiteral("out.txt")));
        // A header, then a line per draw.
        if (code != DrawsCommand::Clean || bytesOf(file).count('\n') != draws + 1)
            return -1;
        return kb;
    });
}

// Runs with a QCoreApplication; starting processes and using the database need no graphical
// platform.
QTEST_GUILESS_MAIN(TestDrawsCommand)
#include "tst_DrawsCommand.moc"
