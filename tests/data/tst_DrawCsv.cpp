// SPDX-License-Identifier: MIT
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "platform/core/Money.h"

#include "support/DrawMaker.h"
#include "support/FailDevice.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Writes a draw as one line, so that a whole outcome can be compared as strings. StoredWithQuote
// below becomes "2025-02-01 2 4 6 8 10 12 sz3 II=5.00". The numbers come in the order the draw
// holds them, so a row that lists them unsorted in its file also shows that reading sorts them.
QString text(const Draw& d)
{
    QStringList parts{d.date.toString(Qt::ISODate)};
    for (const int n : d.numbers)
        parts << QString::number(n);
    // A missing Superzahl is written as "sznone", which keeps it apart from a drawn 0, "sz0".
    parts << QStringLiteral("sz%1").arg(d.superzahl ? QString::number(*d.superzahl) : QStringLiteral("none"));
    for (int c = 0; c < Draw::Classes; ++c) {
        // Tests whether a quote is there, not its value: a quote of zero prints as "IX=0.00", a
        // class without a quote leaves no trace in the line.
        if (d.quotes[c])
            parts << QStringLiteral("%1=%2").arg(DrawRules::className(c), Money::plain(*d.quotes[c]));
    }
    return parts.join(QLatin1Char(' '));
}

// Every outcome of an import as lines: "insert ...", "update ...", "unchanged N", "bad L: why", "conflict L".
QStringList describe(const DrawImport& import)
{
    // The lines are grouped by kind, not by place in the file: inserts, updates, the unchanged
    // count, bad lines, conflicts. Expected lists must follow this order, even where a bad line
    // stands between two draws.
    QStringList out;
    for (const Draw& d : import.inserts)
        out << QStringLiteral("insert ") + text(d);
    for (const Draw& d : import.updates)
        out << QStringLiteral("update ") + text(d);
    // A count of zero adds no line, so an expected list without "unchanged" also demands that the
    // count is zero.
    if (import.unchanged)
        out << QStringLiteral("unchanged %1").arg(import.unchanged);
    // The reason goes in last: a percent sign with a digit that came from the file's own text is
    // then not taken for a place marker.
    for (const DrawCsvNote& n : import.bad)
        out << QStringLiteral("bad %1: %2").arg(n.line).arg(n.reason);
    for (const DrawCsvNote& n : import.conflicts)
        out << QStringLiteral("conflict %1: %2").arg(n.line).arg(n.reason);
    return out;
}

// The outcome, or "refused: why" for a file read as a whole.
QStringList describe(const std::optional<DrawImport>& import, const QString& error)
{
    // The error text counts only when there is no import; an error left behind by a successful
    // read would not show up here.
    return import ? describe(*import) : QStringList{QStringLiteral("refused: ") + error};
}

// Reads bytes from memory as a file, compared with the given stored draws. The locale is fixed to
// US English, so slash dates are read month first on whatever machine the tests run: "1/8/2025" is
// 8 January.
std::optional<DrawImport> readText(const QByteArray& bytes, const QList<Draw>& stored,
                                   const DrawCsv::Progress& progress = {}, QString* error = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Takes the error text when the caller passes no pointer, so that read() is given a real
    // string in both cases.
    QString ignored;
    return DrawCsv(QLocale(QLocale::English, QLocale::UnitedStates))
        .read(buffer, stored, error ? error : &ignored, progress);
}

// The text as a spreadsheet saves "Unicode text": UTF-16 after a byte order mark.
QByteArray utf16(const QString& text, QSysInfo::Endian order)
{
    // The byte order mark: FF FE announces the low byte first, FE FF the high byte first.
    QByteArray out = order == QSysInfo::LittleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        // Splitting by shift and mask gives the same bytes on every host. The euro sign U+20AC has
        // high byte 20 and low byte AC, so it is written AC 20 in little endian and 20 AC in big
        // endian. An ASCII character gets a zero byte as its high half, which the row without a
        // mark relies on.
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        if (order == QSysInfo::LittleEndian)
            out.append(low).append(high);
        else
            out.append(high).append(low);
    }
    return out;
}

// Has no quotes, so a line with the same numbers and Superzahl can either repeat it ("unchanged")
// or add quotes to it ("update").
const Draw Stored = makeDraw(QDate(2025, 1, 4), {3, 11, 17, 28, 40, 49}, 5);
// A stored draw with the quote of class II.
const Draw StoredWithQuote = [] {
    Draw d = makeDraw(QDate(2025, 2, 1), {2, 4, 6, 8, 10, 12}, 3);
    // The index counts classes from zero, so 1 is class II, and amounts are in hundredths: 500
    // reads as 5.00 in the expected texts.
    d.quotes[1] = 500;
    return d;
}();

// Makes valid draws with distinct dates three days apart, returned newest first, the order in
// which the store lists its draws. With 500 draws the dates end in February 1994, with 3000 in
// August 2014.
QList<Draw> manyDraws(int count)
{
    QList<Draw> out;
    for (int i = 0; i < count; ++i) {
        // From 1990 into 1994: the draws before 7 December 1991 have no Superzahl.
        const QDate date = QDate(1990, 1, 6).addDays(3 * i);
        // The six terms stay in separate ranges, 1 to 7, 10 to 18, 20, 30 to 34, 40 and 42 to 49,
        // so the numbers are ascending and distinct for every i. Draw 233, 699 days after the
        // start, still has no Superzahl; draw 234 falls on 9 December 1991 and gets 4.
        Draw d = makeDraw(date, {1 + i % 7, 10 + i % 9, 20, 30 + i % 5, 40, 42 + i % 8},
                          date < DrawRules::FirstSuperzahl ? std::nullopt : std::optional<int>(i % 10));
        // Every third draw gets a quote for class IX between 5.00 and 8.00: draw 0 gets 5.00, draw
        // 3 gets 8.00. The list thus mixes draws with and without quotes.
        if (i % 3 == 0)
            d.quotes[8] = (5 + i % 4) * 100;
        // Dates grow with i, so prepending is what turns the list newest first. Comparing it with
        // the store's list depends on this.
        out.prepend(d);
    }
    return out;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data first, to fill the
// table for the slot it is named after; that slot then runs once per row. The tests that need a
// database open their own store in a temporary folder, so they share no state and do not depend on
// their order. Most of the checks turn an import into lines with describe() and compare the whole
// list, so an extra or missing line fails as well.
class TestDrawCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dates_data();
    void dates();
    void lines_data();
    void lines();
    void quoteColumns_data();
    void quoteColumns();
    void fixtures_data();
    void fixtures();
    void overlongLineIsBadAndReadingGoesOn();
    void storesTheGoodLinesInOneTransaction();
    void cancelLeavesTheDatabaseUnchanged_data();
    void cancelLeavesTheDatabaseUnchanged();
    void exportThenImportIsAFixedPoint();
    void fileThatIsNoRegularFile();
    void aReadThatFailsStopsTheImport_data();
    void aReadThatFailsStopsTheImport();
};

