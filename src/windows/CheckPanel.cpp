// SPDX-License-Identifier: MIT
#include "windows/CheckPanel.h"

#include "context/modKestrowMsg.h"
#include "data/Conversions.h"
#include "data/DrawStore.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/Accessible.h"
#include "platform/gui/DateBox.h"
#include "play/CheckReport.h"
#include "play/CheckSession.h"
#include "play/CheckSetup.h"
#include "play/DateForm.h"
#include "windows/CheckModel.h"
#include "windows/HitKeypad.h"
#include "windows/Look.h"
#include "windows/frmBookings.h"
#include "windows/frmMain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

const QString CheckHint =
    QStringLiteral("Choose a draw in the list and press Check Draw, or a period and press Check Period.");

// The columns of words, which give up room when the table is too narrow for every text.
bool wordsColumn(int column)
{
    return column == CheckModel::Numbers || column == CheckModel::Hits || column == CheckModel::Classes;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

CheckPanel::CheckPanel(WindowEnv env, DrawStore& store, SelectedDraw selectedDraw, QWidget* parent)
    : QWidget(parent), m_env(env), m_store(store), m_selectedDraw(std::move(selectedDraw))
{
    setObjectName(QStringLiteral("fraCheck"));
    m_model = new CheckModel(m_env.ctx.state.locale, m_env.ctx.state.ShortDateFormat, this);
    m_session = std::make_unique<CheckSession>(m_env.ctx, m_env.data, m_store);
    m_stakeCents = CheckSetup::stakeCents(m_env.ctx.svc.settings, m_env.ctx.reporter);
    buildControls();
}

CheckPanel::~CheckPanel() = default;

void CheckPanel::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTicket());
    layout->addLayout(buildPeriod());
    layout->addLayout(buildResult(), 1);
    m_lblTotals = new QLabel(this);
    m_lblTotals->setObjectName(QStringLiteral("lblTotals"));
    m_lblTotals->setAccessibleName(QStringLiteral("Totals"));
    m_lblTotals->setWordWrap(true);
    m_lblTotals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_lblTotals);
    layout->addLayout(buildActions());

    // The ticket, the period, the result, then what to do with it.
    const QList<QWidget*> order = {m_spnSuperzahl,
                                   m_txtStake,
                                   m_chkFavorites,
                                   m_chkLotto,
                                   m_txtTip,
                                   child("cmdAddTip"),
                                   m_lstTips,
                                   child("cmdRemoveTip"),
                                   child("cmdCheckDraw"),
                                   m_dtpFrom,
                                   m_dtpTo,
                                   child("cmdCheckPeriod"),
                                   m_grdCheck,
                                   child("cmdBook"),
                                   child("cmdBookings"),
                                   child("cmdPrintCheck")};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    measureColumns();
    enableActions();
    enableBookings();
}

QWidget* CheckPanel::child(const char* name) const
{
    return findChild<QWidget*>(QString::fromLatin1(name));
}

