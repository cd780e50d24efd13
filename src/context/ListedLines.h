// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

struct AppContext;

// A box lists at most a screenful of lines: the first ones, then how many more there are. Every
// line of a longer list goes to the debug log, one record each, under the box's heading.
namespace ListedLines {

constexpr qsizetype Shown = 10;

QStringList capped(AppContext& context, const QString& heading, const QStringList& lines);
// The same with the log's records in English (logged, line for line) while the box shows lines in the
// player's language.
QStringList capped(AppContext& context, const QString& heading, const QStringList& lines,
                   const QStringList& logged);
// The same for a text of lines (CR LF, LF or CR between them), joined again with CR LF.
QString capped(AppContext& context, const QString& heading, const QString& text);

} // namespace ListedLines
