// SPDX-License-Identifier: MIT
#include "app/FileLayout.h"

#include "platform/core/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Works out a run's folders from the executable's path: ofThisProgram hands the real paths to
// decide, whose installed flag tells createDataFolder whether there is a folder to make.
FileLayout FileLayout::decide(const QString& programFolder, const QString& userDataFolder)
{
    // A trailing slash would leave fileName() empty, and bin would pass for a portable copy.
    const QString program = QDir::cleanPath(programFolder);
    // /opt/t/bin gives /opt/t/share/tippora; if that is no folder, all three paths are /opt/t/bin.
    const QString shared = QDir::cleanPath(program + QStringLiteral("/../share/tippora"));
    if (QFileInfo(program).fileName() == QLatin1String("bin") && QFileInfo(shared).isDir())
        return {.installed = true,
                .dataFolder = QDir::cleanPath(userDataFolder),
                .helpFolder = shared,
                .moduleFolder = QDir::cleanPath(program + QStringLiteral("/" TIPPORA_BIN_TO_MODULES))};
    return {.installed = false, .dataFolder = program, .helpFolder = program, .moduleFolder = program};
}

FileLayout FileLayout::ofThisProgram()
{
    // The package's lower-case name, as the share folder has it, rather than the organisation's
    // folder that AppDataLocation would add.
    return decide(QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                      QStringLiteral("/tippora"));
}

bool FileLayout::createDataFolder() const
{
    if (!installed)
        return true;
    // The per-user folder is the program's own: one an earlier version made readable to all is
    // tightened as the files in it are.
    const bool made = PrivateFiles::makeFolder(dataFolder);
    if (made)
        PrivateFiles::restrictFolder(dataFolder);
    return made;
}
