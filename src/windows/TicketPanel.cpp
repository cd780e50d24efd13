// SPDX-License-Identifier: MIT
#include "windows/TicketPanel.h"

#include "data/Conversions.h"
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "play/CheckReport.h"
#include "play/CheckSetup.h"
#include "play/TicketCheck.h"
#include "run/ListedLines.h"
#include "run/modKestrowMsg.h"
#include "windows/CheckPanel.h"
#include "windows/TicketListModel.h"
#include "windows/TicketResultModel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* label(QWidget* parent, const char* caption, QWidget* buddy)
{
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setBuddy(buddy);
    return l;
}

// The numbers of 1 to 49 in a typed text, each once, in their order; anything else left out.
QList<int> keyNumbers(const QString& text)
{
    QList<int> numbers;
    for (const QString& part :
         text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (ok && n >= 1 && n <= Keypad::Keys && !numbers.contains(n))
            numbers << n;
    }
    return numbers;
}

// How far ahead an open ticket's draws are shown as still to come.
constexpr int OpenTicketLookAheadDays = 6;
} // namespace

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

QWidget* TicketPanel::buildKeypad(QWidget* parent)
{
    auto* keys = new QWidget(parent);
    keys->setObjectName(QStringLiteral("fraTicketKeys"));
    keys->setAccessibleName(QStringLiteral("Numbers of the tip"));
    auto* grid = new QGridLayout(keys);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    // Small keys, as on the check page: the page shares the window with the draw list.
    const QFontMetrics metrics = fontMetrics();
    const QSize size(metrics.horizontalAdvance(QStringLiteral("49")) + 10, metrics.height() + 4);
    QList<QWidget*> widgets;
    for (qint16 n = 1; n <= Keypad::Keys; ++n) {
        auto* key = new QPushButton(QString::number(n), keys);
        key->setObjectName(QStringLiteral("cmdTicketKey_%1").arg(n));
        key->setFocusPolicy(Qt::TabFocus);
        key->setFixedSize(size);
        connect(key, &QPushButton::clicked, this, [this, n] { toggle(n); });
        grid->addWidget(key, (n - 1) / 7, (n - 1) % 7);
        widgets << key;
    }
    m_keypad.setKeys(widgets);
    return keys;
}

