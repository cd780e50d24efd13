// SPDX-License-Identifier: MIT
#include "support/TestFolder.h"
#include "support/Timers.h"
#include "windows/frmAbout.h"
#include "windows/frmURL.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAccessible>
#include <QtTest>

// Checks two modal dialogs, the about window and the website window, by their captions, their
// texts and how they answer mouse and keyboard. Each test that opens a window builds its own
// TestRig and passes the rig's context in, then sets or reads settings, opened addresses and
// message boxes on the rig. Controls are looked up by object name, so renaming one in a window
// breaks its test. A slot ending in _data supplies rows to the slot with the same name without
// that ending.
class TestInfoWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutShowsTitleVersionAndUser();
    void aboutAnimationCycles();
    void aboutDoubleClickStopsAndOpensHomePage();
    void namesReadWithoutStrayBlanks_data();
    void namesReadWithoutStrayBlanks();
    void urlWindowTexts();
    void urlBoxesSelectOnFocusAndIgnoreTyping();
    void urlCancelDoesNothing_data();
    void urlCancelDoesNothing();
};

void TestInfoWindows::aboutShowsTitleVersionAndUser()
{
    TestRig rig;
    frmAbout about(rig.context);
    // The trailing blank belongs to the expected caption; the comparison is exact, so trimming it
    // in the window fails here.
    QCOMPARE(about.windowTitle(), QStringLiteral("About Kestrow's Tippora "));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lbl1_0"))->text(), QStringLiteral("Tippora "));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lbl1_1"))->text(), QStringLiteral("Tippora "));
    // Anchored at both ends: "Version 3.12" passes, "Version 3.1.2" does not.
    QVERIFY(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+$"))
                .match(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text())
                .hasMatch());
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("lblUser"))->text().isEmpty());
    QVERIFY(about.isModal());
}

void TestInfoWindows::aboutAnimationCycles()
{
    TestRig rig;
    frmAbout about(rig.context);
    QVERIFY(about.animating());
    auto* timer = about.findChild<QTimer*>(QStringLiteral("Timer1"));
    QCOMPARE(timer->interval(), 75);
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(about.shownFrame(), 0);
    // Ticks are fired by hand, so a full cycle does not have to wait 30 times 75 ms.
    QVERIFY(fire(timer));
    QCOMPARE(about.shownFrame(), 1);
    // With the tick above, this makes 30 in all, which must bring the picture back to frame 0; one
    // more gives frame 1 again.
    for (int tick = 2; tick <= 30; ++tick)
        fire(timer);
    QCOMPARE(about.shownFrame(), 0);
    fire(timer);
    QCOMPARE(about.shownFrame(), 1);
}

void TestInfoWindows::aboutDoubleClickStopsAndOpensHomePage()
{
    TestRig rig;
    rig.shell.browser = false; // a browser that fails shows nothing either
    frmAbout about(rig.context);
    about.show();
    auto* pic1 = about.findChild<QLabel*>(QStringLiteral("pic1"));
    QTest::mouseDClick(pic1, Qt::LeftButton);
    QVERIFY(!about.animating());
    // Taken once the animation has stopped; neither the second double click nor the event pass
    // below may move it.
    const int frame = about.shownFrame();
    QTest::mouseDClick(pic1, Qt::LeftButton);
    // Two entries, because a double click opens the page whether or not the animation is still
    // running.
    QCOMPARE(rig.shell.opened, (QStringList{"https://kestrow.example.com/", "https://kestrow.example.com/"}));
    QCoreApplication::processEvents();
    QCOMPARE(about.shownFrame(), frame);
    QVERIFY(rig.box.shown.isEmpty());
}

namespace {
// The names a screen reader reads in the window's tree that carry a trailing, leading or doubled blank.
QStringList strayBlanks(QAccessibleInterface* face)
{
    QStringList out;
    const QString name = face->text(QAccessible::Name);
    // simplified() trims both ends and turns inner runs of whitespace into one blank, so "Tippora
    // " differs from "Tippora" and is collected.
    if (name != name.simplified())
        out << name;
    // Goes down the whole tree, listing a parent's name before those of its children.
    for (int i = 0; i < face->childCount(); ++i)
        out << strayBlanks(face->child(i));
    return out;
}
} // namespace

void TestInfoWindows::namesReadWithoutStrayBlanks_data()
{
    // True builds the about window, false the website window. The column's name and type must
    // match the QFETCH in the test.
    QTest::addColumn<bool>("about");
    QTest::newRow("About") << true;
    QTest::newRow("Website") << false;
}