// An invalid QDate in the second column stands for "no date".
void TestDrawCsv::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("dd.MM.yyyy") << "04.01.2025" << QDate(2025, 1, 4);
    QTest::newRow("d.M.yyyy") << "4.1.2025" << QDate(2025, 1, 4);
    QTest::newRow("yyyy-MM-dd") << "2025-01-04" << QDate(2025, 1, 4);
    // The two numbers are ambiguous: read day first, this would be 1 April. The US locale passed
    // by dates() makes it 4 January.
    QTest::newRow("locale short, four-digit year") << "1/4/2025" << QDate(2025, 1, 4);
    QTest::newRow("locale short, two-digit year") << "1/4/25" << QDate(2025, 1, 4);
    // Together with the row above it, this pins both sides of the century choice: 25 becomes 2025,
    // 99 becomes 1999.
    QTest::newRow("locale short, last century") << "12/31/99" << QDate(1999, 12, 31);
    // The pattern fits but the day does not exist. It must give no date instead of rolling over
    // into March.
    QTest::newRow("no such day") << "31.02.2025" << QDate();
    QTest::newRow("words") << "yesterday" << QDate();
}

void TestDrawCsv::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // parseDate() answers with an optional; value_or() turns a missing date into the invalid QDate
    // that the table uses.
    const std::optional<QDate> parsed =
        DrawCsv(QLocale(QLocale::English, QLocale::UnitedStates)).parseDate(text);
    QCOMPARE(parsed.value_or(QDate()), date);
}

