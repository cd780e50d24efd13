// SPDX-License-Identifier: MIT
#include "windows/frmMain.h"

#include "diagnostics/KestrowSettings.h"
#include "diagnostics/Procedure.h"
#include "engine/cLotto.h"
#include "platform/core/Units.h"
#include "platform/gui/Accessible.h"
#include "windows/Look.h"
#include "windows/WindowServices.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {
// Draws 6 to 26 numbers out of 49 onto a keypad of labels, the count set by one of ten options. An
// option's index, 0 to 9, ties together its radio button, its menu entry and its places in the
// caption and tag arrays, so these must keep the same order. A choice by mouse, arrow key or menu
// ends in opt1_Click, which keeps the index in m_systemIndex, saves it as the "system" setting and
// ticks the menu entry. cmdJackpot_Click later draws by that index.
const char* const OptionCaptions[] = {
    QT_TRANSLATE_NOOP("frmMain", "6 From 49"),  QT_TRANSLATE_NOOP("frmMain", "7 From 49"),
    QT_TRANSLATE_NOOP("frmMain", "8 From 49"),  QT_TRANSLATE_NOOP("frmMain", "9 From 49"),
    QT_TRANSLATE_NOOP("frmMain", "10 From 49"), QT_TRANSLATE_NOOP("frmMain", "11 From 49"),
    QT_TRANSLATE_NOOP("frmMain", "12 From 49"), QT_TRANSLATE_NOOP("frmMain", "13 From 49"),
    QT_TRANSLATE_NOOP("frmMain", "22 From 49"), QT_TRANSLATE_NOOP("frmMain", "26 From 49")};
// The same in the menu, each with its own access key: a digit of its number that no other entry
// took; no number here has a 5, so the last one takes a letter.
const char* const SystemMenuCaptions[] = {
    QT_TRANSLATE_NOOP("frmMain", "&6 From 49"),  QT_TRANSLATE_NOOP("frmMain", "&7 From 49"),
    QT_TRANSLATE_NOOP("frmMain", "&8 From 49"),  QT_TRANSLATE_NOOP("frmMain", "&9 From 49"),
    QT_TRANSLATE_NOOP("frmMain", "1&0 From 49"), QT_TRANSLATE_NOOP("frmMain", "1&1 From 49"),
    QT_TRANSLATE_NOOP("frmMain", "1&2 From 49"), QT_TRANSLATE_NOOP("frmMain", "1&3 From 49"),
    QT_TRANSLATE_NOOP("frmMain", "22 From &49"), QT_TRANSLATE_NOOP("frmMain", "26 &From 49")};
// How many numbers each option draws, read back by cmdJackpot_Click, so each must be a plain
// number. It cannot be reckoned from the index: index 7 is 7 + 6 = 13, but index 8 is 22.
const char* const OptionTags[] = {"6", "7", "8", "9", "10", "11", "12", "13", "22", "26"};

// The window's inside as designed, in twips; the status bar comes below.
constexpr int InsideWidth = 6795;
constexpr int InsideHeight = 4980;
} // namespace

frmMain::frmMain(WindowEnv env, QWidget* parent) : ChildWindow(WindowKind::Main, env, parent)
{
    setObjectName(QStringLiteral("frmMain"));
    buildControls();
    setWindowTitle(m_env.ctx.state.AppTitle + tr(" - 6 From 49"));
    SetFormProperties();
    // Built as designed, then drawn as large as the desktop's font asks.
    Look::followDesktopFont(this);
}

