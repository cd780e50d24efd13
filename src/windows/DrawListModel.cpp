// SPDX-License-Identifier: MIT
#include "windows/DrawListModel.h"

#include "data/DrawStore.h"
#include "play/CheckReport.h"

// Serves the stored draws to a table view, reading them from the store in pages as rows are asked
// for. load fixes the number of rows and the first page; after that data goes through draw and
// pageOf to the page cache, which calls back into the store for pages it lacks. The store's order,
// newest first, is the row order, and rowOf relies on that to find a date without walking the
// rows.
DrawListModel::DrawListModel(QLocale locale, QString shortDatePattern, QObject* parent)
    : QAbstractTableModel(parent), m_locale(std::move(locale)),
      m_shortDatePattern(std::move(shortDatePattern))
{}

bool DrawListModel::load(const DrawStore& store)
{
    // Both reads come before the reset, so returning false leaves the old store, count and pages
    // in place and the view undisturbed.
    const Fetched<int> count = store.count();
    if (!count.ok())
        return false;
    // The first page is what the view shows at once.
    Fetched<QList<Draw>> first = store.page(0, PageRows);
    if (!first.ok())
        return false;
    beginResetModel();
    m_store = &store;
    m_count = *count;
    m_pages.reset(first.take());
    endResetModel();
    return true;
}

const QList<Draw>* DrawListModel::pageOf(int row) const
{
    if (!m_store || row < 0 || row >= m_count)
        return nullptr;
    // The cache is given two ways to read a page: the draws older than a known one, or those from
    // a row offset. Its errors leave through the pageUnread signal.
    return m_pages.pageOf(
        row, [this](const Draw& last) { return m_store->olderThan(last.date, PageRows); },
        [this](int offset) { return m_store->page(offset, PageRows); },
        [this](const QString& error) { Q_EMIT pageUnread(error); });
}

std::optional<Draw> DrawListModel::draw(int row) const
{
    const QList<Draw>* page = pageOf(row);
    // The place within the page: row PageRows + 3 is entry 3 of the second page. A page may hold
    // fewer draws than asked for, hence the size test below.
    const int at = row % PageRows;
    if (!page || at >= page->size())
        return std::nullopt;
    return (*page)[at];
}

int DrawListModel::rowOf(QDate date) const
{
    if (!m_store || !date.isValid())
        return -1;
    const Fetched<int> newer = m_store->countNewerThan(date);
    if (!newer.ok())
        return -1;
    // With three newer draws the date belongs in row 3, but that row holds an older draw when the
    // date has none. A date before all draws gives m_count, for which draw returns nullopt.
    const std::optional<Draw> there = draw(*newer);
    return there && there->date == date ? *newer : -1;
}

int DrawListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int DrawListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant DrawListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_count)
        return {};
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const std::optional<Draw> found = draw(index.row());
        if (!found)
            return {};
        const Draw& d = *found;
        if (column == DateColumn)
            return CheckReport::date(d.date, m_shortDatePattern, m_locale);
        if (column == SuperzahlColumn)
            return DrawRules::superzahlText(d.superzahl);
        // Column 1 shows numbers[0], column 2 numbers[1], and so on.
        return QString::number(d.numbers[column - FirstNumberColumn]);
    }
    if (role == Qt::TextAlignmentRole)
        return int(column == DateColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    return {};
}

QVariant DrawListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::ToolTipRole && section == SuperzahlColumn)
        return tr("Superzahl");
    if (role != Qt::DisplayRole)
        return {};
    if (section == DateColumn)
        return tr("Date");
    if (section == SuperzahlColumn)
        return tr("SZ");
    // The number columns start at 1, so the section is already the position to show.
    return QString::number(section);
}