QGroupBox* TicketPanel::buildForm()
{
    auto* form = new QGroupBox(QStringLiteral("Ticket"), this);
    form->setObjectName(QStringLiteral("fraTicketForm"));
    auto* layout = new QVBoxLayout(form);

    m_txtTip = new QLineEdit(form);
    m_txtTip->setObjectName(QStringLiteral("txtTicketTip"));
    m_txtTip->setToolTip(QStringLiteral("6 to 26 different numbers from 1 to 49, separated by blanks"));
    connect(m_txtTip, &QLineEdit::textChanged, this, &TicketPanel::typedTipEdited);
    connect(m_txtTip, &QLineEdit::returnPressed, this, &TicketPanel::addTip);
    auto* tipRow = new QHBoxLayout;
    tipRow->addWidget(label(form, "Tip (&1 to 49)", m_txtTip));
    tipRow->addWidget(m_txtTip, 1);
    layout->addLayout(tipRow);

    m_lstTips = new QListWidget(form);
    m_lstTips->setObjectName(QStringLiteral("lstTicketTips"));
    m_lstTips->setAccessibleName(QStringLiteral("The ticket's tips"));
    QWidget* keys = buildKeypad(form);
    m_lstTips->setFixedHeight(keys->sizeHint().height());
    m_lstTips->setMaximumWidth(
        m_lstTips->fontMetrics().horizontalAdvance(QStringLiteral("00 00 00 00 00 00 00")) +
        m_lstTips->frameWidth() * 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* tipsRow = new QHBoxLayout;
    tipsRow->addWidget(keys);
    tipsRow->addWidget(m_lstTips, 1);
    layout->addLayout(tipsRow);

    const struct
    {
        const char* name;
        const char* caption;
        void (TicketPanel::*click)();
    } tipButtons[] = {{"cmdAddTicketTip", "&Add Tip", &TicketPanel::addTip},
                      {"cmdRemoveTicketTip", "Re&move Tip", &TicketPanel::removeTip},
                      {"cmdFavoriteTips", "Fa&vorites", &TicketPanel::addFavoriteTips},
                      {"cmdLottoTip", "\"&6 From 49\"", &TicketPanel::addLottoTip}},
      ticketButtons[] = {{"cmdNewTicket", "&New", &TicketPanel::newTicket},
                         {"cmdAddTicket", "Add Ti&cket", &TicketPanel::addTicket},
                         {"cmdChangeTicket", "Chan&ge", &TicketPanel::changeTicket},
                         {"cmdEndTicket", "&End", &TicketPanel::endTicket},
                         {"cmdDeleteTicket", "&Delete", &TicketPanel::deleteTicket}};
    // Rows of at most three buttons, so that the form stays narrow.
    const auto buttonRow = [&](const auto& buttons) {
        auto* rows = new QGridLayout;
        int i = 0;
        for (const auto& b : buttons) {
            QPushButton* pb = button(form, b.name, b.caption);
            connect(pb, &QPushButton::clicked, this, b.click);
            rows->addWidget(pb, i / 3, i % 3);
            ++i;
        }
        layout->addLayout(rows);
    };
    buttonRow(tipButtons);
    findChild<QPushButton*>(QStringLiteral("cmdFavoriteTips"))
        ->setToolTip(QStringLiteral("Adds the Favorites rows that hold six numbers"));
    findChild<QPushButton*>(QStringLiteral("cmdLottoTip"))
        ->setToolTip(QStringLiteral("Adds the tip shown in the \"6 From 49\" window"));

    m_spnSuperzahl = new QSpinBox(form);
    m_spnSuperzahl->setObjectName(QStringLiteral("spnTicketSuperzahl"));
    // -1 shows as blank: not entered.
    m_spnSuperzahl->setRange(-1, 9);
    m_spnSuperzahl->setSpecialValueText(QStringLiteral(" "));
    m_spnSuperzahl->setToolTip(QStringLiteral("The Superzahl of the ticket, 0 to 9"));
    m_cboDays = new QComboBox(form);
    m_cboDays->setObjectName(QStringLiteral("cboTicketDays"));
    for (const Ticket::Days d : {Ticket::Days::Saturday, Ticket::Days::Wednesday, Ticket::Days::Both})
        m_cboDays->addItem(TicketListModel::daysText(d), static_cast<int>(d));
    m_dtpFirst = new QDateEdit(form);
    m_dtpFirst->setObjectName(QStringLiteral("dtpTicketFirst"));
    m_dtpFirst->setCalendarPopup(true);
    m_dtpFirst->setDisplayFormat(CheckPanel::dateEditPattern(m_env.ctx.state));
    // A draw day that does not fit the first date moves it to the next day the ticket plays.
    connect(m_cboDays, &QComboBox::activated, this, [this] {
        Ticket t;
        t.days = static_cast<Ticket::Days>(m_cboDays->currentData().toInt());
        QDate d = m_dtpFirst->date();
        while (!t.playsOn(d))
            d = d.addDays(1);
        m_dtpFirst->setDate(d);
    });
    m_spnWeeks = new QSpinBox(form);
    m_spnWeeks->setObjectName(QStringLiteral("spnTicketWeeks"));
    m_spnWeeks->setRange(0, Ticket::MaxWeeks);
    m_spnWeeks->setSpecialValueText(QStringLiteral("open"));
    m_spnWeeks->setToolTip(QStringLiteral("1 to 52 weeks, or open until you end the ticket"));
    m_txtStake = new QLineEdit(form);
    m_txtStake->setObjectName(QStringLiteral("txtTicketStake"));
    m_txtStake->setToolTip(QStringLiteral("The stake per row"));
    m_txtStake->setMaximumWidth(m_txtStake->fontMetrics().horizontalAdvance(QStringLiteral("0,000.00")) + 16);

    auto* fields = new QFormLayout;
    fields->addRow(label(form, "Super&zahl", m_spnSuperzahl), m_spnSuperzahl);
    fields->addRow(label(form, "Dra&w days", m_cboDays), m_cboDays);
    fields->addRow(label(form, "Fir&st draw", m_dtpFirst), m_dtpFirst);
    fields->addRow(label(form, "Weeks (&0 = open)", m_spnWeeks), m_spnWeeks);
    fields->addRow(label(form, "Stake &per row", m_txtStake), m_txtStake);
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addLayout(fields);
    buttonRow(ticketButtons);
    layout->addStretch();
    return form;
}

void TicketPanel::buildControls()
{
    m_grdTickets = newTable("grdTickets", QStringLiteral("Tickets"));
    m_grdTickets->setModel(m_tickets);
    connect(m_grdTickets->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TicketPanel::selectionChanged);
    m_grdResults = newTable("grdTicketResults", QStringLiteral("Results of the tickets"));
    m_grdResults->setModel(m_results);

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblTicketStatus"));
    m_lblStatus->setWordWrap(true);
    // Booking tickets and the year's summary have their place here; they are not built yet.
    auto* cmdBook = button(this, "cmdBookTickets", "&Book");
    auto* cmdSummary = button(this, "cmdTicketSummary", "S&ummary");
    for (QPushButton* b : {cmdBook, cmdSummary}) {
        b->setEnabled(false);
        b->setToolTip(QStringLiteral("Not available yet"));
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lblStatus, 1);
    bottom->addWidget(cmdBook);
    bottom->addWidget(cmdSummary);

    auto* tables = new QVBoxLayout;
    tables->addWidget(m_grdTickets, 1);
    tables->addWidget(m_grdResults, 2);
    tables->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(tables, 1);
    layout->addWidget(buildForm());

    QList<QWidget*> order{m_grdTickets, m_grdResults, m_txtTip,
                          findChild<QWidget*>(QStringLiteral("cmdTicketKey_1"))};
    for (const char* name :
         {"lstTicketTips", "cmdAddTicketTip", "cmdRemoveTicketTip", "cmdFavoriteTips", "cmdLottoTip"})
        order << findChild<QWidget*>(QString::fromLatin1(name));
    order << QList<QWidget*>{m_spnSuperzahl, m_cboDays, m_dtpFirst, m_spnWeeks, m_txtStake};
    for (const char* name :
         {"cmdNewTicket", "cmdAddTicket", "cmdChangeTicket", "cmdEndTicket", "cmdDeleteTicket"})
        order << findChild<QWidget*>(QString::fromLatin1(name));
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
    say(QStringLiteral("msgNoDrawStore"),
        QStringLiteral("The tickets cannot be used: the draw database cannot be opened.\r\n") +
            ListedLines::capped(m_env.ctx, QStringLiteral("TicketPanel.storeReady"), m_store.lastError()),
        MsgBox::OKOnly | MsgBox::Exclamation);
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
        TicketStore store(m_store);
        const QList<StoredTicket> stored = store.tickets();
        if (!store.lastError().isEmpty()) {
            // What was shown stays: a failed read is no empty list.
            m_lblStatus->setText(QStringLiteral("The tickets cannot be read: ") + store.lastError());
            return;
        }
        QList<Ticket> tickets;
        QStringList notes;
        for (const StoredTicket& s : stored) {
            QString why;
            if (const std::optional<Ticket> t = Tickets::fromStored(s, &why))
                tickets << *t;
            else
                notes << why;
        }
        QList<TicketListRow> list;
        for (const Ticket& t : tickets) {
            const QList<QDate> dates = t.lastDay().isValid() ? t.drawDates() : QList<QDate>();
            list << TicketListRow{
                .ticket = t, .lastDraw = dates.isEmpty() ? QDate() : dates.last(), .totals = {}};
        }
        QList<TicketResultRow> rows;
        TicketCheck check(tickets);
        const bool read = check.run(m_store, {}, {}, [&](const TicketResult& r) {
            rows << TicketResultRow{.date = r.draw.date,
                                    .ticket = r.ticket.id,
                                    .tip = r.tip,
                                    .numbers = r.ticket.tips[r.tip],
                                    .check = r.check,
                                    .money = r.money,
                                    .missing = false};
            list[r.ticketIndex].totals.add(r.check, r.money);
        });
        const QDate today = m_env.ctx.svc.clock.today();
        bool pendingRead = read;
        for (const Ticket& t : tickets) {
            QList<PendingDraw> pending;
            const QDate until = t.lastDay().isValid() ? QDate() : today.addDays(OpenTicketLookAheadDays);
            pendingRead = TicketCheck::pending(t, m_store, until, pending) && pendingRead;
            for (const PendingDraw& d : pending)
                rows << TicketResultRow{.date = d.date,
                                        .ticket = t.id,
                                        .tip = -1,
                                        .numbers = 0,
                                        .check = {},
                                        .money = {},
                                        .missing = d.missing || d.date <= today};
        }
        if (!pendingRead)
            notes.prepend(QStringLiteral("The draws cannot be read: ") + m_store.lastError());
        m_tickets->setTickets(list);
        m_results->setRows(rows);
        m_grdTickets->resizeColumnsToContents();
        m_grdResults->resizeColumnsToContents();
        reselect(m_selected.value_or(0));
        if (!notes.isEmpty())
            m_lblStatus->setText(notes.join(QLatin1Char('\n')));
    });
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
        return;
    }
    const Ticket& t = m_tickets->tickets()[rows.front().row()].ticket;
    m_selected = t.id;
    if (!m_reselecting)
        showTicket(t);
}

