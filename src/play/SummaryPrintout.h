// SPDX-License-Identifier: MIT
// The year's summary printed on one page, or written to a PDF.
#pragma once

#include "data/BookingSummary.h"
#include "play/Printout.h"

#include <QList>
#include <QString>

struct AppContext;

// The year's summary on one page, through the same page device as the other printouts: the default
// printer, or "Summary.pdf" in the data folder when there is none.
namespace SummaryPrintout {
using Outcome = Printout::Outcome;
// years oldest first; tickets as Summary::tickets gives them. What does not fit the page is counted.
Outcome print(AppContext& context, const QList<BookingTotals>& years, const QList<BookingTotals>& tickets);
QString pdfPath(const AppContext& context);
} // namespace SummaryPrintout
