// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

struct AppContext;
struct AppData;
class InstanceLock;

// The start-up procedure: single copy, seeding, application state, the log's dump, the splash
// and the data file, in that order.
class Startup
{
public:
    // soleCopy runs as soon as no other copy is found: what a second copy would only waste may start.
    Startup(AppContext& context, AppData& data, InstanceLock& lock, std::function<void()> showSplash,
            std::function<void()> soleCopy = {});

    // False when the program is to end now: another copy runs, or start-up was abandoned
    // before a window was shown.
    bool Main();

private:
    AppContext& m_context;
    AppData& m_data;
    InstanceLock& m_lock;
    std::function<void()> m_showSplash;
    std::function<void()> m_soleCopy;
};
