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
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void remember(AppContext& context, const QString& path)
{
    context.svc.settings.save(Key, QFileInfo(path).absolutePath());
}

} // namespace LastFolder