QGroupBox* CheckPanel::buildTicket()
{
    const QLocale& locale = m_env.ctx.state.locale;
    auto* ticket = new QGroupBox(QStringLiteral("Ticket"), this);
    ticket->setObjectName(QStringLiteral("fraTicket"));
    auto* ticketLayout = new QGridLayout(ticket);
    m_spnSuperzahl = new QSpinBox(ticket);
    m_spnSuperzahl->setObjectName(QStringLiteral("spnSuperzahl"));
    // -1 shows as blank: the Superzahl was never entered.
    m_spnSuperzahl->setRange(-1, 9);
    m_spnSuperzahl->setSpecialValueText(QStringLiteral(" "));
    m_spnSuperzahl->setToolTip(QStringLiteral("The Superzahl of your ticket, 0 to 9"));
    m_spnSuperzahl->setValue(
        CheckSetup::storedSuperzahl(m_env.ctx.svc.settings, m_env.ctx.reporter).value_or(-1));
    connect(m_spnSuperzahl, &QSpinBox::valueChanged, this, &CheckPanel::superzahlChanged);
    auto* lblSuperzahl = new QLabel(QStringLiteral("&Superzahl"), ticket);
    lblSuperzahl->setBuddy(m_spnSuperzahl);
    m_txtStake = new QLineEdit(CheckReport::amount(m_stakeCents, locale), ticket);
    m_txtStake->setObjectName(QStringLiteral("txtStake"));
    m_txtStake->setToolTip(QStringLiteral("The stake per row"));
    connect(m_txtStake, &QLineEdit::editingFinished, this, &CheckPanel::stakeEdited);
    auto* lblStake = new QLabel(QStringLiteral("Stake per ro&w"), ticket);
    lblStake->setBuddy(m_txtStake);
    m_txtStake->setMaximumWidth(m_txtStake->fontMetrics().horizontalAdvance(QStringLiteral("0,000.00")) + 16);
    ticketLayout->setColumnStretch(4, 1);
    ticketLayout->addWidget(lblSuperzahl, 0, 0);
    ticketLayout->addWidget(m_spnSuperzahl, 0, 1);
    ticketLayout->addWidget(lblStake, 0, 2);
    ticketLayout->addWidget(m_txtStake, 0, 3);

    m_chkFavorites = new QCheckBox(QStringLiteral("F&avorites"), ticket);
    m_chkFavorites->setObjectName(QStringLiteral("chkFavorites"));
    m_chkFavorites->setChecked(true);
    m_chkLotto = new QCheckBox(QStringLiteral("The tip in \"&6 From 49\""), ticket);
    m_chkLotto->setObjectName(QStringLiteral("chkLotto"));
    m_chkLotto->setChecked(true);
    ticketLayout->addWidget(m_chkFavorites, 1, 0, 1, 2);
    ticketLayout->addWidget(m_chkLotto, 1, 2, 1, 3);

    m_txtTip = new QLineEdit(ticket);
    m_txtTip->setObjectName(QStringLiteral("txtTip"));
    m_txtTip->setToolTip(QStringLiteral("6 to 26 different numbers from 1 to 49, separated by blanks"));
    auto* lblTip = new QLabel(QStringLiteral("Ti&p"), ticket);
    lblTip->setBuddy(m_txtTip);
    auto* cmdAddTip = button(ticket, "cmdAddTip", "A&dd Tip");
    connect(cmdAddTip, &QPushButton::clicked, this, &CheckPanel::addTip);
    connect(m_txtTip, &QLineEdit::returnPressed, this, &CheckPanel::addTip);
    auto* cmdRemoveTip = button(ticket, "cmdRemoveTip", "Remo&ve Tip");
    connect(cmdRemoveTip, &QPushButton::clicked, this, &CheckPanel::removeTip);
    m_lstTips = new QListWidget(ticket);
    m_lstTips->setObjectName(QStringLiteral("lstTips"));
    m_lstTips->setAccessibleName(QStringLiteral("Your tips"));
    m_lstTips->setMaximumHeight(m_lstTips->fontMetrics().height() * 4);
    ticketLayout->addWidget(lblTip, 2, 0);
    ticketLayout->addWidget(m_txtTip, 2, 1, 1, 4);
    ticketLayout->addWidget(cmdAddTip, 2, 5);
    ticketLayout->addWidget(m_lstTips, 3, 1, 1, 4);
    ticketLayout->addWidget(cmdRemoveTip, 3, 5, Qt::AlignTop);
    return ticket;
}

QHBoxLayout* CheckPanel::buildPeriod()
{
    auto* period = new QHBoxLayout;
    auto* cmdCheckDraw = button(this, "cmdCheckDraw", "&Check Draw");
    connect(cmdCheckDraw, &QPushButton::clicked, this, &CheckPanel::checkSelectedDraw);
    m_dtpFrom = new DateBox(QDate(m_env.ctx.svc.clock.today().year(), 1, 1), this);
    m_dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    m_dtpTo = new DateBox(m_env.ctx.svc.clock.today(), this);
    m_dtpTo->setObjectName(QStringLiteral("dtpTo"));
    for (QDateEdit* edit : {m_dtpFrom, m_dtpTo}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(DateForm::pattern(m_env.ctx.state));
    }
    auto* lblFrom = new QLabel(QStringLiteral("Fro&m"), this);
    lblFrom->setBuddy(m_dtpFrom);
    auto* lblTo = new QLabel(QStringLiteral("U&ntil"), this);
    lblTo->setBuddy(m_dtpTo);
    auto* cmdCheckPeriod = button(this, "cmdCheckPeriod", "Check P&eriod");
    connect(cmdCheckPeriod, &QPushButton::clicked, this, &CheckPanel::checkPeriod);
    period->addWidget(cmdCheckDraw);
    period->addSpacing(12);
    period->addWidget(lblFrom);
    period->addWidget(m_dtpFrom);
    period->addWidget(lblTo);
    period->addWidget(m_dtpTo);
    period->addWidget(cmdCheckPeriod);
    period->addStretch();
    return period;
}

