// SPDX-License-Identifier: MIT
#include "windows/frmDraws.h"

#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "play/DateForm.h"
#include "play/DrawEdits.h"
#include "play/DrawStoreNotice.h"
#include "windows/CheckPanel.h"
#include "windows/DrawEditor.h"
#include "windows/DrawFrequencyPage.h"
#include "windows/DrawListView.h"
#include "windows/DrawListModel.h"
#include "windows/DrawTransfer.h"
#include "windows/Look.h"
#include "windows/TicketPanel.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QPushButton* newButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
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
    setWindowTitle(m_env.ctx.state.AppTitle + QStringLiteral(" - Draws"));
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
            return addKeypadKey(keys, number, [this](qint16 n) { m_editor->toggle(n); });
        },
        this);
    const struct
    {
        const char* name;
        const char* caption;
        void (frmDraws::*click)();
    } buttons[] = {{"cmdNew", "&New", &frmDraws::cmdNew_Click},
                   {"cmdAdd", "&Add", &frmDraws::cmdAdd_Click},
                   {"cmdChange", "&Change", &frmDraws::cmdChange_Click},
                   {"cmdDelete", "&Delete", &frmDraws::cmdDelete_Click},
                   {"cmdImport", "&Import...", &frmDraws::cmdImport_Click},
                   {"cmdExport", "E&xport...", &frmDraws::cmdExport_Click}};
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
    listLayout->addWidget(Look::scrolledDown(m_editor, listPage));

    m_frequencies = new DrawFrequencyPage(m_env.ctx.state, this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabDraws"));
    m_tabs->setAccessibleName(QStringLiteral("Pages"));
    m_tabs->addTab(listPage, QStringLiteral("&List"));
    m_tabs->addTab(m_frequencies, QStringLiteral("Fre&quencies"));
    m_check = new CheckPanel(
        m_env, m_store,
        [this]() -> std::optional<Draw> {
            const int row = m_selected ? m_model->rowOf(*m_selected) : -1;
            return row >= 0 ? m_model->draw(row) : std::nullopt;
        },
        this);
    m_tabs->addTab(m_check, QStringLiteral("Chec&k"));
    m_ticketPanel = new TicketPanel(m_env, m_store, this);
    m_tabs->addTab(m_ticketPanel, QStringLiteral("M&y Tickets"));
    // A booking or a Take Back on either page shows on the other at once.
    connect(m_check, &CheckPanel::bookingsChanged, m_ticketPanel, &TicketPanel::refresh);
    connect(m_ticketPanel, &TicketPanel::bookingsChanged, m_check, &CheckPanel::enableBookings);

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setAccessibleName(QStringLiteral("Status"));
    // Blank rows are no draws: said once until the list is read again.
    connect(m_model, &DrawListModel::pageUnread, m_lblStatus, [this](const QString& error) {
        m_lblStatus->setText(QStringLiteral("Some draws cannot be read: ") + error);
    });
    connect(m_check, &CheckPanel::statusMessage, m_lblStatus, &QLabel::setText);
    QPushButton* cmdCancel = newButton(this, "cmdCancel", "Cl&ose");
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

    const QList<QWidget*> order = QList<QWidget*>{m_tabs, m_grdDraws} + m_editor->tabStops() +
                                  QList<QWidget*>(m_editButtons.begin(), m_editButtons.end()) +
                                  QList<QWidget*>{cmdCancel};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmDraws::buildOwnMenus()
{
    auto* menu = new QMenu(QStringLiteral("D&raws"), this);
    menu->setObjectName(QStringLiteral("mnuDraw"));
    const struct
    {
        const char* name;
        const char* caption;
        void (frmDraws::*run)();
    } entries[] = {{"mnuNew", "&New", &frmDraws::cmdNew_Click},
                   {"mnuAdd", "&Add", &frmDraws::cmdAdd_Click},
                   {"mnuChange", "&Change", &frmDraws::cmdChange_Click},
                   {"mnuDelete", "&Delete", &frmDraws::cmdDelete_Click},
                   {nullptr, nullptr, nullptr},
                   {"mnuImport", "&Import...", &frmDraws::cmdImport_Click},
                   {"mnuExport", "E&xport...", &frmDraws::cmdExport_Click}};
    for (const auto& entry : entries) {
        if (!entry.name) {
            menu->addSeparator();
            continue;
        }
        QAction* action =
            addMenuAction(menu, QString::fromLatin1(entry.name), QString::fromLatin1(entry.caption));
        connect(action, &QAction::triggered, this, entry.run);
    }
    // The Delete key deletes a draw only where the draws are listed: on another page it is that page's
    // (a ticket's on My Tickets), never the draw chosen on the List page out of sight.
    QAction* deleteDraw = findChild<QAction*>(QStringLiteral("mnuDelete"));
    const auto deleteKeyFollowsPage = [this, deleteDraw] {
        deleteDraw->setShortcut(m_tabs->currentIndex() == 0 ? QKeySequence(QKeySequence::Delete) : QKeySequence());
    };
    deleteKeyFollowsPage();
    connect(m_tabs, &QTabWidget::currentChanged, this, deleteKeyFollowsPage);
    menu->addSeparator();
    connect(addMenuAction(menu, QStringLiteral("mnuFrequencies"), QStringLiteral("Fre&quencies")),
            &QAction::triggered, this, [this] { m_tabs->setCurrentWidget(m_frequencies); });
    connect(addMenuAction(menu, QStringLiteral("mnuCheckDatabase"), QStringLiteral("Check the data&base")),
            &QAction::triggered, this, &frmDraws::checkDatabase);
    buildMenus({menu});
}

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

QString frmDraws::dateText(QDate date) const
{
    return DateForm::text(date, m_env.ctx.state);
}

int frmDraws::refuse(const QString& text)
{
    return m_env.ctx.svc.box.show(text, MsgBox::OKOnly | MsgBox::Exclamation, m_env.ctx.state.AppTitle);
}

bool frmDraws::storeOpened()
{
    if (m_store.open())
        return true;
    if (const auto notice = DrawStoreNotice::unusable(m_store, m_env.ctx))
        m_env.ctx.svc.box.show(notice->text, notice->style, m_env.ctx.state.AppTitle);
    return false;
}

void frmDraws::checkDatabase()
{
    if (!usable())
        return;
    // Opening reads only what it needs; here every page of the file is read, as the player asked.
    const DrawStoreNotice::Notice notice = DrawStoreNotice::checked(m_store, m_env.ctx);
    m_env.ctx.svc.box.show(notice.text, notice.style, m_env.ctx.state.AppTitle);
}

bool frmDraws::usable()
{
    if (m_store.isOpen())
        return true;
    loadDraws(m_selected.value_or(QDate()));
    return m_store.isOpen();
}

void frmDraws::enableEditing(bool enabled)
{
    m_editing = enabled;
    for (QPushButton* button : m_editButtons)
        button->setEnabled(enabled);
    for (const char* name : {"mnuNew", "mnuAdd", "mnuImport", "mnuExport"})
        findChild<QAction*>(QString::fromLatin1(name))->setEnabled(enabled);
    enableChosenDraw();
}

void frmDraws::enableChosenDraw()
{
    // Change and Delete act on the draw chosen in the list.
    const bool chosen = m_editing && m_selected.has_value();
    for (const char* name : {"cmdChange", "cmdDelete"})
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
            button->setEnabled(chosen);
    for (const char* name : {"mnuChange", "mnuDelete"})
        if (auto* action = findChild<QAction*>(QString::fromLatin1(name)))
            action->setEnabled(chosen);
}

void frmDraws::loadDraws(QDate select)
{
    Procedure p(QStringLiteral("frmDraws.loadDraws"), m_env.ctx.reporter);
    p.step([&] {
        if (!storeOpened()) {
            // Busy: the next action tries again. Otherwise the window stays as it is until it is opened
            // again.
            enableEditing(m_store.lastFault() == StoreFault::Busy);
            m_lblEmpty->setText(QStringLiteral("No draws: the draw database cannot be used. ") +
                                m_store.lastError().section(QLatin1Char('\n'), 0, 0));
            m_lblEmpty->setVisible(m_model->rowCount() == 0);
            return;
        }
        enableEditing(true);
        if (!m_model->load(m_store)) {
            // The list keeps what it showed; a failed read is not an empty history.
            const QString error = m_store.lastError();
            m_env.ctx.svc.box.show(QStringLiteral("The draws cannot be read.\r\n\r\n") + error,
                                   MsgBox::OKOnly | MsgBox::Exclamation, m_env.ctx.state.AppTitle);
            m_lblStatus->setText(error);
            if (m_model->rowCount() == 0) {
                m_lblEmpty->setText(QStringLiteral("No draws shown: ") + error);
                m_lblEmpty->show();
            }
            return;
        }
        m_frequencies->setStore(m_store, m_env.ctx.svc.clock.now().date());
        m_ticketPanel->refresh();
        m_check->enableBookings();
        m_lblEmpty->setText(QStringLiteral("No draws are stored yet. Enter one with Add, or import a CSV "
                                           "file of draws with Import."));
        m_lblEmpty->setVisible(m_model->rowCount() == 0);
        const int row = select.isValid() ? m_model->rowOf(select) : -1;
        if (row >= 0) {
            m_grdDraws->selectRow(row);
            m_grdDraws->scrollTo(m_model->index(row, 0));
        } else {
            // A reloaded list holds no selection, and says so to no one: the pages are told here.
            m_grdDraws->clearSelection();
            selectionChanged();
        }
    });
}

void frmDraws::selectionChanged()
{
    const QModelIndexList rows = m_grdDraws->selectionModel()->selectedRows();
    const std::optional<Draw> d = rows.isEmpty() ? std::nullopt : m_model->draw(rows.front().row());
    if (d) {
        m_selected = d->date;
        m_editor->showDraw(*d);
    } else {
        m_selected.reset();
    }
    enableChosenDraw();
    if (m_check)
        m_check->drawSelectionChanged();
}

std::optional<Draw> frmDraws::editedDraw()
{
    QString refusal;
    std::optional<Draw> d = m_editor->draw(&refusal);
    if (!d) {
        refuse(refusal);
        return d;
    }
    // A date after today is more likely mistyped than a draw known before it happens.
    if (d->date > m_env.ctx.svc.clock.today() &&
        !confirmed(
            QStringLiteral("The draw of %1 lies in the future. Store it anyway?").arg(dateText(d->date)))) {
        m_editor->dateEdit()->setFocus();
        return std::nullopt;
    }
    // Since there is a Superzahl, an empty field is more likely forgotten than meant.
    if (!d->superzahl && d->date >= DrawRules::FirstSuperzahl &&
        !confirmed(QStringLiteral("The draw of %1 has no Superzahl. Store it without one?")
                       .arg(dateText(d->date)))) {
        m_editor->superzahlEdit()->setFocus();
        return std::nullopt;
    }
    return d;
}

bool frmDraws::confirmed(const QString& question)
{
    return m_env.ctx.svc.box.show(question, MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2,
                                  m_env.ctx.state.AppTitle) == MsgBox::Yes;
}

void frmDraws::cmdNew_Click()
{
    m_grdDraws->clearSelection();
    m_selected.reset();
    enableChosenDraw();
    m_editor->clear(m_env.ctx.svc.clock.now().date());
    m_editor->dateEdit()->setFocus();
}

void frmDraws::cmdAdd_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdAdd_Click"), m_env.ctx.reporter);
    p.step([&] { storeEdited(std::nullopt); });
}

