// SPDX-License-Identifier: MIT
#include "app/DisplayWatch.h"

#include <QThread>
#include <QtTest>

namespace {
// A message handler is a plain function and cannot capture, so what it records has to be kept in a
// global. The table-driven test clears it for each row.
QStringList g_passedOn;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_passedOn << message;
}
} // namespace

// Both tests put a recording handler beneath the watch, send Qt warnings and count how often the
// callbacks fire.
class TestDisplayWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lostConnectionSavesOnceAndPassesTheMessageOn_data();
    void lostConnectionSavesOnceAndPassesTheMessageOn();
    void otherThreadOrEndedWatchSavesNothing();
};

void TestDisplayWatch::lostConnectionSavesOnceAndPassesTheMessageOn_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("saves");
    QTest::newRow("the X server is gone")
        << "The X11 connection broke (error 1). Did the X11 server die?" << 1;
    QTest::newRow("Xlib's I/O error") << "The X11 connection broke: I/O error (code 1)" << 1;
    QTest::newRow("the compositor is gone")
        << "The Wayland connection broke. Did the Wayland compositor die?" << 1;
    QTest::newRow("any other warning") << "QXcbConnection: XCB error: 3 (BadWindow)" << 0;
}

void TestDisplayWatch::lostConnectionSavesOnceAndPassesTheMessageOn()
{
    QFETCH(QString, message);
    QFETCH(int, saves);
    // Installed before the watch is created, so that the watch finds this handler in place and
    // hands its messages on to it.
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    g_passedOn.clear();
    int saved = 0;
    QStringList passedOnAtEnd;
    {
        // The second callback copies what had been passed on by then. It returns here, so the
        // second warning still arrives and must not save again.
        DisplayWatch watch([&] { ++saved; }, [&] { passedOnAtEnd = g_passedOn; });
        qWarning("%s", qPrintable(message));
        qWarning("%s", qPrintable(message)); // the Xlib path may follow the xcb one
    }
    // Restored before the comparisons, because a failing one leaves the function at once and would
    // keep the recorder installed for later tests.
    qInstallMessageHandler(before);
    QCOMPARE(saved, saves);
    QCOMPARE(g_passedOn, (QStringList{message, message}));
    // The process ends right after the save, the message passed on first.
    QCOMPARE(passedOnAtEnd, saves ? QStringList{message} : QStringList{});
}

void TestDisplayWatch::otherThreadOrEndedWatchSavesNothing()
{
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    int saved = 0;
    {
        // Both callbacks raise the same counter, so either of them firing would be noticed.
        DisplayWatch watch([&] { ++saved; }, [&] { ++saved; });
        // Saving from another thread would race the GUI thread that owns the tables.
        QThread* other = QThread::create([] { qWarning("The X11 connection broke: I/O error (code 1)"); });
        other->start();
        // Waiting inside the block makes sure the warning is sent while the watch is alive; the
        // thread is then the sole reason to ignore it.
        other->wait();
        delete other;
    }
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    qInstallMessageHandler(before);
    QCOMPARE(saved, 0);
}

QTEST_GUILESS_MAIN(TestDisplayWatch)
#include "tst_DisplayWatch.moc"
