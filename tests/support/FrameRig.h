// SPDX-License-Identifier: MIT
#pragma once

#include "app/MDIForm1.h"
#include "data/AppData.h"
#include "support/TestFolder.h"
#include "support/WindowFakes.h"
#include "windows/ChildWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <memory>

// The real frame over fake services, in a data folder of the test's own.
struct FrameRig : TestRig
{
    // onEnd runs where the program would end its event loops (counted in processEnded either way).
    explicit FrameRig(std::function<void()> onEnd = {})
    {
        box.focusThief = stealFocus;
        context.state.HelpFilePath = path(QStringLiteral("tipporalite.hlp"));
        frame = std::make_unique<MDIForm1>(context, data, [this, onEnd = std::move(onEnd)] {
            ++processEnded;
            if (onEnd)
                onEnd();
        });
        frame->setFileDialogs(&files);
        frame->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(frame.get());
    }

    // Triggers a menu entry or tool bar button of a window after checking it is there and enabled.
    static bool trigger(QWidget* owner, const QString& name)
    {
        auto* action = owner->findChild<QAction*>(name);
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    // The access keys of captions ("Cl&ose" gives "o"), lower case, in the captions' order.
    static QStringList accessKeys(const QStringList& captions)
    {
        QStringList keys;
        for (const QString& caption : captions) {
            const qsizetype amp = caption.indexOf(QLatin1Char('&'));
            if (amp >= 0)
                keys << caption.mid(amp + 1, 1).toLower();
        }
        return keys;
    }

    // Types into an emptied box as the player would; keyClicks takes Latin-1 only, so a narrow
    // no-break space comes as a key's text.
    static void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : text) {
            if (c.unicode() < 256)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // The control Tab moves to from start: the next one that takes the focus by Tab, past start's parts.
    static QWidget* nextTabStop(QWidget* start)
    {
        QWidget* w = start;
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || start->isAncestorOf(w));
        return w;
    }

    // The captions of the frame's menu bar as shown now.
    QStringList menuCaptions() const
    {
        QStringList out;
        for (QAction* action : frame->menuBar()->actions())
            out << action->text();
        return out;
    }

    template <class T> T* child(WindowKind kind) const { return qobject_cast<T*>(frame->window(kind)); }

    // Closes the next modal dialog once it is up.
    static void closeNextModal(std::function<void(QWidget*)> inspect = {})
    {
        QTimer::singleShot(0, [inspect] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                closeNextModal(inspect);
                return;
            }
            if (inspect)
                inspect(modal);
            modal->close();
        });
    }

    // A folder takes the data file's place, so each save fails and shows its error box; when that box
    // shows, the process is ended as by a signal, after the folder has gone if `freed`.
    void endWhenASaveFails(bool freed)
    {
        QDir().mkdir(path(QStringLiteral("Tippora.txt")));
        box.onShow = [this, freed](const FakeMessageBox::Shown& shown) {
            if (!shown.text.endsWith(QLatin1String("WriteLottoFile")))
                return;
            if (freed)
                QDir(path(QStringLiteral("Tippora.txt"))).removeRecursively();
            frame->endOnSignal();
            endedWhileAsked = processEnded;
        };
        box.defaultAnswer = MsgBox::Cancel; // what an ended event loop gives back
    }
    // The column "freed" for endWhenASaveFails: whether the cause of the failure went away meanwhile.
    static void failedSaveRows()
    {
        QTest::addColumn<bool>("freed");
        QTest::newRow("room made meanwhile: saved without a box") << true;
        QTest::newRow("still failing: logged, not asked") << false;
    }
    qsizetype loggedSaveFailures() const
    {
        return read(QStringLiteral("DebugLog.TXT")).count("\"Description: WriteLottoFile\"");
    }

    AppData data;
    FakeFileDialogs files;
    std::unique_ptr<MDIForm1> frame;
    int processEnded = 0;
    int endedWhileAsked = -1; // the ends asked for when the failed save's box showed
};
