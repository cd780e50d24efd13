// SPDX-License-Identifier: MIT
#include "app/DisplayWatch.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {
// These point into the living watch's members, since neither a message handler nor an atexit
// function can carry an object; null without a watch.
std::function<void()>* g_save = nullptr;
std::function<void()>* g_end = nullptr;
QtMessageHandler g_previous = nullptr;
bool g_saved = false;

bool saveOnce()
{
    if (!g_save || g_saved || !QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    // Set first, so a connection message raised during the save cannot start it again.
    g_saved = true;
    (*g_save)();
    return true;
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool saved = type == QtWarningMsg && DisplayWatch::isConnectionLoss(message) && saveOnce();
    if (g_previous)
        g_previous(type, context, message);
    // Not reached for a repeated message or one from another thread: saved is false then.
    if (saved && g_end && *g_end)
        (*g_end)();
}

void onExit()
{
    saveOnce();
}
} // namespace

DisplayWatch::DisplayWatch(std::function<void()> save, std::function<void()> end)
    : m_save(std::move(save)), m_end(std::move(end))
{
    if (!m_end)
        m_end = [] {
            // _Exit runs no atexit functions and need not flush stdio, so stderr is flushed by
            // hand.
            std::fflush(stderr);
            std::_Exit(1);
        };
    g_save = &m_save;
    g_end = &m_end;
    g_saved = false;
    g_previous = qInstallMessageHandler(onMessage);
    // atexit has no undo: onExit is registered once per process and finds g_save null between
    // watches.
    static const bool registered = std::atexit(onExit) == 0;
    Q_UNUSED(registered);
}

DisplayWatch::~DisplayWatch()
{
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    g_save = nullptr;
    g_end = nullptr;
}

bool DisplayWatch::isConnectionLoss(const QString& message)
{
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke"));
}
