// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct AppContext;

// Files the player exports and imports are the player's own: every file chooser starts where the last
// one was, else in the documents, never in the program's data folder.
namespace LastFolder {

QString start(AppContext& context);
// Remembers the folder of the file chosen.
void remember(AppContext& context, const QString& path);

} // namespace LastFolder
