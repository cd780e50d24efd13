// SPDX-License-Identifier: MIT
#include "data/AppData.h"
#include "data/Conversions.h"
#include "data/cTipporaLite.h"
#include "diagnostics/SystemData.h"

#include "support/FailDevice.h"
#include "support/FailingFileSystem.h"
#include "support/FileMode.h"
#include "support/TestFolder.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The fields that differ from a fresh run, as "C1=...", "F10=...", "Win=12.5", "Date=...".
QStringList describe(const AppData& data)
{
    // The result has a fixed order: rows C1 to C10, rows F1 to F10, the four amounts, then the
    // date. A test that compares lists directly must write its expectation in that order; one that
    // edits the list has to sort both sides first.
    QStringList out;
    // Row numbers start at 1, as in the data file, so the loop runs to 10 inclusive and index 0 is
    // not looked at.
    for (int r = 1; r <= 10; ++r) {
        if (!data.CustomizeRows[r].isEmpty())
            out << QStringLiteral("C%1=%2").arg(r).arg(data.CustomizeRows[r]);
    }
    for (int r = 1; r <= 10; ++r) {
        if (!data.FavoriteRows[r].isEmpty())
            out << QStringLiteral("F%1=%2").arg(r).arg(data.FavoriteRows[r]);
    }
    const BankrollRecord& b = data.BankrollTotals;
    // Each amount is paired with its name so that one loop can treat the four alike. The date
    // stays out because it is text and is tested for being empty, not for being zero.
    const std::pair<const char*, Money::Amount> amounts[] = {
        {"Win", b.Win}, {"Loss", b.Loss}, {"Bal", b.Bal}, {"Large", b.Large}};
    // An amount equal to a fresh one is left out, so a zero shows as a missing entry and not as
    // "Win=0". The text is made under the C locale, which keeps the expectations the same whatever
    // locale a test sets: 1250.5 shows as "Win=1250.5".
    for (const auto& [name, value] : amounts) {
        if (value != Money::Amount())
            out << QStringLiteral("%1=%2").arg(QLatin1String(name), Conversions::AmountToText(value, QLocale::c()));
    }
    if (!b.Date.isEmpty())
        out << QStringLiteral("Date=") + b.Date;
    return out;
}
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Each test builds its own rig, with its own folder, clock, message box and log, so
// tests share no state and can run singly or in another order.
class TestTipporaLite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunFile();
    void datesInTheUsersShortForm_data();
    void datesInTheUsersShortForm();
    void roundTrip_data();
    void roundTrip();
    void reader_data();
    void reader();
    void missingFileIsNoError();
    void abortStopsReading();
    void aReadThatFailsIsNoEnd_data();
    void aReadThatFailsIsNoEnd();
    void overlongLineIsReported_data();
    void overlongLineIsReported();
    void lineLengthLimit_data();
    void lineLengthLimit();
    void specialFileIsReportedAndKept_data();
    void specialFileIsReportedAndKept();
    void failedSaveStepKeepsOldFile_data();
    void failedSaveStepKeepsOldFile();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void retryWritesAgain();
    void theDataFileIsTheUsersAlone_data();
    void theDataFileIsTheUsersAlone();
    void faultsThatFailNoSave_data();
    void faultsThatFailNoSave();
    void saveMakesEveryCallInOrder();
    void staleTemporaryRemovedAtStart_data();
    void staleTemporaryRemovedAtStart();
    void playersCopiesSurviveBesideAnInterruptedSave();

private:
    // This stands under plain private and not under the slots, because Qt Test would otherwise try
    // to run it as a test. overlongLineIsReported and lineLengthLimit both end in it.
    void readNormalFileWithLine(int line, const QByteArray& replacement, int answer,
                                const QStringList& changed, bool reported);
};

void TestTipporaLite::firstRunFile()
{
    TestRig rig;
    AppData data;
    cTipporaLite file(data, rig.context.state, rig.clock, rig.context.reporter);
    file.WriteLottoFile();
    // The first line is the rig's clock in the locale's form. Every line ends in CR LF, and an
    // empty line stands before each of the two later headers.
    QByteArray expected = "3/14/2026 3:09:26 PM\r\n"
                          "Tampering with this file will cause the program not to run correctly!\r\n\r\n"
                          "[StammNumbers]\r\n";
    for (int r = 1; r <= 10; ++r)
        expected += QByteArray::number(r) + ".\r\n";
    expected += "\r\n[Favorites]\r\n";
    for (int r = 1; r <= 10; ++r)
        expected += QByteArray::number(r) + ".\r\n";
    expected += "\r\n[Win/Loss]\r\nWin:0\r\nLoss:0\r\nBal:0\r\nLarge:0\r\nDate:3/14/2026\r\n";
    QCOMPARE(rig.read(QStringLiteral("Tippora.txt")), expected);
    // Saving also changes the caller's data: an empty start date is filled with today's, in the
    // object as well as in the file. Tests that compare data with a file after a save depend on
    // this.
    QCOMPARE(data.BankrollTotals.Date, QStringLiteral("3/14/2026"));
    QVERIFY(rig.box.shown.isEmpty());
}

// The same moment, 14 March 2026 at 15:09:26, in three locales. The year must come out with four
// digits in each, both in the first line and in the start date.
void TestTipporaLite::datesInTheUsersShortForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QString>("startDate");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QByteArray("3/14/2026 3:09:26 PM") << "3/14/2026";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QByteArray("14.03.2026 15:09:26")
                           << "14.03.2026";
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                           << QByteArray("14/03/2026 15:09:26") << "14/03/2026";
}

