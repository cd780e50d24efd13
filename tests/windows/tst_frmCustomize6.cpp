// SPDX-License-Identifier: MIT
#include "platform/gui/TableGrid.h"
#include "support/GridWindowRig.h"
#include "windows/frmCustomize6.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QAccessible>
#include <QtTest>

namespace {
// A stored row is one text in which each of the 49 cells is followed by a semicolon. With no
// numbers in it the row is therefore 49 bare semicolons, not an empty text.
const QString Empty49 = QString(49, QLatin1Char(';'));

// Builds the stored text of a row: each number with its semicolon, then one bare semicolon for
// each cell left over. {1, 2} gives "1;2;" and 47 more, 49 separators in all. The numbers keep the
// order given, so a caller that compares with a filed row passes them ascending; more than 49 of
// them would break the count.
QString rowString(const QList<int>& numbers)
{
    QString s;
    for (int n : numbers)
        s += QString::number(n) + QLatin1Char(';');
    return s + QString(49 - numbers.size(), QLatin1Char(';'));
}

// Drives the window through clicks and reads back what it shows. The tests put stored rows into
// the rig's data before open(), because the grid is filled from there as the window opens. The
// three readers below each go over the keys with keysWhere() and return the numbers that pass, so
// a whole panel is compared in one line.
struct Customize : GridWindowRig<frmCustomize6, WindowKind::Customize6, 8>
{
    // The red numbers on the number panel, which are the marks of a jackpot draw. The keypad that
    // the player clicks is a different set of widgets and is read through bold() and filled().
    QList<int> red() const
    {
        const WidgetKeypad& pad = window->numberPanel();
        return keysWhere([&](qint16 k) { return pad.foreColor(k) == Colour::Red; });
    }
    // The panel numbers that are not greyed out. After a row is clicked these are the numbers of
    // that row; a free row leaves none.
    QList<int> enabled() const
    {
        const WidgetKeypad& pad = window->numberPanel();
        return keysWhere([&](qint16 k) { return pad.enabled(k); });
    }    // The keys or panel numbers a screen reader reads as checked.
    // The prefix chooses the set of widgets: "Label1_" for the number panel, "cmdKey_" for the
    // keypad. The number is appended to it, so key 7 of the panel is looked up as "Label1_7".
    QList<int> checked(const QString& prefix) const
    {
        return keysWhere([&](qint16 k) {
            QAccessibleInterface* face =
                QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(prefix + QString::number(k)));
            // A number without a widget or without an accessible interface counts as unchecked. A
            // wrong prefix would thus give an empty list, so an expected empty list means
            // something only beside a non-empty one with the same prefix.
            return face && face->state().checked;
        });
    }
};

// The box texts are compared whole, line breaks included, so a change of wording in the window has
// to be made here too.
const QString NotEnough = QStringLiteral("You have not selected enough numbers to file-to-grid.\r\nPlease "
                                         "pick at least seven numbers and try again");
const QString Limit =
    QStringLiteral("You have reached the limit for your Customized numbers.\r\nTo add a new row you "
                   "must first delete one of your old Customized numbers");
const QString NoEmptyRow =
    QStringLiteral("The row you have selected is invalid. Please choose one with data in it.");
const QString NoDeleteRow =
    QStringLiteral("You have either not selected a row to delete or there is no data in the row you have "
                   "selected.\r\nPlease select a data filled row to delete before continuing");
const QString DeleteQuestion = QStringLiteral("Do you want to delete this row from the grid?");
} // namespace

// Each test builds its own rig, so rows, box answers and random values do not carry over from one
// test to the next.
class TestCustomize6 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStart();
    void filesSelectionSorted();
    void sixRefusedSevenFiled();
    void fullGridRefusesFirst();
    void filesIntoTheFirstFreeRow();
    void rowStrings_data();
    void rowStrings();
    void jackpotByRowKind();
    void shortRowIsRefused();
    void badCellReportedAndIgnored();
    void shiftExchangesTwoRows();
    void shiftRefusalsAndEnds();
    void menuLeavesRowShiftingOn();
    void ctrlWithOtherModifiersDoesNothing();
    void deleteRow();
    void deleteRefusedOrDeclined();
    void gridFaultsReportedUnderTheWindowsProcedures();
};

