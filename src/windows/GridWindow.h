// SPDX-License-Identifier: MIT
#pragma once

#include "grid/RowEditor.h"
#include "platform/gui/WidgetKeypad.h"
#include "windows/ChildWindow.h"

#include <functional>
#include <memory>

class QStatusBar;
class TableGrid;

// A working window that keeps rows of numbers in a grid, picked on a keypad: "Customize 6" and
// Favorites. It owns what the two share: the grid, the status bar, the keypad and the row editing.
class GridWindow : public ChildWindow
{
    Q_OBJECT

public:
    ~GridWindow() override;

    TableGrid* grid() const { return m_grd1; }
    const WidgetKeypad& keypad() const { return m_cmdKey; }
    const RowEditor& rowEditor() const { return *m_rows; }

    // Alt+F belongs to the File menu, so the button's access key is G.
    static inline const QString FileToGridCaption = QStringLiteral("File to &Grid");

protected:
    GridWindow(WindowKind kind, WindowEnv env, QWidget* parent);

    // The grid "grd1" (placed by the window), the status bar below the designed inside (twips), and the
    // row editing over them; clickWhileOff runs for a grid click with row shifting off.
    void buildGrid(RowEditing editing, int insideWidth, int insideHeight,
                   std::function<void()> clickWhileOff = {});
    // The keypad "cmdKey_1" to "cmdKey_49", seven to a row, from the first key's place by the steps (twips).
    // A click takes the focus (so the grid loses it, which ends row shifting) and then calls clicked.
    void buildKeypad(QWidget* frame, const QRect& firstKey, QPoint step,
                     const std::function<void(qint16)>& clicked);

    // The window's store procedure: its grid rows into the shared table.
    virtual void storeRows() = 0;
    // The grid's rows reach the table at every change, so nothing is pending at the end.
    void unload() override { storeRows(); }
    bool previewKeyDown(QKeyEvent* event) override;

    TableGrid* m_grd1 = nullptr;
    QStatusBar* m_statBar1 = nullptr;
    WidgetKeypad m_cmdKey;
    std::unique_ptr<RowEditor> m_rows;
};
