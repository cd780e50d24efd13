// SPDX-License-Identifier: MIT
#include "platform/core/FolderLock.h"
#include "platform/core/InstanceLock.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

// Run as a child with TIPPORA_HOLD_LOCK set, the test binary holds the lock until it is killed.
class TestInstanceLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondCopyIsRefusedAndCrashedLockTakenOver();
    void folderLockRefusesASecondCopy();
    void folderThatCannotHoldTheLockLetsTheProgramRun();
};

// The holder has to be a process of its own, because only a killed process leaves its lock behind
// without any cleanup.
void TestInstanceLock::secondCopyIsRefusedAndCrashedLockTakenOver()
{
    QTemporaryDir folder;
    const QString lockPath = folder.filePath(QStringLiteral("tippora.lock"));
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TIPPORA_HOLD_LOCK"), lockPath);
    holder.setProcessEnvironment(env);
    // This starts the same test binary, and main sees the variable and holds the lock instead of
    // running the tests.
    holder.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(holder.waitForReadyRead(10000));
    // The word arrives only after the child has the lock; trying earlier could let the second copy
    // win.
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

    FileInstanceLock second(lockPath);
    QVERIFY(!second.acquire());

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    // The child must be gone before the third try, or its lock would still count as held.
    QVERIFY(holder.waitForFinished(10000));
    FileInstanceLock third(lockPath);
    QVERIFY(third.acquire());
}

void TestInstanceLock::folderLockRefusesASecondCopy()
{
    QTemporaryDir folder;
    QTemporaryDir other;
    {
        FolderLock first(folder.path());
        QVERIFY(first.acquire());
        QCOMPARE(first.path(), folder.filePath(QStringLiteral("Tippora.lock")));
        // Both locks belong to this one process, so the refusal must not depend on the holder
        // being another process.
        FolderLock second(folder.path());
        QVERIFY(!second.acquire());
        // The lock is per folder, so one held here doesn't block another folder.
        FolderLock elsewhere(other.path());
        QVERIFY(elsewhere.acquire());
    }
    // Released with its holder; the file that stays behind holds nothing.
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Tippora.lock"))));
    FolderLock next(folder.path());
    QVERIFY(next.acquire());
}

void TestInstanceLock::folderThatCannotHoldTheLockLetsTheProgramRun()
{
    QTemporaryDir folder;
    // A folder below a plain file cannot hold a file, even for root.
    QFile plain(folder.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    FolderLock lock(folder.filePath(QStringLiteral("plain")));
    QVERIFY(lock.acquire());
    // Acquire answers true where no lock file can be made, and does so for a second holder too:
    // here true means the program may run, not that it runs alone.
    FolderLock again(folder.filePath(QStringLiteral("plain")));
    QVERIFY(again.acquire());
}

// A hand-written main takes the place of the QTEST macro because the child has to branch off
// before any test starts.
int main(int argc, char** argv)
{
    const QByteArray holdPath = qgetenv("TIPPORA_HOLD_LOCK");
    if (!holdPath.isEmpty()) {
        FileInstanceLock lock(QString::fromLocal8Bit(holdPath));
        // Leaving without a word makes the parent's wait for output fail, so the test stops there.
        if (!lock.acquire())
            return 1;
        std::puts("held");
        // Output to a pipe is buffered, so without the flush the word would stay in this process
        // and the parent would wait in vain.
        std::fflush(stdout);
        // pause returns after a handled signal, so it is called again until the kill ends the
        // process.
        for (;;)
            ::pause();
    }
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_InstanceLock.moc"
