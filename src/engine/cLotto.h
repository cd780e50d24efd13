// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/RandomSource.h"

#include <QtGlobal>

#include <functional>

class CellSource;
class ErrorReporter;
class Keypad;

// Draws distinct numbers from 1 to 49 and marks the keys of a keypad. A short-lived operation
// object: set the properties, then write the action code to prpActionToDo, which runs it.
class cLotto
{
public:
    enum Action : qint16 {
        Lotto49 = 1,
        ToggleBold = 2,
        NoOp = 3,
        SetAllButtons = 4,
        SetAllButtonsNoBold = 5,
        SetCustomNumbers = 6,
        PlayCustomNumbers = 7,
    };

    // yield lets pending window events through during code 7; by default the Qt event loop's.
    cLotto(RandomSource& random, ErrorReporter& reporter, std::function<void()> yield = {});

    qint16 prpKeyIndex = 0;

    Keypad* prpControl() const { return m_control; }
    void setPrpControl(Keypad* keypad) { m_control = keypad; }
    const CellSource* prpGrid() const { return m_grid; }
    void setPrpGrid(const CellSource* grid) { m_grid = grid; }
    qint16 prpDrawNumber() const { return m_drawNumber; }
    void setPrpDrawNumber(qint16 n) { m_drawNumber = n; }
    qint16 prpMinNumber() const { return m_minNumber; }
    void setPrpMinNumber(qint16 n) { m_minNumber = n; }
    qint16 prpHighNumber() const { return m_highNumber; }
    void setPrpHighNumber(qint16 n) { m_highNumber = n; }
    qint16 prpRowNumber() const { return m_rowNumber; }
    void setPrpRowNumber(qint16 n) { m_rowNumber = n; }
    qint16 prpActionToDo() const { return m_actionToDo; }
    void setPrpActionToDo(qint16 code);

    // True when the last code 7 found fewer than six enabled keys and drew nothing.
    bool prpDrawRefused() const { return m_drawRefused; }

    // 1 to 49: the whole part of 49 * r + 1 for the next random value r (in double, so it stays below 50).
    qint16 nextRandomNumber()
    {
        return static_cast<qint16>(49.0 * static_cast<double>(m_random.next()) + 1.0);
    }

private:
    void yield();
    void runLotto49();
    void runSetCmdButtons(qint16 code);
    void runSetAll(bool bold);
    void runSetCustomNumbers();
    void runPlayCustomNumbers();

    RandomSource& m_random;
    ErrorReporter& m_reporter;
    std::function<void()> m_yield;
    Keypad* m_control = nullptr;
    const CellSource* m_grid = nullptr;
    qint16 m_drawNumber = 0;
    qint16 m_actionToDo = 0;
    qint16 m_minNumber = 0;
    qint16 m_highNumber = 0;
    qint16 m_rowNumber = 0;
    bool m_drawRefused = false;
};
