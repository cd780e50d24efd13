// SPDX-License-Identifier: MIT
#include "windows/frmCustomize6.h"

#include "context/modKestrowMsg.h"
#include "diagnostics/Procedure.h"
#include "engine/cLotto.h"
#include "grid/GridRows.h"
#include "platform/core/Units.h"
#include "platform/gui/TableGrid.h"
#include "windows/Look.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {
// Lets the player mark base numbers on a keypad, keep them as rows of a grid, and draw tips from a
// chosen row. Marked keys are bold; FileToGrid() moves them into a free row, clears the marks and
// stores the grid in CustomizeRows. GoCustomJackPot() works the other way, from the selected grid
// row to the number panel, with cLotto doing the marking and the drawing. The keypad is therefore
// the input and the 49 panel labels are the output, and the two share no state beyond being
// cleared together by Reset().
constexpr int InsideWidth = 7260;
constexpr int InsideHeight = 7200;
constexpr int Numbers = 49;

} // namespace

// The order matters: buildControls() makes the grid that SetFormProperties() sizes and fills, and
// the font scaling comes last so that it finds the finished controls.
frmCustomize6::frmCustomize6(WindowEnv env, QWidget* parent) : GridWindow(WindowKind::Customize6, env, parent)
{
    setObjectName(QStringLiteral("frmCustomize6"));
    buildControls();
    buildMenu();
    installKeyPreview();
    setWindowTitle(m_env.ctx.state.AppTitle + tr(" - Customize 6"));
    SetFormProperties();
    // Built as designed, then drawn as large as the desktop's font asks.
    Look::followDesktopFont(this);
}

frmCustomize6::~frmCustomize6() = default;

void frmCustomize6::buildControls()
{
    auto* fra2 = new QGroupBox(this);
    fra2->setObjectName(QStringLiteral("fra2"));
    fra2->setGeometry(Twips::rect(120, 120, 3150, 3030));
    fra2->setAccessibleName(tr("Number panel"));
    const QFont panelFont = Look::designFont(10, true);
    QList<QWidget*> labels;
    auto* frKeys = new QGroupBox(tr("Keypad"), this);
    frKeys->setObjectName(QStringLiteral("frKeys"));
    frKeys->setGeometry(Twips::rect(3420, 60, 3720, 2820));
    for (int k = 1; k <= Numbers; ++k) {
        // Seven numbers to a row, counted from zero: 10 gives row 9 / 7 = 1 and column 9 % 7 = 2,
        // so its label starts at x = 90 + 840 = 930 and y = 75 + 420 = 495. The step of 420 leaves
        // a gap of 15 between labels 405 wide.
        const int row = (k - 1) / 7;
        const int col = (k - 1) % 7;
        auto* label = new QLabel(QString::number(k), fra2);
        label->setObjectName(QStringLiteral("Label1_%1").arg(k));
        label->setGeometry(Twips::rect(90 + col * 420, 75 + row * 420, 405, 405));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(panelFont);
        // The marks are black and red text, so the numbers stand on white whatever the theme.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        // Disabled labels turn grey through the palette, so switching a number off needs no colour
        // of its own.
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
        label->setPalette(palette);
        labels << label;
    }
    // The labels are handed over in number order; the rest of the window addresses them as 1 to
    // 49.
    m_numberPanel.setKeys(labels);
    // A key press first moves the grid to row 0, the header row, so that no row of numbers stays
    // current while a new set is being marked.
    buildKeypad(frKeys, QRect(90, 255, 495, 330), QPoint(510, 345), [this](qint16 index) {
        m_grd1->setRow(0);
        SetCustomNumbers(index);
    });

    auto* cmdReset =
        addButton(this, QStringLiteral("cmdReset"), tr("&Reset"), Twips::rect(3420, 2940, 1170, 360));
    cmdReset->setToolTip(tr("Resets the Keypad"));
    connect(cmdReset, &QPushButton::clicked, this, &frmCustomize6::Reset);
    auto* cmdAll =
        addButton(this, QStringLiteral("cmdAll"), tr("&All Numbers"), Twips::rect(4695, 2940, 1170, 360));
    connect(cmdAll, &QPushButton::clicked, this, &frmCustomize6::SetAllNumbers);
    auto* cmdCopy =
        addButton(this, QStringLiteral("cmdCopy"), FileToGridCaption(), Twips::rect(5970, 2940, 1170, 360));
    cmdCopy->setToolTip(tr("Copies numbers to Custom Numbers"));
    connect(cmdCopy, &QPushButton::clicked, this, &frmCustomize6::FileToGrid);

    // The grid's callback uses mode 0, which shows a row's numbers without drawing a tip; the
    // Jackpot button and its menu entry use mode 1.
    buildGrid(RowEditing::customize6(), InsideWidth, InsideHeight, [this] { GoCustomJackPot(0); });
    m_grd1->setGeometry(Twips::rect(120, 3420, 7020, 3180));
    m_grd1->setAccessibleName(tr("Customized numbers"));

    auto* cmdCancel =
        addButton(this, QStringLiteral("cmdCancel"), tr("Close"), Twips::rect(120, 6720, 1215, 375));
    connect(cmdCancel, &QPushButton::clicked, this, &ChildWindow::closeWindow);
    auto* cmdJackpot = addButton(this, QStringLiteral("cmdJackpot"), tr("&Jackpot Generator"),
                                 Twips::rect(5190, 6720, 1950, 375));
    connect(cmdJackpot, &QPushButton::clicked, this, [this] { GoCustomJackPot(1); });
}

