// SPDX-License-Identifier: MIT
#include "engine/cLotto.h"

#include "platform/core/Keypad.h"
#include "platform/core/RuntimeError.h"
#include "support/Fakes.h"
#include "support/TestFolder.h"

#include <QtTest>

#include <new>
#include <set>

namespace {
// Goes through the keys from 1 to 49, so results are ascending whatever the order of the draw.
// Expected lists must be written in that order.
QList<int> keysWhere(const ArrayKeypad& pad, const std::function<bool(const ArrayKeypad::Key&)>& pred)
{
    QList<int> out;
    for (qint16 k = 1; k <= 49; ++k)
        if (pred(pad.key(k)))
            out << k;
    return out;
}
// Red is the mark of a drawn key, so this list is the result of a draw.
QList<int> red(const ArrayKeypad& pad)
{
    return keysWhere(pad, [](const auto& key) { return key.color == Colour::Red; });
}
QList<int> enabled(const ArrayKeypad& pad)
{
    return keysWhere(pad, [](const auto& key) { return key.enabled; });
}
QList<int> bold(const ArrayKeypad& pad)
{
    return keysWhere(pad, [](const auto& key) { return key.bold; });
}
// A keypad whose one key fails to take its colour, a given number of times or always.
class FailingKeypad : public ArrayKeypad
{
public:
    void setForeColor(qint16 index, qint32 color) override
    {
        // Counting down from -1 moves away from 0, so a negative count keeps failing. A count of 2
        // fails twice and lets the third call through to the real keypad.
        if (index == failingKey && failures != 0) {
            --failures;
            if (outOfMemory)
                throw std::bad_alloc();
            throw RuntimeError(Err::ControlArrayElementMissing);
        }
        ArrayKeypad::setForeColor(index, color);
    }
    // No key has index 0, so the keypad behaves normally until a test picks a key.
    qint16 failingKey = 0;
    int failures = -1; // below zero: always
    bool outOfMemory = false;
};

// The random value that draws number n.
float valueFor(int n)
{
    // Takes the middle of the number's slice when 0 to 1 is cut into 49 equal ones, away from
    // borders where rounding could tip it over. For 17 it is 16.5 / 49, and 49 times that is 16.5,
    // inside the 17th slice.
    return (static_cast<float>(n) - 0.5f) / 49.0f;
}
} // namespace

// Setting prpActionToDo is what carries out an action, so the tests set the keypad, grid, range
// and count first and the code last. Exact results use scripted random values, while the larger
// draws use a generator with a fixed seed. A test builds its own rig, so nothing carries over.
class TestLotto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextRandomNumberCoversOneToFortyNine();
    void lotto49_data();
    void lotto49();
    void lotto49AboveFortyNineReportsInsteadOfHanging();
    void lotto49KeyThatFails_data();
    void lotto49KeyThatFails();
    void boldCodes();
    void customNumbers_data();
    void customNumbers();
    void playCustomDrawsOnlyEnabledKeys();
    void playCustomRefusesFewerThanSixEnabled();
    void unknownCodeOnlyStored();
    void badCellReportedAndIgnored();
    void lotto49IsUniform();
    void playCustomIsUniformOverEnabledSet();
};

void TestLotto::nextRandomNumberCoversOneToFortyNine()
{
    TestRig rig;
    // The second value is the largest float below 1. It must still give 49 and not 50, just as 0
    // must give 1.
    rig.random.values = {0.0f, std::nextafter(1.0f, 0.0f), valueFor(17)};
    cLotto lotto(rig.random, rig.context.reporter);
    QCOMPARE(lotto.nextRandomNumber(), qint16(1));
    QCOMPARE(lotto.nextRandomNumber(), qint16(49));
    QCOMPARE(lotto.nextRandomNumber(), qint16(17));
}

void TestLotto::lotto49_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<float>>("script");
    QTest::addColumn<QList<int>>("expectedRed");
    // A value is ready in the script, but a count of 0 must not turn any key red.
    QTest::newRow("none drawn for zero") << 0 << std::vector<float>{valueFor(5)} << QList<int>{};
    // The second 5 and the second 9 are passed over, so eight values are used up for six keys.
    QTest::newRow("repeats are drawn again")
        << 6 << std::vector<float>{valueFor(5), valueFor(5),  valueFor(9),  valueFor(1),
                                   valueFor(9), valueFor(49), valueFor(20), valueFor(33)}
        << QList<int>{1, 5, 9, 20, 33, 49};
}

