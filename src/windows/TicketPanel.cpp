// SPDX-License-Identifier: MIT
#include "windows/TicketPanel.h"

#include "context/ListedLines.h"
#include "context/modKestrowMsg.h"
#include "data/DrawStore.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "play/CheckReport.h"
#include "play/TicketBooking.h"
#include "play/TicketLife.h"
#include "play/TicketOverview.h"
#include "windows/Look.h"
#include "windows/TicketForm.h"
#include "windows/TicketListModel.h"
#include "windows/TicketResultModel.h"

#include <QAction>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// Shows the tickets in one table, the chosen ticket's results in a second, and a form beside or
// below them. refresh reads the tickets, counts a first part of their bookings, selects the former
// ticket again and checks it; the remaining rows are counted in parts from zero-delay timers, so
// the window stays responsive between them. The choice is kept as a ticket id in m_selected, not
// as a row, because a refresh rebuilds the list and rows may shift.
TicketPanel::TicketPanel(WindowEnv env, DrawStore& store, QWidget* parent)
    : QWidget(parent), m_env(env), m_store(store)
{
    setObjectName(QStringLiteral("fraTickets"));
    const AppState& state = m_env.ctx.state;
    // The order matters: buildControls puts these models into the tables, and newTicket already
    // uses the tables, the buttons and the form.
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
    // One Tab stop, its rows walked with the arrows, as every other table.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Fixed heights: nothing measures the rows, so years of results show at once.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    // Column widths are measured on a limited number of rows, so their cost does not grow with the
    // list.
    table->horizontalHeader()->setResizeContentsPrecision(50);
    // A win's red reads on light and dark palettes alike.
    Look::readableMarks(table);
    return table;
}

void TicketPanel::resizeEvent(QResizeEvent* event)
{
    // The tables beside the ticket, where the page is wide enough for both; else the ticket below
    // them, so that no table is narrower than its columns (a large desktop font).
    int columns = 0;
    const QAbstractItemView* view = m_grdTickets; // where the measure is public
    // A column needs the wider of its cells and its heading.
    for (int c = 0; c < m_grdTickets->model()->columnCount(); ++c)
        columns += std::max(view->sizeHintForColumn(c), m_grdTickets->horizontalHeader()->sectionSizeHint(c));
    const QMargins margins = layout()->contentsMargins();
    // Example: columns 600, scroll bar 16, frame 1 on each side, handle 5, form 300 and margins 9
    // and 9 make 941. A page 941 wide puts the form beside the tables, one of 940 puts it below.
    const int beside = columns + m_grdTickets->verticalScrollBar()->sizeHint().width() +
                       2 * m_grdTickets->frameWidth() + m_split->handleWidth() + m_formArea->sizeHint().width() +
                       margins.left() + margins.right();
    const Qt::Orientation orientation = event->size().width() >= beside ? Qt::Horizontal : Qt::Vertical;
    // Sizes are set only the first time and when the orientation changes; doing it on each resize
    // would undo the line the player has moved.
    if (m_split->orientation() != orientation || !m_splitPlaced) {
        m_split->setOrientation(orientation);
        // The lists take the most of the page; the ticket below them scrolls in what is left, and the
        // player can move the line between them.
        const int length = orientation == Qt::Horizontal ? event->size().width() : event->size().height();
        // Beside the lists the form gets its preferred width, below them a third of the height: of
        // 900, the lists take 600 and the form 300.
        const int form = orientation == Qt::Horizontal ? m_formArea->sizeHint().width() : length / 3;
        m_split->setSizes({length - form, form});
        m_splitPlaced = true;
    }
    QWidget::resizeEvent(event);
}

