// SPDX-License-Identifier: MIT
#include "platform/core/SettingsStore.h"
#include "support/FrameRig.h"
#include "windows/frmMain.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// Drives the main lottery window through real clicks, keys and menu actions and compares what the
// user would see: red keys, checked options, stored settings and error boxes. The window tests
// build their own FrameRig, load it with random values, settings or box answers, open the window
// and read its state back through the helpers here. Loading comes before the step that uses it,
// since stored settings are read while the window opens. The last test leaves the window out and
// works on the settings file alone.
QList<int> redKeys(const frmMain* window)
{
    QList<int> out;
    for (qint16 k = 1; k <= 49; ++k)
        if (window->keypad().foreColor(k) == Colour::Red)
            out << k;
    return out;
}

// The keys a screen reader reads as checked.
QList<int> checkedKeys(const QWidget* window, const QString& prefix)
{
    // A key that isn't found, or has no accessible interface, counts as unchecked.
    QList<int> out;
    for (int k = 1; k <= 49; ++k) {
        QWidget* key = window->findChild<QWidget*>(prefix + QString::number(k));
        QAccessibleInterface* face = key ? QAccessible::queryAccessibleInterface(key) : nullptr;
        if (face && face->state().checked)
            out << k;
    }
    return out;
}

QList<int> checkedItems(const frmMain* window)
{
    // Precondition: a menu action must exist for every index below Options, as each result is used
    // without a null test.
    QList<int> out;
    for (int i = 0; i < frmMain::Options; ++i)
        if (window->findChild<QAction*>(QStringLiteral("mnuSystemPlay_%1").arg(i))->isChecked())
            out << i;
    return out;
}

QRadioButton* option(const frmMain* window, int i)
{
    return window->findChild<QRadioButton*>(QStringLiteral("opt1_%1").arg(i));
}

// Random values that draw the numbers given, in order.
std::vector<float> drawing(const QList<int>& numbers)
{
    // Each value is the middle of the n-th of 49 equal slices, so float rounding can't tip it into
    // a neighbour. For 4 it is 3.5 / 49, about 0.0714; times 49 the whole part is 3, and adding 1
    // gives 4 back.
    std::vector<float> values;
    for (int n : numbers)
        values.push_back((static_cast<float>(n) - 0.5f) / 49.0f);
    return values;
}
} // namespace

class TestFrmMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order declared; the one ending in _data only supplies rows
    // to its namesake.
    void firstRunSixFromFortyNine();
    void systemTipReplacesTheEarlierDraw();
    void menuChoicePersists();
    void f5Draws();
    void storedValueThatIsNoOption_data();
    void storedValueThatIsNoOption();
    void settingsStoreSurvivesAFreshReadAndDamage();
};

void TestFrmMain::firstRunSixFromFortyNine()
{
    FrameRig rig;
    // Seven values yield six different numbers because 4 comes twice. The 12 is left over and
    // would turn red if the draw went on too long.
    rig.random.values = drawing({4, 4, 17, 23, 1, 49, 30, 12});
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("tlbar1_lotto")));
    auto* window = rig.child<frmMain>(WindowKind::Main);
    QCOMPARE(window->windowTitle(), QStringLiteral("Tippora  - 6 From 49"));
    QVERIFY(option(window, 0)->isChecked());
    QCOMPARE(checkedItems(window), QList<int>{0});
    QCOMPARE(option(window, 9)->text(), QStringLiteral("26 From 49"));
    QCOMPARE(option(window, 9)->property("tag").toString(), QStringLiteral("26"));
    QCOMPARE(redKeys(window), QList<int>{});
    QCOMPARE(checkedKeys(window, QStringLiteral("lbl1_")), QList<int>{});
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdJackpot")), Qt::LeftButton);
    QCOMPARE(redKeys(window), (QList<int>{1, 4, 17, 23, 30, 49})); // the repeated 4 is drawn again
    // A screen reader reads the drawn keys as checked, the others not.
    QCOMPARE(checkedKeys(window, QStringLiteral("lbl1_")), (QList<int>{1, 4, 17, 23, 30, 49}));
    // 24 points as the layout counts them: 480 twips, 32 pixels.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lbl1_17"))->font().pixelSize(), 32);
    // Key 17 has index 16; at seven keys to a row that is row 2, column 2, counted from 0, so both
    // offsets are 6 + 2 * 42 = 90. A 41 pixel key on a 42 pixel step leaves a one pixel gap.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lbl1_17"))->geometry(),
             QRect(6 + 2 * 42, 6 + 2 * 42, 41, 41));
    QCOMPARE(rig.settings.values.value(QStringLiteral("system")), QStringLiteral("0"));
}

void TestFrmMain::systemTipReplacesTheEarlierDraw()
{
    FrameRig rig;
    QList<int> first;
    QList<int> second;
    // Option 9 draws 26 numbers, so each list holds 26. They share only 24 to 26: a key left red
    // from the first draw would show up, and the shared ones must be free to be drawn again.
    for (int n = 1; n <= 26; ++n)
        first << n;
    for (int n = 24; n <= 49; ++n)
        second << n;
    rig.random.values = drawing(first + second);
    rig.frame->openWindow(WindowKind::Main);
    auto* window = rig.child<frmMain>(WindowKind::Main);
    QTest::mouseClick(option(window, 9), Qt::LeftButton);
    QCOMPARE(window->SystemIndex(), qint16(9));
    QCOMPARE(checkedItems(window), QList<int>{9});
    auto* jackpot = window->findChild<QPushButton*>(QStringLiteral("cmdJackpot"));
    QTest::mouseClick(jackpot, Qt::LeftButton);
    QCOMPARE(redKeys(window), first);
    QTest::mouseClick(jackpot, Qt::LeftButton);
    QCOMPARE(redKeys(window), second);
}