void TestTipporaLite::datesInTheUsersShortForm()
{
    // The short date pattern as the dump leaves it, with the century.
    QFETCH(QLocale, locale);
    QFETCH(QString, startDate);
    TestRig rig;
    rig.context.state.locale = locale;
    // Emptied first, so that the pattern used by the save is the one WriteSystemData derives from
    // the locale set just above, not one the rig came with.
    rig.context.state.ShortDateFormat.clear();
    WriteSystemData(rig.context.state.locale, rig.context.state.ShortDateFormat, rig.context.log,
                    rig.context.reporter);
    AppData data;
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile();
    const QList<QByteArray> lines = rig.read(QStringLiteral("Tippora.txt")).split('\n');
    // Splitting at LF leaves the CR at the end of each line, so one byte is cut before the
    // comparison. QTEST fetches the expected value from the named column by itself.
    QTEST(lines.value(0).chopped(1), "firstLine");
    // Index 32 is the 33rd line, the last one with text, which holds the start date.
    QCOMPARE(lines.value(32), "Date:" + startDate.toUtf8() + '\r');
    QCOMPARE(data.BankrollTotals.Date, startDate);
}

// Twelve seeds times six pairs of locales give 72 rows. The first two pairs read under the locale
// that wrote; the other four cross a decimal point with a decimal comma in both directions.
void TestTipporaLite::roundTrip_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QLocale>("readLocale");
    QTest::addColumn<quint32>("seed");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale fr(QLocale::French, QLocale::France);
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QTest::addRow("en_US seed %u", seed) << en << en << seed;
        QTest::addRow("de_DE seed %u", seed) << de << de << seed;
        // An amount written under one locale reads the same under another.
        QTest::addRow("written de_DE, read en_US, seed %u", seed) << de << en << seed;
        QTest::addRow("written en_US, read de_DE, seed %u", seed) << en << de << seed;
        QTest::addRow("written fr_FR, read en_US, seed %u", seed) << fr << en << seed;
        QTest::addRow("written en_US, read fr_FR, seed %u", seed) << en << fr << seed;
    }
}

// Writes random data under one locale, reads it into an empty AppData under another and expects
// the same description. Nothing may be reported on the way.
void TestTipporaLite::roundTrip()
{
    QFETCH(QLocale, locale);
    QFETCH(QLocale, readLocale);
    QFETCH(quint32, seed);
    TestRig rig;
    rig.context.state.locale = locale;
    // The generator is seeded from the row, so a failing row gives the same data on each run. The
    // locale plays no part in building the data, so the six rows of one seed also share the same
    // values.
    QRandomGenerator random(seed);
    AppData data;
    // Mixes plain amounts with the hard cases: zero, a number of 17 digits, negative amounts down
    // to -999.99, amounts up to about a thousand million, and 0.00000015, which is far below a
    // cent.
    const auto value = [&]() -> double {
        switch (random.bounded(6)) {
        case 0:
            return 0;
        case 1:
            return 1e16;
        case 2:
            return -static_cast<double>(random.bounded(100000)) / 100.0;
        case 3:
            return std::round(random.generateDouble() * 1e11) / 100.0; // amounts keep two decimals
        case 4:
            return 1.5e-7;
        default:
            return static_cast<double>(random.bounded(1000000)) / 100.0;
        }
    };
    for (int r = 1; r <= 10; ++r) {
        QStringList cells;
        // The upper bound of bounded() is exclusive, so a row has either no numbers or 7 to 49 of
        // them, each from 1 to 49. The remaining cells up to the 49th stay empty but keep their
        // separators.
        const int filled = random.bounded(3) == 0 ? 0 : static_cast<int>(random.bounded(7, 50));
        for (int c = 1; c <= 49; ++c)
            cells << (c <= filled ? QString::number(random.bounded(1, 50)) : QString());
        // About a quarter of the rows are empty text. That is not the same as a row with no
        // numbers, which is 49 semicolons, and the round trip has to keep the two apart.
        data.CustomizeRows[r] =
            random.bounded(4) == 0 ? QString() : cells.join(QLatin1Char(';')) + QLatin1Char(';');
        // A favourite is the first six cells of the same row, so it too can consist of separators
        // alone, as ";;;;;;".
        data.FavoriteRows[r] =
            random.bounded(2) ? QString() : cells.mid(0, 6).join(QLatin1Char(';')) + QLatin1Char(';');
    }
    // As the reader takes them: cents, or a value kept as read.
    const auto amount = [&] {
        return Conversions::StoredTextToAmount(Conversions::DoubleToText(value(), QLocale::c()), QLocale::c());
    };
    // The braces matter: they evaluate the amounts from left to right, so a seed gives each field
    // the same value with any compiler. An empty date is no problem for the comparison, as the
    // save fills it in data before describe() looks at it.
    data.BankrollTotals = {amount(), amount(), amount(), amount(),
                           random.bounded(2) ? QString() : QStringLiteral("01.02.2025")};
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile();
    // Only the locale changes between the two steps; the folder and the file stay. A new object
    // does the reading, so nothing the writer held can help it.
    rig.context.state.locale = readLocale;
    AppData back;
    cTipporaLite(back, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QCOMPARE(describe(back), describe(data));
    QVERIFY(rig.box.shown.isEmpty());
}

// Each row names a fixture, the locale it is read under, the fields that must differ from a fresh
// run, and the number of errors shown. The expected fields stand in the order describe() gives
// them.
void TestTipporaLite::reader_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("errors");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("lone CR ends a line")
        << "lone-cr-line-ends.txt" << en << QStringList{"C1=1;2;3;", "C2=4;5;", "Win=12.5"} << 0;
    QTest::newRow("lone LF ends a line")
        << "lf-line-ends.txt" << en << QStringList{"F1=7;8;", "F10=9;", "Loss=3"} << 0;
    QTest::newRow("digit then letters: a row of the base numbers only")
        << "row-digit-then-letters.txt" << en << QStringList{"C2=bc"} << 0;
    // The win stays at zero after the error, and the expected balance fits that: 0 - 7 = -7.
    QTest::newRow("Win: without a value is reported, reading goes on")
        << "win-without-value.txt" << en << QStringList{"Loss=7", "Bal=-7"} << 1;
    QTest::newRow("decimal comma under a decimal point reads as the decimal separator")
        << "amount-with-decimal-comma.txt" << en << QStringList{"Win=1250.5"} << 0;
    QTest::newRow("decimal comma under a decimal comma")
        << "amount-with-decimal-comma.txt" << de << QStringList{"Win=1250.5"} << 0;
    QTest::newRow("decimal point under a decimal comma reads as the decimal separator")
        << "amount-with-decimal-point.txt" << de << QStringList{"Win=99.75", "Loss=1250.5"} << 0;
    // Read with the next row, this shows that the locale decides about grouping. The same file
    // gives two amounts under en_US, while under de_DE both are refused, which makes two errors
    // and no field at all.
    QTest::newRow("grouped amount keeps the locale's rules")
        << "amount-with-grouping.txt" << en << QStringList{"Win=1234.5", "Loss=1234567"} << 0;
    QTest::newRow("grouped amount of another locale is reported")
        << "amount-with-grouping.txt" << de << QStringList{} << 2;
    QTest::newRow("second header switches back, later rows win")
        << "favorites-header-twice.txt" << en << QStringList{"C1=5;", "F1=3;4;"} << 0;
    QTest::newRow("lines before the first header change nothing")
        << "lines-before-first-header.txt" << en << QStringList{} << 0;
    // In Windows-1252 the a with two dots is the single byte E4. Before a plain "r" that byte is
    // not valid UTF-8, so the text can be told apart and read the other way.
    QTest::newRow("bytes that are not UTF-8 read as Windows-1252")
        << "windows-1252-bytes.txt" << en << QStringList{QStringLiteral("F1=M\u00e4rz;"), "Date=14.03.2026"}
        << 0;
    QTest::newRow("keys are case-sensitive, blanks around a number allowed")
        << "keys-are-case-sensitive.txt" << en << QStringList{"Bal=-1", "Large=99"} << 0;
}