void frmMain::buildControls()
{
    auto* fra2 = new QFrame(this);
    fra2->setObjectName(QStringLiteral("fra2"));
    fra2->setFrameShape(QFrame::StyledPanel);
    fra2->setGeometry(Twips::rect(120, 270, 4560, 4590));
    Accessible::markGroup(fra2, tr("Keypad"));
    const QFont keyFont = Look::designFont(24);
    QList<QWidget*> keys;
    for (int k = 1; k <= 49; ++k) {
        auto* label = new QLabel(QString::number(k), fra2);
        label->setObjectName(QStringLiteral("lbl1_%1").arg(k));
        // Seven keys to a row, counted from 0. Key 24 gives row 23 / 7 = 3 and column 23 % 7 = 2,
        // so it stands at 90 + 2 * 630 = 1350 across and 90 + 3 * 630 = 1980 down.
        const int row = (k - 1) / 7;
        const int col = (k - 1) % 7;
        label->setGeometry(Twips::rect(90 + col * 630, 90 + row * 630, 615, 615));
        label->setAlignment(Qt::AlignCenter);
        // Without this the label would not paint the white set in its palette below.
        label->setAutoFillBackground(true);
        label->setFont(keyFont);
        label->setFrameShape(QFrame::Box);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
        keys << label;
    }
    m_keypad.setKeys(keys);
    for (qint16 k = 1; k <= 49; ++k)
        m_keypad.setForeColor(k, Colour::Black);

    auto* frSystem = new QGroupBox(tr("System -- 49"), this);
    frSystem->setObjectName(QStringLiteral("frSystem"));
    frSystem->setGeometry(Twips::rect(4860, 270, 1815, 3255));
    auto* group = new QButtonGroup(this);
    for (qint16 i = 0; i < Options; ++i) {
        auto* button = new QRadioButton(tr(OptionCaptions[i]), frSystem);
        button->setObjectName(QStringLiteral("opt1_%1").arg(i));
        button->setProperty("tag", QString::fromLatin1(OptionTags[i]));
        button->setGeometry(Twips::rect(150, 330 + i * 285, 1560, 270));
        group->addButton(button, i);
        m_opt1[static_cast<std::size_t>(i)] = button;
        // clicked comes from the player or from click(), but not from setChecked; code that checks
        // an option with setChecked has to call opt1_Click itself.
        connect(button, &QRadioButton::clicked, this, [this, i] { opt1_Click(i); });
        button->installEventFilter(this);
    }
    // Tab lands on the selected option, and the arrows select as they move (optionKey).
    m_group = group;
    // idToggled also follows setChecked, so the tab stop moves along when the menu changes the
    // option. The call after it covers the start, when nothing is checked and the first option
    // takes the tab stop.
    connect(group, &QButtonGroup::idToggled, this, &frmMain::optionTabStop);
    optionTabStop();

    auto* cmdCancel =
        addButton(this, QStringLiteral("cmdCancel"), tr("Close"), Twips::rect(4860, 3795, 1815, 435));
    connect(cmdCancel, &QPushButton::clicked, this, &ChildWindow::closeWindow);
    auto* cmdJackpot = addButton(this, QStringLiteral("cmdJackpot"), tr("Generate Jackpot"),
                                 Twips::rect(4860, 4425, 1815, 435));
    cmdJackpot->setDefault(true);
    connect(cmdJackpot, &QPushButton::clicked, this, &frmMain::cmdJackpot_Click);

    addStatusBar(InsideWidth, InsideHeight);

    auto* generator = new QMenu(tr("&Generator"), this);
    generator->setObjectName(QStringLiteral("mnuGenerator"));
    QAction* mnuJackpot = addMenuAction(generator, QStringLiteral("mnuJackpot"), tr("Generate &Jackpot"));
    mnuJackpot->setShortcut(Qt::Key_F5);
    connect(mnuJackpot, &QAction::triggered, this, &frmMain::cmdJackpot_Click);
    QMenu* mnuSystem = generator->addMenu(tr("&System 49"));
    mnuSystem->setObjectName(QStringLiteral("mnuSystem"));
    for (qint16 i = 0; i < Options; ++i) {
        QAction* item =
            addMenuAction(mnuSystem, QStringLiteral("mnuSystemPlay_%1").arg(i), tr(SystemMenuCaptions[i]));
        // Triggering a checkable entry flips its own tick, so choosing the current one again would
        // untick it; CheckMenuSystemPlay sets the tick anew.
        item->setCheckable(true);
        m_mnuSystemPlay[static_cast<std::size_t>(i)] = item;
        connect(item, &QAction::triggered, this, [this, i] { mnuSystemPlay_Click(i); });
    }
    buildMenus({generator});
}

