// SPDX-License-Identifier: MIT
#include "platform/gui/HtmlHelpViewer.h"
#include "platform/gui/TableGrid.h"
#include "support/GridWindowRig.h"
#include "windows/frmCustomize6.h"
#include "windows/frmFavorites.h"
#include "windows/frmMain.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

namespace {
// Returns "(none)" when Qt has no accessible interface for the widget, so a failed comparison
// shows readable text instead of crashing on a null pointer. The const_cast is there because
// queryAccessibleInterface takes a non-const QObject pointer.
QString describe(const QWidget* widget, QAccessible::Text what)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    return iface ? iface->text(what) : QStringLiteral("(none)");
}

// What a screen reader reads of a widget: its name, its role and whether it is checked.
QString said(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return QStringLiteral("(none)");
    // Only the two roles the tests expect are spelled out. Another role is given by its number, so
    // a failure still shows what the widget reported.
    const QString role = face->role() == QAccessible::CheckBox ? QStringLiteral("check box")
                         : face->role() == QAccessible::Grouping
                             ? QStringLiteral("group")
                             : QStringLiteral("role %1").arg(face->role());
    // Whether the widget can be checked at all is asked first, which keeps "-" for one without a
    // check state apart from "unchecked" for one that merely is not checked.
    const QString checked = !face->state().checkable ? QStringLiteral("-")
                            : face->state().checked  ? QStringLiteral("checked")
                                                     : QStringLiteral("unchecked");
    return face->text(QAccessible::Name) + QStringLiteral(" | ") + role + QStringLiteral(" | ") + checked;
}

// Random values that draw the numbers given, in order.
std::vector<float> drawing(const QList<int>& numbers)
{
    std::vector<float> values;
    // Each value is the middle of the number's slot when 0 to 1 is cut into 49 equal parts: 1
    // gives 0.5/49, about 0.010, 17 gives 16.5/49, about 0.337, and 49 gives 48.5/49, about 0.990.
    // Scaled by 49, cut to a whole number and raised by 1, 16.5 becomes 17 again. The half step
    // keeps float rounding from tipping a value into the neighbouring slot.
    for (int n : numbers)
        values.push_back((static_cast<float>(n) - 0.5f) / 49.0f);
    return values;
}

// Presses a key where the focus is, as the player's keyboard would.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // With no focused widget the key goes to the active window. Both can be null while no window
    // is active, so tests that use this wait for their window to become active first.
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

// The access keys the frame answers now: its menu bar's and, with a window, those of the window's
// controls on show.
QStringList accessKeysOnShow(const FrameRig& rig, const QWidget* window)
{
    QStringList captions = rig.menuCaptions();
    if (window) {
        // isVisibleTo asks whether the button would show if the window did. Buttons on a hidden
        // tab page drop out, and the answer does not depend on the window being on screen already.
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(window))
                captions << button->text();
        // A label's access key works only through its buddy, so a label without one adds nothing
        // here even if its text has an ampersand.
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() && label->isVisibleTo(window))
                captions << label->text();
        // The tab captions are taken whichever page is in front, because the tabs answer their
        // keys from every page.
        for (const QTabBar* tabs : window->findChildren<QTabBar*>())
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
    }
    // Repeats matter in this list: menusHaveAccessKeys finds a clash by counting a key more than
    // once.
    return FrameRig::accessKeys(captions);
}

// The controls of a window the player types into (a grid takes keys too), and what each holds.
QList<QWidget*> typingControls(const QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Spin boxes and editable combo boxes own a line edit as a direct child. That child is
        // left out because its owner is already in the list and would otherwise be tested twice.
        const bool inner = qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                           qobject_cast<QComboBox*>(w->parentWidget());
        const bool types = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
        // The control must also be reachable with Tab. One that is disabled, on a hidden page or
        // focusable only by mouse is not something the player can type into from the keyboard.
        if (types && !inner && w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            out << w;
    }
    return out;
}

// Takes only the kinds of widget that typingControls picks. Whatever is not a line edit, spin box
// or combo box is used as an item view without a null check, so a new kind added there needs a
// branch here too.
QString held(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    const auto* view = qobject_cast<const QAbstractItemView*>(w);
    const QAbstractItemModel* model = view->model();
    // The current cell is part of the text, so a key that only moves the selection counts as a
    // change as well as one that edits a cell. A view without a current cell gives "current
    // -1,-1".
    QStringList cells{QStringLiteral("current %1,%2").arg(view->currentIndex().row()).arg(view->currentIndex().column())};
    for (int r = 0; model && r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
    return cells.join(QLatin1Char('|'));
}

using Customize6Rig = GridWindowRig<frmCustomize6, WindowKind::Customize6, 49>;
using FavoritesRig = GridWindowRig<frmFavorites, WindowKind::Favorites, 6>;
} // namespace

