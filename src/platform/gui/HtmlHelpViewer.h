// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/HelpViewer.h"
#include "platform/gui/HelpWindow.h"

#include <QPointer>

// The program's own viewer: the HTML help file beside a contents list of its headings.
class HtmlHelpViewer : public HelpViewer
{
public:
    ~HtmlHelpViewer() override;
    void show(const QString& helpFile, int command, int data, QWidget* owner) override;
    void showTopic(const QString& helpFile, const QString& topic, QWidget* owner) override;
    HelpWindow* window() const { return m_window; }
    // The folders of this run, for the help's Files section; the settings file, when not given, is
    // found when the help is first shown.
    void setFolders(const HelpFolders& folders) { m_folders = folders; }

private:
    HelpWindow* open(const QString& helpFile);

    QPointer<HelpWindow> m_window;
    std::optional<HelpFolders> m_folders;
};
