// SPDX-License-Identifier: MIT
#include "app/TipporaApplication.h"

#include "diagnostics/ErrorReporter.h"
#include "platform/core/RuntimeError.h"

#include <QMdiSubWindow>
#include <QWidget>

#include <optional>

// Event delivery and failure reporting meet here. notify passes each event on to Qt inside
// failureOf, and a failure that comes back goes to the reporter with a location that locationOf
// builds from the receiver. The reporter is there only while a Reporting guard lives, as its
// constructor sets the shared pointer and its destructor clears it.
TipporaApplication::TipporaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TipporaApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    const std::optional<RuntimeError> failure =
        failureOf([&] { handled = QApplication::notify(receiver, event); });
    if (!failure)
        return handled;
    // The event is lost whatever the answer: there is nothing to retry or abort at this depth.
    if (m_reporter)
        m_reporter->ReportError(failure->number(), failure->description(), locationOf(receiver));
    return false;
}

QString TipporaApplication::locationOf(const QObject* receiver)
{
    if (!receiver)
        return QStringLiteral("TipporaApplication");
    const auto nameOf = [](const QObject* object) {
        return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                              : object->objectName();
    };
    // The form is the window, or the working window inside the frame that holds the receiver.
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    const QWidget* window = widget ? widget->window() : nullptr;
    // window() alone would name the outer frame for a form held in an MDI sub-window, so the climb
    // stops at the first widget whose parent is one.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w->parentWidget())) {
            window = w;
            break;
        }
    }
    // A window itself, or a receiver that is no widget, is named alone.
    if (window && window != widget)
        return nameOf(window) + QLatin1Char('.') + nameOf(receiver);
    return nameOf(receiver);
}

TipporaApplication::Reporting::Reporting(TipporaApplication& application, ErrorReporter& reporter)
    : m_application(application)
{
    // Only the address is kept, so the reporter must outlive the guard.
    m_application.m_reporter = &reporter;
}

TipporaApplication::Reporting::~Reporting()
{
    m_application.m_reporter = nullptr;
}
