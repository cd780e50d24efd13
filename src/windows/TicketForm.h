// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gui/WidgetKeypad.h"
#include "play/Ticket.h"
#include "windows/WindowHost.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// One ticket as the player fills it in: its tips typed, picked on a keypad or taken from Favorites or
// "6 From 49", its Superzahl, draw days, first draw, weeks and stake per row.
class TicketForm : public QGroupBox
{
    Q_OBJECT

public:
    TicketForm(WindowEnv env, QWidget* parent = nullptr);

    void showTicket(const Ticket& ticket);
    // A new ticket: no tips, the Superzahl and stake last used, the next Saturday, one week.
    void clear();
    // The ticket the form holds (a typed tip not yet added is one of its tips), or none after a message
    // saying what is wrong with it.
    std::optional<Ticket> ticket();

    void addTip();
    void removeTip();
    void addFavoriteTips();
    void addLottoTip();
    // Picks a number of the typed tip on the keypad, or takes it back.
    void toggle(qint16 number);

    const WidgetKeypad& keypad() const { return m_keypad; }
    struct FormButton
    {
        const char* name;
        const char* caption;
        std::function<void()> click;
    };
    // Buttons under the fields, three to a row.
    QList<QPushButton*> addButtonRow(const QList<FormButton>& buttons);
    // The controls in the order Tab visits them.
    QList<QWidget*> tabStops() const;

private:
    QWidget* buildKeypad(QWidget* parent);
    void typedTipEdited();
    bool appendTips(const QList<NumberSet>& tips);
    int say(const QString& name, const QString& text, int style);

    WindowEnv m_env;
    QVBoxLayout* m_layout = nullptr;
    QLineEdit* m_txtTip = nullptr;
    QListWidget* m_lstTips = nullptr;
    QSpinBox* m_spnSuperzahl = nullptr;
    QComboBox* m_cboDays = nullptr;
    QDateEdit* m_dtpFirst = nullptr;
    QSpinBox* m_spnWeeks = nullptr;
    QLineEdit* m_txtStake = nullptr;
    WidgetKeypad m_keypad;
};
