// SPDX-License-Identifier: MIT
#pragma once

#include "engine/CheckTotals.h"
#include "play/Ticket.h"

#include <QAbstractTableModel>
#include <QLocale>

// A ticket with what its stored draws did so far.
struct TicketListRow
{
    Ticket ticket;
    QDate lastDraw; // invalid while an open ticket runs
    CheckTotals totals;
    int unbooked = 0; // ticket draws and tips not booked, or booked before their draw changed
};

// The player's tickets, the newest first: their draws, rows, and the money staked and won so far.
class TicketListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Number, First, Last, Days, Rows, Staked, Won, Unbooked, Columns };

    TicketListModel(QLocale locale, QString shortDatePattern, QObject* parent = nullptr);

    void setTickets(QList<TicketListRow> tickets);
    const QList<TicketListRow>& tickets() const { return m_rows; }
    // The row of the ticket with that number, or -1.
    int rowOf(qint64 id) const;
    // "Saturday", "Wednesday", "Wednesday and Saturday".
    static QString daysText(Ticket::Days days);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(const TicketListRow& row, int column) const;

    QLocale m_locale;
    QString m_shortDatePattern;
    QList<TicketListRow> m_rows;
};
