// SPDX-License-Identifier: MIT
#include "support/TestFolder.h"
#include "windows/frmAbout.h"
#include "windows/frmURL.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestInfoWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutShowsTitleVersionAndUser();
    void aboutAnimationCycles();
    void aboutDoubleClickStopsAndOpensHomePage();
    void urlWindowTexts();
    void urlBoxesSelectOnFocusAndIgnoreTyping();
};

void TestInfoWindows::aboutShowsTitleVersionAndUser()
{
    TestRig rig;
    frmAbout about(rig.context);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Kestrow's Tippora "));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lbl1_0"))->text(), QStringLiteral("Tippora "));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lbl1_1"))->text(), QStringLiteral("Tippora "));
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
    QCOMPARE(about.findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 75);
    QCOMPARE(about.shownFrame(), 0);
    about.Timer1_Timer();
    QCOMPARE(about.shownFrame(), 1);
    for (int tick = 2; tick <= 30; ++tick)
        about.Timer1_Timer();
    QCOMPARE(about.shownFrame(), 0);
    about.Timer1_Timer();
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
    const int frame = about.shownFrame();
    QTest::mouseDClick(pic1, Qt::LeftButton);
    QCOMPARE(rig.shell.opened, (QStringList{"https://kestrow.example.com/", "https://kestrow.example.com/"}));
    QTest::qWait(200);
    QCOMPARE(about.shownFrame(), frame);
    QVERIFY(rig.box.shown.isEmpty());
}

void TestInfoWindows::urlWindowTexts()
{
    TestRig rig;
    rig.settings.values[QStringLiteral("ProductPage")] = QStringLiteral("https://example.org/tippora");
    frmURL window(rig.context);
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
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const char* name : {"Txt1", "Txt2"}) {
        auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        const QString before = box->text();
        box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(box->selectedText(), before);
        QTest::keyClicks(box, QStringLiteral("typed"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), before);
    }
}

QTEST_MAIN(TestInfoWindows)
#include "tst_InfoWindows.moc"
