// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (the session ending, a shutdown, Ctrl+C). Until deliver() a signal ends the
// process at once without writing anything, whatever runs then (a box's loop, the data file's reading),
// since the tables may be half read. After it, a signal becomes a call on the event loop, and a
// close-down that has not ended the process GraceSeconds later is cut short.
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned GraceSeconds = 5;

    explicit SignalWatcher(std::function<void()> onSignal, QObject* parent = nullptr);
    ~SignalWatcher() override;

    static void deliver();
    // The signal that ended the run, 0 when none came.
    static int received();

private:
    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};