void TicketPanel::showTicket(const Ticket& t)
{
    m_lstTips->clear();
    for (const NumberSet tip : t.tips)
        m_lstTips->addItem(TipChecker::text(tip));
    m_txtTip->clear();
    m_spnSuperzahl->setValue(t.superzahl);
    m_cboDays->setCurrentIndex(m_cboDays->findData(static_cast<int>(t.days)));
    m_dtpFirst->setDate(t.first);
    m_spnWeeks->setValue(t.weeks);
    m_txtStake->setText(CheckReport::amount(t.stakeCents, m_env.ctx.state.locale));
}

void TicketPanel::newTicket()
{
    m_grdTickets->clearSelection();
    m_selected.reset();
    Ticket t;
    t.superzahl = CheckSetup::storedSuperzahl(m_env.ctx.svc.settings, m_env.ctx.reporter).value_or(-1);
    t.first = m_env.ctx.svc.clock.today();
    while (!t.playsOn(t.first))
        t.first = t.first.addDays(1);
    t.weeks = 1;
    t.stakeCents = CheckSetup::stakeCents(m_env.ctx.svc.settings, m_env.ctx.reporter);
    showTicket(t);
}

void TicketPanel::typedTipEdited()
{
    // Each typed number from 1 to 49 is bold on the keypad, whatever else the text holds.
    const QList<int> typed = keyNumbers(m_txtTip->text());
    for (qint16 k = 1; k <= Keypad::Keys; ++k)
        m_keypad.setFontBold(k, typed.contains(k));
}