void TicketPanel::buildControls()
{
    m_grdTickets = newTable("grdTickets", tr("Tickets"));
    m_grdTickets->setModel(m_tickets);
    // Delete in the list asks to delete the chosen ticket, as the button does.
    auto* deleteKey = new QAction(m_grdTickets);
    deleteKey->setObjectName(QStringLiteral("actDeleteTicket"));
    deleteKey->setShortcut(QKeySequence::Delete);
    // The key works only while the table itself has the focus, so Delete still edits text in the
    // form's fields.
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    m_grdTickets->addAction(deleteKey);
    // With no ticket chosen the key does nothing, where deleteTicket would bring up a message.
    connect(deleteKey, &QAction::triggered, this, [this] {
        if (m_selected)
            deleteTicket();
    });
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would not hear this one.
    connect(m_grdTickets->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TicketPanel::selectionChanged);
    m_grdResults = newTable("grdTicketResults", tr("Results of the tickets"));
    m_grdResults->setModel(m_results);
    // The status label is created further down; the lambda reads the member only when the signal
    // arrives.
    connect(m_results, &TicketResultModel::pageUnread, this, [this](const QString& error) {
        m_lblStatus->setText(tr("Some results cannot be read: ") + error);
    });

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblTicketStatus"));
    m_lblStatus->setAccessibleName(tr("Status"));
    m_lblStatus->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lblStatus, 1);
    m_cmdBook = new QPushButton(tr("&Book"), this);
    m_cmdBook->setObjectName(QStringLiteral("cmdBookTickets"));
    m_cmdBook->setToolTip(tr("Books the checked draws of the chosen ticket, or of all tickets, "
                             "into the Bankroll"));
    m_cmdBook->setEnabled(false);
    connect(m_cmdBook, &QPushButton::clicked, this, &TicketPanel::bookTickets);
    m_cmdSummary = new QPushButton(tr("S&ummary"), this);
    m_cmdSummary->setObjectName(QStringLiteral("cmdTicketSummary"));
    m_cmdSummary->setToolTip(tr("The bookings' totals per year and ticket"));
    connect(m_cmdSummary, &QPushButton::clicked, this, &TicketPanel::showSummary);
    bottom->addWidget(m_cmdBook);
    bottom->addWidget(m_cmdSummary);

    m_form = new TicketForm(m_env, this);
    // enableActions finds the Change, End and Delete buttons by these object names. A name changed
    // only here would leave its button out of the enabling, without any error.
    const QList<QPushButton*> buttons = m_form->addButtonRow(
        {{"cmdNewTicket", QT_TRANSLATE_NOOP("TicketForm", "&New"), [this] { newTicket(); }},
         {"cmdAddTicket", QT_TRANSLATE_NOOP("TicketForm", "Add Ti&cket"), [this] { addTicket(); }},
         {"cmdChangeTicket", QT_TRANSLATE_NOOP("TicketForm", "Chan&ge"), [this] { changeTicket(); }},
         {"cmdEndTicket", QT_TRANSLATE_NOOP("TicketForm", "&End"), [this] { endTicket(); }},
         {"cmdDeleteTicket", QT_TRANSLATE_NOOP("TicketForm", "&Delete"), [this] { deleteTicket(); }}});

    auto* tables = new QVBoxLayout;
    tables->addWidget(m_grdTickets, 1);
    tables->addWidget(m_grdResults, 1);
    tables->addLayout(bottom);
    auto* lists = new QWidget(this);
    lists->setObjectName(QStringLiteral("fraTicketLists"));
    lists->setAccessibleName(tr("Tickets and results"));
    tables->setContentsMargins(0, 0, 0, 0);
    lists->setLayout(tables);
    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("splTickets"));
    m_split->setAccessibleName(tr("Tickets and the ticket"));
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(lists);
    m_formArea = Look::scrolledDown(m_form, this);
    m_split->addWidget(m_formArea);
    m_split->setStretchFactor(0, 1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_split);

    // Tab goes from the tickets to the results, through the form's fields and on to its buttons.
    // The pairs are linked front to back, since each call places the second widget right after the
    // first.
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
    // Opens the store when an act needs it and says so if that fails. refresh and countMore only
    // test isOpen, so merely showing the page brings up no message.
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
            m_lblStatus->setText(tr("No tickets shown: the draw database cannot be used."));
            return;
        }
        const TicketOverviewList overview = TicketOverview::read(m_store);
        if (!overview.ticketsError.isEmpty()) {
            // What was shown stays: a failed read is no empty list.
            m_lblStatus->setText(tr("The tickets cannot be read: ") + overview.ticketsError);
            return;
        }
        QStringList notes = overview.unreadable;
        // This empties the table's selection without a signal; m_selected still holds the id and
        // reselect below restores the row.
        m_tickets->setTickets(overview.rows);
        // The first tickets are counted before the list shows, the rest a part at a time after it.
        ++m_countRun;
        m_countFrom = 0;
        m_countStarted = false;
        m_countUntil = TicketOverview::newestDraw(m_store);
        // Unread is not "nothing to book": said in the status line.
        if (const QString unread = countSome(); !unread.isEmpty())
            notes.prepend(tr("The bookings cannot be read: ") + unread);
        // After the first count, so that the amounts it filled in are part of the measure.
        m_grdTickets->resizeColumnsToContents();
        // 0 stands for no ticket. A ticket that has gone from the list is not found either, and
        // reselect then clears the choice.
        reselect(m_selected.value_or(0));
        // Comes after reselect, which may have dropped the choice; showResults then just clears
        // the results.
        if (!showResults())
            notes.prepend(tr("The draws cannot be read: ") + m_store.lastError());
        enableActions();
        // Without notes the status line is left alone. Acts that call refresh write their own text
        // after it, or a note would cover it.
        if (!notes.isEmpty())
            m_lblStatus->setText(notes.join(QLatin1Char('\n')));
    });
}

