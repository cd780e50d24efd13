// SPDX-License-Identifier: MIT
// A check's result in words and amounts, for the window, its printout and the command line.
#pragma once

#include "engine/DrawCheck.h"

#include <QLocale>
#include <QStringList>

// The words of a check result, for the window and its printout; amounts in the locale's form.
namespace CheckReport {
QString amount(qint64 cents, const QLocale& locale);
// "3 hits: 7 19 22 and the Superzahl", "no hit and the Superzahl", "no hit", "6 hits: …, no Superzahl
// drawn".
QString hits(const TipCheck& check);
// "IV 1, VI 5", or "none".
QString classes(const ClassCounts& counts);
// "VIII, IX": the classes won without a quote; empty when there are none.
QString unpriced(const std::array<bool, PrizeClasses::Count>& unpriced,
                 const QString& between = QStringLiteral(", "));
// The date as the player reads dates: the short date pattern, with a four-digit year.
QString date(const QDate& date, const QString& shortDatePattern, const QLocale& locale);
// The period's rows per class, cost, win and net, one item a line.
QStringList totals(const DrawCheck& check, const QLocale& locale);
// The entry of one draw and tip, on one line.
QString entryLine(const DrawCheck& check, const CheckEntry& entry, const QString& shortDatePattern,
                  const QLocale& locale);
} // namespace CheckReport