void TicketPanel::toggle(qint16 number)
{
    QList<int> numbers = keyNumbers(m_txtTip->text());
    if (numbers.contains(number))
        numbers.removeAll(number);
    else if (numbers.size() < TipChecker::MaxNumbers)
        numbers << number;
    std::sort(numbers.begin(), numbers.end());
    m_txtTip->setText(TipChecker::text(TipChecker::setOf(numbers)));
}

bool TicketPanel::appendTips(const QList<NumberSet>& tips)
{
    const int room = Ticket::MaxTips - m_lstTips->count();
    if (tips.size() > room) {
        say(QStringLiteral("msgTooManyTips"),
            QStringLiteral("A ticket holds at most %1 tips; this one has room for %2 more.")
                .arg(Ticket::MaxTips)
                .arg(room),
            MsgBox::OKOnly | MsgBox::Exclamation);
        return false;
    }
    for (const NumberSet tip : tips)
        m_lstTips->addItem(TipChecker::text(tip));
    return true;
}

void TicketPanel::addTip()
{
    QList<int> numbers;
    QString why;
    if (!TipChecker::parseTip(m_txtTip->text(), numbers, why)) {
        say(QStringLiteral("msgBadTip"), why, MsgBox::OKOnly | MsgBox::Exclamation);
        m_txtTip->setFocus();
        return;
    }
    if (appendTips({TipChecker::setOf(numbers)}))
        m_txtTip->clear();
}

void TicketPanel::removeTip()
{
    delete m_lstTips->currentItem();
}

