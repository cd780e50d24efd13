// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"
#include "engine/TipChecker.h"
#include "windows/WindowHost.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CheckModel;
class CheckSession;
class DrawCheck;
class DrawStore;
class HitKeypad;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTableView;
struct CheckTip;

// Checks tips against the stored draws: the Favorites rows, the tip shown in "6 From 49" and typed
// tips, for the selected draw or a period; shows the hits and classes, books into the Bankroll, prints.
class CheckPanel : public QWidget
{
    Q_OBJECT

public:
    using SelectedDraw = std::function<std::optional<Draw>()>;
    CheckPanel(WindowEnv env, DrawStore& store, SelectedDraw selectedDraw, QWidget* parent = nullptr);
    ~CheckPanel() override;

    void checkSelectedDraw();
    void checkPeriod();
    void addTip();
    void removeTip();
    void bookSelected();
    void showBookings();
    void printCheck();
    // The draw chosen in the list changed (Check Draw follows it).
    void drawSelectionChanged();
    // Bookings is on while there are bookings to list, or while that cannot be read (the list says so).
    void enableBookings();

    const CheckModel& model() const { return *m_model; }
    // What would be checked now; a message says why when nothing would.
    QList<CheckTip> tips(bool tell);
    // The tip shown in an open "6 From 49" window (its red keys); none when it shows no tip.
    static std::optional<NumberSet> lottoTip(WindowHost& host);
    // The tip typed in the box; none after a message saying why it is no tip (the box has the focus then).
    static std::optional<NumberSet> typedTip(AppContext& ctx, QLineEdit* edit);
    // The Superzahl in the box (blank while never entered); none after a message asking for it.
    static std::optional<int> enteredSuperzahl(AppContext& ctx, QSpinBox* box);

Q_SIGNALS:
    // What a booking or a Take Back did, for the window's status line.
    void statusMessage(const QString& text);
    // A booking or a Take Back was made here or in the Bookings list: the tickets' page shows it.
    void bookingsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildTicket();
    QHBoxLayout* buildPeriod();
    void buildResult();
    // Where the keypad stands: beside the result, or beside the ticket above it.
    void arrange(bool besideResult);
    bool fitsBeside(int width) const;
    QHBoxLayout* buildActions();
    QWidget* child(const char* name) const;
    void runCheck(const QList<Draw>& draws);
    void showEntry(int row);
    // Each action is enabled while it has something to act on; the hint shows while there is no result.
    void enableActions();
    void measureColumns();
    void fitColumns();
    std::optional<int> superzahl();
    void superzahlChanged(int value);
    void stakeEdited();
    int say(const QString& name, const QString& text, int style);

    WindowEnv m_env;
    DrawStore& m_store;
    SelectedDraw m_selectedDraw;
    std::unique_ptr<CheckSession> m_session; // the check, the booking and the printout behind the page
    CheckModel* m_model = nullptr;

    QGridLayout* m_layout = nullptr;
    QGroupBox* m_ticket = nullptr;
    QHBoxLayout* m_period = nullptr;
    QWidget* m_hitsArea = nullptr;
    bool m_besideResult = true;
    QSpinBox* m_spnSuperzahl = nullptr;
    QLineEdit* m_txtStake = nullptr;
    QDateEdit* m_dtpFrom = nullptr;
    QDateEdit* m_dtpTo = nullptr;
    QCheckBox* m_chkFavorites = nullptr;
    QCheckBox* m_chkLotto = nullptr;
    QLineEdit* m_txtTip = nullptr;
    QListWidget* m_lstTips = nullptr;
    QTableView* m_grdCheck = nullptr;
    QLabel* m_lblTotals = nullptr;
    QLabel* m_lblCheckHint = nullptr;
    QList<int> m_contentWidths; // the result's columns as wide as their texts
    HitKeypad* m_hits = nullptr;
    qint64 m_stakeCents = 0;
};
