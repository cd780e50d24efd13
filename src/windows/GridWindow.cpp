// SPDX-License-Identifier: MIT
#include "windows/GridWindow.h"

#include "platform/core/Units.h"
#include "platform/gui/TableGrid.h"
#include "windows/WindowServices.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStatusBar>

GridWindow::GridWindow(WindowKind kind, WindowEnv env, QWidget* parent) : ChildWindow(kind, env, parent) {}

GridWindow::~GridWindow() = default;

void GridWindow::buildGrid(RowEditing editing, int insideWidth, int insideHeight,
                           std::function<void()> clickWhileOff)
{
    m_grd1 = new TableGrid(this);
    m_grd1->setObjectName(QStringLiteral("grd1"));
    m_statBar1 = addStatusBar(insideWidth, insideHeight);
    m_rows = std::make_unique<RowEditor>(std::move(editing), *m_grd1, m_env.ctx,
                                         RowEditor::Hooks{[this] { storeRows(); },
                                                          [this](const QString& text) {
                                                              WindowServices::SetStatBarText(
                                                                  m_statBar1, 1, text, m_env.ctx.reporter);
                                                          },
                                                          std::move(clickWhileOff)});
    RowEditor* rows = m_rows.get();
    connect(m_grd1, &TableGrid::gridClicked, this, [rows] { rows->gridClicked(); });
    connect(m_grd1, &TableGrid::gridDoubleClicked, this, [rows] { rows->deleteCommand(); });
    connect(m_grd1, &TableGrid::focusLost, this, [rows] { rows->gridLostFocus(); });
}

void GridWindow::buildKeypad(QWidget* frame, const QRect& firstKey, QPoint step,
                             const std::function<void(qint16)>& clicked)
{
    QList<QWidget*> keys;
    for (int k = 1; k <= Keypad::Keys; ++k) {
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
        m_rows->toggleShift();
    return false;
}
