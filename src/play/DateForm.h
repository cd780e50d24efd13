// SPDX-License-Identifier: MIT
// The one form every shown date takes: the short date pattern with a four-digit year.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

struct AppState;

// The one form of every date the program shows: the user's short date pattern with a four-digit
// year, the pattern the start-up dump names.
namespace DateForm {
// As a date box's display format too (the same letters d, M and y).
QString pattern(const QString& shortDatePattern, const QLocale& locale);
QString pattern(const AppState& state);
QString text(const QDate& date, const AppState& state);
// The date in that form, then the locale's short time.
QString text(const QDateTime& moment, const AppState& state);
} // namespace DateForm
