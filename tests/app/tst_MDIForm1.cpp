// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"
#include "support/AmountText.h"
#include "support/FrameRig.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

namespace {
// Records the windows that receive a close event, in order.
class CloseRecorder : public QObject
{
public:
    // Install this on every window to be watched. The name is noted when the close event arrives,
    // before the window itself handles it, so the list shows the order in which windows were asked
    // to close, even for one that would refuse.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && qobject_cast<ChildWindow*>(watched)) {
            // The hook must run before the name is appended below: it is tied to the list being
            // empty, so after the append it would never run.
            if (closed.isEmpty() && onFirstClose)
                onFirstClose();
            closed << watched->objectName();
        }
        // False passes the event on to the window. Returning true would swallow it, and the window
        // would stay open.
        return false;
    }
    QStringList closed;
    // May stay unset; it is tested before the call. It runs inside the delivery of the first close
    // event, so it sees the state of things before any watched window has closed.
    std::function<void()> onFirstClose;
};

// Flattens the window's first menu into one string per entry, so that a single list comparison
// covers order, object names, captions and enabled state. A disabled entry mnuDraws with the
// caption "&Draws" gives "mnuDraws=&Draws (off)", a separator gives "-". The window must have at
// least one menu.
QStringList fileMenu(ChildWindow* window)
{
    QStringList out;
    for (QAction* action : window->menus().first()->actions()) {
        if (action->isSeparator())
            out << QStringLiteral("-");
        else
            out << action->objectName() + QLatin1Char('=') + action->text() +
                       (action->isEnabled() ? "" : " (off)");
    }
    return out;
}
} // namespace

// Qt Test runs the private slots in the order declared here and calls each test once per row of
// the slot of the same name ending in _data. Each test builds its own rig as a local, so none
// relies on what an earlier one left behind.
class TestMDIForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameLooks();
    void settleThatFailsAtStartIsSaid();
    void toolBarOpensEachWindowOnce_data();
    void toolBarOpensEachWindowOnce();
    void openBringsToFrontWithoutReload();
    void reopenBuildsAfresh();
    void menusFollowTheActiveWindow();
    void sharedMenuSet_data();
    void sharedMenuSet();
    void closeBoxAnsweredNoChangesNothing();
    void exitAnsweredYesWritesThenClosesInReverseOrder_data();
    void exitAnsweredYesWritesThenClosesInReverseOrder();
    void sessionEndWritesWithoutQuestion();
    void endAppEnteredTwiceWritesOnce();
    void typedEntriesAreStoredAtEnd_data();
    void typedEntriesAreStoredAtEnd();
    void failedSaveOfAnEndedProcessIsLoggedNotAsked_data();
    void failedSaveOfAnEndedProcessIsLoggedNotAsked();
    void signalDuringTheCloseDownsBoxEndsIt_data();
    void signalDuringTheCloseDownsBoxEndsIt();
    void helpAndWebsite();
};

void TestMDIForm1::frameLooks()
{
    FrameRig rig;
    // The trailing space belongs to the expected caption. Comparisons here are exact, so trimming
    // it on one side alone fails the test; the same holds for the menu caption "&Tippora " below.
    QCOMPARE(rig.frame->windowTitle(), QStringLiteral("Kestrow - Tippora "));
    QCOMPARE(rig.menuCaptions(), (QStringList{"&File", "&Tippora ", "&Help"}));
    QStringList tips;
    // Each action becomes "data=tooltip" and a separator "|", so the comparison fixes the order of
    // the buttons and the place of the separator as well as the texts.
    for (QAction* action : rig.frame->findChild<QToolBar*>(QStringLiteral("tlbar1"))->actions())
        tips << (action->isSeparator() ? QStringLiteral("|")
                                       : action->data().toString() + "=" + action->toolTip());
    QCOMPARE(tips, (QStringList{"lotto=6 from 49", "customizesix=Customize Six", "favorites=Favorites",
                                "bankroll=Bankroll", "draws=Draws", "|", "help=Help", "exit=Exit"}));
    QVERIFY(rig.frame->findChild<QStatusBar*>(QStringLiteral("statBar1")));
}

