// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

// When the connection to the display breaks, Qt's platform plugin says so ("The X11 connection
// broke ...", "The Wayland connection broke ...") and calls exit(1). That message is the last moment at
// which the tables can be written; the process's exit is the fallback for a run in which such messages
// are switched off. The save runs at most once, and only on the GUI thread. Once the message has been
// passed on, the process ends with exit code 1 at once (end): Qt's own exit would tear down its
// statics while its threads still run on a dead connection. One watch at a time.
class DisplayWatch
{
public:
    explicit DisplayWatch(std::function<void()> save, std::function<void()> end = {});
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    static bool isConnectionLoss(const QString& message);

private:
    std::function<void()> m_save;
    std::function<void()> m_end;
};
