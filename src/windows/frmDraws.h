#pragma once

#include "data/Draw.h"
#include "platform/WidgetKeypad.h"
#include "windows/ChildWindow.h"

#include <QDate>

#include <array>
#include <optional>

class CheckPanel;
class DrawFrequencyPage;
class DrawListModel;
class DrawStore;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

// The draw history: the stored draws newest first, a draw entered, changed or deleted, CSV import and
// export, and how often each number came up.
class frmDraws : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmDraws(WindowEnv env, QWidget* parent = nullptr);

    DrawListModel* model() const { return m_model; }
    const WidgetKeypad& keypad() const { return m_cmdKey; }
    DrawFrequencyPage* frequencies() const { return m_frequencies; }
    CheckPanel* checkPanel() const { return m_check; }
    // The draw shown in the editor, or nullopt after a box has said what is wrong with it.
    std::optional<Draw> editedDraw();

    // How long an import runs before its progress dialog shows (a test shows it at once).
    void setProgressDelay(int ms) { m_progressDelayMs = ms; }

    void cmdNew_Click();
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdDelete_Click();
    void cmdImport_Click();
    void cmdExport_Click();

private:
    void buildControls();
    QWidget* buildEditor();
    void buildOwnMenus();
    // Opens the store on the first look (reporting a failure once) and fills the list.
    void loadDraws(QDate select = {});
    void showDraw(const Draw& draw);
    void selectionChanged();
    void numbersEdited();
    void cmdKey_Click(qint16 number);
    QList<int> typedNumbers(QString* notANumber = nullptr) const;
    int refuse(const QString& text);
    void setStatus(const QString& text);
    QString dateText(QDate date) const;

    DrawStore& m_store;
    bool m_usable = false;
    DrawListModel* m_model = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_grdDraws = nullptr;
    QLabel* m_lblEmpty = nullptr;
    QLabel* m_lblStatus = nullptr;
    QDateEdit* m_dtpDate = nullptr;
    QLineEdit* m_txtNumbers = nullptr;
    QLineEdit* m_txtSuperzahl = nullptr;
    std::array<QLineEdit*, Draw::Classes> m_txtQuote{};
    WidgetKeypad m_cmdKey;
    QList<QPushButton*> m_editButtons;
    DrawFrequencyPage* m_frequencies = nullptr;
    CheckPanel* m_check = nullptr;
    std::optional<QDate> m_selected;
    int m_progressDelayMs = 500;
};