// Reads a copy of the fixture under the name the program expects, then compares both the tables
// and the number of messages shown.
void TestTipporaLite::reader()
{
    QFETCH(QString, fixture);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, expected);
    QFETCH(int, errors);
    TestRig rig;
    rig.context.state.locale = locale;
    QVERIFY(QFile::copy(QFINDTESTDATA(QStringLiteral("fixtures/") + fixture),
                        rig.path(QStringLiteral("Tippora.txt"))));
    // Each expected error needs its own Ignore, which lets reading go on to the next line.
    for (int i = 0; i < errors; ++i)
        rig.box.answers.append(MsgBox::Ignore);
    AppData data;
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QCOMPARE(describe(data), expected);
    QCOMPARE(rig.box.shown.size(), errors);
    // The count was compared just above, and a failed comparison leaves the test, so entry 0
    // exists here whenever errors is not 0.
    if (errors)
        QCOMPARE(rig.box.shown[0].text,
                 QStringLiteral("An error has occured: 13\r\nType mismatch\r\nReadLottoFile"));
}

// A first run has no data file yet. Reading must then leave the tables as they are, which the
// preset row shows, and must neither open a message box nor start a log.
void TestTipporaLite::missingFileIsNoError()
{
    TestRig rig;
    AppData data;
    data.FavoriteRows[3] = QStringLiteral("kept;");
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QCOMPARE(describe(data), QStringList{"F3=kept;"});
    QVERIFY(rig.box.shown.isEmpty());
    QVERIFY(!QFile::exists(rig.context.log.path()));
}

// "x" is no number, so the Win: line raises the error. After Abort the Loss: line below it must
// not be read, and the list of changed fields stays empty.
void TestTipporaLite::abortStopsReading()
{
    TestRig rig;
    rig.write(QStringLiteral("Tippora.txt"), "[Win/Loss]\r\nWin:x\r\nLoss:7\r\n");
    rig.box.answers = {MsgBox::Abort};
    AppData data;
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QCOMPARE(describe(data), QStringList{});
    QCOMPARE(rig.box.shown.size(), 1);
}

// Each row says where the reads begin to fail and what the tables must hold by then: all that
// stood before that point and nothing after it.
void TestTipporaLite::aReadThatFailsIsNoEnd_data()
{
    QTest::addColumn<QByteArray>("failAt"); // the reads fail from the start of this line on; empty: none
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("read"); // what the tables hold then
    const QStringList stamm{"C1=3;7;12;19;23;31;38;44;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;",
                            "C2=1;5;9;14;22;27;33;36;41;47;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;",
                            "C3=2;4;6;8;10;12;14;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;"};
    const QStringList favorites{"F1=4;8;15;16;23;42;", "F2=7;11;;;;;", "F3=1;2;3;4;5;6;"};
    QTest::newRow("before the first byte, passed over")
        << QByteArray("3/14") << int(MsgBox::Ignore) << QStringList{};
    QTest::newRow("before the Favorites, passed over")
        << QByteArray("[Favorites]") << int(MsgBox::Ignore) << stamm;
    // No balance is expected here, although Win is already set: the tables keep exactly what was
    // read, and Bal stays zero. The next row expects the same after Abort, since the failed device
    // has nothing more to give.
    QTest::newRow("between Win and Loss, passed over")
        << QByteArray("Loss:") << int(MsgBox::Ignore) << stamm + favorites + QStringList{"Win=1250.5"};
    QTest::newRow("between Win and Loss, aborted")
        << QByteArray("Loss:") << int(MsgBox::Abort) << stamm + favorites + QStringList{"Win=1250.5"};
    // The counterpart without a fault. The amounts agree with each other: 1250.5 - 2000 = -749.5.
    QTest::newRow("no read fails") << QByteArray() << int(MsgBox::Ignore)
                                   << stamm + favorites +
                                          QStringList{"Win=1250.5", "Loss=2000", "Bal=-749.5", "Large=1000",
                                                      "Date=1/2/2025"};
}

