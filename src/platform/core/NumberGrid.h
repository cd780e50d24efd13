// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// What the draw engine reads of a grid: cell text by (row, column), row 0 and column 0 the headers.
class CellSource
{
public:
    virtual ~CellSource() = default;
    // A cell outside the grid fails with error 381 (subscript out of range of the grid).
    virtual QString TextMatrix(int row, int col) const = 0;
};

// The grid control as the row operations use it; lengths in twips.
class NumberGrid : public CellSource
{
public:
    virtual void setTextMatrix(int row, int col, const QString& text) = 0;
    virtual int Rows() const = 0;
    virtual void setRows(int rows) = 0;
    virtual int Cols() const = 0;
    virtual void setCols(int cols) = 0;
    virtual void setFixedCols(int cols) = 0;
    virtual int ColWidth(int col) const = 0;
    virtual void setColWidth(int col, int twips) = 0;
    virtual int Width() const = 0;
    virtual void Clear() = 0;
    virtual int Row() const = 0;
    virtual void setRow(int row) = 0;
    virtual int RowSel() const = 0;
};