// Pins the grid's shape: 11 rows are the header and ten rows for numbers, 50 columns are the row
// caption and one column for each of the 49 numbers.
void TestCustomize6::firstStart()
{
    Customize rig;
    rig.open();
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Tippora  - Customize 6"));
    QCOMPARE(rig.grid->Rows(), 11);
    QCOMPARE(rig.grid->Cols(), 50);
    QCOMPARE(rig.grid->TextMatrix(0, 0), QStringLiteral("Customized"));
    QCOMPARE(rig.grid->TextMatrix(0, 1), QStringLiteral("# 1"));
    QCOMPARE(rig.grid->TextMatrix(0, 49), QStringLiteral("# 49"));
    QCOMPARE(rig.grid->TextMatrix(10, 0), QStringLiteral("10."));
    QCOMPARE(rig.grid->ColWidth(1), TableGrid::DefaultColWidth / 2);
    QCOMPARE(rig.grid->ColWidth(0), TableGrid::DefaultColWidth);
    QCOMPARE(rig.window->findChild<QPushButton*>(QStringLiteral("cmdCopy"))->toolTip(),
             QStringLiteral("Copies numbers to Custom Numbers"));
    QCOMPARE(rig.window->findChild<QPushButton*>(QStringLiteral("cmdReset"))->toolTip(),
             QStringLiteral("Resets the Keypad"));
    QCOMPARE(rig.enabled().size(), 49);
    // Closing writes the grid back to the data. Rows that were not filled come back as 49
    // separators each.
    rig.window->closeWindow();
    for (int r = 1; r <= 10; ++r)
        QCOMPARE(rig.data.CustomizeRows[r], Empty49);
}

void TestCustomize6::filesSelectionSorted()
{
    Customize rig;
    rig.open();
    // Clicked out of order on purpose: the selection and the filed row must both come out
    // ascending.
    rig.clickKeys({7, 3, 49, 12, 1, 30, 22});
    QCOMPARE(rig.bold(), (QList<int>{1, 3, 7, 12, 22, 30, 49}));
    QCOMPARE(rig.filled(), rig.bold());
    rig.click(QStringLiteral("cmdCopy"));
    QCOMPARE(rig.cells(1), (QStringList{"1", "3", "7", "12", "22", "30", "49", ""}));
    // Filing clears the keypad, so the next selection starts from nothing.
    QCOMPARE(rig.bold(), QList<int>{});
    QCOMPARE(rig.data.CustomizeRows[1], rowString({1, 3, 7, 12, 22, 30, 49}));
    QCOMPARE(rig.data.CustomizeRows[2], Empty49);

    // Row 1 is taken now, so all 49 numbers go to row 2 and reach its last column. The menu entry
    // has to file just as the button does.
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuAllNumbers")));
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuFileToGrid")));
    QCOMPARE(rig.grid->TextMatrix(2, 1), QStringLiteral("1"));
    QCOMPARE(rig.grid->TextMatrix(2, 49), QStringLiteral("49"));
    QVERIFY(rig.box.shown.isEmpty());
}

// Seven is the least that can be filed. The refusal keeps the six selected numbers, so one more
// key is enough for the second attempt, which must not add a box to the first one.
void TestCustomize6::sixRefusedSevenFiled()
{
    Customize rig;
    rig.open();
    rig.clickKeys({1, 2, 3, 4, 5, 6});
    rig.click(QStringLiteral("cmdCopy"));
    QCOMPARE(rig.messages(), QStringList{NotEnough});
    QCOMPARE(rig.box.shown[0].style, MsgBox::OKOnly | MsgBox::Exclamation);
    QCOMPARE(rig.box.shown[0].title, QStringLiteral("Tippora "));
    QCOMPARE(rig.cells(1, 1), QStringList{""});
    QCOMPARE(rig.bold().size(), 6);
    rig.clickKeys({7});
    rig.click(QStringLiteral("cmdCopy"));
    QCOMPARE(rig.cells(1), (QStringList{"1", "2", "3", "4", "5", "6", "7", ""}));
    QCOMPARE(rig.box.shown.size(), 1);
}