void TicketPanel::addFavoriteTips()
{
    QList<NumberSet> tips;
    for (const CheckTip& tip : CheckSetup::favoriteTips(m_env.data.FavoriteRows))
        tips << tip.numbers;
    if (tips.isEmpty()) {
        say(QStringLiteral("msgNoFavoriteTips"), QStringLiteral("No Favorites row holds six numbers."),
            MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    appendTips(tips);
}

void TicketPanel::addLottoTip()
{
    const std::optional<NumberSet> tip = CheckPanel::lottoTip(m_env.host);
    if (!tip) {
        say(QStringLiteral("msgNoLottoTip"),
            QStringLiteral("The \"6 From 49\" window must be open with a tip drawn."),
            MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    appendTips({*tip});
}

std::optional<Ticket> TicketPanel::formTicket()
{
    // A tip typed and not yet added is part of the ticket.
    if (!m_txtTip->text().trimmed().isEmpty()) {
        const int before = m_lstTips->count();
        addTip();
        if (m_lstTips->count() == before)
            return std::nullopt;
    }
    if (m_spnSuperzahl->value() < 0) {
        say(QStringLiteral("msgNoSuperzahl"),
            QStringLiteral("Please enter the Superzahl of your ticket (0 to 9)."),
            MsgBox::OKOnly | MsgBox::Exclamation);
        m_spnSuperzahl->setFocus();
        return std::nullopt;
    }
    const std::optional<double> stake = Conversions::TypedAmount(m_txtStake->text(), m_env.ctx.state.locale);
    if (!stake || *stake < 0) {
        modKestrowMsg::msgEnterNumeric(m_env.ctx);
        m_txtStake->setFocus();
        return std::nullopt;
    }
    Ticket t;
    for (int i = 0; i < m_lstTips->count(); ++i) {
        QList<int> numbers;
        QString why;
        if (TipChecker::parseTip(m_lstTips->item(i)->text(), numbers, why))
            t.tips << TipChecker::setOf(numbers);
    }
    t.superzahl = m_spnSuperzahl->value();
    t.days = static_cast<Ticket::Days>(m_cboDays->currentData().toInt());
    t.first = m_dtpFirst->date();
    t.weeks = m_spnWeeks->value();
    t.stakeCents = CheckMoney::cents(*stake);
    if (const QString why = Tickets::whyNot(t); !why.isEmpty()) {
        say(QStringLiteral("msgBadTicket"), why, MsgBox::OKOnly | MsgBox::Exclamation);
        return std::nullopt;
    }
    return t;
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
        const std::optional<Ticket> t = formTicket();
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
        std::optional<Ticket> t = formTicket();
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
        TicketStore store(m_store);
        if (!store.update(Tickets::stored(*t))) {
            say(QStringLiteral("msgTicketNotStored"),
                QStringLiteral("The ticket cannot be changed: ") + store.lastError(),
                MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        refresh();
        m_lblStatus->setText(QStringLiteral("Ticket %1 is changed.").arg(t->id));
    });
}

void TicketPanel::endTicket()
{
    Procedure p(QStringLiteral("TicketPanel.endTicket"), m_env.ctx.reporter);
    p.step([&] {
        std::optional<Ticket> t = selectedTicket(QStringLiteral("end"));
        if (!t)
            return;
        if (!t->isOpen() || t->ended.isValid()) {
            say(QStringLiteral("msgTicketEnds"),
                !t->isOpen() ? QStringLiteral("Ticket %1 runs for %2 weeks and ends by itself; only an open "
                                              "ticket is ended.")
                                   .arg(t->id)
                                   .arg(t->weeks)
                             : QStringLiteral("Ticket %1 is ended already.").arg(t->id),
                MsgBox::OKOnly | MsgBox::Information);
            return;
        }
        t->ended = m_env.ctx.svc.clock.today();
        if (t->ended < t->first) {
            say(QStringLiteral("msgTicketEnds"),
                QStringLiteral("Ticket %1 has not begun: its first draw is on %2. Delete it instead.")
                    .arg(t->id)
                    .arg(dateText(t->first)),
                MsgBox::OKOnly | MsgBox::Information);
            return;
        }
        if (!storeReady())
            return;
        TicketStore store(m_store);
        if (!store.end(t->id, t->ended)) {
            say(QStringLiteral("msgTicketNotStored"),
                QStringLiteral("The ticket cannot be ended: ") + store.lastError(),
                MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        refresh();
        m_lblStatus->setText(QStringLiteral("Ticket %1 is ended: it plays no draw after %2.")
                                 .arg(t->id)
                                 .arg(dateText(t->ended)));
    });
}

void TicketPanel::deleteTicket()
{
    Procedure p(QStringLiteral("TicketPanel.deleteTicket"), m_env.ctx.reporter);
    p.step([&] {
        const std::optional<Ticket> t = selectedTicket(QStringLiteral("delete"));
        if (!t)
            return;
        if (say(QStringLiteral("msgDeleteTicket"),
                QStringLiteral("Delete ticket %1, first draw %2?").arg(t->id).arg(dateText(t->first)),
                MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2) != MsgBox::Yes)
            return;
        if (!storeReady())
            return;
        TicketStore store(m_store);
        if (!store.remove(t->id)) {
            say(QStringLiteral("msgTicketNotStored"),
                QStringLiteral("The ticket cannot be deleted: ") + store.lastError(),
                MsgBox::OKOnly | MsgBox::Exclamation);
            return;
        }
        m_selected.reset();
        refresh();
        newTicket();
        m_lblStatus->setText(QStringLiteral("Ticket %1 is deleted.").arg(t->id));
    });
}