// Lets keypadIsOneTabStop_data store a WindowKind directly in a test column. It has to stand
// outside any namespace and before that use. The other tables store the kind as an int, several of
// them because -1 stands for no window.
Q_DECLARE_METATYPE(WindowKind)

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row that the slot of the same name ending in _data adds,
    // so the two names must stay in step. Every test builds its own rig, and none relies on
    // another having run before it.
    void altFOpensTheFileMenu_data();
    void altFOpensTheFileMenu();
    void ctrlF4ClosesTheActiveChild_data();
    void ctrlF4ClosesTheActiveChild();
    void tabLeavesTheGrid_data();
    void tabLeavesTheGrid();
    void gridRowsPickedAndDeletedByKeys();
    void optionsSelectAsTheArrowsMove();
    void escapeClosesTheHelpWindow();
    void keysTellTheirMarks();
    void keypadIsOneTabStop_data();
    void keypadIsOneTabStop();
    void drawAnnouncedAsOneText();
    void controlsHaveNames();
    void menusHaveAccessKeys_data();
    void menusHaveAccessKeys();
    void altLetterLosesNothing_data();
    void altLetterLosesNothing();
    void f1OpensTheHelpOfTheActiveWindow_data();
    void f1OpensTheHelpOfTheActiveWindow();
    void toolBarHasTheFocusWithNoWindow();
    void everyTableIsOneTabStop();
    void tabGoesRoundInTheWindow_data();
    void tabGoesRoundInTheWindow();
    void windowNamesWithoutStrayBlanks();
};

namespace {
// The table shared by the four tests that go through every window. The row names are more than
// labels: f1OpensTheHelpOfTheActiveWindow looks up the expected topic by them, so a renamed or
// added row needs the same change in its map.
void windowRows()
{
    QTest::addColumn<int>("kind"); // -1: the frame with no window open
    QTest::addColumn<int>("page"); // of the Draws window; -1: as it opens
    QTest::newRow("frame alone") << -1 << -1;
    QTest::newRow("6 From 49") << int(WindowKind::Main) << -1;
    QTest::newRow("Customize 6") << int(WindowKind::Customize6) << -1;
    QTest::newRow("Favorites") << int(WindowKind::Favorites) << -1;
    QTest::newRow("Bankroll") << int(WindowKind::Bankroll) << -1;
    QTest::newRow("Draws, List") << int(WindowKind::Draws) << 0;
    QTest::newRow("Draws, Frequencies") << int(WindowKind::Draws) << 1;
    QTest::newRow("Draws, Check") << int(WindowKind::Draws) << 2;
    QTest::newRow("Draws, My Tickets") << int(WindowKind::Draws) << 3;
}

// Opens what a row of windowRows asks for and returns the window, or null for the frame alone.
// Callers must be ready for the null.
QWidget* openPage(FrameRig& rig, int kind, int page)
{
    if (kind < 0)
        return nullptr;
    rig.frame->openWindow(WindowKind(kind));
    ChildWindow* window = rig.frame->window(WindowKind(kind));
    // The tab widget is used without a null check, so a page of 0 or more may be given only for a
    // window that has tabDraws. In the table only the Draws rows do so.
    if (page >= 0)
        window->findChild<QTabWidget*>(QStringLiteral("tabDraws"))->setCurrentIndex(page);
    return window;
}
} // namespace

void TestKeyboard::menusHaveAccessKeys_data()
{
    windowRows();
}

