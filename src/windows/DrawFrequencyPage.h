// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"

#include <QList>
#include <QWidget>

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

    // The stored draws, newest first, and the day the last year ends with.
    void setDraws(const QList<Draw>& newestFirst, QDate today);
    FrequencyChart* chart() const { return m_chart; }
    // The draws of the chosen period, newest first.
    QList<Draw> chosenDraws() const;

private:
    void refresh();

    QLocale m_locale;
    QList<Draw> m_draws;
    QDate m_today;
    QComboBox* m_cboPeriod;
    QSpinBox* m_txtCount;
    QLabel* m_lblPeriod;
    FrequencyChart* m_chart;
};
