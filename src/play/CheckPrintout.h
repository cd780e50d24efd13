// SPDX-License-Identifier: MIT
// A check's result printed on one page, or written to a PDF.
#pragma once

#include "play/Printout.h"

#include <QString>

struct AppContext;
class DrawCheck;

// A check on one page, through the same page device as the Favorites printout: the default printer, or
// "Check.pdf" in the data folder when there is none.
namespace CheckPrintout {
using Outcome = Printout::Outcome;
// Every entry when they fit, else those that won, else as many of those as fit; the totals always.
Outcome print(AppContext& context, const DrawCheck& check, const QString& period);
// Where the page goes when there is no printer.
QString pdfPath(const AppContext& context);
} // namespace CheckPrintout
