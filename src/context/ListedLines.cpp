// SPDX-License-Identifier: MIT
#include "context/ListedLines.h"

#include "context/AppContext.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>

namespace ListedLines {

// Shortens a list for a message box and logs the whole of a longer one. The text form splits into
// lines and calls the three-argument form, which logs the shown lines themselves through the
// four-argument one.
QStringList capped(AppContext& context, const QString& heading, const QStringList& lines)
{
    return capped(context, heading, lines, lines);
}

QStringList capped(AppContext& context, const QString& heading, const QStringList& lines,
                   const QStringList& logged)
{
    // With Shown at 10, 11 lines come back whole and unlogged; 12 give ten and "... and 2 more
    // lines".
    if (lines.size() <= Shown + 1)
        return lines; // "1 more" would take the line it saves
    const QDateTime now = context.svc.clock.now();
    {
        const DebugLog::Batch together(context.log);
        for (const QString& line : logged)
            context.log.WriteDebugLog(0, heading, line, now);
    }
    QStringList out = lines.mid(0, Shown);
    out << QCoreApplication::translate("ListedLines", "... and %1 more lines; all of them are in %2.")
               .arg(lines.size() - Shown)
               .arg(QStringLiteral("DebugLog.TXT"));
    return out;
}

QString capped(AppContext& context, const QString& heading, const QString& text)
{
    QString lines = text;
    // CR LF goes first; otherwise its CR would become a second line break.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return capped(context, heading, lines.split(QLatin1Char('\n'))).join(QStringLiteral("\r\n"));
}

} // namespace ListedLines
