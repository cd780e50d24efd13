// SPDX-License-Identifier: MIT
#pragma once

#include "data/DrawFrequencies.h"

#include <QWidget>

#include <optional>

// Two bar charts, painted: how often each number 1 to 49 and each Superzahl 0 to 9 was drawn. Each bar
// carries its count above it, and the same in its tool tip.
class FrequencyChart : public QWidget
{
    Q_OBJECT

public:
    explicit FrequencyChart(QWidget* parent = nullptr);

    void setFrequencies(const DrawFrequencies& frequencies);
    const DrawFrequencies& frequencies() const { return m_frequencies; }

    struct Bar
    {
        bool superzahl = false;
        int value = 0; // the number or the Superzahl
        int count = 0;
        QRectF rect; // the bar's column, from the chart's top to its base line
    };
    QList<Bar> bars() const;
    std::optional<Bar> barAt(QPointF point) const;
    QString toolTipFor(const Bar& bar) const;
    // The bars' colour, readable on the chart's background.
    QColor barColour(bool superzahl) const;
    // Says how many draws had a Superzahl when some had none.
    QString superzahlTitle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Panel
    {
        QRectF area;
        QString title;
    };
    Panel numbersPanel() const;
    Panel superzahlPanel() const;

    DrawFrequencies m_frequencies;
};
