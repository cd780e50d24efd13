// SPDX-License-Identifier: MIT
// One page of the draw features on the default printer, or a PDF in the data folder.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct AppContext;
class PageDevice;
class Procedure;

// One page of the draw features (a check, the summary) on the default printer, or a PDF in the data
// folder when there is none: every such page opens with the same heading.
namespace Printout {
enum class Outcome { Printed, SavedAsPdf, GivenUp };
// "<title> - what" large and blue, then under it in the body's font, a blank line, and body at the small
// font; each step through p, so its Retry, Ignore and Abort apply.
Outcome print(AppContext& context, Procedure& p, const QString& pdf, const QString& what,
              const QStringList& under, const std::function<void(PageDevice&)>& body);
// Today in the short date form, for "printed ...".
QString printedDate(const AppContext& context);
} // namespace Printout
