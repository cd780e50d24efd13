// SPDX-License-Identifier: MIT
#include "windows/frmFavorites.h"

#include "Version.h"
#include "context/modKestrowMsg.h"
#include "data/Conversions.h"
#include "diagnostics/Procedure.h"
#include "engine/cLotto.h"
#include "grid/GridRows.h"
#include "platform/core/Clock.h"
#include "platform/core/PageDevice.h"
#include "platform/core/Units.h"
#include "platform/gui/TableGrid.h"
#include "windows/Look.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

namespace {
// Lets the player pick favourite numbers on a keypad, collect them as grid rows and print them. A
// key press switches the key's bold type, which is the only record of the current pick. FileToGrid
// copies the bold keys into a grid row and, when that worked, clears the keypad and writes the
// grid back to FavoriteRows. The printout reads FavoriteRows and not the grid, so it shows what
// was last stored.
constexpr int InsideWidth = 8415;
// In twips, like the positions in buildControls: the keypad frame ends at 4665 + 3660 = 8325 and
// the bottom buttons at 3360 + 375 = 3735, so both stay inside. A control moved or enlarged has to
// keep within these limits.
constexpr int InsideHeight = 3945;

} // namespace

// SetFormProperties sizes and fills the grid, so the controls have to exist before it runs.
frmFavorites::frmFavorites(WindowEnv env, QWidget* parent) : GridWindow(WindowKind::Favorites, env, parent)
{
    setObjectName(QStringLiteral("frmFavorites"));
    buildControls();
    buildMenu();
    installKeyPreview();
    setWindowTitle(m_env.ctx.state.AppTitle + tr(" - Favorites"));
    SetFormProperties();
    // Built as designed, then drawn as large as the desktop's font asks.
    Look::followDesktopFont(this);
}

frmFavorites::~frmFavorites() = default;

void frmFavorites::buildControls()
{
    buildGrid(RowEditing::favorites(), InsideWidth, InsideHeight);
    m_grd1->setToolTip(tr("Double click to delete a row"));
    m_grd1->setAccessibleName(tr("Favorite numbers"));
    m_grd1->move(Twips::point(120, 120));

    auto* frKeys = new QGroupBox(tr("Keypad"), this);
    frKeys->setObjectName(QStringLiteral("frKeys"));
    frKeys->setGeometry(Twips::rect(4665, 60, 3660, 2595));
    buildKeypad(frKeys, QRect(45, 285, 510, 315), QPoint(510, 315), [this](qint16 index) {
        // Row 0 is the header row; making it current leaves no row of favourites current while
        // numbers are picked.
        m_grd1->setRow(0);
        SetFavoriteNumbers(index);
    });

    auto* cmdCancel =
        addButton(this, QStringLiteral("cmdCancel"), tr("Close"), Twips::rect(120, 3360, 1215, 375));
    connect(cmdCancel, &QPushButton::clicked, this, &ChildWindow::closeWindow);
    auto* cmdReset =
        addButton(this, QStringLiteral("cmdReset"), tr("&Reset"), Twips::rect(4665, 3360, 1215, 375));
    cmdReset->setToolTip(tr("Resets the Keypad"));
    connect(cmdReset, &QPushButton::clicked, this, &frmFavorites::Reset);
    auto* cmdCopy =
        addButton(this, QStringLiteral("cmdCopy"), FileToGridCaption(), Twips::rect(6885, 3360, 1440, 375));
    cmdCopy->setToolTip(tr("Copies numbers to Custom Numbers"));
    connect(cmdCopy, &QPushButton::clicked, this, &frmFavorites::FileToGrid);
}

void frmFavorites::buildMenu()
{
    auto* mnuFavorite = new QMenu(tr("F&avorites"), this);
    mnuFavorite->setObjectName(QStringLiteral("mnuFavorite"));
    connect(addMenuAction(mnuFavorite, QStringLiteral("mnuDeleteGridRow"), tr("&Delete Grid Row")),
            &QAction::triggered, this, [this] { m_rowEditor->deleteCommand(); });
    mnuFavorite->addSeparator();
    connect(addMenuAction(mnuFavorite, QStringLiteral("mnuReset"), tr("&Reset")), &QAction::triggered, this,
            &frmFavorites::Reset);
    mnuFavorite->addSeparator();
    // "mnnu" as the menu entry has always been named; the log and the objectName carry it.
    connect(addMenuAction(mnuFavorite, QStringLiteral("mnnuFileToGrid"), FileToGridCaption()),
            &QAction::triggered, this, &frmFavorites::FileToGrid);
    mnuFavorite->addSeparator();
    connect(addMenuAction(mnuFavorite, QStringLiteral("mnuPrint"), tr("&Print Favorite Numbers")),
            &QAction::triggered, this, &frmFavorites::PrintFavoriteNumbers);
    buildMenus({mnuFavorite});
}

