// SPDX-License-Identifier: MIT
// The words of a ticket's change and deletion.
#include "play/TicketReport.h"

#include "context/AppState.h"
#include "play/BookingReport.h"
#include "play/CheckReport.h"
#include "play/DateForm.h"
#include <QCoreApplication>

namespace {
// Turns the counts and cent amounts of a ticket's bookings into translated sentences: questions
// put before a deletion or a change, and messages told after it. The figures arrive ready made in
// TicketLife's structures, and the state supplies the locale and the date form, so nothing here
// reads the store or alters a ticket. The helpers at the top give the phrases that the longer
// texts share.
QString bookingsText(int count)
{
    // One has a text of its own; other counts take the plural, so 0 gives "0 bookings".
    return count == 1 ? QCoreApplication::translate("TicketReport", "1 booking")
                      : QCoreApplication::translate("TicketReport", "%1 bookings").arg(count);
}

QString money(qint64 cents, const AppState& state)
{
    return CheckReport::amount(cents, state.locale);
}
} // namespace

namespace TicketReport {

QString deleteQuestion(const Ticket& ticket, const TicketBookings& booked, const AppState& state)
{
    // All values go into one arg call, which fills the places in a single pass: a percent sign
    // inside an inserted date or amount is not taken for a place. That overload takes strings,
    // hence QString::number for the id.
    return QCoreApplication::translate(
               "TicketReport", "Delete ticket %1, first draw %2?\r\n\r\n"
                               "It has %3 in the Bankroll: staked %4, won %5.\r\n"
                               "Yes: delete it and keep them. The Bankroll stays as it is; the Bookings list "
                               "shows them as of a deleted ticket.\r\n"
                               "No: delete it and take them back. Their stake and win leave the Bankroll.\r\n"
                               "Cancel: keep the ticket.")
        .arg(QString::number(ticket.id), DateForm::text(ticket.first, state), bookingsText(booked.count),
             money(booked.stakedCents, state), money(booked.wonCents, state));
}

QString deleted(qint64 ticketId, const TicketActResult& result, const AppState& state)
{
    const TicketBookingResult& moved = result.booking;
    QString text =
        result.stored
            ? QCoreApplication::translate("TicketReport", "Ticket %1 is deleted.").arg(ticketId)
            : QCoreApplication::translate("TicketReport", "Ticket %1 is not deleted.").arg(ticketId);
    // Does not depend on result.stored: bookings are taken back before the ticket is deleted, so
    // "is not deleted" can be followed by what was taken back. The result holds movements of the
    // Bankroll, so the signs are turned: -240 cents staked is told as 240.
    if (moved.changed > 0)
        text += QCoreApplication::translate("TicketReport", " Taken back %1: staked %2, won %3.")
                    .arg(QString::number(moved.changed), money(-moved.stakedCents, state),
                         money(-moved.wonCents, state));
    else if (result.kept > 0)
        text += QCoreApplication::translate("TicketReport", " Its %1 stay in the Bankroll.")
                    .arg(bookingsText(result.kept));
    return text;
}

QString changeQuestion(qint64 ticketId, const TicketChange& change, const AppState& state)
{
    QString text =
        QCoreApplication::translate("TicketReport", "Change ticket %1? Its bookings follow the change:")
            .arg(ticketId);
    // Each part that applies brings its own leading line break, so a part left out leaves no blank
    // line. These amounts are differences and may be below zero.
    if (change.rebooked > 0)
        text +=
            QCoreApplication::translate(
                "TicketReport", "\r\n%1 of draws it still covers booked anew: the Bankroll moves by staked "
                                "%2, won %3.")
                .arg(bookingsText(change.rebooked), money(change.rebookStakedCents, state),
                     money(change.rebookWonCents, state));
    // Shown with the sign they have in TicketChange, not turned as in deleted.
    if (change.takenBack > 0)
        text +=
            QCoreApplication::translate(
                "TicketReport", "\r\n%1 of draws it no longer covers taken back: staked %2 and won %3 leave "
                                "the Bankroll.")
                .arg(bookingsText(change.takenBack), money(change.takeBackStakedCents, state),
                     money(change.takeBackWonCents, state));
    if (change.unbooked > 0)
        text += QCoreApplication::translate("TicketReport",
                                            "\r\nNot booked yet: %1 of its draws and tips; Book books them.")
                    .arg(change.unbooked);
    return text;
}

// Says "is changed" without looking at result.stored, so it fits a result whose change is in the
// store.
QString changed(qint64 ticketId, const TicketActResult& result, const AppState& state)
{
    QString text = QCoreApplication::translate("TicketReport", "Ticket %1 is changed.").arg(ticketId);
    if (result.booking.changed > 0)
        text += QLatin1Char(' ') + BookingReport::booked(result.booking.changed, result.booking.stakedCents,
                                                         result.booking.wonCents, state);
    return text;
}

} // namespace TicketReport
