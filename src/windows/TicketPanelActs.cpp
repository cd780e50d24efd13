// SPDX-License-Identifier: MIT
// The acts on the chosen ticket, and the bookings' summary: each a question where money moves, the
// work done in play, and the page shown anew.
#include "windows/TicketPanel.h"

#include "context/ListedLines.h"
#include "context/modKestrowMsg.h"
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "play/BookingReport.h"
#include "play/Summary.h"
#include "play/TicketBooking.h"
#include "play/TicketLife.h"
#include "play/TicketReport.h"
#include "windows/TicketForm.h"
#include "windows/TicketListModel.h"
#include "windows/frmSummary.h"

#include <QLabel>
#include <QTableView>

// Carries out the page's acts: adding, changing, ending, deleting and booking tickets and showing
// the summary. Each runs in a Procedure step and returns early when the choice, the form or the
// store does not allow it. Acts that can move bookings also hand over the Bankroll totals and a
// callback that saves them. The page is rebuilt before the status text is set, so that the outcome
// is what stays on show. The chosen ticket is a copy, which outlives the rebuilt list.
std::optional<Ticket> TicketPanel::selectedTicket(const QString& action)
{
    const int row = m_selected ? m_tickets->rowOf(*m_selected) : -1;
    if (row < 0) {
        say(QStringLiteral("msgNoTicketSelected"),
            QStringLiteral("Choose the ticket to %1 in the list first.").arg(action),
            MsgBox::OKOnly | MsgBox::Information);
        return std::nullopt;
    }
    return m_tickets->tickets()[row].ticket;
}

