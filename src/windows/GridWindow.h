// SPDX-License-Identifier: MIT
#pragma once

#include "data/AppData.h"
#include "grid/RowEditor.h"
#include "platform/gui/WidgetKeypad.h"
#include "windows/ChildWindow.h"

#include <functional>
#include <memory>

class Procedure;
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
    const RowEditor& rowEditor() const { return *m_rowEditor; }

    // Alt+F belongs to the File menu, so the button's access key is G.
    static QString FileToGridCaption() { return tr("File to &Grid"); }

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

    // The key's bold mark toggled by the lotto engine.
    void toggleKeyBold(qint16 key);
    // The column widths halved for the number columns 1 to the last, each a step of p.
    void halveNumberColumns(Procedure& p);
    // The window's load and store procedures under their own locations: the table's rows into the grid's
    // rows 1 to 10, and back, each row a step.
    void loadRows(const QString& location, const RowTable& table);
    void storeRowsInto(const QString& location, RowTable& table);
    // The bold keys, ascending, into the grid's first free row, under the window's location. gridFull is
    // told when no row is free, tooFew when fewer than fewest keys are bold; true once the row is written.
    bool boldKeysToFreeRow(const QString& location, qsizetype fewest, const std::function<void()>& gridFull,
                           const std::function<void()>& tooFew);

    // The window's store procedure: its grid rows into the shared table.
    virtual void storeRows() = 0;
    // The grid's rows reach the table at every change, so nothing is pending at the end.
    void unload() override { storeRows(); }
    bool previewKeyDown(QKeyEvent* event) override;

    TableGrid* m_grd1 = nullptr;
    QStatusBar* m_statBar1 = nullptr;
    WidgetKeypad m_cmdKey;
    std::unique_ptr<RowEditor> m_rowEditor;
    int m_lastColumn = 0; // the number columns are 1 to this
};
