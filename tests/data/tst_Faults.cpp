// SPDX-License-Identifier: MIT
#include "data/AppData.h"
#include "data/cTipporaLite.h"

#include "support/AmountText.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// Two large states whose files the writer alternates between: every row as long as a line may be
// (its key "10." included), so the file reads back without an error.
AppData bigState(char fill)
{
    AppData data;
    for (int r = 1; r <= 10; ++r) {
        // Three characters are held back for "10.", the longest key in this loop, so lines with
        // the shorter keys stay below the limit too.
        data.CustomizeRows[r] = QString(cTipporaLite::MaxLineChars - 3, QLatin1Char(fill));
        data.FavoriteRows[r] = QString(cTipporaLite::MaxLineChars - 3, QLatin1Char(fill));
    }
    data.BankrollTotals.Date = QStringLiteral("1/1/2026");
    return data;
}

// On Linux ru_maxrss is the process's high-water mark in kilobytes. It does not fall when memory
// is freed, so only the difference between two calls tells how much a step added to the peak.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// True only for a normal exit with code 0 within ten seconds. A program that cannot be started
// makes waitForFinished() return false, so a missing tool counts as a failure like any other.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}
} // namespace

// Puts the save and load of the data file under real system faults: a writer killed at a random
// moment, a disk without room, and a file of pure noise. The first two compare the bytes on disk
// with the complete old or new content, so a half-written file shows up at once; the third
// compares times and peak memory.
class TestFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedDuringWriteLeavesOldOrNew();
    void fullDiskKeepsOldFileAndRetrySucceeds_data();
    void fullDiskKeepsOldFileAndRetrySucceeds();
    void hundredMegabytesOfNoiseReadLinearly();
};

