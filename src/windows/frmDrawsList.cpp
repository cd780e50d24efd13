// SPDX-License-Identifier: MIT
// The Draws window's list: the store opened (or why it cannot be), the draws read into the list, the
// chosen draw, what can be edited, and the import and export of CSV files.
#include "windows/frmDraws.h"

#include "data/DrawStore.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "play/DrawStoreNotice.h"
#include "windows/CheckPanel.h"
#include "windows/DrawEditor.h"
#include "windows/DrawFrequencyPage.h"
#include "windows/DrawListModel.h"
#include "windows/DrawTransfer.h"
#include "windows/TicketPanel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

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
