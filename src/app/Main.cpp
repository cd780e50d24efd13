#include "app/Main.h"

#include "app/MDIForm1.h"
#include "app/SignalWatcher.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "data/AppData.h"
#include "diagnostics/AppContext.h"
#include "platform/Clock.h"
#include "platform/HelpViewer.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/PageDevice.h"
#include "platform/Preload.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>

#include <memory>

int Main(int argc, char** argv, const MainOptions& options)
{
    Preload preload;
    QApplication application(argc, argv);
    const Preload::Guard preloadEnds(preload);
    QApplication::setApplicationName(QStringLiteral("Tippora"));
    QApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QApplication::setDesktopFileName(QStringLiteral("tippora"));

    QtMessageBox box;
    QtSettingsStore settings;
    SystemClock clock;
    MersenneRandom random;
    SystemShell shell;
    HtmlHelpViewer help;
    SystemPrinting printing;
    AppContext context(Services{box, settings, clock, random, shell, help, printing},
                       QCoreApplication::applicationDirPath());
    AppData data;
    FileInstanceLock lock;

    std::unique_ptr<MDIForm1> frame;
    QPointer<frmSplash> splash;
    const auto openFrame = [&] {
        frame = std::make_unique<MDIForm1>(context, data);
        frame->show();
        if (options.idleWithLottoWindowMs > 0) {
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
    SignalWatcher signals(sessionEnds);

    const auto showSplash = [&] {
        splash = new frmSplash(context, openFrame, options.idleWithLottoWindowMs > 0 ? 1 : 3500);
        // Start-up ends with the splash's first paint; what the frame needs loads while it is shown.
        splash->setOnFirstPaint([&preload, quit = options.quitAfterSplashPainted] {
            if (quit)
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            else
                QTimer::singleShot(0, qApp, [&preload] { preload.proceed(); });
        });
        splash->show();
    };
    Startup startup(context, data, lock, showSplash, [&] { preload.start(); });
    if (!startup.Main())
        return 0;
    if (splash)
        splash->startupFinished();
    return QApplication::exec();
}
