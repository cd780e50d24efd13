// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Loads on a worker thread what the user-interface thread would otherwise wait for: the session
// bus connection of the accessibility bridge, which the splash's first label would open, and,
// while the splash is shown, what the frame's first text needs: the system's font configuration
// and Qt's font list. The splash itself needs no fonts (its labels are drawn at build time).
//
//   Preload preload;
//   QApplication app(argc, argv);
//   Preload::Guard guard(preload);     // the worker is joined before app goes
//   preload.start();                   // the bus, once the program knows it goes on
//   ...
//   preload.proceed();                 // the fonts, once the splash has been painted
class Preload
{
public:
    // Settles the session bus address; construct it before any other thread starts.
    Preload();
    ~Preload();
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;

    // Needs the application object. Once only; after the Guard has ended the worker, nothing.
    void start();
    // Lets a started worker go on to the fonts.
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
    void release(bool goOn);
    void join();

    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isReleased = false;
    bool m_goOn = false;
    bool m_ended = false;
    std::thread m_worker;
};