void TestKeyboard::menusHaveAccessKeys()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    FrameRig rig;
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    const QWidget* window = openPage(rig, kind, page);
    // Every menu and every entry has an access key, unique in its bar or menu.
    QStringList faults;
    // A std::function rather than an auto lambda, because the walk calls itself for submenus and
    // needs a name it can capture by reference. It gathers faults instead of stopping, so one run
    // reports all of them.
    std::function<void(const QString&, const QList<QAction*>&)> walk = [&](const QString& where,
                                                                          const QList<QAction*>& actions) {
        // The list starts empty at each level. The same letter may therefore serve in two
        // different menus, but not twice among the entries of one menu or of the bar.
        QStringList keys;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QStringList key = FrameRig::accessKeys({action->text()});
            if (key.isEmpty())
                faults << where + QStringLiteral(": \"") + action->text() + QStringLiteral("\" has none");
            else if (keys.contains(key.first()))
                faults << where + QStringLiteral(": \"") + action->text() + QStringLiteral("\" repeats ") +
                              key.first();
            keys += key;
            if (action->menu())
                walk(where + QStringLiteral(" > ") + action->text(), action->menu()->actions());
        }
    };
    walk(QStringLiteral("menu bar"), rig.frame->menuBar()->actions());
    // Nor does a control on show answer a key of the menu bar.
    const QStringList shown = accessKeysOnShow(rig, window);
    // Each of these keys is in the shown list once already, since accessKeysOnShow begins with the
    // menu captions. A count of 2 or more means something else answers it too: with "f" from a
    // menu and "f" from a button, the count is 2.
    for (const QString& key : FrameRig::accessKeys(rig.menuCaptions()))
        if (shown.count(key) > 1)
            faults << QStringLiteral("the menu bar's ") + key + QStringLiteral(" is a control's too");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestKeyboard::altLetterLosesNothing_data()
{
    windowRows();
}

void TestKeyboard::altLetterLosesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    FrameRig rig;
    rig.data.BankrollTotals.Date = QStringLiteral("3/4/2001");
    rig.data.FavoriteRows[1] = QStringLiteral("3;12;40;;;;");
    // The rows are filled before the window opens, so the boxes and grids have something to lose.
    // A Customize 6 row has 49 fields, each closed by a semicolon: seven numbers and 42 empty
    // ones. A Favorites row has six in the same form, here three of them filled.
    rig.data.CustomizeRows[1] = QStringLiteral("1;2;3;4;5;6;7;") + QString(42, QLatin1Char(';'));
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    QWidget* window = openPage(rig, kind, page);
    if (!window)
        return; // nothing to type into
    // A copy, not a reference. The comparison at the end would otherwise hold the record against
    // itself and could not fail.
    const BankrollRecord bankroll = rig.data.BankrollTotals;
    const QStringList taken = accessKeysOnShow(rig, window);
    const QList<QWidget*> controls = typingControls(window);
    // An empty list would let the loop below pass without testing anything. Only the 6 From 49
    // window is allowed to have no control to type into.
    QVERIFY(!controls.isEmpty() || kind == int(WindowKind::Main));
    QStringList faults;
    for (QWidget* control : controls) {
        control->setFocus(Qt::TabFocusReason);
        // Lets everything that follows from the focus change finish before the contents are noted,
        // so that it is not mistaken for an effect of the keys.
        QApplication::processEvents();
        const QString before = held(control);
        for (const char c : QByteArrayLiteral("abcdefghijklmnopqrstuvwxyz0123456789")) {
            // Keys that a menu or a control answers are meant to do something and are skipped. The
            // comparison is case-sensitive and made with lower-case letters, so it relies on
            // accessKeys giving its keys in lower case.
            if (!c || taken.contains(QString(QLatin1Char(c))))
                continue;
            QTest::keyClick(QApplication::focusWidget(), c, Qt::AltModifier);
            // A popup takes the keyboard input, so it is closed before the next key; the remaining
            // letters would otherwise not reach the control under test.
            if (QWidget* popup = QApplication::activePopupWidget()) {
                faults << control->objectName() + QStringLiteral(": Alt+") + QLatin1Char(c) +
                              QStringLiteral(" opened a menu");
                popup->close();
            }
            // The focus may also sit on a child of the control, as it can with a composite control
            // such as a combo box, and still count as not having moved.
            if (QApplication::focusWidget() != control && !control->isAncestorOf(QApplication::focusWidget()))
                faults << control->objectName() + QStringLiteral(": Alt+") + QLatin1Char(c) +
                              QStringLiteral(" moved the focus");
        }
        // Checked once after all 36 letters and digits, so the message shows what the control
        // ended up holding, not which key changed it.
        if (held(control) != before)
            faults << control->objectName() + QStringLiteral(" changed: ") + held(control);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Left, the boxes keep what the player had: the Bankroll's start date too, and nothing is said.
    window->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->setFocus(Qt::TabFocusReason);
    // Moving to the Cancel button makes the last box lose the focus, as each earlier box did when
    // the next one took it. Whatever a box does on being left has therefore run for all of them
    // before the data is compared.
    QApplication::processEvents();
    QVERIFY(rig.data.BankrollTotals == bankroll);
    QCOMPARE(rig.box.shown.size(), 0);
}

void TestKeyboard::f1OpensTheHelpOfTheActiveWindow_data()
{
    windowRows();
    QTest::addColumn<QString>("topic");
}

