// SPDX-License-Identifier: MIT
#pragma once

#include "windows/GridWindow.h"

// "Customize 6": ten rows of the player's base numbers and six-number tips drawn from them.
class frmCustomize6 : public GridWindow
{
    Q_OBJECT

public:
    explicit frmCustomize6(WindowEnv env, QWidget* parent = nullptr);
    ~frmCustomize6() override;

    const WidgetKeypad& numberPanel() const { return m_numberPanel; }

    void GoCustomJackPot(const qint16& mode);

protected:
    void storeRows() override;

private:
    void buildControls();
    void buildMenu();
    void SetFormProperties();
    // "UDTs" are the rows: the grid from CustomizeRows, and the grid back into it.
    void GetCustomizeUDTs();
    void SetCustomizeUDTs();
    bool SetCustomToGrid();
    void SetCustomNumbers(qint16 i);
    void SetAllNumbers();
    void Reset();
    void FileToGrid();

    WidgetKeypad m_numberPanel; // Label1(1) to Label1(49): the number panel
};
