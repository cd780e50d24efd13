// SPDX-License-Identifier: MIT
#include "play/SummaryPrintout.h"

#include "context/AppContext.h"
#include "data/Conversions.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "platform/core/Keypad.h"
#include "platform/core/PageDevice.h"
#include "play/CheckReport.h"
#include "play/Summary.h"

namespace {
// Lines that fit on the page beside the heading.
constexpr int PageLines = 48;

QString lineOf(const AppContext& context, const BookingTotals& t, const QString& who)
{
    const QLocale& locale = context.state.locale;
    return QStringLiteral("%1  %2  draws %3  staked %4  won %5  net %6  largest %7  %8")
        .arg(QString::number(t.year), who, QString::number(t.draws),
             CheckReport::amount(t.stakedCents, locale), CheckReport::amount(t.wonCents, locale),
             CheckReport::amount(t.netCents(), locale), CheckReport::amount(t.largestCents, locale),
             Summary::classes(t));
}
} // namespace

QString SummaryPrintout::pdfPath(const AppContext& context)
{
    return context.state.dataFolder + QStringLiteral("/Summary.pdf");
}

SummaryPrintout::Outcome SummaryPrintout::print(AppContext& context, const QList<BookingTotals>& years,
                                                const QList<BookingTotals>& tickets)
{
    Procedure p(QStringLiteral("frmSummary.PrintSummary"), context.reporter);
    QStringList lines;
    for (const BookingTotals& y : years) {
        lines << lineOf(context, y, QStringLiteral("all"));
        for (const BookingTotals& t : tickets)
            if (t.year == y.year)
                lines << lineOf(context, t,
                                t.ticketId == 0 ? QStringLiteral("checks")
                                                : QStringLiteral("ticket ") +
                                                      Summary::ticket(t.ticketId, t.ofDeletedTicket));
    }
    const qsizetype left = lines.size() > PageLines ? lines.size() - (PageLines - 1) : 0;
    if (left > 0) {
        lines.resize(PageLines - 1);
        lines << QStringLiteral("... and %1 more lines; the export holds them all.").arg(left);
    }
    std::unique_ptr<PageDevice> page;
    p.step([&] { page = context.svc.printing.openDefaultPrinter(pdfPath(context)); });
    if (p.aborted() || !page)
        return Outcome::GivenUp;
    p.step([&] {
        page->setFont(14, true, false);
        page->setForeColor(Colour::Blue);
        page->setCurrentY(500);
        page->printLine(context.state.AppTitle + QStringLiteral(" - Summary"), 4);
        page->setFont(9, false, false);
        page->setForeColor(Colour::Black);
        page->printLine(
            QStringLiteral("Printed %1")
                .arg(Conversions::FormatPattern(context.svc.clock.now(), context.state.ShortDateFormat,
                                                context.state.locale)),
            4);
        page->printLine(QString());
        page->setFont(8, false, false);
        if (lines.isEmpty())
            page->printLine(QStringLiteral("Nothing is booked yet."), 4);
        for (const QString& line : lines)
            page->printLine(line, 4);
        page->endDoc();
    });
    if (p.aborted())
        return Outcome::GivenUp;
    return page->savedAs().isEmpty() ? Outcome::Printed : Outcome::SavedAsPdf;
}
