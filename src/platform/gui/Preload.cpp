// SPDX-License-Identifier: MIT
#include "platform/gui/Preload.h"

#include "platform/core/SessionBus.h"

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
    // Before any thread exists: libdbus would fork a bus launcher from a threaded process.
    SessionBus::settleAddress();
}

Preload::~Preload()
{
    release(false);
    join();
}

void Preload::start()
{
    if (m_ended || m_worker.joinable() || !QCoreApplication::instance())
        return;
    m_worker = std::thread([this, bus = usesAccessibilityBus() && SessionBus::exists()] {
        // Safe from any thread: the connection lives in Qt's own bus thread.
        if (bus)
            (void)QDBusConnection::sessionBus();
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [this] { return m_isReleased; });
        const bool goOn = m_goOn;
        lock.unlock();
        if (!goOn)
            return;
        // fontconfig's start is thread-safe, and the font database takes its own lock.
        FcInit();
        (void)QFontDatabase::families();
    });
}

void Preload::release(bool goOn)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_isReleased)
            return;
        m_isReleased = true;
        m_goOn = goOn;
    }
    m_released.notify_one();
}

void Preload::join()
{
    m_ended = true;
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
