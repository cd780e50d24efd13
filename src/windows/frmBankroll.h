// SPDX-License-Identifier: MIT
#pragma once

#include "windows/ChildWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The bankroll: start date, total staked, total won, largest win, and the balance.
class Procedure;

class frmBankroll : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmBankroll(WindowEnv env, QWidget* parent = nullptr);

    // Desktop calculators looked for on the program search path, in this order.
    static const QStringList Calculators;

    void txtWin_GotFocus(qint16 index);
    void txtWin_LostFocus(qint16 index);
    void reloadData() override { SetFormProperties(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void storePendingEdits() override;
    void unload() override;

private:
    void buildControls();
    void SetFormProperties();
    void cmdCalc_Click();
    void storeBox(qint16 index, bool tell);
    void storeShownAmounts(Procedure& p);
    // The balance as the amounts make it; the data keeps its own until a box changes an amount.
    void showBalance();
    QString today() const;

    // txtWin(0) Date Started, (1) Winnings (Win), (2) Total Amount of Bets (Loss), (3) Largest Win (Large).
    std::array<QLineEdit*, 4> m_txtWin{};
    QLabel* m_lblBalance = nullptr;
    QPushButton* m_cmdCalc = nullptr;
    QString m_calculatorPath;
};