// Each row is a complete file and the outcome expected from it. Line numbers in the outcomes start
// at 1 and count headers and empty lines too. The rows are read against Stored and
// StoredWithQuote, so a draw of 4 January or 1 February 2025 is compared with those, and other
// dates are new.
void TestDrawCsv::lines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("outcome");
    const QByteArray classes = "Date;N1;N2;N3;N4;N5;N6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\n";
    // The ending of a conflict with the database. A conflict between two lines of the file ends
    // with "line N is taken" instead.
    const QString kept = QStringLiteral("; the stored draw is kept");

    QTest::newRow("semicolons") << QByteArray("08.01.2025;7;9;22;31;36;44;0\r\n")
                                << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    // The numbers stand unsorted, 44 first, and must come out in ascending order.
    QTest::newRow("commas") << QByteArray("2025-01-08,44,9,22,31,36,7,0\n")
                            << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    QTest::newRow("tabs, quoted fields") << QByteArray("\"8.1.2025\"\t\"7\"\t9\t22\t31\t36\t44\t0\n")
                                         << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    // A carriage return alone also ends a line; otherwise both draws would run together into one.
    QTest::newRow("locale short date, lone CR")
        << QByteArray("1/8/2025;7;9;22;31;36;44;0\r1/11/2025;1;2;3;4;5;6;7\r")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0", "insert 2025-01-11 1 2 3 4 5 6 sz7"};
    QTest::newRow("a weekday before the date")
        << QByteArray("Tag;Datum\nMi 08.01.2025;7;9;22;31;36;44;0\n\"Sa., 11.01.2025\";1;2;3;4;5;6;7\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0", "insert 2025-01-11 1 2 3 4 5 6 sz7"};
    // The 65,535 filler bytes make the CR the last byte of the first 64 KiB and the LF the first
    // byte of the next. Taken as two line ends, the pair would move the bad line from 2 to 3.
    QTest::newRow("CR LF split between two reads")
        << (QByteArray(64 * 1024 - 1, 'x') + "\r\n01.01.2025;1;2;3\n")
        << QStringList{"bad 2: fewer than six numbers"};
    // The mark is a string literal of its own because a hex escape in C++ takes in every hex digit
    // that follows, and the D of "Datum" is one. Lines of separators or blanks alone are skipped
    // without a note.
    QTest::newRow("header and empty lines skipped")
        << QByteArray("\xEF\xBB\xBF"
                      "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;SZ\r\n\r\n;;;;\r\n"
                      "08.01.2025;7;9;22;31;36;44;0\r\n   \r\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    // Without a header that names classes, extra fields are no quotes and no error either.
    QTest::newRow("columns after the Superzahl without a class header are passed over")
        << QByteArray("08.01.2025;7;9;22;31;36;44;0;1234567;123456\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    // Both decimal styles stand in one line: "1.234.567,80" and "10000.50" are read each by its
    // own marks. The empty fields leave their classes without a quote.
    QTest::newRow("quotes under a class header")
        << QByteArray("Date;N1;N2;N3;N4;N5;N6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\n"
                      "08.01.2025;7;9;22;31;36;44;0;;1.234.567,80;10000.50;;;;;;6\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 II=1234567.80 III=10000.50 IX=6.00"};
    // One bad field refuses the whole line; no part of the draw is inserted.
    QTest::newRow("a bad number") << QByteArray("08.01.2025;7;9;22;31;36;50;0\n")
                                  << QStringList{"bad 1: number 50 is outside 1 to 49"};
    QTest::newRow("a number that is no number")
        << QByteArray("Datum\n08.01.2025;7;9;x;31;36;44;0\n") << QStringList{"bad 2: \"x\" is not a number"};
    QTest::newRow("six numbers with a repeat")
        << QByteArray("08.01.2025;7;9;22;31;9;44;0\n") << QStringList{"bad 1: number 9 is there twice"};
    QTest::newRow("five numbers") << QByteArray("08.01.2025;7;9;22;31;36\n")
                                  << QStringList{"bad 1: fewer than six numbers"};
    // In 2025 the field itself must be there. The next row has the closing semicolon, hence an
    // empty field, and is accepted as a draw without a Superzahl.
    QTest::newRow("a missing Superzahl")
        << QByteArray("08.01.2025;7;9;22;31;36;44\n") << QStringList{"bad 1: the Superzahl is missing"};
    QTest::newRow("an empty Superzahl") << QByteArray("08.01.2025;7;9;22;31;36;44;\n")
                                        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sznone"};
    // For a date before the first Superzahl the field may be left out, which would be a bad line
    // in 2025.
    QTest::newRow("no Superzahl field before there was one")
        << QByteArray("09.10.1955;3;12;13;16;23;41\n")
        << QStringList{"insert 1955-10-09 3 12 13 16 23 41 sznone"};
    // The other way round, a Superzahl given for an early date is kept and not refused.
    QTest::newRow("a Superzahl in 1991 before the first")
        << QByteArray("30.11.1991;1;2;3;4;5;6;7\n") << QStringList{"insert 1991-11-30 1 2 3 4 5 6 sz7"};
    // The empty Superzahl still takes up its column: of the two empty fields after the 6, the
    // first is the Superzahl and the second class I, so the amount belongs to class II.
    QTest::newRow("an empty Superzahl and quotes after it")
        << QByteArray("Date;N1;N2;N3;N4;N5;N6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\n01.10.1988;1;2;3;4;5;6;"
                      ";;12345.60\n")
        << QStringList{"insert 1988-10-01 1 2 3 4 5 6 sznone II=12345.60"};
    QTest::newRow("Superzahl 10") << QByteArray("08.01.2025;7;9;22;31;36;44;10\n")
                                  << QStringList{"bad 1: Superzahl 10 is outside 0 to 9"};
    QTest::newRow("not a date") << QByteArray("31.02.2025;7;9;22;31;36;44;1\n")
                                << QStringList{"bad 1: \"31.02.2025\" is not a date"};
    QTest::newRow("a bad quote") << QByteArray(
                                        "Date;N1;N2;N3;N4;N5;N6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\n"
                                        "08.01.2025;7;9;22;31;36;44;0;unknown\n")
                                 << QStringList{"bad 2: the quote of class I \"unknown\" is not an amount"};
    // The same numbers in reverse order equal the stored draw, since the order within a line
    // carries no meaning.
    QTest::newRow("the stored draw again")
        << QByteArray("04.01.2025;49;40;28;17;11;3;5\n") << QStringList{"unchanged 1"};
    // One differing number, 48 against 49, makes a conflict: the line becomes neither an insert
    // nor an update, and the reason shows both versions.
    QTest::newRow("a conflict") << QByteArray("04.01.2025;3;11;17;28;40;48;5\n")
                                << QStringList{
                                       "conflict 1: 2025-01-04 differs from the stored draw (numbers: "
                                       "3 11 17 28 40 48 in the file, 3 11 17 28 40 49 stored)" +
                                       kept};
    QTest::newRow("a conflict in the Superzahl")
        << QByteArray("04.01.2025;3;11;17;28;40;49;6\n")
        << QStringList{
               "conflict 1: 2025-01-04 differs from the stored draw (Superzahl: 6 in the file, 5 stored)" +
               kept};
    // An empty Superzahl against a stored one is a difference, not a gap to pass over.
    QTest::newRow("no Superzahl against the stored one")
        << QByteArray("04.01.2025;3;11;17;28;40;49;\n")
        << QStringList{
               "conflict 1: 2025-01-04 differs from the stored draw (Superzahl: none in the file, 5 stored)" +
               kept};
    // An update carries the complete draw with the new quote merged in, not just the change.
    QTest::newRow("the stored draw gains a quote")
        << QByteArray("Date;N1;N2;N3;N4;N5;N6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\n"
                      "04.01.2025;3;11;17;28;40;49;5;;;;;;;;;5.5\n")
        << QStringList{"update 2025-01-04 3 11 17 28 40 49 sz5 IX=5.50"};
    // The two lines write the date in different forms, so duplicates are found by the parsed date.
    // The repeat adds nothing and counts as unchanged.
    QTest::newRow("a duplicate") << QByteArray("08.01.2025;7;9;22;31;36;44;0\n2025-01-08;7;9;22;31;36;44;0\n")
                                 << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0", "unchanged 1"};
    QTest::newRow("a duplicate date with other numbers")
        << QByteArray("08.01.2025;7;9;22;31;36;44;0\n08.01.2025;7;9;22;31;36;45;0\n")
        << QStringList{
               "insert 2025-01-08 7 9 22 31 36 44 sz0",
               "conflict 2: 2025-01-08 differs from line 1 (numbers: 7 9 22 31 36 45 here, 7 9 22 31 36 "
               "44 in line 1); line 1 is taken"};

    // Weekdays before the date, as operators' exports and spreadsheets write them.
    QTest::newRow("a weekday in a field of its own")
        << QByteArray("Tag;Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;SZ\n"
                      "Mi;08.01.2025;7;9;22;31;36;44;0\nSa;11.01.2025;1;2;3;4;5;6;7\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0", "insert 2025-01-11 1 2 3 4 5 6 sz7"};
    QTest::newRow("weekdays spelt out, abbreviated, with a dot or a comma")
        << QByteArray("Samstag;11.01.2025;1;2;3;4;5;6;7\nWed.,15.01.2025;1;2;3;4;5;7;7\n"
                      "\"Sat, 18.01.2025\",1,2,3,4,5,8,7\nMittwoch, 22.01.2025;1;2;3;4;5;9;7\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7", "insert 2025-01-15 1 2 3 4 5 7 sz7",
                       "insert 2025-01-18 1 2 3 4 5 8 sz7", "insert 2025-01-22 1 2 3 4 5 9 sz7"};
    QTest::newRow("a weekday column under a class header")
        << QByteArray(
               "Tag;Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Kl. I;Kl. II;Kl. III;Kl. IV;Kl. V;Kl. VI;Kl. VII;Kl. VIII;"
               "Kl. IX\nSa;11.01.2025;1;2;3;4;5;6;7;;;;;;;;;6,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 IX=6.00"};
    // The weekday pushes every field one column to the right of its header: class IX is column 16
    // in the header and 17 in the line.
    QTest::newRow("a weekday column in the lines, not in the class header")
        << (classes + "Sa;11.01.2025;1;2;3;4;5;6;7;;;;;;;;;6,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 IX=6.00"};
    // These two columns name no class, yet their numbers are passed over by name. Under an unknown
    // title such as "Quote" a value would make the line bad, as rows further down show.
    QTest::newRow("Spiel 77 and Super 6 between the Superzahl and the quotes")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Spiel 77;Super 6;I;II;III;IV;V;VI;VII;VIII;IX\n"
                      "11.01.2025;1;2;3;4;5;6;7;1234567;123456;unbesetzt;;;;;;;;6,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 IX=6.00"};
    QTest::newRow("a weekday column in the lines only, Spiel 77 and Super 6")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Spiel 77;Super 6;I;II;III;IV;V;VI;VII;VIII;IX\n"
                      "Sa;11.01.2025;1;2;3;4;5;6;7;1234567;123456;unbesetzt;1.000.000,00;;;;;;;6,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 II=1000000.00 IX=6.00"};
    QTest::newRow("a weekday column in the header and the lines, Spiel 77 and Super 6")
        << QByteArray("Wochentag;Ziehung;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Spiel 77;Super 6;I;II;III;IV;V;VI;VII;VIII;IX\n"
                      "Sa;11.01.2025;1;2;3;4;5;6;7;1234567;123456;unbesetzt;1.000.000,00;;;;;;;6,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 II=1000000.00 IX=6.00"};
    // The class columns by their names, in any order and any number.
    QTest::newRow("two classes only")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II\n04.01.2025;3;11;17;28;40;49;5;8.000.000,00;5,00\n")
        << QStringList{"update 2025-01-04 3 11 17 28 40 49 sz5 I=8000000.00 II=5.00"};
    QTest::newRow("eight classes") << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II;III;IV;V;VI;VII;VIII\n"
                                                 "11.01.2025;1;2;3;4;5;6;7;;1.000.000,00;;;;;;12,50\n")
                                   << QStringList{
                                          "insert 2025-01-11 1 2 3 4 5 6 sz7 II=1000000.00 VIII=12.50"};
    // Quotes follow the header's titles, not their position. The outcome still lists VIII before
    // IX because text() goes through the classes in order.
    QTest::newRow("the classes reversed")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;IX;VIII;VII;VI;V;IV;III;II;I\n"
                      "11.01.2025;1;2;3;4;5;6;7;6,00;12,50;;;;;;;unbesetzt\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 VIII=12.50 IX=6.00"};
    QTest::newRow("Klasse 1 to Klasse 9")
        << QByteArray(
               "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Klasse 1;Klasse 2;Klasse 3;Klasse 4;Klasse 5;Klasse 6;Klasse 7;"
               "Klasse 8;Klasse 9\n11.01.2025;1;2;3;4;5;6;7;;1.000.000,00;;;;;;;6,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 II=1000000.00 IX=6.00"};
    // The amount under "Einsatz" is passed over, and the classes around it keep their own values:
    // 2,00 goes to class II, not 1.234.567,00.
    QTest::newRow("a word before Arabic digits, mixed, Einsatz between")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Kl. 1;Einsatz;Class 2;Rang 3;Gkl. 4;Kl.5;Spiel 77;Super 6\n"
                      "11.01.2025;1;2;3;4;5;6;7;1,00;1.234.567,00;2,00;3,00;4,00;5,00;1234567;123456\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 I=1.00 II=2.00 III=3.00 IV=4.00 V=5.00"};
    QTest::newRow("a weekday column in the lines only, some classes in any order")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Spiel 77;IX;II\n"
                      "Sa;11.01.2025;1;2;3;4;5;6;7;1234567;6,00;1.000.000,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 II=1000000.00 IX=6.00"};
    // A quote that no class can take is refused with the line, never dropped.
    QTest::newRow("a quote under a class beyond IX")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Klasse 9;Klasse 10\n"
                      "11.01.2025;1;2;3;4;5;6;7;6,00;\n08.01.2025;7;9;22;31;36;44;0;6,00;3,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 IX=6.00",
                       "bad 3: \"3,00\" stands under \"Klasse 10\", which names no class I to IX"};
    QTest::newRow("quotes under no class at all")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Quote;Quote\n11.01.2025;1;2;3;4;5;6;7;unbesetzt;-\n"
                      "08.01.2025;7;9;22;31;36;44;0;8.000.000,00;5,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7",
                       "bad 3: \"8.000.000,00\" stands under \"Quote\", which names no class I to IX"};
    // The second column has no class left to fill, so its amount refuses the line instead of
    // replacing the first one.
    QTest::newRow("a class named twice")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;Kl. I\n08.01.2025;7;9;22;31;36;44;0;8.000.000,00;5,00\n")
        << QStringList{"bad 2: \"5,00\" stands under \"Kl. I\", a second column of class I"};
    QTest::newRow("a weekday before a stored draw")
        << QByteArray("Sa;04.01.2025;3;11;17;28;40;49;5\n") << QStringList{"unchanged 1"};

    // Before the first draw, headers; after it, every line is a draw or a bad line.
    QTest::newRow("title lines before the draws, one with a digit")
        << QByteArray("6 aus 49\nLottozahlen 2025\nSa;xx.yy.2020;1;2\n08.01.2025;7;9;22;31;36;44;0\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    // A date with nothing after it is not reported as a draw with missing numbers, and the class
    // header below it is still found.
    QTest::newRow("the export's date above the class header")
        << ("Stand:;10.01.2025\n10.01.2025\n" + classes + "08.01.2025;7;9;22;31;36;44;0;;;;;;;;;5\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 IX=5.00"};
    QTest::newRow("broken lines between draws")
        << QByteArray("08.01.2025;7;9;22;31;36;44;0\nhello world\nx03.01.2026;1;2;3;4;5;6;7\n"
                      "Sa;xx.yy.2020;1;2;3;4;5;6;7\n\n11.01.2025;1;2;3;4;5;6;7\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0", "insert 2025-01-11 1 2 3 4 5 6 sz7",
                       "bad 2: \"hello world\" is not a date", "bad 3: \"x03.01.2026\" is not a date",
                       "bad 4: \"xx.yy.2020\" is not a date"};
    // The later header is a bad line and does not replace the first one; otherwise the 6 in the
    // last line would lose its class.
    QTest::newRow("a header after the first draw keeps the quote columns")
        << (classes + "08.01.2025;7;9;22;31;36;44;0;;;;;;;;;5\nDatum;Zahl 1;Zahl 2\n" +
            "11.01.2025;1;2;3;4;5;6;7;;;;;;;;;6\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 IX=5.00",
                       "insert 2025-01-11 1 2 3 4 5 6 sz7 IX=6.00", "bad 3: \"Datum\" is not a date"};

    // Quote columns as operators print them.
    QTest::newRow("words for a class nobody won")
        << (classes + "08.01.2025;7;9;22;31;36;44;0;unbesetzt;Jackpot;nicht besetzt;not won;-;;"
                      "\xE2\x80\x93;NICHT  BESETZT;12,10\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 IX=12.10"};
    // The bytes E2 82 AC are the euro sign in UTF-8. The last amount, 0,00, is a quote of zero and
    // is kept, unlike the words for "nobody won" in the row above.
    QTest::newRow("currency before or after the amount")
        << (classes + "08.01.2025;7;9;22;31;36;44;0;;1000,00 \xE2\x82\xAC;\xE2\x82\xAC 1.234,50;EUR 99;"
                      "12.5 EUR;$5.50;3,00\xE2\x82\xAC;10 Euro;0,00\n")
        << QStringList{
               "insert 2025-01-08 7 9 22 31 36 44 sz0 II=1000.00 III=1234.50 IV=99.00 V=12.50 VI=5.50 "
               "VII=3.00 VIII=10.00 IX=0.00"};
    // "1,005" could mean 1005 or a rounded 1.01; it is refused rather than guessed.
    QTest::newRow("three decimals") << (classes + "08.01.2025;7;9;22;31;36;44;0;;;;;;;;;1,005\n")
                                    << QStringList{"bad 2: the quote of class IX \"1,005\" has more than two "
                                                   "decimals"};
    QTest::newRow("three decimals after a thousands mark")
        << (classes + "08.01.2025;7;9;22;31;36;44;0;;;;;;;;1.234,567\n")
        << QStringList{"bad 2: the quote of class VIII \"1.234,567\" has more than two decimals"};
    // The limit itself is allowed, and the next row goes one hundredth above it. In hundredths it
    // is 100,000,000,000, more than a 32-bit integer holds.
    QTest::newRow("the highest quote")
        << (classes + "08.01.2025;7;9;22;31;36;44;0;1.000.000.000,00\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 I=1000000000.00"};
    QTest::newRow("a quote above the highest")
        << (classes + "08.01.2025;7;9;22;31;36;44;0;1.000.000.000,01\n")
        << QStringList{"bad 2: the quote of class I \"1.000.000.000,01\" is more than 1,000,000,000.00"};
    QTest::newRow("a word and an amount")
        << (classes + "08.01.2025;7;9;22;31;36;44;0;;ca. 5,00\n")
        << QStringList{"bad 2: the quote of class II \"ca. 5,00\" is not an "
                       "amount"};
    QTest::newRow("a quoted amount with the comma separator")
        << QByteArray("Date,N1,N2,N3,N4,N5,N6,Superzahl,I,II,III,IV,V,VI,VII,VIII,IX\n"
                      "08.01.2025,7,9,22,31,36,44,0,,,,,,,,\"1.234,50\",\"6,00\"\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 VIII=1234.50 IX=6.00"};

    // One date twice in the file.
    QTest::newRow("a duplicate that completes the quotes")
        << (classes + "08.01.2025;7;9;22;31;36;44;0;;;;;;;;;5\n08.01.2025;7;9;22;31;36;44;0;;6,00\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 II=6.00 IX=5.00"};
    // The first line alone would be unchanged, but the second adds a quote to the same stored
    // draw. The date ends up as one update, without an "unchanged" line beside it.
    QTest::newRow("a duplicate that completes a stored draw")
        << (classes + "04.01.2025;3;11;17;28;40;49;5\n04.01.2025;3;11;17;28;40;49;5;;6,00\n")
        << QStringList{"update 2025-01-04 3 11 17 28 40 49 sz5 II=6.00"};
    QTest::newRow("a duplicate with another quote")
        << (classes + "08.01.2025;7;9;22;31;36;44;0;;5,00\n08.01.2025;7;9;22;31;36;44;0;;6,00;7,00\n")
        << QStringList{
               "insert 2025-01-08 7 9 22 31 36 44 sz0 II=5.00",
               "conflict 3: 2025-01-08 differs from line 2 (quote of class II: 6.00 here, 5.00 in line 2); "
               "line 2 is taken"};
    QTest::newRow("a duplicate with another Superzahl")
        << QByteArray("08.01.2025;7;9;22;31;36;44;0\n08.01.2025;7;9;22;31;36;44;1\n")
        << QStringList{
               "insert 2025-01-08 7 9 22 31 36 44 sz0",
               "conflict 2: 2025-01-08 differs from line 1 (Superzahl: 1 here, 0 in line 1); line 1 is "
               "taken"};
    // A missing quote is filled in from the other line, but a missing Superzahl is a
    // contradiction.
    QTest::newRow("a duplicate without the Superzahl")
        << QByteArray("08.01.2025;7;9;22;31;36;44;5\n08.01.2025;7;9;22;31;36;44;\n")
        << QStringList{
               "insert 2025-01-08 7 9 22 31 36 44 sz5",
               "conflict 2: 2025-01-08 differs from line 1 (Superzahl: none here, 5 in line 1); line 1 is "
               "taken"};
    QTest::newRow("a quote against the stored one")
        << (classes + "01.02.2025;2;4;6;8;10;12;3;;6,00\n")
        << QStringList{
               "conflict 2: 2025-02-01 differs from the stored draw (quote of class II: 6.00 in the file, "
               "5.00 stored)" +
               kept};
    // The 5,00 agrees with the stored quote, so the line may add class III; the update shows both.
    QTest::newRow("the stored quote again, another added")
        << (classes + "01.02.2025;2;4;6;8;10;12;3;;5,00;7,00\n")
        << QStringList{"update 2025-02-01 2 4 6 8 10 12 sz3 II=5.00 III=7.00"};
    QTest::newRow("a second line's quote against the stored one")
        << (classes + "01.02.2025;2;4;6;8;10;12;3;;;8\n01.02.2025;2;4;6;8;10;12;3;;6\n")
        << QStringList{
               "conflict 3: 2025-02-01 differs from the stored draw (quote of class II: 6.00 in the file, "
               "5.00 stored)" +
               kept};

    // Encodings.
    const QString twoDraws = QStringLiteral("Ziehung am;Zahlen\r\n08.01.2025;7;9;22;31;36;44;0\r\n"
                                            "Sa;11.01.2025;1;2;3;4;5;6;7\r\n");
    // Both byte orders must give the same result, so the rows share one expected list.
    const QStringList bothInserted = {"insert 2025-01-08 7 9 22 31 36 44 sz0",
                                      "insert 2025-01-11 1 2 3 4 5 6 sz7"};
    QTest::newRow("UTF-16 LE after its mark") << utf16(twoDraws, QSysInfo::LittleEndian) << bothInserted;
    QTest::newRow("UTF-16 BE after its mark") << utf16(twoDraws, QSysInfo::BigEndian) << bothInserted;
    QTest::newRow("UTF-16 with quotes and the euro sign")
        << utf16(QString::fromLatin1(classes) +
                     QStringLiteral("08.01.2025;7;9;22;31;36;44;0;;1.000,00 \u20AC\n"),
                 QSysInfo::LittleEndian)
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 II=1000.00"};
    // In Windows-1252 the byte FC is the u umlaut and 80 the euro sign. Neither byte can stand
    // alone like this in UTF-8, so the file has to be read in the other encoding.
    QTest::newRow("Windows-1252: the euro sign and umlauts")
        << (QByteArray("Ziehungstag f\xFCr 6 aus 49;Zahlen;;;;;;Superzahl;Gewinnklasse I;Gewinnklasse "
                       "II;Gewinnklasse III;"
                       "Gewinnklasse IV;Gewinnklasse V;Gewinnklasse VI;Gewinnklasse VII;Gewinnklasse VIII;"
                       "Gewinnklasse IX\r\nSa;08.01.2025;7;9;22;31;36;44;0;unbesetzt;1.000,00 \x80;;;;;;;"
                       "6,00 \x80\r\n"))
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 II=1000.00 IX=6.00"};

    // Bytes that hold no draws are refused as a whole.
    QTest::newRow("NUL bytes") << (QByteArray("08.01.2025;7;9;22;31;36;44;0\nPK") + QByteArray(2, '\0') +
                                   "\n")
                               << QStringList{
                                      "refused: The file holds no draws: it is no text file (line 2 holds "
                                      "NUL bytes)."};
    QTest::newRow("UTF-16 without its mark")
        << utf16(twoDraws, QSysInfo::LittleEndian).mid(2)
        << QStringList{"refused: The file holds no draws: it is no text file (line 1 holds NUL bytes)."};
    const QString noDraws =
        QStringLiteral("refused: The file holds no draws: no line starts with a date followed "
                       "by six numbers and the Superzahl.");
    QTest::newRow("headers only") << QByteArray("Datum;Zahl 1\nhello world\n") << QStringList{noDraws};
    QTest::newRow("an empty file") << QByteArray() << QStringList{noDraws};
    // With no draw before it, an overlong line is not listed as bad; the file is refused for
    // holding no draws. After a draw the same kind of line gets a note, see
    // overlongLineIsBadAndReadingGoesOn().
    QTest::newRow("one overlong line") << QByteArray(DrawCsv::MaxLineBytes + 1, 'x') << QStringList{noDraws};
}