void frmCustomize6::buildMenu()
{
    auto* mnuCustom = new QMenu(tr("&Customize"), this);
    mnuCustom->setObjectName(QStringLiteral("mnuCustom"));
    connect(addMenuAction(mnuCustom, QStringLiteral("mnuAllNumbers"), tr("&All Numbers")),
            &QAction::triggered, this, &frmCustomize6::SetAllNumbers);
    mnuCustom->addSeparator();
    connect(addMenuAction(mnuCustom, QStringLiteral("mnuDeleteGridRow"), tr("&Delete Grid Row")),
            &QAction::triggered, this, [this] { m_rowEditor->deleteCommand(); });
    mnuCustom->addSeparator();
    connect(addMenuAction(mnuCustom, QStringLiteral("mnuFileToGrid"), FileToGridCaption()),
            &QAction::triggered, this, &frmCustomize6::FileToGrid);
    mnuCustom->addSeparator();
    connect(addMenuAction(mnuCustom, QStringLiteral("mnuReset"), tr("&Reset")), &QAction::triggered, this,
            &frmCustomize6::Reset);
    mnuCustom->addSeparator();
    QAction* jackpot =
        addMenuAction(mnuCustom, QStringLiteral("mnuJackpotGenerator"), tr("&Jackpot Generator"));
    jackpot->setShortcut(Qt::Key_F5);
    connect(jackpot, &QAction::triggered, this, [this] { GoCustomJackPot(1); });
    buildMenus({mnuCustom});
}

void frmCustomize6::SetFormProperties()
{
    Procedure p(QStringLiteral("frmCustomize6.SetFormProperties"), m_env.ctx.reporter);
    p.step([&] {
        // One row and one column more than the data needs, for the headers: 49 numbers make 50
        // columns.
        m_grd1->setRows(RowTable::Rows + 1);
        m_grd1->setCols(Numbers + 1);
    });
    p.step([&] { GridRows::writeHeaders(*m_grd1, tr("Customized"), Numbers, RowTable::Rows); });
    halveNumberColumns(p);
    // The rows are loaded after the grid has its size and headers, since they are written into its
    // cells.
    p.step([&] { GetCustomizeUDTs(); });
}

void frmCustomize6::GetCustomizeUDTs()
{
    loadRows(QStringLiteral("frmCustomize6.GetCustomizeUDTs"), m_env.data.CustomizeRows);
}

void frmCustomize6::SetCustomizeUDTs()
{
    storeRowsInto(QStringLiteral("frmCustomize6.SetCustomizeUDTs"), m_env.data.CustomizeRows);
}

