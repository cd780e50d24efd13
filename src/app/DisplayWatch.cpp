// SPDX-License-Identifier: MIT
#include "app/DisplayWatch.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>

namespace {
std::function<void()>* g_save = nullptr;
QtMessageHandler g_previous = nullptr;
bool g_saved = false;

void saveOnce()
{
    if (!g_save || g_saved || !QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    g_saved = true;
    (*g_save)();
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && DisplayWatch::isConnectionLoss(message))
        saveOnce();
    if (g_previous)
        g_previous(type, context, message);
}

void onExit()
{
    saveOnce();
}
} // namespace

DisplayWatch::DisplayWatch(std::function<void()> save) : m_save(std::move(save))
{
    g_save = &m_save;
    g_saved = false;
    g_previous = qInstallMessageHandler(onMessage);
    static const bool registered = std::atexit(onExit) == 0;
    Q_UNUSED(registered);
}

DisplayWatch::~DisplayWatch()
{
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    g_save = nullptr;
}

bool DisplayWatch::isConnectionLoss(const QString& message)
{
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke"));
}