void TestMDIForm1::toolBarOpensEachWindowOnce_data()
{
    QTest::addColumn<QString>("button");
    // The window kind travels as an int and is cast back to WindowKind in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("lotto") << "tlbar1_lotto" << int(WindowKind::Main) << "Tippora  - 6 From 49";
    QTest::newRow("customizesix") << "tlbar1_customizesix" << int(WindowKind::Customize6)
                                  << "Tippora  - Customize 6";
    QTest::newRow("favorites") << "tlbar1_favorites" << int(WindowKind::Favorites) << "Tippora  - Favorites";
    QTest::newRow("bankroll") << "tlbar1_bankroll" << int(WindowKind::Bankroll) << "Tippora  - Bankroll";
    QTest::newRow("draws") << "tlbar1_draws" << int(WindowKind::Draws) << "Tippora  - Draws";
}

void TestMDIForm1::toolBarOpensEachWindowOnce()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    FrameRig rig;
    QVERIFY(FrameRig::trigger(rig.frame.get(), button));
    // The second press of the same button must find the window already open; the count of one
    // below fails if it builds another.
    QVERIFY(FrameRig::trigger(rig.frame.get(), button));
    QCOMPARE(rig.frame->openWindows().size(), 1);
    ChildWindow* window = rig.frame->window(WindowKind(kind));
    QVERIFY(window);
    // QTEST compares with the named column of the current row, so caption needs no QFETCH.
    QTEST(window->windowTitle(), "caption");
    QCOMPARE(rig.frame->mdiArea()->activeSubWindow()->widget(), window);
    // Placed at the top of the frame's inside, centred left to right; the window of no designed size
    // never past the inside's right edge, where the inside would scroll sideways for it.
    const QWidget* sub = window->parentWidget();
    QCOMPARE(sub->y(), 0);
    // Half the outer frame width less half the window width, in whole pixels: a frame of 800 and a
    // window of 600 give 400 - 300 = 100.
    int centred = rig.frame->frameGeometry().width() / 2 - sub->width() / 2;
    if (WindowKind(kind) == WindowKind::Draws) {
        const int inside = rig.frame->mdiArea()->viewport()->width();
        // The centred place is pulled left when the window would pass the right edge. With a frame
        // of 800, an inside of 780 and a window of 770, centring gives 15, but only 10 are left
        // over, so 10 is expected. The lower bound of 0 keeps the expected place from going
        // negative.
        centred = std::max(0, std::min(centred, inside - sub->width()));
        QVERIFY2(sub->x() + sub->width() <= inside, qPrintable(QString::number(sub->x() + sub->width())));
    }
    QCOMPARE(sub->x(), centred);
}

void TestMDIForm1::openBringsToFrontWithoutReload()
{
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Bankroll);
    ChildWindow* bankroll = rig.frame->window(WindowKind::Bankroll);
    rig.frame->openWindow(WindowKind::Main);
    QCOMPARE(rig.frame->mdiArea()->activeSubWindow()->widget(), rig.frame->window(WindowKind::Main));
    // This time the request comes from the File menu of another child window, not from the frame,
    // so both routes must lead to the same open window.
    QVERIFY(FrameRig::trigger(rig.frame->window(WindowKind::Main), QStringLiteral("mnuBankroll")));
    // The same pointer as before shows that the window was raised and not built a second time.
    QCOMPARE(rig.frame->window(WindowKind::Bankroll), bankroll);
    QCOMPARE(rig.frame->mdiArea()->activeSubWindow()->widget(), bankroll);
}

void TestMDIForm1::reopenBuildsAfresh()
{
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Favorites);
    // A QPointer turns null when its object is destroyed, which lets the test tell a deleted
    // window from one that is merely hidden.
    QPointer<ChildWindow> first = rig.frame->window(WindowKind::Favorites);
    QVERIFY(FrameRig::trigger(first, QStringLiteral("mnuClose")));
    // Polled, because the window may be deleted only once the event loop runs again.
    QTRY_VERIFY(!first);
    QCOMPARE(rig.frame->openWindows().size(), 0);
    rig.frame->openWindow(WindowKind::Favorites);
    // The first window is known to be destroyed by now, so whatever is found here was newly built.
    QVERIFY(rig.frame->window(WindowKind::Favorites));
}