QHBoxLayout* CheckPanel::buildResult()
{
    auto* result = new QHBoxLayout;
    m_grdCheck = new QTableView(this);
    m_grdCheck->setObjectName(QStringLiteral("grdCheck"));
    m_grdCheck->setAccessibleName(QStringLiteral("Check result"));
    m_grdCheck->setModel(m_model);
    m_model->setWinColour(Look::readable(QColor(255, 0, 0), m_grdCheck->viewport()));
    m_grdCheck->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdCheck->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grdCheck->setTabKeyNavigation(false);
    m_grdCheck->verticalHeader()->hide();
    // Fixed heights: nothing measures the rows, so a year of draws and tips shows at once.
    m_grdCheck->setWordWrap(false);
    m_grdCheck->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grdCheck->verticalHeader()->setDefaultSectionSize(m_grdCheck->fontMetrics().height() + 6);
    m_grdCheck->horizontalHeader()->setStretchLastSection(true);
    // Sized by the first rows only, so that a long period does not measure every row.
    m_grdCheck->horizontalHeader()->setResizeContentsPrecision(50);
    m_grdCheck->viewport()->installEventFilter(this);
    connect(m_grdCheck->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showEntry(current.row()); });
    connect(m_grdCheck->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CheckPanel::enableActions);
    // Over the empty table: what to do to fill it.
    m_lblCheckHint = new QLabel(CheckHint, m_grdCheck->viewport());
    m_lblCheckHint->setObjectName(QStringLiteral("lblCheckHint"));
    m_lblCheckHint->setWordWrap(true);
    m_lblCheckHint->setAlignment(Qt::AlignCenter);
    m_lblCheckHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    result->addWidget(m_grdCheck, 1);

    m_hits = new HitKeypad(this);
    result->addWidget(Look::scrolledDown(m_hits, this));
    return result;
}

QHBoxLayout* CheckPanel::buildActions()
{
    auto* actions = new QHBoxLayout;
    auto* cmdBook = button(this, "cmdBook", "&Book into Bankroll");
    connect(cmdBook, &QPushButton::clicked, this, &CheckPanel::bookSelected);
    auto* cmdBookings = button(this, "cmdBookings", "Bookin&gs");
    connect(cmdBookings, &QPushButton::clicked, this, &CheckPanel::showBookings);
    auto* cmdPrint = button(this, "cmdPrintCheck", "Print Res&ult");
    connect(cmdPrint, &QPushButton::clicked, this, &CheckPanel::printCheck);
    actions->addWidget(cmdBook);
    actions->addWidget(cmdBookings);
    actions->addWidget(cmdPrint);
    actions->addStretch();
    return actions;
}

std::optional<NumberSet> CheckPanel::lottoTip(WindowHost& host)
{
    auto* lotto = qobject_cast<frmMain*>(host.window(WindowKind::Main));
    if (!lotto)
        return std::nullopt;
    QList<int> red;
    for (qint16 k = 1; k <= Keypad::Keys; ++k)
        if (lotto->keypad().foreColor(k) == Colour::Red)
            red << k;
    if (!TipChecker::whyNoTip(red).isEmpty())
        return std::nullopt;
    return TipChecker::setOf(red);
}

int CheckPanel::say(const QString& name, const QString& text, int style)
{
    return modKestrowMsg::msgCheck(m_env.ctx, name, text, style);
}

void CheckPanel::superzahlChanged(int value)
{
    if (value >= 0)
        CheckSetup::saveSuperzahl(m_env.ctx.svc.settings, m_env.ctx.reporter, value);
}

void CheckPanel::stakeEdited()
{
    const QLocale& locale = m_env.ctx.state.locale;
    const QString text = m_txtStake->text();
    if (const std::optional<qint64> stake = Conversions::TypedCents(text, locale); stake && *stake >= 0) {
        m_stakeCents = *stake;
        CheckSetup::saveStakeCents(m_env.ctx.svc.settings, m_env.ctx.reporter, m_stakeCents);
    } else {
        modKestrowMsg::msgEnterNumeric(m_env.ctx);
    }
    m_txtStake->setText(CheckReport::amount(m_stakeCents, locale));
}

std::optional<int> CheckPanel::superzahl()
{
    return enteredSuperzahl(m_env.ctx, m_spnSuperzahl);
}

std::optional<int> CheckPanel::enteredSuperzahl(AppContext& ctx, QSpinBox* box)
{
    if (box->value() < 0) {
        modKestrowMsg::msgCheck(ctx, QStringLiteral("msgNoSuperzahl"),
                                QStringLiteral("Please enter the Superzahl of your ticket (0 to 9)."),
                                MsgBox::OKOnly | MsgBox::Exclamation);
        box->setFocus();
        return std::nullopt;
    }
    return box->value();
}