void TestFrmMain::menuChoicePersists()
{
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Main);
    QVERIFY(FrameRig::trigger(rig.frame->window(WindowKind::Main), QStringLiteral("mnuSystemPlay_8")));
    auto* window = rig.child<frmMain>(WindowKind::Main);
    QVERIFY(option(window, 8)->isChecked());
    QCOMPARE(checkedItems(window), QList<int>{8});
    QCOMPARE(rig.settings.values.value(QStringLiteral("system")), QStringLiteral("8"));
    QVERIFY(FrameRig::trigger(window, QStringLiteral("mnuClose")));
    // Closing may finish only once events are processed, so this polls. The old window pointer is
    // not to be used afterwards and is fetched again below.
    QTRY_VERIFY(!rig.frame->window(WindowKind::Main));
    rig.frame->openWindow(WindowKind::Main);
    window = rig.child<frmMain>(WindowKind::Main);
    QVERIFY(option(window, 8)->isChecked());
    QCOMPARE(checkedItems(window), QList<int>{8});
    QTest::mouseClick(option(window, 3), Qt::LeftButton);
    QCOMPARE(checkedItems(window), QList<int>{3});
}

void TestFrmMain::f5Draws()
{
    FrameRig rig;
    rig.random.values = drawing({5, 6, 7, 8, 9, 10});
    rig.frame->openWindow(WindowKind::Main);
    auto* window = rig.child<frmMain>(WindowKind::Main);
    // Keyboard focus needs an active window, so the frame is activated and waited for before the
    // key is sent.
    rig.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    window->setFocus();
    QTest::keyClick(window, Qt::Key_F5);
    QCOMPARE(redKeys(window), (QList<int>{5, 6, 7, 8, 9, 10}));
}

void TestFrmMain::storedValueThatIsNoOption_data()
{
    // Each row lists one answer per expected box, in the order the boxes appear.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QList<int>>("checked");
    QTest::newRow("letters, ignored")
        << "abc" << QList<int>{MsgBox::Ignore} << QStringList{"13 Type mismatch frmMain.SetFormProperties"}
        << QList<int>{0};
    QTest::newRow("letters, aborted")
        << "abc" << QList<int>{MsgBox::Abort} << QStringList{"13 Type mismatch frmMain.SetFormProperties"}
        << QList<int>{};
    // 40000 is a valid number but above 32767, the 16-bit limit, hence overflow and not a type
    // mismatch.
    QTest::newRow("beyond a 16-bit integer, ignored")
        << "40000" << QList<int>{MsgBox::Ignore} << QStringList{"6 Overflow frmMain.SetFormProperties"}
        << QList<int>{0};
    // 12 converts without error and fails only when used as an index, once in each routine named,
    // so two answers are needed and no item ends up checked.
    QTest::newRow("no such option, ignored")
        << "12" << QList<int>{MsgBox::Ignore, MsgBox::Ignore}
        << QStringList{"340 Control array element doesn't exist frmMain.SetFormProperties",
                       "340 Control array element doesn't exist frmMain.CheckMenuSystemPlay"}
        << QList<int>{};
}

void TestFrmMain::storedValueThatIsNoOption()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, reported);
    FrameRig rig;
    rig.settings.values[QStringLiteral("system")] = stored;
    rig.box.answers = answers;
    rig.random.values = drawing({1, 2, 3, 4, 5, 6, 7, 8});
    rig.frame->openWindow(WindowKind::Main);
    auto* window = rig.child<frmMain>(WindowKind::Main);
    QVERIFY(window);
    QStringList shown;
    // Only the length of the prefix counts here, so a change to the box's wording must be made
    // here too. Line breaks become spaces to match the one-line texts in the rows.
    for (const auto& box : rig.box.shown)
        shown << box.text.mid(QStringLiteral("An error has occured: ").size())
                     .replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QCOMPARE(shown, reported);
    QTEST(checkedItems(window), "checked");
    // Whatever was stored or answered, the index stays 0, so the draw below still gives six
    // numbers.
    QCOMPARE(window->SystemIndex(), qint16(0));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdJackpot")), Qt::LeftButton);
    QCOMPARE(redKeys(window).size(), 6);
}

void TestFrmMain::settingsStoreSurvivesAFreshReadAndDamage()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Kestrow.conf"));
    // Every step builds a new store, so the value can't be carried over in the object.
    QtSettingsStore(file).save(QStringLiteral("system"), QStringLiteral("8"));
    QCOMPARE(QtSettingsStore(file).get(QStringLiteral("system"), QStringLiteral("0")), QStringLiteral("8"));
    // Proves that saving created the file at this path, the same one that is overwritten next.
    QVERIFY(QFile(file).open(QIODevice::ReadOnly));

    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    QByteArray noise(4096, '\0');
    // A fixed formula keeps the damage the same on every run. As 7919 is odd, each stretch of 256
    // bytes holds every byte value once.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) % 256);
    damaged.write(noise);
    // Closing flushes the noise to disk before the store reads it; the default must then come
    // back, not the 8 saved earlier.
    damaged.close();
    QCOMPARE(QtSettingsStore(file).get(QStringLiteral("system"), QStringLiteral("0")), QStringLiteral("0"));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not a header.
QTEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
