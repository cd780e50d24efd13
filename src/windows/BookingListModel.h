// SPDX-License-Identifier: MIT
#pragma once

#include "data/BookingStore.h"

#include "windows/PageCache.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

struct AppState;

// The bookings for the Bookings list, the latest first. Only their number is read up front; the rows
// are read from the store a page at a time as the view shows them, and only a few pages are kept, so
// the list opens at the same cost however many bookings there are.
class BookingListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        DrawColumn,
        TipColumn,
        SuperzahlColumn,
        CostColumn,
        WinColumn,
        BookedColumn,
        TicketColumn,
        Columns
    };
    static constexpr int PageRows = PageCache<Booking>::PageRows;
    static constexpr int KeptPages = PageCache<Booking>::KeptPages;

    BookingListModel(const AppState& state, QStringList headers, QObject* parent = nullptr);

    // Shows the bookings as they are now; false, keeping what it showed, when they cannot be read (the
    // store's lastError says why). The store must outlive the model's use of it.
    bool load(const BookingStore& store);
    // Nullopt when the row's page cannot be read.
    std::optional<Booking> booking(int row) const;
    // The pages read from the store since the last load.
    int pagesRead() const { return m_pagesRead; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The first page since the last load that could not be read, and why.
    void pageUnread(const QString& error) const;

private:
    const QList<Booking>* pageOf(int row) const;

    const AppState& m_state;
    QStringList m_headers;
    const BookingStore* m_store = nullptr;
    int m_count = 0;
    mutable int m_pagesRead = 0;
    mutable PageCache<Booking> m_pages;
};
