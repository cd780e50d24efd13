// SPDX-License-Identifier: MIT
#include "platform/gui/HtmlHelpViewer.h"

#include "platform/core/SettingsStore.h"

#include <QGuiApplication>
#include <QScreen>

// Keeps one help window, made at the first request and then reused, with the file loaded afresh
// each time. The QPointer turns null if the window is deleted elsewhere, so the next request makes
// a new one.
HtmlHelpViewer::~HtmlHelpViewer()
{
    delete m_window.data();
}

void HtmlHelpViewer::show(const QString& helpFile, int command, int, QWidget*)
{
    Q_UNUSED(command) // every command opens the contents beside the page
    open(helpFile);
}

void HtmlHelpViewer::showTopic(const QString& helpFile, const QString& topic, QWidget*)
{
    open(helpFile)->showTopic(topic);
}

HelpWindow* HtmlHelpViewer::open(const QString& helpFile)
{
    if (!m_window) {
        m_window = new HelpWindow;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    }
    // Must come before the load, which puts the folders into the page. A settings path found here
    // is kept for later calls.
    if (m_folders) {
        if (m_folders->settings.isEmpty())
            m_folders->settings = QtSettingsStore::defaultFile();
        m_window->setFolders(*m_folders);
    }
    m_window->load(helpFile);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}
