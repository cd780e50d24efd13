// SPDX-License-Identifier: MIT
#include "app/SignalWatcher.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "support/AmountText.h"
#include "support/DrawMaker.h"
#include "support/FrameRig.h"
#include "windows/frmDraws.h"

#include <QDateEdit>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <csignal>
#include <optional>
#include <unistd.h>

namespace {
enum class Phase { ChoosingFile, Reading, Asked, Storing };

// Answers file choosers as FakeFileDialogs does, first running onChoose while the chooser would be open.
class ChoosingFileDialogs : public FakeFileDialogs
{
public:
    QString openFile(QWidget* owner, const QString& caption, const QString& folder,
                     const QString& filter) override
    {
        if (onChoose)
            onChoose();
        return FakeFileDialogs::openFile(owner, caption, folder, filter);
    }
    QString saveFile(QWidget* owner, const QString& caption, const QString& suggestion,
                     const QString& filter) override
    {
        if (onChoose)
            onChoose();
        return FakeFileDialogs::saveFile(owner, caption, suggestion, filter);
    }
    std::function<void()> onChoose;
};

// The real frame, windows and draw store in a folder of their own, run on the application's event loop
// with the process's own signal watcher, as the program runs: the end of the process ends that loop.
struct SignalRig : FrameRig
{
    SignalRig() : FrameRig([] { QCoreApplication::exit(0); })
    {
        frame->setFileDialogs(&dialogs);
        data.BankrollTotals.Loss = Money::Amount(200000); // shows in the data file written at the end
        SignalWatcher::deliver();
    }
    ~SignalRig() { ::alarm(0); } // the close-down's grace time, which these tests do not need

    // The signal number, or 0: the session ends (logging off, a shutdown).
    void end(int number)
    {
        if (number == 0)
            frame->sessionEnding();
        else
            ::raise(number);
    }
    // Ends the process as end() does and runs a loop of its own, as a box or a chooser does, until the
    // loop is ended; notes whether the windows were still open when it had returned.
    void endInALoop(int number)
    {
        end(number);
        QEventLoop loop;
        QTimer::singleShot(30000, &loop, &QEventLoop::quit); // a signal that never arrived fails below
        loop.exec();
        windowsAfterTheLoop = frame->openWindows().size();
    }
    // Runs the event loop from a click on the button (or the menu entry) of window until the process
    // would end; 0 when it ended, 1 when nothing ended it within a generous time.
    int run(QWidget* window, const QString& name)
    {
        QTimer::singleShot(0, window, [window, name] {
            if (auto* button = window->findChild<QPushButton*>(name))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                QVERIFY(trigger(window, name));
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [] { QCoreApplication::exit(1); });
        watchdog.start(120000);
        return QApplication::exec();
    }
    QList<Draw> stored() const
    {
        DrawStore store(folder.path());
        return store.open() ? *store.draws() : QList<Draw>();
    }
    // What SQLite leaves beside the store while a transaction is open.
    QStringList leftovers() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("Tippora.db-*")}, QDir::Files | QDir::Hidden);
    }

    ChoosingFileDialogs dialogs;
    SignalWatcher watcher{[this] { frame->endOnSignal(); }};
    qsizetype windowsAfterTheLoop = -1;
};

// Many draws from 1960 on, and a line with a date that does not exist, so that the import asks.
QByteArray largeFileWithABadLine()
{
    QList<Draw> many;
    for (int i = 0; i < 20000; ++i)
        many.append(makeDraw(QDate(1960, 1, 2).addDays(i), {1, 2, 3, 4, 5, 6 + i % 40}, i % 10));
    return DrawCsv::content(many) + "31.02.2020;1;2;3;4;5;6;0\r\n";
}

const Draw Stored = makeDraw(QDate(2025, 1, 4), {3, 11, 17, 28, 40, 49}, 5);
} // namespace

Q_DECLARE_METATYPE(Phase)

class TestSignalDuringWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalDuringAWindowImport_data();
    void signalDuringAWindowImport();
    void signalDuringOtherLongWork_data();
    void signalDuringOtherLongWork();
};

