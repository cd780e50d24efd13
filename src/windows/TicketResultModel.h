// SPDX-License-Identifier: MIT
#pragma once

#include "engine/CheckMoney.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QLocale>

// One line of the tickets' results: a tip of a ticket in a stored draw, or a draw of a ticket that is
// not stored yet (still to come, or missing when later draws are).
struct TicketResultRow
{
    QDate date;
    qint64 ticket = 0;
    int tip = -1; // 0 for the first tip; -1 on a draw that is not stored
    NumberSet numbers = 0;
    TipCheck check;
    TipMoney money;
    bool missing = false; // past, or a later draw is stored: not to come
};

// The results of every ticket, newest draw first; the texts are made only for the rows shown.
class TicketResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Ticket, Tip, Hits, Superzahl, Classes, Win, Columns };

    TicketResultModel(QLocale locale, QString shortDatePattern, QObject* parent = nullptr);

    // Any order; shown newest first, each draw's tickets and tips in their order.
    void setRows(QList<TicketResultRow> rows);
    const QList<TicketResultRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(const TicketResultRow& row, int column) const;

    QLocale m_locale;
    QString m_shortDatePattern;
    QList<TicketResultRow> m_rows;
};
