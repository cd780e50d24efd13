// SPDX-License-Identifier: MIT
#pragma once

#include "windows/WindowHost.h"

#include <QList>

#include <functional>

#include <QPointer>
#include <QWidget>

class Keypad;
class LiveText;
class QAction;
class QMenu;
class QKeyEvent;
class QPushButton;
class QStatusBar;

// A working window inside the frame: it carries the shared menu set (File, its own menus, the
// product menu, Help), which the frame shows in its menu bar while the window is active.
class ChildWindow : public QWidget
{
    Q_OBJECT

public:
    ChildWindow(WindowKind kind, WindowEnv env, QWidget* parent = nullptr);

    WindowKind kind() const { return m_kind; }
    const QList<QMenu*>& menus() const { return m_menus; }
    // Closes (unloads) the window; the frame discards it.
    void closeWindow();
    // The program is ending: what the player typed and has not yet left goes into the shared tables,
    // an entry that is not valid is left out, and from here on the window shows no validation message.
    void takePendingEdits();
    // The shared tables changed elsewhere: the window shows them again.
    virtual void reloadData() {}
    // The anchor of the help's section about the window (or the page it shows).
    virtual QString helpTopic() const;

protected:
    // Builds the shared menus around the window's own ones.
    void buildMenus(const QList<QMenu*>& ownMenus);
    QAction* addMenuAction(QMenu* menu, const QString& name, const QString& caption);
    static QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                                  const QRect& geometry);
    // Key "cmdKey_<number>" of a 49-key keypad. A click takes the focus (so a grid loses it, which ends
    // row shifting) and then calls clicked; the window places the key.
    QPushButton* addKeypadKey(QWidget* parent, qint16 number, const std::function<void(qint16)>& clicked);
    // The status bar "statBar1" with its one panel below the designed inside (twips), and the window's size.
    QStatusBar* addStatusBar(int insideWidth, int insideHeight);
    // Runs when the window unloads (stores what it holds).
    virtual void unload() {}
    // Stores what its boxes hold without a message (see takePendingEdits).
    virtual void storePendingEdits() {}
    bool closingDown() const { return m_closingDown; }
    // Lets the window see every key-down of its controls before they do (call once its controls exist).
    void installKeyPreview();
    // A key went down somewhere in the window; true swallows it.
    virtual bool previewKeyDown(QKeyEvent*) { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tells a screen reader the numbers a draw marked red on the keypad, as one text; nothing changes
    // on the screen.
    void announceDrawn(const Keypad& keys);

    WindowEnv m_env;

private:
    WindowKind m_kind;
    LiveText* m_lblDrawn = nullptr;
    QList<QMenu*> m_menus;
    bool m_unloaded = false;
    bool m_closingDown = false;
};