void TestCustomize6::fullGridRefusesFirst()
{
    Customize rig;
    for (int r = 1; r <= 10; ++r)
        rig.data.CustomizeRows[r] = rowString({1, 2, 3, 4, 5, 6, 7});
    rig.open();
    // Two numbers would be refused for being too few as well. That the limit is the one message
    // shows that the full grid is tested before the selection is counted.
    rig.clickKeys({9, 10});
    rig.click(QStringLiteral("cmdCopy"));
    QCOMPARE(rig.messages(), QStringList{Limit});
}

void TestCustomize6::filesIntoTheFirstFreeRow()
{
    Customize rig;
    // Rows 1, 2 and 4 are filled, which leaves a gap at row 3. The new numbers must go into the
    // gap, and row 4 must stay as it is.
    rig.data.CustomizeRows[1] = rowString({1, 2, 3, 4, 5, 6, 7});
    rig.data.CustomizeRows[2] = rowString({1, 2, 3, 4, 5, 6, 8});
    rig.data.CustomizeRows[4] = rowString({1, 2, 3, 4, 5, 6, 9});
    rig.open();
    rig.clickKeys({11, 12, 13, 14, 15, 16, 17});
    rig.click(QStringLiteral("cmdCopy"));
    QCOMPARE(rig.cells(3, 7), (QStringList{"11", "12", "13", "14", "15", "16", "17"}));
    QCOMPARE(rig.cells(4, 7), (QStringList{"1", "2", "3", "4", "5", "6", "9"}));
}

// Each case gives a stored text, the first three cells it loads as and the text written back on
// closing. What is written back has 49 separators however many came in.
void TestCustomize6::rowStrings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("storedAgain");
    // One semicolon after the 5 and 48 after the 9 make 49.
    QTest::newRow("two fields") << "5;9;" << QStringList{"5", "9", ""}
                                << "5;9" + QString(48, QLatin1Char(';'));
    // A field counts only once its separator is read. "5;9" has one separator, so the 9 is dropped
    // and the row is written back with the 5 alone.
    QTest::newRow("no last separator")
        << "5;9" << QStringList{"5", "", ""} << "5" + QString(49, QLatin1Char(';'));
    QString sixty;
    for (int i = 1; i <= 60; ++i)
        sixty += QString::number(i) + QLatin1Char(';');
    QString first49;
    for (int i = 1; i <= 49; ++i)
        first49 += QString::number(i) + QLatin1Char(';');
    // Fields 50 to 60 have no column and are lost on the way through; the first 49 come back
    // unchanged.
    QTest::newRow("more than 49 fields") << sixty << QStringList{"1", "2", "3"} << first49;
    QTest::newRow("leading separator is a free row")
        << ";8;9;" << QStringList{"", "8", "9"} << ";8;9" + QString(47, QLatin1Char(';'));
}

void TestCustomize6::rowStrings()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, loaded);
    Customize rig;
    rig.data.CustomizeRows[1] = stored;
    rig.open();
    QCOMPARE(rig.cells(1, 3), loaded);
    // The rows reach the data on closing, so the cells are read before this and the text after it.
    rig.window->closeWindow();
    QTEST(rig.data.CustomizeRows[1], "storedAgain");
}

