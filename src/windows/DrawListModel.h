// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"

#include "windows/PageCache.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QSet>

#include <optional>

class DrawStore;

// The stored draws for a list view, newest first: the date, the six numbers, the Superzahl. Only the
// count is read up front; the rows are read from the store a page at a time as the view shows them,
// and only a few pages are kept, so a history of any length opens at once and in little memory.
class DrawListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { DateColumn = 0, FirstNumberColumn = 1, SuperzahlColumn = 1 + Draw::Numbers, Columns };
    static constexpr int PageRows = PageCache<Draw>::PageRows;
    static constexpr int KeptPages = PageCache<Draw>::KeptPages;

    // Dates in the user's short date pattern (see DateForm).
    DrawListModel(QLocale locale, QString shortDatePattern, QObject* parent = nullptr);

    // Shows the draws of the store as they are now; false, keeping what it showed, when their number
    // cannot be read (the store's lastError says why). The store must outlive the model's use of it.
    bool load(const DrawStore& store);
    // Nullopt when the row's page cannot be read; a page that could not be read is not read again until
    // the next load.
    std::optional<Draw> draw(int row) const;
    // The row of the draw of that date, or -1.
    int rowOf(QDate date) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The first page since the last load that could not be read, and why.
    void pageUnread(const QString& error) const;

private:
    const QList<Draw>* pageOf(int row) const;

    QLocale m_locale;
    QString m_shortDatePattern;
    const DrawStore* m_store = nullptr;
    int m_count = 0;
    mutable PageCache<Draw> m_pages;
};
