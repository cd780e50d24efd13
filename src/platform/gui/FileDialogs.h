// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// The file choosers of the program, so a test can answer them without a dialog.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // The chosen file, or an empty text when the player cancels.
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& caption, const QString& suggestion,
                             const QString& filter) = 0;
};

class QtFileDialogs : public FileDialogs
{
public:
    QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& caption, const QString& suggestion,
                     const QString& filter) override;
};
