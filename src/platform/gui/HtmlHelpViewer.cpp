// SPDX-License-Identifier: MIT
#include "platform/gui/HtmlHelpViewer.h"

#include <QGuiApplication>
#include <QScreen>

// Keeps one help window, made and centred at the first show and reused afterwards, with the file
// loaded again on every call; the window has no parent, so it is deleted here.
HtmlHelpViewer::~HtmlHelpViewer()
{
    delete m_window.data();
}

void HtmlHelpViewer::show(const QString& helpFile, int command, int, QWidget*)
{
    if (!m_window) {
        m_window = new HelpWindow;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    }
    m_window->load(helpFile);
    Q_UNUSED(command) // every command opens the contents beside the page
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
