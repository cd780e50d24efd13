// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gui/WidgetKeypad.h"
#include "windows/ChildWindow.h"

#include <array>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;

// "6 From 49": normal and system tips drawn onto a keypad of 49 labels.
class frmMain : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmMain(WindowEnv env, QWidget* parent = nullptr);

    static constexpr int Options = 10;
    qint16 SystemIndex() const { return m_systemIndex; }
    const WidgetKeypad& keypad() const { return m_keypad; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void optionTabStop();
    // An arrow key on option index selects the next or previous option; true when it was one.
    bool optionKey(qint16 index, int key);
    void SetFormProperties();
    void SetSystemVariable(qint16 idx);
    void CheckMenuSystemPlay(qint16 idx);
    void opt1_Click(qint16 index);
    void mnuSystemPlay_Click(qint16 index);
    void cmdJackpot_Click();
    QRadioButton* option(qint16 index) const;
    QAction* systemPlay(qint16 index) const;

    qint16 m_systemIndex = 0;
    WidgetKeypad m_keypad;
    std::array<QRadioButton*, Options> m_opt1{};
    QButtonGroup* m_group = nullptr;
    std::array<QAction*, Options> m_mnuSystemPlay{};
};
