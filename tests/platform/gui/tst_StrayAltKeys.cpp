// SPDX-License-Identifier: MIT
#include "platform/gui/StrayAltKeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// Sends Alt keys to real controls and checks that they change no text, date or selection, while
// access keys, menus and AltGr characters keep working. The guard is installed once in
// initTestCase, before any other slot, and stays in force for all of them. Each test then builds
// its own window and waits for it to be active before sending keys, since focus, shortcuts and
// popups depend on that. The last test follows the focus from an edit to the menu bar, into a menu
// and back.
class TestStrayAltKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { StrayAltKeys::install(this); }
    void onlyAltTypesNothing_data();
    void onlyAltTypesNothing();
    void everyTypingControlIsGuarded_data();
    void everyTypingControlIsGuarded();
    void accessKeysStillAnswer();
    void menusKeepTheirAltLetters();
    void aMenuLeftWithEscapeGivesTheKeysBack_data();
    void aMenuLeftWithEscapeGivesTheKeysBack();
};

void TestStrayAltKeys::onlyAltTypesNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    // Alt alone or with Shift must type nothing, even though the event carries the text "q" or
    // "Q".
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << int(Qt::AltModifier) << "q" << "";
    QTest::newRow("Alt+Shift+Q") << int(Qt::Key_Q) << int(Qt::AltModifier | Qt::ShiftModifier) << "Q" << "";
    QTest::newRow("Alt+7") << int(Qt::Key_7) << int(Qt::AltModifier) << "7" << "";
    QTest::newRow("Alt+Space") << int(Qt::Key_Space) << int(Qt::AltModifier) << " " << "";
    // AltGr+Q on a German keyboard: Ctrl+Alt on some platforms, the group switch on X11 and Wayland.
    QTest::newRow("AltGr as Ctrl+Alt types @")
        << int(Qt::Key_At) << int(Qt::ControlModifier | Qt::AltModifier) << "@" << "@";
    QTest::newRow("AltGr as group switch types @") << int(Qt::Key_At) << int(Qt::GroupSwitchModifier) << "@"
                                                   << "@";
    QTest::newRow("AltGr+E types the euro sign")
        << int(Qt::Key_E) << int(Qt::GroupSwitchModifier) << QString(QChar(0x20ac)) << QString(QChar(0x20ac));
    QTest::newRow("a letter alone types") << int(Qt::Key_Q) << int(Qt::NoModifier) << "q" << "q";
}

void TestStrayAltKeys::onlyAltTypesNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QLineEdit edit(QStringLiteral("3/4/2001"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    // Typed text lands in front of the old, so "@" gives "@3/4/2001" and a dropped key leaves
    // "3/4/2001".
    edit.setCursorPosition(0);
    // The text is passed along with the key, because a key code and modifiers alone would not
    // yield "@" or the euro sign.
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit.text(), typed + QStringLiteral("3/4/2001"));
}

void TestStrayAltKeys::everyTypingControlIsGuarded_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"line", "date", "text", "combo", "editable combo"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestStrayAltKeys::everyTypingControlIsGuarded()
{
    QFETCH(QString, kind);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* control = nullptr;
    // Reads the control's content as text, so the check at the end is the same for every kind.
    std::function<QString()> value;
    if (kind == QLatin1String("line")) {
        auto* edit = new QLineEdit(QStringLiteral("12"));
        control = edit;
        value = [edit] { return edit->text(); };
    } else if (kind == QLatin1String("date")) {
        auto* edit = new QDateEdit(QDate(2001, 3, 4));
        edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        control = edit;
        value = [edit] { return edit->date().toString(Qt::ISODate); };
    } else if (kind == QLatin1String("text")) {
        auto* edit = new QPlainTextEdit(QStringLiteral("12"));
        control = edit;
        value = [edit] { return edit->toPlainText(); };
    } else {
        // A combo that is not editable picks an entry by its first letter: a "w" let through would
        // move it from Saturday to Wednesday. An editable one would take the letter as text.
        // currentText() shows either change.
        auto* box = new QComboBox;
        box->addItems({QStringLiteral("Saturday"), QStringLiteral("Wednesday")});
        box->setEditable(kind == QLatin1String("editable combo"));
        control = box;
        value = [box] { return box->currentText(); };
    }
    layout->addWidget(control);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Tab focus selects the content of a line edit, so a key that slipped through would replace
    // "12" and not merely add to it.
    control->setFocus(Qt::TabFocusReason);
    const QString before = value();
    for (char c : QByteArrayLiteral("wqz19"))
        if (c)
            QTest::keyClick(QApplication::focusWidget(), c, Qt::AltModifier);
    QCOMPARE(value(), before);
}