void TestLotto::lotto49()
{
    QFETCH(int, count);
    QFETCH(std::vector<float>, script);
    QFETCH(QList<int>, expectedRed);
    TestRig rig;
    rig.random.values = script;
    ArrayKeypad pad;
    cLotto lotto(rig.random, rig.context.reporter);
    lotto.setPrpControl(&pad);
    lotto.setPrpDrawNumber(static_cast<qint16>(count));
    // Draws at once, using the keypad and the count set above.
    lotto.setPrpActionToDo(cLotto::Lotto49);
    QCOMPARE(red(pad), expectedRed);
    QCOMPARE(lotto.prpActionToDo(), qint16(1));
    QVERIFY(rig.box.shown.isEmpty());
}

// There are 49 different numbers, so a fiftieth can never turn up and drawing again on a repeat
// would have no end. The draw has to colour all the keys, report once and return.
void TestLotto::lotto49AboveFortyNineReportsInsteadOfHanging()
{
    TestRig rig;
    // A real generator is needed, since all 49 numbers have to come up, with many repeats on the
    // way.
    MersenneRandom random;
    random.seed(7);
    ArrayKeypad pad;
    rig.box.answers = {MsgBox::Ignore};
    cLotto lotto(random, rig.context.reporter);
    lotto.setPrpControl(&pad);
    lotto.setPrpDrawNumber(50);
    lotto.setPrpActionToDo(cLotto::Lotto49);
    QCOMPARE(red(pad).size(), 49);
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY(rig.box.shown[0].text.endsWith(QLatin1String("cLotto.Lotto49")));
}

void TestLotto::lotto49KeyThatFails_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("outOfMemory");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("expectedRed");
    QTest::addColumn<int>("expectedError");
    // Drawn in this order: 5, 9, 1, 49, 20, 33; key 9 fails (in the one-go path, then in its step).
    QTest::newRow("Ignore goes on with the keys after it")
        << -1 << false << int(MsgBox::Ignore) << QList<int>{1, 5, 20, 33, 49} << 340;
    // The first failure ends the one-go path without a message, the second brings up the box, and
    // after Retry the third attempt succeeds. Hence two failures but one message.
    QTest::newRow("Retry colours it when it works the second time")
        << 2 << false << int(MsgBox::Retry) << QList<int>{1, 5, 9, 20, 33, 49} << 340;
    // Key 5 was coloured before 9 failed and stays red; 1, 49, 20 and 33 came later in the draw
    // and are never reached.
    QTest::newRow("Abort leaves the keys after it")
        << -1 << false << int(MsgBox::Abort) << QList<int>{5} << 340;
    // A std::bad_alloc is no RuntimeError, yet it must reach the user through the same box, with a
    // number of its own.
    QTest::newRow("out of memory is reported as error 7")
        << -1 << true << int(MsgBox::Ignore) << QList<int>{1, 5, 20, 33, 49} << 7;
}

void TestLotto::lotto49KeyThatFails()
{
    QFETCH(int, failures);
    QFETCH(bool, outOfMemory);
    QFETCH(int, answer);
    QFETCH(QList<int>, expectedRed);
    QFETCH(int, expectedError);
    TestRig rig;
    rig.random.values = {valueFor(5), valueFor(5),  valueFor(9),  valueFor(1),
                         valueFor(9), valueFor(49), valueFor(20), valueFor(33)};
    // One answer is enough, as a single message is expected in all the rows.
    rig.box.answers = {answer};
    FailingKeypad pad;
    pad.failingKey = 9;
    pad.failures = failures;
    pad.outOfMemory = outOfMemory;
    cLotto lotto(rig.random, rig.context.reporter);
    lotto.setPrpControl(&pad);
    lotto.setPrpDrawNumber(6);
    lotto.setPrpActionToDo(cLotto::Lotto49);
    QCOMPARE(red(pad), expectedRed);
    QCOMPARE(rig.box.shown.size(), 1);
    // The message is compared letter by letter, so its spelling here has to follow the text that
    // the reporter builds.
    QVERIFY2(
        rig.box.shown[0].text.startsWith(QStringLiteral("An error has occured: %1\r\n").arg(expectedError)),
        qPrintable(rig.box.shown[0].text));
    QVERIFY(rig.box.shown[0].text.endsWith(QLatin1String("cLotto.Lotto49")));
}