// Each round starts this same executable as a writer child, kills it after a random delay and
// checks that the file is entirely one of the two states. Rounds build on each other: whatever a
// round leaves on disk is the old content of the next.
void TestFaults::killedDuringWriteLeavesOldOrNew()
{
    TestRig rig;
    AppData a = bigState('a');
    AppData b = bigState('b');
    const QByteArray contentA =
        cTipporaLite(a, rig.context.state, rig.clock, rig.context.reporter).fileContent();
    const QByteArray contentB =
        cTipporaLite(b, rig.context.state, rig.clock, rig.context.reporter).fileContent();
    rig.write(QStringLiteral("Tippora.txt"), contentA);
    // How long one save takes here, so the kills land before, during and after it.
    QElapsedTimer timer;
    timer.start();
    cTipporaLite(a, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile();
    // The floor of 2 keeps the range of delays below usable when a save takes less than a
    // millisecond: 0 ms measured gives saveMs 2 and delays of 0 to 3 ms.
    const int saveMs = std::max<int>(2, static_cast<int>(timer.elapsed()));
    // A fixed seed repeats the same random sequence on each run; the delays still scale with the
    // measured save time.
    QRandomGenerator random(1218);
    int kept = 0;
    int replaced = 0;
    for (int round = 0; round < 200; ++round) {
        const QByteArray old = rig.read(QStringLiteral("Tippora.txt"));
        // The child saves the state that is not on disk first, so its first completed save yields
        // this content. It may already be back at the old state when it is killed, which is why
        // both contents are accepted.
        const QByteArray other = old == contentA ? contentB : contentA;
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This variable turns main() into the endless writer; without it the child would run the
        // tests again.
        env.insert(QStringLiteral("TIPPORA_WRITE_LOOP"), rig.folder.path());
        writer.setProcessEnvironment(env);
        writer.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(writer.waitForReadyRead(10000)); // it is about to save
        // The upper bound is exclusive: with saveMs 5 the delay is 0 to 9 ms. Reaching to about
        // twice the save time lets some kills come after the first save is complete.
        QTest::qSleep(static_cast<int>(random.bounded(0, 2 * saveMs)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        // The file may be read only once the child is gone, or a write still in progress could
        // change it between the checks.
        QVERIFY(writer.waitForFinished(10000));
        const QByteArray now = rig.read(QStringLiteral("Tippora.txt"));
        QVERIFY2(now == old || now == other,
                 qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(now.size())));
        (now == old ? kept : replaced)++;
        // The next start clears whatever the killed save left.
        AppData back;
        cTipporaLite(back, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
        // QDir::Hidden makes a leftover temporary file count even if its name starts with a dot.
        QCOMPARE(QDir(rig.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tippora.txt"});
    }
    qInfo("a save takes %d ms; the old file stayed %d times, the new one came %d times", saveMs, kept,
          replaced);
    // With all kills on one side of the save, the checks above would pass without having tested an
    // interruption.
    QVERIFY2(kept > 0 && replaced > 0, "the kills did not land on both sides of the save");
}

void TestFaults::fullDiskKeepsOldFileAndRetrySucceeds_data()
{
    QTest::addColumn<bool>("tmpfs"); // else a file size limit makes the same writes fail
    QTest::addColumn<QString>("message");
    QTest::newRow("a full tmpfs") << true
                                  << QStringLiteral(
                                         "An error has occured: 61\r\nDisk full\r\nWriteLottoFile");
    QTest::newRow("a file size limit")
        << false << QStringLiteral("An error has occured: 75\r\nPath/File access error\r\nWriteLottoFile");
}

// Makes the first save fail, looks at the disk while the error box is up, removes the obstacle
// there and lets Retry finish the save. Both rows share these steps and differ only in the
// obstacle and the message expected.
void TestFaults::fullDiskKeepsOldFileAndRetrySucceeds()
{
    // The shape every player has: a normal 33-line file, which fits the write buffer whole, so the
    // disk refuses it only when the buffer is flushed.
    QFETCH(bool, tmpfs);
    QFETCH(QString, message);
    TestRig rig;
    const QString disk = rig.path(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    if (tmpfs &&
        (::geteuid() != 0 || !run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=2m", "tmpfs", disk})))
        QSKIP(
            "no small disk can be mounted here (needs root); the file size limit row covers the same writes");
    // Created only after a successful mount, and after rig, so it runs before rig's temporary
    // folder is removed. The context and file objects come later still and are gone by the time of
    // the unmount.
    const auto unmount = qScopeGuard([&] {
        if (tmpfs)
            run(QStringLiteral("umount"), {disk});
    });
    // A second context whose data folder is the small disk. It shares the rig's services, so its
    // message boxes still arrive in rig.box.
    AppContext context(
        Services{rig.box, rig.settings, rig.clock, rig.random, rig.shell, rig.help, rig.printing}, disk);
    context.state.locale = rig.context.state.locale;
    context.state.ShortDateFormat = QStringLiteral("M/d/yyyy");
    QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/normal-player-file.txt"), disk + "/Tippora.txt"));
    AppData data;
    cTipporaLite(data, context.state, rig.clock, context.reporter).ReadLottoFile();
    // The amount counts hundredths: 200000 stands for 2000, and the 201000 set next is expected in
    // the file as "Loss:2010".
    QCOMPARE(data.BankrollTotals.Loss, Money::Amount(200000));
    data.BankrollTotals.Loss = Money::Amount(201000); // the run's change
    cTipporaLite file(data, context.state, rig.clock, context.reporter);
    const QByteArray old = rig.read(QStringLiteral("disk/Tippora.txt"));
    // A log whose size fills its last page: any record needs space the disk no longer has.
    context.log.WriteDebugLog(-1, QStringLiteral("start"), QString(), QDateTime());
    {
        QFile log(context.log.path());
        QVERIFY(log.open(QIODevice::Append));
        // The tail of two quotes and four line ends is 10 bytes, so dots and tail together fill
        // the page. A log of 300 bytes gets 4096 - 300 - 10 = 3786 dots and ends at exactly 4096.
        // The enclosing block closes the log, so the bytes are on disk before it is read back.
        log.write(QByteArray(4096 - log.size() % 4096 - 10, '.') + "\"\"\r\n\r\n\r\n\r\n");
    }
    const QByteArray oldLog = rig.read(QStringLiteral("disk/DebugLog.TXT"));

    rlimit limit{};
    // A failed check returns from the test early, and the limit applies to the whole process.
    // Without this guard, later tests would still be unable to write past 100 bytes.
    const auto lift = qScopeGuard([&] {
        if (!tmpfs) {
            limit.rlim_cur = RLIM_INFINITY;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    if (tmpfs) {
        QFile filler(disk + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // QFile buffers its writes, so flush() is what makes a full disk visible; the loop ends at
        // the first block that does not go through.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    } else {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process. Only the soft limit is lowered, which leaves it possible to raise it again for
        // the retry.
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        limit.rlim_cur = 100; // less than the file, and less than a record past the log's end
        QVERIFY(limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= 100);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    // The first attempt fails; the player frees space and answers Retry.
    rig.box.answers = {MsgBox::Retry};
    QByteArray atFailure;
    QByteArray logAtFailure;
    QStringList filesAtFailure;
    // Runs inside WriteLottoFile(), between the failed attempt and the retry. The snapshots must
    // be taken before space is freed, as the retry then replaces the file.
    rig.box.onShow = [&](const FakeMessageBox::Shown&) {
        atFailure = rig.read(QStringLiteral("disk/Tippora.txt"));
        logAtFailure = rig.read(QStringLiteral("disk/DebugLog.TXT"));
        filesAtFailure = QDir(disk).entryList(QDir::Files | QDir::Hidden);
        if (tmpfs) {
            QFile::remove(disk + QStringLiteral("/filler"));
        } else {
            limit.rlim_cur = RLIM_INFINITY;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    };
    QVERIFY(file.WriteLottoFile());
    QCOMPARE(atFailure, old);
    QCOMPARE(logAtFailure, oldLog); // the failure's record did not fit and left the log whole
    // The list was taken before the filler was removed, so the tmpfs row still has it. The outer
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(filesAtFailure, (tmpfs ? QStringList{"DebugLog.TXT", "filler", "Tippora.txt"}
                                    : QStringList{"DebugLog.TXT", "Tippora.txt"}));
    // A single box means that the retry succeeded and that the log's own failed write did not
    // raise a second one.
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, message);
    QCOMPARE(rig.read(QStringLiteral("disk/Tippora.txt")), file.fileContent());
    QVERIFY(file.fileContent().contains("\r\nLoss:2010\r\n"));
}

void TestFaults::hundredMegabytesOfNoiseReadLinearly()
{
    TestRig rig;
    rig.box.defaultAnswer = MsgBox::Ignore;
    QRandomGenerator random(49);
    // Opening with WriteOnly truncates, so the second call replaces the first file. Writing one
    // block of 1 MiB at a time keeps the generator itself from raising the peak memory that is
    // measured. QVERIFY returns from the lambda only, not from the test.
    const auto noiseFile = [&](qint64 megabytes) {
        QFile file(rig.path(QStringLiteral("Tippora.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, '\0');
        for (qint64 m = 0; m < megabytes; ++m) {
            // fillRange() counts 32-bit words, hence 1048576 / 4 = 262144 of them per block.
            random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            file.write(block);
        }
    };
    const auto timeRead = [&] {
        AppData data;
        QElapsedTimer timer;
        timer.start();
        cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
        return timer.elapsed();
    };
    noiseFile(10);
    const qint64 ten = std::max<qint64>(1, timeRead());
    // Taken after the small read, so that memory needed for a file of any size is already in the
    // peak and only growth due to the larger file is counted.
    const long before = peakKilobytes();
    noiseFile(100);
    const qint64 hundred = timeRead();
    const long grown = peakKilobytes() - before;
    qInfo("10 MB in %lld ms, 100 MB in %lld ms, peak memory grew by %ld kB", ten, hundred, grown);
    // Ten times the data may take twenty times as long plus 200 ms. If 10 MB take 50 ms, the limit
    // is 1200 ms: linear reading needs about 500, quadratic about 5000.
    QVERIFY2(hundred < 20 * ten + 200, "reading is not linear in the size");
#ifndef __SANITIZE_ADDRESS__ // the sanitizer keeps freed memory in quarantine
    // 64 MiB is less than the 100 MB file, so holding the whole file in memory would exceed it.
    QVERIFY2(grown < 64 * 1024, "reading does not stay in bounded memory");
#endif
}

// One executable plays both parts: with the variable set it is the writer child, otherwise it runs
// the tests.
int main(int argc, char** argv)
{
    // As a child: write the two large states in turn until killed.
    const QString loop = qEnvironmentVariable("TIPPORA_WRITE_LOOP");
    if (!loop.isEmpty()) {
        QCoreApplication app(argc, argv);
        TestRig rig;
        // The child saves into the parent's folder, not the one its own rig made.
        rig.context.state.dataFolder = loop;
        AppData a = bigState('a');
        AppData b = bigState('b');
        // First the state that is not on disk, then back and forth.
        cTipporaLite probe(a, rig.context.state, rig.clock, rig.context.reporter);
        QFile current(probe.path());
        // A file that cannot be opened counts as not being A, so the loop then begins with A.
        const bool onDiskIsA = current.open(QIODevice::ReadOnly) && current.readAll() == probe.fileContent();
        current.close();
        // The parent's delay starts at this line of output. Standard output to a pipe is buffered,
        // so without the flush the parent would wait in vain.
        std::puts("writing");
        std::fflush(stdout);
        // Odd numbers write B and even ones A, so starting at 1 when A is on disk makes the first
        // save a change. There is no end condition; the parent's kill ends the loop.
        for (int i = onDiskIsA ? 1 : 0;; ++i)
            cTipporaLite(i % 2 ? b : a, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile();
    }
    QCoreApplication app(argc, argv);
    TestFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Faults.moc"