void TestSignalDuringWork::signalDuringAWindowImport_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<Phase>("phase");
    QTest::newRow("SIGTERM while the file is chosen: nothing read") << int(SIGTERM) << Phase::ChoosingFile;
    QTest::newRow("SIGTERM while reading: abandoned") << int(SIGTERM) << Phase::Reading;
    QTest::newRow("SIGHUP while reading: abandoned") << int(SIGHUP) << Phase::Reading;
    QTest::newRow("SIGINT while reading: abandoned") << int(SIGINT) << Phase::Reading;
    QTest::newRow("SIGTERM at the question: nothing stored") << int(SIGTERM) << Phase::Asked;
    QTest::newRow("SIGHUP at the question: nothing stored") << int(SIGHUP) << Phase::Asked;
    QTest::newRow("SIGTERM while storing: rolled back") << int(SIGTERM) << Phase::Storing;
    QTest::newRow("SIGHUP while storing: rolled back") << int(SIGHUP) << Phase::Storing;
    QTest::newRow("SIGINT while storing: rolled back") << int(SIGINT) << Phase::Storing;
    QTest::newRow("the session ends at the question: nothing stored") << 0 << Phase::Asked;
    QTest::newRow("the session ends while storing: rolled back") << 0 << Phase::Storing;
}

void TestSignalDuringWork::signalDuringAWindowImport()
{
    QFETCH(int, number);
    QFETCH(Phase, phase);
    SignalRig rig;
    {
        DrawStore store(rig.folder.path());
        QVERIFY(store.open());
        QVERIFY(store.insert(Stored));
    }
    rig.frame->openWindow(WindowKind::Draws);
    QPointer<frmDraws> window = rig.child<frmDraws>(WindowKind::Draws);
    window->setProgressDelay(0);
    rig.write(QStringLiteral("draws.csv"), largeFileWithABadLine());
    rig.dialogs.answers = {rig.path(QStringLiteral("draws.csv"))};
    // Even a Yes given back by an ended box does not import.
    rig.box.answers = {MsgBox::Yes};

    std::optional<int> barWhenEnded;
    if (phase == Phase::ChoosingFile)
        rig.dialogs.onChoose = [&] { rig.endInALoop(number); };
    if (phase == Phase::Asked)
        rig.box.onShow = [&](const FakeMessageBox::Shown& shown) {
            if (shown.text.endsWith(QLatin1String("Import the 20000 good lines?")))
                rig.endInALoop(number);
        };
    // Raised from the bar's own event processing, once the bar shows the phase's text.
    QTimer watch;
    if (phase == Phase::Reading || phase == Phase::Storing) {
        const QString label = phase == Phase::Reading ? QStringLiteral("Reading") : QStringLiteral("Storing");
        QObject::connect(&watch, &QTimer::timeout, &watch, [&, label] {
            auto* bar =
                window ? window->findChild<QProgressDialog*>(QStringLiteral("dlgImportProgress")) : nullptr;
            if (!bar || !bar->isVisible() || !bar->labelText().startsWith(label))
                return;
            watch.stop();
            barWhenEnded = bar->value();
            rig.end(number);
        });
        watch.start(0);
    }

    QCOMPARE(rig.run(window, QStringLiteral("cmdImport")), 0);
    if (number != 0)
        QCOMPARE(SignalWatcher::received(), number);
    // Ended before the phase was through: reading fills the bar's first half, storing its second.
    if (barWhenEnded)
        QVERIFY2(*barWhenEnded < (phase == Phase::Reading ? 500 : 1000),
                 qPrintable(QString::number(*barWhenEnded)));
    if (phase == Phase::ChoosingFile || phase == Phase::Asked)
        QCOMPARE(rig.windowsAfterTheLoop, 1); // the close-down waited for the loop to return
    QCOMPARE(rig.box.shown.size(), phase == Phase::Reading || phase == Phase::ChoosingFile ? 0 : 1);
    QCOMPARE(rig.stored(), QList<Draw>{Stored});
    QCOMPARE(rig.leftovers(), QStringList());
    QVERIFY(rig.read(QStringLiteral("Tippora.txt")).contains("\r\nLoss:2000\r\n"));
    QVERIFY(rig.frame->openWindows().isEmpty());
    QVERIFY(!rig.frame->isVisible());
    QVERIFY(window.isNull());
}

