// SPDX-License-Identifier: MIT
#pragma once

#include "engine/TipChecker.h"

#include <QList>
#include <QString>

// A tip of the tests' own, "3 7 19 22 31 40": one that does not parse is a fault of the test.
inline NumberSet tipOf(const QString& text)
{
    QList<int> numbers;
    QString why;
    if (!TipChecker::parseTip(text, numbers, why))
        qFatal("no tip: %s", qPrintable(text));
    return TipChecker::setOf(numbers);
}
