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
#include "windows/ColumnFit.h"
#include "windows/HitKeypad.h"
#include "windows/Look.h"
#include "windows/frmBookings.h"
#include "windows/frmMain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QResizeEvent>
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

#include <algorithm>


// Runs the check page: it gathers Superzahl, stake and tips, has the session check them against
// one draw or a period, and shows the outcome in the table, the totals and the keypad. Both checks
// meet in runCheck(); a booking or a take back only refreshes the booked marks and the buttons.
// Button states are worked out afresh in enableActions() and enableBookings(), so code that
// changes results, selection or bookings has to call them. The constructor sets model, session and
// stake before buildControls(), which reads all three.
CheckPanel::CheckPanel(WindowEnv env, DrawStore& store, SelectedDraw selectedDraw, QWidget* parent)
    : QWidget(parent), m_env(env), m_store(store), m_selectedDraw(std::move(selectedDraw))
{
    setObjectName(QStringLiteral("fraCheck"));
    m_model = new CheckModel(m_env.ctx.state.locale, m_env.ctx.state.ShortDateFormat, this);
    m_session = std::make_unique<CheckSession>(m_env.ctx, m_env.data, m_store);
    m_stakeCents = CheckSetup::stakeCents(m_env.ctx.svc.settings, m_env.ctx.reporter);
    buildControls();
}

// Defined here and not in the header, because the unique_ptr needs the complete CheckSession to
// delete it.
CheckPanel::~CheckPanel() = default;

void CheckPanel::buildControls()
{
    m_layout = new QGridLayout(this);
    m_ticket = buildTicket();
    m_period = buildPeriod();
    buildResult();
    // Row 2 holds the table, so spare height goes there in both arrangements.
    m_layout->setRowStretch(2, 1);
    m_layout->setColumnStretch(0, 1);
    m_lblTotals = new QLabel(this);
    m_lblTotals->setObjectName(QStringLiteral("lblTotals"));
    m_lblTotals->setAccessibleName(tr("Totals"));
    m_lblTotals->setWordWrap(true);
    m_lblTotals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_layout->addWidget(m_lblTotals, 3, 0, 1, 2);
    m_layout->addLayout(buildActions(), 4, 0, 1, 2);
    arrange(true);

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
    // Each call links two neighbours, so the chain is complete only when the list is walked in
    // order from the start.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Runs last, since these calls need the finished controls: the table for its widths and the
    // buttons that child() finds by name.
    measureColumns();
    enableActions();
    enableBookings();
}

QWidget* CheckPanel::child(const char* name) const
{
    // The name has to be the object name given when the control was built; any other gives null.
    return findChild<QWidget*>(QString::fromLatin1(name));
}

std::optional<NumberSet> CheckPanel::lottoTip(WindowHost& host)
{
    // The cast also gives null when the host has no such window, which ends in no tip.
    auto* lotto = qobject_cast<frmMain*>(host.window(WindowKind::Main));
    if (!lotto)
        return std::nullopt;
    QList<int> red;
    for (qint16 k = 1; k <= Keypad::Keys; ++k)
        if (lotto->keypad().foreColor(k) == Colour::Red)
            red << k;
    // An empty reason means that the red keys form a tip. A reason is dropped here without a
    // message, so an incomplete tip in that window simply does not take part.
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
    // -1 is the blank box, which is no Superzahl, so the saved one is left alone.
    if (value >= 0)
        CheckSetup::saveSuperzahl(m_env.ctx.svc.settings, m_env.ctx.reporter, value);
}

void CheckPanel::stakeEdited()
{
    const QLocale& locale = m_env.ctx.state.locale;
    const QString text = m_txtStake->text();
    // Text that is no amount, or a negative one, changes neither the stake nor the setting. Zero
    // is accepted.
    if (const std::optional<qint64> stake = Conversions::TypedCents(text, locale); stake && *stake >= 0) {
        m_stakeCents = *stake;
        CheckSetup::saveStakeCents(m_env.ctx.svc.settings, m_env.ctx.reporter, m_stakeCents);
    } else {
        modKestrowMsg::msgEnterNumeric(m_env.ctx);
    }
    // Done in both cases: a good entry is put into the locale's form, and a refused one gives way
    // to the last good stake.
    m_txtStake->setText(CheckReport::amount(m_stakeCents, locale));
}

std::optional<int> CheckPanel::superzahl()
{
    return enteredSuperzahl(m_env.ctx, m_spnSuperzahl);
}

std::optional<int> CheckPanel::enteredSuperzahl(AppContext& ctx, QSpinBox* box)
{
    // The box goes down to -1 for blank, so any value below 0 means nothing was entered.
    if (box->value() < 0) {
        modKestrowMsg::msgCheck(ctx, QStringLiteral("msgNoSuperzahl"),
                                tr("Please enter the Superzahl of your ticket (0 to 9)."),
                                MsgBox::OKOnly | MsgBox::Exclamation);
        box->setFocus();
        return std::nullopt;
    }
    return box->value();
}

