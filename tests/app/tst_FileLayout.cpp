// SPDX-License-Identifier: MIT
#include "app/FileLayout.h"
#include "app/Startup.h"
#include "app/SystemServices.h"
#include "data/AppData.h"
#include "platform/core/FolderLock.h"

#include "support/FileMode.h"
#include "support/TestFolder.h"

#include <QtTest>

// Checks how FileLayout turns a program folder and a user folder into the data, help and module
// folders of a run, and how that choice reaches startup and the help viewer. The folder cases
// build real trees below a temporary directory, call FileLayout::decide and compare the result.
// Making the data folder is a separate step, so the disk is looked at before and after it. The
// last two tests hand a help folder to Startup and a whole layout to SystemServices. The tests
// share no members, so their order does not matter.
class TestFileLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decide_data();
    void decide();
    void installedDataFolderIsMadeOnFirstUse_data();
    void installedDataFolderIsMadeOnFirstUse();
    void portableFolderIsLeftAlone();
    void helpIsReadFromTheHelpFolder();
    void helpShowsTheFoldersOfTheLayout();
};

// Installed is expected where the program's folder is called bin and share/tippora lies beside it.
// So usr/bin with usr/share/tippora gives true, while usr/games with the same share folder gives
// false.
void TestFileLayout::decide_data()
{
    QTest::addColumn<QStringList>("folders"); // made below the temporary root before deciding
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("installed");

    QTest::newRow("build tree") << QStringList{"build/src"} << "build/src" << false;
    QTest::newRow("copied folder") << QStringList{"stick/tippora"} << "stick/tippora" << false;
    QTest::newRow("bin without share/tippora")
        << QStringList{"usr/bin", "usr/share/other"} << "usr/bin" << false;
    QTest::newRow("share/tippora beside a folder not called bin")
        << QStringList{"usr/games", "usr/share/tippora"} << "usr/games" << false;
    QTest::newRow("share/tippora inside the program's folder")
        << QStringList{"bin/share/tippora"} << "bin" << false;
    QTest::newRow("installed in /usr") << QStringList{"usr/bin", "usr/share/tippora"} << "usr/bin" << true;
    QTest::newRow("package unpacked anywhere")
        << QStringList{"some where/opt/x/bin", "some where/opt/x/share/tippora"} << "some where/opt/x/bin"
        << true;
    QTest::newRow("program folder written with a trailing slash")
        << QStringList{"usr/bin", "usr/share/tippora"} << "usr/bin/" << true;
    // usr/lib is made as well, since a path through usr/lib/.. resolves on disk only when usr/lib
    // exists.
    QTest::newRow("program folder written with a detour")
        << QStringList{"usr/bin", "usr/lib", "usr/share/tippora"} << "usr/lib/../bin" << true;
}

void TestFileLayout::decide()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, program);
    QFETCH(bool, installed);
    const QTemporaryDir root;
    for (const QString& folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));
    // Passed as text and not created: decide has to return it unchanged for an installed program.
    const QString user = root.path() + QStringLiteral("/home/.local/share/tippora");

    const FileLayout layout = FileLayout::decide(root.path() + QLatin1Char('/') + program, user);

    // Brings the expected value to one spelling: usr/bin/ and usr/lib/../bin both become usr/bin,
    // so decide has to clean its paths too.
    const QString programFolder = QDir::cleanPath(root.path() + QLatin1Char('/') + program);
    QCOMPARE(layout.installed, installed);
    QCOMPARE(layout.dataFolder, installed ? user : programFolder);
    QCOMPARE(layout.helpFolder, installed
                                    ? QDir::cleanPath(programFolder + QStringLiteral("/../share/tippora"))
                                    : programFolder);
    // Installed, the printing module is where the package puts it, below the prefix's library folder.
    QCOMPARE(layout.moduleFolder,
             installed ? QDir::cleanPath(programFolder + QStringLiteral("/../" TIPPORA_MODULE_DIR))
                       : programFolder);
}

void TestFileLayout::installedDataFolderIsMadeOnFirstUse_data()
{
    QTest::addColumn<bool>("byTheLock"); // made by the folder's lock, the first a start takes
    QTest::newRow("made by the layout") << false;
    QTest::newRow("made by the folder's lock") << true;
}

