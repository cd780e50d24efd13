// SPDX-License-Identifier: MIT
// Builds the date pattern from the user's locale.
#include "play/DateForm.h"

#include "context/AppState.h"
#include "play/CheckReport.h"

namespace DateForm {

// Builds the date pattern with a four-digit year and formats dates by it; text goes through
// CheckReport::date, which comes back here for the pattern.
QString pattern(const QString& shortDatePattern, const QLocale& locale)
{
    // Empty only before the start-up dump ran: the locale's own short date then.
    QString out = shortDatePattern.isEmpty() ? locale.dateFormat(QLocale::ShortFormat) : shortDatePattern;
    // "dd.MM.yy" becomes "dd.MM.yyyy". Without the test, "yyyy" would count as two "yy" and grow
    // to eight letters.
    if (!out.contains(QStringLiteral("yyyy")))
        out.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return out;
}

QString pattern(const AppState& state)
{
    return pattern(state.ShortDateFormat, state.locale);
}

QString text(const QDate& date, const AppState& state)
{
    return CheckReport::date(date, state.ShortDateFormat, state.locale);
}

QString text(const QDateTime& moment, const AppState& state)
{
    return text(moment.date(), state) + QLatin1Char(' ') +
           state.locale.toString(moment.time(), QLocale::ShortFormat);
}

} // namespace DateForm
