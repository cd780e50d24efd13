// SPDX-License-Identifier: MIT
#include "platform/core/MemoryGrid.h"

#include "platform/core/RuntimeError.h"

// Keeps the cells row by row in one flat vector and the column widths in a second one. Cell and
// width access goes through check() first, so a bad index fails with error 381 before a vector is
// touched. Changing the row or column count rebuilds the cell vector and keeps the cells that fit
// both sizes.
MemoryGrid::MemoryGrid(int rows, int cols, int width) : width(width), m_rows(rows), m_cols(cols)
{
    m_cells.resize(static_cast<std::size_t>(rows * cols));
    m_widths.assign(static_cast<std::size_t>(cols), 0);
}

void MemoryGrid::check(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        throw RuntimeError(Err::SubscriptOutOfRangeGrid);
}

QString MemoryGrid::TextMatrix(int row, int col) const
{
    check(row, col);
    // With 50 columns, cell (2, 3) is at 2 * 50 + 3 = 103.
    return m_cells[static_cast<std::size_t>(row * m_cols + col)];
}

void MemoryGrid::setTextMatrix(int row, int col, const QString& text)
{
    check(row, col);
    m_cells[static_cast<std::size_t>(row * m_cols + col)] = text;
}

void MemoryGrid::setRows(int rows)
{
    std::vector<QString> cells(static_cast<std::size_t>(rows * m_cols));
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < m_cols; ++c)
            cells[static_cast<std::size_t>(r * m_cols + c)] =
                m_cells[static_cast<std::size_t>(r * m_cols + c)];
    m_cells.swap(cells);
    m_rows = rows;
}

void MemoryGrid::setCols(int cols)
{
    std::vector<QString> cells(static_cast<std::size_t>(m_rows * cols));
    // The column count is the stride: going from 50 to 60 columns moves cell (1, 0) from 50 to 60,
    // so a plain resize would mix up the rows.
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < std::min(cols, m_cols); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] = m_cells[static_cast<std::size_t>(r * m_cols + c)];
    m_cells.swap(cells);
    m_cols = cols;
    m_widths.resize(static_cast<std::size_t>(cols), 0);
}

int MemoryGrid::ColWidth(int col) const
{
    check(0, col);
    return m_widths[static_cast<std::size_t>(col)];
}

void MemoryGrid::setColWidth(int col, int twips)
{
    check(0, col);
    m_widths[static_cast<std::size_t>(col)] = twips;
}

void MemoryGrid::Clear()
{
    for (QString& cell : m_cells)
        cell.clear();
}

void MemoryGrid::setRowCells(int row, const QStringList& cells)
{
    // cells[0] goes to column 1, leaving the header column alone.
    for (int c = 0; c < cells.size(); ++c)
        setTextMatrix(row, c + 1, cells[c]);
}

QStringList MemoryGrid::rowCells(int row, int firstCol, int lastCol) const
{
    QStringList out;
    // lastCol is included; a lastCol below firstCol gives an empty list.
    for (int c = firstCol; c <= lastCol; ++c)
        out << TextMatrix(row, c);
    return out;
}