void TestMDIForm1::menusFollowTheActiveWindow()
{
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Main);
    QCOMPARE(rig.menuCaptions(), (QStringList{"&File", "&Generator", "&Tippora ", "&Help"}));
    rig.frame->openWindow(WindowKind::Customize6);
    // This window's caption is "&Tippora" without the trailing space that the frame and the Main
    // window have. The difference also shows that the whole menu bar was exchanged, not just the
    // second menu.
    QCOMPARE(rig.menuCaptions(), (QStringList{"&File", "&Customize", "&Tippora", "&Help"}));
    // The MDI area activates the QMdiSubWindow that wraps a window, not the window itself, hence
    // the step to the parent widget.
    rig.frame->mdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(rig.frame->window(WindowKind::Main)->parentWidget()));
    QCOMPARE(rig.menuCaptions(), (QStringList{"&File", "&Generator", "&Tippora ", "&Help"}));
    rig.frame->mdiArea()->closeAllSubWindows();
    // With no window left the frame's own three menus must come back; polled, since the last
    // window may go only after further events.
    QTRY_COMPARE(rig.menuCaptions(), (QStringList{"&File", "&Tippora ", "&Help"}));
}

void TestMDIForm1::sharedMenuSet_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("file");
    // Holds the menu titles from left to right, then the first entry of the last menu but one,
    // then the entries of the last menu without its separator. sharedMenuSet() builds its list in
    // the same order.
    QTest::addColumn<QStringList>("rest");
    QTest::newRow("6 From 49") << int(WindowKind::Main)
                               << QStringList{"mnuMainForm=&6 From 49 (off)",
                                              "mnuBankroll=&Bankroll",
                                              "mnuCustomize=C&ustomize 6",
                                              "mnuFavorites=F&avorites",
                                              "mnuDraws=&Draws",
                                              "-",
                                              "mnuClose=&Close"}
                               << QStringList{"&File",           "&Generator", "&Tippora ", "&Help",
                                              "Tippora &Website", "&Contents",  "&About"};
    // The website caption is "Tippora Lite &Website" in this row alone; the other four rows have
    // "Tippora &Website".
    QTest::newRow("Customize 6")
        << int(WindowKind::Customize6)
        << QStringList{"mnuMainForm=&6 From 49",  "mnuBankroll=&Bankroll", "mnuCustomize=C&ustomize 6 (off)",
                       "mnuFavorites=F&avorites", "mnuDraws=&Draws",       "-",
                       "mnuClose=&Close"}
        << QStringList{"&File", "&Customize", "&Tippora", "&Help", "Tippora Lite &Website", "&Contents", "&About"};
    QTest::newRow("Favorites") << int(WindowKind::Favorites)
                               << QStringList{"mnuMainForm=&6 From 49",    "mnuBankroll=&Bankroll",
                                              "mnuCustomize=C&ustomize 6", "mnuFavorites=F&avorites (off)",
                                              "mnuDraws=&Draws",           "-",
                                              "mnuClose=&Close"}
                               << QStringList{"&File",            "F&avorites", "&Tippora", "&Help",
                                              "Tippora &Website", "&Contents",  "&About"};
    // This window has no menu of its own between File and Tippora, so the list starts with three
    // titles and not four. The object name of its first entry is mnuMainFrom, where the other rows
    // have mnuMainForm, and the names are compared letter by letter.
    QTest::newRow("Bankroll") << int(WindowKind::Bankroll)
                              << QStringList{"mnuMainFrom=&6 From 49",    "mnuBankroll=&Bankroll (off)",
                                             "mnuCustomize=C&ustomize 6", "mnuFavorites=F&avorites",
                                             "mnuDraws=&Draws",           "-",
                                             "mnuClose=&Close"}
                              << QStringList{"&File",            "&Tippora",  "&Help",
                                             "Tippora &Website", "&Contents", "&About"};
    QTest::newRow("Draws") << int(WindowKind::Draws)
                           << QStringList{"mnuMainForm=&6 From 49",    "mnuBankroll=&Bankroll",
                                          "mnuCustomize=C&ustomize 6", "mnuFavorites=F&avorites",
                                          "mnuDraws=&Draws (off)",     "-",
                                          "mnuClose=&Close"}
                           << QStringList{"&File",     "D&raws", "&Tippora", "&Help", "Tippora &Website",
                                          "&Contents", "&About"};
}

