// SPDX-License-Identifier: MIT
#include "platform/core/SessionBus.h"
#include "platform/gui/SystemShell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The Recorder script spells this name out itself, so the two must be changed together.
const char* const BusVariable = "DBUS_SESSION_BUS_ADDRESS";

// A program that writes, as it starts, whether it got the bus variable, and its first argument.
const char* const Recorder = R"sh(#!/bin/sh
out="$TIPPORA_TEST_OUT/$(basename "$0")"
{
    if [ "${DBUS_SESSION_BUS_ADDRESS+set}" = set ]; then echo "set:$DBUS_SESSION_BUS_ADDRESS"; else echo unset; fi
    echo "$1"
} >"$out.part" && mv "$out.part" "$out"
)sh";
} // namespace

// The programs the player's own browser and calculator run as started from the desktop: the bus
// address this program settles for itself at start is not theirs.
class TestShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest knows these two by name: the first runs once before all tests, the second once after
    // them.
    void initTestCase();
    void cleanupTestCase();
    void childrenGetThePlayersEnvironment_data();
    void childrenGetThePlayersEnvironment();

private:
    QByteArray recorded(const QString& name) const;

    QTemporaryDir m_bin;
    QTemporaryDir m_out;
    QTemporaryDir m_runtime; // no bus socket in it
    QByteArray m_path;
    QByteArray m_runtimeBefore;
};

void TestShell::initTestCase()
{
    QVERIFY(m_bin.isValid() && m_out.isValid() && m_runtime.isValid());
    // One script under two names: it names its output after the name it was started by, so the two
    // records stay apart.
    for (const char* name : {"xdg-open", "calculator"}) {
        QFile script(m_bin.filePath(QString::fromLatin1(name)));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(Recorder);
        script.close();
        // Without the execute permission neither program could be started.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    m_path = qgetenv("PATH");
    m_runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    // The recorders come first, so xdg-open resolves to the one here; the old path stays because
    // the script needs basename and mv.
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    // A folder without a bus socket makes settleAddress end at noBusAddress, whatever bus the
    // machine running the test has.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    // The children inherit this and write their records there.
    qputenv("TIPPORA_TEST_OUT", QFile::encodeName(m_out.path()));
}

void TestShell::cleanupTestCase()
{
    qputenv("PATH", m_path);
    qputenv("XDG_RUNTIME_DIR", m_runtimeBefore);
    qunsetenv(BusVariable);
}

// Waits up to 20 s for the record. The script writes a .part file and renames it, so a file that
// exists is complete. On a timeout or failed open the text returned matches no row.
QByteArray TestShell::recorded(const QString& name) const
{
    QFile file(m_out.filePath(name));
    // Started detached: the recorder runs on its own time.
    if (!QTest::qWaitFor([&] { return file.exists(); }, 20000) || !file.open(QIODevice::ReadOnly))
        return "nothing recorded";
    QByteArray got = file.readAll();
    file.close();
    // Removed so that the next row waits for its own record instead of reading this one.
    file.remove();
    return got;
}

void TestShell::childrenGetThePlayersEnvironment_data()
{
    QTest::addColumn<bool>("given"); // else unset
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("childGets");
    QTest::newRow("none given: the child has none either") << false << QByteArray() << QByteArray("unset");
    // Unset and empty are different cases: the script prints "unset" for the first and "set:" for
    // the second.
    QTest::newRow("an empty one given: the child has it empty") << true << QByteArray() << QByteArray("set:");
    QTest::newRow("a bus given: the child has it")
        << true << QByteArray("unix:path=/given") << QByteArray("set:unix:path=/given");
    QTest::newRow("an autolaunch given: the child has it")
        << true << QByteArray("autolaunch:") << QByteArray("set:autolaunch:");
}

void TestShell::childrenGetThePlayersEnvironment()
{
    QFETCH(bool, given);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, childGets);
    if (given)
        qputenv(BusVariable, address);
    else
        qunsetenv(BusVariable);
    // Changes this process's own variable after the row has set it; the children must still get
    // the row's value.
    SessionBus::settleAddress();
    // An unset, empty or autolaunch address is replaced, another stays. For "autolaunch:" this
    // process then holds noBusAddress while the child records "set:autolaunch:".
    const bool settled = address.isEmpty() || address.startsWith("autolaunch:");
    QCOMPARE(qgetenv(BusVariable), settled ? SessionBus::noBusAddress() : address);

    SystemShell shell;
    QVERIFY(shell.startDetached(m_bin.filePath(QStringLiteral("calculator"))));
    // Started without an argument, so the script's second line is empty and the record ends in two
    // newlines.
    QCOMPARE(recorded(QStringLiteral("calculator")), QByteArray(childGets + "\n\n"));
    // The ? and & would mean something to a shell; the address must arrive whole as one argument.
    const QString url = QStringLiteral("https://example.org/tippora?a=1&b=2");
    QVERIFY(shell.openUrl(url));
    QCOMPARE(recorded(QStringLiteral("xdg-open")), QByteArray(childGets + '\n' + url.toLatin1() + '\n'));
}

QTEST_MAIN(TestShell)
#include "tst_Shell.moc"
