// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Shows the help file; command 15 opens it with its table of contents.
class HelpViewer
{
public:
    static constexpr int HelpFinder = 15;
    virtual ~HelpViewer() = default;
    virtual void show(const QString& helpFile, int command, int data, QWidget* owner) = 0;
    // Opens it at the section of that anchor (the top when the file has none such).
    virtual void showTopic(const QString& helpFile, const QString& topic, QWidget* owner) = 0;
};
