// SPDX-License-Identifier: MIT
#include "support/FileMode.h"
#include "support/Program.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Fixture = QStringLiteral(TIPPORA_FIXTURES "/january-draws-some-without-quotes.csv");

const QStringList AddSaturdays{"--add-ticket", "--tip",  "1 2 3 4 5 6", "--superzahl", "4", "--first",
                               "2026-01-03",   "--days", "sat",         "--weeks",     "4", "--stake",
                               "1.20"};

// Every file in the folder with its mode ("Tippora.txt 600"), but the program itself and the lock: that
// holds nothing, and another user of a shared folder opens it to find it held.
QStringList modesIn(const QString& folder)
{
    QStringList out;
    for (const QString& name :
         QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (name != QLatin1String("tippora") && name != QLatin1String("Tippora.lock"))
            out << QStringLiteral("%1 %2").arg(name).arg(modeOf(QDir(folder).filePath(name)), 0, 8);
    }
    return out;
}
} // namespace

// The real program under a umask that takes nothing away, as the player runs it: every file it writes
// in its data folder is the user's alone.
class TestPrivateData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void portableCopy_data();
    void portableCopy();
    void installedCopy();
};

void TestPrivateData::portableCopy_data()
{
    QTest::addColumn<bool>("earlier"); // files an earlier version left readable by every user
    QTest::newRow("a first run") << false;
    QTest::newRow("an earlier version's files") << true;
}

void TestPrivateData::portableCopy()
{
    QFETCH(bool, earlier);
    const PermissiveUmask umask;
    Program program;
    const QString folder = program.folder.path();
    // A folder on a stick, as its owner left it open to others: it keeps that.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther));
    QCOMPARE(program.run({"--import-draws", Fixture}).code, 0);
    QCOMPARE(program.run(AddSaturdays).code, 0);
    if (earlier) {
        QFile data(program.folder.filePath(QStringLiteral("Tippora.txt")));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("[Win/Loss]\r\nWin:1\r\nLoss:2\r\nBal:-1\r\nLarge:1\r\nDate:1/2/2025\r\n");
        data.close();
        for (const char* name : {"Tippora.txt", "Tippora.db"})
            QCOMPARE(
                ::chmod(QFile::encodeName(program.folder.filePath(QLatin1String(name))).constData(), 0644),
                0);
    }
    QCOMPARE(program.run({"--book"}).code, 0);
    const QString inside = program.folder.filePath(QStringLiteral("draws.csv"));
    QCOMPARE(program.run({"--export-draws", inside}).code, 0);
    // Elsewhere the player's own choice holds: a file as the umask has it.
    const QTemporaryDir other;
    const QString outside = other.filePath(QStringLiteral("draws.csv"));
    QCOMPARE(program.run({"--export-draws", outside}).code, 0);

    QCOMPARE(modesIn(folder), (QStringList{"Tippora.db 600", "Tippora.txt 600", "draws.csv 600"}));
    QCOMPARE(modeOf(folder), 0755);
    QCOMPARE(modeOf(outside), 0666);
}

// Installed, the data folder is made in the user's data folder, the user's alone.
void TestPrivateData::installedCopy()
{
    const PermissiveUmask umask;
    const QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/share/tippora")));
    const QString executable = root.filePath(QStringLiteral("usr/bin/tippora"));
    QVERIFY(QFile::copy(QStringLiteral(TIPPORA_EXECUTABLE), executable));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/.local/share")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/.config")));
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(executable, arguments);
        return Program::finished(process);
    };
    QCOMPARE(run({"--import-draws", Fixture}).code, 0);
    QCOMPARE(run(AddSaturdays).code, 0);
    QCOMPARE(run({"--book"}).code, 0);
    const QString data = root.filePath(QStringLiteral("home/.local/share/tippora"));
    QCOMPARE(modeOf(data), 0700);
    QCOMPARE(modesIn(data), (QStringList{"Tippora.db 600", "Tippora.txt 600"}));
}

QTEST_GUILESS_MAIN(TestPrivateData)
#include "tst_PrivateData.moc"
