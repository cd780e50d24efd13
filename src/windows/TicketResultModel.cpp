// SPDX-License-Identifier: MIT
#include "windows/TicketResultModel.h"

#include "play/CheckReport.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <utility>

// Serves one ticket's results to a Qt view as a flat table. show and clear replace the held result
// set inside a model reset, while data fetches one row from it and lets text turn that row into
// the cell's words. The locale and date pattern given here shape the dates and amounts, so they
// are fixed for the model's life.
TicketResultModel::TicketResultModel(QLocale locale, QString shortDatePattern, QObject* parent)
    : QAbstractTableModel(parent), m_locale(std::move(locale)),
      m_shortDatePattern(std::move(shortDatePattern))
{}

bool TicketResultModel::show(const DrawStore& store, const ::Ticket& ticket, QDate today)
{
    // Loading goes into a local first: when it fails, m_results is untouched and attached views
    // see no reset.
    TicketResults loaded;
    if (!loaded.load(store, ticket, today))
        return false;
    // The swap has to stay between these two calls, since the row count changes with it and views
    // drop their old indexes on the reset.
    beginResetModel();
    m_results = std::move(loaded);
    endResetModel();
    return true;
}

void TicketResultModel::clear()
{
    beginResetModel();
    m_results.clear();
    endResetModel();
}

int TicketResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_results.rowCount();
}

int TicketResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QString TicketResultModel::text(const TicketResultRow& row, int column) const
{
    // A negative tip marks a row without a checked draw. Such a row fills the date, ticket and
    // hits columns, the last one saying why there is no result.
    const bool stored = row.tip >= 0;
    switch (column) {
    case Date:
        return CheckReport::date(row.date, m_shortDatePattern, m_locale);
    case Ticket:
        return QString::number(row.ticket);
    case Tip:
        // Tips count from zero inside and from one on screen, so tip 0 reads "1: ...".
        return stored ? QStringLiteral("%1: %2").arg(row.tip + 1).arg(TipChecker::text(row.numbers))
                      : QString();
    case Hits:
        if (!stored)
            return row.missing ? tr("draw not stored") : tr("still to come");
        // The Superzahl has a column of its own.
        return row.check.hits == 0
                   ? QStringLiteral("0")
                   : QStringLiteral("%1: %2").arg(row.check.hits).arg(TipChecker::text(row.check.hitNumbers));
    case Superzahl:
        return !stored ? QString() : row.check.superzahl ? tr("yes") : tr("no");
    case Classes:
        return stored ? CheckReport::classes(row.check.classes) : QString();
    case Win: {
        if (!stored)
            return {};
        QString win = CheckReport::amount(row.money.winCents, m_locale);
        if (row.money.anyUnpriced())
            win += tr(" + %1 unpriced").arg(CheckReport::unpriced(row.money.unpriced));
        return win;
    }
    default:
        return {};
    }
}

QVariant TicketResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Noted before the row is fetched, so an error that first appears during the fetch can be told
    // from one already there.
    const bool unreadBefore = !m_results.pageError().isEmpty();
    const std::optional<TicketResultRow> found = m_results.row(index.row());
    if (!found) {
        // Blank rows are no results: said once until the next show.
        if (!unreadBefore && !m_results.pageError().isEmpty())
            Q_EMIT pageUnread(m_results.pageError());
        return {};
    }
    const TicketResultRow& row = *found;
    // The classes hold counts per class; a single nonzero one, as in 0, 0, 1, turns Hits and
    // Classes red.
    const bool won =
        std::any_of(row.check.classes.begin(), row.check.classes.end(), [](qint64 n) { return n != 0; });
    if (role == Qt::ForegroundRole && won && (index.column() == Hits || index.column() == Classes))
        return QBrush(QColor(255, 0, 0));
    if (role == Qt::TextAlignmentRole && index.column() == Win)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    return text(row, index.column());
}

QVariant TicketResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The order must match enum Column, because the section number is the index; a new column
    // without a name here would read past the end. The macro merely marks the words, and tr
    // translates them at each call.
    static const char* const Names[] = {QT_TR_NOOP("Date"), QT_TR_NOOP("Ticket"),    QT_TR_NOOP("Tip"),
                                        QT_TR_NOOP("Hits"), QT_TR_NOOP("Superzahl"), QT_TR_NOOP("Classes"),
                                        QT_TR_NOOP("Win")};
    return section >= 0 && section < Columns ? tr(Names[section]) : QVariant();
}
