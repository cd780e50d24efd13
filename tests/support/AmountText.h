// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Money.h"

#include <QtTest>

namespace Money {
// What a failing QCOMPARE shows of an amount: "1234.50", or the text kept as read.
inline char* toString(const Amount& amount)
{
    const QString text = amount.inCents() ? plain(*amount.cents()) : amount.asReadText() + QStringLiteral(" as read");
    return qstrdup(qPrintable(text));
}
} // namespace Money
