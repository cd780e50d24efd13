// SPDX-License-Identifier: MIT
#include "windows/TicketPanel.h"

#include "context/ListedLines.h"
#include "context/modKestrowMsg.h"
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "play/BookingReport.h"
#include "play/CheckReport.h"
#include "play/Summary.h"
#include "play/TicketBooking.h"
#include "play/TicketLife.h"
#include "play/TicketOverview.h"
#include "play/TicketReport.h"
#include "windows/Look.h"
#include "windows/TicketForm.h"
#include "windows/TicketListModel.h"
#include "windows/TicketResultModel.h"
#include "windows/frmSummary.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

TicketPanel::TicketPanel(WindowEnv env, DrawStore& store, QWidget* parent)
    : QWidget(parent), m_env(env), m_store(store)
{
    setObjectName(QStringLiteral("fraTickets"));
    const AppState& state = m_env.ctx.state;
    m_tickets = new TicketListModel(state.locale, state.ShortDateFormat, this);
    m_results = new TicketResultModel(state.locale, state.ShortDateFormat, this);
    buildControls();
    newTicket();
}

QTableView* TicketPanel::newTable(const char* name, const QString& accessibleName)
{
    auto* table = new QTableView(this);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Fixed heights: nothing measures the rows, so years of results show at once.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setResizeContentsPrecision(50);
    return table;
}

void TicketPanel::resizeEvent(QResizeEvent* event)
{
    // The tables beside the ticket, where the page is wide enough for both; else the ticket below
    // them, so that no table is narrower than its columns (a large desktop font).
    int columns = 0;
    const QAbstractItemView* view = m_grdTickets; // where the measure is public
    for (int c = 0; c < m_grdTickets->model()->columnCount(); ++c)
        columns += std::max(view->sizeHintForColumn(c), m_grdTickets->horizontalHeader()->sectionSizeHint(c));
    const int beside = columns + m_grdTickets->verticalScrollBar()->sizeHint().width() +
                       2 * m_grdTickets->frameWidth() + m_layout->spacing() + m_formArea->sizeHint().width() +
                       m_layout->contentsMargins().left() + m_layout->contentsMargins().right();
    const QBoxLayout::Direction direction =
        event->size().width() >= beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_layout->direction() != direction)
        m_layout->setDirection(direction);
    QWidget::resizeEvent(event);
}

void TicketPanel::buildControls()
{
    m_grdTickets = newTable("grdTickets", QStringLiteral("Tickets"));
    m_grdTickets->setModel(m_tickets);
    connect(m_grdTickets->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TicketPanel::selectionChanged);
    m_grdResults = newTable("grdTicketResults", QStringLiteral("Results of the tickets"));
    m_grdResults->setModel(m_results);
    connect(m_results, &TicketResultModel::pageUnread, this, [this](const QString& error) {
        m_lblStatus->setText(QStringLiteral("Some results cannot be read: ") + error);
    });

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblTicketStatus"));
    m_lblStatus->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lblStatus, 1);
    m_cmdBook = new QPushButton(QStringLiteral("&Book"), this);
    m_cmdBook->setObjectName(QStringLiteral("cmdBookTickets"));
    m_cmdBook->setToolTip(QStringLiteral("Books the checked draws of the chosen ticket, or of all tickets, "
                                         "into the Bankroll"));
    m_cmdBook->setEnabled(false);
    connect(m_cmdBook, &QPushButton::clicked, this, &TicketPanel::bookTickets);
    m_cmdSummary = new QPushButton(QStringLiteral("S&ummary"), this);
    m_cmdSummary->setObjectName(QStringLiteral("cmdTicketSummary"));
    m_cmdSummary->setToolTip(QStringLiteral("The bookings' totals per year and ticket"));
    connect(m_cmdSummary, &QPushButton::clicked, this, &TicketPanel::showSummary);
    bottom->addWidget(m_cmdBook);
    bottom->addWidget(m_cmdSummary);

    m_form = new TicketForm(m_env, this);
    const QList<QPushButton*> buttons =
        m_form->addButtonRow({{"cmdNewTicket", "&New", [this] { newTicket(); }},
                              {"cmdAddTicket", "Add Ti&cket", [this] { addTicket(); }},
                              {"cmdChangeTicket", "Chan&ge", [this] { changeTicket(); }},
                              {"cmdEndTicket", "&End", [this] { endTicket(); }},
                              {"cmdDeleteTicket", "&Delete", [this] { deleteTicket(); }}});

    auto* tables = new QVBoxLayout;
    tables->addWidget(m_grdTickets, 1);
    tables->addWidget(m_grdResults, 2);
    tables->addLayout(bottom);
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->addLayout(tables, 1);
    m_formArea = Look::scrolledDown(m_form, this);
    m_layout->addWidget(m_formArea);

    const QList<QWidget*> order = QList<QWidget*>{m_grdTickets, m_grdResults} + m_form->tabStops() +
                                  QList<QWidget*>(buttons.begin(), buttons.end());
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

