// SPDX-License-Identifier: MIT
#include "platform/gui/SystemPrinting.h"
#include "support/FrameRig.h"
#include "windows/frmFavorites.h"

#include <QPrinterInfo>
#include <QtTest>

// Prints the favourites page to the system's default printer, as the menu entry does. Only the
// print script runs it for real, with a PDF queue of its own as the default printer.
class TestSystemPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsToTheDefaultPrinter();
};

void TestSystemPrinting::printsToTheDefaultPrinter()
{
    if (qEnvironmentVariable("TIPPORA_PRINT_TO_DEFAULT") != QLatin1String("1"))
        QSKIP("run by tests/e2e/print.sh with a PDF queue as the default printer");
    QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "no default printer");
    FrameRig rig;
    rig.data.FavoriteRows[1] = QStringLiteral("3;12;40;;;;");
    SystemPrinting printing(QStringLiteral(TIPPORA_PRINTING_FOLDER));
    AppContext context(Services{rig.box, rig.settings, rig.clock, rig.random, rig.shell, rig.help, printing},
                       rig.folder.path());
    context.state.ShortDateFormat = QStringLiteral("M/d/yyyy");
    frmFavorites window(WindowEnv{context, rig.data, *rig.frame});
    window.PrintFavoriteNumbers();
    QVERIFY(rig.box.shown.isEmpty());
    QVERIFY2(!QFile::exists(rig.path(QStringLiteral("Favorites.pdf"))), "went to the PDF, not the printer");
}

QTEST_MAIN(TestSystemPrinting)
#include "tst_SystemPrinting.moc"
