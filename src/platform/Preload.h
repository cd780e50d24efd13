#pragma once

#include <thread>

// Loads on a worker thread, while the splash screen is shown, what the frame's first text would
// otherwise wait for on the user-interface thread: the system's font configuration, Qt's font list
// and the session bus connection of the accessibility bridge. Together they cost more than the
// rest of start-up; the splash itself needs none of them (its labels are drawn at build time).
//
//   Preload preload;
//   QApplication app(argc, argv);
//   Preload::Guard guard(preload);     // the worker is joined before app goes
//   ...
//   preload.proceed();                 // once the splash has been painted
class Preload
{
public:
    Preload();
    ~Preload();
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;

    // Starts the worker; needs the application object. Once only; a Guard that has ended it
    // leaves it ended.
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
    void join();

    bool m_ended = false;
    std::thread m_worker;
};
