// SPDX-License-Identifier: MIT
#include "diagnostics/KestrowSettings.h"

#include "diagnostics/Procedure.h"
#include "platform/core/SettingsStore.h"

// Reads and saves single settings, running each store call as one Procedure step so a failure
// reaches the reporter. A read that fails and is not retried leaves the returned text empty, not
// defaultValue.
QString KestrowGetSetting(SettingsStore& store, ErrorReporter& reporter, const QString& key,
                          const QString& defaultValue)
{
    Procedure p(QStringLiteral("KestrowGetSetting"), reporter);
    QString result;
    p.step([&] { result = store.get(key, defaultValue); });
    return result;
}

void KestrowSaveSetting(SettingsStore& store, ErrorReporter& reporter, const QString& key,
                        const QString& value)
{
    Procedure p(QStringLiteral("KestrowSaveSetting"), reporter);
    p.step([&] { store.save(key, value); });
}
