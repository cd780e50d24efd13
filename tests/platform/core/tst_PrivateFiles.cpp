// SPDX-License-Identifier: MIT
#include "platform/core/PrivateFiles.h"

#include "support/FileMode.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Real files under a umask that takes nothing away.
class TestPrivateFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFolderMadeIsTheUsersAlone();
    void aFolderThereKeepsItsPermissions();
    void prepare_data();
    void prepare();
    void inFolder_data();
    void inFolder();
};

void TestPrivateFiles::aFolderMadeIsTheUsersAlone()
{
    // The umask has to be open before the first folder is made. Under a strict one such as 077, a
    // folder asked for with 0777 would come out as 0700 too, and the check on the mode would prove
    // nothing.
    const PermissiveUmask umask;
    const QTemporaryDir root;
    // None of the four folders below the root exists yet, so a single call has to make the whole
    // chain.
    const QString folder = root.filePath(QStringLiteral("home/.local/share/tippora"));
    QVERIFY(PrivateFiles::makeFolder(folder));
    QCOMPARE(modeOf(folder), 0700);
    // The folders above it are the desktop's, as the umask has them.
    QCOMPARE(modeOf(root.filePath(QStringLiteral("home/.local/share"))), 0777);
    QVERIFY(PrivateFiles::makeFolder(folder)); // and once more, when it is there
    QCOMPARE(modeOf(folder), 0700);
}

void TestPrivateFiles::aFolderThereKeepsItsPermissions()
{
    const PermissiveUmask umask;
    const QTemporaryDir root;
    // QTemporaryDir makes its folder for the owner alone, so it is widened to 0755 first. Without
    // this, a makeFolder that narrowed an existing folder would go unnoticed.
    QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                   QFile::ExeOther));
    QVERIFY(PrivateFiles::makeFolder(root.path()));
    QCOMPARE(modeOf(root.path()), 0755);
}

void TestPrivateFiles::prepare_data()
{
    QTest::addColumn<QString>("before"); // "none", "readable by all", "fifo"
    QTest::addColumn<int>("mode");       // afterwards
    QTest::newRow("no file yet") << "none" << 0600;
    QTest::newRow("a file readable by every user") << "readable by all" << 0600;
    QTest::newRow("a FIFO is let be") << "fifo" << 0644;
}

void TestPrivateFiles::prepare()
{
    QFETCH(QString, before);
    QFETCH(int, mode);
    const PermissiveUmask umask;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tippora.db"));
    // The row without a file expects empty content as well: prepare has to create the file,
    // because the read at the end fails if there is nothing to open.
    const QByteArray content = before == QLatin1String("readable by all") ? "SQLite format 3" : "";
    if (before == QLatin1String("readable by all")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    } else if (before == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    }
    // A plain open of a FIFO blocks until somebody opens the other end, and nobody does here. The
    // time limit shows that prepare gets past it without waiting.
    QElapsedTimer timer;
    timer.start();
    PrivateFiles::prepare(path);
    QVERIFY2(timer.elapsed() < 5000, "waited on the FIFO");
    QCOMPARE(modeOf(path), mode);
    // The FIFO is left out because reading it back would block the test itself. For the other
    // rows, narrowing the mode must not cost a byte of what was there.
    if (before != QLatin1String("fifo")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

void TestPrivateFiles::inFolder_data()
{
    QTest::addColumn<QString>("path"); // below the data folder's parent; "data" is the data folder
    QTest::addColumn<bool>("inside");
    QTest::newRow("a file of the folder") << "data/draws.csv" << true;
    QTest::newRow("written with a detour") << "data/../data/./draws.csv" << true;
    // Comparing the path texts would answer false here, so the link has to be resolved before the
    // folders are compared.
    QTest::newRow("through a link to the folder") << "link/draws.csv" << true;
    QTest::newRow("beside the folder") << "draws.csv" << false;
    // Only files directly in the folder count, not those further down.
    QTest::newRow("in a folder below it") << "data/sub/draws.csv" << false;
}

void TestPrivateFiles::inFolder()
{
    QFETCH(QString, path);
    QFETCH(bool, inside);
    const QTemporaryDir root;
    // The folders are real but no draws.csv is ever made, so the answer must also hold for a file
    // still to be written.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("data/sub")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("data")), root.filePath(QStringLiteral("link"))));
    QCOMPARE(PrivateFiles::inFolder(root.filePath(path), root.filePath(QStringLiteral("data"))), inside);
}

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_PrivateFiles.moc"