void TestCustomize6::jackpotByRowKind()
{
    Customize rig;
    rig.data.CustomizeRows[1] = rowString({2, 9, 17, 25, 31, 40, 48});
    // The value for n lies in the middle of the n-th of 49 equal parts of 0 to 1: 0.5/49 for 1,
    // 48.5/49 for 49. The middle keeps float rounding from moving a value into the neighbouring
    // part. Taken in order over all 49 numbers, the first six values give 1 to 6.
    rig.random.values.clear();
    for (int n = 1; n <= 49; ++n)
        rig.random.values.push_back((static_cast<float>(n) - 0.5f) / 49.0f);
    rig.open();

    // A filled row: its numbers black, six of them drawn, the rest grey.
    rig.clickRow(1);
    QCOMPARE(rig.enabled(), (QList<int>{2, 9, 17, 25, 31, 40, 48}));
    QCOMPARE(rig.red(), QList<int>{});
    // Read by a screen reader: nothing is checked before a draw, whatever face the panel has.
    QCOMPARE(rig.checked(QStringLiteral("Label1_")), QList<int>{});
    rig.click(QStringLiteral("cmdJackpot"));
    QCOMPARE(rig.red(), (QList<int>{2, 9, 17, 25, 31, 40}));
    QCOMPARE(rig.checked(QStringLiteral("Label1_")), (QList<int>{2, 9, 17, 25, 31, 40}));
    // The 48 was not drawn: it loses nothing and stays black, as a number of the row without a
    // mark.
    QCOMPARE(rig.enabled(), (QList<int>{2, 9, 17, 25, 31, 40, 48}));
    // Clicking the row again shows it without the marks.
    rig.clickRow(1);
    QCOMPARE(rig.red(), QList<int>{});

    // After a key click the header row is chosen: six of all 49.
    rig.clickKeys({5});
    QCOMPARE(rig.checked(QStringLiteral("cmdKey_")), QList<int>{5});
    // The first draw used up some of the values. Set back to the start, the next one begins with
    // the value for 1 again and must give 1 to 6.
    rig.random.position = 0;
    // F5 goes to a keypad key and not to the grid, so this also shows that the shortcut works
    // wherever the focus is in the keypad.
    QTest::keyClick(rig.window->findChild<QPushButton*>(QStringLiteral("cmdKey_5")), Qt::Key_F5);
    QCOMPARE(rig.red(), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(rig.enabled().size(), 49);

    // A free row: the whole panel grey, nothing drawn.
    rig.clickRow(3);
    rig.click(QStringLiteral("cmdJackpot"));
    QCOMPARE(rig.enabled(), QList<int>{});
    QCOMPARE(rig.red(), QList<int>{});
    QVERIFY(rig.box.shown.isEmpty());
}

// Filing needs seven numbers, so a row of three can come only from stored text. It is shown like
// another row, but a draw of six from it is refused with a box and leaves no marks.
void TestCustomize6::shortRowIsRefused()
{
    Customize rig;
    rig.data.CustomizeRows[2] = QStringLiteral("5;9;12;");
    rig.open();
    rig.clickRow(2);
    rig.click(QStringLiteral("cmdJackpot"));
    QCOMPARE(rig.enabled(), (QList<int>{5, 9, 12}));
    QCOMPARE(rig.red(), QList<int>{});
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].style, MsgBox::OKOnly | MsgBox::Exclamation);
    QVERIFY(rig.box.shown[0].text.contains(QLatin1String("at least six numbers")));
}