// The user's alone whatever the umask: the files in it are nobody else's business.
void TestFileLayout::installedDataFolderIsMadeOnFirstUse()
{
    QFETCH(bool, byTheLock);
    // Held until the test returns. Under a strict umask the 0700 below could come from the
    // environment and not from the code that makes the folder.
    const PermissiveUmask umask;
    const QTemporaryDir root;
    // Both folders are needed for an installed layout; without them the data folder would be the
    // program's own, which exists already.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/share/tippora")));
    const QString user = root.path() + QStringLiteral("/home/.local/share/tippora");
    const FileLayout layout = FileLayout::decide(root.path() + QStringLiteral("/usr/bin"), user);
    QVERIFY(!QFileInfo::exists(user)); // deciding makes nothing
    FolderLock lock(layout.dataFolder);
    // Without the lock, createDataFolder makes the folder itself; with it, createDataFolder meets
    // one that acquire has just made. Both ways must end in the same mode.
    if (byTheLock)
        QVERIFY(lock.acquire());
    QVERIFY(layout.createDataFolder());
    QVERIFY(QFileInfo(user).isDir());
    QCOMPARE(modeOf(user), 0700);
    QVERIFY(layout.createDataFolder()); // and once more, when it is there
    QCOMPARE(modeOf(user), 0700);
    // One an earlier version left readable to all is tightened.
    QVERIFY(QFile::setPermissions(user, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // Shows that the looser mode took hold, or the 0700 below would prove nothing.
    QCOMPARE(modeOf(user), 0755);
    QVERIFY(layout.createDataFolder());
    QCOMPARE(modeOf(user), 0700);
}

// A path without bin and share/tippora is portable, so its data folder is the program's own.
// createDataFolder then reports success and makes neither that folder nor the user's.
void TestFileLayout::portableFolderIsLeftAlone()
{
    const QTemporaryDir root;
    const QString gone = root.path() + QStringLiteral("/not/there");
    const FileLayout layout = FileLayout::decide(gone, root.path() + QStringLiteral("/user"));
    QVERIFY(layout.createDataFolder());
    QVERIFY(!QFileInfo::exists(gone));
    QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/user")));
}

void TestFileLayout::helpIsReadFromTheHelpFolder()
{
    TestRig rig;
    // Set before Main runs, which joins it with the help file's name. The test compares the path
    // and makes no such folder.
    rig.context.state.helpFolder = QStringLiteral("/usr/share/tippora");
    AppData data;
    FakeInstanceLock lock;
    Startup startup(rig.context, data, lock, [] {});
    QVERIFY(startup.Main());
    QCOMPARE(rig.context.state.HelpFilePath, QStringLiteral("/usr/share/tippora/tipporalite.hlp"));
    QVERIFY(QFileInfo::exists(rig.path(QStringLiteral("DebugLog.TXT")))); // the data stays in the data folder
}

// The program's help viewer is told where this run keeps its files, installed or portable.
void TestFileLayout::helpShowsTheFoldersOfTheLayout()
{
    const QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/share/tippora")));
    const QString help = root.path() + QStringLiteral("/usr/share/tippora/tipporalite.hlp");
    // The viewer needs a real help file to show, so the project's own is copied into the installed
    // tree.
    QVERIFY(QFile::copy(QStringLiteral(TIPPORA_HELP_FILE), help));
    const QString user = root.path() + QStringLiteral("/home/.local/share/tippora");
    const FileLayout layout = FileLayout::decide(root.path() + QStringLiteral("/usr/bin"), user);
    QVERIFY(layout.installed);
    SystemServices system(layout);
    system.help.show(help, HelpViewer::HelpFinder, 0, nullptr);
    const QString text = system.help.window()->pageText();
    QVERIFY2(text.contains(QStringLiteral("This copy of Tippora is installed")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Your files (the data folder): ") + user), qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("This help: ") + root.path() + QStringLiteral("/usr/share/tippora")),
        qPrintable(text));
    // Compared with the layout's own value, as decide() already checks how that path is formed.
    QVERIFY2(text.contains(QStringLiteral("The printing module: ") + layout.moduleFolder), qPrintable(text));
}

// The .moc file included below is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestFileLayout)
#include "tst_FileLayout.moc"
