// SPDX-License-Identifier: MIT
#include "windows/GridWindow.h"

#include "diagnostics/Procedure.h"
#include "engine/cLotto.h"
#include "grid/GridRows.h"
#include "platform/core/Units.h"
#include "platform/gui/TableGrid.h"
#include "windows/WindowServices.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStatusBar>

#include <cmath>

// Links a number grid, a keypad and a row editor, and moves rows between the grid and a RowTable.
// A derived window calls buildGrid() before anything that uses the grid or the editor, and
// buildKeypad() before the bold keys are used. Grid signals then go to the editor, whose store
// hook calls the derived storeRows(). The multi-step transfers run as steps of a Procedure and
// stop once it is aborted.
GridWindow::GridWindow(WindowKind kind, WindowEnv env, QWidget* parent) : ChildWindow(kind, env, parent) {}

GridWindow::~GridWindow() = default;

void GridWindow::buildGrid(RowEditing editing, int insideWidth, int insideHeight,
                           std::function<void()> clickWhileOff)
{
    m_grd1 = new TableGrid(this);
    m_grd1->setObjectName(QStringLiteral("grd1"));
    m_statBar1 = addStatusBar(insideWidth, insideHeight);
    // Read before editing is moved into the row editor below.
    m_lastColumn = editing.lastColumn;
    m_rowEditor = std::make_unique<RowEditor>(
        std::move(editing), *m_grd1, m_env.ctx,
        RowEditor::Hooks{[this] { storeRows(); },
                         [this](const QString& text) {
                             WindowServices::SetStatBarText(m_statBar1, 1, text, m_env.ctx.reporter);
                         },
                         std::move(clickWhileOff)});
    // The connections keep this plain pointer, so replacing m_rowEditor later would leave them
    // with a dead one.
    RowEditor* rows = m_rowEditor.get();
    connect(m_grd1, &TableGrid::gridClicked, this, [rows] { rows->gridClicked(); });
    connect(m_grd1, &TableGrid::gridDoubleClicked, this, [rows] { rows->deleteCommand(); });
    connect(m_grd1, &TableGrid::focusLost, this, [rows] { rows->gridLostFocus(); });
}

void GridWindow::buildKeypad(QWidget* frame, const QRect& firstKey, QPoint step,
                             const std::function<void(qint16)>& clicked)
{
    QList<QWidget*> keys;
    for (int k = 1; k <= Keypad::Keys; ++k) {
        // Key 10 gives 9 % 7 = 2 and 9 / 7 = 1, so it sits in the third column of the second row.
        const QRect place = firstKey.translated(((k - 1) % 7) * step.x(), ((k - 1) / 7) * step.y());
        QPushButton* key = addKeypadKey(frame, static_cast<qint16>(k), clicked);
        key->setGeometry(Twips::rect(place.x(), place.y(), place.width(), place.height()));
        keys << key;
    }
    m_cmdKey.setKeys(keys);
}

bool GridWindow::previewKeyDown(QKeyEvent* event)
{
    if (RowEditor::isCtrlToggle(event->key(), event->modifiers()))
        m_rowEditor->toggleShift();
    return false;
}

void GridWindow::toggleKeyBold(qint16 key)
{
    cLotto lotto(m_env.ctx.svc.random, m_env.ctx.reporter);
    lotto.setPrpControl(&m_cmdKey);
    lotto.prpKeyIndex = key;
    // This call comes last because the engine object ends with the function: the control and the
    // key index must be in place when the action is set.
    lotto.setPrpActionToDo(cLotto::ToggleBold);
}

void GridWindow::halveNumberColumns(Procedure& p)
{
    // Halves go to the even neighbour in the default rounding mode: a width of 45 becomes 22, and
    // 47 becomes 24.
    for (int c = 1; c <= m_lastColumn && !p.aborted(); ++c)
        p.step([&] { m_grd1->setColWidth(c, static_cast<int>(std::nearbyint(m_grd1->ColWidth(c) / 2.0))); });
}

void GridWindow::loadRows(const QString& location, const RowTable& table)
{
    Procedure p(location, m_env.ctx.reporter);
    for (int r = 1; r <= RowTable::Rows && !p.aborted(); ++r)
        p.step([&] { GridRows::fill(*m_grd1, r, table[r], m_lastColumn); });
}

void GridWindow::storeRowsInto(const QString& location, RowTable& table)
{
    Procedure p(location, m_env.ctx.reporter);
    // An abort ends the loop but does not undo it, so the table keeps the rows already rebuilt and
    // the later ones stay as they were.
    for (int r = 1; r <= RowTable::Rows && !p.aborted(); ++r)
        p.step([&] { table[r] = GridRows::build(*m_grd1, r, m_lastColumn); });
}

bool GridWindow::boldKeysToFreeRow(const QString& location, qsizetype fewest,
                                   const std::function<void()>& gridFull, const std::function<void()>& tooFew)
{
    Procedure p(location, m_env.ctx.reporter);
    int freeRow = 0;
    p.step([&] { freeRow = GridRows::firstFreeRow(*m_grd1, RowTable::Rows); });
    // Checked before the value is used: after a failed search freeRow is still 0 and would be
    // taken for a full grid.
    if (p.aborted())
        return false;
    if (freeRow == 0) {
        gridFull();
        return false;
    }
    QList<int> picked;
    p.step([&] { picked = GridRows::boldKeys(m_cmdKey); });
    // Likewise, an empty list from a failed read must not be reported as too few keys.
    if (p.aborted())
        return false;
    if (picked.size() < fewest) {
        tooFew();
        return false;
    }
    bool written = false;
    p.step([&] {
        // Keys 3 and 17 go to columns 1 and 2, since the number columns start at 1.
        for (int i = 0; i < picked.size(); ++i)
            m_grd1->setTextMatrix(freeRow, i + 1, QString::number(picked[i]));
        // Set only after the last cell, so a step broken off part way still returns false.
        written = true;
    });
    return written;
}
