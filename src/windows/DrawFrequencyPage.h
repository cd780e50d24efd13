// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"

#include <QList>
#include <QWidget>

struct AppState;
class DrawStore;
class FrequencyChart;
class QComboBox;
class QLabel;
class QSpinBox;
class QStandardItemModel;
class QTableView;

// The frequencies of the numbers and the Superzahl over a chosen period: all draws, the last year
// or the last N draws; a chart, and the same counts in a table beside it.
class DrawFrequencyPage : public QWidget
{
    Q_OBJECT

public:
    enum Period { AllDraws = 0, LastYear = 1, LastDraws = 2 };

    explicit DrawFrequencyPage(const AppState& state, QWidget* parent = nullptr);

    // The store whose draws are counted (it must outlive the page's use of it), and the day the last
    // year ends with. Counted when the page is shown, by the store over the chosen period.
    void setStore(const DrawStore& store, QDate today);
    FrequencyChart* chart() const { return m_chart; }
    // The chart's counts as a table, for the keyboard and screen readers.
    QTableView* table() const { return m_grdFrequencies; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    const AppState& m_state;
    const DrawStore* m_store = nullptr;
    bool m_stale = false;
    QDate m_today;
    QComboBox* m_cboPeriod;
    QSpinBox* m_txtCount;
    QLabel* m_lblPeriod;
    FrequencyChart* m_chart;
    QStandardItemModel* m_counts;
    QTableView* m_grdFrequencies;
};