void TestKeyboard::f1OpensTheHelpOfTheActiveWindow()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    const QString topic = QString::fromLatin1(QTest::currentDataTag());
    // Each page of the Draws window has a topic of its own, so the page in front decides, not just
    // the window. A tag that is not in the map gives an empty topic.
    const QMap<QString, QString> topics{{"frame alone", "start"},
                                        {"6 From 49", "lotto"},
                                        {"Customize 6", "customize"},
                                        {"Favorites", "favorites"},
                                        {"Bankroll", "bankroll"},
                                        {"Draws, List", "draws"},
                                        {"Draws, Frequencies", "frequencies"},
                                        {"Draws, Check", "check"},
                                        {"Draws, My Tickets", "tickets"}};
    FrameRig rig;
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    openPage(rig, kind, page);
    press(Qt::Key_F1);
    QCOMPARE(rig.help.requests.size(), 1);
    QCOMPARE(rig.help.requests[0].file, rig.context.state.HelpFilePath);
    QCOMPARE(rig.help.requests[0].topic, topics.value(topic));
}

void TestKeyboard::toolBarHasTheFocusWithNoWindow()
{
    FrameRig rig;
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    auto* bar = rig.frame->findChild<QToolBar*>(QStringLiteral("tlbar1"));
    // Finds the widget the tool bar made for an action. The focus rests on that widget, not on the
    // action, so this is what focusWidget can be compared with.
    const auto button = [bar](const char* key) {
        return bar->widgetForAction(bar->findChild<QAction*>(QStringLiteral("tlbar1_") + QLatin1String(key)));
    };
    // The focus can arrive through the event loop after the frame is active, so this waits for it
    // instead of checking once.
    QTRY_COMPARE(QApplication::focusWidget(), button("lotto"));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button("customizesix"));
    press(Qt::Key_Space);
    QTRY_VERIFY(rig.frame->window(WindowKind::Customize6));
    QWidget* window = rig.frame->window(WindowKind::Customize6);
    // The wait is needed before the next key: Ctrl+F4 goes to the widget with the focus, and until
    // the new window has it that is still the tool bar's button.
    QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
    // With the last window closed, the keyboard starts from the tool bar again.
    press(Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(rig.frame->openWindows().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), button("lotto"));
}

void TestKeyboard::tabGoesRoundInTheWindow_data()
{
    windowRows();
}

// The tool bar takes Tab too; a working window's Tab goes round its own controls and never there.
void TestKeyboard::tabGoesRoundInTheWindow()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    FrameRig rig;
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    QWidget* window = openPage(rig, kind, page);
    // With no window open the tool bar takes the window's place, and Tab has to stay among its
    // buttons in the same way.
    QWidget* within = window ? window : rig.frame->findChild<QToolBar*>(QStringLiteral("tlbar1"));
    if (window)
        QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
    QTRY_VERIFY(within->isAncestorOf(QApplication::focusWidget()));
    for (const bool backwards : {false, true}) {
        // The focus is checked after each of the 80 presses, so a single step outside stops the
        // test and names the widget reached. The backward round starts wherever the forward one
        // ended.
        for (int i = 0; i < 80; ++i) {
            // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so both are sent.
            press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(within->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(QApplication::focusWidget()->objectName()));
        }
    }
    QCOMPARE(rig.box.shown.size(), 0);
}

void TestKeyboard::windowNamesWithoutStrayBlanks()
{
    FrameRig rig;
    QCOMPARE(rig.frame->windowTitle(), QStringLiteral("Kestrow - Tippora ")); // the caption keeps them
    // The two names cover two cases: the frame's loses a blank at its end, and the Draws window's
    // has two blanks in the middle brought down to one. Trimming the ends alone would not satisfy
    // the second.
    QCOMPARE(describe(rig.frame.get(), QAccessible::Name), QStringLiteral("Kestrow - Tippora"));
    rig.frame->openWindow(WindowKind::Draws);
    ChildWindow* draws = rig.frame->window(WindowKind::Draws);
    QCOMPARE(draws->windowTitle(), QStringLiteral("Tippora  - Draws"));
    QCOMPARE(describe(draws, QAccessible::Name), QStringLiteral("Tippora - Draws"));
}