// A disk that gives up in the middle of the data file: reported, and the caller is told the tables are
// not the whole file, whatever the answer.
void TestTipporaLite::aReadThatFailsIsNoEnd()
{
    QFETCH(QByteArray, failAt);
    QFETCH(int, answer);
    QFETCH(QStringList, read);
    TestRig rig;
    QFile fixture(QFINDTESTDATA("fixtures/normal-player-file.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    // One past the end is a place the reads don't reach, so nothing fails. Otherwise the first
    // match counts; "Loss:" with its colon passes over the "[Win/Loss]" header, where a bracket
    // follows the word. A text the fixture lacks gives -1, which the check below catches.
    const qint64 at = failAt.isEmpty() ? bytes.size() + 1 : bytes.indexOf(failAt);
    QVERIFY(at >= 0);
    FailDevice device(bytes, at);
    rig.box.answers = {answer};
    AppData data;
    // readFrom takes the device directly, so the fault can be placed at an exact byte without a
    // file on disk. Its result says whether the whole content was read, which the message alone
    // can't tell the caller.
    const bool whole =
        cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).readFrom(device);
    QCOMPARE(whole, failAt.isEmpty());
    QCOMPARE(describe(data), read);
    // The answer is queued in every row, but with no fault no box may appear and it stays unused.
    QCOMPARE(rig.box.texts(), failAt.isEmpty() ? QStringList{}
                                               : QStringList{"An error has occured: 75\r\nPath/File access "
                                                             "error\r\nReadLottoFile"});
}

// In the changed column "C2=" means the field ends up empty and "Win=0" that it ends up zero; any
// other text is the new value. Fields that are not listed must be as in the normal file.
void TestTipporaLite::overlongLineIsReported_data()
{
    QTest::addColumn<int>("line"); // of the normal file, 1-based, replaced by a line of 10 MB
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("changed"); // what differs from the normal file's tables
    QTest::addColumn<bool>("reported");
    QTest::newRow("a row of 10 MB: Ignore keeps the row and reads on")
        << 6 << QByteArray("2.") << int(MsgBox::Ignore) << QStringList{"C2="} << true;
    // The balance then follows the amounts it is made of, not the one the file held.
    QTest::newRow("a Win: value of 10 MB: Ignore keeps the amount and reads on")
        << 29 << QByteArray("Win:") << int(MsgBox::Ignore) << QStringList{"Win=0", "Bal=-2000"} << true;
    // The other way round: 1250.5 - 0 = 1250.5.
    QTest::newRow("a Loss: value of 10 MB: the balance is the winnings")
        << 30 << QByteArray("Loss:") << int(MsgBox::Ignore) << QStringList{"Loss=0", "Bal=1250.5"} << true;
    // Nothing is listed as changed, because 1250.5 - 2000 gives the same -749.5 that the file's
    // own line held.
    QTest::newRow("a Bal: value of 10 MB: the balance from the amounts")
        << 31 << QByteArray("Bal:") << int(MsgBox::Ignore) << QStringList{} << true;
    QTest::newRow("a Large: value of 10 MB: the balance as read")
        << 32 << QByteArray("Large:") << int(MsgBox::Ignore) << QStringList{"Large=0"} << true;
    // Lines before the first header are never looked at, whatever their length.
    QTest::newRow("a line of 10 MB before the first header is passed over")
        << 1 << QByteArray("3/14/2026") << int(MsgBox::Ignore) << QStringList{} << false;
    QTest::newRow("Abort ends reading there")
        << 17 << QByteArray("1.") << int(MsgBox::Abort)
        << QStringList{"F1=", "F2=", "F3=", "Win=0", "Loss=0", "Bal=0", "Large=0", "Date="} << true;
}

void TestTipporaLite::overlongLineIsReported()
{
    QFETCH(int, line);
    QFETCH(QByteArray, start);
    QFETCH(int, answer);
    QFETCH(QStringList, changed);
    QFETCH(bool, reported);
    // 10 << 20 is 10,485,760 digits, put after the start of the line so that the key is still
    // recognised.
    readNormalFileWithLine(line, start + QByteArray(10 << 20, '7'), answer, changed, reported);
}

// The limit lies between 32,767 characters, which are read, and 32,768, which overflow. The key
// counts towards it: a row starting with "2." has room for 32,765 characters of its own.
void TestTipporaLite::lineLengthLimit_data()
{
    QTest::addColumn<int>("line"); // of the normal file, 1-based
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("character"); // repeated after the start up to the line's length
    QTest::addColumn<int>("length");           // in characters, the start included
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("overflows");
    const QByteArray seven("7");
    const QByteArray umlaut("\xc3\xbc"); // two bytes in UTF-8
    QTest::newRow("a row of 32,767 characters is read")
        << 6 << QByteArray("2.") << seven << 32767 << "C2" << false;
    QTest::newRow("a row of 32,768 characters overflows")
        << 6 << QByteArray("2.") << seven << 32768 << "C2" << true;
    QTest::newRow("a row of 40,008 characters overflows")
        << 6 << QByteArray("2.") << seven << 40008 << "C2" << true;
    QTest::newRow("a favourites row of 32,768 characters overflows")
        << 18 << QByteArray("2.") << seven << 32768 << "F2" << true;
    QTest::newRow("a Date: of 32,767 characters is read")
        << 33 << QByteArray("Date:") << seven << 32767 << "Date" << false;
    QTest::newRow("a Date: of 32,768 characters overflows")
        << 33 << QByteArray("Date:") << seven << 32768 << "Date" << true;
    // Characters are counted, not bytes.
    QTest::newRow("a row of 32,767 two-byte characters is read")
        << 6 << QByteArray("2.") << umlaut << 32767 << "C2" << false;
    QTest::newRow("a row of 32,768 two-byte characters overflows")
        << 6 << QByteArray("2.") << umlaut << 32768 << "C2" << true;
    QTest::newRow("a line of 40,008 characters in a section that matches no key overflows")
        << 15 << QByteArray("x") << seven << 40008 << QString() << true;
    QTest::newRow("a line of 40,008 characters before the first header is passed over")
        << 2 << QByteArray("Tampering") << seven << 40008 << QString() << false;
}

void TestTipporaLite::lineLengthLimit()
{
    QFETCH(int, line);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, character);
    QFETCH(int, length);
    QFETCH(QString, field);
    QFETCH(bool, overflows);
    QByteArray text = start;
    // The loop counts characters, not bytes. It may start from the byte size because each start is
    // plain ASCII; every step then adds one character, be it one byte or two. The comparison below
    // confirms the count after decoding.
    for (qsizetype n = start.size(); n < length; ++n)
        text += character;
    QCOMPARE(QString::fromUtf8(text).size(), length);
    QStringList changed;
    if (!field.isEmpty()) {
        const qsizetype key = start.size();
        // An overflowing line leaves its field empty, while a line that fits must arrive whole,
        // without its key. Cutting by bytes works for the two-byte characters as well, since the
        // key in front is ASCII.
        changed << field + QLatin1Char('=') + (overflows ? QString() : QString::fromUtf8(text.mid(key)));
    }
    readNormalFileWithLine(line, text, MsgBox::Ignore, changed, overflows);
}

