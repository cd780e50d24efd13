// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"
#include "platform/gui/WidgetKeypad.h"

#include <QFrame>
#include <QLocale>

#include <array>
#include <functional>
#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// One draw as the player enters it: the date, the six numbers typed or picked on a 49-key keypad, the
// Superzahl and the quotes of the classes I to IX in the locale's amount form.
class DrawEditor : public QFrame
{
    Q_OBJECT

public:
    // makeKey builds keypad key k inside the given parent.
    using KeyMaker = std::function<QPushButton*(QWidget* parent, qint16 number)>;
    DrawEditor(QLocale locale, const KeyMaker& makeKey, QWidget* parent = nullptr);

    void showDraw(const Draw& draw);
    void clear(QDate date);
    // The draw as entered, or nullopt with *refusal saying what is wrong with it.
    std::optional<Draw> draw(QString* refusal) const;
    // Picks a number on the keypad, or takes it back.
    void toggle(qint16 number);

    const WidgetKeypad& keypad() const { return m_cmdKey; }
    // The controls in the order Tab visits them.
    QList<QWidget*> tabStops() const;
    // A row of buttons under the fields.
    void addButtonRow(const QList<QPushButton*>& buttons);
    QDateEdit* dateEdit() const { return m_dtpDate; }
    QLineEdit* superzahlEdit() const { return m_txtSuperzahl; }

private:
    QList<int> typedNumbers(QString* notANumber = nullptr) const;
    void numbersEdited();

    QLocale m_locale;
    QDateEdit* m_dtpDate;
    QLineEdit* m_txtNumbers;
    QLineEdit* m_txtSuperzahl;
    std::array<QLineEdit*, Draw::Classes> m_txtQuote{};
    WidgetKeypad m_cmdKey;
    QVBoxLayout* m_layout;
};
