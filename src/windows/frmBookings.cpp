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
#include "windows/Look.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmBookings::frmBookings(WindowEnv env, BookingStore& store, QWidget* parent)
    : QDialog(parent), m_env(env), m_store(store)
{
    setObjectName(QStringLiteral("frmBookings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_env.ctx.state.AppTitle + tr(" - Bookings"));
    Accessible::trimNames(this);
    auto* layout = new QVBoxLayout(this);
    m_grdBookings = Look::listTable(
        this, QStringLiteral("grdBookings"),
        {tr("Draw"), tr("Tip"), tr("Superzahl"), tr("Cost"),
         tr("Win"), tr("Booked"), tr("Ticket")});
    m_grdBookings->setAccessibleName(tr("Bookings"));
    layout->addWidget(m_grdBookings);
    auto* buttons = new QHBoxLayout;
    auto* cmdTakeBack = new QPushButton(tr("&Take Back"), this);
    cmdTakeBack->setObjectName(QStringLiteral("cmdTakeBack"));
    connect(cmdTakeBack, &QPushButton::clicked, this, &frmBookings::cmdTakeBack_Click);
    // Take Back acts on the booking chosen in the list.
    connect(m_grdBookings, &QTableWidget::currentCellChanged, this, &frmBookings::enableTakeBack);
    auto* cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(cmdTakeBack);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(640, 360);
    fill();
}

void frmBookings::fill()
{
    const AppState& state = m_env.ctx.state;
    const Fetched<QList<Booking>> read = m_store.bookings();
    // Not read is not "none booked".
    if (!read.ok())
        modKestrowMsg::msgBookingsUnread(m_env.ctx, read.error().text);
    const QList<Booking> list = read.ok() ? *read : QList<Booking>();
    m_grdBookings->setRowCount(static_cast<int>(list.size()));
    m_bookings = list;
    for (int r = 0; r < list.size(); ++r) {
        const Booking& b = list[r];
        const QStringList cells{CheckReport::date(b.drawDate, state.ShortDateFormat, state.locale),
                                b.tip,
                                QString::number(b.superzahl),
                                CheckReport::amount(b.costCents, state.locale),
                                CheckReport::amount(b.winCents, state.locale),
                                DateForm::text(b.bookedAt, state),
                                Summary::ticket(b.ticketId, b.ofDeletedTicket)};
        for (int c = 0; c < cells.size(); ++c)
            m_grdBookings->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_grdBookings->resizeColumnsToContents();
    enableTakeBack();
}

void frmBookings::enableTakeBack()
{
    const int row = m_grdBookings->currentRow();
    findChild<QPushButton*>(QStringLiteral("cmdTakeBack"))->setEnabled(row >= 0 && row < m_bookings.size());
}

void frmBookings::cmdTakeBack_Click()
{
    const int row = m_grdBookings->currentRow();
    if (row < 0 || row >= m_bookings.size()) {
        modKestrowMsg::msgCheck(m_env.ctx, QStringLiteral("msgNoBookingSelected"),
                                tr("Please select the booking to take back."),
                                MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    const QString what =
        m_grdBookings->item(row, 0)->text() + QStringLiteral(", ") + m_grdBookings->item(row, 1)->text();
    if (modKestrowMsg::msgCheck(m_env.ctx, QStringLiteral("msgTakeBack"),
                                tr("Take back the booking of %1?\r\nIts cost and win leave the "
                                   "Bankroll again.")
                                    .arg(what),
                                MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2) != MsgBox::Yes)
        return;
    const Booking booking = m_bookings[row];
    const BookingStore::Outcome outcome =
        m_store.apply({.takeBacks = {booking.id}, .bookings = {}}, QDateTime(), m_env.data.BankrollTotals,
                      [this] { return m_env.host.saveBankroll(); })
            .outcome;
    const bool done = outcome == BookingStore::Outcome::Made;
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
    fill();
}
