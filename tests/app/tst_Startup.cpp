// SPDX-License-Identifier: MIT
#include "app/Startup.h"
#include "data/AppData.h"
#include "platform/core/RuntimeError.h"

#include "support/TestFolder.h"

#include <QtTest>

// Drives Startup::Main() over a test folder and fake services, to pin down the order in which the
// program starts and what it leaves alone when it must not start. Main() takes the instance lock,
// reports itself the sole copy, makes the debug dump, shows the splash and only then reads
// Tippora.txt. It returns true when the program may go on and false when it must end. The splash
// and the sole-copy notice are callbacks, so a test can sample the shared state in the middle of
// the run.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondCopyEndsBeforeTouchingAnything();
    void startUpInOrder();
    void abortBeforeTheSplashEndsTheProgram();
    void secondCopyOnTheSameFolderEndsSilently();
};

void TestStartup::secondCopyEndsBeforeTouchingAnything()
{
    TestRig rig;
    // The log of an earlier run is there beforehand, so a refused copy that still writes to the
    // file shows up as changed bytes below.
    rig.write(QStringLiteral("DebugLog.TXT"), "earlier run");
    AppData data;
    FakeInstanceLock lock;
    lock.free = false;
    bool splash = false;
    bool soleCopy = false;
    Startup startup(
        rig.context, data, lock, [&] { splash = true; }, [&] { soleCopy = true; });
    QVERIFY(!startup.Main());
    QVERIFY(!splash);
    QVERIFY(!soleCopy);
    QCOMPARE(rig.read(QStringLiteral("DebugLog.TXT")), QByteArray("earlier run"));
    QVERIFY(rig.random.seeds.empty());
    QVERIFY(rig.box.shown.isEmpty());
}

void TestStartup::startUpInOrder()
{
    TestRig rig;
    rig.context.state.MessageLanguage = 2;
    rig.context.state.ShortDateFormat.clear();
    rig.write(QStringLiteral("Tippora.txt"), "[Favorites]\r\n1.1;2;\r\n");
    AppData data;
    FakeInstanceLock lock;
    // Both start values are ones the callbacks do not produce, so a callback that is never called
    // fails the comparisons. A start value of 0 seeds would look right even then.
    QString seenAtSplash = QStringLiteral("not shown");
    std::size_t seedsAtSoleCopy = 99;
    Startup startup(
        rig.context, data, lock,
        [&] {
            // The dump is made before the splash shows (and reaches the disk as its window maps); the
            // data file is read after it.
            seenAtSplash = rig.context.state.ShortDateFormat + QLatin1Char('|') + data.FavoriteRows[1];
        },
        [&] { seedsAtSoleCopy = rig.random.seeds.size(); });
    QVERIFY(startup.Main());
    QCOMPARE(seedsAtSoleCopy, std::size_t(0)); // right after the lock, before the rest
    // Nothing after the bar means that row 1 was still empty at the splash, while the date format,
    // cleared above, had already been filled in.
    QCOMPARE(seenAtSplash, rig.context.state.ShortDateFormat + QLatin1Char('|'));
    QVERIFY(rig.read(QStringLiteral("DebugLog.TXT"))
                .endsWith("\"End of Debug Info Gathering \"\r\n\r\n\"\"\r\n\r\n"));
    QCOMPARE(data.FavoriteRows[1], QStringLiteral("1;2;"));
    QCOMPARE(rig.random.seeds.size(), std::size_t(1));
    QCOMPARE(rig.context.state.MessageLanguage, qint16(1));
    QCOMPARE(rig.context.state.HelpFilePath, rig.path(QStringLiteral("tipporalite.hlp")));
    QVERIFY(!rig.context.state.ShortDateFormat.isEmpty());
    QVERIFY(rig.box.shown.isEmpty());
}

void TestStartup::abortBeforeTheSplashEndsTheProgram()
{
    TestRig rig;
    AppData data;
    FakeInstanceLock lock;
    rig.box.answers = {MsgBox::Abort};
    QByteArray logAtTheBox;
    // Reads the log while the box is up, because a read after Main() could not tell whether the
    // record was written before or after the answer.
    rig.box.onShow = [&](const FakeMessageBox::Shown&) {
        logAtTheBox = rig.read(QStringLiteral("DebugLog.TXT"));
    };
    bool splash = false;
    Startup startup(rig.context, data, lock, [&] {
        splash = true;
        throw RuntimeError(Err::OutOfMemory);
    });
    QVERIFY(!startup.Main());
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY(rig.box.shown[0].text.endsWith(QLatin1String("\r\nSub Main")));
    QVERIFY(splash);
    // The error's record comes after the whole dump, both on disk before the box was shown.
    QCOMPARE(logAtTheBox, rig.read(QStringLiteral("DebugLog.TXT")));
    const QByteArray& log = logAtTheBox;
    const qsizetype dumpEnd = log.indexOf("\"End of Debug Info Gathering \"\r\n\r\n\"\"\r\n\r\n");
    QVERIFY(dumpEnd > 0);
    QVERIFY(log.indexOf("\"Description: Sub Main\"") > dumpEnd);
}

void TestStartup::secondCopyOnTheSameFolderEndsSilently()
{
    // Two log-ins on one data folder: each has its runtime folder, so the per-user lock is free for both.
    TestRig rig;
    AppData data;
    FakeInstanceLock lock;
    int splashes = 0;
    Startup first(rig.context, data, lock, [&] { ++splashes; });
    QVERIFY(first.Main());
    const QByteArray log = rig.read(QStringLiteral("DebugLog.TXT"));
    TestRig otherRun;
    // Takes its services from the other run but its folder from the first, so a stray seed or box
    // shows in otherRun and a stray write in the shared log.
    AppContext second(Services{otherRun.box, otherRun.settings, otherRun.clock, otherRun.random,
                               otherRun.shell, otherRun.help, otherRun.printing},
                      rig.folder.path());
    Startup secondStartup(second, data, lock, [&] { ++splashes; });
    QVERIFY(!secondStartup.Main());
    QCOMPARE(splashes, 1);
    QVERIFY(otherRun.random.seeds.empty());
    QVERIFY(otherRun.box.shown.isEmpty());
    QCOMPARE(rig.read(QStringLiteral("DebugLog.TXT")), log);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_Startup.moc"