void TestMDIForm1::sharedMenuSet()
{
    QFETCH(int, kind);
    QFETCH(QStringList, rest);
    FrameRig rig;
    rig.frame->openWindow(WindowKind(kind));
    ChildWindow* window = rig.frame->window(WindowKind(kind));
    QTEST(fileMenu(window), "file");
    const QList<QMenu*>& menus = window->menus();
    QStringList captions;
    for (QMenu* menu : menus)
        captions << menu->title();
    // Counted from the end, because the number of menus varies: with four menus this is index 2,
    // with Bankroll's three it is index 1, and both are the Tippora menu.
    captions << menus[menus.size() - 2]->actions()[0]->text();
    for (QAction* action : menus.back()->actions())
        if (!action->isSeparator())
            captions << action->text();
    QCOMPARE(captions, rest);
    // The loop above skips the separator, so its presence is checked only by this count.
    QCOMPARE(menus.back()->actions().size(), 3); // Contents, a separator, About
}

void TestMDIForm1::closeBoxAnsweredNoChangesNothing()
{
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Main);
    // One answer for each of the three ways out tried below: the close box, the toolbar button and
    // the menu entry.
    rig.box.answers = {MsgBox::No, MsgBox::No, MsgBox::No};
    rig.frame->close();
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("tlbar1_exit")));
    // Closing the child windows asks nothing, as the total of three boxes below confirms. The
    // third way out is then tried with no window open.
    rig.frame->mdiArea()->closeAllSubWindows();
    QTRY_COMPARE(rig.frame->openWindows().size(), 0);
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("mnuExit")));
    QCOMPARE(rig.box.shown.size(), 3);
    for (const auto& shown : rig.box.shown) {
        QCOMPARE(shown.text, QStringLiteral("Exiting Tippora "));
        QCOMPARE(shown.title, QStringLiteral("Tippora "));
        QCOMPARE(shown.style, MsgBox::YesNo | MsgBox::Question);
    }
    QVERIFY(rig.frame->isVisible());
    // The data file is written only on the way out, so its absence shows that none of the three
    // refusals got as far as saving.
    QVERIFY(!QFile::exists(rig.path(QStringLiteral("Tippora.txt"))));
    QCOMPARE(rig.processEnded, 0);
}

void TestMDIForm1::exitAnsweredYesWritesThenClosesInReverseOrder_data()
{
    QTest::addColumn<QString>("how");
    // "close" stands for calling close() on the frame; the other two values are object names of
    // actions to trigger.
    QTest::newRow("close box") << "close";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("exit button") << "tlbar1_exit";
}

void TestMDIForm1::exitAnsweredYesWritesThenClosesInReverseOrder()
{
    QFETCH(QString, how);
    FrameRig rig;
    // A recognisable favourite, looked for in the written file as row 2: "2.1;2;3;;;;".
    rig.data.FavoriteRows[2] = QStringLiteral("1;2;3;;;;");
    CloseRecorder recorder;
    // The order of opening matters: the expected order of closing further down is exactly this one
    // reversed.
    for (WindowKind kind : {WindowKind::Bankroll, WindowKind::Main, WindowKind::Favorites}) {
        rig.frame->openWindow(kind);
        rig.frame->window(kind)->installEventFilter(&recorder);
    }
    bool fileThereAtFirstClose = false;
    // The hook fires only while this list is empty, so it is emptied before the close-down under
    // test.
    recorder.closed.clear();
    rig.box.answers = {MsgBox::Yes};
    // The data file is written before the first window closes.
    recorder.onFirstClose = [&] {
        fileThereAtFirstClose = QFile::exists(rig.path(QStringLiteral("Tippora.txt")));
    };
    if (how == QLatin1String("close"))
        rig.frame->close();
    else
        QVERIFY(FrameRig::trigger(rig.frame.get(), how));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(recorder.closed, (QStringList{"frmFavorites", "frmMain", "frmBankroll"}));
    QVERIFY(fileThereAtFirstClose);
    const QByteArray file = rig.read(QStringLiteral("Tippora.txt"));
    QCOMPARE(file.count("\r\n"), 33);
    // The leading line break ties the match to the start of a line. An unused row keeps its number
    // with nothing after it, as "1." shows.
    QVERIFY(file.contains("\r\n[Favorites]\r\n1.\r\n2.1;2;3;;;;\r\n"));
    QVERIFY(!rig.frame->isVisible());
    QCOMPARE(rig.processEnded, 1);
}