// Reads the normal file with one of its lines replaced; every field but the ones changed keeps what
// the normal file gives it, and an overflow is reported once when `reported`.
void TestTipporaLite::readNormalFileWithLine(int line, const QByteArray& replacement, int answer,
                                             const QStringList& changed, bool reported)
{
    TestRig rig;
    QFile fixture(QFINDTESTDATA("fixtures/normal-player-file.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // Splitting at LF keeps the CR on each line, so joining with LF gives back the same bytes.
    QList<QByteArray> lines = fixture.readAll().split('\n');
    AppData normal;
    {
        // The unchanged file is read in a rig of its own, so its folder, log and message box can't
        // mix with those of the reading under test. Its expectation thus comes from the reader
        // itself and not from a second list of values.
        TestRig reference;
        reference.write(QStringLiteral("Tippora.txt"), lines.join('\n'));
        cTipporaLite(normal, reference.context.state, reference.clock, reference.context.reporter)
            .ReadLottoFile();
    }
    // The line number is 1-based and the list 0-based. The CR has to be put back, as the
    // replacement comes without a line end.
    lines[line - 1] = replacement + "\r";
    rig.write(QStringLiteral("Tippora.txt"), lines.join('\n'));
    rig.box.answers = {answer};
    AppData data;
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QCOMPARE(rig.box.shown.size(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(rig.box.shown[0].text,
                 QStringLiteral("An error has occured: 6\r\nOverflow\r\nReadLottoFile"));
    QStringList expected = describe(normal);
    for (const QString& field : changed) {
        // The "=" belongs to the prefix: without it "F1" would also match "F10=" and remove a row
        // that did not change.
        const QString key = field.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [&](const QString& f) { return f.startsWith(key); }),
                       expected.end());
    }
    // A changed field that is not empty or 0 shows with its new value.
    for (const QString& field : changed) {
        // describe() leaves out empty and zero fields, so adding "C2=" or "Win=0" here would
        // expect an entry that can't appear.
        if (!field.endsWith(QLatin1Char('=')) && !field.endsWith(QLatin1String("=0")))
            expected << field;
    }
    // New values were added at the end of the expected list, out of describe()'s order, so both
    // lists are sorted before they are compared.
    QStringList got = describe(data);
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);
    // The error must reach the log as well as the message box, with its number and the name of the
    // method.
    if (reported)
        QVERIFY(rig.read(QStringLiteral("DebugLog.TXT"))
                    .contains("\"Number: 6\"\r\n\"Description: ReadLottoFile\""));
}

void TestTipporaLite::specialFileIsReportedAndKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("a link to /dev/urandom") << "urandom";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a socket") << "socket";
}

