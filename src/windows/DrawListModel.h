// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>

// The stored draws for a list view, newest first: the date, the six numbers, the Superzahl.
class DrawListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { DateColumn = 0, FirstNumberColumn = 1, SuperzahlColumn = 1 + Draw::Numbers, Columns };

    // Dates in the user's short date pattern (see DateForm).
    DrawListModel(QLocale locale, QString shortDatePattern, QObject* parent = nullptr);

    void setDraws(QList<Draw> draws);
    const QList<Draw>& draws() const { return m_draws; }
    const Draw& draw(int row) const { return m_draws[row]; }
    // The row of the draw of that date, or -1.
    int rowOf(QDate date) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QLocale m_locale;
    QString m_shortDatePattern;
    QList<Draw> m_draws;
};
