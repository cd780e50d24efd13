// SPDX-License-Identifier: MIT
#include "data/DrawCsv.h"
#include "data/DrawStore.h"

#include "support/DrawMaker.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString text(const Draw& d)
{
    QStringList parts{d.date.toString(Qt::ISODate)};
    for (const int n : d.numbers)
        parts << QString::number(n);
    parts << QStringLiteral("sz%1").arg(d.superzahl);
    for (int c = 0; c < Draw::Classes; ++c) {
        if (d.quotes[c])
            parts << QStringLiteral("%1=%2").arg(DrawRules::className(c)).arg(*d.quotes[c], 0, 'f', 2);
    }
    return parts.join(QLatin1Char(' '));
}

// Every outcome of an import as lines: "insert ...", "update ...", "unchanged N", "bad L: why", "conflict L".
QStringList describe(const DrawImport& import)
{
    QStringList out;
    for (const Draw& d : import.inserts)
        out << QStringLiteral("insert ") + text(d);
    for (const Draw& d : import.updates)
        out << QStringLiteral("update ") + text(d);
    if (import.unchanged)
        out << QStringLiteral("unchanged %1").arg(import.unchanged);
    for (const DrawCsvNote& n : import.bad)
        out << QStringLiteral("bad %1: %2").arg(n.line).arg(n.reason);
    for (const DrawCsvNote& n : import.conflicts)
        out << QStringLiteral("conflict %1: %2").arg(n.line).arg(n.reason);
    return out;
}

std::optional<DrawImport> readText(const QByteArray& bytes, const QList<Draw>& stored,
                                   const DrawCsv::Progress& progress = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return DrawCsv(QLocale(QLocale::English, QLocale::UnitedStates)).read(buffer, stored, progress);
}

const Draw Stored = makeDraw(QDate(2025, 1, 4), {3, 11, 17, 28, 40, 49}, 5);

QList<Draw> manyDraws(int count)
{
    QList<Draw> out;
    for (int i = 0; i < count; ++i) {
        Draw d = makeDraw(QDate(1990, 1, 6).addDays(3 * i),
                          {1 + i % 7, 10 + i % 9, 20, 30 + i % 5, 40, 42 + i % 8}, i % 10);
        if (i % 3 == 0)
            d.quotes[8] = 5 + i % 4;
        out.prepend(d);
    }
    return out;
}
} // namespace

class TestDrawCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dates_data();
    void dates();
    void lines_data();
    void lines();
    void overlongLineIsBadAndReadingGoesOn();
    void storesTheGoodLinesInOneTransaction();
    void cancelLeavesTheDatabaseUnchanged_data();
    void cancelLeavesTheDatabaseUnchanged();
    void exportThenImportIsAFixedPoint();
    void fileThatIsNoRegularFile();
};

void TestDrawCsv::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("dd.MM.yyyy") << "04.01.2025" << QDate(2025, 1, 4);
    QTest::newRow("d.M.yyyy") << "4.1.2025" << QDate(2025, 1, 4);
    QTest::newRow("yyyy-MM-dd") << "2025-01-04" << QDate(2025, 1, 4);
    QTest::newRow("locale short, four-digit year") << "1/4/2025" << QDate(2025, 1, 4);
    QTest::newRow("locale short, two-digit year") << "1/4/25" << QDate(2025, 1, 4);
    QTest::newRow("locale short, last century") << "12/31/99" << QDate(1999, 12, 31);
    QTest::newRow("no such day") << "31.02.2025" << QDate();
    QTest::newRow("words") << "yesterday" << QDate();
}

void TestDrawCsv::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const std::optional<QDate> parsed =
        DrawCsv(QLocale(QLocale::English, QLocale::UnitedStates)).parseDate(text);
    QCOMPARE(parsed.value_or(QDate()), date);
}

