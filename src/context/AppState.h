// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

// The application-wide values that several windows share; one per run, made by Main.
struct AppState
{
    QString AppTitle = QStringLiteral("Tippora ");
    qint16 MessageLanguage = 1; // 1 English, 2 German
    QString WindowsDirectory;
    QString WindowsSystemDirectory;
    QString HelpFilePath;
    QString ShortDateFormat; // the user's short date pattern in d/M/y letters
    QString dataFolder;      // the data file, the log and the printout; tests use a temporary one
    QString helpFolder;      // the help file
    QLocale locale = QLocale::system();
};
