// SPDX-License-Identifier: MIT
#include "app/SignalWatcher.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <unistd.h>

// Run as a child with TIPPORA_SIGNAL_CHILD set, the test binary waits with a watcher that does not
// deliver yet, as the program does before its frame is open.
class TestSignalWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void beforeDeliveryTheSignalEndsTheProcess_data();
    void beforeDeliveryTheSignalEndsTheProcess();
    void deliveredSignalReachesTheEventLoop_data();
    void deliveredSignalReachesTheEventLoop();
};

void TestSignalWatcher::beforeDeliveryTheSignalEndsTheProcess_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestSignalWatcher::beforeDeliveryTheSignalEndsTheProcess()
{
    QFETCH(int, number);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TIPPORA_SIGNAL_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("waiting"));
    QElapsedTimer timer;
    timer.start();
    ::kill(static_cast<pid_t>(child.processId()), number);
    QVERIFY(child.waitForFinished(10000));
    // Ended by the signal itself, not by anything the child went on to do.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(child.readAll(), QByteArray());
}

void TestSignalWatcher::deliveredSignalReachesTheEventLoop_data()
{
    beforeDeliveryTheSignalEndsTheProcess_data();
}

void TestSignalWatcher::deliveredSignalReachesTheEventLoop()
{
    QFETCH(int, number);
    int calls = 0;
    {
        SignalWatcher watcher([&] { ++calls; });
        SignalWatcher::deliver();
        ::raise(number);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(SignalWatcher::received(), number);
        ::alarm(0); // the close-down's grace time, which this test does not need
    }
    QCOMPARE(calls, 1);
}

int main(int argc, char** argv)
{
    // Started in the background of a script, SIGINT and SIGHUP come ignored, and the watcher keeps
    // what was ignored; these tests want the signals a desktop session delivers.
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    if (qEnvironmentVariableIsSet("TIPPORA_SIGNAL_CHILD")) {
        QCoreApplication app(argc, argv);
        SignalWatcher watcher([] { std::puts("delivered"); });
        std::puts("waiting");
        std::fflush(stdout);
        // A long step that never yields to the event loop, as reading the data file does.
        for (;;)
            ::pause();
    }
    QCoreApplication app(argc, argv);
    TestSignalWatcher test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SignalWatcher.moc"
