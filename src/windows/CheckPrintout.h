// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct AppContext;
class DrawCheck;

// A check on one page, through the same page device as the Favorites printout: the default printer, or
// "Check.pdf" in the data folder when there is none.
namespace CheckPrintout {
// Every entry when they fit, else those that won, else as many of those as fit; the totals always.
// Returns where the page went, in words for the player; empty when printing was given up.
QString print(AppContext& context, const DrawCheck& check, const QString& period);
} // namespace CheckPrintout
