// SPDX-License-Identifier: MIT
#include "platform/core/FileSystem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// The system's own file system: each call reaches the system, its result and errno unchanged.
class TestFileSystem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createMakesOnlyNewFiles();
    void writeSyncAndCloseReachTheFile();
    void syncReportsWhatCannotBeSynced();
    void linkRenameAndRemoveChangeNames();
    void openFolderOpensFoldersOnly();

private:
    // FileSystem takes names as bytes, so the folder's path is encoded the way Qt encodes file
    // names.
    QByteArray path(const char* name) const { return QFile::encodeName(m_folder.path()) + '/' + name; }
    // One folder serves all the tests of this object, so each test must use names that no other
    // test creates.
    QTemporaryDir m_folder;
    FileSystem& m_files = FileSystem::real();
};

void TestFileSystem::createMakesOnlyNewFiles()
{
    const int fd = m_files.create(path("new"), 0640);
    QVERIFY(fd >= 0);
    QCOMPARE(m_files.close(fd), 0);
    struct stat info = {};
    QCOMPARE(::stat(path("new").constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    // The name now exists, so a second create must fail and not open or empty the file. errno is
    // checked straight afterwards, before another system call can change it.
    QCOMPARE(m_files.create(path("new"), 0640), -1);
    QCOMPARE(errno, EEXIST);
    // Never through a link, not even a dangling one.
    QCOMPARE(::symlink(path("elsewhere").constData(), path("dangling").constData()), 0);
    QCOMPARE(m_files.create(path("dangling"), 0640), -1);
    // Had the link been followed, the file would have been made under the name it points to.
    QVERIFY(!QFile::exists(QFile::decodeName(path("elsewhere"))));
    // A missing parent folder is an error; it isn't made on the way.
    QCOMPARE(m_files.create(path("no-folder/new"), 0640), -1);
    QCOMPARE(errno, ENOENT);
}

void TestFileSystem::writeSyncAndCloseReachTheFile()
{
    const int fd = m_files.create(path("written"), 0600);
    QVERIFY(fd >= 0);
    // Nine characters of text plus CR LF make the 11 bytes.
    QCOMPARE(m_files.write(fd, "6 from 49\r\n", 11), ssize_t(11));
    QCOMPARE(m_files.fsync(fd), 0);
    QCOMPARE(m_files.close(fd), 0);
    // QFile reads the bytes back, so the check doesn't lean on the class under test.
    QFile file(QFile::decodeName(path("written")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("6 from 49\r\n"));
    // What is no descriptor is refused.
    QCOMPARE(m_files.close(-1), -1);
    QCOMPARE(errno, EBADF);
    QCOMPARE(m_files.write(-1, "x", 1), ssize_t(-1));
    QCOMPARE(errno, EBADF);
}

void TestFileSystem::syncReportsWhatCannotBeSynced()
{
    QCOMPARE(m_files.fsync(-1), -1);
    QCOMPARE(errno, EBADF);
    int pipe[2] = {-1, -1};
    // A pipe is a valid descriptor that can't be synced, so the error must be EINVAL and not the
    // EBADF of a bad descriptor.
    QCOMPARE(::pipe(pipe), 0);
    QCOMPARE(m_files.fsync(pipe[1]), -1);
    QCOMPARE(errno, EINVAL);
    ::close(pipe[0]);
    ::close(pipe[1]);
}

void TestFileSystem::linkRenameAndRemoveChangeNames()
{
    const int fd = m_files.create(path("first"), 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(m_files.close(fd), 0);
    QCOMPARE(m_files.link(path("first"), path("second")), 0);
    struct stat first = {};
    struct stat second = {};
    QCOMPARE(::stat(path("first").constData(), &first), 0);
    QCOMPARE(::stat(path("second").constData(), &second), 0);
    // The same inode number means two names for one file, not a copy.
    QCOMPARE(second.st_ino, first.st_ino);
    // Unlike rename, link must not replace a name that is already there.
    QCOMPARE(m_files.link(path("first"), path("second")), -1);
    QCOMPARE(errno, EEXIST);

    QCOMPARE(m_files.rename(path("first"), path("third")), 0);
    QVERIFY(!QFile::exists(QFile::decodeName(path("first"))));
    QVERIFY(QFile::exists(QFile::decodeName(path("third"))));
    // The source is gone after the first rename, so this fails even though the target exists.
    QCOMPARE(m_files.rename(path("first"), path("third")), -1);
    QCOMPARE(errno, ENOENT);

    // Only this name goes; the file itself lives on as "third".
    QCOMPARE(m_files.remove(path("second")), 0);
    QVERIFY(!QFile::exists(QFile::decodeName(path("second"))));
    QCOMPARE(m_files.remove(path("second")), -1);
    QCOMPARE(errno, ENOENT);
}

void TestFileSystem::openFolderOpensFoldersOnly()
{
    const int fd = m_files.openFolder(QFile::encodeName(m_folder.path()));
    QVERIFY(fd >= 0);
    // A folder's descriptor must be good for fsync, which is how new or renamed entries in it are
    // made to last.
    QCOMPARE(m_files.fsync(fd), 0);
    QCOMPARE(m_files.close(fd), 0);
    const int file = m_files.create(path("plain"), 0600);
    QVERIFY(file >= 0);
    QCOMPARE(m_files.close(file), 0);
    // A plain file must be refused here, or a caller could sync a file while believing it had
    // synced its folder.
    QCOMPARE(m_files.openFolder(path("plain")), -1);
    QCOMPARE(errno, ENOTDIR);
}

QTEST_GUILESS_MAIN(TestFileSystem)
#include "tst_FileSystem.moc"