void TestDrawCsv::lines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, outcome);
    QString error;
    // The error is passed along because some rows expect a refusal, which describe() builds from
    // that text.
    const std::optional<DrawImport> import = readText(file, {Stored, StoredWithQuote}, {}, &error);
    QCOMPARE(describe(import, error), outcome);
}

// Files as operators' sites and spreadsheets write them: the quotes come from the columns the header
// names, moved with the line's date column, and the import stores what the preview showed.
void TestDrawCsv::quoteColumns_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("outcome");
    // The file has the newer draw first and the outcome keeps that order: inserts follow the file
    // and are not sorted by date.
    QTest::newRow("an operator's export: byte order mark, semicolons, CR LF, grouped amounts")
        << QByteArray("\xEF\xBB\xBF"
                      "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Kl. I;Kl. II;Kl. III;Kl. IV;Kl. V;Kl. VI;Kl. VII;Kl. VIII;"
                      "Kl. IX\r\n"
                      "11.01.2025;2;13;19;27;38;45;8;9.876.543,20;1.098.765,40;12.345,60;4.567,80;234,50;"
                      "52,10;23,40;12,20;6,00\r\n"
                      "08.01.2025;7;9;22;31;36;44;0;unbesetzt;;8.765,40;2.345,60;187,90;39,80;19,40;10,50;"
                      "5,00\r\n")
        << QStringList{"insert 2025-01-11 2 13 19 27 38 45 sz8 I=9876543.20 II=1098765.40 III=12345.60 "
                       "IV=4567.80 V=234.50 VI=52.10 VII=23.40 VIII=12.20 IX=6.00",
                       "insert 2025-01-08 7 9 22 31 36 44 sz0 III=8765.40 IV=2345.60 V=187.90 VI=39.80 "
                       "VII=19.40 VIII=10.50 IX=5.00"};
    // Here a comma separates both fields and thousands, so the quotation marks must be honoured
    // before the line is split. "01/11/2025" is 11 January because of the US locale.
    QTest::newRow("a spreadsheet's CSV: commas, every text quoted, amounts grouped with commas")
        << QByteArray("\"Date\",\"N1\",\"N2\",\"N3\",\"N4\",\"N5\",\"N6\",\"Superzahl\",\"Class 1\","
                      "\"Class 2\",\"Class 9\"\r\n"
                      "\"01/11/2025\",2,13,19,27,38,45,8,\"9,876,543.20\",\"1,098,765.40\",\"6.00\"\r\n")
        << QStringList{"insert 2025-01-11 2 13 19 27 38 45 sz8 I=9876543.20 II=1098765.40 IX=6.00"};
    // The second class column is III, not II: counting columns from the first class would put
    // 9.000,00 in the wrong place.
    QTest::newRow("a class the header leaves out")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;III\n11.01.2025;1;2;3;4;5;6;7;8.000.000,00;9.000,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 I=8000000.00 III=9000.00"};
    // Fields missing at the end of a line count as empty; the second draw has no quote field at
    // all and is still complete.
    QTest::newRow("a line that ends before its last quote columns")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II;III;IV;V;VI;VII;VIII;IX\n"
                      "11.01.2025;1;2;3;4;5;6;7;;5,00\n08.01.2025;7;9;22;31;36;44;0\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 II=5.00", "insert 2025-01-08 7 9 22 31 36 44 sz0"};
    QTest::newRow("a weekday field in the lines only: the quotes one column further right")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II\r\nSa;11.01.2025;1;2;3;4;5;6;7;8.000.000,00;5,00\r\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 I=8000000.00 II=5.00"};
    // The opposite shift: the date is at column 1 in the header and 0 in the line, so class I,
    // titled at column 9, is read from column 8.
    QTest::newRow("a weekday column in the header only: the quotes one column further left")
        << QByteArray("Tag;Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II;III;IV;V;VI;VII;VIII;IX\r\n"
                      "11.01.2025;1;2;3;4;5;6;7;;1.000.000,00;;;;;;;6,00\r\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 II=1000000.00 IX=6.00"};
    QTest::newRow("a weekday column in the header, the weekday in the lines' date field")
        << QByteArray("Tag;Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II\n\"Sa., 11.01.2025\";1;2;3;4;5;6;7;;5,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 II=5.00"};
    // The shift differs from line to line, 0, 1 and 0 again, so it cannot be worked out once and
    // kept for the file.
    QTest::newRow("lines with and without a weekday under one header")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II\n11.01.2025;1;2;3;4;5;6;7;8.000.000,00;5,00\n"
                      "Mi;15.01.2025;1;2;3;4;5;7;7;7.000.000,00;4,00\n18.01.2025;1;2;3;4;5;8;7;;3,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 I=8000000.00 II=5.00",
                       "insert 2025-01-15 1 2 3 4 5 7 sz7 I=7000000.00 II=4.00",
                       "insert 2025-01-18 1 2 3 4 5 8 sz7 II=3.00"};
    QTest::newRow("a header that does not say where its date stands, lines without a weekday")
        << QByteArray("Ziehung;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II\n11.01.2025;1;2;3;4;5;6;7;8.000.000,00;5,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 I=8000000.00 II=5.00"};
    // "Ziehung" may title a date or something else, so the header gives no sure date column to
    // measure from. This row and the one before it expect the same quotes with and without the
    // weekday.
    QTest::newRow("a header that does not say where its date stands, a weekday in the lines")
        << QByteArray("Ziehung;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II\nSa;11.01.2025;1;2;3;4;5;6;7;8.000.000,00;5,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 I=8000000.00 II=5.00"};
    QTest::newRow("a column that names no class moves with the classes")
        << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;Quote;I\nSa;11.01.2025;1;2;3;4;5;6;7;;8.000.000,00\n"
                      "Mi;15.01.2025;1;2;3;4;5;7;7;5,00;7.000.000,00\n")
        << QStringList{"insert 2025-01-11 1 2 3 4 5 6 sz7 I=8000000.00",
                       "bad 3: \"5,00\" stands under \"Quote\", which names no class I to IX"};
}

