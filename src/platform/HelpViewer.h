// SPDX-License-Identifier: MIT
#pragma once

#include "platform/HelpWindow.h"

#include <QPointer>
#include <QString>

class QWidget;

// Shows the help file; command 15 opens it with its table of contents.
class HelpViewer
{
public:
    static constexpr int HelpFinder = 15;
    virtual ~HelpViewer() = default;
    virtual void show(const QString& helpFile, int command, int data, QWidget* owner) = 0;
};

// The program's own viewer: the HTML help file beside a contents list of its headings.
class HtmlHelpViewer : public HelpViewer
{
public:
    ~HtmlHelpViewer() override;
    void show(const QString& helpFile, int command, int data, QWidget* owner) override;
    HelpWindow* window() const { return m_window; }

private:
    QPointer<HelpWindow> m_window;
};
