// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class ErrorReporter;
class NumberGrid;
class QObject;

// Whole-row operations on a number grid: clear a row, close gaps, exchange two rows, lay out an
// empty grid. A short-lived operation object: set the properties, then write prpActionToDo.
class cFlexGrid
{
public:
    enum Action : qint16 { SetEmptyGrid = 1, DeleteGridRow = 2, MoveRowsUp = 3, ExchangeRows = 4 };

    explicit cFlexGrid(ErrorReporter& reporter) : m_reporter(reporter) {}

    NumberGrid* prpGrid() const { return m_grid; }
    void setPrpGrid(NumberGrid* grid) { m_grid = grid; }
    QObject* prpFrmX() const { return m_frmX; }
    void setPrpFrmX(QObject* window) { m_frmX = window; }
    const QString& prpGridHeader() const { return m_gridHeader; }
    void setPrpGridHeader(const QString& header) { m_gridHeader = header; }
    qint32 prpGridCols() const { return m_gridCols; }
    void setPrpGridCols(qint32 cols) { m_gridCols = cols; }
    qint32 prpGridRows() const { return m_gridRows; }
    void setPrpGridRows(qint32 rows) { m_gridRows = rows; }
    qint16 prpStartPos() const { return m_startPos; }
    void setPrpStartPos(qint16 col) { m_startPos = col; }
    qint16 prpEndPos() const { return m_endPos; }
    void setPrpEndPos(qint16 col) { m_endPos = col; }
    qint16 prpActiveRow() const { return m_activeRow; }
    void setPrpActiveRow(qint16 row) { m_activeRow = row; }
    qint16 prpSecondRow() const { return m_secondRow; }
    void setPrpSecondRow(qint16 row) { m_secondRow = row; }

    // Runs the action; the code itself is not kept.
    void setPrpActionToDo(qint16 code);

private:
    void runSetEmptyGrid();
    void runDeleteGridRow();
    void runMoveRowsUp();
    void runExchangeRows();
    NumberGrid& grid() const;

    ErrorReporter& m_reporter;
    qint32 m_gridRows = 0;
    qint32 m_gridCols = 0;
    QString m_gridHeader;
    QObject* m_frmX = nullptr;
    NumberGrid* m_grid = nullptr;
    qint16 m_startPos = 0;
    qint16 m_endPos = 0;
    qint16 m_activeRow = 0;
    qint16 m_secondRow = 0;
};