// The preview shows it, and the import through the store's staging stores the same draws.
void TestDrawCsv::quoteColumns()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, outcome);
    QString error;
    // Reading against an empty list turns each good line into an insert, which makes the outcome
    // comparable with what the empty store holds afterwards.
    QCOMPARE(describe(readText(file, {}, {}, &error), error), outcome);

    // Declared before the store, so it is destroyed after it: the database is closed before its
    // folder is removed.
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    QBuffer device;
    device.setData(file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // The store reads the device through the same kind of reader and keeps the result staged.
    // importStaged() then turns what is staged into stored draws, so the two calls must come in
    // this order.
    QVERIFY2(store.stageDevice(DrawCsv(QLocale(QLocale::English, QLocale::UnitedStates)), device,
                               QStringLiteral("draws.csv"), &error),
             qPrintable(error));
    QCOMPARE(store.importStaged().outcome, DrawImportResult::Outcome::Stored);
    QStringList stored;
    // Held: a range-for over *store.draws() would read the list after the temporary holding it is gone.
    const auto draws = store.draws();
    QVERIFY(draws.ok());
    for (const Draw& d : *draws)
        stored << QStringLiteral("insert ") + text(d);
    // Some rows expect bad lines too. Those are not stored, so only the insert lines are compared
    // with the database.
    QStringList inserts = outcome.filter(QRegularExpression(QStringLiteral("^insert ")));
    // The store and the file may list the draws in different orders. Sorting both as text is
    // enough, since every line starts with "insert" and an ISO date.
    std::sort(stored.begin(), stored.end());
    std::sort(inserts.begin(), inserts.end());
    QCOMPARE(stored, inserts);
}