void TestDrawCsv::lines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("outcome");
    const QString storedAs =
        QStringLiteral("2025-01-04 is stored as 3 11 17 28 40 49 Superzahl 5; the stored draw is kept");

    QTest::newRow("semicolons") << QByteArray("08.01.2025;7;9;22;31;36;44;0\r\n")
                                << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    QTest::newRow("commas") << QByteArray("2025-01-08,44,9,22,31,36,7,0\n")
                            << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    QTest::newRow("tabs, quoted fields") << QByteArray("\"8.1.2025\"\t\"7\"\t9\t22\t31\t36\t44\t0\n")
                                         << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    QTest::newRow("locale short date, lone CR")
        << QByteArray("1/8/2025;7;9;22;31;36;44;0\r1/11/2025;1;2;3;4;5;6;7\r")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0", "insert 2025-01-11 1 2 3 4 5 6 sz7"};
    QTest::newRow("a weekday before the date")
        << QByteArray("Tag;Datum\nMi 08.01.2025;7;9;22;31;36;44;0\n\"Sa., 11.01.2025\";1;2;3;4;5;6;7\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0", "insert 2025-01-11 1 2 3 4 5 6 sz7"};
    QTest::newRow("CR LF split between two reads")
        << (QByteArray(64 * 1024 - 1, 'x') + "\r\n01.01.2025;1;2;3\n")
        << QStringList{"bad 2: fewer than six numbers"};
    QTest::newRow("header and empty lines skipped")
        << QByteArray("\xEF\xBB\xBF"
                      "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;SZ\r\n\r\n;;;;\r\n"
                      "08.01.2025;7;9;22;31;36;44;0\r\n   \r\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    QTest::newRow("columns after the Superzahl without a class header are passed over")
        << QByteArray("08.01.2025;7;9;22;31;36;44;0;1234567;123456\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0"};
    QTest::newRow("quotes under a class header")
        << QByteArray("Date;N1;N2;N3;N4;N5;N6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\n"
                      "08.01.2025;7;9;22;31;36;44;0;;1.234.567,80;10000.50;;;;;;6\n")
        << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0 II=1234567.80 III=10000.50 IX=6.00"};
    QTest::newRow("a bad number") << QByteArray("08.01.2025;7;9;22;31;36;50;0\n")
                                  << QStringList{"bad 1: number 50 is outside 1 to 49"};
    QTest::newRow("a number that is no number")
        << QByteArray("Datum\n08.01.2025;7;9;x;31;36;44;0\n") << QStringList{"bad 2: \"x\" is not a number"};
    QTest::newRow("six numbers with a repeat")
        << QByteArray("08.01.2025;7;9;22;31;9;44;0\n") << QStringList{"bad 1: number 9 is there twice"};
    QTest::newRow("five numbers") << QByteArray("08.01.2025;7;9;22;31;36\n")
                                  << QStringList{"bad 1: fewer than six numbers"};
    QTest::newRow("a missing Superzahl")
        << QByteArray("08.01.2025;7;9;22;31;36;44\n") << QStringList{"bad 1: the Superzahl is missing"};
    QTest::newRow("an empty Superzahl")
        << QByteArray("08.01.2025;7;9;22;31;36;44;\n") << QStringList{"bad 1: the Superzahl is missing"};
    QTest::newRow("Superzahl 10") << QByteArray("08.01.2025;7;9;22;31;36;44;10\n")
                                  << QStringList{"bad 1: Superzahl 10 is outside 0 to 9"};
    QTest::newRow("not a date") << QByteArray("31.02.2025;7;9;22;31;36;44;1\n")
                                << QStringList{"bad 1: \"31.02.2025\" is not a date"};
    QTest::newRow("a bad quote") << QByteArray(
                                        "Date;N1;N2;N3;N4;N5;N6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\n"
                                        "08.01.2025;7;9;22;31;36;44;0;unknown\n")
                                 << QStringList{"bad 2: the quote of class I \"unknown\" is not an amount"};
    QTest::newRow("the stored draw again")
        << QByteArray("04.01.2025;49;40;28;17;11;3;5\n") << QStringList{"unchanged 1"};
    QTest::newRow("a conflict") << QByteArray("04.01.2025;3;11;17;28;40;48;5\n")
                                << QStringList{"conflict 1: " + storedAs};
    QTest::newRow("a conflict in the Superzahl")
        << QByteArray("04.01.2025;3;11;17;28;40;49;6\n") << QStringList{"conflict 1: " + storedAs};
    QTest::newRow("the stored draw gains a quote")
        << QByteArray("Date;N1;N2;N3;N4;N5;N6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\n"
                      "04.01.2025;3;11;17;28;40;49;5;;;;;;;;;5.5\n")
        << QStringList{"update 2025-01-04 3 11 17 28 40 49 sz5 IX=5.50"};
    QTest::newRow("a duplicate") << QByteArray("08.01.2025;7;9;22;31;36;44;0\n2025-01-08;7;9;22;31;36;44;0\n")
                                 << QStringList{"insert 2025-01-08 7 9 22 31 36 44 sz0", "unchanged 1"};
    QTest::newRow("a duplicate date with other numbers")
        << QByteArray("08.01.2025;7;9;22;31;36;44;0\n08.01.2025;7;9;22;31;36;45;0\n")
        << QStringList{
               "insert 2025-01-08 7 9 22 31 36 44 sz0",
               "conflict 2: 2025-01-08 differs from line 1 (7 9 22 31 36 44 Superzahl 0); line 1 is taken"};
}

