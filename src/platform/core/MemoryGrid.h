// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/NumberGrid.h"

#include <QStringList>

#include <vector>

// A grid of text cells held in memory: the model behind tests, fuzzing and measurements.
class MemoryGrid : public NumberGrid
{
public:
    MemoryGrid(int rows = 11, int cols = 50, int width = 4000);
    QString TextMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString& text) override;
    int Rows() const override { return m_rows; }
    void setRows(int rows) override;
    int Cols() const override { return m_cols; }
    void setCols(int cols) override;
    void setFixedCols(int cols) override { fixedCols = cols; }
    int ColWidth(int col) const override;
    void setColWidth(int col, int twips) override;
    int Width() const override { return width; }
    void Clear() override;
    int Row() const override { return m_row; }
    void setRow(int row) override { m_row = row; }
    int RowSel() const override { return m_row; }

    // Fills row r from its cells, column 1 onwards.
    void setRowCells(int row, const QStringList& cells);
    QStringList rowCells(int row, int firstCol, int lastCol) const;

    int width;
    int fixedCols = 1;

private:
    void check(int row, int col) const;
    int m_rows;
    int m_cols;
    int m_row = 0;
    std::vector<QString> m_cells;
    std::vector<int> m_widths;
};
