// SPDX-License-Identifier: MIT
// Lays out the summary on the printout's page.
#include "play/SummaryPrintout.h"

#include "context/AppContext.h"
#include "diagnostics/Procedure.h"
#include "platform/core/PageDevice.h"
#include "play/CheckReport.h"
#include "play/Printout.h"
#include "play/Summary.h"
#include <QCoreApplication>

namespace {
// Lines that fit on the page beside the heading.
constexpr int PageLines = 48;

// One printed row, for a year's total and for a ticket alike; who tells them apart. The values go
// in with a single arg call, so a percent sign inside one of them is not taken for a place to
// fill.
QString lineOf(const AppContext& context, const BookingTotals& t, const QString& who)
{
    const QLocale& locale = context.state.locale;
    return QCoreApplication::translate("SummaryPrintout",
                                       "%1  %2  draws %3  staked %4  won %5  net %6  largest %7  %8")
        .arg(QString::number(t.year), who, QString::number(t.draws),
             CheckReport::amount(t.stakedCents, locale), CheckReport::amount(t.wonCents, locale),
             CheckReport::amount(t.netCents(), locale), CheckReport::amount(t.largestCents, locale),
             Summary::classes(t));
}
} // namespace

// The name is fixed, so each summary goes to the same path.
QString SummaryPrintout::pdfPath(const AppContext& context)
{
    return context.state.dataFolder + QStringLiteral("/Summary.pdf");
}

SummaryPrintout::Outcome SummaryPrintout::print(AppContext& context, const QList<BookingTotals>& years,
                                                const QList<BookingTotals>& tickets)
{
    Procedure p(QStringLiteral("frmSummary.PrintSummary"), context.reporter);
    QStringList lines;
    // Each year's total is followed by that year's tickets, in the order they were given. A ticket
    // row whose year is not among years is not printed.
    for (const BookingTotals& y : years) {
        lines << lineOf(context, y, QCoreApplication::translate("SummaryPrintout", "all"));
        for (const BookingTotals& t : tickets)
            if (t.year == y.year)
                lines << lineOf(context, t,
                                t.ticketId == 0 ? QCoreApplication::translate("SummaryPrintout", "checks")
                                                : QCoreApplication::translate("SummaryPrintout", "ticket ") +
                                                      Summary::ticket(t.ticketId, t.ofDeletedTicket));
    }
    // The last line of a full page is given up for the count. With 50 lines, 47 are kept and left
    // is 50 - 47 = 3; with 48 all fit and left is 0. It is never 1, since 49 lines already leave
    // 2, so the plural wording fits.
    const qsizetype left = lines.size() > PageLines ? lines.size() - (PageLines - 1) : 0;
    if (left > 0) {
        lines.resize(PageLines - 1);
        lines << QCoreApplication::translate("SummaryPrintout",
                                             "... and %1 more lines; the export holds them all.")
                     .arg(left);
    }
    return Printout::print(
        context, p, pdfPath(context), QCoreApplication::translate("SummaryPrintout", "Summary"),
        {QCoreApplication::translate("SummaryPrintout", "Printed %1").arg(Printout::printedDate(context))},
        [&](PageDevice& page) {
            // An empty summary still gives a page, with this one sentence under the heading.
            if (lines.isEmpty())
                page.printLine(QCoreApplication::translate("SummaryPrintout", "Nothing is booked yet."), 4);
            for (const QString& line : lines)
                page.printLine(line, 4);
        });
}