void TestDrawCsv::fixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("outcome");
    QTest::newRow("a weekday export with quotes and euro signs")
        << "weekday-export-with-quotes.csv"
        << QStringList{
               "insert 2025-01-04 3 11 17 28 40 49 sz5 II=512345.60 III=10234.50 IV=3456.70 V=201.30 "
               "VI=45.60 VII=21.70 VIII=11.00 IX=6.00",
               "insert 2025-01-08 7 9 22 31 36 44 sz0 III=8765.40 IV=2345.60 V=187.90 VI=39.80 VII=19.40 "
               "VIII=10.50 IX=5.00",
               "insert 2025-01-11 2 13 19 27 38 45 sz8 I=9876543.20 II=1098765.40 III=12345.60 "
               "IV=4567.80 V=234.50 VI=52.10 VII=23.40 VIII=12.20 IX=6.00",
               "insert 2025-01-15 5 16 23 34 41 47 sz3 III=9123.40 IV=2987.60 V=176.50 VI=41.20 "
               "VII=20.10 VIII=10.90 IX=5.00"};
    QTest::newRow("UTF-16 LE with its byte order mark")
        << "utf16le-with-bom-two-draws.csv"
        << QStringList{"insert 2025-01-04 3 11 17 28 40 49 sz5", "insert 2025-01-08 7 9 22 31 36 44 sz0"};
    // Pins the change around the first Superzahl: 4 December 1991 has none, 7 December has 7, and
    // 11 December has a drawn 0 that must not be taken for a missing one.
    QTest::newRow("Sundays and Saturdays before the Superzahl, then with it")
        << "history-before-and-after-the-superzahl.csv"
        << QStringList{
               "insert 1955-10-09 3 12 13 16 23 41 sznone", "insert 1955-10-16 3 12 18 30 32 49 sznone",
               "insert 1964-12-26 5 9 21 27 30 44 sznone",  "insert 1982-12-01 2 15 19 34 40 46 sznone",
               "insert 1991-11-30 8 11 24 29 37 45 sznone", "insert 1991-12-04 1 6 17 22 38 43 sznone",
               "insert 1991-12-07 4 10 20 33 39 48 sz7",    "insert 1991-12-11 12 14 25 28 31 47 sz0",
               "insert 2025-01-04 3 11 17 28 40 49 sz5"};
    QTest::newRow("Windows-1252 with euro signs and umlauts")
        << "windows-1252-euro-signs-and-umlauts.csv"
        << QStringList{
               "insert 2025-01-04 3 11 17 28 40 49 sz5 II=512345.60 III=10234.50 IV=3456.70 V=201.30 "
               "VI=45.60 VII=21.70 VIII=11.00 IX=6.00",
               "insert 2025-01-08 7 9 22 31 36 44 sz0 III=8765.40 IV=2345.60 V=187.90 VI=39.80 VII=19.40 "
               "VIII=10.50 IX=5.00"};
}