void TestKeyboard::everyTableIsOneTabStop()
{
    FrameRig rig;
    QStringList walkedByTab;
    for (const WindowKind kind : {WindowKind::Main, WindowKind::Customize6, WindowKind::Favorites,
                                  WindowKind::Bankroll, WindowKind::Draws}) {
        rig.frame->openWindow(kind);
        // With tabKeyNavigation on, a view uses Tab to go from cell to cell, and the player would
        // have to walk through the whole table to get past it. Views that Tab cannot reach do not
        // matter here.
        for (const QAbstractItemView* view : rig.frame->window(kind)->findChildren<QAbstractItemView*>())
            if ((view->focusPolicy() & Qt::TabFocus) && view->tabKeyNavigation())
                walkedByTab << view->objectName();
    }
    // Compared with an empty list rather than tested for emptiness, so that a failure can show the
    // name of a table.
    QCOMPARE(walkedByTab, QStringList());
}

void TestKeyboard::altFOpensTheFileMenu_data()
{
    QTest::addColumn<int>("kind"); // -1: the frame with no window open
    // Object name of the control that has the focus when Alt+F is pressed. It is empty for the
    // frame alone, where the test does not look for a control.
    QTest::addColumn<QString>("focus");
    QTest::newRow("frame alone") << -1 << QString();
    QTest::newRow("6 From 49") << int(WindowKind::Main) << QStringLiteral("cmdJackpot");
    QTest::newRow("Customize 6, File to Grid focused")
        << int(WindowKind::Customize6) << QStringLiteral("cmdCopy");
    QTest::newRow("Customize 6, grid focused") << int(WindowKind::Customize6) << QStringLiteral("grd1");
    QTest::newRow("Favorites") << int(WindowKind::Favorites) << QStringLiteral("cmdKey_7");
    QTest::newRow("Bankroll") << int(WindowKind::Bankroll) << QStringLiteral("txtWin_2");
}