void TestMDIForm1::sessionEndWritesWithoutQuestion()
{
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Main);
    // Calls the frame's handler directly, so no real logoff is needed. No answer is queued, since
    // no question may come.
    rig.frame->sessionEnding();
    QVERIFY(rig.box.shown.isEmpty());
    QVERIFY(QFile::exists(rig.path(QStringLiteral("Tippora.txt"))));
    QCOMPARE(rig.processEnded, 1);
    QVERIFY(!rig.frame->isVisible());
}

void TestMDIForm1::endAppEnteredTwiceWritesOnce()
{
    FrameRig rig;
    rig.frame->EndApp();
    // Removing the file proves that the first EndApp() wrote it, and clears the way: if the file
    // exists at the end, a later call wrote it again.
    QVERIFY(QFile::remove(rig.path(QStringLiteral("Tippora.txt"))));
    rig.frame->EndApp();
    // Closing the frame after the end must neither ask, write nor report the end of the process a
    // second time.
    rig.frame->close();
    QVERIFY(!QFile::exists(rig.path(QStringLiteral("Tippora.txt"))));
    QCOMPARE(rig.processEnded, 1);
    QVERIFY(rig.box.shown.isEmpty());
}

void TestMDIForm1::typedEntriesAreStoredAtEnd_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("box"); // the Bankroll box typed into and not left
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    // Each entry names the box typed into (0 the date, 1 the win, 2 the loss), the text, and the
    // piece of the data file it must lead to. The balance is win less loss, so a loss of 123 gives
    // -123. The amount 12.345 is stored as 12.35, and letters leave the amount at 0.
    const struct
    {
        const char* name;
        int box;
        const char* typed;
        const char* stored;
    } entries[] = {
        {"an amount", 2, "123", "\r\nWin:0\r\nLoss:123\r\nBal:-123\r\n"},
        {"an amount with cents", 1, "12.345", "\r\nWin:12.35\r\nLoss:0\r\nBal:12.35\r\n"},
        {"letters, left out", 2, "abc", "\r\nWin:0\r\nLoss:0\r\nBal:0\r\n"},
        {"a start date", 0, "2/3/2024", "\r\nDate:2/3/2024\r\n"},
        {"no date, left out", 0, "soon", "\r\nDate:3/14/2026\r\n"},
    };
    // Every way of ending is crossed with every entry: four times five, twenty rows.
    for (const char* how : {"Yes", "signal", "session end", "display lost"}) {
        for (const auto& entry : entries)
            QTest::addRow("%s: %s", how, entry.name)
                << QString::fromLatin1(how) << entry.box << QString::fromLatin1(entry.typed)
                << QByteArray(entry.stored);
    }
}