// Puts something other than a regular file under the data file's name, then reads and writes. Both
// must report error 75, the tables must stay as they were, and the object on disk must not be
// replaced.
void TestTipporaLite::specialFileIsReportedAndKept()
{
    QFETCH(QString, kind);
    TestRig rig;
    const QString name = rig.path(QStringLiteral("Tippora.txt"));
    const QByteArray path = QFile::encodeName(name);
    int socketFd = -1;
    // The comparisons and QSKIP return from the middle of the test, so the descriptor is closed by
    // a guard. It does nothing for the other kinds, where socketFd stays -1.
    const auto closeSocket = qScopeGuard([&] {
        if (socketFd >= 0)
            ::close(socketFd);
    });
    if (kind == QLatin1String("fifo")) {
        // Opening a FIFO for reading normally waits until someone opens it for writing, and here
        // nobody does.
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == QLatin1String("zero") || kind == QLatin1String("urandom")) {
        // The link's target is a device that delivers bytes without end, so reading up to the end
        // would not finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/") + kind, name));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(name));
    } else {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // The path needs room for a closing zero too, hence >= and not >. The address was zeroed
        // when declared, so copying the path without its end still leaves it terminated.
        if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
            QSKIP("the temporary folder's path is too long for a socket");
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        // Binding is what creates the socket's entry in the folder.
        QCOMPARE(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    struct stat before = {};
    // lstat looks at the entry itself. With stat, the two link kinds would describe the device
    // behind the link, and a replaced link could go unnoticed.
    QCOMPARE(::lstat(path.constData(), &before), 0);

    AppData data;
    data.FavoriteRows[3] = QStringLiteral("kept;");
    // Ignore answers the read's message and Abort the write's. Neither answer may lead to the
    // special file being changed.
    rig.box.answers = {MsgBox::Ignore, MsgBox::Abort};
    QElapsedTimer timer;
    timer.start();
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QVERIFY2(timer.elapsed() < 5000, "reading waited on the special file");
    QCOMPARE(describe(data), QStringList{"F3=kept;"});
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text,
             QStringLiteral("An error has occured: 75\r\nPath/File access error\r\nReadLottoFile"));

    // The exit's write says so too, and the special file stays what it was.
    QVERIFY(!cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile());
    QCOMPARE(rig.box.shown.size(), 2);
    QCOMPARE(rig.box.shown[1].text,
             QStringLiteral("An error has occured: 75\r\nPath/File access error\r\nWriteLottoFile"));
    struct stat after = {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    // A save that renames a new file over the name would leave another inode number. The mode also
    // holds the kind of file, so the two together show that it is the same object.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    if (kind == QLatin1String("zero") || kind == QLatin1String("urandom"))
        QCOMPARE(QFile::symLinkTarget(name), QStringLiteral("/dev/") + kind);
    // Nothing was left beside it.
    QStringList files = QDir(rig.folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.removeAll(QStringLiteral("Tippora.txt"));
    QCOMPARE(files, QStringList{"DebugLog.TXT"});
}

// Thirteen faults with two answers each give 26 rows. A full disk or quota is reported as error
// 61, a refused or read-only folder as 70, and the other errors as 75.
void TestTipporaLite::failedSaveStepKeepsOldFile_data()
{
    using Call = FailingFileSystem::Call;
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    const struct
    {
        const char* name;
        Call call;
        int error;
        const char* message;
    } faults[] = {
        {"full disk at the write", Call::Write, ENOSPC, "61\r\nDisk full"},
        {"quota at the write", Call::Write, EDQUOT, "61\r\nDisk full"},
        {"I/O error at the write", Call::Write, EIO, "75\r\nPath/File access error"},
        {"full disk at the file's sync", Call::SyncFile, ENOSPC, "61\r\nDisk full"},
        {"I/O error at the file's sync", Call::SyncFile, EIO, "75\r\nPath/File access error"},
        {"I/O error at the file's close", Call::Close, EIO, "75\r\nPath/File access error"},
        {"cross-device error at the rename", Call::Rename, EXDEV, "75\r\nPath/File access error"},
        {"I/O error at the rename", Call::Rename, EIO, "75\r\nPath/File access error"},
        {"I/O error at the folder sync", Call::SyncFolder, EIO, "75\r\nPath/File access error"},
        {"full disk at the folder sync", Call::SyncFolder, ENOSPC, "61\r\nDisk full"},
        {"no room for the new file", Call::Create, ENOSPC, "61\r\nDisk full"},
        {"new file refused", Call::Create, EACCES, "70\r\nPermission denied"},
        {"read-only file system", Call::Create, EROFS, "70\r\nPermission denied"},
    };
    for (const auto& fault : faults) {
        for (const int answer : {int(MsgBox::Ignore), int(MsgBox::Retry)}) {
            QTest::addRow("%s, %s", fault.name, answer == MsgBox::Retry ? "Retry writes" : "Ignore keeps")
                << static_cast<int>(fault.call) << fault.error << answer
                << QStringLiteral("An error has occured: %1\r\nWriteLottoFile")
                       .arg(QLatin1String(fault.message));
        }
    }
}

// Makes one step of the save fail and looks at the folder twice: while the message is on screen
// and after the answer. The old file must be in place at both moments unless Retry has written the
// new one.
void TestTipporaLite::failedSaveStepKeepsOldFile()
{
    // The real call runs, then reports the error: what it did must not outlast the failed save.
    QFETCH(int, call);
    QFETCH(int, error);
    QFETCH(int, answer);
    QFETCH(QString, message);
    TestRig rig;
    QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/normal-player-file.txt"), rig.path("Tippora.txt")));
    const QByteArray old = rig.read(QStringLiteral("Tippora.txt"));
    AppData data;
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    // Amounts count hundredths, so this is 2010 where the file has 2000. The new content therefore
    // differs from the old, and a save that got through by mistake would show.
    data.BankrollTotals.Loss = Money::Amount(201000); // the run's change
    FailingFileSystem files({.call = static_cast<FailingFileSystem::Call>(call), .error = error});
    cTipporaLite file(data, rig.context.state, rig.clock, rig.context.reporter, files);
    QByteArray atFailure;
    QStringList filesAtFailure;
    // Runs while the box is open, before the answer counts. For the faults at the rename and the
    // folder sync the new file had already taken the name, so the old content must have been put
    // back by now. The log is in the list because the error is logged before it is shown.
    rig.box.onShow = [&](const FakeMessageBox::Shown&) {
        atFailure = rig.read(QStringLiteral("Tippora.txt"));
        filesAtFailure = QDir(rig.folder.path()).entryList(QDir::Files | QDir::Hidden);
    };
    rig.box.answers = {answer};
    QCOMPARE(file.WriteLottoFile(), answer == MsgBox::Retry);
    QCOMPARE(atFailure, old);
    QCOMPARE(filesAtFailure, (QStringList{"DebugLog.TXT", "Tippora.txt"}));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, message);
    // Ignore must leave the old bytes, Retry the full new content. In both cases no temporary file
    // and no second name may remain.
    QCOMPARE(rig.read(QStringLiteral("Tippora.txt")), answer == MsgBox::Retry ? file.fileContent() : old);
    QCOMPARE(QDir(rig.folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"DebugLog.TXT", "Tippora.txt"}));
}

// The budget is how many bytes the disk still takes. The value -1 stands for one less than the
// whole content, whose size is known only once the data is set up.
void TestTipporaLite::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<qint64>("budget");
    QTest::newRow("fails at the first byte") << qint64(0);
    QTest::newRow("fails after 100 bytes") << qint64(100);
    QTest::newRow("fails one byte before the end") << qint64(-1);
}

void TestTipporaLite::failedWriteKeepsOldFile()
{
    // As a full disk does: the system takes what fits, and refuses the next write.
    QFETCH(qint64, budget);
    TestRig rig;
    const QByteArray old = "old content\r\n";
    rig.write(QStringLiteral("Tippora.txt"), old);
    AppData data;
    data.CustomizeRows[1] = QStringLiteral("1;2;3;4;5;6;7;");
    const qint64 size =
        cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).fileContent().size();
    FailingFileSystem::Fault fault{.call = FailingFileSystem::Call::Write, .error = ENOSPC};
    // With a budget of 0 the very first write fails. Otherwise one write passes, cut to the
    // budget, and the next one fails: with 100, the first takes 100 bytes and the second is told
    // the disk is full.
    if (budget != 0) {
        fault.passing = 1;
        fault.writeLimit = budget < 0 ? size + budget : budget;
    }
    FailingFileSystem files(fault);
    cTipporaLite file(data, rig.context.state, rig.clock, rig.context.reporter, files);
    rig.box.answers = {MsgBox::Ignore};
    // Ignore ends the save without success, and the caller has to learn this from the result.
    QVERIFY(!file.WriteLottoFile());
    QCOMPARE(rig.read(QStringLiteral("Tippora.txt")), old);
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text,
             QStringLiteral("An error has occured: 61\r\nDisk full\r\nWriteLottoFile"));
    // The data file and the log: the save's temporary file is gone too.
    QCOMPARE(QDir(rig.folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"DebugLog.TXT", "Tippora.txt"}));
}