QString TicketPanel::countSome()
{
    // A working copy: the store's counts go into it, and setCounted carries the finished part over
    // to the model.
    QList<TicketListRow> rows = m_tickets->tickets();
    const qsizetype from = m_countFrom;
    if (from >= rows.size())
        return {};
    // Before the list shows only what costs next to nothing; the rest once the window is there.
    const qsizetype to = m_countFrom == 0 && !m_countStarted ? TicketOverview::firstCountEnd(rows, m_countUntil)
                                                             : TicketOverview::countEnd(rows, from, m_countUntil);
    // Set even if the first part turns out empty. m_countFrom is then still 0, and without this
    // flag the next call would ask for the same empty first part again.
    m_countStarted = true;
    if (to == from) {
        askToCountMore();
        return {};
    }
    if (const QString error = TicketOverview::count(m_store, rows, from, to); !error.isEmpty()) {
        // Moves the start to the end of the list, so this run counts nothing more. The next
        // refresh begins afresh; until then the uncounted rows keep an empty Unbooked cell.
        m_countFrom = rows.size();
        return error;
    }
    m_tickets->setCounted(rows, int(from), int(to));
    // The next part starts where this one ended: after rows 0 to 19, with an exclusive end of 20,
    // it starts at 20.
    m_countFrom = to;
    if (to < rows.size())
        askToCountMore();
    return {};
}

void TicketPanel::askToCountMore()
{
    // The timer fires once control is back in the event loop. The run number is captured by value,
    // so a part queued before a newer refresh finds a different number and does nothing. With the
    // panel as context object, the call is also dropped if the panel is destroyed first.
    QTimer::singleShot(0, this, [this, run = m_countRun] {
        if (run == m_countRun)
            countMore();
    });
}

void TicketPanel::countMore()
{
    Procedure p(QStringLiteral("TicketPanel.countMore"), m_env.ctx.reporter);
    p.step([&] {
        if (!m_store.isOpen())
            return;
        if (const QString unread = countSome(); !unread.isEmpty())
            m_lblStatus->setText(tr("The bookings cannot be read: ") + unread);
        // The last part is in, or counting stopped on an error: the widths are measured once more,
        // as later amounts can be wider than the first ones.
        if (m_countFrom >= m_tickets->rowCount())
            m_grdTickets->resizeColumnsToContents();
        // Each part can settle whether there is anything to book.
        enableActions();
    });
}

bool TicketPanel::showResults()
{
    // No choice, or one no longer listed, is not a failure: the results are cleared and the answer
    // is true.
    const int row = m_selected ? m_tickets->rowOf(*m_selected) : -1;
    if (row < 0) {
        m_results->clear();
        return true;
    }
    // Only the chosen ticket is checked, and its rows a page at a time.
    if (!m_results->show(m_store, m_tickets->tickets()[row].ticket, m_env.ctx.svc.clock.today()))
        return false;
    // The check's totals go back into the list, where they take the place of the booked amounts in
    // that row.
    m_tickets->setChecked(row, m_results->results().totals());
    m_grdResults->resizeColumnsToContents();
    return true;
}

void TicketPanel::enableActions()
{
    // 0 means every ticket counts. A row not counted yet is taken as bookable, so the button is
    // not disabled too early. Example: of two counted tickets with 0 and 3 unbooked draws, Book is
    // enabled with none chosen and disabled once the first is chosen.
    const qint64 only = m_selected.value_or(0);
    bool any = false;
    for (const TicketListRow& row : m_tickets->tickets())
        any = any || ((row.unbooked > 0 || !row.counted) && (only == 0 || row.ticket.id == only));
    m_cmdBook->setEnabled(any);
    // Change, End and Delete act on the ticket chosen in the list; End only on one that can be ended.
    const int row = m_selected ? m_tickets->rowOf(*m_selected) : -1;
    for (const char* name : {"cmdChangeTicket", "cmdDeleteTicket"})
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
            button->setEnabled(row >= 0);
    // Asks the same rule as endTicket, so button and act agree. The row test has to come first,
    // because row -1 must not index the list.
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
    // The signal goes last, when this page already lists the new state.
    m_env.host.bankrollChanged();
    refresh();
    Q_EMIT bookingsChanged();
}

void TicketPanel::reselect(qint64 id)
{
    const int row = m_tickets->rowOf(id);
    if (row < 0) {
        // The explicit reset is needed: if nothing was selected, as after a model reset,
        // clearSelection changes nothing and selectionChanged does not run.
        m_grdTickets->clearSelection();
        m_selected.reset();
        return;
    }
    // The form keeps what the player is typing: only a choice in the list fills it.
    m_reselecting = true;
    // selectionChanged runs inside this call, so the flag needs to hold only around it.
    m_grdTickets->selectRow(row);
    m_reselecting = false;
}

void TicketPanel::selectionChanged()
{
    const QModelIndexList rows = m_grdTickets->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        // Reached when a selected row is cleared, for example by newTicket; the form is not
        // touched here.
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
    // Only on a real choice: this overwrites what the form held.
    m_form->showTicket(t);
    if (!showResults())
        m_lblStatus->setText(tr("The draws cannot be read: ") + m_store.lastError());
}

void TicketPanel::newTicket()
{
    // A selected row is cleared through selectionChanged, which empties the results too. The lines
    // after it also cover the case that nothing was selected and no signal came.
    m_grdTickets->clearSelection();
    m_selected.reset();
    enableActions();
    m_form->clear();
}