int TicketPanel::say(const QString& name, const QString& text, int style)
{
    return modKestrowMsg::msgCheck(m_env.ctx, name, text, style);
}

QString TicketPanel::dateText(QDate date) const
{
    return CheckReport::date(date, m_env.ctx.state.ShortDateFormat, m_env.ctx.state.locale);
}

bool TicketPanel::storeReady()
{
    if (m_store.isOpen() || m_store.open())
        return true;
    modKestrowMsg::msgNoDrawStore(
        m_env.ctx,
        ListedLines::capped(m_env.ctx, QStringLiteral("TicketPanel.storeReady"), m_store.lastError()));
    return false;
}

void TicketPanel::refresh()
{
    Procedure p(QStringLiteral("TicketPanel.refresh"), m_env.ctx.reporter);
    p.step([&] {
        if (!m_store.isOpen()) {
            m_lblStatus->setText(QStringLiteral("No tickets shown: the draw database cannot be used."));
            return;
        }
        const TicketOverviewList overview = TicketOverview::list(m_store);
        if (!overview.ticketsError.isEmpty()) {
            // What was shown stays: a failed read is no empty list.
            m_lblStatus->setText(QStringLiteral("The tickets cannot be read: ") + overview.ticketsError);
            return;
        }
        m_unreadable = overview.unreadable;
        QStringList notes = m_unreadable;
        // Unread is not "nothing to book": said in the status line.
        if (!overview.bookingsError.isEmpty())
            notes.prepend(QStringLiteral("The bookings cannot be read: ") + overview.bookingsError);
        m_tickets->setTickets(overview.rows);
        m_grdTickets->resizeColumnsToContents();
        reselect(m_selected.value_or(0));
        if (!showResults())
            notes.prepend(QStringLiteral("The draws cannot be read: ") + m_store.lastError());
        enableActions();
        if (!notes.isEmpty())
            m_lblStatus->setText(notes.join(QLatin1Char('\n')));
    });
}

bool TicketPanel::showResults()
{
    const int row = m_selected ? m_tickets->rowOf(*m_selected) : -1;
    if (row < 0) {
        m_results->clear();
        return true;
    }
    // Only the chosen ticket is checked, and its rows a page at a time.
    if (!m_results->show(m_store, m_tickets->tickets()[row].ticket, m_env.ctx.svc.clock.today()))
        return false;
    m_tickets->setChecked(row, m_results->results().totals());
    m_grdResults->resizeColumnsToContents();
    return true;
}

void TicketPanel::enableActions()
{
    const qint64 only = m_selected.value_or(0);
    bool any = false;
    for (const TicketListRow& row : m_tickets->tickets())
        any = any || (row.unbooked > 0 && (only == 0 || row.ticket.id == only));
    m_cmdBook->setEnabled(any);
    // Change, End and Delete act on the ticket chosen in the list; End only on one that can be ended.
    const int row = m_selected ? m_tickets->rowOf(*m_selected) : -1;
    for (const char* name : {"cmdChangeTicket", "cmdDeleteTicket"})
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
            button->setEnabled(row >= 0);
    if (auto* end = findChild<QPushButton*>(QStringLiteral("cmdEndTicket")))
        end->setEnabled(row >= 0 &&
                        TicketLife::whyNotEnd(m_tickets->tickets()[row].ticket, m_env.ctx.svc.clock.today(),
                                              [this](QDate d) { return dateText(d); })
                            .isEmpty());
}

QList<Ticket> TicketPanel::listedTickets() const
{
    QList<Ticket> tickets;
    for (const TicketListRow& row : m_tickets->tickets())
        tickets << row.ticket;
    return tickets;
}

void TicketPanel::bankrollMoved()
{
    m_env.host.bankrollChanged();
    refresh();
    Q_EMIT bookingsChanged();
}

void TicketPanel::reselect(qint64 id)
{
    const int row = m_tickets->rowOf(id);
    if (row < 0) {
        m_grdTickets->clearSelection();
        m_selected.reset();
        return;
    }
    // The form keeps what the player is typing: only a choice in the list fills it.
    m_reselecting = true;
    m_grdTickets->selectRow(row);
    m_reselecting = false;
}

