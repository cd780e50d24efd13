// SPDX-License-Identifier: MIT
#include "windows/HitKeypad.h"

#include "context/AppState.h"
#include "engine/DrawCheck.h"
#include "platform/gui/Accessible.h"
#include "play/CheckReport.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds a grid of number labels with a text line below, and shows one row of a draw check in
// them. The constructor creates the labels once and gives the same widgets to m_keypad, so text
// and tool tips are set through m_keys, colour and bold through m_keypad. showEntry puts these
// four back to plain before it marks the numbers of the tip and the draw.
HitKeypad::HitKeypad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraHits"));
    Accessible::markGroup(this, tr("Hits of the selected row"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    QList<QWidget*> widgets;
    for (int n = 1; n <= Keypad::Keys; ++n) {
        auto* key = new QLabel(QString::number(n), this);
        key->setObjectName(QStringLiteral("lblHit_%1").arg(n));
        key->setAlignment(Qt::AlignCenter);
        key->setFrameShape(QFrame::Box);
        // Measured with the brackets showEntry may add, so that room is already kept when 49
        // becomes [49].
        key->setMinimumWidth(key->fontMetrics().horizontalAdvance(QStringLiteral("[49]")) + 6);
        // Seven keys to a line, counted from zero: 7 goes to row 0, column 6, and 8 to row 1,
        // column 0.
        grid->addWidget(key, (n - 1) / 7, (n - 1) % 7);
        m_keys << key;
        widgets << key;
    }
    m_keypad.setKeys(widgets);
    layout->addLayout(grid);
    m_lblHits = new QLabel(this);
    m_lblHits->setObjectName(QStringLiteral("lblHits"));
    m_lblHits->setAccessibleName(tr("Hits"));
    m_lblHits->setWordWrap(true);
    layout->addWidget(m_lblHits);
    layout->addStretch();
}

void HitKeypad::showEntry(const DrawCheck* check, int row, const AppState& state)
{
    // Runs before the row is checked, so that the early return below also leaves plain keys.
    for (qint16 k = 1; k <= Keypad::Keys; ++k) {
        m_keys[k - 1]->setText(QString::number(k));
        m_keys[k - 1]->setToolTip(QString());
        m_keypad.setForeColor(k, Colour::Black);
        m_keypad.setFontBold(k, false);
    }
    if (!check || row < 0 || row >= check->entries().size()) {
        m_lblHits->clear();
        return;
    }
    // The entry holds positions in the check's own lists of draws and tips, not the numbers
    // themselves.
    const CheckEntry& e = check->entries()[row];
    const NumberSet drawn = check->draws()[e.draw].numbers;
    const NumberSet tip = check->tips()[e.tip].numbers;
    // Only numbers in the tip, the draw or both come up here, so the last branch means tip only.
    // With tip numbers 3 and 7 and drawn numbers 7 and 12, 3 turns bold, 7 becomes a red [7] and
    // 12 a blue (12).
    for (int k : TipChecker::numbersOf(tip | drawn)) {
        const auto key = static_cast<qint16>(k);
        QLabel* label = m_keys[k - 1];
        // Number k is bit k. The 1 is made a NumberSet before the shift, because bit 49 lies
        // beyond a 32-bit int.
        const bool inTip = tip & (NumberSet{1} << k);
        const bool wasDrawn = drawn & (NumberSet{1} << k);
        if (inTip && wasDrawn) {
            label->setText(QStringLiteral("[%1]").arg(k));
            label->setToolTip(tr("%1: hit").arg(k));
            m_keypad.setForeColor(key, Colour::Red);
            m_keypad.setFontBold(key, true);
        } else if (wasDrawn) {
            label->setText(QStringLiteral("(%1)").arg(k));
            label->setToolTip(tr("%1: drawn, not in the tip").arg(k));
            m_keypad.setForeColor(key, Colour::Blue);
        } else {
            label->setToolTip(tr("%1: in the tip").arg(k));
            m_keypad.setFontBold(key, true);
        }
        // As on every keypad: checked is in the tip, the name tells a draw's mark.
        Accessible::markKey(label,
                            inTip && wasDrawn ? tr("%1, hit").arg(k)
                            : wasDrawn        ? tr("%1, drawn").arg(k)
                                              : QString::number(k),
                            inTip);
    }
    // One arg call fills all four places in a single pass, so a percent sign and digit inside a
    // tip's label is not taken for a place.
    m_lblHits->setText(
        tr("%1, %2: %3\nClasses: %4")
            .arg(check->tips()[e.tip].label,
                 CheckReport::date(check->draws()[e.draw].date, state.ShortDateFormat, state.locale),
                 CheckReport::hits(e.check), CheckReport::classes(e.check.classes)));
}
