// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"
#include "windows/ChildWindow.h"

#include <QDate>

#include <optional>

class CheckPanel;
class DrawEditor;
class DrawFrequencyPage;
class DrawListModel;
class DrawStore;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class TicketPanel;
class WidgetKeypad;

// The draw history: the stored draws newest first, a draw entered, changed or deleted, CSV import and
// export, and how often each number came up.
class frmDraws : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmDraws(WindowEnv env, QWidget* parent = nullptr);

    DrawListModel* model() const { return m_model; }
    DrawEditor* editor() const { return m_editor; }
    const WidgetKeypad& keypad() const;
    DrawFrequencyPage* frequencies() const { return m_frequencies; }
    CheckPanel* checkPanel() const { return m_check; }
    TicketPanel* ticketPanel() const { return m_ticketPanel; }
    // The draw chosen in the list.
    std::optional<QDate> selectedDate() const { return m_selected; }
    // How long an import runs before its progress dialog shows (a test shows it at once).
    void setProgressDelay(int ms) { m_progressDelayMs = ms; }

    void cmdNew_Click();
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdDelete_Click();
    void cmdImport_Click();
    void cmdExport_Click();
    // Reads the whole database file and says whether it is sound.
    void checkDatabase();
    QString helpTopic() const override;

private:
    void buildControls();
    void buildOwnMenus();
    // Opens the store when it is not open (telling the player why it cannot be) and fills the list; a
    // failed read keeps the list as it was.
    void loadDraws(QDate select = {});
    bool storeOpened();
    // The store is open, or could be opened now.
    bool usable();
    void enableEditing(bool enabled);
    void enableChosenDraw();
    void selectionChanged();
    std::optional<Draw> editedDraw();
    // Add (no original) or Change (the draw of original) of the edited draw.
    void storeEdited(std::optional<QDate> original);
    int refuse(const QString& text);
    // A Yes/No question with No as the default; true for Yes.
    bool confirmed(const QString& question);
    QString dateText(QDate date) const;

    DrawStore& m_store;
    DrawListModel* m_model = nullptr;
    DrawEditor* m_editor = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_grdDraws = nullptr;
    QLabel* m_lblEmpty = nullptr;
    QLabel* m_lblStatus = nullptr;
    QList<QPushButton*> m_editButtons;
    DrawFrequencyPage* m_frequencies = nullptr;
    CheckPanel* m_check = nullptr;
    TicketPanel* m_ticketPanel = nullptr;
    std::optional<QDate> m_selected;
    bool m_editing = true; // the store can be edited (or could be opened in a moment)
    int m_progressDelayMs = 500;
};
