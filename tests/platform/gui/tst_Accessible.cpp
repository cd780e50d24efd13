// SPDX-License-Identifier: MIT
#include "platform/gui/Accessible.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QtTest>

// Reads widgets the way a screen reader does, through the interfaces Qt hands out for them, after
// Accessible has changed what they tell. Each test builds real widgets, applies the change and
// then compares role, text, value and actions with what the widget itself holds. Qt keeps an
// interface once it was asked for, so both tables have rows that ask beforehand: the change must
// reach the reader in either order.
class TestAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptySpinBoxReadsNone_data();
    void anEmptySpinBoxReadsNone();
    void menuBarItemsReadTrimmed_data();
    void menuBarItemsReadTrimmed();
};

void TestAccessible::anEmptySpinBoxReadsNone_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("askedBefore"); // Qt made its own interface before the mark
    QTest::addColumn<QString>("read");
    QTest::addColumn<QVariant>("current");
    // -1 stands for nothing entered. It reads as a word, and its value is an invalid QVariant
    // rather than a number.
    QTest::newRow("never entered") << -1 << false << "none" << QVariant();
    QTest::newRow("never entered, asked before") << -1 << true << "none" << QVariant();
    QTest::newRow("0") << 0 << false << "0" << QVariant(0);
    QTest::newRow("7, asked before") << 7 << true << "7" << QVariant(7);
}

void TestAccessible::anEmptySpinBoxReadsNone()
{
    QFETCH(int, value);
    QFETCH(bool, askedBefore);
    QFETCH(QString, read);
    QFETCH(QVariant, current);
    QSpinBox box;
    // The lowest value is the empty state, so the digits that can be entered are 0 to 9.
    box.setRange(-1, 9);
    // Qt shows this text in place of the lowest value. It is a blank because an empty text would
    // switch the feature off and show -1.
    box.setSpecialValueText(QStringLiteral(" "));
    box.setValue(value);
    // Asking is enough to make Qt build its own interface for the box and keep it.
    if (askedBefore)
        QVERIFY(QAccessible::queryAccessibleInterface(&box));
    Accessible::markEmptySpin(&box);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::SpinBox);
    QCOMPARE(reader->text(QAccessible::Value), read);
    QVERIFY(reader->textInterface());
    // Readers that go through the text character by character must get the same words as those
    // that ask for the value.
    QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()), read);
    QAccessibleValueInterface* values = reader->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue(), current);
    // The box's own minimum is -1, but the reader is told 0, the lowest number that can be
    // entered.
    QCOMPARE(values->minimumValue(), QVariant(0));
    QCOMPARE(values->maximumValue(), QVariant(9));
    // Set through the interface, the box takes the value and reads it.
    values->setCurrentValue(4);
    QCOMPARE(box.value(), 4);
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("4"));
    // Emptied again, it reads none again.
    box.setValue(-1);
    // The same reader object has now told the row's value, then 4, then none: it must look at the
    // box each time and keep no copy.
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("none"));
    QCOMPARE(values->currentValue(), QVariant());
}

void TestAccessible::menuBarItemsReadTrimmed_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("askedBefore"); // Qt made its own interface before the mark
    QTest::newRow("trailing blank") << "&Tippora " << "Tippora" << false;
    QTest::newRow("trailing blank, asked before") << "&Tippora " << "Tippora" << true;
    // The mnemonic's & goes and the two blanks become one.
    QTest::newRow("doubled blank") << "Fa&vorites  Lists" << "Favorites Lists" << false;
    QTest::newRow("none to trim") << "&File" << "File" << true;
}

void TestAccessible::menuBarItemsReadTrimmed()
{
    QFETCH(QString, caption);
    QFETCH(QString, read);
    QFETCH(bool, askedBefore);
    QWidget window;
    auto* bar = new QMenuBar(&window);
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    QMenu* menu = new QMenu(caption, &window);
    // Inserted before Help, the tested menu is child 0 of the bar and Help is child 1.
    bar->insertMenu(help->menuAction(), menu);
    menu->addAction(QStringLiteral("About"));
    window.show();
    QAccessibleInterface* barReader = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(barReader);
    // Makes Qt build its own interface for the item before the bar is trimmed.
    if (askedBefore)
        QVERIFY(barReader->child(0));
    Accessible::trimMenuBar(bar);
    QCOMPARE(barReader->childCount(), 2);
    QAccessibleInterface* item = barReader->child(0);
    QVERIFY(item);
    // The item must still stand for the menu's action, so that readers can match it with the
    // events Qt sends for that action.
    QCOMPARE(item->object(), menu->menuAction());
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), read);
    QCOMPARE(barReader->indexOfChild(item), 0);
    QCOMPARE(item->parent()->object(), bar);
    // The window is shown above so that the bar is laid out and the item has a place on the
    // screen.
    QVERIFY(item->rect().isValid());
    // The shortcut comes from the caption with its &, as in "&Tippora ", so trimming the name must
    // not lose it.
    QCOMPARE(item->text(QAccessible::Accelerator), QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText));
    // The menu is its child, opened by its action; the bar shows the caption as it is.
    QCOMPARE(item->childCount(), 1);
    QCOMPARE(item->child(0)->object(), menu);
    QCOMPARE(item->indexOfChild(item->child(0)), 0);
    QVERIFY(item->actionInterface());
    QVERIFY(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // Opens the menu as a reader would, without mouse or keys. The bar's active action then tells
    // which menu it was.
    item->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QCOMPARE(bar->activeAction(), menu->menuAction());
    // Only the reading is trimmed. The title keeps its & and its blanks.
    QCOMPARE(menu->title(), caption);
    // The neighbour must read as before, with only its & gone.
    QCOMPARE(barReader->child(1)->text(QAccessible::Name), QStringLiteral("Help"));
}

QTEST_MAIN(TestAccessible)
#include "tst_Accessible.moc"
