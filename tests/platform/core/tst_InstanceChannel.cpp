// SPDX-License-Identifier: MIT
#include "platform/core/InstanceChannel.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <future>

// Each test puts its socket in a temporary folder of its own, so tests can't reach each other or a
// real running copy. The listening side lives in the test's thread and is served by its event
// loop, which runs while a QTRY macro waits.
class TestInstanceChannel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondCopyAsksTheRunningOneToShow();
    void socketLeftByACrashIsTakenOver();
    void withoutARunningCopyAskingFails();
    void anyOtherLineShowsNothing();
};

void TestInstanceChannel::secondCopyAsksTheRunningOneToShow()
{
    const QTemporaryDir runtime;
    const QString path = runtime.path() + QStringLiteral("/tippora.socket");
    InstanceChannel running(path);
    int shown = 0;
    QVERIFY(running.listen([&] { ++shown; }));
    // The second copy waits for the answer, so it asks from another thread while this one serves.
    auto asked = std::async(std::launch::async, [&] { return InstanceChannel(path).askToShow(); });
    // Waiting this way keeps the event loop running so the request can be answered; a blocking
    // asked.get() here would stop the very thread that has to answer.
    QTRY_COMPARE(shown, 1);
    // A wait of zero seconds only looks whether the other thread is done, so events are still
    // handled between looks.
    QTRY_VERIFY(asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(asked.get());
    QCOMPARE(shown, 1);
}

void TestInstanceChannel::socketLeftByACrashIsTakenOver()
{
    const QTemporaryDir runtime;
    const QString path = runtime.path() + QStringLiteral("/tippora.socket");
    {
        InstanceChannel crashed(path);
        QVERIFY(crashed.listen([] {}));
    }
    QFile leftOver(path);
    // An empty plain file is enough, since any entry at that path stands in the way of a new
    // socket.
    if (!leftOver.exists()) { // Qt removed it; leave one as a killed copy does
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
        leftOver.close();
    }
    InstanceChannel running(path);
    bool shown = false;
    QVERIFY(running.listen([&] { shown = true; }));
    auto asked = std::async(std::launch::async, [&] { return InstanceChannel(path).askToShow(); });
    QTRY_VERIFY(shown);
    QVERIFY(asked.get());
}

void TestInstanceChannel::withoutARunningCopyAskingFails()
{
    const QTemporaryDir runtime;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!InstanceChannel(runtime.path() + QStringLiteral("/tippora.socket")).askToShow());
    QVERIFY(timer.elapsed() < 1000); // nothing to wait for
}

void TestInstanceChannel::anyOtherLineShowsNothing()
{
    const QTemporaryDir runtime;
    const QString path = runtime.path() + QStringLiteral("/tippora.socket");
    InstanceChannel running(path);
    bool shown = false;
    QVERIFY(running.listen([&] { shown = true; }));
    // A bare socket is used because askToShow sends its own line, and this test needs a different
    // one.
    QLocalSocket stranger;
    stranger.connectToServer(path);
    QVERIFY(stranger.waitForConnected(2000));
    stranger.write("quit\n");
    QVERIFY(stranger.waitForBytesWritten(2000));
    // The closed connection shows that the line has been dealt with. Without this wait the check
    // below could pass merely because nothing had been read yet.
    QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState); // read and dropped
    QVERIFY(!shown);
}

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "tst_InstanceChannel.moc"