void frmMain::optionTabStop()
{
    // The toolkit makes the last focused option the group's tab stop; here it is the selected one.
    const QList<QAbstractButton*> buttons = m_group->buttons();
    QAbstractButton* checked = m_group->checkedButton();
    for (QAbstractButton* button : buttons) {
        // Exactly one option can be reached with Tab; the others still take the focus from a
        // click.
        const bool tabStop = checked ? button == checked : button == buttons.front();
        button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool frmMain::optionKey(qint16 index, int key)
{
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right)
        step = 1;
    else if (key == Qt::Key_Up || key == Qt::Key_Left)
        step = -1;
    if (step == 0)
        return false;
    // Adding Options keeps the remainder from going negative, so the choice wraps round: up from 0
    // gives (0 - 1 + 10) % 10 = 9, down from 9 gives 20 % 10 = 0.
    QRadioButton* next = option(static_cast<qint16>((index + step + Options) % Options));
    next->setFocus(Qt::OtherFocusReason);
    // click() and not setChecked, so that opt1_Click runs and the choice is saved.
    next->click();
    return true;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    for (qint16 i = 0; i < Options; ++i) {
        if (watched != m_opt1[static_cast<std::size_t>(i)])
            continue;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A handled arrow stops here, or the toolkit would move the selection as well. Other
            // keys, and arrows with a modifier held, go on as usual.
            if (key->modifiers() == Qt::NoModifier && optionKey(i, key->key()))
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            optionTabStop();
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

// An index outside 0 to 9 throws instead of reading past the array; the index may come from the
// stored setting.
QRadioButton* frmMain::option(qint16 index) const
{
    if (index < 0 || index >= Options)
        throw RuntimeError(Err::ControlArrayElementMissing);
    return m_opt1[static_cast<std::size_t>(index)];
}

QAction* frmMain::systemPlay(qint16 index) const
{
    if (index < 0 || index >= Options)
        throw RuntimeError(Err::ControlArrayElementMissing);
    return m_mnuSystemPlay[static_cast<std::size_t>(index)];
}

// Brings back the option saved last, or the first when none is stored. A stored index out of range
// makes option throw before opt1_Click runs, so m_systemIndex keeps its 0.
void frmMain::SetFormProperties()
{
    Procedure p(QStringLiteral("frmMain.SetFormProperties"), m_env.ctx.reporter);
    qint16 idx = 0;
    p.step([&] {
        const QString stored = KestrowGetSetting(m_env.ctx.svc.settings, m_env.ctx.reporter,
                                                 QStringLiteral("system"), QStringLiteral("0"));
        idx = IntegerFromText(stored);
    });
    p.step([&] {
        // Selecting an option raises its click, as a player's click would.
        QRadioButton* button = option(idx);
        button->setChecked(true);
        // The window opens with the focus on the selected option.
        button->setFocus(Qt::OtherFocusReason);
        opt1_Click(idx);
    });
    p.step([&] { CheckMenuSystemPlay(idx); });
}

// The index is kept before it is saved, so the next draw follows the choice even when the setting
// cannot be written.
void frmMain::opt1_Click(qint16 index)
{
    m_systemIndex = index;
    SetSystemVariable(m_systemIndex);
    CheckMenuSystemPlay(m_systemIndex);
}

void frmMain::SetSystemVariable(qint16 idx)
{
    Procedure p(QStringLiteral("frmMain.SetSystemVariable"), m_env.ctx.reporter);
    p.step([&] {
        KestrowSaveSetting(m_env.ctx.svc.settings, m_env.ctx.reporter, QStringLiteral("system"),
                           QString::number(idx));
    });
}

// Clears all ticks and then sets one, which keeps a single entry ticked. setChecked does not raise
// triggered, so this does not run mnuSystemPlay_Click again.
void frmMain::CheckMenuSystemPlay(qint16 idx)
{
    Procedure p(QStringLiteral("frmMain.CheckMenuSystemPlay"), m_env.ctx.reporter);
    for (qint16 i = 0; i < Options; ++i)
        p.step([&] { systemPlay(i)->setChecked(false); });
    p.step([&] { systemPlay(idx)->setChecked(true); });
}

void frmMain::mnuSystemPlay_Click(qint16 index)
{
    CheckMenuSystemPlay(index);
    // The button group unchecks the option chosen before.
    option(index)->setChecked(true);
    opt1_Click(index);
}

void frmMain::cmdJackpot_Click()
{
    // All keys go back to black, so that colours from an earlier draw do not mix with the new one.
    for (qint16 k = 1; k <= 49; ++k)
        m_keypad.setForeColor(k, Colour::Black);
    // The draw processes events between its numbers: an end meanwhile waits for it.
    const LongWork work(m_env.host);
    cLotto lotto(m_env.ctx.svc.random, m_env.ctx.reporter);
    // The keypad and the count have to be set before the action, because setting the action
    // carries out the draw. With option 8 the tag "22" asks for 22 numbers.
    lotto.setPrpControl(&m_keypad);
    lotto.setPrpDrawNumber(option(m_systemIndex)->property("tag").toString().toShort());
    lotto.setPrpActionToDo(cLotto::Lotto49);
    announceDrawn(m_keypad);
}
