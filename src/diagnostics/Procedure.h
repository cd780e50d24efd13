// SPDX-License-Identifier: MIT
#pragma once

#include "diagnostics/ErrorReporter.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RuntimeError.h"

#include <QString>

#include <optional>
#include <utility>

// One error handler for a whole procedure: each step that fails goes to the reporter, and the answer
// decides: Retry runs the step again, Ignore goes on with the next step, anything else leaves the
// procedure (every later step is then skipped).
class Procedure
{
public:
    Procedure(QString location, ErrorReporter& reporter)
        : m_location(std::move(location)), m_reporter(reporter)
    {}

    // False when the procedure has been left (now or by an earlier step).
    template <class Body> bool step(Body&& body)
    {
        while (!m_aborted) {
            const std::optional<RuntimeError> failure = failureOf(body);
            if (!failure)
                return true;
            const qint16 answer =
                m_reporter.ReportError(failure->number(), failure->description(), m_location);
            if (answer == MsgBox::Ignore)
                return true;
            if (answer != MsgBox::Retry)
                m_aborted = true;
        }
        return false;
    }

    bool aborted() const { return m_aborted; }
    const QString& location() const { return m_location; }

private:
    QString m_location;
    ErrorReporter& m_reporter;
    bool m_aborted = false;
};
