// SPDX-License-Identifier: MIT
#pragma once

#include "engine/DrawCheck.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QLocale>

#include <functional>
#include <optional>

// The rows of a check, one per draw and tip, for a table view: thousands of draws stay cheap because
// the texts are made only for the rows shown.
class CheckModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Tip, Numbers, Hits, Classes, Cost, Win, Booked, Columns };
    // booked tells whether a draw and tip is booked already.
    using BookedTest = std::function<bool(const QDate&, NumberSet)>;

    CheckModel(QLocale locale, QString shortDatePattern, QObject* parent = nullptr);

    void setCheck(std::optional<DrawCheck> check, BookedTest booked);
    const std::optional<DrawCheck>& check() const { return m_check; }
    // The booked marks are asked again (after booking or taking back).
    void refreshBooked();
    bool booked(int row) const { return row >= 0 && row < m_bookedRows.size() && m_bookedRows[row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The colour of a winning row's hits and classes (red, in the shade that reads on the table).
    void setWinColour(const QColor& colour) { m_winColour = colour; }

private:
    QColor m_winColour{255, 0, 0};
    QLocale m_locale;
    QString m_shortDatePattern;
    std::optional<DrawCheck> m_check;
    BookedTest m_booked;
    QList<bool> m_bookedRows;
};