void TestKeyboard::altFOpensTheFileMenu()
{
    QFETCH(int, kind);
    QFETCH(QString, focus);
    FrameRig rig;
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    QMenu* file = nullptr;
    if (kind < 0) {
        // Only the frame's direct children are searched, so a menu of the same name deeper down
        // cannot be taken for the frame's own.
        file = rig.frame->findChild<QMenu*>(QStringLiteral("mnuFile"), Qt::FindDirectChildrenOnly);
    } else {
        rig.frame->openWindow(WindowKind(kind));
        ChildWindow* window = rig.frame->window(WindowKind(kind));
        // Relies on the File menu being the first in the window's list.
        file = window->menus().first();
        window->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(file);
    press(Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    // Only the menu opened: the button with the same letter was not pressed.
    QVERIFY(rig.box.shown.isEmpty());
    file->close();
}

void TestKeyboard::ctrlF4ClosesTheActiveChild_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("6 From 49") << int(WindowKind::Main);
    QTest::newRow("Customize 6") << int(WindowKind::Customize6);
    QTest::newRow("Favorites") << int(WindowKind::Favorites);
    QTest::newRow("Bankroll") << int(WindowKind::Bankroll);
}

void TestKeyboard::ctrlF4ClosesTheActiveChild()
{
    QFETCH(int, kind);
    FrameRig rig;
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    // The second window must differ from the one under test, so 6 From 49 is paired with Bankroll
    // and the others with 6 From 49. It is opened first, which leaves the window under test active
    // for the first Ctrl+F4.
    const WindowKind other = WindowKind(kind) == WindowKind::Main ? WindowKind::Bankroll : WindowKind::Main;
    rig.frame->openWindow(other);
    rig.frame->openWindow(WindowKind(kind));
    QCOMPARE(rig.frame->mdiArea()->activeSubWindow()->widget(), rig.frame->window(WindowKind(kind)));
    press(Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(!rig.frame->window(WindowKind(kind)));
    QVERIFY(rig.frame->window(other));
    // The next Ctrl+F4 closes the one that became active.
    press(Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(rig.frame->openWindows().isEmpty());
}

void TestKeyboard::tabLeavesTheGrid_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Customize 6, Tab") << int(WindowKind::Customize6) << false;
    QTest::newRow("Customize 6, Shift+Tab") << int(WindowKind::Customize6) << true;
    QTest::newRow("Favorites, Tab") << int(WindowKind::Favorites) << false;
    QTest::newRow("Favorites, Shift+Tab") << int(WindowKind::Favorites) << true;
}

void TestKeyboard::tabLeavesTheGrid()
{
    QFETCH(int, kind);
    QFETCH(bool, backwards);
    FrameRig rig;
    rig.data.FavoriteRows[1] = QStringLiteral("3;12;40;;;;");
    rig.data.CustomizeRows[1] = QStringLiteral("1;2;3;4;5;6;7;") + QString(42, QLatin1Char(';'));
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    rig.frame->openWindow(WindowKind(kind));
    auto* window = qobject_cast<GridWindow*>(rig.frame->window(WindowKind(kind)));
    TableGrid* grid = window->grid();
    grid->setFocus(Qt::TabFocusReason);
    grid->setRow(1); // a row is current, as after the player picked one
    QCOMPARE(QApplication::focusWidget(), grid);
    QStringList path;
    // Tabs on until the focus is on a key of the keypad. The limit of 60 ends the loop if that
    // never happens, and the path then goes into the failure message.
    for (int i = 0; i < 60 && !QApplication::focusWidget()->objectName().startsWith(QLatin1String("cmdKey_"));
         ++i) {
        press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        path << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(QApplication::focusWidget()->objectName().startsWith(QLatin1String("cmdKey_")),
             qPrintable(path.join(QLatin1Char(' '))));
    // The very first press must already have left the grid. The path cannot be empty here: the
    // focus was on the grid, whose name does not begin with cmdKey_, so the loop ran at least
    // once.
    QCOMPARE(path.first() == QLatin1String("grd1"), false);
    // And the keypad takes its key from the keyboard.
    auto* key = qobject_cast<QPushButton*>(QApplication::focusWidget());
    press(Qt::Key_Space);
    // The keypad shows a picked key in bold, so the font tells that Space took effect.
    QTRY_VERIFY(key->font().bold());
}

void TestKeyboard::gridRowsPickedAndDeletedByKeys()
{
    FavoritesRig rig;
    rig.data.FavoriteRows[1] = QStringLiteral("1;2;;;;;");
    rig.data.FavoriteRows[2] = QStringLiteral("3;4;;;;;");
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    rig.open();
    rig.grid->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Control); // row shifting on
    QCOMPARE(rig.panel(), QStringLiteral("Shift mode"));
    press(Qt::Key_Down);
    QCOMPARE(rig.grid->Row(), 1);
    // The first Space takes up row 1 and the second, on row 2, completes the shift. Row 1 with 1,
    // 2 and row 2 with 3, 4 end as 3, 4 and 1, 2, and the panel is empty again.
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    QCOMPARE(rig.grid->Row(), 2);
    press(Qt::Key_Space);
    QCOMPARE(rig.cells(1), (QStringList{"3", "4", "", "", "", ""}));
    QCOMPARE(rig.cells(2), (QStringList{"1", "2", "", "", "", ""}));
    QCOMPARE(rig.panel(), QString());

    // The answer has to be in place before Delete is pressed, because the deletion asks for
    // confirmation.
    rig.box.answers = {MsgBox::Yes};
    rig.grid->setFocus(Qt::TabFocusReason);
    // Qt counts cells from 0 while the rig's cells and Row count from 1, so this is row 1, now
    // holding 3, 4. Deleting it moves 1, 2 up from row 2 and leaves the stored row 2 with six
    // empty fields.
    rig.grid->setCurrentCell(0, 0);
    press(Qt::Key_Delete);
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.cells(1), (QStringList{"1", "2", "", "", "", ""}));
    QCOMPARE(rig.data.FavoriteRows[2], QStringLiteral(";;;;;;"));
}

void TestKeyboard::optionsSelectAsTheArrowsMove()
{
    FrameRig rig;
    // Set before the window opens, so that it starts with option 4 selected. Shift+Tab from the
    // Cancel button must then land on that option and not on the first or last of the group.
    rig.settings.values[QStringLiteral("system")] = QStringLiteral("4");
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    rig.frame->openWindow(WindowKind::Main);
    auto* window = rig.child<frmMain>(WindowKind::Main);
    window->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("opt1_4"));
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("opt1_5"));
    QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("opt1_5"))->isChecked());
    QCOMPARE(window->SystemIndex(), 5);
    // The choice is in the settings right after the arrow key, with no button pressed to confirm
    // it.
    QCOMPARE(rig.settings.values.value(QStringLiteral("system")), QStringLiteral("5"));
    // Two steps up from option 5 pass 4 and end at 3. The checked entry of the system menu has to
    // follow the option buttons.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    QCOMPARE(window->SystemIndex(), 3);
    QVERIFY(window->findChild<QAction*>(QStringLiteral("mnuSystemPlay_3"))->isChecked());
    // Leaving the group and coming back lands on the option now selected.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdCancel"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("opt1_3"));
}

