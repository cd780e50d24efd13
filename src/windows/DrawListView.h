// SPDX-License-Identifier: MIT
#pragma once

class DrawListModel;
class QTableView;
class QWidget;
struct AppState;

// The Draws window's list of the stored draws: one Tab stop, a row per draw, every size fixed so that
// nothing measures the rows.
namespace DrawListView {
QTableView* make(DrawListModel* model, const AppState& state, QWidget* parent);
} // namespace DrawListView
