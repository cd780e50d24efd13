// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gui/FileDialogs.h"

#include <QStringList>

#include <functional>

// The window a real box opens: it takes the focus at once; the returned step closes it and gives the
// focus back to the window that had it. A FakeMessageBox's focusThief.
std::function<void()> stealFocus(const QString& title);

// Answers file choosers from a queue (cancel when it runs dry) and keeps what was asked.
class FakeFileDialogs : public FileDialogs
{
public:
    QString openFile(QWidget*, const QString& caption, const QString& folder, const QString&) override
    {
        asked << caption + QStringLiteral(" in ") + folder;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString saveFile(QWidget*, const QString& caption, const QString& suggestion, const QString&) override
    {
        asked << caption + QStringLiteral(" as ") + suggestion;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList answers;
    QStringList asked;
};
