// SPDX-License-Identifier: MIT
#include "windows/frmBookings.h"

#include "context/modKestrowMsg.h"
#include "data/BookingStore.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/Accessible.h"
#include "play/BookingReport.h"
#include "play/CheckReport.h"
#include "play/DateForm.h"
#include "play/Summary.h"
#include "windows/BookingListModel.h"
#include "windows/Look.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Shows the stored bookings in a read-only table and takes back one at a time on request. The
// constructor builds the table, its model and the buttons, then fill() loads the model from the
// store and sets the Take Back button. A click leads from chosenRow() to the model's booking,
// through a confirmation, to the store's apply(), which is handed BankrollTotals and a callback
// that saves the Bankroll. The outcome goes out as takenBack(), and the list is loaded again. The
// store is held by reference, so it must outlive the dialog.
frmBookings::frmBookings(WindowEnv env, BookingStore& store, QWidget* parent)
    : QDialog(parent), m_env(env), m_store(store)
{
    setObjectName(QStringLiteral("frmBookings"));
    // Closing destroys the dialog, so it must be created with new, and a plain pointer kept to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_env.ctx.state.AppTitle + tr(" - Bookings"));
    Accessible::trimNames(this);
    auto* layout = new QVBoxLayout(this);
    m_model = new BookingListModel(m_env.ctx.state,
                                   {tr("Draw"), tr("Tip"), tr("Superzahl"), tr("Cost"), tr("Win"),
                                    tr("Booked"), tr("Ticket")},
                                   this);
    m_grdBookings = new QTableView(this);
    m_grdBookings->setObjectName(QStringLiteral("grdBookings"));
    m_grdBookings->setModel(m_model);
    m_grdBookings->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdBookings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdBookings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdBookings->setTabKeyNavigation(false);
    m_grdBookings->setWordWrap(false);
    // Fixed row heights: nothing measures the rows, so the view asks only for the pages it shows.
    m_grdBookings->verticalHeader()->hide();
    m_grdBookings->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grdBookings->verticalHeader()->setDefaultSectionSize(m_grdBookings->fontMetrics().height() + 6);
    m_grdBookings->horizontalHeader()->setStretchLastSection(true);
    // Columns fitted to the first page: the rest are not read for it.
    m_grdBookings->horizontalHeader()->setResizeContentsPrecision(BookingListModel::PageRows);
    // This reports a page that fails while the list is in use; a load that fails at once is
    // reported by fill().
    connect(m_model, &BookingListModel::pageUnread, this,
            [this](const QString& why) { modKestrowMsg::msgBookingsUnread(m_env.ctx, why); });
    m_grdBookings->setAccessibleName(tr("Bookings"));
    layout->addWidget(m_grdBookings);
    auto* buttons = new QHBoxLayout;
    auto* cmdTakeBack = new QPushButton(tr("&Take Back"), this);
    cmdTakeBack->setObjectName(QStringLiteral("cmdTakeBack"));
    connect(cmdTakeBack, &QPushButton::clicked, this, &frmBookings::cmdTakeBack_Click);
    // Take Back acts on the booking chosen in the list.
    connect(m_grdBookings->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmBookings::enableTakeBack);
    auto* cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(cmdTakeBack);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(640, 360);
    // Comes last because fill() needs the model, and enableTakeBack() looks up the button by its
    // object name.
    fill();
}

// Runs at the start and after each attempted Take Back. The button is set again here, not just on
// a change of the current row, because a reload can leave the list with nothing chosen.
void frmBookings::fill()
{
    // Not read is not "none booked".
    if (!m_model->load(m_store))
        modKestrowMsg::msgBookingsUnread(m_env.ctx, m_store.lastError());
    m_grdBookings->resizeColumnsToContents();
    enableTakeBack();
}

int frmBookings::chosenRow() const
{
    const QModelIndex current = m_grdBookings->currentIndex();
    // -1 stands for no choice. The row is also held against the model's present count: a current
    // row of 3 with three rows left gives -1.
    return current.isValid() && current.row() < m_model->rowCount() ? current.row() : -1;
}

void frmBookings::enableTakeBack()
{
    // The lookup result is used unchecked, so this name must stay the same as the one set in the
    // constructor.
    findChild<QPushButton*>(QStringLiteral("cmdTakeBack"))->setEnabled(chosenRow() >= 0);
}

void frmBookings::cmdTakeBack_Click()
{
    const int row = chosenRow();
    // Empty both when no row is chosen and when the model has no booking to give for the row;
    // either way the player is asked to select one.
    const std::optional<Booking> chosen = row >= 0 ? m_model->booking(row) : std::nullopt;
    if (!chosen) {
        modKestrowMsg::msgCheck(m_env.ctx, QStringLiteral("msgNoBookingSelected"),
                                tr("Please select the booking to take back."),
                                MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    const QString what = m_model->index(row, BookingListModel::DrawColumn).data().toString() +
                         QStringLiteral(", ") + chosen->tip;
    // The second button, No, is the default, so pressing Enter at once leaves the booking alone.
    if (modKestrowMsg::msgCheck(m_env.ctx, QStringLiteral("msgTakeBack"),
                                tr("Take back the booking of %1?\r\nIts cost and win leave the "
                                   "Bankroll again.")
                                    .arg(what),
                                MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2) != MsgBox::Yes)
        return;
    const Booking booking = *chosen;
    // The request holds one booking id to take back and no new bookings.
    const BookingStore::Outcome outcome =
        m_store.apply({.takeBacks = {booking.id}, .bookings = {}}, QDateTime(), m_env.data.BankrollTotals,
                      [this] { return m_env.host.saveBankroll(); })
            .outcome;
    const bool done = outcome == BookingStore::Outcome::Made;
    // No message box is opened once the host is ending; the signal below is still sent.
    if (!done && !m_env.host.ending()) {
        // The reason, then where the Bankroll stands: as before, or as after once the next start is done.
        modKestrowMsg::msgCheck(m_env.ctx, QStringLiteral("msgTakeBackFailed"),
                                tr("The booking could not be taken back.\r\n") + m_store.lastError() +
                                    QStringLiteral("\r\n") +
                                    (outcome == BookingStore::Outcome::CompletesAtNextStart
                                         ? tr("The Take Back completes at the next start.")
                                         : tr("Nothing was taken back.")),
                                MsgBox::OKOnly | MsgBox::Exclamation);
    }
    // A settle on the way may have changed the totals even when the booking stays.
    Q_EMIT takenBack(done ? BookingReport::takenBack(booking, m_env.ctx.state)
                          : tr("The booking could not be taken back."));
    // The list is read again after a failure too, so it shows what the store now holds.
    fill();
}