void CheckPanel::addTip()
{
    if (const std::optional<NumberSet> tip = typedTip(m_env.ctx, m_txtTip)) {
        m_lstTips->addItem(TipChecker::text(*tip));
        m_txtTip->clear();
    }
}

std::optional<NumberSet> CheckPanel::typedTip(AppContext& ctx, QLineEdit* edit)
{
    QList<int> numbers;
    QString why;
    if (!TipChecker::parseTip(edit->text(), numbers, why)) {
        modKestrowMsg::msgCheck(ctx, QStringLiteral("msgBadTip"), why, MsgBox::OKOnly | MsgBox::Exclamation);
        edit->setFocus();
        return std::nullopt;
    }
    return TipChecker::setOf(numbers);
}

void CheckPanel::removeTip()
{
    delete m_lstTips->currentItem();
}

QList<CheckTip> CheckPanel::tips(bool tell)
{
    QStringList typed;
    for (int t = 0; t < m_lstTips->count(); ++t)
        typed << m_lstTips->item(t)->text();
    return m_session->tips(m_chkFavorites->isChecked(),
                           m_chkLotto->isChecked() ? lottoTip(m_env.host) : std::nullopt, typed, tell);
}

void CheckPanel::checkSelectedDraw()
{
    const std::optional<Draw> draw = m_selectedDraw ? m_selectedDraw() : std::nullopt;
    if (!draw) {
        say(QStringLiteral("msgNoDrawSelected"), QStringLiteral("Please select a draw in the list first."),
            MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    m_session->chooseDraw(*draw);
    runCheck({*draw});
}

void CheckPanel::checkPeriod()
{
    const LongWork work(m_env.host);
    std::optional<QList<Draw>> draws = m_session->period(m_dtpFrom->date(), m_dtpTo->date());
    if (!draws || work.ending())
        return;
    runCheck(*draws);
}

void CheckPanel::runCheck(const QList<Draw>& draws)
{
    const std::optional<int> sz = superzahl();
    if (!sz)
        return;
    const QList<CheckTip> checked = tips(true);
    if (checked.isEmpty())
        return;
    m_model->setCheck(m_session->check(draws, checked, *sz, m_stakeCents),
                      [this](const QDate& date, NumberSet tip) { return m_session->isBooked(date, tip); });
    measureColumns();
    QStringList lines{m_session->covered()};
    lines << CheckReport::totals(*m_model->check(), m_env.ctx.state.locale);
    if (draws.isEmpty())
        lines << QStringLiteral("No draw is stored for this period.");
    Accessible::showValue(m_lblTotals, lines.join(QLatin1Char('\n')));
    if (m_model->rowCount() > 0)
        m_grdCheck->setCurrentIndex(m_model->index(0, 0));
    else
        showEntry(-1);
    enableActions();
}

void CheckPanel::drawSelectionChanged()
{
    enableActions();
}

void CheckPanel::enableActions()
{
    const bool results = m_model->rowCount() > 0;
    child("cmdCheckDraw")->setEnabled(m_selectedDraw && m_selectedDraw());
    // Only what is not booked yet can be booked.
    bool bookable = false;
    if (results)
        for (const QModelIndex& index : m_grdCheck->selectionModel()->selectedRows())
            bookable = bookable || !m_model->booked(index.row());
    child("cmdBook")->setEnabled(bookable);
    child("cmdPrintCheck")->setEnabled(results);
    m_lblCheckHint->setVisible(!results);
    m_grdCheck->setAccessibleDescription(results ? QString() : CheckHint);
}

void CheckPanel::enableBookings()
{
    child("cmdBookings")->setEnabled(m_session->anyBookings().value_or(true));
}

void CheckPanel::showEvent(QShowEvent* event)
{
    // The Tickets page books as well, and the store may have been opened since.
    enableBookings();
    QWidget::showEvent(event);
}

void CheckPanel::measureColumns()
{
    m_contentWidths.clear();
    QHeaderView* header = m_grdCheck->horizontalHeader();
    const QAbstractItemView* view = m_grdCheck; // where the measure is public
    for (int c = 0; c < CheckModel::Columns; ++c)
        m_contentWidths << std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
    fitColumns();
}

// Every column at its texts' width while the table is wide enough; else the columns of words share what
// the others leave, in proportion, and elide (the tool tip holds the whole text), so all eight show.
void CheckPanel::fitColumns()
{
    const int room = m_grdCheck->viewport()->width();
    if (m_contentWidths.size() != CheckModel::Columns || room <= 0)
        return;
    QHeaderView* header = m_grdCheck->horizontalHeader();
    QList<int> widths = m_contentWidths;
    int fixed = 0;
    int words = 0;
    for (int c = 0; c < CheckModel::Columns; ++c)
        (wordsColumn(c) ? words : fixed) += widths[c];
    if (fixed + words > room) {
        // A column that its share would make narrower than its heading keeps the heading's width, and
        // the others share the rest.
        QList<int> sharing{CheckModel::Numbers, CheckModel::Hits, CheckModel::Classes};
        qint64 left = std::max(0, room - fixed);
        // With a large font not even the headings fit: then a column of words goes down to a character
        // and its ellipsis, heading and texts elided alike, before the short columns lose anything.
        int headings = 0;
        for (int c : sharing)
            headings += header->sectionSizeHint(c);
        const int elided =
            m_grdCheck->fontMetrics().horizontalAdvance(QStringLiteral("0\u2026")) +
            2 * (m_grdCheck->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1);
        const auto leastOf = [&](int c) { return headings > left ? elided : header->sectionSizeHint(c); };
        for (bool clamped = true; clamped && !sharing.isEmpty();) {
            clamped = false;
            qint64 contents = 0;
            for (int c : sharing)
                contents += m_contentWidths[c];
            for (int c : std::as_const(sharing)) {
                const int least = leastOf(c);
                if (m_contentWidths[c] * left / std::max<qint64>(contents, 1) < least) {
                    widths[c] = least;
                    left = std::max<qint64>(0, left - least);
                    sharing.removeOne(c);
                    clamped = true;
                    break;
                }
            }
            if (!clamped)
                for (int c : sharing)
                    widths[c] = static_cast<int>(m_contentWidths[c] * left / std::max<qint64>(contents, 1));
        }
    }
    // The last column stretches, but never below its heading; the shares are rounded: what is still
    // too much comes off the widest column of words.
    widths.back() = std::max(widths.back(), header->sectionSizeHint(CheckModel::Columns - 1));
    if (const int over = std::accumulate(widths.cbegin(), widths.cend(), 0) - room; over > 0) {
        int widest = CheckModel::Numbers;
        for (int c : {CheckModel::Hits, CheckModel::Classes})
            if (widths[c] > widths[widest])
                widest = c;
        widths[widest] = std::max(1, widths[widest] - over);
    }
    // The header's own least width would widen an elided column again.
    header->setMinimumSectionSize(
        std::min(header->minimumSectionSize(), *std::min_element(widths.cbegin(), widths.cend())));
    for (int c = 0; c < CheckModel::Columns; ++c)
        header->resizeSection(c, widths[c]);
}

bool CheckPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grdCheck->viewport() && event->type() == QEvent::Resize) {
        fitColumns();
        m_lblCheckHint->setGeometry(m_grdCheck->viewport()->rect().adjusted(12, 12, -12, -12));
    }
    return QWidget::eventFilter(watched, event);
}