void TestDrawCsv::lines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, outcome);
    const std::optional<DrawImport> import = readText(file, {Stored});
    QVERIFY(import);
    QCOMPARE(describe(*import), outcome);
}

void TestDrawCsv::overlongLineIsBadAndReadingGoesOn()
{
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
    QVERIFY(store.insert(Stored));
    QString error;
    const std::optional<DrawImport> import =
        DrawCsv().readFile(QFINDTESTDATA("fixtures/made-up-draws.csv"), *store.draws(), &error);
    QVERIFY2(import, qPrintable(error));
    QCOMPARE(import->imported(), 9);
    QCOMPARE(import->unchanged, 1);
    QVERIFY(import->bad.isEmpty());
    QCOMPARE(store.importDraws(*import).outcome, DrawImportResult::Outcome::Stored);
    QCOMPARE(*store.count(), 10);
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
    const QByteArray before = [&] {
        QFile f(store.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    int calls = 0;
    const DrawCsv::Progress cancelSoon = [&](qint64, qint64) { return ++calls < 3; };
    const std::optional<DrawImport> import =
        readText(file, *store.draws(), whileReading ? cancelSoon : nullptr);
    if (whileReading) {
        QVERIFY(!import);
    } else {
        QVERIFY(import);
        QCOMPARE(import->imported(), 3000);
        QCOMPARE(store.importDraws(*import, cancelSoon).outcome, DrawImportResult::Outcome::Cancelled);
    }
    QCOMPARE(calls, 3);
    QCOMPARE(*store.draws(), QList<Draw>({Stored}));
    QFile after(store.path());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void TestDrawCsv::exportThenImportIsAFixedPoint()
{
    QTemporaryDir folder;
    const QList<Draw> draws = manyDraws(500);
    {
        DrawStore store(folder.path());
        QVERIFY(store.open());
        QVERIFY(store.transaction([&] {
            return std::all_of(draws.begin(), draws.end(), [&](const Draw& d) { return store.insert(d); });
        }));
        QString error;
        QVERIFY2(DrawCsv::writeFile(folder.filePath("export.csv"), *store.draws(), &error),
                 qPrintable(error));
        // Into the same database: nothing changes.
        const std::optional<DrawImport> again =
            DrawCsv().readFile(folder.filePath("export.csv"), *store.draws(), &error);
        QVERIFY(again);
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
    QCOMPARE(*fresh.draws(), draws);
    QFile first(folder.filePath("export.csv"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(DrawCsv::content(*fresh.draws()), first.readAll());
}

void TestDrawCsv::fileThatIsNoRegularFile()
{
    QTemporaryDir folder;
    QString error;
    QVERIFY(!DrawCsv().readFile(folder.path(), {}, &error));
    QVERIFY2(error.contains(QLatin1String("not a regular file")), qPrintable(error));
    QVERIFY(!DrawCsv().readFile(folder.filePath("missing.csv"), {}, &error));
    QVERIFY2(error.contains(QLatin1String("does not exist")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestDrawCsv)
#include "tst_DrawCsv.moc"