void TestCustomize6::badCellReportedAndIgnored()
{
    Customize rig;
    rig.data.CustomizeRows[1] = QStringLiteral("1;x;3;4;5;6;7;8;");
    rig.open();
    QCOMPARE(rig.cells(1, 2), (QStringList{"1", "x"}));
    // The "x" loads as plain text and is turned into a number only when the row is clicked. Ignore
    // goes on after the failed cell, so 3 to 8 still light up; the answer must be set before the
    // click that raises the box.
    rig.box.answers = {MsgBox::Ignore};
    rig.clickRow(1);
    QCOMPARE(rig.enabled(), (QList<int>{1, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(rig.messages(),
             QStringList{"An error has occured: 13\r\nType mismatch\r\ncLotto.SetCustomNumbers"});
}

void TestCustomize6::shiftExchangesTwoRows()
{
    Customize rig;
    for (int r = 1; r <= 5; ++r)
        rig.data.CustomizeRows[r] = rowString({r, 10 + r, 20 + r, 30 + r, 40 + r, 45, 46 + r % 3});
    rig.open();
    // Row 4 is current before Ctrl is pressed. Entering shift mode moves the grid to row 0, so
    // this row does not count as the first pick.
    rig.clickRow(4);
    QTest::keyClick(rig.grid, Qt::Key_Control);
    QVERIFY(rig.window->rowEditor().ShiftModeOn());
    QCOMPARE(rig.panel(), QStringLiteral("Shift mode"));
    QCOMPARE(rig.grid->Row(), 0);
    // The first click in shift mode is remembered, the second exchanges the two rows and ends the
    // mode. Rows 2 and 5 start with 2;12 and 5;15, which shows the exchange in their first two
    // cells.
    rig.clickRow(2);
    QCOMPARE(rig.window->rowEditor().ShiftFirstRow(), qint16(2));
    rig.clickRow(5);
    QCOMPARE(rig.cells(2, 2), (QStringList{"5", "15"}));
    QCOMPARE(rig.cells(5, 2), (QStringList{"2", "12"}));
    // The exchange reaches the data at once, before the window is closed.
    QVERIFY(rig.data.CustomizeRows[2].startsWith(QLatin1String("5;15;")));
    QVERIFY(!rig.window->rowEditor().ShiftModeOn());
    QCOMPARE(rig.panel(), QString());

    // The same row twice ends row shifting without a change.
    QTest::keyClick(rig.grid, Qt::Key_Control);
    rig.clickRow(3);
    rig.clickRow(3);
    QVERIFY(!rig.window->rowEditor().ShiftModeOn());
    QCOMPARE(rig.cells(3, 1), QStringList{"3"});
    QVERIFY(rig.box.shown.isEmpty());
}

void TestCustomize6::shiftRefusalsAndEnds()
{
    Customize rig;
    rig.data.CustomizeRows[1] = rowString({1, 2, 3, 4, 5, 6, 7});
    rig.open();
    // The fake box takes the focus as a real one would. Row shifting ends when the grid loses the
    // focus to another control, so the refusal's own box has to be told apart from that.
    rig.box.stealsFocus = true;
    rig.grid->setFocus();
    QTest::keyClick(rig.grid, Qt::Key_Control);
    rig.clickRow(1);
    // An empty row is refused as the second pick. The mode stays on and row 1 stays picked, so the
    // player can choose another partner for it.
    rig.clickRow(6);
    QCOMPARE(rig.messages(), QStringList{NoEmptyRow});
    // The box had the focus for a while; the grid did not lose it to the player.
    QCOMPARE(rig.box.shown[0].style, MsgBox::OKOnly | MsgBox::Information);
    QVERIFY(rig.window->rowEditor().ShiftModeOn());
    QCOMPARE(rig.window->rowEditor().ShiftFirstRow(), qint16(1));

    // A keypad click takes the focus from the grid: row shifting ends, the pick is forgotten.
    rig.clickKeys({8});
    QVERIFY(!rig.window->rowEditor().ShiftModeOn());
    QCOMPARE(rig.window->rowEditor().ShiftFirstRow(), qint16(0));
    QCOMPARE(rig.panel(), QString());

    // Ctrl on another control toggles too, and a second Ctrl switches it off.
    QTest::keyClick(rig.window->findChild<QPushButton*>(QStringLiteral("cmdKey_8")), Qt::Key_Control);
    QVERIFY(rig.window->rowEditor().ShiftModeOn());
    QTest::keyClick(rig.window->findChild<QPushButton*>(QStringLiteral("cmdKey_8")), Qt::Key_Control);
    QVERIFY(!rig.window->rowEditor().ShiftModeOn());
}

// A menu opened and left with Escape takes the focus for a moment: the player has not left the grid.
void TestCustomize6::menuLeavesRowShiftingOn()
{
    Customize rig;
    rig.data.CustomizeRows[1] = rowString({1, 2, 3, 4, 5, 6, 7});
    rig.open();
    rig.grid->setFocus();
    QTest::keyClick(rig.grid, Qt::Key_Control);
    QVERIFY(rig.window->rowEditor().ShiftModeOn());
    auto* menu = rig.window->findChild<QMenu*>(QStringLiteral("mnuCustom"));
    QVERIFY(menu);
    // popup() returns at once, unlike exec(), so the test can go on to send Escape to the open
    // menu. The waits around it let the menu really appear and vanish, because the focus moves
    // with it.
    menu->popup(rig.grid->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(rig.window->rowEditor().ShiftModeOn());
    QVERIFY(rig.box.shown.isEmpty());
}

void TestCustomize6::ctrlWithOtherModifiersDoesNothing()
{
    Customize rig;
    rig.open();
    rig.grid->setFocus();
    // Sends a bare key press with exactly the modifiers given. A key click would add a release as
    // well, and each press that counts toggles the mode.
    const auto keyDown = [&](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(rig.grid, &event);
    };
    keyDown(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    keyDown(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    keyDown(Qt::Key_Control, Qt::ShiftModifier);
    keyDown(Qt::Key_B, Qt::ShiftModifier);
    QVERIFY(!rig.window->rowEditor().ShiftModeOn());
    // Any key with Ctrl alone counts, its auto-repeat too.
    keyDown(Qt::Key_B, Qt::ControlModifier);
    QVERIFY(rig.window->rowEditor().ShiftModeOn());
    // A second counted press switches the mode off again, here with Ctrl itself as the key.
    keyDown(Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(!rig.window->rowEditor().ShiftModeOn());
}

void TestCustomize6::deleteRow()
{
    Customize rig;
    // Each row starts with its own number, so the first cell tells which row has moved where.
    for (int r = 1; r <= 5; ++r)
        rig.data.CustomizeRows[r] = rowString({r, 10 + r, 20 + r, 30 + r, 40 + r, 45, 46});
    rig.open();
    rig.box.answers = {MsgBox::Yes};
    rig.doubleClickRow(3);
    QCOMPARE(rig.messages(), QStringList{DeleteQuestion});
    QCOMPARE(rig.box.shown[0].style, MsgBox::YesNoCancel | MsgBox::Question | MsgBox::DefaultButton2);
    // Rows 4 and 5 move up by one, row 5 is left empty and the data follows at once. The captions
    // in column 0 belong to the places and do not move: the fifth row is still "5.".
    QCOMPARE(rig.cells(3, 1), QStringList{"4"});
    QCOMPARE(rig.cells(4, 1), QStringList{"5"});
    QCOMPARE(rig.cells(5, 7), (QStringList{"", "", "", "", "", "", ""}));
    QCOMPARE(rig.data.CustomizeRows[3], rowString({4, 14, 24, 34, 44, 45, 46}));
    QCOMPARE(rig.data.CustomizeRows[5], Empty49);
    QCOMPARE(rig.grid->Row(), 0);
    QCOMPARE(rig.grid->TextMatrix(5, 0), QStringLiteral("5."));

    // The last filled row goes without moving the others.
    rig.clickRow(4);
    rig.box.answers = {MsgBox::Yes};
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuDeleteGridRow")));
    QCOMPARE(rig.cells(3, 1), QStringList{"4"});
    QCOMPARE(rig.cells(4, 1), QStringList{""});
}

void TestCustomize6::deleteRefusedOrDeclined()
{
    Customize rig;
    rig.data.CustomizeRows[1] = rowString({1, 2, 3, 4, 5, 6, 7});
    rig.open();
    for (int answer : {MsgBox::No, MsgBox::Cancel}) {
        rig.box.answers = {answer};
        rig.doubleClickRow(1);
        QCOMPARE(rig.cells(1, 1), QStringList{"1"});
        QCOMPARE(rig.grid->Row(), 0);
    }
    // The two declined deletions left their questions here. Cleared, the list holds just the
    // refusals that follow: one for the empty row 4, one for the header row.
    rig.box.shown.clear();
    rig.doubleClickRow(4);
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuReset"))); // the header row is current now
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuDeleteGridRow")));
    QCOMPARE(rig.messages(), (QStringList{NoDeleteRow, NoDeleteRow}));
    QCOMPARE(rig.data.CustomizeRows[1], rowString({1, 2, 3, 4, 5, 6, 7}));
}

void TestCustomize6::gridFaultsReportedUnderTheWindowsProcedures()
{
    // A grid that lost its rows: filing and storing fail, each under the window's own procedure.
    Customize rig;
    rig.open();
    rig.clickKeys({1, 2, 3, 4, 5, 6, 7});
    rig.grid->setRows(1);
    // One Abort for the error while filing and one for the error while closing stores the rows.
    rig.box.answers = {MsgBox::Abort, MsgBox::Abort};
    rig.click(QStringLiteral("cmdCopy"));
    // The failed filing must not clear the keypad: the player's selection would be lost without
    // having been stored.
    QCOMPARE(rig.bold(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Customize6));
    QCOMPARE(rig.errorLocations(),
             (QStringList{"frmCustomize6.SetCustomToGrid", "frmCustomize6.SetCustomizeUDTs"}));
}

QTEST_MAIN(TestCustomize6)
#include "tst_frmCustomize6.moc"
