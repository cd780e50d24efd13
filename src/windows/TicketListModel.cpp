// SPDX-License-Identifier: MIT
#include "windows/TicketListModel.h"

#include "play/CheckReport.h"

#include <algorithm>

// Keeps the ticket rows behind the list and turns each into cell text on demand. setTickets
// replaces the whole list; the money columns then fill from two sources, setCounted for the
// bookings of a range of rows and setChecked for the full check of one row. Checked totals win
// over counted ones whichever comes first, until setTickets brings new rows.
TicketListModel::TicketListModel(QLocale locale, QString shortDatePattern, QObject* parent)
    : QAbstractTableModel(parent), m_locale(std::move(locale)),
      m_shortDatePattern(std::move(shortDatePattern))
{}

void TicketListModel::setTickets(QList<TicketListRow> tickets)
{
    // The higher id comes first; rows with equal ids would keep their incoming order.
    std::stable_sort(tickets.begin(), tickets.end(), [](const TicketListRow& a, const TicketListRow& b) {
        return a.ticket.id > b.ticket.id;
    });
    // A reset makes a view's selection model drop its selection without a selectionChanged signal,
    // so whoever calls this has to select the row again.
    beginResetModel();
    m_rows = std::move(tickets);
    endResetModel();
}

void TicketListModel::setChecked(int row, const CheckTotals& totals)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[row].totals = totals;
    m_rows[row].checked = true;
    Q_EMIT dataChanged(index(row, Staked), index(row, Won));
}

void TicketListModel::setCounted(const QList<TicketListRow>& counted, int from, int to)
{
    // Clamped to the rows there are: with 5 rows, 3 to 9 becomes 3 to 5. The counted list is
    // indexed by the same row numbers, so it must reach at least as far as the clamped end.
    from = std::max(from, 0);
    to = std::min(to, rowCount());
    if (from >= to || counted.size() < to)
        return;
    for (int r = from; r < to; ++r) {
        TicketListRow& row = m_rows[r];
        row.unbooked = counted[r].unbooked;
        row.counted = counted[r].counted;
        // A check has been made for this row; the counted totals must not replace it.
        if (!row.checked)
            row.totals = counted[r].totals;
    }
    // The end is exclusive, hence the last changed row is one before it. The column range takes in
    // Won, which lies between the two.
    Q_EMIT dataChanged(index(from, Staked), index(to - 1, Unbooked));
}

int TicketListModel::rowOf(qint64 id) const
{
    for (qsizetype r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].ticket.id == id)
            return static_cast<int>(r);
    return -1;
}

QString TicketListModel::daysText(Ticket::Days days)
{
    switch (days) {
    case Ticket::Days::Wednesday:
        return tr("Wednesday");
    case Ticket::Days::Saturday:
        return tr("Saturday");
    case Ticket::Days::Both:
        return tr("Wednesday and Saturday");
    }
    return {};
}

int TicketListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TicketListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QString TicketListModel::text(const TicketListRow& row, int column) const
{
    const Ticket& t = row.ticket;
    // Not counted yet: nothing rather than a zero that is not known.
    const bool known = row.counted || row.checked;
    switch (column) {
    case Number:
        return QString::number(t.id);
    case First:
        return CheckReport::date(t.first, m_shortDatePattern, m_locale);
    case Last:
        return row.lastDraw.isValid() ? CheckReport::date(row.lastDraw, m_shortDatePattern, m_locale)
                                      : tr("open");
    case Days:
        return t.days == Ticket::Days::Both       ? tr("Wed, Sat")
               : t.days == Ticket::Days::Saturday ? tr("Sat")
                                                  : tr("Wed");
    case Rows:
        return QString::number(t.rows());
    case Staked:
        if (!known)
            return {};
        return row.totals.overflow() ? tr("too large")
                                     : CheckReport::amount(row.totals.costCents(), m_locale);
    case Won: {
        if (!known)
            return {};
        if (row.totals.overflow())
            return tr("too large");
        QString won = CheckReport::amount(row.totals.winCents(), m_locale);
        if (row.totals.anyUnpriced())
            won += tr(" + %1 unpriced").arg(CheckReport::unpriced(row.totals.unpriced()));
        return won;
    }
    case Unbooked:
        // Needs the count itself: a check alone fills Staked and Won but leaves this cell empty. A
        // counted zero reads "no".
        if (!row.counted)
            return {};
        return row.unbooked > 0 ? QString::number(row.unbooked) : tr("no");
    default:
        return {};
    }
}

QVariant TicketListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole && (index.column() == Rows || index.column() == Staked ||
                                          index.column() == Won || index.column() == Unbooked))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    const TicketListRow& row = m_rows[index.row()];
    // Other cells fall through and get their own text as tooltip, which helps where a column cuts
    // it off.
    if (role == Qt::ToolTipRole && !row.checked && row.unbooked > 0 &&
        (index.column() == Staked || index.column() == Won))
        return tr("What its bookings hold; choose the ticket to count its unbooked draws too");
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    return text(row, index.column());
}

QVariant TicketListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // In the order of the Column enum, which indexes this array; a new column needs its name at
    // the same place.
    static const char* const Names[] = {QT_TR_NOOP("Ticket"), QT_TR_NOOP("First"),   QT_TR_NOOP("Last"),
                                        QT_TR_NOOP("Days"),   QT_TR_NOOP("Rows"),    QT_TR_NOOP("Staked"),
                                        QT_TR_NOOP("Won"),    QT_TR_NOOP("Unbooked")};
    return section >= 0 && section < Columns ? tr(Names[section]) : QVariant();
}