void TestInfoWindows::namesReadWithoutStrayBlanks()
{
    QFETCH(bool, about);
    TestRig rig;
    std::unique_ptr<QDialog> window;
    if (about)
        window = std::make_unique<frmAbout>(rig.context);
    else
        window = std::make_unique<frmURL>(rig.context);
    // The captions keep their blanks ("Tippora "); what is read has none to spare.
    QVERIFY(window->windowTitle() != window->windowTitle().simplified());
    // Qt keeps ownership of the interface, so it is not deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.get());
    QCOMPARE(face->text(QAccessible::Name), window->windowTitle().simplified());
    // Joined into one string so that a failure prints the offending names, not just their number.
    QCOMPARE(strayBlanks(face).join(QLatin1Char('|')), QString());
    if (about) {
        // The picture's double click is the mouse's alone: what is read does not offer it.
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(window->findChild<QLabel*>(QStringLiteral("pic1")));
        QVERIFY(!picture->text(QAccessible::Description).contains(QStringLiteral("click"), Qt::CaseInsensitive));
        QVERIFY(!picture->text(QAccessible::Name).isEmpty());
    }
}

void TestInfoWindows::urlWindowTexts()
{
    TestRig rig;
    // Stored before the window is built; Txt1 is expected to show this value further down.
    rig.settings.values[QStringLiteral("ProductPage")] = QStringLiteral("https://example.org/tippora");
    frmURL window(rig.context);
    // Two blanks are right here: the one that ends "Tippora " and the one before the dash.
    QCOMPARE(window.windowTitle(), QStringLiteral("Tippora  - Website"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl1"))->text(),
             QStringLiteral(
                 "Tippora  has been unable to establish an Internet connection.\r\nCopy and paste one of "
                 "the links below into your internet browser and then try to establish a connection."));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl2"))->text(), QStringLiteral("Tippora  Website:"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Kestrow website:"));
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Txt1"))->text(),
             QStringLiteral("https://example.org/tippora"));
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Txt2"))->text(),
             QStringLiteral("https://kestrow.example.com/"));
    QVERIFY(window.isModal());
}

void TestInfoWindows::urlBoxesSelectOnFocusAndIgnoreTyping()
{
    TestRig rig;
    frmURL window(rig.context);
    window.show();
    // Keyboard focus only arrives in an active window, so the focus checks wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const char* name : {"Txt1", "Txt2"}) {
        auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        const QString before = box->text();
        box->setFocus(Qt::TabFocusReason);
        // Polls, since the selection may only appear once events have been handled.
        QTRY_COMPARE(box->selectedText(), before);
        // With everything selected, a single accepted key would replace or delete the whole text,
        // so this is the hardest case for a box that must not change.
        QTest::keyClicks(box, QStringLiteral("typed"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), before);
    }
}

void TestInfoWindows::urlCancelDoesNothing_data()
{
    // The word picks the branch in the test. Anything but "click" or "space" ends up pressing
    // Escape, so a new kind of press needs a branch of its own.
    QTest::addColumn<QString>("press");
    QTest::newRow("a click on Cancel") << "click";
    QTest::newRow("Space on Cancel") << "space";
    QTest::newRow("Escape") << "escape";
}

void TestInfoWindows::urlCancelDoesNothing()
{
    QFETCH(QString, press);
    TestRig rig;
    frmURL window(rig.context);
    auto* cmdCancel = window.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    QCOMPARE(cmdCancel->text(), QStringLiteral("Cancel"));
    // In the window's own modal loop, as the program shows it.
    bool stillShown = false;
    // Queued before exec() blocks and run from inside its loop. Capturing by reference works
    // because the locals outlive exec().
    QTimer::singleShot(0, &window, [&] {
        if (press == QLatin1String("click")) {
            QTest::mouseClick(cmdCancel, Qt::LeftButton);
        } else if (press == QLatin1String("space")) {
            cmdCancel->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cmdCancel, Qt::Key_Space);
        } else {
            QTest::keyClick(&window, Qt::Key_Escape);
        }
        // Lets a close that was merely queued take effect before visibility is read.
        QCoreApplication::processEvents();
        // Only noted here and checked after exec(): a failing QVERIFY would return from the lambda
        // alone, skip the click on cmdOk and leave the loop running.
        stillShown = window.isVisible();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    });
    // Accepted shows that cmdOk ended the loop, not the press under test.
    QCOMPARE(window.exec(), int(QDialog::Accepted));
    QVERIFY(stillShown);
    QVERIFY(rig.box.shown.isEmpty());
}

QTEST_MAIN(TestInfoWindows)
#include "tst_InfoWindows.moc"
