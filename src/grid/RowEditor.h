// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <Qt>

#include <functional>

struct AppContext;
class NumberGrid;

// Where the two grid windows differ in their row editing.
struct RowEditing
{
    QString windowName;         // location prefix of the procedures
    qint16 lastColumn;          // the span is 1 to this
    bool doubleClickEndsShift;  // a delete command switches row shifting off first
    int rowAfterRefusedDelete;  // current row then; -1 leaves it
    int rowAfterDeclinedDelete; // current row after No or Cancel
    int rowInDeleteGridRow;     // current row DeleteGridRow leaves
    int rowAfterDeletion;       // current row after a deletion; -1 leaves it
    static RowEditing customize6();
    static RowEditing favorites();
};

// Row shifting (Ctrl, then two rows picked) and row deletion on a window's grid. The window feeds it
// its events; every change is stored at once through the window's store procedure.
class RowEditor
{
public:
    struct Hooks
    {
        std::function<void()> store;                       // the window's store procedure
        std::function<void(const QString&)> setShiftPanel; // status panel 1
        std::function<void()> clickWhileOff;               // a grid click with row shifting off
    };

    RowEditor(RowEditing config, NumberGrid& grid, AppContext& context, Hooks hooks);

    // True for a key-down that toggles row shifting: exactly Ctrl held, the Ctrl key's own key-down included.
    static bool isCtrlToggle(int key, Qt::KeyboardModifiers modifiers);

    void toggleShift();
    void gridClicked();
    void deleteCommand();
    void gridLostFocus();

    void SetShiftMode();
    void ShiftRows();
    void DeleteGridRow(qint16 row);

    bool ShiftModeOn() const { return m_shiftModeOn; }
    qint16 ShiftFirstRow() const { return m_shiftFirstRow; }
    qint16 ShiftSecondRow() const { return m_shiftSecondRow; }

private:
    bool isDataRow(int row) const;

    RowEditing m_config;
    NumberGrid& m_grid;
    AppContext& m_context;
    Hooks m_hooks;
    bool m_shiftModeOn = false;
    qint16 m_shiftFirstRow = 0;
    qint16 m_shiftSecondRow = 0;
};
