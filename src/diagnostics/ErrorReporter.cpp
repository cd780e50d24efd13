// SPDX-License-Identifier: MIT
#include "diagnostics/ErrorReporter.h"

#include "diagnostics/DebugLog.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"

#include <QCoreApplication>

#include <utility>

ErrorRoutine::ErrorRoutine(DebugLog& log, MessageBoxService& box, const Clock& clock, QString title)
    : m_log(log), m_box(box), m_clock(clock), m_title(std::move(title))
{}

qint16 ErrorRoutine::ReportError(qint32 number, const QString& description, const QString& location)
{
    try {
        m_log.WriteDebugLog(number, description, location, m_clock.now());
        // On disk, with what a batch held before it, before the player answers or ends the program.
        m_log.flush();
        // The log keeps the description in English; the player reads it in the language in use.
        const QString text = QCoreApplication::translate("ErrorRoutine", "An error has occured: ") +
                             QString::number(number) + QLatin1String("\r\n") +
                             QCoreApplication::translate("RuntimeError", description.toUtf8().constData()) +
                             QLatin1String("\r\n") + location;
        return static_cast<qint16>(m_box.show(text, MsgBox::AbortRetryIgnore | MsgBox::Critical, m_title));
    } catch (...) {
        // The routine's own failures are passed over; the caller then leaves its procedure.
        return MsgBox::Abort;
    }
}

qint16 LoggingReporter::ReportError(qint32 number, const QString& description, const QString& location)
{
    try {
        m_log.WriteDebugLog(number, description, location, m_clock.now());
    } catch (...) {
        // Passed over like the routine's own failures.
    }
    return MsgBox::Abort;
}

qint16 SilentReporter::ReportError(qint32, const QString&, const QString&)
{
    return MsgBox::Ignore;
}

SilentReporter& SilentReporter::instance()
{
    static SilentReporter reporter;
    return reporter;
}
