// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where a run keeps its files, decided once at start from where the executable is.
struct FileLayout
{
    bool installed = false;
    QString dataFolder;   // "Tippora.txt", "DebugLog.TXT", "Favorites.pdf"
    QString helpFolder;   // "tipporalite.hlp"
    QString moduleFolder; // "tippora-printing.so"

    // Installed: programFolder is <prefix>/bin and <prefix>/share/tippora exists, wherever the prefix
    // is; the data then lives in userDataFolder, the help in <prefix>/share/tippora and the printing
    // module in the library folder's tippora. Anything else is a portable copy (a build tree, a folder
    // on a stick) that keeps everything beside it.
    static FileLayout decide(const QString& programFolder, const QString& userDataFolder);

    // The layout of this run: the running executable's folder and $XDG_DATA_HOME/tippora.
    static FileLayout ofThisProgram();

    // The installed layout's data folder is made on first use, the user's alone; a portable folder is there
    // already and keeps its permissions.
    bool createDataFolder() const;
};
