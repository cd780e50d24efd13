// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A text for screen readers only: it draws nothing and takes no clicks, but its accessible name
// changes with every announcement, which the accessibility bridge passes on as a name change.
class LiveText : public QLabel
{
    Q_OBJECT

public:
    explicit LiveText(QWidget* parent = nullptr);
    void announce(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override {}
};
