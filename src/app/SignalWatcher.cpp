// SPDX-License-Identifier: MIT
#include "app/SignalWatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_deliver = 0;
volatile std::sig_atomic_t g_received = 0;
constexpr int Watched[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction g_before[std::size(Watched)] = {};

// Only async-signal-safe calls here: the signal may land in any thread, in the middle of anything.
void handler(int number)
{
    const bool first = g_received == 0;
    g_received = number;
    if (!g_deliver || g_pipe[1] < 0) {
        // Ends with the signal's own status once this handler returns.
        ::signal(number, SIG_DFL);
        ::raise(number);
        return;
    }
    if (first)
        ::alarm(SignalWatcher::GraceSeconds); // SIGALRM's default action ends a close-down that hangs
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}
} // namespace

SignalWatcher::SignalWatcher(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) == 0) {
        m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            char byte = 0;
            while (::read(g_pipe[0], &byte, 1) > 0) {
            }
            if (m_onSignal)
                m_onSignal();
        });
    } else {
        g_pipe[0] = g_pipe[1] = -1;
    }
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (const int number : Watched)
        sigaddset(&action.sa_mask, number);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Watched); ++i) {
        ::sigaction(Watched[i], nullptr, &g_before[i]);
        // Started under nohup, or in the background of a script: what was ignored stays ignored.
        if (Watched[i] != SIGTERM && g_before[i].sa_handler == SIG_IGN)
            continue;
        ::sigaction(Watched[i], &action, nullptr);
    }
}

SignalWatcher::~SignalWatcher()
{
    for (std::size_t i = 0; i < std::size(Watched); ++i)
        ::sigaction(Watched[i], &g_before[i], nullptr);
    g_deliver = 0;
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
    }
    g_pipe[0] = g_pipe[1] = -1;
}

void SignalWatcher::deliver()
{
    g_deliver = 1;
}

int SignalWatcher::received()
{
    return g_received;
}
