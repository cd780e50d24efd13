// SPDX-License-Identifier: MIT
// Opens the page device and ends it, printer or PDF.
#include "play/Printout.h"

#include "context/AppContext.h"
#include "data/Conversions.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "platform/core/Keypad.h"
#include "platform/core/PageDevice.h"

#include <memory>

namespace Printout {

// Opens a page device, writes the heading, lets the caller's body add its lines, ends the document
// and tells how the page came out. Opening and writing are two steps of p, and an abort in either
// gives up. The device is gone when the call returns, so body must not keep it.
Outcome print(AppContext& context, Procedure& p, const QString& pdf, const QString& what,
              const QStringList& under, const std::function<void(PageDevice&)>& body)
{
    std::unique_ptr<PageDevice> page;
    p.step([&] { page = context.svc.printing.openDefaultPrinter(pdf); });
    // A step can end without an abort and still leave no device, so the pointer is tested too.
    if (p.aborted() || !page)
        return Outcome::GivenUp;
    // Heading, body and endDoc share one step: if it is run again, body is called again from the
    // start.
    p.step([&] {
        page->setFont(14, true, false);
        page->setForeColor(Colour::Blue);
        page->setCurrentY(500);
        page->printLine(context.state.AppTitle + QStringLiteral(" - ") + what, 4);
        page->setFont(9, false, false);
        page->setForeColor(Colour::Black);
        for (const QString& line : under)
            page->printLine(line, 4);
        page->printLine(QString());
        page->setFont(8, false, false);
        body(*page);
        page->endDoc();
    });
    if (p.aborted())
        return Outcome::GivenUp;
    return page->savedAs().isEmpty() ? Outcome::Printed : Outcome::SavedAsPdf;
}

QString printedDate(const AppContext& context)
{
    return Conversions::FormatPattern(context.svc.clock.now(), context.state.ShortDateFormat,
                                      context.state.locale);
}

} // namespace Printout
