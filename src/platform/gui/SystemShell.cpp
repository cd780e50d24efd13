// SPDX-License-Identifier: MIT
#include "platform/gui/SystemShell.h"

#include "platform/core/SessionBus.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Started with the environment the player gave this program, not the one it made for itself.
bool startWithPlayersEnvironment(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(SessionBus::childEnvironment());
    return process.startDetached();
}
} // namespace

bool SystemShell::openUrl(const QString& url)
{
    // The desktop's own opener, which the desktop services would start too, but inheriting our
    // environment; without it the desktop services find a browser their way.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl(url));
    return startWithPlayersEnvironment(opener, {QUrl(url).toString(QUrl::FullyEncoded)});
}

QString SystemShell::findProgram(const QStringList& names) const
{
    for (const QString& name : names) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool SystemShell::startDetached(const QString& program)
{
    return startWithPlayersEnvironment(program, {});
}
