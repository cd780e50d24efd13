#include "platform/Preload.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {
// The platforms whose accessibility bridge talks to the session bus.
bool usesAccessibilityBus()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}
} // namespace

Preload::Preload() = default;

Preload::~Preload()
{
    join();
}

void Preload::join()
{
    m_ended = true;
    if (m_worker.joinable())
        m_worker.join();
}

void Preload::proceed()
{
    if (m_ended || m_worker.joinable() || !QCoreApplication::instance())
        return;
    m_worker = std::thread([bus = usesAccessibilityBus()] {
        // All three are safe from any thread: fontconfig's start is, the bus connection lives in
        // Qt's own bus thread, and the font database takes its own lock.
        FcInit();
        if (bus)
            (void)QDBusConnection::sessionBus();
        (void)QFontDatabase::families();
    });
}

Preload::Guard::~Guard()
{
    m_preload.join();
}
