// SPDX-License-Identifier: MIT
// The words of booking results.
#include "play/BookingReport.h"

#include "context/AppState.h"
#include "data/BookingStore.h"
#include "play/CheckReport.h"
#include "play/DateForm.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// One shape for every answer: what was done, how many, to what, and the money it moved.
QString said(const QString& done, int count, const QString& what, qint64 stakedCents, qint64 wonCents,
             const AppState& state)
{
    // The three-argument arg() fills its places in one pass, so a percent sign inside the
    // description is not taken for another place. The space before the bracket belongs to the
    // optional part: with no description, a count of 3 gives "Booked 3: staked", with no gap or
    // empty brackets.
    return QCoreApplication::translate("BookingReport", "%1 %2%3: staked %4, won %5.")
        .arg(done, QString::number(count), what.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(what),
             CheckReport::amount(stakedCents, state.locale), CheckReport::amount(wonCents, state.locale));
}
} // namespace

namespace BookingReport {

// The dates may come in either order: the 12th and the 5th read as from the 5th to the 12th. A
// missing or equal last date names a single draw; without a valid first date no draw is named,
// even if last is valid.
QString booked(int count, qint64 stakedCents, qint64 wonCents, const AppState& state, QDate first, QDate last)
{
    QString what;
    if (first.isValid() && (!last.isValid() || last == first))
        what = QCoreApplication::translate("BookingReport", "the draw of ") + DateForm::text(first, state);
    else if (first.isValid())
        what = QCoreApplication::translate("BookingReport", "the draws from %1 to %2")
                   .arg(DateForm::text(std::min(first, last), state),
                        DateForm::text(std::max(first, last), state));
    return said(QCoreApplication::translate("BookingReport", "Booked"), count, what, stakedCents, wonCents,
                state);
}

QString takenBack(const Booking& booking, const AppState& state)
{
    return said(QCoreApplication::translate("BookingReport", "Taken back"), 1,
                QCoreApplication::translate("BookingReport", "the draw of %1, tip %2")
                    .arg(DateForm::text(booking.drawDate, state), booking.tip),
                booking.costCents, booking.winCents, state);
}

// An empty answer means the booking was made, so callers can test the text instead of the outcome.
QString notMade(BookingStore::Outcome outcome)
{
    switch (outcome) {
    case BookingStore::Outcome::Made:
        break;
    case BookingStore::Outcome::NotMade:
        return QCoreApplication::translate("BookingReport", "nothing was booked");
    case BookingStore::Outcome::CompletesAtNextStart:
        return QCoreApplication::translate("BookingReport", "the run completes at the next start");
    }
    return {};
}

QString notMadeSentence(BookingStore::Outcome outcome)
{
    // The empty text of a made booking must skip this step, since front() needs at least one
    // character. Otherwise "nothing was booked" becomes "Nothing was booked."
    QString out = notMade(outcome);
    if (!out.isEmpty())
        out = out.front().toUpper() + out.mid(1) + QLatin1Char('.');
    return out;
}

} // namespace BookingReport
