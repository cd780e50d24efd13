// SPDX-License-Identifier: MIT
#pragma once

#include "play/TicketResults.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QLocale>

class DrawStore;

// The results of the chosen ticket, newest draw first; the rows are checked a page at a time as the
// view shows them, and the texts are made only for the rows shown.
class TicketResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Ticket, Tip, Hits, Superzahl, Classes, Win, Columns };

    TicketResultModel(QLocale locale, QString shortDatePattern, QObject* parent = nullptr);

    // Shows the ticket's results; false, keeping what it showed, when its draws cannot be read (the
    // store's lastError says why). The store must outlive the model's use of it.
    bool show(const DrawStore& store, const ::Ticket& ticket, QDate today);
    // Shows no ticket.
    void clear();
    const TicketResults& results() const { return m_results; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // The first page since the last show that could not be read, and why.
    void pageUnread(const QString& error) const;

private:
    QString text(const TicketResultRow& row, int column) const;

    QLocale m_locale;
    QString m_shortDatePattern;
    TicketResults m_results;
};