void TestSignalDuringWork::signalDuringOtherLongWork_data()
{
    QTest::addColumn<WindowKind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("chooser"); // the signal comes while a file is chosen, else in a box
    QTest::addColumn<bool>("checked"); // a draw checked first, so that there is a result to print
    QTest::newRow("export, while the file is chosen: nothing written")
        << WindowKind::Draws << QStringLiteral("cmdExport") << true << false;
    QTest::newRow("check of a period, its box")
        << WindowKind::Draws << QStringLiteral("cmdCheckPeriod") << false << false;
    QTest::newRow("printing a check, its box")
        << WindowKind::Draws << QStringLiteral("cmdPrintCheck") << false << true;
    QTest::newRow("printing the favourites, its box")
        << WindowKind::Favorites << QStringLiteral("mnuPrint") << false << false;
}

void TestSignalDuringWork::signalDuringOtherLongWork()
{
    QFETCH(WindowKind, kind);
    QFETCH(QString, button);
    QFETCH(bool, chooser);
    QFETCH(bool, checked);
    SignalRig rig;
    rig.frame->openWindow(kind);
    QPointer<ChildWindow> window = rig.frame->window(kind);
    QVERIFY(window);
    if (checked) {
        // The stored draw checked with its own numbers: the printout's box says where the page went.
        QVERIFY(rig.frame->drawStore().insert(Stored));
        window->findChild<QSpinBox*>(QStringLiteral("spnSuperzahl"))->setValue(5);
        window->findChild<QDateEdit*>(QStringLiteral("dtpFrom"))->setDate(Stored.date);
        window->findChild<QDateEdit*>(QStringLiteral("dtpTo"))->setDate(Stored.date);
        window->findChild<QLineEdit*>(QStringLiteral("txtTip"))->setText(QStringLiteral("3 11 17 28 40 49"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdAddTip")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCheckPeriod")), Qt::LeftButton);
        QVERIFY(rig.box.shown.isEmpty());
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("cmdPrintCheck"))->isEnabled());
    } else if (auto* until = window->findChild<QDateEdit*>(QStringLiteral("dtpTo"))) {
        // A period that ends before it begins, so that the check has its box to show.
        until->setDate(QDate(2000, 1, 1));
    }
    rig.dialogs.answers = {rig.path(QStringLiteral("draws.csv"))};
    rig.printing.noPrinter = true; // the page goes to a file, and the player is told where
    if (chooser)
        rig.dialogs.onChoose = [&] { rig.endInALoop(SIGTERM); };
    else
        rig.box.onShow = [&](const FakeMessageBox::Shown&) { rig.endInALoop(SIGTERM); };

    QCOMPARE(rig.run(window, button), 0);
    QCOMPARE(SignalWatcher::received(), int(SIGTERM));
    QCOMPARE(rig.windowsAfterTheLoop, 1);
    QCOMPARE(rig.box.shown.size(), chooser ? 0 : 1);
    QVERIFY(!QFileInfo::exists(rig.path(QStringLiteral("draws.csv"))));
    QVERIFY(rig.read(QStringLiteral("Tippora.txt")).contains("\r\nLoss:2000\r\n"));
    QVERIFY(rig.frame->openWindows().isEmpty());
    QVERIFY(window.isNull());
}

int main(int argc, char** argv)
{
    // Started in the background of a script, SIGINT and SIGHUP come ignored, and the watcher keeps
    // what was ignored; these tests want the signals a desktop session delivers.
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    QApplication app(argc, argv);
    TestSignalDuringWork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SignalDuringWork.moc"
