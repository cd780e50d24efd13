// SPDX-License-Identifier: MIT
// The Draws window built: its pages (the list with the editor, the frequencies, the check, the tickets),
// its buttons, its menu and its help topics.
#include "windows/frmDraws.h"

#include "data/DrawStore.h"
#include "play/DateForm.h"
#include "windows/CheckPanel.h"
#include "windows/DrawEditor.h"
#include "windows/DrawFrequencyPage.h"
#include "windows/DrawListView.h"
#include "windows/DrawListModel.h"
#include "windows/Look.h"
#include "windows/TicketPanel.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Builds the Draws window and ties its pages together. buildControls() makes the list, the editor,
// the frequency, check and ticket pages and the status line; buildOwnMenus() then offers the same
// editing commands as the buttons, through the same cmd..._Click() methods. The chosen draw is
// kept as a date in m_selected, and the check page asks for it through a callback whenever it
// needs the draw itself. The check and ticket pages tell each other about changed bookings by
// signals. The tabs must exist before the menu, whose Delete shortcut depends on the current page.
QPushButton* newButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(frmDraws::tr(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}
} // namespace

frmDraws::frmDraws(WindowEnv env, QWidget* parent)
    : ChildWindow(WindowKind::Draws, env, parent), m_store(env.host.drawStore())
{
    setObjectName(QStringLiteral("frmDraws"));
    // No designed size here: the window follows the desktop's font, and its layouts make room for it.
    setFont(QApplication::font());
    buildControls();
    buildOwnMenus();
    setWindowTitle(m_env.ctx.state.AppTitle + tr(" - Draws"));
    // The editor is set up for a new draw before the list is read, so it is ready even when the
    // store cannot be opened.
    cmdNew_Click();
    loadDraws();
}

const WidgetKeypad& frmDraws::keypad() const
{
    return m_editor->keypad();
}

