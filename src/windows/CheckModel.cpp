// SPDX-License-Identifier: MIT
#include "windows/CheckModel.h"

#include "play/CheckReport.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

// Presents one DrawCheck as a table: setCheck() takes the check and a test for bookings,
// refreshBooked() fills one flag per entry, and data() makes a cell's text when it is asked for. A
// row is an entry that points by index at its draw and its tip, so the entry order is the row
// order. The flags are a copy of what the test answered, so refreshBooked() has to run again after
// bookings change.
CheckModel::CheckModel(QLocale locale, QString shortDatePattern, QObject* parent)
    : QAbstractTableModel(parent), m_locale(std::move(locale)),
      m_shortDatePattern(std::move(shortDatePattern))
{}

void CheckModel::setCheck(std::optional<DrawCheck> check, BookedTest booked)
{
    beginResetModel();
    m_check = std::move(check);
    m_booked = std::move(booked);
    m_bookedRows.clear();
    endResetModel();
    // Comes after the reset, since refreshBooked() emits dataChanged for rows the views must
    // already know. Until it has run, the cleared flags make booked() answer false.
    refreshBooked();
}

void CheckModel::refreshBooked()
{
    if (!m_check)
        return;
    m_bookedRows.resize(m_check->entries().size());
    for (qsizetype r = 0; r < m_bookedRows.size(); ++r) {
        const CheckEntry& e = m_check->entries()[r];
        // An empty test function is never called: the row then counts as not booked.
        m_bookedRows[r] = m_booked && m_booked(m_check->draws()[e.draw].date, m_check->tips()[e.tip].numbers);
    }
    // Without rows the last index would be row -1, so nothing is announced.
    if (!m_bookedRows.isEmpty())
        Q_EMIT dataChanged(index(0, Booked), index(rowCount() - 1, Booked));
}

int CheckModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_check ? 0 : static_cast<int>(m_check->entries().size());
}

int CheckModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant CheckModel::data(const QModelIndex& index, int role) const
{
    if (!m_check || !index.isValid() || index.row() >= rowCount())
        return {};
    const CheckEntry& e = m_check->entries()[index.row()];
    // One class with a count other than zero makes the row a winning one, whatever it paid.
    const bool won =
        std::any_of(e.check.classes.begin(), e.check.classes.end(), [](qint64 n) { return n != 0; });
    if (role == Qt::ForegroundRole && (index.column() == Hits || index.column() == Classes) && won)
        return QBrush(m_winColour);
    if (role == Qt::TextAlignmentRole && (index.column() == Cost || index.column() == Win))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // The tool tip gets the same text as the cell, so a cell cut short on the screen can still be
    // read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Date:
        return CheckReport::date(m_check->draws()[e.draw].date, m_shortDatePattern, m_locale);
    case Tip:
        return m_check->tips()[e.tip].label;
    case Numbers:
        return TipChecker::text(m_check->tips()[e.tip].numbers);
    case Hits:
        return CheckReport::hits(e.check);
    case Classes: {
        QString text = CheckReport::classes(e.check.classes);
        if (e.money.anyUnpriced())
            text += tr(" (no quote: %1)").arg(CheckReport::unpriced(e.money.unpriced));
        return text;
    }
    case Cost:
        return CheckReport::amount(e.money.costCents, m_locale);
    case Win:
        return CheckReport::amount(e.money.winCents, m_locale);
    case Booked:
        // The size test covers a row asked for before its flag exists.
        return index.row() < m_bookedRows.size() && m_bookedRows[index.row()] ? QStringLiteral("booked")
                                                                              : QString();
    default:
        return {};
    }
}

QVariant CheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The order has to match the Column enum, as the section number is the index: section 3 is
    // Hits. The macro only marks the texts; tr() translates them at each call.
    static const char* const Names[] = {QT_TR_NOOP("Date"), QT_TR_NOOP("Tip"),     QT_TR_NOOP("Numbers"),
                                        QT_TR_NOOP("Hits"), QT_TR_NOOP("Classes"), QT_TR_NOOP("Cost"),
                                        QT_TR_NOOP("Win"),  QT_TR_NOOP("Booked")};
    return section >= 0 && section < Columns ? tr(Names[section]) : QVariant();
}
