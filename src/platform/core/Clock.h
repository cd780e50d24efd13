// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

// Supplies the local date and time; today() derives from now(), so implementations override only
// now().
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