void TestTipporaLite::retryWritesAgain()
{
    TestRig rig;
    rig.write(QStringLiteral("Tippora.txt"), "old\r\n");
    AppData data;
    // Ten bytes reach the file, then the disk is full; after Retry every write is short but none fails.
    FailingFileSystem files(
        {.call = FailingFileSystem::Call::Write, .error = ENOSPC, .passing = 1, .writeLimit = 10});
    cTipporaLite file(data, rig.context.state, rig.clock, rig.context.reporter, files);
    rig.box.answers = {MsgBox::Retry};
    QVERIFY(file.WriteLottoFile());
    // Two creations show that Retry starts over with a new file. Going on with the first one would
    // risk keeping the ten bytes already written to it.
    QCOMPARE(files.calls.count(FailingFileSystem::Call::Create), 2);
    QCOMPARE(rig.read(QStringLiteral("Tippora.txt")), file.fileContent());
    QCOMPARE(rig.box.shown.size(), 1);

    // A folder that cannot be written (it lies below a plain file) is reported too.
    rig.write(QStringLiteral("plain"), "x");
    // The data folder now names a plain file, so nothing can be created below it and the save
    // fails with the real file system, without an injected fault.
    rig.context.state.dataFolder = rig.path(QStringLiteral("plain"));
    rig.box.answers = {MsgBox::Abort};
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile();
    // One message came from the first part and one from this save.
    QCOMPARE(rig.box.shown.size(), 2);
}

void TestTipporaLite::theDataFileIsTheUsersAlone_data()
{
    QTest::addColumn<int>("before"); // the mode of the file the save replaces; -1 for none
    QTest::newRow("a first save") << -1;
    QTest::newRow("a file an earlier version left readable by all") << 0644;
    QTest::newRow("a file every user may write") << 0666;
}

// The rows and the bankroll are the player's alone, whatever the umask.
void TestTipporaLite::theDataFileIsTheUsersAlone()
{
    QFETCH(int, before);
    // Stays in force until the end of the test, so the rig's file and the save are both made under
    // it.
    const PermissiveUmask umask;
    TestRig rig;
    const QString path = rig.path(QStringLiteral("Tippora.txt"));
    if (before >= 0) {
        rig.write(QStringLiteral("Tippora.txt"), "[Win/Loss]\r\nWin:1\r\n");
        // chmod sets the mode exactly, as the umask does not apply to it; the file the save
        // replaces really has the mode of the row.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);
    }
    AppData data;
    data.BankrollTotals.Win = Money::Amount(150);
    QVERIFY(cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile());
    // 150 hundredths are written as 1.5. Finding them shows that the mode checked next belongs to
    // the new file and not to the one that held Win:1.
    QVERIFY(rig.read(QStringLiteral("Tippora.txt")).contains("Win:1.5\r\n"));
    // Reading and writing for the owner and nothing for anyone else. The mode of the replaced file
    // is not carried over, even if it was wider.
    QCOMPARE(modeOf(path), 0600);
}

// Troubles a save has to get past without telling the user. Rows with error 0 only shorten the
// writes; the others make one call report the given error.
void TestTipporaLite::faultsThatFailNoSave_data()
{
    using Call = FailingFileSystem::Call;
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("writeLimit");
    QTest::newRow("every write short") << int(Call::Write) << 0 << qint64(100);
    QTest::newRow("every write a byte") << int(Call::Write) << 0 << qint64(1);
    QTest::newRow("a write interrupted by a signal") << int(Call::Write) << EINTR << qint64(-1);
    QTest::newRow("the new file's name taken") << int(Call::Create) << EEXIST << qint64(-1);
    QTest::newRow("the second name taken") << int(Call::Link) << EEXIST << qint64(-1);
    // Without a second name for the old file the save still has to go through, since some file
    // systems offer no hard links.
    QTest::newRow("a file system without links") << int(Call::Link) << EPERM << qint64(-1);
    // Some file systems can't sync a folder and answer with one of these two errors, which is
    // accepted. An I/O error or a full disk at the same call does fail the save, as
    // failedSaveStepKeepsOldFile checks.
    QTest::newRow("a folder that does not sync (EINVAL)") << int(Call::SyncFolder) << EINVAL << qint64(-1);
    QTest::newRow("a folder that does not sync (ENOTSUP)") << int(Call::SyncFolder) << ENOTSUP << qint64(-1);
    QTest::newRow("a folder that cannot be opened") << int(Call::OpenFolder) << EACCES << qint64(-1);
    QTest::newRow("the second name's removal reported failed") << int(Call::Remove) << EIO << qint64(-1);
}

