// SPDX-License-Identifier: MIT
#include "windows/DrawListModel.h"

#include "play/CheckReport.h"

#include <algorithm>

DrawListModel::DrawListModel(QLocale locale, QString shortDatePattern, QObject* parent)
    : QAbstractTableModel(parent), m_locale(std::move(locale)),
      m_shortDatePattern(std::move(shortDatePattern))
{}

void DrawListModel::setDraws(QList<Draw> draws)
{
    beginResetModel();
    m_draws = std::move(draws);
    endResetModel();
}

int DrawListModel::rowOf(QDate date) const
{
    // Newest first: the dates fall.
    const auto at = std::lower_bound(m_draws.cbegin(), m_draws.cend(), date,
                                     [](const Draw& d, QDate value) { return d.date > value; });
    return at != m_draws.cend() && at->date == date ? int(at - m_draws.cbegin()) : -1;
}

int DrawListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_draws.size());
}

int DrawListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant DrawListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_draws.size())
        return {};
    const Draw& d = m_draws[index.row()];
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        if (column == DateColumn)
            return CheckReport::date(d.date, m_shortDatePattern, m_locale);
        if (column == SuperzahlColumn)
            return DrawRules::superzahlText(d.superzahl);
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
        return QStringLiteral("Superzahl");
    if (role != Qt::DisplayRole)
        return {};
    if (section == DateColumn)
        return QStringLiteral("Date");
    if (section == SuperzahlColumn)
        return QStringLiteral("SZ");
    return QString::number(section);
}
