// SPDX-License-Identifier: MIT
#include "grid/cFlexGrid.h"

#include "diagnostics/Procedure.h"
#include "platform/core/NumberGrid.h"

#include <cmath>
#include <vector>

// Works on whole rows of the grid set through setPrpGrid, limited to the columns m_startPos to
// m_endPos. Writing the action code selects one of the run methods, which read the other
// properties as they stand at that moment. Each run method reaches the grid through grid() inside
// a Procedure step, so a grid that was not set raises its error there. Loops stop once the
// procedure is aborted, which can leave a row partly changed.
NumberGrid& cFlexGrid::grid() const
{
    if (!m_grid)
        throw RuntimeError(Err::ObjectNotSet);
    return *m_grid;
}

void cFlexGrid::setPrpActionToDo(qint16 code)
{
    switch (code) {
    case SetEmptyGrid:
        runSetEmptyGrid();
        break;
    case DeleteGridRow:
        runDeleteGridRow();
        break;
    case MoveRowsUp:
        runMoveRowsUp();
        break;
    // An exchange also closes gaps, with the same column span. A code outside the enum does
    // nothing.
    case ExchangeRows:
        runExchangeRows();
        runMoveRowsUp();
        break;
    default:
        break;
    }
}

void cFlexGrid::runSetEmptyGrid()
{
    Procedure p(QStringLiteral("cFlexGrid.SetEmptyGrid"), m_reporter);
    p.step([&] { grid().Clear(); });
    p.step([&] {
        grid().setRows(m_gridRows);
        grid().setCols(m_gridCols);
    });
    p.step([&] { grid().setFixedCols(0); });
    for (qint32 c = 0; c < m_gridCols && !p.aborted(); ++c) {
        p.step([&] {
            // Each column gets the grid's width over the column count, rounded half to even.
            const double width = static_cast<double>(grid().Width()) / static_cast<double>(m_gridCols);
            // A width of 101 over 2 columns gives 50.5 and is set as 50; 103 over 2 gives 51.5 and
            // is set as 52.
            grid().setColWidth(c, static_cast<int>(std::nearbyint(width)));
        });
    }
    // With no columns the loop above never divides, so the error is raised by hand, after the grid
    // has been resized.
    if (m_gridCols == 0)
        p.step([] { throw RuntimeError(Err::DivisionByZero); });
}

void cFlexGrid::runDeleteGridRow()
{
    Procedure p(QStringLiteral("cFlexGrid.DeleteGridRow"), m_reporter);
    for (int c = m_startPos; c <= m_endPos && !p.aborted(); ++c)
        p.step([&] { grid().setTextMatrix(m_activeRow, c, QString()); });
}

// Moves the contents of row r + 1 into row r wherever column 1 of row r is empty. With row 3 of 5
// blanked, row 4 goes to 3, which empties 4, and then 5 goes to 4. Row 0 is tested too, so its
// header text in column 1 is what keeps it in place.
void cFlexGrid::runMoveRowsUp()
{
    Procedure p(QStringLiteral("cFlexGrid.MoveRowsUp"), m_reporter);
    int rows = 0;
    p.step([&] { rows = grid().Rows(); });
    // Ends at the last row but one, because r + 1 must still be a row of the grid.
    for (int r = 0; r <= rows - 2 && !p.aborted(); ++r) {
        bool empty = false;
        p.step([&] { empty = grid().TextMatrix(r, 1).isEmpty(); });
        if (!empty)
            continue;
        for (int c = m_startPos; c <= m_endPos && !p.aborted(); ++c) {
            p.step([&] {
                grid().setTextMatrix(r, c, grid().TextMatrix(r + 1, c));
                grid().setTextMatrix(r + 1, c, QString());
            });
        }
    }
}

void cFlexGrid::runExchangeRows()
{
    Procedure p(QStringLiteral("cFlexGrid.ExchangeRows"), m_reporter);
    std::vector<QString> first;
    std::vector<QString> second;
    p.step([&] {
        if (m_startPos > m_endPos)
            throw RuntimeError(Err::SubscriptOutOfRange);
        // One entry for each column, first column at index 0: columns 1 to 6 give 6 entries, and
        // column 6 is at index 5.
        first.resize(static_cast<std::size_t>(m_endPos - m_startPos + 1));
        second.resize(first.size());
    });
    if (p.aborted() || first.empty())
        return;
    const auto at = [&](std::vector<QString>& list, int c) -> QString& {
        return list[static_cast<std::size_t>(c - m_startPos)];
    };
    // Both rows are read in full before either is written, so an aborted read leaves the grid as
    // it was.
    for (int c = m_startPos; c <= m_endPos && !p.aborted(); ++c)
        p.step([&] { at(first, c) = grid().TextMatrix(m_activeRow, c); });
    for (int c = m_startPos; c <= m_endPos && !p.aborted(); ++c)
        p.step([&] { at(second, c) = grid().TextMatrix(m_secondRow, c); });
    for (int c = m_startPos; c <= m_endPos && !p.aborted(); ++c)
        p.step([&] { grid().setTextMatrix(m_secondRow, c, at(first, c)); });
    for (int c = m_startPos; c <= m_endPos && !p.aborted(); ++c)
        p.step([&] { grid().setTextMatrix(m_activeRow, c, at(second, c)); });
}