void TestKeyboard::escapeClosesTheHelpWindow()
{
    // The viewer is tested alone, so the plain rig is enough. It supplies a folder for a small
    // help file, which holds HTML despite its ending.
    TestRig rig;
    rig.write(QStringLiteral("tipporalite.hlp"), "<h2><a name=\"start\"></a>Start</h2><p>Text</p>");
    HtmlHelpViewer viewer;
    viewer.show(rig.path(QStringLiteral("tipporalite.hlp")), HelpViewer::HelpFinder, 0, nullptr);
    QVERIFY(QTest::qWaitForWindowActive(viewer.window()));
    press(Qt::Key_Escape);
    // The window may be destroyed or only hidden, and either counts as closed. The viewer is asked
    // again on each try, so no pointer to a deleted window is kept.
    QTRY_VERIFY(!viewer.window() || !viewer.window()->isVisible());
}

void TestKeyboard::keysTellTheirMarks()
{
    FrameRig rig;
    // The draw contains 17 but not 18, which gives the checks below one marked key and one
    // unmarked key.
    rig.random.values = drawing({4, 17, 23, 1, 49, 30});
    rig.frame->openWindow(WindowKind::Main);
    auto* window = rig.child<frmMain>(WindowKind::Main);
    const auto label = [&](int n) { return window->findChild<QLabel*>(QStringLiteral("lbl1_%1").arg(n)); };
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdJackpot")), Qt::LeftButton);
    // Every key is a check box: checked when picked or drawn, "drawn" in its name when the draw marked it.
    QCOMPARE(said(label(17)), QStringLiteral("17, drawn | check box | checked"));
    QCOMPARE(said(label(18)), QStringLiteral("18 | check box | unchecked"));
    // The keys' frame is a group, not a window.
    QCOMPARE(said(window->findChild<QWidget*>(QStringLiteral("fra2"))), QStringLiteral("Keypad | group | -"));
    // The next draw takes the mark off what it does not draw again.
    rig.random.values = drawing({2, 3, 5, 6, 7, 8});
    // The new values are to be read from their beginning. Without the reset, reading would go on
    // from where the first draw stopped.
    rig.random.position = 0;
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdJackpot")), Qt::LeftButton);
    QCOMPARE(said(label(17)), QStringLiteral("17 | check box | unchecked"));

    Customize6Rig custom;
    custom.open();
    auto* nine = custom.window->findChild<QPushButton*>(QStringLiteral("cmdKey_9"));
    custom.clickKeys({9});
    QCOMPARE(said(nine), QStringLiteral("9 | check box | checked"));
    // A second click on the same key takes the pick back, and the check state has to follow in
    // both directions.
    custom.clickKeys({9});
    QCOMPARE(said(nine), QStringLiteral("9 | check box | unchecked"));
    // A screen reader's toggle presses the key as a click does.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(nine);
    QVERIFY(face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(said(nine), QStringLiteral("9 | check box | checked"));
}

void TestKeyboard::keypadIsOneTabStop_data()
{
    QTest::addColumn<WindowKind>("kind");
    QTest::newRow("Customize 6") << WindowKind::Customize6;
    QTest::newRow("Favorites") << WindowKind::Favorites;
    QTest::newRow("Draws") << WindowKind::Draws;
}

void TestKeyboard::keypadIsOneTabStop()
{
    QFETCH(WindowKind, kind);
    FrameRig rig;
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    rig.frame->openWindow(kind);
    QWidget* window = rig.frame->window(kind);
    const auto key = [&](int n) {
        return window->findChild<QPushButton*>(QStringLiteral("cmdKey_%1").arg(n));
    };
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };
    key(1)->setFocus(Qt::TabFocusReason);
    // The arrows move through the square of seven by seven; at its edge they stay.
    press(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("cmdKey_8"));
    press(Qt::Key_Right);
    QCOMPARE(focused(), QStringLiteral("cmdKey_9"));
    press(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("cmdKey_2"));
    press(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("cmdKey_2"));
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(focused(), QStringLiteral("cmdKey_1"));
    // Six presses go from 1 through 8, 15, 22, 29 and 36 to 43. The seventh has no row left to go
    // to and must stay at 43.
    for (int i = 0; i < 7; ++i)
        press(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("cmdKey_43"));
    press(Qt::Key_Right);
    // Space picks the key.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(key(44));
    // Shows that the key was not picked before Space, so the wait below cannot pass on an old
    // state. The interface works out its state at each call and can be kept across the key press.
    QVERIFY(!face->state().checked);
    press(Qt::Key_Space);
    QTRY_VERIFY(face->state().checked);
    QCOMPARE(focused(), QStringLiteral("cmdKey_44"));
    // One Tab leaves the keypad, and Shift+Tab comes back to the key last reached.
    press(Qt::Key_Tab);
    QVERIFY2(!focused().startsWith(QStringLiteral("cmdKey_")), qPrintable(focused()));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("cmdKey_44"));
}