// Seven is the least number of bold keys accepted, one more than the six of a tip. The two
// callbacks tell the player about too many or too few, and the result tells FileToGrid() whether a
// row was filled.
bool frmCustomize6::SetCustomToGrid()
{
    // A tip needs more base numbers than it draws.
    return boldKeysToFreeRow(
        QStringLiteral("frmCustomize6.SetCustomToGrid"), 7,
        [this] { modKestrowMsg::msgMaxStammNumbers(m_env.ctx); },
        [this] { modKestrowMsg::msgNotEnoughStammNumbers(m_env.ctx); });
}

void frmCustomize6::SetCustomNumbers(qint16 i)
{
    Procedure p(QStringLiteral("frmCustomize6.SetCustomNumbers"), m_env.ctx.reporter);
    p.step([&] { toggleKeyBold(i); });
}

void frmCustomize6::SetAllNumbers()
{
    Procedure p(QStringLiteral("frmCustomize6.SetAllNumbers"), m_env.ctx.reporter);
    p.step([&] {
        cLotto lotto(m_env.ctx.svc.random, m_env.ctx.reporter);
        lotto.setPrpControl(&m_cmdKey);
        lotto.setPrpHighNumber(Numbers);
        lotto.setPrpMinNumber(1);
        // Setting the action is what starts the work, so it must follow the control and the number
        // range.
        lotto.setPrpActionToDo(cLotto::SetAllButtons);
    });
}

// Clears the panel and the keypad marks, but leaves the numbers in the grid and in CustomizeRows
// as they are.
void frmCustomize6::Reset()
{
    for (qint16 k = 1; k <= Numbers; ++k) {
        m_numberPanel.setEnabled(k, true);
        m_numberPanel.setForeColor(k, Colour::Black);
        m_cmdKey.setFontBold(k, false);
    }
    m_grd1->setRow(0);
}

void frmCustomize6::FileToGrid()
{
    // The bold keys are the source of the row, so they are cleared after the copy. When the copy
    // is refused they stay marked, and the player can correct the choice instead of starting
    // again.
    if (SetCustomToGrid()) {
        Reset();
        SetCustomizeUDTs();
    }
}

void frmCustomize6::GoCustomJackPot(const qint16& mode)
{
    Procedure p(QStringLiteral("frmCustomize6.GoCustomJackPot"), m_env.ctx.reporter);
    int row = 0;
    bool freeRow = false;
    p.step([&] {
        row = m_grd1->RowSel();
        // Column 2 holds a row's second number, so an empty cell there marks the row as free.
        freeRow = m_grd1->TextMatrix(row, 2).isEmpty();
    });
    // After a failed step, row and freeRow may still hold their starting values, and going on
    // would treat row 0 as the player's choice.
    if (p.aborted())
        return;
    if (freeRow) {
        // A free row has nothing to draw from in either mode: the panel loses its old marks and
        // ends with all 49 numbers disabled.
        p.step([&] {
            for (qint16 k = 1; k <= Numbers; ++k) {
                m_numberPanel.setEnabled(k, true);
                m_numberPanel.setForeColor(k, Colour::Black);
                m_numberPanel.setEnabled(k, false);
            }
        });
        return;
    }
    p.step([&] {
        cLotto lotto(m_env.ctx.svc.random, m_env.ctx.reporter);
        lotto.setPrpControl(&m_numberPanel);
        lotto.setPrpGrid(m_grd1);
        lotto.setPrpHighNumber(Numbers);
        lotto.setPrpMinNumber(1);
        lotto.setPrpRowNumber(static_cast<qint16>(row));
        // Runs in both modes. In mode 1 the same cLotto object then draws from the row, so its
        // control, grid, range and row number are set once for both actions.
        lotto.setPrpActionToDo(cLotto::SetCustomNumbers);
        if (mode == 1) {
            lotto.setPrpActionToDo(cLotto::PlayCustomNumbers);
            // A row of fewer than six numbers (only an edited data file holds one) gives no tip.
            if (lotto.prpDrawRefused())
                modKestrowMsg::msgRowTooShort(m_env.ctx);
            else
                announceDrawn(m_numberPanel);
        }
    });
}

void frmCustomize6::storeRows()
{
    SetCustomizeUDTs();
}
