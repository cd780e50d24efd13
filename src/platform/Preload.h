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
//   Preload::Scope scope(preload);     // the rest now; the worker is joined before app goes
class Preload
{
public:
    Preload();
    ~Preload();
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;

    class Scope
    {
    public:
        explicit Scope(Preload& preload);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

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
