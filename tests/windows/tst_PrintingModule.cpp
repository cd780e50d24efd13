// SPDX-License-Identifier: MIT
#include "app/FileLayout.h"
#include "platform/core/RuntimeError.h"
#include "platform/gui/SystemPrinting.h"
#include "support/FileMode.h"
#include "support/FrameRig.h"
#include "windows/frmFavorites.h"

#include <QPrinterInfo>
#include <QtTest>

// The real printing through its module: the one the build puts beside the program, and folders
// where no module can be loaded. No printer is set up for these runs: the CUPS server named is none.
class TestPrintingModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void programInTheBuildTreeFindsItsModule();
    void moduleThatCannotBeLoadedFailsWith482_data();
    void moduleThatCannotBeLoadedFailsWith482();
};

namespace {
QString favoritesError(const QString& description)
{
    return QStringLiteral("An error has occured: 482\r\n") + description +
           QStringLiteral("\r\nfrmFavorites.PrintFavoriteNumbers");
}
} // namespace

void TestPrintingModule::initTestCase()
{
    const QTemporaryDir none;
    qputenv("CUPS_SERVER", QFile::encodeName(none.path() + QStringLiteral("/no-cups.sock")));
}

void TestPrintingModule::programInTheBuildTreeFindsItsModule()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is set up here all the same: the page would go to it, not to the PDF");
    // The page holds the player's numbers: the PDF is the user's alone whatever the umask.
    const PermissiveUmask umask;
    FrameRig rig;
    rig.data.FavoriteRows[1] = QStringLiteral("3;12;40;;;;");
    const FileLayout layout = FileLayout::decide(QFileInfo(QStringLiteral(TIPPORA_EXECUTABLE)).path(), {});
    SystemPrinting printing(layout.moduleFolder);
    rig.printing.through = &printing;
    rig.frame->openWindow(WindowKind::Favorites);
    QVERIFY(FrameRig::trigger(rig.child<frmFavorites>(WindowKind::Favorites), QStringLiteral("mnuPrint")));
    const QString pdf = rig.path(QStringLiteral("Favorites.pdf"));
    QCOMPARE(rig.box.texts(),
             QStringList{QStringLiteral("No printer is set up. The page was saved as ") + pdf});
    QFile page(pdf);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY2(page.read(5) == "%PDF-", "not a PDF");
    QCOMPARE(modeOf(pdf), 0600);
    // The device tells the file it writes; a second printout reuses the loaded module. One an earlier
    // version left readable by all is the user's alone from now on.
    const QString check = rig.path(QStringLiteral("Check.pdf"));
    rig.write(QStringLiteral("Check.pdf"), "%PDF-1.4 earlier\n");
    QVERIFY(QFile::setPermissions(check, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                             QFile::ReadOther));
    const std::unique_ptr<PageDevice> again = printing.openDefaultPrinter(check);
    QCOMPARE(again->savedAs(), check);
    QCOMPARE(modeOf(check), 0600);
}

void TestPrintingModule::moduleThatCannotBeLoadedFailsWith482_data()
{
    QTest::addColumn<QString>("folder");      // "" for a folder of the test's own
    QTest::addColumn<QByteArray>("contents"); // of the module's file there; empty for no file
    QTest::addColumn<QString>("reason");      // part of the loader's reason

    QTest::newRow("no module in the folder") << QString() << QByteArray() << "is missing";
    QTest::newRow("a file that is no library")
        << QString() << QByteArray("%PDF-1.4 not a library\n") << "Cannot load library";
    QTest::newRow("a library without the printing functions")
        << QStringLiteral(TIPPORA_UNRESOLVED_FOLDER) << QByteArray() << "Cannot resolve symbol";
}

void TestPrintingModule::moduleThatCannotBeLoadedFailsWith482()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    FrameRig rig;
    if (folder.isEmpty()) {
        folder = rig.path(QStringLiteral("modules"));
        QVERIFY(QDir().mkpath(folder));
        if (!contents.isEmpty()) {
            QFile file(folder + QStringLiteral("/" TIPPORA_PRINTING_MODULE));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), contents.size());
        }
    }
    SystemPrinting printing(folder);
    rig.printing.through = &printing;
    // Retry tries the module again and fails the same way; Abort leaves the printout.
    rig.box.answers = {MsgBox::Retry, MsgBox::Abort};
    rig.frame->openWindow(WindowKind::Favorites);
    QVERIFY(FrameRig::trigger(rig.child<frmFavorites>(WindowKind::Favorites), QStringLiteral("mnuPrint")));
    const QStringList texts = rig.box.texts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[1], texts[0]);
    const QString description = texts[0].section(QStringLiteral("\r\n"), 1, 1);
    QVERIFY2(description.startsWith(QStringLiteral("Printer error: ")) && description.contains(reason) &&
                 description.contains(folder + QStringLiteral("/" TIPPORA_PRINTING_MODULE)),
             qPrintable(description));
    QCOMPARE(texts[0], favoritesError(description));
    QVERIFY(!QFile::exists(rig.path(QStringLiteral("Favorites.pdf"))));
    // The log has the reason, as it has every error of the run.
    QFile log(rig.path(QStringLiteral("DebugLog.TXT")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(description));

    // Called directly, the same failure comes as a run-time error, not a crash.
    const std::optional<RuntimeError> failure =
        failureOf([&] { printing.openDefaultPrinter(rig.path(QStringLiteral("Check.pdf"))); });
    QVERIFY(failure);
    QCOMPARE(failure->number(), int(Err::PrinterError));
    QCOMPARE(failure->description(), description);
}

QTEST_MAIN(TestPrintingModule)
#include "tst_PrintingModule.moc"
