// SPDX-License-Identifier: MIT
// The Draws window's edits: a draw entered, changed or deleted, with the questions asked before it is
// stored.
#include "windows/frmDraws.h"

#include "data/DrawStore.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "play/DateForm.h"
#include "play/DrawEdits.h"
#include "windows/DrawEditor.h"
#include "windows/DrawListModel.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

// Takes an edit from its button to the draw store: the entry is read and questioned, DrawEdits
// writes it, and loadDraws then shows the list as stored. m_selected, the date of the draw chosen
// in the list, decides what Change and Delete act on. The questions come before the write, so a
// declined one leaves the store as it was.
QString frmDraws::dateText(QDate date) const
{
    return DateForm::text(date, m_env.ctx.state);
}

int frmDraws::refuse(const QString& text)
{
    return m_env.ctx.svc.box.show(text, MsgBox::OKOnly | MsgBox::Exclamation, m_env.ctx.state.AppTitle);
}

// An empty result means the player has already been told why or has declined, so the caller just
// returns. Both questions can come up for one entry: a draw dated tomorrow without a Superzahl is
// asked about once for each reason.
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

// No is the preselected button, so a hasty Enter declines; whatever is not Yes counts as no.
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

// original is empty for a new draw and holds the chosen date for a change, as the date in the
// editor may be edited too. The editor is read before usable, because reopening the store reloads
// the list and can put the selected draw back over the entry.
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
        // Copied, because usable may reload the list and reset m_selected.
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
        // The choice moves to the draw that took the deleted one's place, or to the new last one:
        // with row 9 of ten deleted, nine rows remain and min(9, 8) selects row 8.
        if (m_model->rowCount() > 0)
            m_grdDraws->selectRow(std::min(row, m_model->rowCount() - 1));
        else
            cmdNew_Click();
        m_lblStatus->setText(done.text);
    });
}