void TestMDIForm1::typedEntriesAreStoredAtEnd()
{
    QFETCH(QString, how);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Main);
    rig.frame->openWindow(WindowKind::Bankroll);
    auto* edit =
        rig.frame->window(WindowKind::Bankroll)->findChild<QLineEdit*>(QStringLiteral("txtWin_%1").arg(box));
    QVERIFY(edit);
    // Only a widget in the active window can hold the keyboard focus; without this the wait for
    // hasFocus() below would time out.
    QApplication::setActiveWindow(rig.frame.get());
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTRY_VERIFY(edit->hasFocus());
    // Select and delete first, so that the typed text replaces what the box held instead of being
    // added to it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QVERIFY(edit->hasFocus()); // typed, not left
    if (how == QLatin1String("Yes")) {
        rig.box.answers = {MsgBox::Yes};
        rig.frame->close();
    } else if (how == QLatin1String("signal")) {
        rig.frame->endOnSignal();
    } else if (how == QLatin1String("session end")) {
        rig.frame->sessionEnding();
    } else {
        rig.frame->saveBeforeDisplayLoss();
    }
    // Lets events still waiting be handled, so that a message raised late would be counted below.
    QApplication::processEvents();
    // No validation message while the program ends; only the question when it was asked.
    QCOMPARE(rig.box.shown.size(), how == QLatin1String("Yes") ? 1 : 0);
    const QByteArray file = rig.read(QStringLiteral("Tippora.txt"));
    // On failure the whole file is printed, which shows what was stored instead.
    QVERIFY2(file.contains(stored), file.constData());
    const bool ends = how != QLatin1String("display lost");
    QCOMPARE(rig.processEnded, ends ? 1 : 0);
    QCOMPARE(rig.frame->openWindows().size(), ends ? 0 : 2); // the lost display's save closes nothing
}

void TestMDIForm1::failedSaveOfAnEndedProcessIsLoggedNotAsked_data()
{
    QTest::addColumn<bool>("signal"); // else the display was lost
    QTest::newRow("a signal") << true;
    QTest::newRow("the display lost") << false;
}

void TestMDIForm1::failedSaveOfAnEndedProcessIsLoggedNotAsked()
{
    QFETCH(bool, signal);
    FrameRig rig;
    // A file cannot be opened for writing where a folder of that name stands, so the save fails
    // whatever rights the user running the test has.
    QVERIFY(QDir().mkdir(rig.path(QStringLiteral("Tippora.txt")))); // a folder where the file should be
    rig.frame->openWindow(WindowKind::Bankroll);
    if (signal)
        rig.frame->endOnSignal();
    else
        rig.frame->saveBeforeDisplayLoss();
    QVERIFY(rig.box.shown.isEmpty());
    // The failure has to be found in the log instead of a box: the error text here, the number and
    // the name of the failing routine below, each in quotes on a line of its own.
    QVERIFY(rig.read(QStringLiteral("DebugLog.TXT")).contains("\"Path/File access error\"\r\n\"Version "));
    QVERIFY(rig.read(QStringLiteral("DebugLog.TXT"))
                .contains("\"Number: 75\"\r\n\"Description: WriteLottoFile\""));
    // The failed save must leave what stood in its way untouched.
    QVERIFY(QFileInfo(rig.path(QStringLiteral("Tippora.txt"))).isDir());
    // A signal ends the process through the frame. After a lost display the frame only saves, so
    // it reports no end.
    QCOMPARE(rig.processEnded, signal ? 1 : 0);
}

void TestMDIForm1::signalDuringTheCloseDownsBoxEndsIt_data()
{
    // The rows come from the rig and supply the column freed, which the test reads.
    FrameRig::failedSaveRows();
}

void TestMDIForm1::signalDuringTheCloseDownsBoxEndsIt()
{
    QFETCH(bool, freed);
    FrameRig rig;
    // Amounts count in hundredths: 200000 is written as "Loss:2000".
    rig.data.BankrollTotals.Loss = Money::Amount(200000);
    rig.data.FavoriteRows[3] = QStringLiteral("3;8;15;22;37;41;");
    rig.frame->openWindow(WindowKind::Favorites);
    // The player answered Yes, the save failed, and its box is open when the signal comes.
    rig.endWhenASaveFails(freed);
    rig.box.answers = {MsgBox::Yes};
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("mnuExit")));
    // Confirms that the end really came while a box was open; otherwise the checks below would
    // prove nothing about that case.
    QCOMPARE(rig.endedWhileAsked, 1);
    QCOMPARE(rig.box.shown.size(), 2); // the question and the save's error, once: no second box
    QTRY_VERIFY(rig.frame->openWindows().isEmpty());
    QVERIFY(!rig.frame->isVisible());
    // With freed the file can be written by the time the process ends, so a regular file is there.
    // Without it no file comes about.
    QCOMPARE(QFileInfo(rig.path(QStringLiteral("Tippora.txt"))).isFile(), freed);
    // The first save fails in both rows and is logged. The close-down saves again: with freed that
    // succeeds and the count stays at one, otherwise it fails too and makes two.
    QCOMPARE(rig.loggedSaveFailures(), freed ? 1 : 2);
    if (freed) {
        // The favourite and the loss set at the start must both be in the file, so the second save
        // wrote the full data.
        const QByteArray written = rig.read(QStringLiteral("Tippora.txt"));
        QVERIFY2(written.contains("\r\n3.3;8;15;22;37;41;\r\n") && written.contains("\r\nLoss:2000\r\n"),
                 written.constData());
    }
}