// Reads real files from disk under a German locale, while the rows built in memory use a US one.
// The stored list is empty, so each draw appears as an insert.
void TestDrawCsv::fixtures()
{
    QFETCH(QString, name);
    QFETCH(QStringList, outcome);
    QString error;
    const std::optional<DrawImport> import = DrawCsv(QLocale(QLocale::German, QLocale::Germany))
                                                 .readFile(QFINDTESTDATA("fixtures/" + name), {}, &error);
    QCOMPARE(describe(import, error), outcome);
}

void TestDrawCsv::overlongLineIsBadAndReadingGoesOn()
{
    // A draw comes first because only then is the overlong line reported as bad. The draw after it
    // shows that reading finds the next line end and carries on.
    const QByteArray file = "08.01.2025;7;9;22;31;36;44;0\n" + QByteArray(DrawCsv::MaxLineBytes + 10, '1') +
                            "\n11.01.2025;1;2;3;4;5;6;7\n";
    const std::optional<DrawImport> import = readText(file, {});
    QVERIFY(import);
    QCOMPARE(describe(*import),
             QStringList({"insert 2025-01-08 7 9 22 31 36 44 sz0", "insert 2025-01-11 1 2 3 4 5 6 sz7",
                          "bad 2: the line is longer than 65536 bytes"}));
}

void TestDrawCsv::storesTheGoodLinesInOneTransaction()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    // Stored before the file is read, so that the one line of the fixture that repeats this draw
    // is counted as unchanged.
    QVERIFY(store.insert(Stored));
    QString error;
    const std::optional<DrawImport> import =
        DrawCsv().readFile(QFINDTESTDATA("fixtures/made-up-draws.csv"), *store.draws(), &error);
    QVERIFY2(import, qPrintable(error));
    QCOMPARE(import->imported(), 9);
    QCOMPARE(import->unchanged, 1);
    QVERIFY(import->bad.isEmpty());
    QCOMPARE(store.importDraws(*import).outcome, DrawImportResult::Outcome::Stored);
    // The one draw stored beforehand plus the nine imported make ten; the unchanged line adds no
    // second copy.
    QCOMPARE(*store.count(), 10);
    // The store lists the newest draw first, so the front is the latest date of the fixture.
    QCOMPARE(store.draws()->front(), makeDraw(QDate(2025, 2, 5), {10, 20, 30, 40, 45, 49}, 6));
}

void TestDrawCsv::cancelLeavesTheDatabaseUnchanged_data()
{
    QTest::addColumn<bool>("whileReading");
    QTest::newRow("while reading") << true;
    QTest::newRow("while storing") << false;
}

