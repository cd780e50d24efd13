// SPDX-License-Identifier: MIT
// Lays out a check's lines on the printout's page.
#include "play/CheckPrintout.h"

#include "context/AppContext.h"
#include "diagnostics/Procedure.h"
#include "engine/DrawCheck.h"
#include "platform/core/PageDevice.h"
#include "play/CheckReport.h"
#include "play/Printout.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// Lines of entries that fit on the page beside the heading and the totals.
constexpr int PageEntryLines = 44;

// Looks at the class counts and not at the money, so a row that won in a class without a quote
// counts as won too.
bool won(const CheckEntry* e)
{
    return std::any_of(e->check.classes.begin(), e->check.classes.end(), [](qint64 n) { return n != 0; });
}
} // namespace

QString CheckPrintout::pdfPath(const AppContext& context)
{
    return context.state.dataFolder + QStringLiteral("/Check.pdf");
}

CheckPrintout::Outcome CheckPrintout::print(AppContext& context, const DrawCheck& check,
                                            const QString& period)
{
    Procedure p(QStringLiteral("frmDraws.PrintCheck"), context.reporter);
    const AppState& state = context.state;
    const QString pdf = pdfPath(context);

    // These point into the check's own entries, so the check must stay unchanged until the page is
    // done.
    QList<const CheckEntry*> shown;
    for (const CheckEntry& e : check.entries())
        shown << &e;
    // Up to 44 entries are all listed, the losing ones included; from 45 on only the rows that won
    // stay.
    if (shown.size() > PageEntryLines)
        shown.removeIf([](const CheckEntry* e) { return !won(e); });
    // One line is kept back for the note about the rest. With 50 winning rows, left is 50 - 43 =
    // 7: 43 rows and the note fill the 44 lines. With exactly 44, left is 0 and nothing is cut.
    const qsizetype left = shown.size() > PageEntryLines ? shown.size() - (PageEntryLines - 1) : 0;
    if (left > 0)
        shown.resize(PageEntryLines - 1);

    const QStringList under{
        period,
        QCoreApplication::translate("CheckPrintout", "Superzahl %1, stake per row %2, printed %3")
            .arg(check.ticketSuperzahl())
            .arg(CheckReport::amount(check.stakeCents(), state.locale), Printout::printedDate(context))};
    return Printout::print(
        context, p, pdf, QCoreApplication::translate("CheckPrintout", "Check"), under, [&](PageDevice& page) {
            for (const CheckEntry* e : shown)
                page.printLine(CheckReport::entryLine(check, *e, state.ShortDateFormat, state.locale), 4);
            // Rows are only cut off after the losing ones were dropped, so this note can speak of
            // rows that won. The other note is for a list that was filtered but not cut: 60
            // entries without a win print no row, just that note.
            if (left > 0)
                page.printLine(
                    QCoreApplication::translate("CheckPrintout",
                                                "... and %1 more rows that won; the totals count them all.")
                        .arg(left),
                    4);
            else if (shown.size() < check.entries().size())
                page.printLine(
                    QCoreApplication::translate("CheckPrintout",
                                                "Only the rows that won are listed; the totals count all %1.")
                        .arg(check.entries().size()),
                    4);
            page.printLine(QString());
            // Set after the entries and their note, so that this font applies to the totals alone.
            page.setFont(9, true, false);
            for (const QString& line : CheckReport::totals(check, state.locale))
                page.printLine(line, 4);
        });
}
