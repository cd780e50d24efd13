// SPDX-License-Identifier: MIT
#include "platform/Preload.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace {
// A new thread tends to start on its creator's processor and to share it for milliseconds, which
// slowed the application object's construction by half; the worker keeps off that processor
// while the two run side by side. Threads it starts itself (Qt's bus thread) get the full set.
class ProcessorChoice
{
public:
    ProcessorChoice() : m_creator(sched_getcpu())
    {
        m_valid = m_creator >= 0 && sched_getaffinity(0, sizeof m_allowed, &m_allowed) == 0 &&
                  CPU_COUNT(&m_allowed) > 1;
    }
    void keepOffCreator() const
    {
        if (!m_valid)
            return;
        cpu_set_t others = m_allowed;
        CPU_CLR(m_creator, &others);
        pthread_setaffinity_np(pthread_self(), sizeof others, &others);
    }
    void restore() const
    {
        if (m_valid)
            pthread_setaffinity_np(pthread_self(), sizeof m_allowed, &m_allowed);
    }

private:
    int m_creator;
    cpu_set_t m_allowed{};
    bool m_valid = false;
};

// The platforms whose accessibility bridge talks to the session bus.
bool usesAccessibilityBus()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}
} // namespace

Preload::Preload()
{
    m_worker = std::thread([this, processors = ProcessorChoice()] {
        processors.keepOffCreator();
        // fontconfig's own start is thread-safe and needs no application object.
        FcInit();
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [this] { return m_isReleased; });
        const bool applicationExists = m_applicationExists;
        lock.unlock();
        processors.restore();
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
