#pragma once

#include "grid/RowEditor.h"
#include "platform/WidgetKeypad.h"
#include "windows/ChildWindow.h"

#include <memory>

class QStatusBar;
class TableGrid;

// "Customize 6": ten rows of the player's base numbers and six-number tips drawn from them.
class frmCustomize6 : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmCustomize6(WindowEnv env, QWidget* parent = nullptr);
    ~frmCustomize6() override;

    TableGrid* grid() const { return m_grd1; }
    const WidgetKeypad& keypad() const { return m_cmdKey; }
    const WidgetKeypad& numberPanel() const { return m_label1; }
    const RowEditor& rowEditor() const { return *m_rows; }

    void GoCustomJackPot(const qint16& mode);

protected:
    void unload() override;
    bool previewKeyDown(QKeyEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void SetFormProperties();
    void GetCustomizeUDTs();
    void SetCustomizeUDTs();
    bool SetCustomToGrid();
    void SetCustomNumbers(qint16 i);
    void SetAllNumbers();
    void Reset();
    void FileToGrid();

    TableGrid* m_grd1 = nullptr;
    QStatusBar* m_statBar1 = nullptr;
    WidgetKeypad m_cmdKey;
    WidgetKeypad m_label1;
    std::unique_ptr<RowEditor> m_rows;
};
