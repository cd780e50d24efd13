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

Preload::Preload()
{
    m_worker = std::thread([this] {
        // fontconfig's own start is thread-safe and needs no application object.
        FcInit();
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [this] { return m_isReleased; });
        const bool applicationExists = m_applicationExists;
        lock.unlock();
        if (!applicationExists)
            return;
        // Both are safe from any thread: the bus connection lives in Qt's own bus thread, and the
        // font database takes its own lock.
        if (usesAccessibilityBus())
            (void)QDBusConnection::sessionBus();
        (void)QFontDatabase::families();
    });
}

Preload::~Preload()
{
    release(false);
    join();
}

void Preload::release(bool applicationExists)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_isReleased)
            return;
        m_isReleased = true;
        m_applicationExists = applicationExists;
    }
    m_released.notify_one();
}

void Preload::join()
{
    if (m_worker.joinable())
        m_worker.join();
}

void Preload::proceed()
{
    release(true);
}

Preload::Guard::~Guard()
{
    m_preload.release(false);
    m_preload.join();
}