void TestMDIForm1::helpAndWebsite()
{
    FrameRig rig;
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("tlbar1_help")));
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("mnuContents")));
    QCOMPARE(rig.help.requests.size(), 2);
    QCOMPARE(rig.help.requests[0].file, rig.path(QStringLiteral("tipporalite.hlp")));
    QCOMPARE(rig.help.requests[0].command, 15);
    QCOMPARE(rig.help.requests[0].data, 0);
    // A viewer that fails is passed over in silence by every help entry.
    rig.help.fails = true;
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("tlbar1_help")));
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("mnuContents")));
    rig.frame->openWindow(WindowKind::Favorites);
    QVERIFY(FrameRig::trigger(rig.frame->window(WindowKind::Favorites), QStringLiteral("mnuContents")));
    rig.frame->window(WindowKind::Favorites)->closeWindow();
    QCOMPARE(rig.help.requests.size(), 5);
    QVERIFY(rig.box.shown.isEmpty());
    rig.help.fails = false;

    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("mnuWebsite")));
    QCOMPARE(rig.shell.opened, QStringList{"https://tippora.example.com/"});

    // No browser: the web page window offers the addresses.
    rig.shell.browser = false;
    QString shown;
    // Must be set up before the entry is triggered: a modal window runs its own event loop, and
    // the trigger would not return until that window is closed.
    FrameRig::closeNextModal([&](QWidget* modal) { shown = modal->objectName(); });
    rig.frame->openWindow(WindowKind::Main);
    QVERIFY(FrameRig::trigger(rig.frame->window(WindowKind::Main), QStringLiteral("mnuWebsite")));
    QCOMPARE(shown, QStringLiteral("frmURL"));

    // Set up afresh for the About window. The name left in shown by the first window differs from
    // the one expected, so an old value cannot pass.
    FrameRig::closeNextModal([&](QWidget* modal) { shown = modal->objectName(); });
    QVERIFY(FrameRig::trigger(rig.frame->window(WindowKind::Main), QStringLiteral("mnuAbout")));
    QCOMPARE(shown, QStringLiteral("frmAbout"));
}

void TestMDIForm1::settleThatFailsAtStartIsSaid()
{
    // Uses the plain rig and builds the frame by hand further down, because the database has to be
    // damaged before the frame first looks at it.
    TestRig rig;
    {
        // A draw database whose bookings cannot be read, as the frame finds it at start.
        DrawStore store(rig.folder.path());
        QVERIFY(store.open());
        // Works on the store's own open connection. Being declared after the store, the query is
        // destroyed before it at the end of the block, and the store is gone before the frame
        // starts.
        QSqlQuery q(QSqlDatabase::database(store.connectionName()));
        // Renaming the table leaves a database that still opens, while reading the bookings fails
        // with "no such table".
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE bookings RENAME TO bookings_gone")));
    }
    AppData data;
    MDIForm1 frame(rig.context, data, [] {});
    frame.show();
    // Polled, as the message may come only once the event loop runs after show().
    QTRY_COMPARE(rig.box.shown.size(), 1);
    // In the store's own words, with the file it is about.
    QCOMPARE(rig.box.shown[0].text,
             QStringLiteral("The bookings could not be stored.\r\n%1 is damaged: no such table: bookings")
                 .arg(QDir::toNativeSeparators(rig.path(QStringLiteral("Tippora.db")))));
    QCOMPARE(rig.box.shown[0].style, MsgBox::OKOnly | MsgBox::Exclamation);
}

// Supplies a main() with the QApplication that widgets need. The moc file is included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMDIForm1)
#include "tst_MDIForm1.moc"
