// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gui/WidgetKeypad.h"
#include "play/Ticket.h"
#include "windows/WindowHost.h"

#include <QWidget>

#include <optional>

class DrawStore;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableView;
class TicketListModel;
class TicketResultModel;

// The player's tickets: a list with what each staked and won so far, a form to add, change, end and
// delete one, and every ticket's result per covered draw, with the draws still to come.
class TicketPanel : public QWidget
{
    Q_OBJECT

public:
    TicketPanel(WindowEnv env, DrawStore& store, QWidget* parent = nullptr);

    // Checks every ticket again against the stored draws (after the draws or the tickets changed).
    void refresh();

    void newTicket();
    void addTicket();
    void changeTicket();
    void endTicket();
    void deleteTicket();
    void addTip();
    void removeTip();
    void addFavoriteTips();
    void addLottoTip();
    // Picks a number of the typed tip on the keypad, or takes it back.
    void toggle(qint16 number);

    const TicketListModel& tickets() const { return *m_tickets; }
    const TicketResultModel& results() const { return *m_results; }
    const WidgetKeypad& keypad() const { return m_keypad; }

private:
    void buildControls();
    QGroupBox* buildForm();
    QWidget* buildKeypad(QWidget* parent);
    QTableView* newTable(const char* name, const QString& accessibleName);
    void selectionChanged();
    void showTicket(const Ticket& ticket);
    void typedTipEdited();
    // The ticket the form holds, or none after a message saying what is wrong with it.
    std::optional<Ticket> formTicket();
    std::optional<Ticket> selectedTicket(const QString& action);
    bool appendTips(const QList<NumberSet>& tips);
    bool storeReady();
    void reselect(qint64 id);
    QString dateText(QDate date) const;
    int say(const QString& name, const QString& text, int style);

    WindowEnv m_env;
    DrawStore& m_store;
    TicketListModel* m_tickets = nullptr;
    TicketResultModel* m_results = nullptr;
    std::optional<qint64> m_selected;
    bool m_reselecting = false;

    QTableView* m_grdTickets = nullptr;
    QTableView* m_grdResults = nullptr;
    QLineEdit* m_txtTip = nullptr;
    QListWidget* m_lstTips = nullptr;
    QSpinBox* m_spnSuperzahl = nullptr;
    QComboBox* m_cboDays = nullptr;
    QDateEdit* m_dtpFirst = nullptr;
    QSpinBox* m_spnWeeks = nullptr;
    QLineEdit* m_txtStake = nullptr;
    QLabel* m_lblStatus = nullptr;
    WidgetKeypad m_keypad;
};
