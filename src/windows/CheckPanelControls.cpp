// SPDX-License-Identifier: MIT
// The check page's controls: the ticket, the period, the result and the actions, each built and wired.
#include "windows/CheckPanel.h"

#include "platform/core/Clock.h"
#include "platform/gui/Accessible.h"
#include "platform/gui/DateBox.h"
#include "play/CheckReport.h"
#include "play/CheckSetup.h"
#include "play/DateForm.h"
#include "windows/CheckModel.h"
#include "windows/HitKeypad.h"
#include "windows/Look.h"

#include <QCheckBox>
#include <QDateEdit>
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
#include <QTableView>

namespace {

// The text quotes the captions of the two check buttons, so it has to change along with them in
// buildPeriod().
QString checkHint()
{
    return CheckPanel::tr(
        "Choose a draw in the list and press Check Draw, or a period and press Check Period.");
}

// The caption arrives only marked for translation and is translated here in CheckPanel's context,
// the one its methods mark it in. The name is the key that child() searches for, so renaming a
// button means changing both places.
QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(CheckPanel::tr(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

// The box is returned without a place in the page's grid; arrange() puts it there and moves it
// later. The letters after & are the Alt keys, and none occurs twice on the page, so a new caption
// needs a free one.
QGroupBox* CheckPanel::buildTicket()
{
    const QLocale& locale = m_env.ctx.state.locale;
    auto* ticket = new QGroupBox(tr("Ticket"), this);
    ticket->setObjectName(QStringLiteral("fraTicket"));
    auto* ticketLayout = new QGridLayout(ticket);
    m_spnSuperzahl = new QSpinBox(ticket);
    m_spnSuperzahl->setObjectName(QStringLiteral("spnSuperzahl"));
    // -1 shows as blank: the Superzahl was never entered.
    m_spnSuperzahl->setRange(-1, 9);
    // A blank and not an empty text, because Qt shows the number itself when the special text is
    // empty.
    m_spnSuperzahl->setSpecialValueText(QStringLiteral(" "));
    Accessible::markEmptySpin(m_spnSuperzahl);
    m_spnSuperzahl->setToolTip(tr("The Superzahl of your ticket, 0 to 9"));
    m_spnSuperzahl->setValue(
        CheckSetup::storedSuperzahl(m_env.ctx.svc.settings, m_env.ctx.reporter).value_or(-1));
    // Connected after the stored value is set, so opening the page does not write that value back
    // to the settings.
    connect(m_spnSuperzahl, &QSpinBox::valueChanged, this, &CheckPanel::superzahlChanged);
    auto* lblSuperzahl = new QLabel(tr("&Superzahl"), ticket);
    lblSuperzahl->setBuddy(m_spnSuperzahl);
    // Shows the stake that the constructor has read by now; stakeEdited() keeps text and
    // m_stakeCents in step from then on.
    m_txtStake = new QLineEdit(CheckReport::amount(m_stakeCents, locale), ticket);
    m_txtStake->setObjectName(QStringLiteral("txtStake"));
    m_txtStake->setToolTip(tr("The stake per row"));
    // Comes when Enter is pressed or the box loses the focus, not at each key, so a half typed
    // amount is not refused.
    connect(m_txtStake, &QLineEdit::editingFinished, this, &CheckPanel::stakeEdited);
    auto* lblStake = new QLabel(tr("Stake per ro&w"), ticket);
    lblStake->setBuddy(m_txtStake);
    // Room for an amount of the sample's length, plus 16 pixels for the frame and margins around
    // the text.
    m_txtStake->setMaximumWidth(m_txtStake->fontMetrics().horizontalAdvance(QStringLiteral("0,000.00")) + 16);
    // Column 4 takes the spare width, so the small boxes stay by their labels while the tip box
    // and the list, which span it, grow with the page.
    ticketLayout->setColumnStretch(4, 1);
    ticketLayout->addWidget(lblSuperzahl, 0, 0);
    ticketLayout->addWidget(m_spnSuperzahl, 0, 1);
    ticketLayout->addWidget(lblStake, 0, 2);
    ticketLayout->addWidget(m_txtStake, 0, 3);

    m_chkFavorites = new QCheckBox(tr("F&avorites"), ticket);
    m_chkFavorites->setObjectName(QStringLiteral("chkFavorites"));
    // This source and the next are on at the start, so a check can find tips before one is typed.
    m_chkFavorites->setChecked(true);
    m_chkLotto = new QCheckBox(tr("The tip in \"&6 From 49\""), ticket);
    m_chkLotto->setObjectName(QStringLiteral("chkLotto"));
    m_chkLotto->setChecked(true);
    ticketLayout->addWidget(m_chkFavorites, 1, 0, 1, 2);
    ticketLayout->addWidget(m_chkLotto, 1, 2, 1, 3);

    m_txtTip = new QLineEdit(ticket);
    m_txtTip->setObjectName(QStringLiteral("txtTip"));
    m_txtTip->setToolTip(tr("6 to 26 different numbers from 1 to 49, separated by blanks"));
    auto* lblTip = new QLabel(tr("Ti&p"), ticket);
    lblTip->setBuddy(m_txtTip);
    auto* cmdAddTip = button(ticket, "cmdAddTip", QT_TR_NOOP("A&dd Tip"));
    connect(cmdAddTip, &QPushButton::clicked, this, &CheckPanel::addTip);
    // Enter in the box does the same as the button, and addTip() clears the box, so several tips
    // can be typed one after the other.
    connect(m_txtTip, &QLineEdit::returnPressed, this, &CheckPanel::addTip);
    auto* cmdRemoveTip = button(ticket, "cmdRemoveTip", QT_TR_NOOP("Remo&ve Tip"));
    connect(cmdRemoveTip, &QPushButton::clicked, this, &CheckPanel::removeTip);
    m_lstTips = new QListWidget(ticket);
    m_lstTips->setObjectName(QStringLiteral("lstTips"));
    m_lstTips->setAccessibleName(tr("Your tips"));
    // About four lines high; a longer list scrolls and does not push the result down.
    m_lstTips->setMaximumHeight(m_lstTips->fontMetrics().height() * 4);
    ticketLayout->addWidget(lblTip, 2, 0);
    ticketLayout->addWidget(m_txtTip, 2, 1, 1, 4);
    ticketLayout->addWidget(cmdAddTip, 2, 5);
    ticketLayout->addWidget(m_lstTips, 3, 1, 1, 4);
    ticketLayout->addWidget(cmdRemoveTip, 3, 5, Qt::AlignTop);
    return ticket;
}

// The layout has no parent yet, so its widgets are made as children of the panel. It becomes the
// grid's own when arrange() adds it.
QHBoxLayout* CheckPanel::buildPeriod()
{
    auto* period = new QHBoxLayout;
    auto* cmdCheckDraw = button(this, "cmdCheckDraw", QT_TR_NOOP("&Check Draw"));
    connect(cmdCheckDraw, &QPushButton::clicked, this, &CheckPanel::checkSelectedDraw);
    // The period starts as this year up to today: on 15 May it runs from 1 January to 15 May.
    m_dtpFrom = new DateBox(QDate(m_env.ctx.svc.clock.today().year(), 1, 1), this);
    m_dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    m_dtpTo = new DateBox(m_env.ctx.svc.clock.today(), this);
    m_dtpTo->setObjectName(QStringLiteral("dtpTo"));
    for (QDateEdit* edit : {m_dtpFrom, m_dtpTo}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(DateForm::pattern(m_env.ctx.state));
    }
    auto* lblFrom = new QLabel(tr("Fro&m"), this);
    lblFrom->setBuddy(m_dtpFrom);
    auto* lblTo = new QLabel(tr("U&ntil"), this);
    lblTo->setBuddy(m_dtpTo);
    auto* cmdCheckPeriod = button(this, "cmdCheckPeriod", QT_TR_NOOP("Check P&eriod"));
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

void CheckPanel::buildResult()
{
    m_grdCheck = new QTableView(this);
    m_grdCheck->setObjectName(QStringLiteral("grdCheck"));
    m_grdCheck->setAccessibleName(tr("Check result"));
    // Has to come before the connections below, since setModel() gives the view a new selection
    // model and they would stay with the old one.
    m_grdCheck->setModel(m_model);
    m_model->setWinColour(Look::readable(QColor(255, 0, 0), m_grdCheck->viewport()));
    m_grdCheck->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected, and bookSelected() hands them over together.
    m_grdCheck->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab then leaves the table for the next control in the page's tab order and does not walk
    // through the cells.
    m_grdCheck->setTabKeyNavigation(false);
    m_grdCheck->verticalHeader()->hide();
    // Fixed heights: nothing measures the rows, so a year of draws and tips shows at once.
    m_grdCheck->setWordWrap(false);
    m_grdCheck->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One line of text and 6 pixels of air: a font 16 pixels high gives rows of 22.
    m_grdCheck->verticalHeader()->setDefaultSectionSize(m_grdCheck->fontMetrics().height() + 6);
    m_grdCheck->horizontalHeader()->setStretchLastSection(true);
    // Sized by the first rows only, so that a long period does not measure every row.
    m_grdCheck->horizontalHeader()->setResizeContentsPrecision(50);
    // Needed for fitColumns() and the hint's place, which both follow the viewport's size through
    // eventFilter().
    m_grdCheck->viewport()->installEventFilter(this);
    // The current row decides what the keypad shows, while the selected rows decide what can be
    // booked, so each has its own signal.
    connect(m_grdCheck->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showEntry(current.row()); });
    connect(m_grdCheck->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CheckPanel::enableActions);
    // Over the empty table: what to do to fill it.
    m_lblCheckHint = new QLabel(checkHint(), m_grdCheck->viewport());
    m_lblCheckHint->setObjectName(QStringLiteral("lblCheckHint"));
    m_lblCheckHint->setWordWrap(true);
    m_lblCheckHint->setAlignment(Qt::AlignCenter);
    // Clicks go through the label to the table beneath it.
    m_lblCheckHint->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_hits = new HitKeypad(this);
    // The keypad is wrapped in an area that scrolls. arrange() moves and limits this area, while
    // showEntry() speaks to the keypad inside.
    m_hitsArea = Look::scrolledDown(m_hits, this);
}

// No pointers to these buttons are kept: enableActions() and enableBookings() find them by name,
// so this has to run before either is first called.
QHBoxLayout* CheckPanel::buildActions()
{
    auto* actions = new QHBoxLayout;
    auto* cmdBook = button(this, "cmdBook", QT_TR_NOOP("&Book into Bankroll"));
    connect(cmdBook, &QPushButton::clicked, this, &CheckPanel::bookSelected);
    auto* cmdBookings = button(this, "cmdBookings", QT_TR_NOOP("Bookin&gs"));
    connect(cmdBookings, &QPushButton::clicked, this, &CheckPanel::showBookings);
    auto* cmdPrint = button(this, "cmdPrintCheck", QT_TR_NOOP("Print Res&ult"));
    connect(cmdPrint, &QPushButton::clicked, this, &CheckPanel::printCheck);
    actions->addWidget(cmdBook);
    actions->addWidget(cmdBookings);
    actions->addWidget(cmdPrint);
    actions->addStretch();
    return actions;
}
