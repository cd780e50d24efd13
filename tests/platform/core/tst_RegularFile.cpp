// SPDX-License-Identifier: MIT
#include "platform/core/RegularFile.h"

#include "support/FileMode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A file that cannot be opened gives the same empty bytes as an empty one. The callers compare
// with content that is not empty, so a missing file still fails their checks.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The tests hand replace a producer, which gets an append function and returns whether it made
// everything. They look at three things: what is on disk afterwards, whether the producer was
// called at all, and what the error text says.
class TestRegularFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replaceWritesOnlyWhatIsComplete_data();
    void replaceWritesOnlyWhatIsComplete();
    void replaceLeavesAFifoAlone();
    void aTargetThatCannotBeCheckedIsNotTakenAsAbsent_data();
    void aTargetThatCannotBeCheckedIsNotTakenAsAbsent();
    void aFileWrittenIntoThePrivateFolderIsTheUsersAlone_data();
    void aFileWrittenIntoThePrivateFolderIsTheUsersAlone();
};

void TestRegularFile::replaceWritesOnlyWhatIsComplete_data()
{
    QTest::addColumn<bool>("made"); // whether the producer could make all its bytes
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("all made: the new bytes, in two appends")
        << true << QByteArray("new one\r\nnew two\r\n") << true;
    QTest::newRow("not all made: the old file stays, no reason given")
        << false << QByteArray("old\r\n") << false;
}

void TestRegularFile::replaceWritesOnlyWhatIsComplete()
{
    QFETCH(bool, made);
    QFETCH(QByteArray, after);
    QFETCH(bool, replaced);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.csv"));
    {
        // The inner block closes the file, which flushes the old bytes to disk before replace
        // looks at the path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    // The preset text tells an untouched error from a cleared one: success leaves "stale"
    // standing, while a producer that gives up leaves an empty string.
    QString error = QStringLiteral("stale");
    const bool done = RegularFile::replace(
        path,
        [&](const RegularFile::Append& append) {
            // The flag comes last, so both appends have run before the producer reports failure.
            // In that row 18 bytes were already handed over, and the old file must still be whole.
            return append("new one\r\n") && append("new two\r\n") && made;
        },
        &error);
    QCOMPARE(done, replaced);
    QCOMPARE(error, replaced ? QStringLiteral("stale") : QString());
    QCOMPARE(bytesOf(path), after);
    // Nothing left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("out.csv")});
}

void TestRegularFile::replaceLeavesAFifoAlone()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Records whether the producer ran. The refusal has to come first, so that no content is
    // produced for a target that cannot take it.
    bool asked = false;
    QString error;
    QVERIFY(!RegularFile::replace(
        path,
        [&](const RegularFile::Append&) {
            asked = true;
            return true;
        },
        &error));
    QVERIFY(!asked);
    QCOMPARE(error, path + QStringLiteral(" is not a regular file (a FIFO); nothing is written."));
}

void TestRegularFile::aTargetThatCannotBeCheckedIsNotTakenAsAbsent_data()
{
    QTest::addColumn<QString>("name"); // below the test's folder
    QTest::addColumn<int>("error");    // what the system says when the name is looked up
    // Each row pairs a name with the errno its lookup gives. None of them is ENOENT, the one that
    // would mean the name is free.
    QTest::newRow("a link that points to itself") << "loop.csv" << ELOOP;
    QTest::newRow("below a file that is no folder") << "plain.txt/out.csv" << ENOTDIR;
    QTest::newRow("a name longer than the system allows") << QString(300, QLatin1Char('x')) << ENAMETOOLONG;
    QTest::newRow("in a folder the player may not search") << "locked/out.csv" << EACCES;
}

// Such a name is neither a file there nor nothing there: the player is told what the system said, and
// nothing is written.
void TestRegularFile::aTargetThatCannotBeCheckedIsNotTakenAsAbsent()
{
    QFETCH(QString, name);
    QFETCH(int, error);
    QTemporaryDir folder;
    // All the obstacles are set up for every row, and the name alone decides which one is met.
    // This link names itself as its target, so following it never ends.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("loop.csv")),
                        folder.filePath(QStringLiteral("loop.csv"))));
    QFile plain(folder.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString locked = folder.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    // Mode 0600 lacks the search bit, so even the owner cannot look up a name inside the folder.
    QCOMPARE(::chmod(QFile::encodeName(locked).constData(), 0600), 0);
    // Root passes the permission check whatever the mode says, so EACCES would never come. Only
    // that row is skipped; the others do not depend on who runs them.
    if (error == EACCES && ::access(QFile::encodeName(locked).constData(), X_OK) == 0)
        QSKIP("This user may search every folder (root, or a capability).");
    // The System filter makes the listing include the link that leads nowhere. Compared again at
    // the end, the listing shows both a lost entry and a temporary file left behind.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    const QString path = folder.filePath(name);
    QVERIFY(!RegularFile::replaceable(path));
    // The expected reason is built with strerror from the same errno, so it matches the wording of
    // the system the test runs on.
    const QString why =
        path + QStringLiteral(" cannot be checked: ") + QString::fromLocal8Bit(std::strerror(error));
    QCOMPARE(RegularFile::unusable(path), why);
    bool asked = false;
    QString refusal;
    QVERIFY(!RegularFile::replace(
        path,
        [&](const RegularFile::Append&) {
            asked = true;
            return true;
        },
        &refusal));
    QVERIFY(!asked);
    // The refusal is the reason from unusable with an ending added, so the two texts have to
    // change together.
    QCOMPARE(refusal, why + QStringLiteral("; nothing is written."));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);
}

void TestRegularFile::aFileWrittenIntoThePrivateFolderIsTheUsersAlone_data()
{
    QTest::addColumn<bool>("intoPrivateFolder");
    // The -1 is only a marker for no earlier file and never reaches chmod.
    QTest::addColumn<int>("before"); // the mode of the file replaced; -1 for none
    QTest::addColumn<int>("after");
    QTest::newRow("a new file in the data folder") << true << -1 << 0600;
    QTest::newRow("a file readable by all in the data folder") << true << 0644 << 0600;
    // The last two rows are the counterpart: outside the private folder nothing is narrowed, so a
    // new file gets the full 0666 and a replaced one keeps its 0640.
    QTest::newRow("a new file elsewhere, as the umask has it") << false << -1 << 0666;
    QTest::newRow("a file elsewhere keeps its permissions") << false << 0640 << 0640;
}

void TestRegularFile::aFileWrittenIntoThePrivateFolderIsTheUsersAlone()
{
    QFETCH(bool, intoPrivateFolder);
    QFETCH(int, before);
    QFETCH(int, after);
    // With a common umask of 022 the new file elsewhere would come out as 0644 instead of 0666.
    const PermissiveUmask umask;
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    // The data folder is passed to replace as the private one in every row; only the place of the
    // target changes.
    const QString path = (intoPrivateFolder ? data : elsewhere).filePath(QStringLiteral("draws.csv"));
    if (before >= 0) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // Set outright, because the mode a newly created file gets from the umask is not the one
        // the row asks for.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);
    }
    QString error;
    QVERIFY(RegularFile::replace(
        path, [](const RegularFile::Append& append) { return append("Date;N1\r\n"); }, &error, data.path()));
    QCOMPARE(error, QString());
    QCOMPARE(bytesOf(path), QByteArray("Date;N1\r\n"));
    QCOMPARE(modeOf(path), after);
}

QTEST_MAIN(TestRegularFile)
#include "tst_RegularFile.moc"