void TestLotto::boldCodes()
{
    TestRig rig;
    ArrayKeypad pad;
    cLotto lotto(rig.random, rig.context.reporter);
    lotto.setPrpControl(&pad);
    lotto.prpKeyIndex = 12;
    lotto.setPrpActionToDo(cLotto::ToggleBold);
    QCOMPARE(bold(pad), QList<int>{12});
    // NoOp in between must leave the bold key alone; the next toggle then clears it.
    lotto.setPrpActionToDo(cLotto::NoOp);
    QCOMPARE(bold(pad), QList<int>{12});
    lotto.setPrpActionToDo(cLotto::ToggleBold);
    QCOMPARE(bold(pad), QList<int>{});

    // Both ends of the range belong to it: 3 to 5 makes three keys bold.
    lotto.setPrpMinNumber(3);
    lotto.setPrpHighNumber(5);
    lotto.setPrpActionToDo(cLotto::SetAllButtons);
    QCOMPARE(bold(pad), (QList<int>{3, 4, 5}));
    // The high number is still 5, so 4 and 5 lose their bold and 3, now below the range, keeps it.
    lotto.setPrpMinNumber(4);
    lotto.setPrpActionToDo(cLotto::SetAllButtonsNoBold);
    QCOMPARE(bold(pad), QList<int>{3});
    lotto.setPrpMinNumber(9); // above the high number: nothing
    lotto.setPrpActionToDo(cLotto::SetAllButtons);
    QCOMPARE(bold(pad), QList<int>{3});
}

void TestLotto::customNumbers_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QList<int>>("expectedEnabled");
    QList<int> all;
    for (int k = 1; k <= 49; ++k)
        all << k;
    QTest::newRow("header row enables all") << 0 << QStringList{} << all;
    // The empty third cell ends the row, so the 40 behind it is not enabled.
    QTest::newRow("stops at the first gap") << 2 << QStringList{"3", "17", "", "40"} << QList<int>{3, 17};
    QTest::newRow("blanks around a number") << 2 << QStringList{" 7 "} << QList<int>{7};
    QTest::newRow("blank cell counts as empty") << 2 << QStringList{"8", "  ", "9"} << QList<int>{8};
}

void TestLotto::customNumbers()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    QFETCH(QList<int>, expectedEnabled);
    TestRig rig;
    ArrayKeypad pad;
    // A key left red from an earlier draw. Choosing custom numbers has to clear it, whether or not
    // 3 is among the numbers enabled.
    pad.key(3).color = Colour::Red;
    MemoryGrid grid;
    grid.setRowCells(row, cells);
    cLotto lotto(rig.random, rig.context.reporter);
    lotto.setPrpControl(&pad);
    lotto.setPrpGrid(&grid);
    lotto.setPrpMinNumber(1);
    lotto.setPrpHighNumber(49);
    lotto.setPrpRowNumber(static_cast<qint16>(row));
    lotto.setPrpActionToDo(cLotto::SetCustomNumbers);
    QCOMPARE(enabled(pad), expectedEnabled);
    QCOMPARE(red(pad), QList<int>{});
}

void TestLotto::playCustomDrawsOnlyEnabledKeys()
{
    TestRig rig;
    MersenneRandom random;
    random.seed(1234);
    ArrayKeypad pad;
    MemoryGrid grid;
    // With six numbers enabled and six to draw, the result is certain whatever the generator
    // gives: all of them, and no other key.
    grid.setRowCells(1, {"4", "8", "15", "16", "23", "42"});
    int yields = 0;
    // The callback counts through a reference, so yields is declared before the object that calls
    // it and outlives it.
    cLotto lotto(random, rig.context.reporter, [&] { ++yields; });
    lotto.setPrpControl(&pad);
    lotto.setPrpGrid(&grid);
    lotto.setPrpMinNumber(1);
    lotto.setPrpHighNumber(49);
    lotto.setPrpRowNumber(1);
    // Has to come before the play code, since a fresh keypad has all its keys enabled.
    lotto.setPrpActionToDo(cLotto::SetCustomNumbers);
    lotto.setPrpActionToDo(cLotto::PlayCustomNumbers);
    QCOMPARE(red(pad), (QList<int>{4, 8, 15, 16, 23, 42}));
    QVERIFY(!lotto.prpDrawRefused());
    QVERIFY(yields >= 6);
}

void TestLotto::playCustomRefusesFewerThanSixEnabled()
{
    TestRig rig;
    ArrayKeypad pad;
    // Five keys are enabled, one short of a draw. Looking for a sixth could never succeed.
    for (qint16 k = 1; k <= 49; ++k)
        pad.key(k).enabled = k <= 5;
    cLotto lotto(rig.random, rig.context.reporter, [] {});
    lotto.setPrpControl(&pad);
    lotto.setPrpActionToDo(cLotto::PlayCustomNumbers);
    QVERIFY(lotto.prpDrawRefused());
    QCOMPARE(red(pad), QList<int>{});
    // The refusal comes before any random value is taken, not after a draw has begun.
    QCOMPARE(rig.random.position, std::size_t(0));
}

