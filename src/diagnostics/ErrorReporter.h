// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class Clock;
class DebugLog;
class MessageBoxService;

// Where a failing procedure takes its error; the answer is 3 Abort, 4 Retry or 5 Ignore.
class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    virtual qint16 ReportError(qint32 number, const QString& description, const QString& location) = 0;
};

// Logs the error and asks the player Abort, Retry or Ignore.
class ErrorRoutine : public ErrorReporter
{
public:
    ErrorRoutine(DebugLog& log, MessageBoxService& box, const Clock& clock, QString title);
    qint16 ReportError(qint32 number, const QString& description, const QString& location) override;

private:
    DebugLog& m_log;
    MessageBoxService& m_box;
    const Clock& m_clock;
    QString m_title;
};

// For the procedures that pass over their failures: shows nothing, logs nothing, goes on.
class SilentReporter : public ErrorReporter
{
public:
    qint16 ReportError(qint32, const QString&, const QString&) override;
    static SilentReporter& instance();
};