void TicketPanel::selectionChanged()
{
    const QModelIndexList rows = m_grdTickets->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        m_selected.reset();
        m_results->clear();
        enableActions();
        return;
    }
    const Ticket t = m_tickets->tickets()[rows.front().row()].ticket;
    m_selected = t.id;
    enableActions();
    // A refresh shows the results itself, once the list is complete.
    if (m_reselecting)
        return;
    m_form->showTicket(t);
    if (!showResults())
        m_lblStatus->setText(QStringLiteral("The draws cannot be read: ") + m_store.lastError());
}

void TicketPanel::newTicket()
{
    m_grdTickets->clearSelection();
    m_selected.reset();
    enableActions();
    m_form->clear();
}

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
        const std::optional<Ticket> t = m_form->ticket();
        if (!t || !storeReady())
            return;
        TicketStore store(m_store);
        const qint64 id = store.add(Tickets::stored(*t));
        if (id == 0) {
            say(QStringLiteral("msgTicketNotStored"),
                QStringLiteral("The ticket cannot be stored: ") + store.lastError(),
                MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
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
        t->id = selected->id;
        // An ended open ticket stays ended; one given a length runs for it.
        if (t->isOpen())
            t->ended = selected->ended;
        if (const QString why = Tickets::whyNot(*t); !why.isEmpty()) {
            say(QStringLiteral("msgBadTicket"), why, MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        QString why;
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
        const QDate today = m_env.ctx.svc.clock.today();
        const auto dates = [this](QDate d) { return dateText(d); };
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
        if (!booked) {
            modKestrowMsg::msgBookingsUnread(m_env.ctx, why);
            return;
        }
        // Played bookings are history: keeping them is the default, taking them back a choice.
        TicketLife::Bookings bookings = TicketLife::Bookings::Keep;
        if (booked->count == 0) {
            if (say(QStringLiteral("msgDeleteTicket"),
                    QStringLiteral("Delete ticket %1, first draw %2?").arg(t->id).arg(dateText(t->first)),
                    MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2) != MsgBox::Yes)
                return;
        } else {
            const int answer = say(QStringLiteral("msgDeleteTicket"),
                                   TicketReport::deleteQuestion(*t, *booked, m_env.ctx.state),
                                   MsgBox::YesNoCancel | MsgBox::Question | MsgBox::DefaultButton1);
            if (answer != MsgBox::Yes && answer != MsgBox::No)
                return;
            if (answer == MsgBox::No)
                bookings = TicketLife::Bookings::TakeBack;
        }
        const TicketActResult result = TicketLife::remove(m_store, t->id, bookings, m_env.data.BankrollTotals,
                                                          [this] { return m_env.host.saveBankroll(); });
        if (result.stored) {
            m_selected.reset();
            newTicket();
        }
        if (booked->count > 0)
            bankrollMoved();
        else
            refresh();
        m_lblStatus->setText(TicketReport::deleted(t->id, result, m_env.ctx.state));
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
        if (!m_unreadable.isEmpty()) {
            // Booking with a ticket missing would take back what it booked.
            modKestrowMsg::msgBookingFailed(
                m_env.ctx,
                QStringLiteral("Nothing was booked: a ticket cannot be read.\r\n") +
                    ListedLines::capped(m_env.ctx, QStringLiteral("TicketPanel.bookTickets"), m_unreadable)
                        .join(QStringLiteral("\r\n")));
            return;
        }
        const TicketBookingResult result = TicketBooking::bookTickets(
            m_store, listedTickets(), m_selected.value_or(0), m_env.ctx.svc.clock.now(),
            m_env.data.BankrollTotals, [this] { return m_env.host.saveBankroll(); });
        bankrollMoved();
        QString status =
            BookingReport::booked(result.changed, result.stakedCents, result.wonCents, m_env.ctx.state);
        if (result.unbookable > 0)
            status +=
                QStringLiteral(" %1 ticket draws were not booked: their amounts are too large to add up.")
                    .arg(result.unbookable);
        m_lblStatus->setText(status);
        if (!result.ok && !m_env.host.ending())
            modKestrowMsg::msgBookingFailed(m_env.ctx, result.error);
    });
}

void TicketPanel::showSummary()
{
    Procedure p(QStringLiteral("TicketPanel.showSummary"), m_env.ctx.reporter);
    p.step([&] {
        if (!storeReady())
            return;
        QString why;
        const std::optional<QList<BookingTotals>> years = Summary::years(m_store, 0, &why);
        const std::optional<QList<BookingTotals>> tickets =
            years ? Summary::tickets(m_store, 0, &why) : std::nullopt;
        if (!tickets) {
            say(QStringLiteral("msgNoSummary"), QStringLiteral("The bookings cannot be read: ") + why,
                MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        auto* dialog = new frmSummary(m_env, *years, *tickets, this);
        dialog->open();
    });
}