void TestKeyboard::drawAnnouncedAsOneText()
{
    FrameRig rig;
    rig.random.values = drawing({4, 17, 23, 1, 49, 30});
    rig.frame->openWindow(WindowKind::Main);
    auto* window = rig.child<frmMain>(WindowKind::Main);
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lblDrawnNumbers"))); // nothing to tell before a draw
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdJackpot")), Qt::LeftButton);
    // The pointer is kept for the second draw, so the test also requires the same label to be
    // updated rather than replaced by a new one.
    auto* live = window->findChild<QLabel*>(QStringLiteral("lblDrawnNumbers"));
    QVERIFY(live);
    // The numbers were drawn as 4, 17, 23, 1, 49, 30 but are announced in ascending order.
    QCOMPARE(describe(live, QAccessible::Name), QStringLiteral("Drawn numbers: 1, 4, 17, 23, 30, 49"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(live);
    // Assistive software must be able to find the text, yet it must not become a Tab stop.
    QVERIFY(!iface->state().invisible);
    QVERIFY(!iface->state().focusable);
    rig.random.values = drawing({2, 3, 5, 6, 7, 8});
    rig.random.position = 0;
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdJackpot")), Qt::LeftButton);
    QCOMPARE(describe(live, QAccessible::Name), QStringLiteral("Drawn numbers: 2, 3, 5, 6, 7, 8"));
    // Nothing of it is drawn on the window.
    QImage before(live->size(), QImage::Format_ARGB32);
    before.fill(Qt::transparent);
    QImage after = before;
    // The empty flags leave out the window background and the children, which render would include
    // by default. Only the label's own painting could then alter the transparent image, and it
    // must alter nothing.
    live->render(&after, {}, {}, QWidget::RenderFlags());
    QCOMPARE(after, before);

    Customize6Rig custom;
    custom.data.CustomizeRows[1] = QStringLiteral("1;2;3;4;5;6;7;") + QString(42, QLatin1Char(';'));
    custom.open();
    custom.random.values = drawing({1, 2, 3, 4, 5, 6});
    custom.clickRow(1);
    custom.click(QStringLiteral("cmdJackpot"));
    auto* customLive = custom.window->findChild<QLabel*>(QStringLiteral("lblDrawnNumbers"));
    QVERIFY(customLive);
    QVERIFY(describe(customLive, QAccessible::Name).startsWith(QLatin1String("Drawn numbers: ")));
    // Five commas separate six numbers. Only how many there are is checked here, not which ones.
    QCOMPARE(describe(customLive, QAccessible::Name).count(QLatin1Char(',')), 5);
}

void TestKeyboard::controlsHaveNames()
{
    Customize6Rig custom;
    custom.open();
    QCOMPARE(describe(custom.grid, QAccessible::Name), QStringLiteral("Customized numbers"));
    QCOMPARE(describe(custom.window->findChild<QWidget*>(QStringLiteral("frKeys")), QAccessible::Name),
             QStringLiteral("Keypad"));
    // The name fra2 occurs in two windows with different meanings: here it must be announced as
    // the number panel, in the 6 From 49 window below as the keypad.
    QCOMPARE(describe(custom.window->findChild<QWidget*>(QStringLiteral("fra2")), QAccessible::Name),
             QStringLiteral("Number panel"));
    QCOMPARE(describe(custom.window->findChild<QWidget*>(QStringLiteral("cmdCopy")), QAccessible::Name),
             QStringLiteral("File to Grid"));
    FavoritesRig favorites;
    favorites.open();
    QCOMPARE(describe(favorites.grid, QAccessible::Name), QStringLiteral("Favorite numbers"));
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Main);
    QCOMPARE(describe(rig.frame->window(WindowKind::Main)->findChild<QWidget*>(QStringLiteral("fra2")),
                      QAccessible::Name),
             QStringLiteral("Keypad"));
    rig.frame->openWindow(WindowKind::Bankroll);
    QCOMPARE(
        describe(rig.frame->window(WindowKind::Bankroll)->findChild<QWidget*>(QStringLiteral("txtWin_2")),
                 QAccessible::Name),
        QStringLiteral("Total Amount of Bets"));
}

// Supplies a main that creates the application object and runs the private slots. The moc include
// after it is needed because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestKeyboard)
#include "tst_Keyboard.moc"