void TestDrawCsv::cancelLeavesTheDatabaseUnchanged()
{
    QFETCH(bool, whileReading);
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    QVERIFY(store.insert(Stored));
    const QByteArray file = DrawCsv::content(manyDraws(3000));
    // The database file's bytes, taken after the first insert and before the import, for the
    // comparison at the end.
    const QByteArray before = [&] {
        QFile f(store.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    int calls = 0;
    // Returning false asks to cancel. The first two calls return true and the third false, so the
    // work has begun when it is stopped. The 3000 draws are there to make the work long enough for
    // three calls.
    const DrawCsv::Progress cancelSoon = [&](qint64, qint64) { return ++calls < 3; };
    // When storing is to be cancelled, reading gets no callback, so the counter is still 0 when
    // importDraws() starts.
    const std::optional<DrawImport> import =
        readText(file, *store.draws(), whileReading ? cancelSoon : nullptr);
    if (whileReading) {
        QVERIFY(!import);
    } else {
        QVERIFY(import);
        QCOMPARE(import->imported(), 3000);
        QCOMPARE(store.importDraws(*import, cancelSoon).outcome, DrawImportResult::Outcome::Cancelled);
    }
    // Exactly three: the callback was reached often enough and was not called again after it said
    // stop.
    QCOMPARE(calls, 3);
    QCOMPARE(*store.draws(), QList<Draw>({Stored}));
    QFile after(store.path());
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Stricter than comparing the draws: even the file on disk must be byte for byte what it was.
    QCOMPARE(after.readAll(), before);
}

void TestDrawCsv::exportThenImportIsAFixedPoint()
{
    QTemporaryDir folder;
    // 500 draws reach from before the first Superzahl to after it, with and without quotes, so the
    // export has to carry missing values as well.
    const QList<Draw> draws = manyDraws(500);
    {
        // The block closes the first store before the second half begins; the exported file stays
        // in the folder.
        DrawStore store(folder.path());
        QVERIFY(store.open());
        QVERIFY(store.transaction([&] {
            // Stops at the first insert that fails and returns false, which also fails the check
            // on the transaction.
            return std::all_of(draws.begin(), draws.end(), [&](const Draw& d) { return store.insert(d); });
        }));
        QString error;
        // Hands the draws to the writer one by one instead of as a list. The two invalid dates set
        // no limits. The order matters: the last check compares this file with content() of a list
        // that is newest first.
        const auto newestFirst = [&](const std::function<bool(const Draw&)>& write) {
            return store.forEach(QDate(), QDate(), write, DrawStore::Order::NewestFirst);
        };
        QVERIFY2(DrawCsv::writeFile(folder.filePath("export.csv"), newestFirst, &error), qPrintable(error));
        // Into the same database: nothing changes.
        const std::optional<DrawImport> again =
            DrawCsv().readFile(folder.filePath("export.csv"), *store.draws(), &error);
        QVERIFY(again);
        // No update and no conflict among the 500, so quotes and missing Superzahlen survive the
        // way out and back.
        QCOMPARE(describe(*again), QStringList({"unchanged 500"}));
    }
    // Into an empty one: the same draws, and the same file once more.
    QTemporaryDir other;
    DrawStore fresh(other.path());
    QVERIFY(fresh.open());
    QString error;
    const std::optional<DrawImport> import = DrawCsv().readFile(folder.filePath("export.csv"), {}, &error);
    QVERIFY(import);
    QCOMPARE(fresh.importDraws(*import).outcome, DrawImportResult::Outcome::Stored);
    // The comparison includes the order, and works because manyDraws() is newest first like the
    // store's list.
    QCOMPARE(*fresh.draws(), draws);
    QFile first(folder.filePath("export.csv"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    // The file was written draw by draw and this text is made from a list; both ways must give the
    // same bytes.
    QCOMPARE(DrawCsv::content(*fresh.draws()), first.readAll());
}

// Two different refusals: the folder exists but is not a file, and the other path does not exist.
// Each must return no import and say its own reason.
void TestDrawCsv::fileThatIsNoRegularFile()
{
    QTemporaryDir folder;
    QString error;
    QVERIFY(!DrawCsv().readFile(folder.path(), {}, &error));
    QVERIFY2(error.contains(QLatin1String("not a regular file")), qPrintable(error));
    QVERIFY(!DrawCsv().readFile(folder.filePath("missing.csv"), {}, &error));
    QVERIFY2(error.contains(QLatin1String("does not exist")), qPrintable(error));
}

void TestDrawCsv::aReadThatFailsStopsTheImport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("failAfter"); // bytes read before every read fails; -1: none fails
    const QByteArray bytes =
        DrawCsv::content({makeDraw(QDate(2025, 1, 11), {1, 2, 3, 4, 5, 6}, 7),
                          makeDraw(QDate(2025, 1, 8), {7, 9, 22, 31, 36, 44}, 0), Stored});
    // The start of the second draw, so that header and first draw have been read completely when
    // the failure comes. It relies on content() writing dates as dd.MM.yyyy; were the text not
    // found, indexOf() would give -1 and the row would expect success.
    const qint64 firstDraw = bytes.indexOf("08.01.2025");
    QTest::newRow("before the first byte") << bytes << qint64(0);
    QTest::newRow("in the header") << bytes << qint64(10);
    QTest::newRow("after the first draw") << bytes << firstDraw;
    // Twelve bytes further is past the ten-character date and within the numbers.
    QTest::newRow("in the middle of a draw") << bytes << firstDraw + 12;
    // Every byte has arrived, but the read that would meet the end fails. A complete-looking file
    // must still not count as one.
    QTest::newRow("at the end of the file") << bytes << qint64(bytes.size());
    QTest::newRow("no read fails") << bytes << qint64(-1);
}

// A disk that gives up in the middle of the file: what came before is no import, and the player is told why.
void TestDrawCsv::aReadThatFailsStopsTheImport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, failAfter);
    // One more than the size is a limit the device cannot reach, so no read fails.
    const qint64 limit = failAfter < 0 ? bytes.size() + 1 : failAfter;
    // The common end of both messages. read() puts "The file" before it, stageDevice() the name it
    // was given.
    const QString refusal = QStringLiteral(" cannot be read: ") + QLatin1String(FailDevice::Reason);

    QString error;
    FailDevice preview(bytes, limit);
    const std::optional<DrawImport> read = DrawCsv().read(preview, {}, &error);
    QCOMPARE(read.has_value(), failAfter < 0);
    QCOMPARE(error, failAfter < 0 ? QString() : QStringLiteral("The file") + refusal);

    // The import itself, through the store: nothing of the file is stored.
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    // A second device, because the first has been read up to its failure or its end.
    FailDevice file(bytes, limit);
    error.clear();
    const std::optional<DrawImport> staged =
        store.stageDevice(DrawCsv(), file, QStringLiteral("draws.csv"), &error);
    QCOMPARE(staged.has_value(), failAfter < 0);
    QCOMPARE(error, failAfter < 0 ? QString() : QStringLiteral("draws.csv") + refusal);
    // Called even when staging failed: it must then answer Failed and must not store the draws
    // that were read before the error.
    const DrawImportResult result = store.importStaged();
    QCOMPARE(result.outcome,
             failAfter < 0 ? DrawImportResult::Outcome::Stored : DrawImportResult::Outcome::Failed);
    // All three draws or none; a store with one or two would mean that part of a broken file got
    // in.
    QCOMPARE(*store.count(), failAfter < 0 ? 3 : 0);
}

// Runs the tests with a core application and no GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDrawCsv)
#include "tst_DrawCsv.moc"