void TicketPanel::addTicket()
{
    Procedure p(QStringLiteral("TicketPanel.addTicket"), m_env.ctx.reporter);
    p.step([&] {
        // The form has already told the player what is wrong when it returns none, so nothing more
        // is said here.
        const std::optional<Ticket> t = m_form->ticket();
        if (!t || !storeReady())
            return;
        TicketStore store(m_store);
        const qint64 id = store.add(Tickets::stored(*t));
        // The store answers 0 for a ticket it could not add.
        if (id == 0) {
            say(QStringLiteral("msgTicketNotStored"),
                QStringLiteral("The ticket cannot be stored: ") + store.lastError(),
                MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        // Set before refresh, whose reselect then picks the new ticket; set afterwards, the former
        // choice would stay selected.
        m_selected = id;
        refresh();
        m_lblStatus->setText(QStringLiteral("Ticket %1 is stored.").arg(id));
    });
}

void TicketPanel::changeTicket()
{
    Procedure p(QStringLiteral("TicketPanel.changeTicket"), m_env.ctx.reporter);
    p.step([&] {
        const std::optional<Ticket> selected = selectedTicket(QStringLiteral("change"));
        if (!selected)
            return;
        std::optional<Ticket> t = m_form->ticket();
        if (!t || !storeReady())
            return;
        // The form supplies the fields, the list the identity: the change goes to the chosen
        // ticket whatever id the form returned.
        t->id = selected->id;
        // An ended open ticket stays ended; one given a length runs for it.
        if (t->isOpen())
            t->ended = selected->ended;
        // Tested here, after the id and the end date were filled in, because the form could not
        // judge the combined ticket.
        if (const QString why = Tickets::whyNot(*t); !why.isEmpty()) {
            say(QStringLiteral("msgBadTicket"), why, MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        QString why;
        // Taken before anything is changed. Its answer decides whether the player is asked and,
        // after the change, whether the Bankroll's other views are told.
        const std::optional<TicketChange> change = TicketLife::preview(m_store, listedTickets(), *t, &why);
        if (!change) {
            modKestrowMsg::msgBookingsUnread(m_env.ctx, why);
            return;
        }
        // Bookings that move say so first: the player sees what the Bankroll will show.
        if (change->movesBankroll() &&
            say(QStringLiteral("msgChangeTicket"),
                TicketReport::changeQuestion(t->id, *change, m_env.ctx.state),
                MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2) != MsgBox::Yes)
            return;
        const TicketActResult result =
            TicketLife::change(m_store, listedTickets(), *t, m_env.ctx.svc.clock.now(),
                               m_env.data.BankrollTotals, [this] { return m_env.host.saveBankroll(); });
        // Stored and ok are separate answers. Not stored ends here with the page as it was; stored
        // but not ok goes on, so the page shows the changed ticket before the booking failure is
        // reported.
        if (!result.stored) {
            say(QStringLiteral("msgTicketNotStored"),
                QStringLiteral("The ticket cannot be changed: ") + result.error,
                MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        if (change->movesBankroll())
            bankrollMoved();
        else
            refresh();
        m_lblStatus->setText(TicketReport::changed(t->id, result, m_env.ctx.state));
        // While the host is ending no message box is opened; the status line has the result all
        // the same.
        if (!result.ok && !m_env.host.ending())
            modKestrowMsg::msgBookingFailed(m_env.ctx, result.error);
    });
}

void TicketPanel::endTicket()
{
    Procedure p(QStringLiteral("TicketPanel.endTicket"), m_env.ctx.reporter);
    p.step([&] {
        const std::optional<Ticket> t = selectedTicket(QStringLiteral("end"));
        if (!t)
            return;
        // Read once, so that the test, the stored end and the sentence in the status line speak of
        // the same day even across midnight.
        const QDate today = m_env.ctx.svc.clock.today();
        const auto dates = [this](QDate d) { return dateText(d); };
        // The button is enabled by the same rule, but the day may have turned since then.
        if (const QString why = TicketLife::whyNotEnd(*t, today, dates); !why.isEmpty()) {
            say(QStringLiteral("msgTicketEnds"), why, MsgBox::OKOnly | MsgBox::Information);
            return;
        }
        if (!storeReady())
            return;
        QString why;
        if (!TicketLife::end(m_store, *t, today, dates, &why)) {
            say(QStringLiteral("msgTicketNotStored"), QStringLiteral("The ticket cannot be ended: ") + why,
                MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        refresh();
        m_lblStatus->setText(
            QStringLiteral("Ticket %1 is ended: it plays no draw after %2.").arg(t->id).arg(dateText(today)));
    });
}

void TicketPanel::deleteTicket()
{
    Procedure p(QStringLiteral("TicketPanel.deleteTicket"), m_env.ctx.reporter);
    p.step([&] {
        const std::optional<Ticket> t = selectedTicket(QStringLiteral("delete"));
        if (!t || !storeReady())
            return;
        QString why;
        const std::optional<TicketBookings> booked = TicketLife::bookingsOf(m_store, t->id, &why);
        // No value means the bookings could not be read, which is not the same as a count of 0.
        // The act stops, since it could not tell which question to ask.
        if (!booked) {
            modKestrowMsg::msgBookingsUnread(m_env.ctx, why);
            return;
        }
        // Played bookings are history: keeping them is the default, taking them back a choice.
        TicketLife::Bookings bookings = TicketLife::Bookings::Keep;
        if (booked->count == 0) {
            // The second button is the default, so pressing Enter at once deletes nothing.
            if (say(QStringLiteral("msgDeleteTicket"),
                    QStringLiteral("Delete ticket %1, first draw %2?").arg(t->id).arg(dateText(t->first)),
                    MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2) != MsgBox::Yes)
                return;
        } else {
            const int answer = say(QStringLiteral("msgDeleteTicket"),
                                   TicketReport::deleteQuestion(*t, *booked, m_env.ctx.state),
                                   MsgBox::YesNoCancel | MsgBox::Question | MsgBox::DefaultButton1);
            // Yes and No both delete the ticket: Yes keeps its bookings, No takes them back. Any
            // other answer, such as Cancel, leaves ticket and bookings alone.
            if (answer != MsgBox::Yes && answer != MsgBox::No)
                return;
            if (answer == MsgBox::No)
                bookings = TicketLife::Bookings::TakeBack;
        }
        const TicketActResult result = TicketLife::remove(m_store, t->id, bookings, m_env.data.BankrollTotals,
                                                          [this] { return m_env.host.saveBankroll(); });
        // The form still shows the deleted ticket, so it is emptied and the choice dropped before
        // the refresh below. If the ticket was not deleted, choice and form stay.
        if (result.stored) {
            m_selected.reset();
            newTicket();
        }
        // Also done after a failure, because some of the bookings may have been taken back before
        // it. The count is the one read before the deletion.
        if (booked->count > 0)
            bankrollMoved();
        else
            refresh();
        m_lblStatus->setText(TicketReport::deleted(t->id, result, m_env.ctx.state));
        // Two failures are told apart: with the bookings in order it is the deletion itself that
        // failed, otherwise taking back the bookings did and the ticket was kept.
        if (!result.ok && !m_env.host.ending())
            say(QStringLiteral("msgTicketNotStored"),
                (result.booking.ok
                     ? QStringLiteral("The ticket cannot be deleted: ")
                     : QStringLiteral("The ticket is not deleted: its bookings could not all be "
                                      "taken back.\r\n")) +
                    result.error,
                MsgBox::OKOnly | MsgBox::Exclamation);
    });
}

void TicketPanel::bookTickets()
{
    Procedure p(QStringLiteral("TicketPanel.bookTickets"), m_env.ctx.reporter);
    p.step([&] {
        if (!storeReady())
            return;
        // 0 for the ticket id asks for the draws of every ticket.
        const TicketBookingResult result = TicketBooking::bookTickets(
            m_store, m_selected.value_or(0), m_env.ctx.svc.clock.now(), m_env.data.BankrollTotals,
            [this] { return m_env.host.saveBankroll(); });
        // Called whether or not the booking succeeded, so the page shows what the store holds now.
        bankrollMoved();
        QString status =
            BookingReport::booked(result.changed, result.stakedCents, result.wonCents, m_env.ctx.state);
        if (result.unbookable > 0)
            status +=
                QStringLiteral(" %1 ticket draws were not booked: their amounts are too large to add up.")
                    .arg(result.unbookable);
        // On failure this sentence replaces the whole status, the note on unbooked draws included.
        if (!result.ok) {
            status = BookingReport::notMadeSentence(result.outcome);
            // The error holds one entry per line; it is split so that the list can be capped, then
            // joined again with the closing sentence below it.
            if (!m_env.host.ending())
                modKestrowMsg::msgBookingFailed(
                    m_env.ctx, ListedLines::capped(m_env.ctx, QStringLiteral("TicketPanel.bookTickets"),
                                                   result.error.split(QLatin1Char('\n')))
                                       .join(QStringLiteral("\r\n")) +
                                   QStringLiteral("\r\n") + status);
        }
        m_lblStatus->setText(status);
    });
}

void TicketPanel::showSummary()
{
    Procedure p(QStringLiteral("TicketPanel.showSummary"), m_env.ctx.reporter);
    p.step([&] {
        if (!storeReady())
            return;
        const Fetched<QList<BookingTotals>> years = Summary::years(m_store);
        // If the years cannot be read, the tickets are not fetched and the years' error is carried
        // over. The one test below therefore covers both, and past it both lists can be
        // dereferenced.
        const Fetched<QList<BookingTotals>> tickets = years.ok() ? Summary::tickets(m_store) : years;
        if (!tickets.ok()) {
            say(QStringLiteral("msgNoSummary"), QStringLiteral("The bookings cannot be read: ") + tickets.error().text,
                MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        auto* dialog = new frmSummary(m_env, *years, *tickets, this);
        dialog->open();
    });
}
