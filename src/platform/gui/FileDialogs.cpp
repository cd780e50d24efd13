// SPDX-License-Identifier: MIT
#include "platform/gui/FileDialogs.h"

#include <QFileDialog>

// Both calls run Qt's static dialogs, which return only once the player has chosen or cancelled; a
// cancel comes back as a null text, which also tests as empty.
QString QtFileDialogs::openFile(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtFileDialogs::saveFile(QWidget* parent, const QString& caption, const QString& suggestion,
                                const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestion, filter);
}
