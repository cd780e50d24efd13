// SPDX-License-Identifier: MIT
#include "support/WindowFakes.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

// Opens a dialog, waits until it is active and returns the step that destroys it and activates the
// window that was active before. That window is held by a QPointer, so one deleted meanwhile is
// skipped.
std::function<void()> stealFocus(const QString& title)
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    auto window = std::make_shared<QWidget>(nullptr, Qt::Dialog);
    window->setObjectName(QStringLiteral("fakeMessageBox"));
    window->setWindowTitle(title);
    window->show();
    window->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    return [window, previous]() mutable {
        window.reset();
        if (previous) {
            previous->activateWindow();
            [[maybe_unused]] const bool back = QTest::qWaitForWindowActive(previous);
        }
    };
}
