// SPDX-License-Identifier: MIT
#include "platform/gui/TableGrid.h"

#include "platform/core/RuntimeError.h"
#include "platform/core/Units.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

// Presents a Qt table under a numbering in which row 0 and column 0 are the headers, so grid cell
// (r, c) is table item (r - 1, c - 1), and cell (0, 0) is a label laid over the corner. Text reads
// and writes pass one range check, then branch to label, header or item. Clicks, keys and moves of
// the current cell set m_row, counted from 1, before the click signals go out, so a slot that asks
// Row() gets the row acted on. Changes of size or column width end in placeCorner, which fits the
// label again.
TableGrid::TableGrid(QWidget* parent) : QTableWidget(parent), m_corner(new QLabel(this))
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // Tab and Shift+Tab leave the grid for the window's other controls; the arrows move in it.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(Twips::px(DefaultColWidth));
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Twips::px(255));
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setFixedWidth(Twips::px(DefaultColWidth));
    verticalHeader()->setHighlightSections(false);
    m_corner->setObjectName(QStringLiteral("corner"));
    m_corner->setIndent(4);
    m_corner->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
        m_row = row + 1;
        Q_EMIT gridClicked();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        m_row = row + 1;
        Q_EMIT gridDoubleClicked();
    });
    // The table reports row -1 when it has no current cell; m_row then keeps its value.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int) {
        if (row >= 0)
            m_row = row + 1;
    });
}

// Rows() and Cols() count the headers, so with 4 table rows the valid rows are 0 to 4.
void TableGrid::check(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        throw RuntimeError(Err::SubscriptOutOfRangeGrid);
}

QString TableGrid::TextMatrix(int row, int col) const
{
    check(row, col);
    if (row == 0 && col == 0)
        return m_corner->text();
    // A header or cell that was never written has no item yet and reads as empty text.
    const QTableWidgetItem* cell = row == 0   ? horizontalHeaderItem(col - 1)
                                   : col == 0 ? verticalHeaderItem(row - 1)
                                              : item(row - 1, col - 1);
    return cell ? cell->text() : QString();
}

void TableGrid::setTextMatrix(int row, int col, const QString& text)
{
    check(row, col);
    if (row == 0 && col == 0) {
        m_corner->setText(text);
        return;
    }
    if (row == 0) {
        // The table owns the new item and deletes the header item it replaces.
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
        return;
    }
    if (col == 0) {
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
        return;
    }
    QTableWidgetItem* cell = item(row - 1, col - 1);
    // Items are made at the first write. The flags leave out editing, and later writes change only
    // the text.
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row - 1, col - 1, cell);
    }
    cell->setText(text);
}

void TableGrid::setRows(int rows)
{
    // The header row is part of the count: 7 makes 6 table rows. Both 0 and 1 leave none, and
    // Rows() then answers 1.
    setRowCount(std::max(0, rows - 1));
}

void TableGrid::setCols(int cols)
{
    setColumnCount(std::max(0, cols - 1));
}

int TableGrid::ColWidth(int col) const
{
    // Row 0 is there even in an empty grid, so this tests the column alone.
    check(0, col);
    return Twips::toTwips(col == 0 ? verticalHeader()->width() : columnWidth(col - 1));
}

void TableGrid::setColWidth(int col, int twips)
{
    check(0, col);
    if (col == 0)
        verticalHeader()->setFixedWidth(Twips::px(twips));
    else
        setColumnWidth(col - 1, Twips::px(twips));
    // A new header width does not resize the grid itself, so no resize event would refit the
    // corner label.
    placeCorner();
}

int TableGrid::Width() const
{
    return Twips::toTwips(width());
}

void TableGrid::Clear()
{
    // Starts at 0, so the headers and the corner are emptied too; the numbers of rows and columns
    // stay.
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            setTextMatrix(r, c, QString());
}

void TableGrid::setRow(int row)
{
    m_row = row;
    if (row <= 0) {
        clearSelection();
        setCurrentItem(nullptr);
        m_row = row;
        return;
    }
    selectRow(row - 1);
    // Stored again because selectRow can move the current cell, and the handler of that change
    // writes m_row as well.
    m_row = row;
}

void TableGrid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    // A box or a menu taking the focus for a moment is not the player leaving the grid.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Q_EMIT focusLost();
}

void TableGrid::keyPressEvent(QKeyEvent* event)
{
    // Without a current row, or with a modifier held, the key keeps its usual meaning in the
    // table.
    if (event->modifiers() == Qt::NoModifier && currentRow() >= 0) {
        if (event->key() == Qt::Key_Space) {
            m_row = currentRow() + 1;
            Q_EMIT gridClicked();
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            m_row = currentRow() + 1;
            Q_EMIT gridDoubleClicked();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void TableGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    placeCorner();
}

void TableGrid::placeCorner()
{
    // The label covers the square inside the frame where the two headers meet, and is raised so
    // that no sibling widget hides it.
    m_corner->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(),
                          horizontalHeader()->height());
    m_corner->raise();
}