void TestTipporaLite::faultsThatFailNoSave()
{
    QFETCH(int, call);
    QFETCH(int, error);
    QFETCH(qint64, writeLimit);
    TestRig rig;
    rig.write(QStringLiteral("Tippora.txt"), "old\r\n");
    AppData data;
    data.FavoriteRows[10] = QStringLiteral("1;2;3;4;5;6;");
    // An error is reported once, so a repeated call can succeed. With error 0 no call is made to
    // fail and just the limit on each write applies.
    FailingFileSystem files({.call = static_cast<FailingFileSystem::Call>(call),
                             .error = error,
                             .times = error == 0 ? 0 : 1,
                             .writeLimit = writeLimit});
    cTipporaLite file(data, rig.context.state, rig.clock, rig.context.reporter, files);
    QVERIFY(file.WriteLottoFile());
    // Makes sure the save really came to the call under test; otherwise a row could pass without
    // its fault having happened.
    QVERIFY(files.calls.contains(static_cast<FailingFileSystem::Call>(call)));
    QCOMPARE(rig.read(QStringLiteral("Tippora.txt")), file.fileContent());
    QCOMPARE(rig.box.shown.size(), 0);
    // The list has no DebugLog.TXT, so these troubles leave no trace in the log either, and no
    // temporary file or second name remains.
    QCOMPARE(QDir(rig.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tippora.txt"});
}

void TestTipporaLite::saveMakesEveryCallInOrder()
{
    using Call = FailingFileSystem::Call;
    TestRig rig;
    rig.write(QStringLiteral("Tippora.txt"), "old\r\n");
    AppData data;
    // Without a fault it passes the calls on and records them.
    FailingFileSystem files;
    QVERIFY(cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter, files).WriteLottoFile());
    // The new file written, synced and closed; the old one given a second name; the rename, synced
    // with its folder; the second name dropped.
    QCOMPARE(files.calls,
             (QList<Call>{Call::Create, Call::Write, Call::SyncFile, Call::Close, Call::Link, Call::Rename,
                          Call::OpenFolder, Call::SyncFolder, Call::Close, Call::Remove}));
}

// What may be removed is narrow: a dot, the exact file name, a dot, six ASCII letters or digits,
// then ".tmp". Each row that must survive breaks one or more of these conditions, since such a
// file may be the player's own.
void TestTipporaLite::staleTemporaryRemovedAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("a save's temporary") << QStringLiteral(".Tippora.txt.aB3dE9.tmp") << true;
    QTest::newRow("digits only") << QStringLiteral(".Tippora.txt.123456.tmp") << true;
    QTest::newRow("six letters without the dot") << QStringLiteral("Tippora.txt.aB3dE9") << false;
    QTest::newRow("six digits without the dot") << QStringLiteral("Tippora.txt.123456") << false;
    QTest::newRow("the player's copy") << QStringLiteral("Tippora.txt.2003ab") << false;
    QTest::newRow("the player's own") << QStringLiteral("Tippora.txt.old") << false;
    QTest::newRow("a backup") << QStringLiteral("Tippora.txt.backup") << false;
    QTest::newRow("an editor's copy") << QStringLiteral("Tippora.txt~") << false;
    QTest::newRow("hidden without the suffix") << QStringLiteral(".Tippora.txt.aB3dE9") << false;
    QTest::newRow("a hidden copy of the player's") << QStringLiteral(".Tippora.txt.tmp") << false;
    QTest::newRow("five characters") << QStringLiteral(".Tippora.txt.aB3dE.tmp") << false;
    QTest::newRow("seven characters") << QStringLiteral(".Tippora.txt.aB3dE9x.tmp") << false;
    QTest::newRow("a sign among them") << QStringLiteral(".Tippora.txt.aB3-E9.tmp") << false;
    // The escape takes exactly four hex digits, so this is an accented e followed by the digit 9.
    // The part has six characters and fails only because one of them is not ASCII.
    QTest::newRow("a letter beyond ASCII") << QStringLiteral(".Tippora.txt.aB3d\u00e99.tmp") << false;
    QTest::newRow("another file's name") << QStringLiteral(".tippora.txt.aB3dE9.tmp") << false;
    QTest::newRow("another suffix") << QStringLiteral(".Tippora.txt.aB3dE9.tmp~") << false;
}

void TestTipporaLite::staleTemporaryRemovedAtStart()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    TestRig rig;
    rig.write(name, "half");
    AppData data;
    // There is no data file in the folder, so the clearing up has to happen even when there is
    // nothing to read.
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QCOMPARE(!QFile::exists(rig.path(name)), removed);
}

// Ends a real process in the middle of a save, then starts the reader several times. The half-done
// save must be cleared away, while the old data file and the copies with similar names stay byte
// for byte.
void TestTipporaLite::playersCopiesSurviveBesideAnInterruptedSave()
{
    TestRig rig;
    const QByteArray old = "old\r\n";
    rig.write(QStringLiteral("Tippora.txt"), old);
    AppData data;
    data.CustomizeRows[1] = QStringLiteral("1;2;3;4;5;6;");
    // The date is set in advance because the child works on its own copy of data. If the child's
    // save had to fill it in, the parent's object would stay empty and the content compared below
    // could differ.
    data.BankrollTotals.Date = QStringLiteral("3/14/2026");
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Ends the process as soon as the save's bytes reach its file, as a kill or a power cut would.
        FailingFileSystem files;
        // _exit ends the child without running destructors, so neither the save's clearing up nor
        // the rig's own can touch the folder the parent still needs. Code 0 means the save was cut
        // off as planned, 2 that it ran to its end.
        files.afterCall = [](FailingFileSystem::Call call) {
            if (call == FailingFileSystem::Call::Write)
                ::_exit(0);
        };
        cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter, files).WriteLottoFile();
        ::_exit(2); // the save was not interrupted
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The exit code has a meaning only if the child ended by itself and not through a signal, so
    // that is checked first.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    const QDir folder(rig.folder.path());
    const QStringList leftovers =
        folder.entryList({QStringLiteral(".Tippora.txt.*")}, QDir::Files | QDir::Hidden);
    // Exactly one temporary file must be left. This also makes the access to leftovers[0] below
    // valid.
    QCOMPARE(leftovers.size(), 1);
    // The child stopped after the write, so the temporary holds the complete content; what was
    // missing were the sync and the rename.
    QCOMPARE(rig.read(leftovers[0]),
             cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).fileContent());

    const QStringList players = {QStringLiteral("Tippora.txt.backup"), QStringLiteral("Tippora.txt.old"),
                                 QStringLiteral("Tippora.txt~"), QStringLiteral("Tippora.txt.2003ab"),
                                 QStringLiteral("Tippora.txt.123456")};
    // Each file holds its own name as content, so a file that was emptied or swapped with another
    // shows up as well as a missing one.
    for (const QString& name : players)
        rig.write(name, name.toUtf8());
    // The first start removes the leftover. The later ones check that repeated starts don't go on
    // to take the player's files.
    for (int start = 0; start < 3; ++start) {
        AppData read;
        cTipporaLite(read, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    }
    QVERIFY(!QFile::exists(rig.path(leftovers[0])));
    QCOMPARE(rig.read(QStringLiteral("Tippora.txt")), old);
    for (const QString& name : players)
        QCOMPARE(rig.read(name), name.toUtf8());
    QCOMPARE(rig.box.shown.size(), 0);
}

// Supplies a main() without a GUI application; messages go to the rig's box, so no display is
// needed. The moc file is included because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestTipporaLite)
#include "tst_cTipporaLite.moc"
