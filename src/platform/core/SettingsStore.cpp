// SPDX-License-Identifier: MIT
#include "platform/core/SettingsStore.h"

#include "platform/core/RuntimeError.h"

#include <QSettings>

namespace {
const QString Section = QStringLiteral("Tippora ");
}

QtSettingsStore::QtSettingsStore() = default;

QtSettingsStore::QtSettingsStore(const QString& file) : m_file(file) {}

const QString& QtSettingsStore::file()
{
    // Found on first use: finding it reads every settings file on the search path, which start-up
    // has no use for.
    if (m_file.isEmpty())
        m_file = defaultFile();
    return m_file;
}

QString QtSettingsStore::defaultFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestrow"),
                     QStringLiteral("Kestrow"))
        .fileName();
}

QString QtSettingsStore::get(const QString& key, const QString& defaultValue)
{
    QSettings settings(file(), QSettings::IniFormat);
    // A damaged file reads as empty; the caller's default then serves.
    if (settings.status() != QSettings::NoError)
        return defaultValue;
    return settings.value(Section + QLatin1Char('/') + key, defaultValue).toString();
}

void QtSettingsStore::save(const QString& key, const QString& value)
{
    QSettings settings(file(), QSettings::IniFormat);
    settings.setValue(Section + QLatin1Char('/') + key, value);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw RuntimeError(75);
}
