#include "app/Main.h"

#include "app/Startup.h"
#include "data/AppData.h"
#include "diagnostics/AppContext.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QLabel>

int Main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tippora"));
    QApplication::setOrganizationName(QStringLiteral("Kestrow"));

    QtMessageBox box;
    QtSettingsStore settings;
    SystemClock clock;
    MersenneRandom random;
    AppContext context(Services{box, settings, clock, random}, QCoreApplication::applicationDirPath());
    AppData data;
    FileInstanceLock lock;

    QLabel placeholder(QStringLiteral("Tippora"));
    Startup startup(context, data, lock, [&] { placeholder.show(); });
    if (!startup.Main())
        return 0;
    return QApplication::exec();
}
