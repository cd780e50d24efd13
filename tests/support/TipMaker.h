// SPDX-License-Identifier: MIT
#pragma once

#include "engine/TipChecker.h"

#include <QtGlobal>

// The tip of a text such as "3 7 19 22 31 40", for tests; a text that is no tip ends the test run.
inline NumberSet tipOf(const QString& text)
{
    QList<int> numbers;
    QString why;
    if (!TipChecker::parseTip(text, numbers, why))
        qFatal("no tip: %s", qPrintable(text));
    return TipChecker::setOf(numbers);
}