// The order of the steps counts: the headers need the rows and columns, and the grid's width is
// added up from column widths that halveNumberColumns has already changed.
void frmFavorites::SetFormProperties()
{
    Procedure p(QStringLiteral("frmFavorites.SetFormProperties"), m_env.ctx.reporter);
    p.step([&] {
        // One row and one column more than the data, for the headers: six number columns make
        // seven in the grid.
        m_grd1->setRows(RowTable::Rows + 1);
        m_grd1->setCols(Columns + 1);
    });
    p.step([&] { GridRows::writeHeaders(*m_grd1, tr("Favorites"), Columns, RowTable::Rows); });
    p.step([&] {
        const int rowHeight = Twips::toTwips(m_grd1->rowHeight(0));
        // Reckoned in twips and turned into pixels at the end, since the allowance of 100 is in
        // twips. Ten rows of 240 twips and the header give 11 * 240 + 100 = 2740.
        m_grd1->setFixedHeight(Twips::px((RowTable::Rows + 1) * rowHeight + 100));
    });
    halveNumberColumns(p);
    p.step(
        [&] { m_grd1->setFixedWidth(Twips::px(Columns * m_grd1->ColWidth(1) + m_grd1->ColWidth(0) + 150)); });
    p.step([&] { GetFavoriteUDTs(); });
}

void frmFavorites::GetFavoriteUDTs()
{
    loadRows(QStringLiteral("frmFavorites.GetFavoriteUDTs"), m_env.data.FavoriteRows);
}

void frmFavorites::SetFavoriteUDTs()
{
    storeRowsInto(QStringLiteral("frmFavorites.SetFavoriteUDTs"), m_env.data.FavoriteRows);
}

// Counts the bold keys without the pressed one, so that a full pick can still be reduced. With six
// bold, pressing one of them counts five others and switches it off; pressing a seventh counts six
// and brings the message.
void frmFavorites::SetFavoriteNumbers(qint16 index)
{
    Procedure p(QStringLiteral("frmFavorites.SetFavoriteNumbers"), m_env.ctx.reporter);
    int others = 0;
    p.step([&] {
        const QList<int> picked = GridRows::boldKeys(m_cmdKey);
        others = static_cast<int>(picked.size()) - (picked.contains(index) ? 1 : 0);
    });
    // After a failed count others would still be 0 and let a seventh number through.
    if (p.aborted())
        return;
    if (others >= Columns) {
        modKestrowMsg::msgOnlySixNumbers(m_env.ctx);
        return;
    }
    p.step([&] { toggleKeyBold(index); });
}

// Two numbers are the least a row takes. The two callbacks tell the player that no row is left or
// that too few numbers are picked; the result tells FileToGrid whether to go on.
bool frmFavorites::SetFavoritesToGrid()
{
    return boldKeysToFreeRow(
        QStringLiteral("frmFavorites.SetFavoritesToGrid"), 2,
        [this] { modKestrowMsg::msgMaxFavoriteNumbers(m_env.ctx); },
        [this] { modKestrowMsg::msgMoreNumbersRequired(m_env.ctx); });
}

void frmFavorites::Reset()
{
    for (qint16 k = 1; k <= Keypad::Keys; ++k)
        m_cmdKey.setFontBold(k, false);
    m_grd1->setRow(0);
}

// A refused copy leaves the keypad as it is, so the player can correct the pick instead of
// starting again.
void frmFavorites::FileToGrid()
{
    if (SetFavoritesToGrid()) {
        Reset();
        SetFavoriteUDTs();
    }
}

void frmFavorites::PrintFavoriteNumbers()
{
    const LongWork work(m_env.host);
    Procedure p(QStringLiteral("frmFavorites.PrintFavoriteNumbers"), m_env.ctx.reporter);
    const AppState& state = m_env.ctx.state;
    std::unique_ptr<PageDevice> page;
    p.step([&] {
        page = m_env.ctx.svc.printing.openDefaultPrinter(state.dataFolder + QStringLiteral("/Favorites.pdf"));
    });
    if (p.aborted() || !page)
        return;
    p.step([&] { page->printLine(QStringLiteral(" ")); });
    p.step([&] {
        page->setFont(18, true, true);
        page->setForeColor(Colour::Blue);
    });
    p.step([&] {
        page->setCurrentY(500);
        page->printLine(
            state.AppTitle + QChar(0x00AE) + tr(" Version %1.%2").arg(Version::Major).arg(Version::Minor), 4);
    });
    p.step([&] {
        page->setFont(8, true, true);
        page->setForeColor(Colour::Black);
    });
    p.step([&] {
        page->setCurrentY(1150);
        page->printLine(QString());
        page->printLine(
            Conversions::FormatPattern(m_env.ctx.svc.clock.now(), state.ShortDateFormat, state.locale), 4);
    });
    p.step([&] { page->setFont(10, false, true); });
    p.step([&] {
        page->setCurrentY(3300);
        page->printLine(QString());
        page->printLine(QString());
    });
    for (int r = 1; r <= RowTable::Rows && !p.aborted(); ++r)
        p.step([&] {
            // A row without favourites still prints its number, so the numbering on paper matches
            // the grid.
            page->printLine(QString::number(r) + QStringLiteral(". ") + m_env.data.FavoriteRows[r], 4);
        });
    if (p.aborted())
        return;
    // Set after endDoc has returned, so a printout that fails at its end is not announced as a
    // saved file.
    bool printed = false;
    p.step([&] {
        page->endDoc();
        printed = true;
    });
    if (printed && !page->savedAs().isEmpty())
        modKestrowMsg::msgNoPrinter(m_env.ctx, page->savedAs());
}

// The base class's way to have the rows stored without knowing that they belong in FavoriteRows.
void frmFavorites::storeRows()
{
    SetFavoriteUDTs();
}
