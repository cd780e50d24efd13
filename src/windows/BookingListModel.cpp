// SPDX-License-Identifier: MIT
#include "windows/BookingListModel.h"

#include "context/AppState.h"
#include "play/CheckReport.h"
#include "play/DateForm.h"
#include "play/Summary.h"

// Serves the Bookings table from a paged store: load() takes the row count and the first page,
// then data() fetches one row at a time through booking() and pageOf(). m_store and m_count are
// set together by load(); before its first success the model has no store and no rows. The
// application state is held by reference, so it has to outlive the model, and its date format and
// locale are read anew for each cell.
BookingListModel::BookingListModel(const AppState& state, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), m_state(state), m_headers(std::move(headers))
{}

bool BookingListModel::load(const BookingStore& store)
{
    const Fetched<int> count = store.count();
    if (!count.ok())
        return false;
    // The first page is what the view shows at once.
    Fetched<QList<Booking>> first = store.page(0, PageRows);
    if (!first.ok())
        return false;
    // Both reads are done before the reset begins, so a failed one leaves rows, count and pages as
    // they were.
    beginResetModel();
    m_store = &store;
    m_count = *count;
    m_pagesRead = 1;
    m_pages.reset(first.take());
    endResetModel();
    return true;
}

const QList<Booking>* BookingListModel::pageOf(int row) const
{
    if (!m_store || row < 0 || row >= m_count)
        return nullptr;
    // The cache is given two ways to read: the page that follows a known last booking, by its id,
    // or a page at a row offset. Both count in m_pagesRead, which is mutable because painting
    // comes here through const methods.
    return m_pages.pageOf(
        row,
        [this](const Booking& last) {
            ++m_pagesRead;
            return m_store->page(last.id, PageRows);
        },
        [this](int offset) {
            ++m_pagesRead;
            return m_store->pageAt(offset, PageRows);
        },
        [this](const QString& error) { Q_EMIT pageUnread(error); });
}

std::optional<Booking> BookingListModel::booking(int row) const
{
    const QList<Booking>* page = pageOf(row);
    const int at = row % PageRows;
    // A page can hold fewer rows than the count from load() promised; such a row gives nullopt,
    // and data() leaves its cells blank.
    if (!page || at >= page->size())
        return std::nullopt;
    return (*page)[at];
}

int BookingListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int BookingListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant BookingListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_count ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const std::optional<Booking> found = booking(index.row());
    if (!found)
        return {};
    const Booking& b = *found;
    switch (index.column()) {
    case DrawColumn:
        return CheckReport::date(b.drawDate, m_state.ShortDateFormat, m_state.locale);
    case TipColumn:
        return b.tip;
    case SuperzahlColumn:
        return QString::number(b.superzahl);
    case CostColumn:
        return CheckReport::amount(b.costCents, m_state.locale);
    case WinColumn:
        return CheckReport::amount(b.winCents, m_state.locale);
    case BookedColumn:
        return DateForm::text(b.bookedAt, m_state);
    case TicketColumn:
        return Summary::ticket(b.ticketId, b.ofDeletedTicket);
    default:
        return {};
    }
}

QVariant BookingListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_headers.size())
        return {};
    return m_headers[section];
}