void TestStrayAltKeys::accessKeysStillAnswer()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit;
    auto* button = new QPushButton(QStringLiteral("&Reset"));
    layout->addWidget(edit);
    layout->addWidget(button);
    QSignalSpy clicked(button, &QPushButton::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // Sent to the edit that has the focus, yet it must press the button and leave the edit empty.
    // The click comes after a short animation, hence the waiting comparison.
    QTest::keyClick(edit, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(clicked.size(), 1);
    QCOMPARE(edit->text(), QString());
}

void TestStrayAltKeys::menusKeepTheirAltLetters()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMenu menu(&window);
    QAction* first = menu.addAction(QStringLiteral("&Reset"));
    // The wanted action is the second one, so the test passes only if the letter P selects it, not
    // if the menu just takes its first entry.
    QAction* second = menu.addAction(QStringLiteral("&Print"));
    QSignalSpy triggered(second, &QAction::triggered);
    menu.popup(window.mapToGlobal(QPoint(0, 0)));
    // The key may be sent only once the menu is the active popup, as that is the state in which
    // Alt letters belong to it.
    QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
    QTest::keyClick(&menu, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(triggered.size(), 1);
    Q_UNUSED(first)
}

void TestStrayAltKeys::aMenuLeftWithEscapeGivesTheKeysBack_data()
{
    QTest::addColumn<bool>("byAltAlone"); // else by Alt+F
    QTest::newRow("opened with Alt+F") << false;
    QTest::newRow("opened with Alt, then Down") << true;
}

// Escape closes the menu and leaves the menu bar at once: the next key reaches the control that had the
// focus, not the bar.
void TestStrayAltKeys::aMenuLeftWithEscapeGivesTheKeysBack()
{
    QFETCH(bool, byAltAlone);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    // Gives the bar a menu that answers to T, the letter typed at the end.
    window.menuBar()->addMenu(QStringLiteral("&Tippora"))->addAction(QStringLiteral("&About"));
    auto* edit = new QLineEdit(QStringLiteral("12"));
    window.setCentralWidget(edit);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    if (byAltAlone) {
        // Alt pressed and released with no other key moves the focus to the menu bar without
        // opening anything; Down then opens the first menu, File.
        QTest::keyPress(edit, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(edit, Qt::Key_Alt);
        QTRY_COMPARE(QApplication::focusWidget(), window.menuBar());
        QTest::keyClick(window.menuBar(), Qt::Key_Down);
    } else {
        QTest::keyClick(edit, Qt::Key_F, Qt::AltModifier);
    }
    // Both ways of opening meet here with the File menu up, and everything after is the same for
    // both rows.
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
    // The offscreen platform leaves the closed menu's window focused, where a window manager gives the
    // focus back to the window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    // T would open the Tippora menu were the bar still waiting for a letter.
    QTest::keyClick(window.windowHandle(), Qt::Key_T);
    // Sent to the window and not to the edit, so Qt's own routing decides who gets the key. A bar
    // that still held the focus would receive it.
    QTest::keyClick(window.windowHandle(), Qt::Key_7);
    // The cursor stands after "12", so both keys arriving in the edit give "12t7"; a lost T would
    // leave "127".
    QCOMPARE(edit->text(), QStringLiteral("12t7"));
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(TestStrayAltKeys)
#include "tst_StrayAltKeys.moc"