void CheckPanel::addTip()
{
    if (const std::optional<NumberSet> tip = typedTip(m_env.ctx, m_txtTip)) {
        // The list holds the tip as text made from the parsed set, not as it was typed, and tips()
        // later hands these texts to the session. When typedTip() refuses the entry, the box keeps
        // it for correction.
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
    // Deleting the item also takes it out of the list. With no current item this deletes null,
    // which does nothing.
    delete m_lstTips->currentItem();
}

QList<CheckTip> CheckPanel::tips(bool tell)
{
    QStringList typed;
    for (int t = 0; t < m_lstTips->count(); ++t)
        typed << m_lstTips->item(t)->text();
    // The other window is looked at on each call, so a check uses the keys that are red at that
    // moment.
    return m_session->tips(m_chkFavorites->isChecked(),
                           m_chkLotto->isChecked() ? lottoTip(m_env.host) : std::nullopt, typed, tell);
}

void CheckPanel::checkSelectedDraw()
{
    const std::optional<Draw> draw = m_selectedDraw ? m_selectedDraw() : std::nullopt;
    if (!draw) {
        say(QStringLiteral("msgNoDrawSelected"), tr("Please select a draw in the list first."),
            MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    // The session is told of the draw before runCheck(), which asks it for the text on what was
    // covered. In checkPeriod() the call to period() comes first in the same way.
    m_session->chooseDraw(*draw);
    runCheck({*draw});
}

void CheckPanel::checkPeriod()
{
    // Lives to the end of the method, so the check itself is still part of the long work.
    const LongWork work(m_env.host);
    std::optional<QList<Draw>> draws = m_session->period(m_dtpFrom->date(), m_dtpTo->date());
    // No list at all stops here, but an empty list goes on, and runCheck() then says that no draw
    // is stored.
    if (!draws || work.ending())
        return;
    runCheck(*draws);
}

void CheckPanel::runCheck(const QList<Draw>& draws)
{
    // Superzahl and tips are both settled before the model is touched, so a check that is given up
    // leaves the earlier result on the page.
    const std::optional<int> sz = superzahl();
    if (!sz)
        return;
    const QList<CheckTip> checked = tips(true);
    if (checked.isEmpty())
        return;
    // The model keeps the test and calls it again in refreshBooked(), so the answer comes from the
    // session each time and not from the moment of the check.
    m_model->setCheck(m_session->check(draws, checked, *sz, m_stakeCents),
                      [this](const QDate& date, NumberSet tip) { return m_session->isBooked(date, tip); });
    measureColumns();
    QStringList lines{m_session->covered()};
    lines << CheckReport::totals(*m_model->check(), m_env.ctx.state.locale);
    if (draws.isEmpty())
        lines << tr("No draw is stored for this period.");
    Accessible::showValue(m_lblTotals, lines.join(QLatin1Char('\n')));
    // Making the first row current brings its entry to the keypad through currentRowChanged. An
    // empty table has no row to make current, so the keypad is told directly, with row -1.
    if (m_model->rowCount() > 0)
        m_grdCheck->setCurrentIndex(m_model->index(0, 0));
    else
        showEntry(-1);
    // An empty result may bring no selection change, so the buttons and the hint are brought up to
    // date here as well.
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
    // One row not yet booked is enough: with three rows selected and two of them booked, the
    // button stays on.
    if (results)
        for (const QModelIndex& index : m_grdCheck->selectionModel()->selectedRows())
            bookable = bookable || !m_model->booked(index.row());
    child("cmdBook")->setEnabled(bookable);
    child("cmdPrintCheck")->setEnabled(results);
    m_lblCheckHint->setVisible(!results);
    // The hint lies over the table as a separate label, so a screen reader gets it as the table's
    // description while it shows.
    m_grdCheck->setAccessibleDescription(results ? QString() : m_lblCheckHint->text());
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
    // A column needs the wider of its texts and its heading: 90 pixels of text under a 60 pixel
    // heading give 90.
    for (int c = 0; c < CheckModel::Columns; ++c)
        m_contentWidths << std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
    // The arrangement comes first, as it decides how wide the table may be. If the viewport is
    // resized afterwards, eventFilter() fits the columns once more.
    if (m_layout)
        arrange(fitsBeside(width()));
    fitColumns();
}

// The columns of words give up room, and elide (the tool tip holds the whole text), so all eight show.
void CheckPanel::fitColumns()
{
    const int room = m_grdCheck->viewport()->width();
    // Before the first measuring, or while the viewport has no width, there is nothing to share
    // out.
    if (m_contentWidths.size() != CheckModel::Columns || room <= 0)
        return;
    QHeaderView* header = m_grdCheck->horizontalHeader();
    QList<int> headings;
    for (int c = 0; c < CheckModel::Columns; ++c)
        headings << header->sectionSizeHint(c);
    // The least an elided column may have: one digit and the ellipsis, plus the header margin and
    // one pixel on each side. With 15 pixels of text and a margin of 4 that is 15 + 2 * 5 = 25.
    const int elided = m_grdCheck->fontMetrics().horizontalAdvance(QStringLiteral("0\u2026")) +
                       2 * (m_grdCheck->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1);
    const QList<int> widths = ColumnFit::widths(m_contentWidths, headings,
                                                {CheckModel::Numbers, CheckModel::Hits, CheckModel::Classes},
                                                room, elided);
    // The header's own least width would widen an elided column again.
    header->setMinimumSectionSize(
        std::min(header->minimumSectionSize(), *std::min_element(widths.cbegin(), widths.cend())));
    for (int c = 0; c < CheckModel::Columns; ++c)
        header->resizeSection(c, widths[c]);
}

// The keypad stands beside the result while the result's columns fit beside it; where they do not
// (a large font) and the ticket leaves room, it moves up beside the ticket and the result takes the
// page's whole width.
void CheckPanel::arrange(bool beside)
{
    // The second test lets the first call through: m_besideResult starts as true, but nothing is
    // in the grid yet. Later calls, one for each resize, end here unless the arrangement changes.
    if (m_besideResult == beside && m_layout->indexOf(m_ticket) >= 0)
        return;
    m_besideResult = beside;
    for (QWidget* w : {static_cast<QWidget*>(m_ticket), static_cast<QWidget*>(m_grdCheck), m_hitsArea})
        m_layout->removeWidget(w);
    if (m_layout->indexOf(m_period) >= 0) {
        // Taking the layout out of the grid does not delete it, but it keeps the grid as its
        // parent, and addLayout() refuses a layout that still has one.
        m_layout->removeItem(m_period);
        m_period->setParent(nullptr); // taken again as the grid's own
    }
    if (beside) {
        m_layout->addWidget(m_ticket, 0, 0, 1, 2);
        m_layout->addLayout(m_period, 1, 0, 1, 2);
        m_layout->addWidget(m_grdCheck, 2, 0);
        m_layout->addWidget(m_hitsArea, 2, 1);
        // Lifts the height limit that the other arrangement sets.
        m_hitsArea->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        m_layout->addWidget(m_ticket, 0, 0);
        m_layout->addWidget(m_hitsArea, 0, 1);
        m_layout->addLayout(m_period, 1, 0, 1, 2);
        m_layout->addWidget(m_grdCheck, 2, 0, 1, 2);
        // As high as the ticket, so the result keeps its rows; the keypad scrolls.
        m_hitsArea->setMaximumHeight(m_ticket->sizeHint().height());
    }
}

bool CheckPanel::fitsBeside(int width) const
{
    // Before the columns are measured the keypad counts as fitting, which agrees with the first
    // arrangement.
    if (m_contentWidths.size() != CheckModel::Columns)
        return true;
    // Starts with what the table needs besides its columns: the frame on both sides and room for a
    // vertical scroll bar.
    int columns = 2 * m_grdCheck->frameWidth() +
                  m_grdCheck->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grdCheck);
    for (int w : m_contentWidths)
        columns += w;
    const QMargins margins = m_layout->contentsMargins();
    // With a width of 900, margins of 9, a spacing of 6 and a keypad of 200, room is 676. Columns
    // of 640 fit beside it. Columns of 700 do not, and the keypad moves up if the ticket can do
    // with 676 or less.
    const int room = width - margins.left() - margins.right() - m_layout->horizontalSpacing() -
                     m_hitsArea->sizeHint().width();
    // Where the ticket would be cut beside the keypad, the result's long texts give up room instead.
    return columns <= room || m_ticket->minimumSizeHint().width() > room;
}

void CheckPanel::resizeEvent(QResizeEvent* event)
{
    arrange(fitsBeside(event->size().width()));
    QWidget::resizeEvent(event);
}

bool CheckPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport is watched and not the panel, since its width also changes when a scroll bar
    // appears. The hint is in no layout, so its place is set by hand, 12 pixels in from each edge:
    // a viewport of 400 by 200 gives it 376 by 176.
    if (watched == m_grdCheck->viewport() && event->type() == QEvent::Resize) {
        fitColumns();
        m_lblCheckHint->setGeometry(m_grdCheck->viewport()->rect().adjusted(12, 12, -12, -12));
    }
    return QWidget::eventFilter(watched, event);
}

void CheckPanel::showEntry(int row)
{
    // No check is passed on as null, and a lost current row arrives as -1.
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
    // The session does the booking and reaches the page only through these functions. The check is
    // passed as a pointer into the model, so the model must keep it while book() runs.
    m_session->book(check ? &*check : nullptr, rows,
                    {.save = [this] { return m_env.host.saveBankroll(); },
                     .ending = [this] { return m_env.host.ending(); },
                     .bankrollChanged = [this] { m_env.host.bankrollChanged(); },
                     .bookedChanged =
                         [this] {
                             // The marks come first, because enableActions() reads them: once the
                             // selected rows are booked, the Book button goes off.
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
    // open() returns at once and does not wait for the dialog to close, so what was taken back
    // arrives by this signal.
    connect(dialog, &frmBookings::takenBack, this, [this](const QString& status) {
        m_env.host.bankrollChanged();
        // The session loads its bookings again before the model asks it for the marks; the other
        // way round the rows would keep their old marks.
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
