// SPDX-License-Identifier: MIT
// The frame's close-down: the question, the save of the data file, the windows closed last opened first,
// and the end of the run, however it is asked for (Exit, the close box, a signal, the session's end).
#include "app/MDIForm1.h"

#include "data/cTipporaLite.h"
#include "diagnostics/Procedure.h"
#include "platform/core/MessageBox.h"
#include "windows/ChildWindow.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

int MDIForm1::msgExitProgram()
{
    int answer = MsgBox::No;
    Procedure p(QStringLiteral("msgExitProgram"), SilentReporter::instance());
    p.step([&] {
        answer = m_context.svc.box.show(QStringLiteral("Exiting ") + m_context.state.AppTitle,
                                        MsgBox::YesNo | MsgBox::Question, m_context.state.AppTitle);
    });
    return answer;
}

void MDIForm1::exitWithConfirmation()
{
    if (msgExitProgram() != MsgBox::No)
        EndApp();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    if (m_closeDown.begun()) {
        event->accept();
        return;
    }
    // Code and the session's end close the frame through EndApp; a close that arrives here came
    // from the close box, the window menu or Alt+F4, and asks.
    if (msgExitProgram() == MsgBox::No) {
        event->ignore();
        return;
    }
    EndApp();
    event->accept();
}

void MDIForm1::EndApp()
{
    closeDown(m_context.reporter);
}

void MDIForm1::endOnSignal()
{
    if (m_closeDown.begun() || m_closeDown.writing()) {
        // A save's error box is open: ending the event loops closes it, and the save is then tried
        // once more without a box, after the writer has returned.
        m_closeDown.endWhileBusy();
        m_endProcess();
        return;
    }
    closeDown(m_context.logOnly);
}

void MDIForm1::longWorkEnds()
{
    // Its window is still on the stack below: closing it only schedules its deletion for the loop below.
    if (m_closeDown.longWorkEnds())
        closeDown(m_context.logOnly);
}

void MDIForm1::saveBeforeDisplayLoss()
{
    if (!m_closeDown.saved())
        save(m_context.logOnly);
}

bool MDIForm1::save(ErrorReporter& reporter)
{
    Procedure p(QStringLiteral("EndApp"), SilentReporter::instance());
    // What the player typed counts, as if each box had been left.
    for (ChildWindow* child : openWindows())
        p.step([&] { child->takePendingEdits(); });
    m_closeDown.setSaved(write(reporter));
    // The process was ended while the save's error box was open: what is in memory is not given up
    // (the player may have freed space meanwhile); a second failure goes to the log.
    if (!m_closeDown.saved() && m_closeDown.endedWhileBusy() && &reporter != &m_context.logOnly)
        m_closeDown.setSaved(write(m_context.logOnly));
    return m_closeDown.saved();
}

bool MDIForm1::write(ErrorReporter& reporter)
{
    bool saved = false;
    const CloseDown::Writing writing(m_closeDown);
    Procedure p(QStringLiteral("EndApp"), SilentReporter::instance());
    p.step([&] {
        cTipporaLite lottoFile(m_data, m_context.state, m_context.svc.clock, reporter);
        saved = lottoFile.WriteLottoFile();
    });
    return saved;
}

void MDIForm1::closeDown(ErrorReporter& saveReporter)
{
    // Closing the frame below comes back here; the data file is written once.
    if (m_closeDown.begun())
        return;
    // Long work runs in a window, perhaps in a loop of its own: ending the event loops closes its boxes
    // and choosers, the work gives up, and the close-down follows once it has returned (longWorkEnds),
    // so that no window goes while the work still runs in it.
    if (m_closeDown.inLongWork()) {
        m_closeDown.endWhileBusy();
        m_endProcess();
        return;
    }
    m_closeDown.begin();
    Procedure p(QStringLiteral("EndApp"), SilentReporter::instance());
    p.step([&] { save(saveReporter); });
    for (qsizetype i = m_openOrder.size() - 1; i >= 0; --i) {
        p.step([&] {
            if (QMdiSubWindow* sub = m_openOrder[i])
                sub->close();
        });
    }
    p.step([&] { close(); });
    p.step([&] { m_endProcess(); });
}
