// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"

#include <QList>
#include <QWidget>

class DrawStore;
class FrequencyChart;
class QComboBox;
class QLabel;
class QSpinBox;

// The frequencies of the numbers and the Superzahl over a chosen period: all draws, the last year
// or the last N draws.
class DrawFrequencyPage : public QWidget
{
    Q_OBJECT

public:
    enum Period { AllDraws = 0, LastYear = 1, LastDraws = 2 };

    explicit DrawFrequencyPage(QLocale locale, QWidget* parent = nullptr);

    // The store whose draws are counted (it must outlive the page's use of it), and the day the last
    // year ends with. Counted when the page is shown, by the store over the chosen period.
    void setStore(const DrawStore& store, QDate today);
    FrequencyChart* chart() const { return m_chart; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    QLocale m_locale;
    const DrawStore* m_store = nullptr;
    bool m_stale = false;
    QDate m_today;
    QComboBox* m_cboPeriod;
    QSpinBox* m_txtCount;
    QLabel* m_lblPeriod;
    FrequencyChart* m_chart;
};