void frmDraws::cmdChange_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdChange_Click"), m_env.ctx.reporter);
    p.step([&] {
        if (!m_selected) {
            refuse(QStringLiteral("Choose the draw to change in the list first."));
            return;
        }
        storeEdited(m_selected);
    });
}

void frmDraws::storeEdited(std::optional<QDate> original)
{
    const std::optional<Draw> d = editedDraw();
    if (!d || !usable())
        return;
    const DrawEdits::Done done = original ? DrawEdits::change(m_store, *original, *d, m_env.ctx.state)
                                          : DrawEdits::add(m_store, *d, m_env.ctx.state);
    if (!done.done) {
        refuse(done.text);
        return;
    }
    loadDraws(d->date);
    m_lblStatus->setText(done.text);
}

void frmDraws::cmdDelete_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdDelete_Click"), m_env.ctx.reporter);
    p.step([&] {
        if (!m_selected) {
            refuse(QStringLiteral("Choose the draw to delete in the list first."));
            return;
        }
        const QDate date = *m_selected;
        if (!confirmed(QStringLiteral("Delete the draw of %1?").arg(dateText(date))))
            return;
        const int row = m_model->rowOf(date);
        if (!usable())
            return;
        const DrawEdits::Done done = DrawEdits::remove(m_store, date, m_env.ctx.state);
        if (!done.done) {
            refuse(done.text);
            return;
        }
        loadDraws();
        if (m_model->rowCount() > 0)
            m_grdDraws->selectRow(std::min(row, m_model->rowCount() - 1));
        else
            cmdNew_Click();
        m_lblStatus->setText(done.text);
    });
}

void frmDraws::cmdImport_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdImport_Click"), m_env.ctx.reporter);
    p.step([&] {
        if (!usable())
            return;
        const DrawTransfer::Imported imported =
            DrawTransfer::importFile(this, m_env.ctx, m_env.host, m_store, m_progressDelayMs);
        if (imported.stored)
            loadDraws(m_selected.value_or(QDate()));
        if (!imported.status.isEmpty())
            m_lblStatus->setText(imported.status);
    });
}

void frmDraws::cmdExport_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdExport_Click"), m_env.ctx.reporter);
    p.step([&] {
        if (!usable())
            return;
        const QString status = DrawTransfer::exportFile(this, m_env.ctx, m_env.host, m_store);
        if (!status.isEmpty())
            m_lblStatus->setText(status);
    });
}
