// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QTimer>

// One tick of a timer now, through its own signal, so a test drives the timer's connection
// without waiting against the clock.
inline bool fire(QTimer* timer)
{
    return timer && QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}
