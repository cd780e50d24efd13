// SPDX-License-Identifier: MIT
// What a save cut short leaves beside the file it replaces, named so it is told from the player's files.
#pragma once

#include <QString>

class FileSystem;

// What a save cut short leaves beside the file it replaces: its new file, or the old file's second
// name. Both are named "." + name + "." + six letters or digits + ".tmp": hidden, and with a suffix
// nothing else gives a data file, so they are told from the player's own copies.
class SaveLeftovers
{
public:
    SaveLeftovers(QString folder, QString fileName, FileSystem& files);

    // Removes every such name of the file in the folder, and nothing else.
    void remove() const;

    // A fresh name of that form beside target.
    static QString temporaryName(const QString& target);
    static bool isTemporaryOf(const QString& name, const QString& fileName);

private:
    QString m_folder;
    QString m_fileName;
    FileSystem& m_files;
};