void TestLotto::unknownCodeOnlyStored()
{
    TestRig rig;
    ArrayKeypad pad;
    cLotto lotto(rig.random, rig.context.reporter);
    lotto.setPrpControl(&pad);
    lotto.setPrpActionToDo(99);
    // The property keeps even a code that it has no action for, and the keypad stays as it was.
    QCOMPARE(lotto.prpActionToDo(), qint16(99));
    QCOMPARE(red(pad), QList<int>{});
    QCOMPARE(enabled(pad).size(), 49);
}

void TestLotto::badCellReportedAndIgnored()
{
    TestRig rig;
    ArrayKeypad pad;
    MemoryGrid grid;
    // Two kinds of bad cell: "abc" is no number and gives error 13, while 50 is a number without a
    // key and gives error 340. Unlike an empty cell, neither ends the row after Ignore, so 9 is
    // still enabled.
    grid.setRowCells(1, {"5", "abc", "50", "9"});
    rig.box.answers = {MsgBox::Ignore, MsgBox::Ignore};
    cLotto lotto(rig.random, rig.context.reporter);
    lotto.setPrpControl(&pad);
    lotto.setPrpGrid(&grid);
    lotto.setPrpMinNumber(1);
    lotto.setPrpHighNumber(49);
    lotto.setPrpRowNumber(1);
    lotto.setPrpActionToDo(cLotto::SetCustomNumbers);
    QCOMPARE(enabled(pad), (QList<int>{5, 9}));
    QCOMPARE(rig.box.shown.size(), 2);
    QCOMPARE(rig.box.shown[0].text,
             QStringLiteral("An error has occured: 13\r\nType mismatch\r\ncLotto.SetCustomNumbers"));
    QVERIFY(rig.box.shown[1].text.startsWith(QLatin1String("An error has occured: 340\r\n")));
}

void TestLotto::lotto49IsUniform()
{
    TestRig rig;
    MersenneRandom random;
    // The fixed seed gives the same draws in every run, so the test does not fail now and then by
    // chance.
    random.seed(20261218);
    std::array<int, 50> counts{};
    const int tips = 20000;
    for (int t = 0; t < tips; ++t) {
        ArrayKeypad pad;
        cLotto lotto(random, rig.context.reporter);
        lotto.setPrpControl(&pad);
        lotto.setPrpDrawNumber(6);
        lotto.setPrpActionToDo(cLotto::Lotto49);
        const QList<int> drawn = red(pad);
        // On a failure QCOMPARE returns from the test, so no tip with a wrong count gets into the
        // sum.
        QCOMPARE(drawn.size(), 6);
        for (int n : drawn)
            ++counts[static_cast<std::size_t>(n)];
    }
    // 120000 numbers over 49 keys, about 2449 for each.
    const double expected = tips * 6.0 / 49.0;
    double chi = 0;
    for (int n = 1; n <= 49; ++n)
        chi += (counts[static_cast<std::size_t>(n)] - expected) *
               (counts[static_cast<std::size_t>(n)] - expected) / expected;
    QVERIFY2(chi < 84.0,
             qPrintable(QStringLiteral("chi-square %1 with 48 degrees of freedom").arg(chi))); // p = 0.001
}

void TestLotto::playCustomIsUniformOverEnabledSet()
{
    TestRig rig;
    MersenneRandom random;
    random.seed(4711);
    // Six of seven enabled keys are drawn, so a tip leaves out exactly one. Counting the one left
    // out is enough: in a fair draw each is missing about 1000 times in 7000 tips.
    const QList<int> set{2, 9, 17, 25, 31, 40, 48};
    std::map<int, int> leftOut;
    const int tips = 7000;
    for (int t = 0; t < tips; ++t) {
        ArrayKeypad pad;
        for (qint16 k = 1; k <= 49; ++k)
            pad.key(k).enabled = set.contains(k);
        cLotto lotto(random, rig.context.reporter, [] {});
        lotto.setPrpControl(&pad);
        lotto.setPrpActionToDo(cLotto::PlayCustomNumbers);
        const QList<int> drawn = red(pad);
        QCOMPARE(drawn.size(), 6);
        for (int n : set)
            if (!drawn.contains(n))
                ++leftOut[n];
    }
    const double expected = tips / 7.0;
    double chi = 0;
    // Goes through the set and not the map, so a number that was never left out counts as 0. It
    // would add 1000 to the sum, far beyond the limit.
    for (int n : set)
        chi += (leftOut[n] - expected) * (leftOut[n] - expected) / expected;
    QVERIFY2(chi < 22.46, qPrintable(QStringLiteral("chi-square %1 with 6 degrees of freedom").arg(chi)));
}

// The random classes and the fake keypads need no window, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TestLotto)
#include "tst_cLotto.moc"
