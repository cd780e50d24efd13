// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

class ErrorReporter;

// The application object with a last resort for failures: a RuntimeError (or out of memory)
// that escapes a slot or an event handler is reported through ReportError, with the object that
// received the event as the location, and the program goes on instead of ending.
class TipporaApplication : public QApplication
{
    Q_OBJECT

public:
    TipporaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Reports through `reporter` while the returned guard lives; without one nothing is shown.
    class Reporting
    {
    public:
        Reporting(TipporaApplication& application, ErrorReporter& reporter);
        ~Reporting();
        Reporting(const Reporting&) = delete;
        Reporting& operator=(const Reporting&) = delete;

    private:
        TipporaApplication& m_application;
    };

    // Where a failure delivered to `receiver` is reported: "frmMain.cmdKey_5" (its window and
    // itself, by object name or class), or the object alone.
    static QString locationOf(const QObject* receiver);

private:
    ErrorReporter* m_reporter = nullptr;
};
