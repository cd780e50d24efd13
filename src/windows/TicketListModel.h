// SPDX-License-Identifier: MIT
#pragma once

#include "play/TicketOverview.h"

#include <QAbstractTableModel>
#include <QLocale>

// The player's tickets, the newest first: their draws, rows, and the money staked and won so far.
class TicketListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Number, First, Last, Days, Rows, Staked, Won, Unbooked, Columns };

    TicketListModel(QLocale locale, QString shortDatePattern, QObject* parent = nullptr);

    void setTickets(QList<TicketListRow> tickets);
    // The totals of the ticket's check, once it is chosen.
    void setChecked(int row, const CheckTotals& totals);
    // The counts of rows [from, to) from a copy of tickets() that TicketOverview::count counted.
    void setCounted(const QList<TicketListRow>& counted, int from, int to);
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
