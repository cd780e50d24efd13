// SPDX-License-Identifier: MIT
#include "platform/gui/SystemShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool SystemShell::openUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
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
    return QProcess::startDetached(program, {});
}