void CheckPanel::showEntry(int row)
{
    const std::optional<DrawCheck>& check = m_model->check();
    m_hits->showEntry(check ? &*check : nullptr, row, m_env.ctx.state);
}

void CheckPanel::bookSelected()
{
    const std::optional<DrawCheck>& check = m_model->check();
    QList<int> rows;
    if (check)
        for (const QModelIndex& index : m_grdCheck->selectionModel()->selectedRows())
            rows << index.row();
    m_session->book(check ? &*check : nullptr, rows,
                    {.save = [this] { return m_env.host.saveBankroll(); },
                     .ending = [this] { return m_env.host.ending(); },
                     .bankrollChanged = [this] { m_env.host.bankrollChanged(); },
                     .bookedChanged =
                         [this] {
                             m_model->refreshBooked();
                             enableBookings();
                             enableActions();
                             Q_EMIT bookingsChanged();
                         },
                     .said = [this](const QString& text) { Q_EMIT statusMessage(text); }});
}

void CheckPanel::showBookings()
{
    BookingStore* store = m_session->bookings();
    if (!store)
        return;
    auto* dialog = new frmBookings(m_env, *store, this);
    connect(dialog, &frmBookings::takenBack, this, [this](const QString& status) {
        m_env.host.bankrollChanged();
        m_session->loadBooked();
        m_model->refreshBooked();
        enableBookings();
        enableActions();
        Q_EMIT bookingsChanged();
        Q_EMIT statusMessage(status);
    });
    dialog->open();
}

void CheckPanel::printCheck()
{
    const LongWork work(m_env.host);
    m_session->print(m_model->check());
}
