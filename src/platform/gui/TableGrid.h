// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/NumberGrid.h"

#include <QTableWidget>

class QLabel;

// The grid control: a table whose row 0 and column 0 are its headers, so they stay in view and are
// never edited. The player cannot type into cells; the program fills them. Widths are in twips.
class TableGrid : public QTableWidget, public NumberGrid
{
    Q_OBJECT

public:
    explicit TableGrid(QWidget* parent = nullptr);

    QString TextMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString& text) override;
    int Rows() const override { return rowCount() + 1; }
    void setRows(int rows) override;
    int Cols() const override { return columnCount() + 1; }
    void setCols(int cols) override;
    void setFixedCols(int) override {}
    int ColWidth(int col) const override;
    void setColWidth(int col, int twips) override;
    int Width() const override;
    void Clear() override;
    int Row() const override { return m_row; }
    void setRow(int row) override;
    int RowSel() const override { return m_row; }

    static constexpr int DefaultColWidth = 1080; // twips

Q_SIGNALS:
    void gridClicked();
    void gridDoubleClicked();
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Space picks the current row as a click does, Delete asks to delete it as a double click does.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void check(int row, int col) const;
    void placeCorner();

    QLabel* m_corner;
    int m_row = 0;
};
