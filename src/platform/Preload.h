// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Loads on a worker thread, while the application object and the splash screen are built, what
// the first painted window would otherwise wait for on the user-interface thread: the system's
// font configuration, Qt's font list and the session bus connection of the accessibility bridge.
// Together they cost more than the rest of start-up.
//
//   Preload preload;                   // before the application object: fontconfig only
//   QApplication app(argc, argv);
//   Preload::Guard guard(preload);     // the worker is joined before app goes
//   ...
//   preload.proceed();                 // the rest, once the program knows it goes on
class Preload
{
public:
    Preload();
    ~Preload();
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;

    // Needs the application object; without it the worker ends after fontconfig.
    void proceed();

    // Ends the worker before the application object goes: declared after it, it dies first.
    class Guard
    {
    public:
        explicit Guard(Preload& preload) : m_preload(preload) {}
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        Preload& m_preload;
    };

private:
    void release(bool applicationExists);
    void join();

    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isReleased = false;
    bool m_applicationExists = false;
    std::thread m_worker;
};
