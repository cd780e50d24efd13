// SPDX-License-Identifier: MIT
#pragma once

#include "app/CloseDown.h"
#include "windows/WindowHost.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class ChildWindow;
class DrawStore;
class FileDialogs;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

// The frame: holds the working windows, shows the active one's menus, and ends the program.
class MDIForm1 : public QMainWindow, public WindowHost
{
    Q_OBJECT

public:
    using Factory = std::function<ChildWindow*(WindowKind, WindowEnv)>;
    // endProcess ends the run once EndApp is through; by default the event loop's quit.
    MDIForm1(AppContext& context, AppData& data, std::function<void()> endProcess = {}, Factory factory = {});
    ~MDIForm1() override;

    void openWindow(WindowKind kind) override;
    void showAbout() override;
    QWidget* frameWidget() override { return this; }
    DrawStore& drawStore() override;
    FileDialogs& fileDialogs() override;
    void longWorkStarts() override { m_closeDown.longWorkStarts(); }
    void longWorkEnds() override;
    bool ending() const override { return m_closeDown.ending(); }
    // Replaces the file choosers (for tests); the frame does not own them.
    void setFileDialogs(FileDialogs* dialogs) { m_fileDialogs = dialogs; }

    // Asks "Exiting ..." and returns 6 Yes or 7 No.
    int msgExitProgram();
    // Takes what is typed in the open windows, writes the data file, closes every window (last opened
    // first), then the frame, then ends the run. During long work the work gives up first, and all of
    // this follows, without a box, once it has returned.
    void EndApp();
    // The system is shutting down or the user logs off: no question.
    void sessionEnding() { EndApp(); }
    // The process is being ended (SIGTERM, SIGHUP, SIGINT): EndApp with no question and no box; an
    // error of the save goes to the log. A close-down already under way is ended where it stands; if
    // its save failed, the save is tried once more without a box.
    void endOnSignal();
    // The display is gone and the process ends right after this: the tables are written, nothing is
    // shown and no window is touched on the screen.
    void saveBeforeDisplayLoss();

    ChildWindow* window(WindowKind kind) const override;
    void bankrollChanged() override;
    bool saveBankroll() override;
    QList<ChildWindow*> openWindows() const;
    QMdiArea* mdiArea() const { return m_mdiArea; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildToolBar();
    // With no working window open the focus is on the tool bar's first button, so the keyboard has
    // a place to start from.
    void focusToolBarWhenAlone();
    void buildMenus();
    void tlbar1_ButtonClick(const QString& key);
    void exitWithConfirmation();
    void showMenusOf(QMdiSubWindow* sub);
    // Grows the frame for a window larger than its inside; when that window has closed (closing), the
    // frame goes back to its size unless the player has resized it meanwhile.
    void fitToWindows(bool closing);
    void closeDown(ErrorReporter& saveReporter);
    // Takes the pending edits and writes the data file; false when it was not saved.
    bool save(ErrorReporter& reporter);
    // The data file alone.
    bool write(ErrorReporter& reporter);
    // Brings the data file up to the bookings the draw database holds (after a crash between the two).
    void settleBookings();

    AppContext& m_context;
    AppData& m_data;
    std::function<void()> m_endProcess;
    Factory m_factory;
    QMdiArea* m_mdiArea;
    QToolBar* m_tlbar1 = nullptr;
    QList<QMenu*> m_ownMenus;
    QList<QPointer<QMdiSubWindow>> m_openOrder;
    CloseDown m_closeDown;
    std::unique_ptr<DrawStore> m_drawStore;
    std::unique_ptr<FileDialogs> m_ownFileDialogs;
    FileDialogs* m_fileDialogs = nullptr;
    // The frame's own size and place before it grew, and what it grew to; invalid while not grown.
    QSize m_ownSize;
    QPoint m_ownPos;
    QSize m_grownSize;
    QPoint m_grownPos;
};
