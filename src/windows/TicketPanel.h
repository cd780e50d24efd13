// SPDX-License-Identifier: MIT
#pragma once

#include "play/Ticket.h"
#include "windows/WindowHost.h"

#include <QWidget>

#include <optional>

class DrawStore;
class QLabel;
class QPushButton;
class QTableView;
class TicketForm;
class TicketListModel;
class TicketResultModel;

class QSplitter;
class QResizeEvent;

// The player's tickets: a list with what each staked and won so far, a form to add, change, end and
// delete one, and the chosen ticket's result per covered draw, with the draws still to come.
class TicketPanel : public QWidget
{
    Q_OBJECT

public:
    TicketPanel(WindowEnv env, DrawStore& store, QWidget* parent = nullptr);

    // Lists the tickets anew and checks the chosen one again (after the draws, the tickets or the
    // bookings changed); the others are counted by the store, not checked.
    void refresh();

    void newTicket();
    void addTicket();
    void changeTicket();
    void endTicket();
    void deleteTicket();
    // Books the selected ticket's checked draws, or every ticket's when none is selected.
    void bookTickets();
    void showSummary();

    const TicketListModel& tickets() const { return *m_tickets; }
    const TicketResultModel& results() const { return *m_results; }
    const TicketForm& form() const { return *m_form; }

Q_SIGNALS:
    // A booking, a Take Back or a deletion changed the bookings: the other pages show them anew.
    void bookingsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    QTableView* newTable(const char* name, const QString& accessibleName);
    void selectionChanged();
    std::optional<Ticket> selectedTicket(const QString& action);
    bool storeReady();
    void reselect(qint64 id);
    QString dateText(QDate date) const;
    int say(const QString& name, const QString& text, int style);
    // The chosen ticket's results; false when its draws cannot be read.
    bool showResults();
    // Counts the next part of the list and asks for the part after it; why the bookings cannot be read.
    QString countSome();
    void askToCountMore();
    void countMore();
    QList<Ticket> listedTickets() const;
    // After an act that may have moved the Bankroll: the Bankroll window, this page and the others.
    void bankrollMoved();
    void enableActions();

    WindowEnv m_env;
    DrawStore& m_store;
    TicketListModel* m_tickets = nullptr;
    TicketResultModel* m_results = nullptr;
    std::optional<qint64> m_selected;
    bool m_reselecting = false;
    int m_countRun = 0;       // a refresh starts a new count; a part of an older one is dropped
    qsizetype m_countFrom = 0; // the first row not counted yet
    bool m_countStarted = false;
    QDate m_countUntil;        // the newest stored draw: how far the tickets' bookings may reach

    QTableView* m_grdTickets = nullptr;
    QTableView* m_grdResults = nullptr;
    TicketForm* m_form = nullptr;
    QSplitter* m_split = nullptr; // the lists and the ticket form, beside or below
    bool m_splitPlaced = false;
    QWidget* m_formArea = nullptr; // the ticket form in its scrolled area
    QLabel* m_lblStatus = nullptr;
    QPushButton* m_cmdBook = nullptr;
    QPushButton* m_cmdSummary = nullptr;
};
