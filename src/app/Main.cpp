// SPDX-License-Identifier: MIT
#include "app/Main.h"

#include "Version.h"
#include "app/CommandLine.h"
#include "app/DisplayWatch.h"
#include "app/FileLayout.h"
#include "app/MDIForm1.h"
#include "app/NoDisplayExit.h"
#include "app/SignalWatcher.h"
#include "app/Startup.h"
#include "app/SystemServices.h"
#include "app/TipporaApplication.h"
#include "app/frmSplash.h"
#include "context/AppContext.h"
#include "data/AppData.h"
#include "platform/core/InstanceChannel.h"
#include "platform/core/InstanceLock.h"
#include "platform/gui/Preload.h"
#include "windows/Artwork.h"
#include "windows/ChildWindow.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>

#include <memory>
#include <optional>

int Main(int argc, char** argv, const MainOptions& options)
{
    Preload preload;
    std::optional<TipporaApplication> made;
    {
        const NoDisplayExit noDisplay;
        made.emplace(argc, argv);
    }
    TipporaApplication& application = *made;
    const Preload::Guard preloadEnds(preload);
    nameTheApplication();
    speakTheChosenLanguage(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Version::AppId));
    const FileLayout layout = FileLayout::ofThisProgram();

    SystemServices system(layout);
    AppContext context(system.services(), layout.dataFolder, layout.helpFolder);
    const TipporaApplication::Reporting lastResort(application, context.reporter);
    AppData data;
    FileInstanceLock lock;
    InstanceChannel channel;

    std::unique_ptr<MDIForm1> frame;
    QPointer<frmSplash> splash;
    const auto openFrame = [&] {
        // Set here, not at start: the splash has no title bar to show it in.
        QGuiApplication::setWindowIcon(Artwork::appIcon());
        frame = std::make_unique<MDIForm1>(context, data);
        frame->show();
        SignalWatcher::deliver();
        if (options.quitAfterDrawsWindowPainted) {
            frame->openWindow(WindowKind::Draws);
            if (ChildWindow* draws = frame->window(WindowKind::Draws))
                draws->repaint();
            // After what the opening queued, so the window is one the player can use.
            QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
        } else if (options.idleWithLottoWindowMs > 0) {
            frame->openWindow(WindowKind::Main);
            QTimer::singleShot(options.idleWithLottoWindowMs, &application,
                               [] { QCoreApplication::exit(0); });
        }
    };
    // Logging off or shutting down writes the data file without a question.
    const auto sessionEnds = [&] {
        if (frame)
            frame->sessionEnding();
        else
            QCoreApplication::quit();
    };
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                     [&](QSessionManager&) { sessionEnds(); });
    // Before the frame a signal ends the process at once; with it, EndApp writes first.
    SignalWatcher signals([&] {
        if (frame)
            frame->endOnSignal();
    });
    DisplayWatch display([&] {
        if (frame)
            frame->saveBeforeDisplayLoss();
    });

    const auto showSplash = [&] {
        const bool bench = options.idleWithLottoWindowMs > 0 || options.quitAfterDrawsWindowPainted;
        splash = new frmSplash(context, openFrame, bench ? 1 : 3500);
        // Start-up ends with the splash's first paint; what the frame needs loads while it is shown.
        splash->setOnFirstPaint([&preload, quit = options.quitAfterSplashPainted] {
            if (quit)
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            else
                QTimer::singleShot(0, qApp, [&preload] { preload.proceed(); });
        });
        splash->show();
    };
    // A second start brings this copy's frame (or its splash) to the front.
    const auto showFront = [&] {
        QWidget* front = frame ? static_cast<QWidget*>(frame.get()) : splash.data();
        if (!front)
            return;
        front->setWindowState((front->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        front->show();
        front->raise();
        front->activateWindow();
    };
    bool soleCopy = false;
    const auto soleCopyFound = [&] {
        soleCopy = true;
        layout.createDataFolder();
        channel.listen(showFront);
        preload.start();
    };
    Startup startup(context, data, lock, showSplash, soleCopyFound);
    if (!startup.Main()) {
        if (!soleCopy)
            channel.askToShow();
        return 0;
    }
    if (splash)
        splash->startupFinished();
    const int code = QApplication::exec();
    return SignalWatcher::received() != 0 ? 128 + SignalWatcher::received() : code;
}
