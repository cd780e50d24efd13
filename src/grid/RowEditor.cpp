// SPDX-License-Identifier: MIT
#include "grid/RowEditor.h"

#include "context/AppContext.h"
#include "context/modKestrowMsg.h"
#include "diagnostics/Procedure.h"
#include "grid/cFlexGrid.h"
#include "platform/core/NumberGrid.h"

#include <QCoreApplication>

#include <utility>

// Exchanges two rows of a grid or deletes one, and calls the store hook after either.
// toggleShift() switches row shifting on, gridClicked() collects the first and the second row and
// calls ShiftRows(), and SetShiftMode() then clears both picks. A pick of 0 means none yet, which
// works because isDataRow() refuses row 0. Deletion runs from deleteCommand() through
// DeleteGridRow(). The two functions here hold the settings in which the windows differ.
RowEditing RowEditing::customize6()
{
    return {.windowName = QStringLiteral("frmCustomize6"),
            .lastColumn = 49,
            .doubleClickEndsShift = false,
            .rowAfterRefusedDelete = -1,
            .rowAfterDeclinedDelete = 0,
            .rowInDeleteGridRow = 1,
            .rowAfterDeletion = 0};
}

// Both windows end a deletion on row 0: here DeleteGridRow() goes there and -1 leaves it, while
// customize6() goes to row 1 first and to 0 after the store.
RowEditing RowEditing::favorites()
{
    return {.windowName = QStringLiteral("frmFavorites"),
            .lastColumn = 6,
            .doubleClickEndsShift = true,
            .rowAfterRefusedDelete = 0,
            .rowAfterDeclinedDelete = 1,
            .rowInDeleteGridRow = 0,
            .rowAfterDeletion = -1};
}

RowEditor::RowEditor(RowEditing config, NumberGrid& grid, AppContext& context, Hooks hooks)
    : m_config(std::move(config)), m_grid(grid), m_context(context), m_hooks(std::move(hooks))
{}

bool RowEditor::isCtrlToggle(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag only tells where a key sits, so it must not spoil the comparison for exactly
    // Ctrl.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // The Ctrl key's own key-down may or may not carry Ctrl in its state, depending on the source.
    if (key == Qt::Key_Control)
        return held == Qt::NoModifier || held == Qt::ControlModifier;
    return held == Qt::ControlModifier;
}

// Column 1 alone decides: a row with text only in later columns counts as empty.
bool RowEditor::isDataRow(int row) const
{
    return row != 0 && !m_grid.TextMatrix(row, 1).isEmpty();
}

void RowEditor::toggleShift()
{
    if (m_shiftModeOn) {
        m_shiftModeOn = false;
    } else {
        m_shiftModeOn = true;
        // Leaves no data row current, so a click that does not move to one is refused instead of
        // picking the row used before.
        m_grid.setRow(0);
    }
    SetShiftMode();
}

// Acts on m_shiftModeOn, so callers set the flag first. Switching off also forgets a first row
// picked without a second.
void RowEditor::SetShiftMode()
{
    Procedure p(m_config.windowName + QStringLiteral(".SetShiftMode"), m_context.reporter);
    p.step([&] {
        if (!m_shiftModeOn) {
            m_hooks.setShiftPanel(QString());
            m_shiftFirstRow = 0;
            m_shiftSecondRow = 0;
        } else {
            m_hooks.setShiftPanel(QCoreApplication::translate("RowEditor", "Shift mode"));
        }
    });
}

void RowEditor::gridClicked()
{
    if (!m_shiftModeOn) {
        if (m_hooks.clickWhileOff)
            m_hooks.clickWhileOff();
        return;
    }
    const auto row = static_cast<qint16>(m_grid.Row());
    if (!isDataRow(row)) {
        modKestrowMsg::msgNoEmptyRow(m_context);
        return;
    }
    if (m_shiftFirstRow == 0) {
        m_shiftFirstRow = row;
    } else {
        m_shiftSecondRow = row;
        // Has to run before SetShiftMode() below, which sets both picks back to 0.
        ShiftRows();
    }
    // The mode ends whether or not rows were exchanged: picking row 3 twice changes nothing in
    // ShiftRows() but still switches it off.
    if (m_shiftFirstRow != 0 && m_shiftSecondRow != 0) {
        m_shiftModeOn = false;
        SetShiftMode();
    }
}

void RowEditor::ShiftRows()
{
    Procedure p(m_config.windowName + QStringLiteral(".ShiftRows"), m_context.reporter);
    if (m_shiftFirstRow == m_shiftSecondRow)
        return;
    bool bothFilled = false;
    p.step([&] {
        bothFilled = !m_grid.TextMatrix(m_shiftFirstRow, 1).isEmpty() &&
                     !m_grid.TextMatrix(m_shiftSecondRow, 1).isEmpty();
    });
    // Without this, a failed read would leave bothFilled false and bring up the empty-row message.
    if (p.aborted())
        return;
    if (!bothFilled) {
        modKestrowMsg::msgNoEmptyRow(m_context);
        return;
    }
    p.step([&] {
        cFlexGrid flex(m_context.reporter);
        flex.setPrpGrid(&m_grid);
        flex.setPrpStartPos(1);
        flex.setPrpEndPos(m_config.lastColumn);
        flex.setPrpActiveRow(m_shiftFirstRow);
        flex.setPrpSecondRow(m_shiftSecondRow);
        // Writing the action runs it at once, so the grid, the span and both rows must be set
        // before.
        flex.setPrpActionToDo(cFlexGrid::ExchangeRows);
    });
    p.step([&] { m_hooks.store(); });
}

void RowEditor::deleteCommand()
{
    if (m_config.doubleClickEndsShift) {
        m_shiftModeOn = false;
        SetShiftMode();
    }
    const int row = m_grid.Row();
    // The delete question is asked only for a filled row below the header.
    if (row == 0 || m_grid.TextMatrix(row, 1).isEmpty()) {
        modKestrowMsg::msgNoDeleteRow(m_context);
        if (m_config.rowAfterRefusedDelete >= 0)
            m_grid.setRow(m_config.rowAfterRefusedDelete);
        return;
    }
    if (modKestrowMsg::msgDeleteGridRow(m_context)) {
        DeleteGridRow(static_cast<qint16>(m_grid.Row()));
        m_hooks.store();
        if (m_config.rowAfterDeletion >= 0)
            m_grid.setRow(m_config.rowAfterDeletion);
    } else {
        m_grid.setRow(m_config.rowAfterDeclinedDelete);
    }
}

// Leaves storing to the caller; deleteCommand() does it right after.
void RowEditor::DeleteGridRow(qint16 row)
{
    Procedure p(m_config.windowName + QStringLiteral(".DeleteGridRow"), m_context.reporter);
    p.step([&] {
        cFlexGrid flex(m_context.reporter);
        flex.setPrpGrid(&m_grid);
        flex.setPrpActiveRow(row);
        flex.setPrpStartPos(1);
        flex.setPrpEndPos(m_config.lastColumn);
        // The row is emptied first and the gap closed second; both actions work with the grid and
        // span set above.
        flex.setPrpActionToDo(cFlexGrid::DeleteGridRow);
        flex.setPrpActionToDo(cFlexGrid::MoveRowsUp);
    });
    p.step([&] { m_grid.setRow(m_config.rowInDeleteGridRow); });
}

// Drops a half-made pick, so row shifting starts afresh when the user comes back to the grid.
void RowEditor::gridLostFocus()
{
    m_shiftModeOn = false;
    m_hooks.setShiftPanel(QString());
    m_shiftFirstRow = 0;
    m_shiftSecondRow = 0;
}
