// SPDX-License-Identifier: MIT
#include "app/NoDisplayExit.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
// Holds back what Qt prints while the application object is being made, and turns a fatal message
// into one line on stderr and an exit code. The constructor installs holdOrExit and keeps the
// earlier handler here; the destructor puts that one back and hands it the notes held meanwhile,
// in their order.
QtMessageHandler g_previous = nullptr;
QList<std::pair<QtMsgType, QString>> g_held;

bool displayWasRefused()
{
    for (const auto& held : std::as_const(g_held)) {
        if (held.second.contains(QLatin1String("could not connect to display"), Qt::CaseInsensitive) ||
            held.second.contains(QLatin1String("Failed to create wl_display"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        // Formatted now, because the context's pointers need not outlive this call; the replay
        // passes an empty context.
        g_held.append({type, qFormatLogMessage(type, context, message)});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // With DISPLAY=":0" and WAYLAND_DISPLAY="wayland-0" both set, a refused connection is reported
    // for ":0".
    if (display.isEmpty() && wayland.isEmpty())
        std::fputs("tippora: no display to show the program on (DISPLAY and WAYLAND_DISPLAY are not set)\n",
                   stderr);
    else if (displayWasRefused())
        std::fprintf(stderr, "tippora: cannot open the display %s\n",
                     (display.isEmpty() ? wayland : display).constData());
    else // the window system is there, but Qt cannot use it: its own first line says why
        std::fprintf(stderr, "tippora: %s\n", qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    // Ends here without running destructors or exit handlers, so the held notes are never
    // replayed.
    std::_Exit(NoDisplayExit::ExitCode);
}
} // namespace

NoDisplayExit::NoDisplayExit()
{
    g_previous = qInstallMessageHandler(holdOrExit);
}

NoDisplayExit::~NoDisplayExit()
{
    // Restored before the replay, so that nothing is appended to g_held while it is being walked.
    qInstallMessageHandler(g_previous);
    for (const auto& [type, text] : std::as_const(g_held)) {
        if (g_previous)
            g_previous(type, QMessageLogContext(), text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    g_held.clear();
}