void frmDraws::buildControls()
{
    const QLocale& locale = m_env.ctx.state.locale;
    m_model = new DrawListModel(locale, m_env.ctx.state.ShortDateFormat, this);
    m_grdDraws = DrawListView::make(m_model, m_env.ctx.state, this);
    connect(m_grdDraws->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmDraws::selectionChanged);
    m_lblEmpty = new QLabel(this);
    m_lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    m_lblEmpty->setWordWrap(true);
    m_lblEmpty->hide();

    m_editor = new DrawEditor(
        locale,
        [this](QWidget* keys, qint16 number) {
            // The inner callback reads m_editor when a key is pressed, not when the key is made.
            // That matters because the editor may ask for its keys inside its own constructor,
            // before m_editor is assigned.
            return addKeypadKey(keys, number, [this](qint16 n) { m_editor->toggle(n); });
        },
        this);
    // The order of this table is relied on below: entries 0 to 3 go beside the editor, and 4 and
    // 5, Import and Export, go to the bottom row. A new entry in the middle would shift them. The
    // captions are marked here for translation and translated in newButton().
    const struct
    {
        const char* name;
        const char* caption;
        void (frmDraws::*click)();
    } buttons[] = {{"cmdNew", QT_TR_NOOP("&New"), &frmDraws::cmdNew_Click},
                   {"cmdAdd", QT_TR_NOOP("&Add"), &frmDraws::cmdAdd_Click},
                   {"cmdChange", QT_TR_NOOP("&Change"), &frmDraws::cmdChange_Click},
                   {"cmdDelete", QT_TR_NOOP("&Delete"), &frmDraws::cmdDelete_Click},
                   {"cmdImport", QT_TR_NOOP("&Import..."), &frmDraws::cmdImport_Click},
                   {"cmdExport", QT_TR_NOOP("E&xport..."), &frmDraws::cmdExport_Click}};
    for (const auto& b : buttons) {
        QPushButton* button = newButton(this, b.name, b.caption);
        connect(button, &QPushButton::clicked, this, b.click);
        m_editButtons << button;
    }
    m_editor->addButtonRow(m_editButtons.mid(0, 4));
    m_editor->dateEdit()->setDisplayFormat(DateForm::pattern(m_env.ctx.state));

    auto* listPage = new QWidget(this);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_lblEmpty);
    listColumn->addWidget(m_grdDraws, 1);
    auto* listLayout = new QHBoxLayout(listPage);
    listLayout->setContentsMargins(6, 6, 6, 6);
    listLayout->addLayout(listColumn, 1);
    // The editor sits in a scroll area, so a low window can still reach all of it.
    listLayout->addWidget(Look::scrolledDown(m_editor, listPage));

    m_frequencies = new DrawFrequencyPage(m_env.ctx.state, this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabDraws"));
    m_tabs->setAccessibleName(tr("Pages"));
    m_tabs->addTab(listPage, tr("&List"));
    m_tabs->addTab(m_frequencies, tr("Fre&quencies"));
    m_check = new CheckPanel(
        m_env, m_store,
        [this]() -> std::optional<Draw> {
            // The date is turned into a row on each call, because rows move when draws are added
            // or deleted. With nothing chosen, or a date no longer in the list, the row is -1 and
            // the check page gets no draw.
            const int row = m_selected ? m_model->rowOf(*m_selected) : -1;
            return row >= 0 ? m_model->draw(row) : std::nullopt;
        },
        this);
    m_tabs->addTab(m_check, tr("Chec&k"));
    m_ticketPanel = new TicketPanel(m_env, m_store, this);
    m_tabs->addTab(m_ticketPanel, tr("M&y Tickets"));
    // A booking or a Take Back on either page shows on the other at once.
    connect(m_check, &CheckPanel::bookingsChanged, m_ticketPanel, &TicketPanel::refresh);
    connect(m_ticketPanel, &TicketPanel::bookingsChanged, m_check, &CheckPanel::enableBookings);

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setAccessibleName(tr("Status"));
    // Blank rows are no draws: said once until the list is read again.
    connect(m_model, &DrawListModel::pageUnread, m_lblStatus, [this](const QString& error) {
        m_lblStatus->setText(tr("Some draws cannot be read: ") + error);
    });
    connect(m_check, &CheckPanel::statusMessage, m_lblStatus, &QLabel::setText);
    QPushButton* cmdCancel = newButton(this, "cmdCancel", QT_TR_NOOP("Cl&ose"));
    connect(cmdCancel, &QPushButton::clicked, this, &ChildWindow::closeWindow);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_editButtons[4]);
    bottom->addWidget(m_editButtons[5]);
    bottom->addWidget(m_lblStatus, 1);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);

    // Tab order runs from the pages to the list, through the editor's fields, then the six
    // buttons, and ends at Close. Import and Export stand outside the editor but keep their place
    // after Delete.
    const QList<QWidget*> order = QList<QWidget*>{m_tabs, m_grdDraws} + m_editor->tabStops() +
                                  QList<QWidget*>(m_editButtons.begin(), m_editButtons.end()) +
                                  QList<QWidget*>{cmdCancel};
    // Each call links one widget to the one before it, so the loop starts at the second.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmDraws::buildOwnMenus()
{
    auto* menu = new QMenu(tr("D&raws"), this);
    menu->setObjectName(QStringLiteral("mnuDraw"));
    // An entry with a null name is a separator, and the loop tests for it before it uses the
    // caption or the method.
    const struct
    {
        const char* name;
        const char* caption;
        void (frmDraws::*run)();
    } entries[] = {{"mnuNew", QT_TR_NOOP("&New"), &frmDraws::cmdNew_Click},
                   {"mnuAdd", QT_TR_NOOP("&Add"), &frmDraws::cmdAdd_Click},
                   {"mnuChange", QT_TR_NOOP("&Change"), &frmDraws::cmdChange_Click},
                   {"mnuDelete", QT_TR_NOOP("&Delete"), &frmDraws::cmdDelete_Click},
                   {nullptr, nullptr, nullptr},
                   {"mnuImport", QT_TR_NOOP("&Import..."), &frmDraws::cmdImport_Click},
                   {"mnuExport", QT_TR_NOOP("E&xport..."), &frmDraws::cmdExport_Click}};
    for (const auto& entry : entries) {
        if (!entry.name) {
            menu->addSeparator();
            continue;
        }
        QAction* action = addMenuAction(menu, QString::fromLatin1(entry.name), tr(entry.caption));
        connect(action, &QAction::triggered, this, entry.run);
    }
    // The Delete key deletes a draw only where the draws are listed: on another page it is that page's
    // (a ticket's on My Tickets), never the draw chosen on the List page out of sight.
    QAction* deleteDraw = findChild<QAction*>(QStringLiteral("mnuDelete"));
    const auto deleteKeyFollowsPage = [this, deleteDraw] {
        // Index 0 is the List page because it is the first tab added; putting another page before
        // it would hand that page the Delete key. An empty key sequence removes the shortcut but
        // leaves the menu entry usable.
        deleteDraw->setShortcut(m_tabs->currentIndex() == 0 ? QKeySequence(QKeySequence::Delete) : QKeySequence());
    };
    // Called once by hand, since currentChanged reports just later changes and the window opens
    // with a page already current.
    deleteKeyFollowsPage();
    connect(m_tabs, &QTabWidget::currentChanged, this, deleteKeyFollowsPage);
    menu->addSeparator();
    connect(addMenuAction(menu, QStringLiteral("mnuFrequencies"), tr("Fre&quencies")), &QAction::triggered,
            this, [this] { m_tabs->setCurrentWidget(m_frequencies); });
    connect(addMenuAction(menu, QStringLiteral("mnuCheckDatabase"), tr("Check the data&base")),
            &QAction::triggered, this, &frmDraws::checkDatabase);
    buildMenus({menu});
}

// Pages are told apart by pointer, not by index, so reordering the tabs does not change their
// help. The List page has no topic of its own here and falls through to the window's general one.
QString frmDraws::helpTopic() const
{
    const QWidget* page = m_tabs->currentWidget();
    if (page == m_frequencies)
        return QStringLiteral("frequencies");
    if (page == m_check)
        return QStringLiteral("check");
    if (page == m_ticketPanel)
        return QStringLiteral("tickets");
    return ChildWindow::helpTopic();
}
