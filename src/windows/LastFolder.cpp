// SPDX-License-Identifier: MIT
#include "windows/LastFolder.h"

#include "context/AppContext.h"
#include "platform/core/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace LastFolder {

namespace {
// The settings key keeps its first name: the folder of the last import.
const QString Key = QStringLiteral("lastImportFolder");
} // namespace

QString start(AppContext& context)
{
    const QString last = context.svc.settings.get(Key, QString());
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    // A folder that does not exist would go into the chooser's name field, as a file to open.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void remember(AppContext& context, const QString& path)
{
    context.svc.settings.save(Key, QFileInfo(path).absolutePath());
}

} // namespace LastFolder
